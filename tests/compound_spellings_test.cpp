// The restoring of compounds that the Mueller data writes joined: each case is a short excerpt
// of real Mueller entries with the few WordNet index lines it needs, and must give exactly the
// pairs listed, in the order of the entries. Then the WordNet index reader.

#include "phrase_store/content/compound_spellings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "phrase_store/content/dictionary_conversion.h"
#include "phrase_store/content/utf8.h"
#include "phrase_store/content/wordnet_index.h"
#include "tests/support/converted_pairs.h"
#include "tests/support/scratch_folder.h"

namespace {

// One row of kCases. The rows are initialised by position, so a new member belongs at the end with
// a default value, as freedict has; put anywhere else, it would shift the values of the rows below
// it.
struct CompoundCase {
    // Becomes the last part of the gtest name, so it must be unique in the table and hold only
    // ASCII letters, digits and underscores.
    const char* name;
    // Whole entries, converted together, because one entry can settle a word in another: the entry
    // drawing-room makes "drawingroom" in the phrase under adjourn come out as "drawing-room". The
    // line breaks are part of the input, since a phrase or its translation may run over them.
    std::vector<std::string> mueller;  // entries
    // An underscore stands for a blank, and the class letter matters as much as the spelling. For
    // the noun makepeace, "make-peace n" wins over "make_peace v", and with the verb line alone
    // the word stays joined. An empty list leaves only Mueller's own spellings and the built-in
    // patterns to decide.
    std::vector<std::string> lexicon;  // lines of WordNet's index files
    // Order and repeats both count. Two entries that give the same pair are expected to give it
    // twice, as "ere long" does once from the phrase under ere and once from its own headword.
    Pairs pairs;
    // Defaults to empty so that rows without FreeDict input can stop after the pairs. The rows
    // that set it show the direction of the rule: FreeDict's "alarmclock" is respelled from
    // Mueller's "alarm-clock", but FreeDict's "safety pin" does not split Mueller's "safetypin".
    std::vector<std::string> freedict = {};  // entries
};

// Gtest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// CompoundCase. Without it a failure would show the parameter as a dump of raw bytes.
void PrintTo(const CompoundCase& c, std::ostream* out) {
    *out << c.name;
}

// Builds the word list of a case with the same line parser that WordnetIndex tests below, so a
// case is written in the index format rather than as ready-made lemmas. The order of the lines is
// kept.
std::vector<LexiconLemma> Lexicon(const std::vector<std::string>& lines) {
    std::vector<LexiconLemma> lemmas;
    for (const std::string& line : lines) {
        auto lemma = ParseWordnetIndexLine(line);
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void. A bad line therefore marks the test as failed and the loop goes on to the
        // next.
        EXPECT_TRUE(lemma) << line;
        // The failed expectation above does not leave the loop, so an empty optional must be kept
        // from the dereference.
        if (lemma)
            lemmas.push_back(std::move(*lemma));
    }
    return lemmas;
}

// Takes a case through the whole conversion: strings become entries, the index lines become
// lemmas, ConvertDictionaries sees both dictionaries and the lemmas at once, and the result is
// turned into UTF-8 to match the literals in the table.
Pairs Converted(const CompoundCase& c) {
    std::vector<DictdEntry> mueller;
    // The index headword stays empty, so the headwords that a case expects, with their capitals,
    // can come only from the first line of the entry's text.
    for (const std::string& entry : c.mueller)
        mueller.push_back({"", entry});
    std::vector<DictdEntry> freedict;
    // Kept in a list of its own because the two dictionaries have different entry formats and a
    // different standing as evidence.
    for (const std::string& entry : c.freedict)
        freedict.push_back({"", entry});
    // Required by the call but not looked at here; CompoundReport checks the list of restorations
    // it collects.
    ConversionCounts counts;
    // Mueller goes first, and its pairs are expected first: in the safety pin row the Mueller pair
    // "safetypin" stands before FreeDict's "safety pin".
    return Utf8Pairs(ConvertDictionaries(mueller, freedict, Lexicon(c.lexicon), counts));
}

// An empty fixture: each row builds its own input in Converted, so the rows share no state and can
// run alone or in any order.
class Compounds : public testing::TestWithParam<CompoundCase> {};

TEST_P(Compounds, GiveExactlyThesePairs) {
    // Both sides pass through the same Lines, so the expected and the actual pairs are compared in
    // one form.
    EXPECT_EQ(Lines(Converted(GetParam())), Lines(GetParam().pairs));
}

// Mueller's own hyphen or blank settles a word first: drawing-room keeps its hyphen although the
// index has "drawing_room". A WordNet lemma comes next, then patterns such as "self" or "well"
// before a known form, or tens with units. The part of speech also picks the mark: old_age is a
// noun, so the adjective "oldage" becomes "old-age". Rows that leave a word joined matter just as
// much, because they stop a looser rule from turning "upon" into "up on" or "cored" into "c-ored".
const CompoundCase kCases[] = {
    {"mueller_hyphen_comes_before_wordnet",
     {"drawing-room\n"
      "   _I  [↗drɘ:ɪŋrʊm] _n.\n"
      "      1) гостиная\n",
      "adjourn\n"
      "   [ɜ↗dʒɜ:n] _v.\n"
      "   1) отсрочивать, откладывать\n"
      "   2) переходить в другое место; to\n"
      "   adjourn to the drawingroom _разг. перейти в гостиную\n"},
     {"drawing_room n 2 2 @ #p 2 1 03235042 03235180"},
     {{"drawing-room", "гостиная"},
      {"to adjourn", "отсрочивать"},
      {"to adjourn", "откладывать"},
      {"to adjourn", "переходить в другое место"},
      {"to adjourn to the drawing-room", "перейти в гостиную"}}},
    {"wordnet_blank",
     {"livingroom\n"
      "   [↗lɪvɪŋrʊm] _n. гостиная\n"},
     {"living-room n 1 3 @ ~ #p 1 0 03679712", "living_room n 1 3 @ ~ #p 1 1 03679712"},
     {{"living room", "гостиная"}}},
    {"wordnet_hyphen",
     {"wellknown\n"
      "   [↗wɛl↗nɜʊn] _a.\n"
      "   1) известный, популярный\n"
      "   2) пресловутый\n"},
     {"well-known a 2 1 & 2 2 01376705 00966167"},
     {{"well-known", "известный"}, {"well-known", "популярный"}, {"well-known", "пресловутый"}}},
    {"wordnet_hyphens_around_an_apostrophe",
     {"cato'ninetails\n"
      "   [↗kætɜ↗naɪntɛɪlz] _n. кошка (плеть)\n"},
     {"cat-o'-nine-tails n 1 1 @ 1 0 02985606"},
     {{"cat-o'-nine-tails", "кошка (плеть)"}, {"cat-o'-nine-tails", "кошка"}}},
    {"wordnet_lemma_of_the_stated_part_of_speech",
     {"makepeace\n"
      "   [↗mɛɪkpi:s] _n. миротворец; примиритель\n",
      "lefthand\n"
      "   [↗lɛfthænd] _a.\n"
      "   1) левый; lefthand side левая сторона\n"
      "   2) сделанный левой рукой; lefthand blow удар левой рукой\n"},
     {"make-peace n 1 3 @ ~ + 1 0 09952163", "make_peace v 1 3 ! @ + 1 1 01093605",
      "left_hand n 1 2 @ + 1 1 05565548", "left-hand a 2 1 & 2 1 02029439 02033324"},
     {{"make-peace", "миротворец"},
      {"make-peace", "примиритель"},
      {"left-hand", "левый"},
      {"left-hand side", "левая сторона"},
      {"left-hand", "сделанный левой рукой"},
      {"left-hand blow", "удар левой рукой"}}},
    {"no_lemma_of_the_stated_part_of_speech_keeps_the_word",
     {"makepeace\n"
      "   [↗mɛɪkpi:s] _n. миротворец; примиритель\n"},
     {"make_peace v 1 3 ! @ + 1 1 01093605"},
     {{"makepeace", "миротворец"}, {"makepeace", "примиритель"}}},
    {"solid_in_wordnet_stays_solid",
     {"passerby\n"
      "   [↗pɑ:sɜ↗baɪ] _n. (_pl. passersby) прохожий, проезжий\n"},
     {"passer-by n 1 1 @ 1 0 10404672", "passerby n 1 1 @ 1 1 10404672"},
     {{"passerby", "прохожий"}, {"passerby", "проезжий"}}},
    {"self_and_a_known_word",
     {"selftaught\n"
      "   [↗sɛlf↗tɘ:t] _n. выучившийся самостоятельно, самоучкой\n",
      "taught\n"
      "   [tɘ:t] _p. и _p-p. от teach\n"},
     {},
     {{"self-taught", "выучившийся самостоятельно"}, {"self-taught", "самоучкой"}}},
    {"well_and_a_participle",
     {"wellearned\n"
      "   [↗wɛl↗ɜ:nd] _a. заслуженный\n",
      "wellbuilt\n"
      "   [↗wɛl↗bɪlt] _a. крепкий\n",
      "welltrodden\n"
      "   [↗wɛl↗trɘdn] _a. проторённый\n",
      "trodden\n"
      "   [↗trɘdn] _p-p. от tread 2\n",
      "wellbecoming\n"
      "   [↗wɛlbɪ↗kʌmɪŋ] _a. подходящий\n"},
     {"earn v 2 4 @ ~ $ + 2 2 02289313 02290214", "built a 1 1 & 1 1 01288690",
      "becoming a 2 2 & + 2 0 01878871 00907972"},
     {{"well-earned", "заслуженный"},
      {"well-built", "крепкий"},
      {"well-trodden", "проторенный"},
      {"well-becoming", "подходящий"}}},
    {"self_and_a_form_of_a_known_word",
     {"selfinvited\n"
      "   [↗sɛlfɪn↗vaɪtɪd] _a. напросившийся, незваный (о госте)\n",
      "selfmaiming\n"
      "   [↗sɛlf↗mɛɪmɪŋ] _n. членовредительство\n"},
     {"invite v 8 5 @ ~ ^ $ + 8 7 01760161", "maim v 1 3 @ ~ + 1 0 00090888"},
     {{"self-invited", "напросившийся"},
      {"self-invited", "незваный (о госте)"},
      {"self-invited", "незваный"},
      {"self-maiming", "членовредительство"}}},
    {"compound_numbers",
     {"twenty\n"
      "   [↗twɛntɪ]\n"
      "   1. _n-card. двадцать; twentyone двадцать один; twentytwo двадцать два\n"},
     {},
     {{"twenty", "двадцать"}, {"twenty-one", "двадцать один"}, {"twenty-two", "двадцать два"}}},
    {"letter_case_of_the_headword",
     {"RedIndian\n"
      "   [↗rɛd↗ɪndjɜn] _n. индеец, краснокожий\n"},
     {"red_indian n 1 4 @ ~ #m ; 1 0 09645091"},
     {{"Red Indian", "индеец"}, {"Red Indian", "краснокожий"}}},
    {"inside_a_phrase",
     {"hardup\n"
      "   [↗hɑ:d↗ʌp] _a. _разг.\n"
      "   1) сильно нуждающийся (в деньгах)\n"
      "   2) в трудном положении; he was hardup for smth. to say он не знал, что\n"
      "   сказать\n"},
     {"hard_up a 1 1 & 1 0 02023662"},
     {{"hard up", "сильно нуждающийся (в деньгах)"},
      {"hard up", "сильно нуждающийся"},
      {"hard up", "в трудном положении"},
      {"he was hard up for smth. to say", "он не знал, что сказать"}}},
    {"a_to_form",
     {"shortcircuit\n"
      "   [↗ʃɘ:t↗sɜ:kɪt] _v. _эл.\n"
      "   1) замкнуть накоротко, сделать короткое замыкание\n"
      "   2) упростить; укоротить\n"},
     {"short_circuit n 1 2 @ #p 1 0 04204755",
      "short-circuit v 3 1 @ 3 0 02558811 01618902 00811189"},
     {{"to short-circuit", "замкнуть накоротко"},
      {"to short-circuit", "сделать короткое замыкание"},
      {"to short-circuit", "упростить"},
      {"to short-circuit", "укоротить"}}},
    {"no_evidence_keeps_the_word",
     {"pearlbutton\n"
      "   [↗pɜ:l↗bʌtn] _n. перламутровая пуговица\n"},
     {},
     {{"pearlbutton", "перламутровая пуговица"}}},
    {"mueller_headword_with_blanks",
     {"Labour Exchange\n"
      "   [↗lɛɪbɜɪks↗tʃɛɪndʒ] _n. биржа труда\n",
      "exchange\n"
      "   [ɪks↗tʃɛɪndʒ]\n"
      "   1. _n.\n"
      "      1) биржа; labourexchange биржа труда\n"},
     {},
     {{"Labour Exchange", "биржа труда"},
      {"exchange", "биржа"},
      {"labour exchange", "биржа труда"}}},
    {"mueller_phrase_with_blanks_for_a_noun",
     {"bargainsale\n"
      "   [↗bɑ:gɪnsɛɪl] _n. распродажа\n",
      "bargain\n"
      "   [↗bɑ:gɪn]\n"
      "   1. _n.\n"
      "      1) _attr. bargain sale распродажа по сниженным ценам\n"},
     {},
     {{"bargain sale", "распродажа"}, {"bargain sale", "распродажа по сниженным ценам"}}},
    {"mueller_phrase_with_blanks_for_an_adverb",
     {"ere\n"
      "   [eɜ]\n"
      "   1. _prep. _поэт. до; перед; ere long вскоре\n",
      "erelong\n"
      "   [↘eɜ↗lɘŋ] _adv. _поэт. вскоре\n"},
     {},
     {{"ere", "до"}, {"ere", "перед"}, {"ere long", "вскоре"}, {"ere long", "вскоре"}}},
    {"mueller_phrase_of_no_stated_class_is_no_verb",
     {"instate\n"
      "   [ɪn↗stɛɪt] _v. вводить в должность\n",
      "state\n"
      "   [stɛɪt]\n"
      "   1. _n.\n"
      "      1) великолепие, пышность; in state с помпой\n"},
     {},
     {{"to instate", "вводить в должность"},
      {"state", "великолепие"},
      {"state", "пышность"},
      {"in state", "с помпой"}}},
    {"adjective_of_a_noun_headword_is_hyphenated",
     {"red tape\n"
      "   [↗rɛd↗tɛɪp] _n. бюрократизм, волокита\n",
      "redtape\n"
      "   [↗rɛd↗tɛɪp] _a. бюрократический, канцелярский\n"},
     {"red_tape n 1 1 @ 1 0 01025563"},
     {{"red tape", "бюрократизм"},
      {"red tape", "волокита"},
      {"red-tape", "бюрократический"},
      {"red-tape", "канцелярский"}}},
    {"adjective_of_a_wordnet_noun_is_hyphenated",
     {"oldage\n"
      "   [↗ɜʊld↗ɛɪdʒ] _a. старческий; oldage pension пенсия по старости\n"},
     {"old_age n 1 3 @ ~ %p 1 1 15153787"},
     {{"old-age", "старческий"}, {"old-age pension", "пенсия по старости"}}},
    {"adjective_of_an_unlabelled_phrase_is_hyphenated",
     {"open\n"
      "   [↗ɜʊpn] _a.\n"
      "   1) открытый (о местности); open field открытое поле\n",
      "openfield\n"
      "   [↗ɜʊpn↗fi:ld] _a. _ист. openfield system система неогороженных участков\n"},
     {},
     {{"open", "открытый (о местности)"},
      {"open", "открытый"},
      {"open field", "открытое поле"},
      {"open-field system", "система неогороженных участков"}}},
    {"adjective_of_a_phrasal_verb_is_hyphenated",
     {"sitdown\n"
      "   [↗sɪtdaʊn] _a. сидячий; sitdown strike сидячая забастовка\n"},
     {"sit_down v 3 6 ! @ ~ * > $ 3 3 01984920 01544016 01543141"},
     {{"sit-down", "сидячий"}, {"sit-down strike", "сидячая забастовка"}}},
    {"verb_of_a_noun_is_hyphenated",
     {"wetblanket\n"
      "   [↗wɛt↗blæŋkɪt] _v. _разг. обескураживать; отравлять удовольствие\n"},
     {"wet_blanket n 1 3 @ ~ ; 1 0 10638136"},
     {{"to wet-blanket", "обескураживать"}, {"to wet-blanket", "отравлять удовольствие"}}},
    {"noun_of_a_phrasal_verb_is_hyphenated",
     {"weighin\n"
      "   [↗wɛɪɪn] _n. взвешивание спортсмена перед соревнованиями\n",
      "weigh\n"
      "   [wɛɪ] _v.\n"
      "   1) весить; weigh in _спорт. взвешиваться до соревнования\n"},
     {},
     {{"weigh-in", "взвешивание спортсмена перед соревнованиями"},
      {"to weigh", "весить"},
      {"to weigh in", "взвешиваться до соревнования"}}},
    {"hyphenated_verb_keeps_its_hyphens_as_a_noun",
     {"wolfwhistle\n"
      "   [↗wʊlf↘wɪsl] _n. свист\n"},
     {"wolf-whistle v 1 1 @ 1 0 01043786"},
     {{"wolf-whistle", "свист"}}},
    {"hyphen_of_a_prefix_or_suffix_entry_is_no_compound",
     {"-rater\n"
      "   [↘rɛɪtɜ] _n. в сложных словах: firstrater яхта первого разряда\n",
      "rater\n"
      "   [↗rɛɪtɜ] _n. ругатель\n",
      "self-\n"
      "   [sɛlf] в сложных словах выражает: selflove себялюбие\n",
      "self\n"
      "   [sɛlf] _n. собственная личность, сам\n"},
     {},
     {{"firstrater", "яхта первого разряда"},
      {"rater", "ругатель"},
      {"selflove", "себялюбие"},
      {"self", "собственная личность"},
      {"self", "сам"}}},
    {"capitalised_name_is_not_the_hyphenated_word",
     {"thread-needle\n"
      "   [↗θrɛd↘ni:dl] _n. \"ручеёк\" (детская игра)\n",
      "lady\n"
      "   [↗lɛɪdɪ] _n.\n"
      "   1) дама; the Old L. of Threadneedle Street Английский Банк\n"},
     {},
     {{"thread-needle", "\"ручеек\" (детская игра)"},
      {"thread-needle", "\"ручеек\""},
      {"lady", "дама"},
      {"the Old Lady of Threadneedle Street", "Английский Банк"}}},
    {"capitals_inside_a_word",
     {"HydePark\n"
      "   [↗haɪd↗pɑ:k] _n. Гайд-Парк\n",
      "preDepression\n"
      "   [↗pri:dɪ↗prɛʃɜn] _a. докризисный\n",
      "antiSemitic\n"
      "   [↘æntɪsɪ↗mɪtɪk] _a. антисемитский\n"},
     {"anti-semitic a 1 2 \\ + 1 1 03043483", "antisemitic a 1 2 \\ + 1 0 03043483"},
     {{"Hyde Park", "Гайд-Парк"},
      {"pre-Depression", "докризисный"},
      {"anti-Semitic", "антисемитский"}}},
    {"adjective_noun_and_ed",
     {"openarmed\n"
      "   [↗ɜʊpn↗ɑ:md] _a. с распростёртыми объятиями; an openarmed welcome радушный\n"
      "   приём\n",
      "openfaced\n"
      "   [↗ɜʊpn↗fɛɪst] _a. имеющий открытое лицо\n"},
     {"open a 21 5 ! & ^ + ; 21 14 01652380", "arm n 6 5 @ ~ #p %p + 6 4 05563770",
      "face n 13 7 @ ~ #m #p %p + ; 13 8 05600637"},
     {{"open-armed", "с распростертыми объятиями"},
      {"an open-armed welcome", "радушный прием"},
      {"open-faced", "имеющий открытое лицо"}}},
    {"closed_class_word_stays_solid",
     {"upon\n"
      "   [ɜ↗pɘn] (полная форма); [ɜpɜn] (редуцированная форма) = on 1 upon my Sam!\n"
      "_жарг. честное слово!\n"},
     {"up_on a 1 1 & 1 0 01306645"},
     {{"upon", "честное слово!"}}},
    {"freedict_pairs_restored_from_mueller",
     {"alarm-clock\n"
      "   [ɜ↗lɑ:mklɘk] _n. будильник\n"},
     {},
     {{"alarm-clock", "будильник"}, {"alarm-clock", "будильник"}},
     {"alarmclock /əlɑːmklɔk/\nбудильник\n"}},
    {"freedict_is_no_evidence",
     {"safetypin\n"
      "   [↗sɛɪftɪpɪn] _n. английская булавка\n"},
     {},
     {{"safetypin", "английская булавка"}, {"safety pin", "английская булавка"}},
     {"safety pin /seiftiːpin/\nанглийская булавка\n"}},
    {"self_and_a_suffix_is_one_word",
     {"selfhood\n"
      "   [↗sɛlfhʊd] _n.\n"
      "   1) личность; индивидуальность\n"},
     {"hood n 10 6 @ ~ #p %p + ; 10 1 10184081"},
     {{"selfhood", "личность"}, {"selfhood", "индивидуальность"}}},
    {"well_and_an_irregular_participle_not_a_noun",
     {"wellrun\n"
      "   [↗wɛl↗rʌn] _a. отлично действующий (о предприятии, лавке и т.п.)\n",
      "wellroom\n"
      "   [↗wɛlrʊm] _n. бювет\n"},
     {"run v 41 7 ! @ ~ ^ $ + ; 41 29 01926329", "room n 4 5 @ ~ #p %p + 4 3 04105893"},
     {{"well-run", "отлично действующий (о предприятии, лавке и т.п.)"},
      {"well-run", "отлично действующий"},
      {"wellroom", "бювет"}}},
    {"solid_in_another_part_of_speech_only",
     {"grassroots\n"
      "   [↗grɑ:srʊ:ts] _n. _pl.\n"
      "   1) заурядные люди, обыватели\n"},
     {"grassroots a 2 1 & 2 1 01856687 00487327", "grass_roots n 2 2 @ ; 2 0 13791250 07947789"},
     {{"grass roots", "заурядные люди"}, {"grass roots", "обыватели"}}},
    {"solid_in_another_part_of_speech_and_no_split_of_this_one",
     {"freshwater\n"
      "   [↗frɛʃ↘wɘ:tɜ] _a. пресноводный\n"},
     {"fresh_water n 1 3 ! @ ~ 1 0 15009326", "freshwater n 1 2 @ ~ 1 0 15009326"},
     {{"freshwater", "пресноводный"}}},
    {"equal_spellings_hyphens_for_an_adjective_blanks_for_a_noun",
     {"wellbehaved\n"
      "   [↗wɛlbɪ↗hɛɪvd] _a.\n"
      "   1) благонравный\n",
      "paddlebox\n"
      "   [↗pædlbɘks] _n. кожух гребного колеса\n"},
     {"well-behaved a 1 1 & 1 0 01125241", "well_behaved a 1 1 & 1 0 01125241",
      "paddle-box n 1 2 @ #p 1 0 03873996", "paddle_box n 1 2 @ #p 1 0 03873996"},
     {{"well-behaved", "благонравный"}, {"paddle box", "кожух гребного колеса"}}},
    {"adjective_of_an_adverb_phrase_is_not_hyphenated",
     {"perse\n"
      "   [pɜ:s] _a. серовато-синий\n",
      "per\n"
      "   [pɜ:] _prep.\n"
      "   1) по, через; per se сам по себе\n"},
     {"per_se r 1 0 1 1 00036762"},
     {{"perse", "серовато-синий"}, {"per", "по"}, {"per", "через"}, {"per se", "сам по себе"}}},
    {"prefix_or_short_word_before_a_noun_and_ed",
     {"overpeopled\n"
      "   [↗ɜʊvɜ↗pi:pld] _a. перенаселённый\n",
      "undersigned\n"
      "   [↘ʌndɜ↗saɪnd]\n"
      "   1. _p-p. от undersign\n"
      "   2. _a. нижеподписавшийся\n",
      "cored\n"
      "   [kɘ:d]\n"
      "   1. _p-p. от core 2\n"
      "   2. _a. полый\n"},
     {"over a 1 1 & 1 1 01003277", "people n 4 6 @ ~ #m %m + ; 4 4 07942152",
      "under a 2 1 & 2 2 01207546 00793682", "sign n 11 5 @ ~ #p + ; 11 9 06646243",
      "c a 1 1 & 1 0 02196108", "or n 2 3 @ #p %p 2 0 09133010 03850245"},
     {{"overpeopled", "перенаселенный"}, {"undersigned", "нижеподписавшийся"}, {"cored", "полый"}}},
};

// Joins the table to the TEST_P above; a parameterised test without an instantiation has no rows
// to run. ValuesIn takes the array's own size, so a new row needs no other registration.
INSTANTIATE_TEST_SUITE_P(MuellerExcerpts, Compounds, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CompoundCase>& info) {
                             // Naming tests by row rather than by gtest's default index keeps the
                             // other names stable when a row is put in the middle.
                             return info.param.name;
                         });

// Checks the by-product of a conversion, the list in counts.compounds, and not the pairs. Each
// record holds the joined and the restored spelling, the kind of evidence that decided, and
// whether the joined word was a headword.
TEST(CompoundReport, EachRestoredWordOnceWithItsEvidence) {
    // The entries cover three kinds of evidence. "RedIndian" has only the WordNet lemma,
    // "twentytwo" only the number pattern, and "drawingroom" the hyphenated headword of another
    // entry. "NewDeal" has two sources, the lemma and the phrase "New D." under deal, whose
    // initial has to be expanded to "Deal" before it can serve as evidence.
    const std::vector<DictdEntry> mueller = {
        {"", "RedIndian\n   [↗rɛd↗ɪndjɜn] _n. индеец, краснокожий\n"},
        {"", "twenty\n   [↗twɛntɪ] _n-card. двадцать; twentytwo двадцать два\n"},
        {"", "drawing-room\n   [↗drɘ:ɪŋrʊm] _n. гостиная\n"},
        {"", "adjourn\n   [ɜ↗dʒɜ:n] _v. to adjourn to the drawingroom перейти в гостиную\n"},
        {"", "NewDeal\n   [↗njʊ:↗di:l] _n. _ист. \"Новый курс\"\n"},
        {"", "deal\n   [di:l] _n. правительственный курс; New D. _ам. \"новый курс\"\n"},
    };
    // Starts empty, so the report below holds the restorations of this one conversion.
    ConversionCounts counts;
    // Mueller's phrase "New Deal" comes before WordNet's lemma.
    ConvertDictionaries(mueller, {},
                        Lexicon({"red_indian n 1 4 @ ~ #m ; 1 0 09645091",
                                 "new_deal n 3 1 @ 3 2 06657109 15261471 01084848"}),
                        counts);
    // Flattening the records into one string lets a single comparison check each field, the number
    // of records and their order.
    std::string report;
    for (const CompoundRestoration& c : counts.compounds) {
        // The spellings are encoded so that they can be joined with narrow strings. The headword
        // flag separates a word that opens an entry from one met only within phrases, such as
        // "drawingroom" under adjourn.
        report += EncodeUtf8(c.joined) + " " + EncodeUtf8(c.restored) + " " +
                  EvidenceName(c.evidence) + (c.headword ? " headword\n" : " in phrases\n");
    }
    // The expected order is that of the joined spellings with capitals before small letters, not
    // that of the entries: NewDeal comes from the fifth entry and stands first.
    EXPECT_EQ(report,
              "NewDeal New Deal Mueller headword\n"
              "RedIndian Red Indian WordNet headword\n"
              "drawingroom drawing-room Mueller in phrases\n"
              "twentytwo twenty-two pattern in phrases\n");
}

// Walks through the line format on accepted lines first, then on lines that must give no lemma.
TEST(WordnetIndex, ReadsLemmaAndClass) {
    // The second number, 3, is the count of pointer symbols, and "@ ~ #p" are those three; only
    // after them do the remaining numbers begin. The two blanks at the end must not upset the
    // parser.
    const auto noun = ParseWordnetIndexLine("living_room n 1 3 @ ~ #p 1 1 03679712  ");
    // Fatal, because the next lines dereference the result.
    ASSERT_TRUE(noun);
    // The underscore has become a blank, which is the form in which a restored compound is
    // written.
    EXPECT_EQ(noun->spelling, "living room");
    EXPECT_EQ(noun->wordClass, kNoun);
    // One pointer symbol this time but two offsets at the end, so the line's length varies in two
    // places.
    const auto adjective = ParseWordnetIndexLine("well-known a 2 1 & 2 2 01376705 00966167");
    ASSERT_TRUE(adjective);
    // The hyphen must survive, unlike the underscore: the difference between "well-known" and
    // "well known" is just what the compounds are restored from.
    EXPECT_EQ(adjective->spelling, "well-known");
    EXPECT_EQ(adjective->wordClass, kAdjective);
    // With a count of 0 the next field is already a number, so a parser that expected at least one
    // symbol would misread the line. The class letter for adverbs is "r".
    const auto adverb = ParseWordnetIndexLine("per_se r 1 0 1 1 00036762");  // no pointers
    ASSERT_TRUE(adverb);
    EXPECT_EQ(adverb->wordClass, kAdverb);

    // Licence lines open with blanks. They give no lemma here, yet the file tests below expect a
    // file that begins with one to be read without an error.
    EXPECT_FALSE(ParseWordnetIndexLine("  1 This software and database is being provided"));
    // The count promises three symbols, but the line ends after "@" and "~".
    EXPECT_FALSE(ParseWordnetIndexLine("living_room n 1 3 @ ~"));  // pointers cut short
    // The pointer count must be a number, since it tells where the symbols end.
    EXPECT_FALSE(ParseWordnetIndexLine("living_room n 1 x 1 1 03679712"));
    // The fields are well formed here; only the class letter is unknown, and that alone must
    // reject the line.
    EXPECT_FALSE(ParseWordnetIndexLine("living_room x 1 0 1 1 03679712"));
}

// Writes a small WordNet folder for ReadWordnet. Each test starts from the four good files of
// WriteAll and then spoils one of them, so an error can be traced to a single cause.
class WordnetFiles : public ScratchFolder {
  protected:
    // Two leading blanks mark a line as licence text. The constant serves as the header of each
    // good file and, on its own, as a file without lemmas.
    static constexpr const char* kLicence = "  1 This software and database is being provided\n";
    // Writes the four files whole, so a second call also repairs what a test has spoilt.
    void WriteAll() {
        // Each file holds one lemma, different from the others, so the order of the result shows
        // the order in which the files were read.
        Write("index.noun", std::string(kLicence) + "living_room n 1 3 @ ~ #p 1 1 03679712  \n");
        Write("index.verb", std::string(kLicence) + "make_peace v 1 3 ! @ + 1 1 01093605  \n");
        Write("index.adj", std::string(kLicence) + "hard_up a 1 1 & 1 0 02023662  \n");
        // The adverb file has a line without pointer symbols, so that form is also read from a
        // file.
        Write("index.adv", std::string(kLicence) + "per_se r 1 0 1 1 00036762  \n");
    }
};

TEST_F(WordnetFiles, ReadsTheFourIndexFilesInOrder) {
    WriteAll();
    const LexiconReadResult read = ReadWordnet(Dir());
    // Checked first, so that a failed read stops with its message instead of a puzzling empty
    // list.
    ASSERT_EQ(read.error, "");
    std::string lemmas;
    // The separator after each lemma keeps neighbours apart, as the spellings contain blanks
    // themselves.
    for (const LexiconLemma& lemma : read.lemmas)
        lemmas += lemma.spelling + ";";
    // The order is noun, verb, adjective, adverb, each underscore turned into a blank and no
    // licence line among the lemmas.
    EXPECT_EQ(lemmas, "living room;make peace;hard up;per se;");
}

// A user who lacks the data must learn from the message alone which file was looked for and which
// package to install.
TEST_F(WordnetFiles, MissingFileNamesTheFileAndThePackage) {
    WriteAll();
    // The adverb file comes last in the reading order, so the empty list expected below shows that
    // lemmas of the three good files are not handed out together with an error.
    std::filesystem::remove(dir_ / "index.adv");
    const LexiconReadResult read = ReadWordnet(Dir());
    EXPECT_TRUE(read.lemmas.empty());
    EXPECT_NE(read.error.find(Dir() + "/index.adv"), std::string::npos) << read.error;
    // The name of the package that provides the index files, which is what the user can act on.
    EXPECT_NE(read.error.find("wordnet-base"), std::string::npos) << read.error;
}

// Two ways in which a file that exists can still be useless. Both must fail the whole read,
// because a lexicon with a part missing would quietly change how compounds are restored.
TEST_F(WordnetFiles, FileWithoutLemmasOrWithABrokenLineIsAnError) {
    WriteAll();
    // Only licence text is left: no line is broken, yet there is nothing to use, and that has an
    // error text of its own.
    Write("index.verb", kLicence);
    LexiconReadResult read = ReadWordnet(Dir());
    EXPECT_TRUE(read.lemmas.empty());
    EXPECT_NE(read.error.find(Dir() + "/index.verb (no lemmas)"), std::string::npos) << read.error;

    // Restores index.verb. Without this the second read would again find the verb file without
    // lemmas, before it came to the adjectives.
    WriteAll();
    // The first line is good and the second has no fields, so the expected number 2 also shows
    // that lines are counted from 1. No licence header is written, which would move the number.
    Write("index.adj", "hard_up a 1 1 & 1 0 02023662\nbroken\n");
    read = ReadWordnet(Dir());
    EXPECT_TRUE(read.lemmas.empty());
    EXPECT_NE(read.error.find(Dir() + "/index.adj (line 2"), std::string::npos) << read.error;
}

}  // namespace
