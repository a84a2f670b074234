// The converter on short excerpts of real dictionary entries: each excerpt must give exactly
// the pairs listed, in the order of the entry. Then the pieces around the parser: the dictd
// index numbers, reading the files through the index, FreeDict entries and the all-or-nothing
// writing of the outputs.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "phrase_store/content/dictd_reader.h"
#include "phrase_store/content/dictionary_conversion.h"
#include "phrase_store/content/field_rules.h"
#include "phrase_store/content/freedict_parser.h"
#include "phrase_store/content/output_files.h"
#include "phrase_store/content/utf8.h"
#include "tests/support/converted_pairs.h"
#include "tests/support/scratch_folder.h"

namespace {

// Converts one Mueller entry by itself. No second entry, WordNet line or FreeDict text takes part,
// so joined compounds stay as they are written: the rows for "tankborne" and "wardevastated"
// expect just those spellings. The result goes to UTF-8 so that the tables can hold plain
// literals.
Pairs Converted(std::string_view entry) {
    return Utf8Pairs(ConvertMuellerEntry(entry));
}

// One row of kEntries, initialised by position. An excerpt often keeps the senses around the one
// its name is about, because they show where a rule has to stop: in the row for gunny, "грубая,
// крепкая джутовая ткань" shares its noun, while "рогожка, дерюга" after the semicolon must stay
// two bare words.
struct EntryCase {
    // Names the rule that the row pins down and serves as the last part of the test's name, so it
    // must be unique here and limited to ASCII letters, digits and underscores.
    const char* name;
    // The headword opens the text, square brackets hold the transcription, an underscore opens a
    // label such as "_n.", "1." opens a part of speech, "1)" a sense and a Cyrillic "а)" a
    // sub-sense. Line breaks count: a wrap becomes a blank, but "жилищно-" before a break joins
    // "строительный" after it. Some excerpts stop in the middle of an entry, and the unfinished
    // piece must give no pair: the row for afraid ends in a lone "I".
    const char* entry;
    // Under a verb label the headword takes "to": winter gives "winter" for "зима" but "to winter"
    // for "зимовать"; the modal can is an exception. A translation with a note can stand twice,
    // first whole and then bare, as "перезимовать (о растениях)" and "перезимовать". An empty list
    // is a real expectation: a bare cross-reference such as "= dodger 3" must give nothing.
    Pairs pairs;
};

// The overload for this table's rows. A failing test then shows the row's name as its parameter,
// and the entry itself is added by the assertion below.
void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.name;
}

// Has no members; its name ties the test body below to the instantiation after the table.
class MuellerEntry : public testing::TestWithParam<EntryCase> {};

// Alternatives on the English side multiply. "to make (или to offer) an (или one's) apology" is
// two verbs times two determiners, and with the translations "принести извинение" and "извиниться"
// that makes eight pairs. The verb changes faster than the determiner, and the translations of one
// phrase stay together.
TEST_P(MuellerEntry, GivesExactlyItsPairs) {
    // A pair that an entry repeats is expected once, at its first place: stroke has "удар" in
    // senses 1 and 2, but the list names it only under the first. The entry is streamed into the
    // message so that a failure can be read without searching the table.
    EXPECT_EQ(Lines(Converted(GetParam().entry)), Lines(GetParam().pairs)) << GetParam().entry;
}

// The hardest choice is the comma in a translation. It can divide alternatives ("проводить зиму,
// зимовать"), share a word ("плохо, дурно обращаться" gives two full phrases) or belong to one
// translation ("человек, приносящий несчастье"). The part of speech weighs in: under the adjective
// periwigged, "носящий парик" is an alternative of its own. Neighbouring rows often pull in
// opposite directions, so a change made for one row has to be tried against the whole table.
const EntryCase kEntries[] = {
    // The entry's structure: headwords and their spellings, parts of speech, senses, markup and
    // cross-references.
    {"noun_with_senses_and_a_label",
     "fixture\n"
     "   [↗fɪksttʃɜ] _n.\n"
     "   1) арматура; приспособление, прибор; подставка\n"
     "   2) прикрепление\n"
     "   3) _тех. постоянная принадлежность (какой-л. машины)\n",
     {{"fixture", "арматура"},
      {"fixture", "приспособление"},
      {"fixture", "прибор"},
      {"fixture", "подставка"},
      {"fixture", "прикрепление"},
      {"fixture", "постоянная принадлежность (какой-л. машины)"},
      {"fixture", "постоянная принадлежность"}}},
    {"verb_senses_give_to_headword",
     "winter\n"
     "   [↗wɪntɜ]\n"
     "   1. _n.\n"
     "      1) зима; a hard (или severe) winter холодная зима\n"
     "   2. _v.\n"
     "      1) проводить зиму, зимовать\n"
     "      2) перезимовать (о растениях)\n",
     {{"winter", "зима"},
      {"a hard winter", "холодная зима"},
      {"a severe winter", "холодная зима"},
      {"to winter", "проводить зиму"},
      {"to winter", "зимовать"},
      {"to winter", "перезимовать (о растениях)"},
      {"to winter", "перезимовать"}}},
    {"set_phrases_with_transcription_and_editorial_note",
     "run\n"
     "   [rʌn]\n"
     "   1. _n.\n"
     "      1) бег, пробег; at a run бегом {см. тж.}; on the run на ходу, в\n"
     "      движении\n"
     "      2) короткая поездка; a run up to town кратковременная поездка в город\n",
     {{"run", "бег"},
      {"run", "пробег"},
      {"at a run", "бегом"},
      {"on the run", "на ходу"},
      {"on the run", "в движении"},
      {"run", "короткая поездка"},
      {"a run up to town", "кратковременная поездка в город"}}},
    {"example_translated_over_a_wrapped_line",
     "twitter\n"
     "   [↗twɪtɜ]\n"
     "   1. _n.\n"
     "      1) щебет, щебетание\n"
     "      2) _разг. возбуждение, волнение; in a twitter дрожа, трепеща, в\n"
     "      возбуждении\n",
     {{"twitter", "щебет"},
      {"twitter", "щебетание"},
      {"twitter", "возбуждение"},
      {"twitter", "волнение"},
      {"in a twitter", "дрожа"},
      {"in a twitter", "трепеща"},
      {"in a twitter", "в возбуждении"}}},
    {"phrasal_verbs_and_lettered_senses_of_a_phrase",
     "gasp\n"
     "   [gɑ:sp]\n"
     "   1. _n. затруднённое дыхание; удушье; at one's last gasp\n"
     "      а) при последнем издыхании;\n"
     "      б) в последний момент; to give a gasp онеметь от изумления\n"
     "   2. _v.\n"
     "         1) дышать с трудом, задыхаться; ловить воздух\n"
     "         2) открывать рот (от изумления); gasp for страстно желать; gasp out\n"
     "         произносить задыхаясь; to gasp out one's life испустить дух,\n"
     "         скончаться\n",
     {{"gasp", "затрудненное дыхание"},
      {"gasp", "удушье"},
      {"at one's last gasp", "при последнем издыхании"},
      {"at one's last gasp", "в последний момент"},
      {"to give a gasp", "онеметь от изумления"},
      {"to gasp", "дышать с трудом"},
      {"to gasp", "задыхаться"},
      {"to gasp", "ловить воздух"},
      {"to gasp", "открывать рот (от изумления)"},
      {"to gasp", "открывать рот"},
      {"to gasp for", "страстно желать"},
      {"to gasp out", "произносить задыхаясь"},
      {"to gasp out one's life", "испустить дух"},
      {"to gasp out one's life", "скончаться"}}},
    {"labels_and_irregular_forms_of_a_verb",
     "O.K.\n"
     "   [↗ɜʊ↗kɛɪ] _разг.\n"
     "   1. _n. одобрение\n"
     "   2. _a. _predic. всё в порядке; хорошо; правильно\n"
     "   3. _v. (_p. и _p-p. O. K.'d [d]) одобрять (устно или письменно)\n"
     "   4. _interj. хорошо!, ладно!, есть!, идёт!\n",
     {{"O.K.", "одобрение"},
      {"O.K.", "все в порядке"},
      {"O.K.", "хорошо"},
      {"O.K.", "правильно"},
      {"to O.K.", "одобрять (устно или письменно)"},
      {"to O.K.", "одобрять"},
      {"O.K.", "хорошо!"},
      {"O.K.", "ладно!"},
      {"O.K.", "есть!"},
      {"O.K.", "идет!"}}},
    {"cross_reference_removed",
     "deer-park\n"
     "   [↗dɪɜpɑ:k] = deer-forest _n. олений заповедник\n",
     {{"deer-park", "олений заповедник"}}},
    {"cross_reference_alone_gives_nothing",
     "corndodger\n"
     "   [↗kɘ:n↘dɘdʒɜ] = dodger 3\n",
     {}},
    {"too_long_note_left_out_line_at_column_zero_joined",
     "Etesian\n"
     "   [ɪ↗ti:ʒjɜn] _a. периодический, годичный; Etesian winds летние северо-\n"
     "западные пассатные ветры (на Средиземном море)\n",
     {{"Etesian", "периодический"},
      {"Etesian", "годичный"},
      {"Etesian winds", "летние северо-западные пассатные ветры"}}},
    {"hyphen_at_a_line_break_joins_the_word",
     "building-society\n"
     "   [↗bɪldɪŋsɜ↗saɪɜtɪ] _n. жилищно-строительная кооперация, жилищно-\n"
     "строительный кооператив\n",
     {{"building-society", "жилищно-строительная кооперация"},
      {"building-society", "жилищно-строительный кооператив"}}},
    {"example_without_its_semicolon",
     "capful\n"
     "   [↗kæpfʊl] _n. полная шапка (чего-л.) capful of wind лёгкий порыв ветра\n",
     {{"capful", "полная шапка (чего-л.)"},
      {"capful", "полная шапка"},
      {"capful of wind", "легкий порыв ветра"}}},
    {"two_spellings_on_the_headword_line",
     "hullo, hulloa\n"
     "   [↗hʌ↗lɜʊ] _interj. алло!\n",
     {{"hullo", "алло!"}, {"hulloa", "алло!"}}},
    {"second_spelling_after_the_transcription",
     "behoove\n"
     "   [bɪ↗hʊ:v], behove [bɪ↗hɜʊv] _v. следовать, надлежать; it behooves you to go\n"
     "вам следует пойти\n",
     {{"to behoove", "следовать"},
      {"to behoove", "надлежать"},
      {"to behove", "следовать"},
      {"to behove", "надлежать"},
      {"it behooves you to go", "вам следует пойти"}}},
    {"small_letter_mark_recases_the_headword",
     "Argonaut\n"
     "   [↗ɑ:gɜnɘ:t] _n.\n"
     "   1) _греч. _миф. аргонавт\n"
     "   2) (а.) _ам. золотоискатель {ср. fortyniner}\n",
     {{"Argonaut", "аргонавт"}, {"argonaut", "золотоискатель"}}},
    {"capital_mark_adds_the_capitalised_headword",
     "cancer\n"
     "   [↗kænsɜ] _n.\n"
     "   1) _мед. рак\n"
     "   2) (C.) Рак (созвездие и знак зодиака); tropic of C. тропик Рака\n",
     {{"cancer", "рак"},
      {"Cancer", "Рак (созвездие и знак зодиака)"},
      {"Cancer", "Рак"},
      {"cancer", "Рак (созвездие и знак зодиака)"},
      {"cancer", "Рак"},
      {"tropic of Cancer", "тропик Рака"}}},
    {"unmarked_label_with_its_full_stop",
     "blimey\n"
     "   [↗blaɪmɪ] int. _разг. чтоб мне провалиться!, иди ты!\n",
     {{"blimey", "чтоб мне провалиться!"}, {"blimey", "иди ты!"}}},
    {"dictionary_label_list_gives_nothing",
     "_геол.\n"
     "   geology геология\n",
     {}},
    {"lettered_senses_of_each_phrase",
     "little\n"
     "   [↗lɪtl]\n"
     "   1. _a. (less, lesser - least)\n"
     "      1) маленький; небольшой; little finger мизинец; little toe мизинец (на\n"
     "      ноге); little ones\n"
     "         а) дети;\n"
     "         б) детёныши; the little people\n"
     "         а) дети;\n"
     "         б) эльфы; little ways маленькие, смешные слабости\n",
     {{"little", "маленький"},
      {"little", "небольшой"},
      {"little finger", "мизинец"},
      {"little toe", "мизинец (на ноге)"},
      {"little toe", "мизинец"},
      {"little ones", "дети"},
      {"little ones", "детеныши"},
      {"the little people", "дети"},
      {"the little people", "эльфы"},
      {"little ways", "маленькие слабости"},
      {"little ways", "смешные слабости"}}},
    {"see_also_reference_removed_also_from_a_note",
     "curb\n"
     "   [kɜ:b]\n"
     "   1. _n.\n"
     "      1) подгубный ремень или цепочка, \"цепка\" (уздечки)\n"
     "      2) узда; обуздание\n"
     "      3) твёрдая опухоль на ноге у лошади\n"
     "      4) бордюрный камень; обочина (тротуара; см. тж. kerb)\n",
     {{"curb", "подгубный ремень или цепочка"},
      {"curb", "\"цепка\" (уздечки)"},
      {"curb", "\"цепка\""},
      {"curb", "узда"},
      {"curb", "обуздание"},
      {"curb", "твердая опухоль на ноге у лошади"},
      {"curb", "бордюрный камень"},
      {"curb", "обочина (тротуара)"},
      {"curb", "обочина"}}},
    {"unmarked_label_with_a_comma",
     "afraid\n"
     "   [ɜ↗frɛɪd] _a. predic, испуганный; to be afraid of smth. бояться чего-л.; I\n",
     {{"afraid", "испуганный"}, {"to be afraid of smth.", "бояться чего-л."}}},
    {"part_of_speech_after_groups",
     "at\n"
     "   [æt] (полная форма); [ɜt] (редуцированная форма) _prep.\n"
     "   1) в пространств. значении указывает на\n"
     "      а) местонахождение в, на, у, при; at Naples в Неаполе; at a meeting на\n"
     "      собрании; at a depth of six feet на глубине шести футов; at the\n",
     {{"at", "на"},
      {"at", "в"},
      {"at", "у"},
      {"at", "при"},
      {"at Naples", "в Неаполе"},
      {"at a meeting", "на собрании"},
      {"at a depth of six feet", "на глубине шести футов"}}},
    {"modal_verb_has_no_infinitive",
     "can\n"
     "   _I  [kæn] (полная форма); [kɜn], [kn] (редуцированные формы) _v. (could)\n"
     "    модальный недостаточный глагол\n"
     "      1) мочь, быть в состоянии, иметь возможность; уметь; I will do all I can\n",
     {{"can", "мочь"},
      {"can", "быть в состоянии"},
      {"can", "иметь возможность"},
      {"can", "уметь"}}},
    {"adjective_sense_phrases_are_alternatives",
     "eventful\n"
     "   [ɪ↗vɛntfʊl] _a. полный событий, богатый событиями\n",
     {{"eventful", "полный событий"}, {"eventful", "богатый событиями"}}},
    {"english_group_before_the_translation",
     "mishear\n"
     "   [↗mɪs↗hɪɜ] _v. (misheard) ослышаться\n",
     {{"to mishear", "ослышаться"}}},
    {"latin_letter_in_a_russian_word",
     "Y-shaped\n"
     "   [↗waɪʃɛɪpt] _a. Y-образный, вилкообразный\n",
     {{"Y-shaped", "Y-образный"}, {"Y-shaped", "вилкообразный"}}},
    {"unmarked_verb_label",
     "counsel\n"
     "   _II [↗kaʊnsɜl] v. советовать, давать совет, рекомендовать; давать\n"
     "    юридическое заключение\n",
     {{"to counsel", "советовать"},
      {"to counsel", "давать совет"},
      {"to counsel", "рекомендовать"},
      {"to counsel", "давать юридическое заключение"}}},
    {"unmarked_label_of_a_sense",
     "blazer\n"
     "   [↗blɛɪzɜ] _n.\n"
     "   1) яркая (обыкн. фланелевая) спортивная куртка\n"
     "   2) sl возмутительная ложь\n",
     {{"blazer", "яркая спортивная куртка"}, {"blazer", "возмутительная ложь"}}},
    {"letter_without_its_full_stop_is_a_spelling",
     "V\n"
     "   v [vi:] _n. (_pl. Vs, V's [vi:z])\n"
     "   1) 22-я буква англ. алфавита\n",
     {{"V", "22-я буква англ. алфавита"}}},
    {"label_word_inside_a_sense_is_english",
     "part\n"
     "   [pɑ:t]\n"
     "   1. _n.\n"
     "      1) часть, доля; for the most part большей частью; in part частично,\n"
     "      2) часть (книги), том, серия, выпуск\n"
     "      3) часть тела, член, орган; the (privy) parts половые органы\n"
     "      4) участие, доля в работе; обязанность, дело; to take (или to have) part\n"
     "      5) роль; to play (или to act) a part\n"
     "      6) сторона (в споре и т.п.); for my part с моей стороны, что касается\n"
     "      меня; on the part of smb. с чьей-л. стороны; to take the part of\n"
     "      smb., to take part with smb. стать на чью-л. сторону\n"
     "      7) _pl. края, местность; in foreign parts в чужих краях; in these parts\n"
     "      8) запасная часть\n"
     "      9) _pl. _уст. способности; a man of (good) parts способный человек\n"
     "      10)_ам. пробор (в волосах)\n"
     "      11)_грам. part of speech часть речи; part of sentence член предложения\n",
     {{"part", "часть"},
      {"part", "доля"},
      {"for the most part", "большей частью"},
      {"in part", "частично"},
      {"part", "часть (книги)"},
      {"part", "том"},
      {"part", "серия"},
      {"part", "выпуск"},
      {"part", "часть тела"},
      {"part", "член"},
      {"part", "орган"},
      {"the parts", "половые органы"},
      {"the privy parts", "половые органы"},
      {"part", "участие"},
      {"part", "доля в работе"},
      {"part", "обязанность"},
      {"part", "дело"},
      {"part", "роль"},
      {"part", "сторона (в споре и т.п.)"},
      {"part", "сторона"},
      {"for my part", "с моей стороны, что касается меня"},
      {"on the part of smb.", "с чьей-л. стороны"},
      {"to take the part of smb.", "стать на чью-л. сторону"},
      {"to take part with smb.", "стать на чью-л. сторону"},
      {"part", "края"},
      {"part", "местность"},
      {"in foreign parts", "в чужих краях"},
      {"part", "запасная часть"},
      {"part", "способности"},
      {"a man of parts", "способный человек"},
      {"a man of good parts", "способный человек"},
      {"part", "пробор (в волосах)"},
      {"part", "пробор"},
      {"part of speech", "часть речи"},
      {"part of sentence", "член предложения"}}},
    {"single_letter_opens_no_example",
     "tilde\n"
     "   [tɪld] _n.\n"
     "   1) _полигр. тильда (~)\n"
     "   2) знак над буквой n, обозначающий мягкость (ntilde) (в испанском языке)\n",
     {{"tilde", "тильда"}}},
    {"roman_numeral_opens_no_example",
     "Caroline\n"
     "   [↗kærɜlaɪn] _a.\n"
     "   1) каролингский\n"
     "   2) относящийся к эпохе Карла I или Карла II в Англии\n",
     {{"Caroline", "каролингский"},
      {"Caroline", "относящийся к эпохе Карла I или Карла II в Англии"}}},
    {"unmarked_example_from_its_article_stray_punctuation_trimmed",
     "mine\n"
     "   _I  [maɪn] _pron. _poss. (абсолютная форма, не употр. атрибутивно; ср. my)\n"
     "    принадлежащий мне; мой; моя; моё; this is mine это моё, a friend of\n"
     "    mine мой друг\n",
     {{"mine", "принадлежащий мне"},
      {"mine", "мой"},
      {"mine", "моя"},
      {"mine", "мое"},
      {"this is mine", "это мое"},
      {"a friend of mine", "мой друг"}}},
    {"homonym_without_a_label_is_no_verb",
     "batter\n"
     "   _II [↗bætɜ] _архит.\n"
     "      1. _n. уступ, уклон (стены)\n"
     "      2. _v. отклоняться\n"
     "   _III[↗bætɜ] = batsman _n. отбивающий мяч (в крикете, бейсболе)\n",
     {{"batter", "уступ"},
      {"batter", "уклон (стены)"},
      {"batter", "уклон"},
      {"to batter", "отклоняться"},
      {"batter", "отбивающий мяч (в крикете, бейсболе)"},
      {"batter", "отбивающий мяч"}}},
    {"phrase_at_the_end_of_a_sense_owns_its_sub_senses",
     "overtake\n"
     "   [↗ɜʊvɜ↗tɛɪk] _v. (overtook - overtaken)\n"
     "   1) догнать, наверстать, to overtake arrears\n"
     "      а) погашать задолженность;\n"
     "      б) наверстать упущенное\n",
     {{"to overtake", "догнать"},
      {"to overtake", "наверстать"},
      {"to overtake arrears", "погашать задолженность"},
      {"to overtake arrears", "наверстать упущенное"}}},
    {"prefix_headword_with_its_hyphen",
     "auto-\n"
     "   [↗ɘ:tɜʊ] _pref. авто-, само-\n",
     {{"auto-", "авто-"}, {"auto-", "само-"}}},
    {"phrase_under_an_adjective_is_a_noun_phrase",
     "tankborne\n"
     "   [↗tæŋkbɘ:n] _a. tankborne infantry пехота, посаженная на танки\n",
     {{"tankborne infantry", "пехота, посаженная на танки"}}},
    {"phrase_under_a_preposition_keeps_its_translation",
     "for\n"
     "   [fɘ:] (полная форма); [fɜ] (редуцированная форма)\n"
     "   1. _prep.\n"
     "      1) для, ради; передаётся тж. дательным падежом; for my sake ради меня;\n"
     "      2) за; we are for peace мы за мир\n"
     "      3) ради, за (о цели); just for fun ради шутки; to send for a doctor\n"
     "      4) против, от; medicine for a cough лекарство от кашля\n"
     "      5) в направлении; к; to start for направиться в\n",
     {{"for", "для"},
      {"for", "ради"},
      {"for my sake", "ради меня"},
      {"for", "за"},
      {"we are for peace", "мы за мир"},
      {"for", "за (о цели)"},
      {"just for fun", "ради шутки"},
      {"for", "против"},
      {"for", "от"},
      {"medicine for a cough", "лекарство от кашля"},
      {"for", "в направлении"},
      {"for", "к"},
      {"to start for", "направиться в"}}},
    {"translation_of_an_adjective_is_no_preposition",
     "circumjacent\n"
     "   [↘sɜ:kɜm↗dʒɛɪsɜnt] _a. окружающий, расположенный вокруг\n",
     {{"circumjacent", "окружающий"}, {"circumjacent", "расположенный вокруг"}}},
    {"example_under_a_prefix_is_a_word",
     "post-\n"
     "   [pɜʊst] _pref. после, по; post-glacial _геол. послеледниковый\n",
     {{"post-", "после-"}, {"post-", "по-"}, {"post-glacial", "послеледниковый"}}},
    {"translation_of_a_prefix_in_words",
     "mid-\n"
     "   [mɪd] _pref. в середине; mid-January в середине января; mid-ocean открытый\n"
     "океан\n",
     {{"mid-January", "в середине января"}, {"mid-ocean", "открытый океан"}}},
    {"dictionary_abbreviation_list_gives_nothing",
     "букв.\n"
     "   literally буквально\n",
     {}},
    {"english_label_of_the_list_gives_nothing",
     "_a.\n"
     "   adjective имя прилагательное\n",
     {}},
    {"description_before_a_colon_left_out",
     "Mayflower\n"
     "   [↗mɛɪ↘flaʊɜ] _n. цветок, распускающийся в мае: майник, ландыш, боярышник\n",
     {{"Mayflower", "майник"}, {"Mayflower", "ландыш"}, {"Mayflower", "боярышник"}}},
    {"colon_of_a_translation_stays",
     "rather\n"
     "   [↗rɑ:ðɜ] _adv.\n"
     "   1) скорее, предпочтительно, лучше, охотнее; would you rather take tea or\n"
     "   coffee? что вы предпочитаете: чай или кофе?; I'd rather you came\n"
     "   tomorrow меня больше устроило бы, если бы вы пришли завтра; he would\n",
     {{"rather", "скорее"},
      {"rather", "предпочтительно"},
      {"rather", "лучше"},
      {"rather", "охотнее"},
      {"would you rather take tea or coffee?", "что вы предпочитаете: чай или кофе?"},
      {"I'd rather you came tomorrow", "меня больше устроило бы, если бы вы пришли завтра"}}},
    {"colon_of_a_scale_stays",
     "scale\n"
     "   _III[skɛɪl]\n"
     "      1. _n.\n"
     "         1) ступень, уровень (развития); to be high in the social scale\n"
     "         2) масштаб; размер; on a large (или grand) scale в большом масштабе;\n"
     "         on a small scale в маленьком масштабе; the scale to be 1:50 000 в\n"
     "         масштабе 1:50 000; to scale по масштабу\n",
     {{"scale", "ступень"},
      {"scale", "уровень (развития)"},
      {"scale", "уровень"},
      {"scale", "масштаб"},
      {"scale", "размер"},
      {"on a large scale", "в большом масштабе"},
      {"on a grand scale", "в большом масштабе"},
      {"on a small scale", "в маленьком масштабе"},
      {"the scale to be 1:50 000", "в масштабе 1:50 000"},
      {"to scale", "по масштабу"}}},
    {"colon_ends_a_cross_reference",
     "'d\n"
     "   [-d] _сокр. _разг. от had, should, would: he'd go он пошёл бы\n",
     {{"he'd go", "он пошел бы"}}},
    {"word_a_form_comes_from_removed",
     "bach\n"
     "   [bætʃ]\n"
     "   1. _n. _сокр. от bachelor I холостяк\n",
     {{"bach", "холостяк"}}},
    {"label_with_two_full_stops",
     "overbought\n"
     "   [↘ɜʊvɜ↗bɘ:t] _p.. и _p-p. от overbuy\n",
     {}},
    {"adverb_after_a_verb",
     "slap\n"
     "   [slæp]\n"
     "   2. _v. хлопать, шлёпать\n"
     "   3. _adv. _разг. вдруг; прямо; to hit smb. slap in the eye ударить кого-л.\n"
     "   прямо в глаз; to run slap into smb. налететь с размаху на кого-л.\n",
     {{"to slap", "хлопать"},
      {"to slap", "шлепать"},
      {"slap", "вдруг"},
      {"slap", "прямо"},
      {"to hit smb. slap in the eye", "ударить кого-л. прямо в глаз"},
      {"to run slap into smb.", "налететь с размаху на кого-л."}}},

    // The English side: alternatives, optional words and the dictionary's "also" forms.
    {"english_alternatives_restate_the_verb",
     "aground\n"
     "   [ɜ↗graʊnd]\n"
     "   1. _a. _predic.\n"
     "      1) _мор. сидящий на мели\n"
     "      2) в затруднении\n"
     "      3) без средств\n"
     "   2. _adv. _мор. на мели; to go (или to run, to strike) aground сесть на мель\n",
     {{"aground", "сидящий на мели"},
      {"aground", "в затруднении"},
      {"aground", "без средств"},
      {"aground", "на мели"},
      {"to go aground", "сесть на мель"},
      {"to run aground", "сесть на мель"},
      {"to strike aground", "сесть на мель"}}},
    {"also_form_of_a_verb_sense",
     "wake\n"
     "   _I  [wɛɪk]\n"
     "      1. _v. (woke, waked [t] - waked, woken, woke)\n"
     "         1) просыпаться (тж. wake up)\n"
     "         2) будить (тж. wake up)\n",
     {{"to wake", "просыпаться"},
      {"to wake up", "просыпаться"},
      {"to wake", "будить"},
      {"to wake up", "будить"}}},
    {"also_form_of_particles_only",
     "tot\n"
     "   _II [tɘt] _разг.\n"
     "         1. _n. сумма\n"
     "         2. _v. суммировать, складывать (тж. up)\n",
     {{"tot", "сумма"},
      {"to tot", "суммировать"},
      {"to tot", "складывать"},
      {"to tot up", "суммировать"},
      {"to tot up", "складывать"}}},
    {"also_form_of_a_part_whose_first_marker_was_lost",
     "crumple\n"
     "   _II [↗krʌmpl] _v.\n"
     "   \n"
     "         1) мять\n"
     "      2. (тж. crumple up)\n"
     "         1) комкать, мять в руках\n",
     {{"to crumple", "мять"},
      {"to crumple", "комкать"},
      {"to crumple", "мять в руках"},
      {"to crumple up", "комкать"},
      {"to crumple up", "мять в руках"}}},
    {"also_form_with_a_word_alternative",
     "chestnut\n"
     "   [↗tʃɛsnʌt]\n"
     "   1. _n.\n"
     "      1) каштан (тж. Spanish или Sweet chestnut)\n",
     {{"chestnut", "каштан"}, {"Spanish chestnut", "каштан"}, {"Sweet chestnut", "каштан"}}},

    {"english_phrases_joined_by_or",
     "yours\n"
     "   [jɘ:z] _pron. _poss. (абсолютная форма; не употр. атрибутивно; ср. your)\n"
     "ваш; твой; this book is yours эта книга ваша; I saw a friend of yours я\n"
     "видел вашего друга; you and yours вы и ваши (родные); yours sincerely или\n"
     "sincerely yours с искренним уважением (в письме); yours of the 7th ваше\n"
     "письмо от 7-го числа\n",
     {{"yours", "ваш"},
      {"yours", "твой"},
      {"this book is yours", "эта книга ваша"},
      {"I saw a friend of yours", "я видел вашего друга"},
      {"you and yours", "вы и ваши (родные)"},
      {"you and yours", "вы и ваши"},
      {"yours sincerely", "с искренним уважением (в письме)"},
      {"yours sincerely", "с искренним уважением"},
      {"sincerely yours", "с искренним уважением (в письме)"},
      {"sincerely yours", "с искренним уважением"},
      {"yours of the 7th", "ваше письмо от 7-го числа"}}},
    {"alternative_from_the_word_it_repeats",
     "bald\n"
     "   [bɘ:ld] _a.\n"
     "   1) лысый; плешивый; as bald as an egg (или as a billiard ball, as a coot)\n"
     "   голый как колено, совершенно лысый\n",
     {{"bald", "лысый"},
      {"bald", "плешивый"},
      {"as bald as an egg", "голый как колено"},
      {"as bald as an egg", "совершенно лысый"},
      {"as bald as a billiard ball", "голый как колено"},
      {"as bald as a billiard ball", "совершенно лысый"},
      {"as bald as a coot", "голый как колено"},
      {"as bald as a coot", "совершенно лысый"}}},
    {"alternative_article_for_article",
     "deaf\n"
     "   [dɛf] _a.\n"
     "   1) глухой, глуховатый, тугой на ухо; deaf of an ear, deaf in one ear глухой\n"
     "   на одно ухо\n"
     "   2) глухой, отказывающийся слушать; he was deaf to our advice он не\n"
     "   послушался нашего совета; to turn a deaf ear to smb., smth. не слушать\n"
     "   кого-л., пропускать мимо ушей; не обращать внимания на что-л.; deaf as\n"
     "   an adder adder (или a beetle, a stone, a post) глухая тетеря\n",
     {{"deaf", "глухой"},
      {"deaf", "глуховатый"},
      {"deaf", "тугой на ухо"},
      {"deaf of an ear", "глухой на одно ухо"},
      {"deaf in one ear", "глухой на одно ухо"},
      {"deaf", "отказывающийся слушать"},
      {"he was deaf to our advice", "он не послушался нашего совета"},
      {"to turn a deaf ear to smb., smth.", "не слушать кого-л."},
      {"to turn a deaf ear to smb., smth.", "пропускать мимо ушей"},
      {"to turn a deaf ear to smb., smth.", "не обращать внимания на что-л."},
      {"deaf as an adder adder", "глухая тетеря"},
      {"deaf as a beetle", "глухая тетеря"},
      {"deaf as a stone", "глухая тетеря"},
      {"deaf as a post", "глухая тетеря"}}},
    {"alternative_ones_for_oneself",
     "possess\n"
     "   [pɜ↗zɛs] _v.\n"
     "   1) обладать, владеть; to be possessed of smth. обладать чем-л.; every human\n"
     "   being possessed of reason всякий разумный человек; to possess oneself of\n"
     "   smth. овладеть чем-л.; to possess oneself (или one's soul, one's mind)\n"
     "   владеть собой; запастись терпением\n",
     {{"to possess", "обладать"},
      {"to possess", "владеть"},
      {"to be possessed of smth.", "обладать чем-л."},
      {"every human being possessed of reason", "всякий разумный человек"},
      {"to possess oneself of smth.", "овладеть чем-л."},
      {"to possess oneself", "владеть собой"},
      {"to possess one's soul", "владеть собой"},
      {"to possess one's mind", "владеть собой"},
      {"to possess oneself", "запастись терпением"},
      {"to possess one's soul", "запастись терпением"},
      {"to possess one's mind", "запастись терпением"}}},
    {"alternative_longer_than_the_phrase",
     "stack\n"
     "   [stæk]\n"
     "   1. _n.\n"
     "      1) стог, скирда, омёт\n"
     "      2) куча, груда; stack of wood штабель дров; поленница; stack of papers\n"
     "      куча бумаг\n"
     "      3) _разг. масса, множество; stacks (или a whole stack) of work масса\n"
     "      работы; stack of bones _ам. _жарг. измождённый человек; \"скелет\",\n"
     "      кожа да кости\n",
     {{"stack", "стог"},
      {"stack", "скирда"},
      {"stack", "омет"},
      {"stack", "куча"},
      {"stack", "груда"},
      {"stack of wood", "штабель дров"},
      {"stack of wood", "поленница"},
      {"stack of papers", "куча бумаг"},
      {"stack", "масса"},
      {"stack", "множество"},
      {"stacks of work", "масса работы"},
      {"a whole stack of work", "масса работы"},
      {"stack of bones", "изможденный человек"},
      {"stack of bones", "\"скелет\""},
      {"stack of bones", "кожа да кости"}}},
    {"group_parallel_to_the_translations_and_to_a_left_out_english_group",
     "wheat\n"
     "   [wi:t] _n. пшеница; winter (summer) wheat озимая (яровая) пшеница\n",
     {{"wheat", "пшеница"}, {"winter wheat", "озимая пшеница"}}},
    {"optional_word",
     "deranged\n"
     "   [dɪ↗rɛɪndʒd]\n"
     "   1. _p-p. от derange\n"
     "   \n"
     "      1) ненормальный, сумасшедший; to be (mentally) deranged сойти с ума,\n"
     "      быть сумасшедшим\n",
     {{"deranged", "ненормальный"},
      {"deranged", "сумасшедший"},
      {"to be deranged", "сойти с ума"},
      {"to be deranged", "быть сумасшедшим"},
      {"to be mentally deranged", "сойти с ума"},
      {"to be mentally deranged", "быть сумасшедшим"}}},
    {"group_of_three_words_left_out",
     "preservation\n"
     "   [↘prɛzɜ:↗vɛɪʃɜn] _n.\n"
     "   1) сохранение; предохранение\n"
     "   2) сохранность; in (a state of) fair preservation хорошо сохранившийся\n",
     {{"preservation", "сохранение"},
      {"preservation", "предохранение"},
      {"preservation", "сохранность"},
      {"in fair preservation", "хорошо сохранившийся"}}},
    {"optional_ending_of_a_word",
     "Epsom\n"
     "   [↗ɛpsɜm] _n. Эпсом (место скачек и самые скачки); Epsom salt(s) английская\n"
     "(или горькая) соль\n",
     {{"Epsom", "Эпсом (место скачек и самые скачки)"},
      {"Epsom", "Эпсом"},
      {"Epsom salt", "английская соль"},
      {"Epsom salt", "горькая соль"},
      {"Epsom salts", "английская соль"},
      {"Epsom salts", "горькая соль"}}},
    {"comma_after_an_exclamation_divides",
     "fie\n"
     "   [faɪ] _interj. фу!; тьфу!; fie upon you!, fie, for shame! стыдно!\n",
     {{"fie", "фу!"},
      {"fie", "тьфу!"},
      {"fie upon you!", "стыдно!"},
      {"fie, for shame!", "стыдно!"}}},
    {"comma_after_a_question_divides",
     "fault\n"
     "   [fɘ:lt]\n"
     "   1. _n.\n"
     "      1) недостаток, дефект; to find fault with smb., smth.\n"
     "         а) придираться к кому-л., к чему-л.; бранить кого-л.;\n"
     "         б) жаловаться на что-л.\n"
     "      2) промах, ошибка; to be at fault ошибаться {см. тж. 5}\n"
     "      3) проступок, вина; in fault виноватый; whose fault is it?, who is in\n"
     "      fault? кто виноват?; through no fault of mine не по моей вине\n",
     {{"fault", "недостаток"},
      {"fault", "дефект"},
      {"to find fault with smb., smth.", "придираться к кому-л."},
      {"to find fault with smb., smth.", "придираться к чему-л."},
      {"to find fault with smb., smth.", "бранить кого-л."},
      {"to find fault with smb., smth.", "жаловаться на что-л."},
      {"fault", "промах"},
      {"fault", "ошибка"},
      {"to be at fault", "ошибаться"},
      {"fault", "проступок"},
      {"fault", "вина"},
      {"in fault", "виноватый"},
      {"whose fault is it?", "кто виноват?"},
      {"who is in fault?", "кто виноват?"},
      {"through no fault of mine", "не по моей вине"}}},
    {"phrases_that_begin_alike",
     "ashore\n"
     "   [ɜ↗ʃɘ:] _adv.\n"
     "   1) к берегу, на берег; to come ashore, to go ashore сходить на берег; to\n"
     "   run ashore, to be driven ashore наскочить на мель\n",
     {{"ashore", "к берегу"},
      {"ashore", "на берег"},
      {"to come ashore", "сходить на берег"},
      {"to go ashore", "сходить на берег"},
      {"to run ashore", "наскочить на мель"},
      {"to be driven ashore", "наскочить на мель"}}},
    {"dash_before_the_translation",
     "stroke\n"
     "   [strɜʊk]\n"
     "   1. _n.\n"
     "      1) удар; a finishing stroke -\n"
     "         а) удар, сражающий противника;\n"
     "         б) решающий довод; {см. тж. stroke 6}\n"
     "      2) _мед. удар, паралич; heat stroke - тепловой удар; he had a stroke - у\n"
     "      него был удар\n",
     {{"stroke", "удар"},
      {"a finishing stroke", "удар, сражающий противника"},
      {"a finishing stroke", "решающий довод"},
      {"stroke", "паралич"},
      {"heat stroke", "тепловой удар"},
      {"he had a stroke", "у него был удар"}}},
    {"comma_before_the_phrase",
     "distrait\n"
     "   [dɪs↗trɛɪ] _m., distraite [dɪs↗trɛɪt] _f. _a. _фр. рассеянный,\n"
     "невнимательный\n",
     {{"distraite", "рассеянный"}, {"distraite", "невнимательный"}}},
    {"initial_with_what_follows_it",
     "forty\n"
     "   [↗fɘ:tɪ]\n"
     "   1. _n-card. сорок; forty-one сорок один; forty-two сорок два и т.д.; forty\n"
     "   winks короткий (послеобеденный) сон; the F.-five якобитское восстание\n"
     "   1745 г.\n",
     {{"forty", "сорок"},
      {"forty-one", "сорок один"},
      {"forty-two", "сорок два и т.д."},
      {"forty-two", "сорок два"},
      {"forty winks", "короткий (послеобеденный) сон"},
      {"the Forty-five", "якобитское восстание 1745 г."}}},
    {"initial_of_a_hyphened_headword",
     "Un-American\n"
     "   [↗ʌnɜ↗mɛrɪkɜn] _a.\n"
     "   1) чуждый американским обычаям или понятиям\n"
     "   2) _ам. антиамериканский; U. Activities Committee комиссия по расследованию\n"
     "   антиамериканской деятельности\n",
     {{"Un-American", "чуждый американским обычаям или понятиям"},
      {"Un-American", "антиамериканский"},
      {"Un-American Activities Committee",
       "комиссия по расследованию антиамериканской деятельности"}}},
    {"no_initial_for_a_headword_of_two_words",
     "blue ribbon\n"
     "   [↗blʊ:↗rɪbɜn] _n.\n"
     "   1) орденская лента (особ. ордена Подвязки)\n"
     "   2) отличие; высокая награда\n"
     "   3) значок члена общества трезвенников\n"
     "   4) _attr. B. R. Army общество трезвенников\n",
     {{"blue ribbon", "орденская лента"},
      {"blue ribbon", "отличие"},
      {"blue ribbon", "высокая награда"},
      {"blue ribbon", "значок члена общества трезвенников"},
      {"B. R. Army", "общество трезвенников"}}},
    {"no_initial_for_a_headword_of_one_letter",
     "U\n"
     "   u [jʊ:] _n. (_pl. Us, U's [jʊ:z]) 21-я буква англ. алфавита; U. P. _жарг.\n"
     "см. up 1; it's all U. P. всё кончено, всё пропало\n",
     {{"u", "21-я буква англ. алфавита"},
      {"it's all U. P.", "все кончено"},
      {"it's all U. P.", "все пропало"}}},
    {"no_initial_in_small_letters",
     "versus\n"
     "   [↗vɜ:sɜs] _лат. _prep.\n"
     "   1) (обыкн. _сокр. v.) _юр. _спорт. против; Smith v. Robinson дело,\n"
     "   возбуждённое Смитом против Робинсона; Lancashire v. Yorkshire матч между\n"
     "   командами Ланкашира и Йоркшира\n",
     {{"versus", "против"},
      {"Smith v. Robinson", "дело, возбужденное Смитом против Робинсона"},
      {"Lancashire v. Yorkshire", "матч между командами Ланкашира и Йоркшира"}}},
    {"headword_with_no_particle_is_no_phrasal_verb",
     "dang\n"
     "   [dæŋ] _v. dang it! чёрт побери!\n",
     {{"dang it!", "черт побери!"}}},
    {"alternative_with_a_comma_after_it_gives_no_phrase",
     "rumour\n"
     "   [↗rʊ:mɜ]\n"
     "   1. _n. слух, молва, толки; rumours are about (или afloat), rumour has it\n"
     "   (that) ходят слухи; there is a rumour говорят\n",
     {{"rumour", "слух"},
      {"rumour", "молва"},
      {"rumour", "толки"},
      {"there is a rumour", "говорят"}}},
    {"word_after_or_replaces_a_cut_off_word",
     "commercial\n"
     "   [kɜ↗mɜ:ʃɜl]\n"
     "   commercial vehicle грузовик, фургон; commercial driver водитель\n"
     "   грузового автотранспорта; commercial broad- или telecast коммерческая\n"
     "   радио- или телепередача (оплаченная рекламодателем)\n",
     {{"commercial vehicle", "грузовик"},
      {"commercial vehicle", "фургон"},
      {"commercial driver", "водитель грузового автотранспорта"},
      {"commercial telecast", "коммерческая радио- или телепередача"}}},
    {"comma_before_the_translation",
     "break\n"
     "   _I  [brɛɪk]\n"
     "      2. _v. (broke - broken)\n"
     "         1) ломать(ся), разбивать(ся); разрушать(ся); рвать (ся),\n"
     "         2) рассеиваться, расходиться, расступаться\n"
     "         3) прерывать (сон, молчание, путешествие); to break monotony,\n"
     "         нарушить однообразие\n",
     {{"to break", "ломать"},
      {"to break", "ломаться"},
      {"to break", "разбивать"},
      {"to break", "разбиваться"},
      {"to break", "разрушать"},
      {"to break", "разрушаться"},
      {"to break", "рвать (ся)"},
      {"to break", "рвать"},
      {"to break", "рассеиваться"},
      {"to break", "расходиться"},
      {"to break", "расступаться"},
      {"to break", "прерывать (сон, молчание, путешествие)"},
      {"to break", "прерывать"},
      {"to break monotony", "нарушить однообразие"}}},
    {"number_said_again_opens_the_translation",
     "Anno Domini\n"
     "   [↗ænɜʊ↗dɘmɪnaɪ] _лат.\n"
     "   1. _adv. христианской эры, новой эры; 1972 AD 1972 год нашей эры\n",
     {{"Anno Domini", "христианской эры"},
      {"Anno Domini", "новой эры"},
      {"1972 AD", "1972 год нашей эры"}}},
    {"one_word_with_a_full_stop_is_no_sentence",
     "mistress\n"
     "   [↗mɪstrɪs] _n.\n"
     "   1) хозяйка (дома); _перен. повелительница, владычица; M. of the Adriatic\n"
     "   2) _сокр. Mrs. [↗mɪsɪz] миссис, госпожа (ставится перед фамилией замужней\n"
     "   женщины и полностью в этом случае никогда не пишется)\n",
     {{"mistress", "хозяйка (дома)"},
      {"mistress", "хозяйка"},
      {"mistress", "повелительница"},
      {"mistress", "владычица"},
      {"Mrs.", "миссис"},
      {"Mrs.", "госпожа"}}},
    {"question_opening_with_to_is_no_sentence",
     "extent\n"
     "   [ɪks↗tɛnt] _n.\n"
     "   1) протяжение, пространство\n"
     "   2) степень, мера; to what extent? до какой степени, насколько?; to a great\n",
     {{"extent", "протяжение"},
      {"extent", "пространство"},
      {"extent", "степень"},
      {"extent", "мера"},
      {"to what extent?", "до какой степени"},
      {"to what extent?", "насколько?"}}},
    {"two_words_are_no_sentence",
     "sunk\n"
     "   [sʌŋk]\n"
     "   2. _a.\n"
     "      1) ниже уровня; погружённый, потопленный; sunk fence изгородь по дну\n"
     "      канавы\n"
     "      2) _разг. в затруднительном положении; I'm sunk влип, попался\n",
     {{"sunk", "ниже уровня"},
      {"sunk", "погруженный"},
      {"sunk", "потопленный"},
      {"sunk fence", "изгородь по дну канавы"},
      {"sunk", "в затруднительном положении"},
      {"I'm sunk", "влип"},
      {"I'm sunk", "попался"}}},
    {"subject_pronoun_opens_a_sentence",
     "intestate\n"
     "   [ɪn↗tɛstɪt]\n"
     "   1. _n. человек, скончавшийся без завещания\n"
     "   2. _a. умерший, скончавшийся без завещания; he died intestate он умер, не\n"
     "   оставив завещания\n",
     {{"intestate", "человек, скончавшийся без завещания"},
      {"intestate", "умерший"},
      {"intestate", "скончавшийся без завещания"},
      {"he died intestate", "он умер, не оставив завещания"}}},
    {"comma_inside_a_longer_example_makes_a_sentence",
     "nee\n"
     "   [nɛɪ] _a. _фр. урождённая; Mrs. Brown, nee Johnston миссис Браун,\n"
     "урождённая Джонстон\n",
     {{"nee", "урожденная"}, {"Mrs. Brown, nee Johnston", "миссис Браун, урожденная Джонстон"}}},
    {"optional_words_listed_in_a_group",
     "havoc\n"
     "   [↗hævɜk]\n"
     "   1. _n. опустошение; разрушение; to make havoc (of), to play havoc (among,\n"
     "   with) производить беспорядок, разрушать; to cry havoc сеять смуту; to\n"
     "   spread havoc among the enemy сеять панику в стане врага\n",
     {{"havoc", "опустошение"},
      {"havoc", "разрушение"},
      {"to make havoc", "производить беспорядок"},
      {"to make havoc", "разрушать"},
      {"to make havoc of", "производить беспорядок"},
      {"to make havoc of", "разрушать"},
      {"to play havoc", "производить беспорядок"},
      {"to play havoc", "разрушать"},
      {"to play havoc among", "производить беспорядок"},
      {"to play havoc among", "разрушать"},
      {"to play havoc with", "производить беспорядок"},
      {"to play havoc with", "разрушать"},
      {"to cry havoc", "сеять смуту"},
      {"to spread havoc among the enemy", "сеять панику в стане врага"}}},
    {"phrases_alike_outside_their_groups",
     "token\n"
     "   [↗tɜʊkɜn] _n.\n"
     "   1) знак; in token of respect в знак уважения\n"
     "   2) примета, признак\n"
     "   3) подарок на память\n"
     "   4) талон, жетон (тж. для автомата)\n"
     "   5) опознавательный знак\n"
     "   6) _attr. имеющий видимость, подобие (чего-л.) кажущийся; символический;\n"
     "   token smile подобие улыбки; token resistance видимость сопротивления;\n"
     "   token payment символический взнос в счёт долга; token vote _парл.\n"
     "   голосование символической суммы ассигнования с последующим её\n"
     "   уточнением; by the same token, by this token, (more) by token к тому же;\n",
     {{"token", "знак"},
      {"in token of respect", "в знак уважения"},
      {"token", "примета"},
      {"token", "признак"},
      {"token", "подарок на память"},
      {"token", "талон"},
      {"token", "жетон"},
      {"token", "опознавательный знак"},
      {"token", "имеющий видимость"},
      {"token", "подобие (чего-л.) кажущийся"},
      {"token", "символический"},
      {"token smile", "подобие улыбки"},
      {"token resistance", "видимость сопротивления"},
      {"token payment", "символический взнос в счет долга"},
      {"by the same token", "к тому же"},
      {"by this token", "к тому же"},
      {"by token", "к тому же"},
      {"more by token", "к тому же"}}},
    {"phrases_alike_that_open_with_a_group",
     "sorry\n"
     "   [↗sɘrɪ] _a.\n"
     "   1) _predic. огорчённый, полный сожаления; (I'm) sorry, (I'm) so sorry\n"
     "   виноват, простите; to feel sorry for smb. сочувствовать кому-л.; you\n",
     {{"sorry", "полный сожаления"},
      {"sorry", "виноват"},
      {"sorry", "простите"},
      {"I'm sorry", "виноват"},
      {"I'm sorry", "простите"},
      {"so sorry", "виноват"},
      {"so sorry", "простите"},
      {"I'm so sorry", "виноват"},
      {"I'm so sorry", "простите"},
      {"to feel sorry for smb.", "сочувствовать кому-л."}}},
    {"etc_in_a_list_of_optional_words",
     "lid\n"
     "   [lɪd] _n.\n"
     "   1) крышка, колпак; to put the lid on _перен.\n"
     "   2) веко; to narrow one's lids прищуриться\n"
     "   3) крышка переплёта\n"
     "   4) _разг. (резкое) ограничение; запрет; the lid is on gambling азартные\n"
     "   игры запрещены; to keep the lid on (information, data etc.) держать\n"
     "   (сведения, данные и т.п.) в секрете; to take the lid off (information,\n"
     "   data, etc.) открыть секрет, сделать явным\n",
     {{"lid", "крышка"},
      {"lid", "колпак"},
      {"lid", "веко"},
      {"to narrow one's lids", "прищуриться"},
      {"lid", "крышка переплета"},
      {"lid", "(резкое) ограничение"},
      {"lid", "ограничение"},
      {"lid", "запрет"},
      {"the lid is on gambling", "азартные игры запрещены"},
      {"to keep the lid on", "держать в секрете"},
      {"to take the lid off", "открыть секрет"},
      {"to take the lid off", "сделать явным"},
      {"to take the lid off information", "открыть секрет"},
      {"to take the lid off information", "сделать явным"},
      {"to take the lid off data", "открыть секрет"},
      {"to take the lid off data", "сделать явным"}}},
    {"finite_verb_makes_a_sentence",
     "happen\n"
     "   [↗hæpɜn] _v.\n"
     "   1) случаться, происходить (to smb.- с кем-л.); something must have happened\n"
     "   очевидно, что-то случилось\n",
     {{"to happen", "случаться"},
      {"to happen", "происходить"},
      {"something must have happened", "очевидно, что-то случилось"}}},
    {"exclamation_ends_a_sentence",
     "apology\n"
     "   [ɜ↗pɘlɜdʒɪ] _n.\n"
     "   1) извинение; to make (или to offer) an (или one's) apology принести\n"
     "   извинение, извиниться\n"
     "   2) защита, оправдание\n"
     "   3) _разг. нечто второразрядное, второсортное; an apology for a painting!\n"
     "   картина, с позволения сказать!; a mere apology for a dinner\n",
     {{"apology", "извинение"},
      {"to make an apology", "принести извинение"},
      {"to make an apology", "извиниться"},
      {"to offer an apology", "принести извинение"},
      {"to offer an apology", "извиниться"},
      {"to make one's apology", "принести извинение"},
      {"to make one's apology", "извиниться"},
      {"to offer one's apology", "принести извинение"},
      {"to offer one's apology", "извиниться"},
      {"apology", "защита"},
      {"apology", "оправдание"},
      {"apology", "нечто второразрядное"},
      {"apology", "второсортное"},
      {"an apology for a painting!", "картина, с позволения сказать!"}}},
    {"question_ends_a_sentence",
     "reck\n"
     "   [rɛk] _v. _поэт. _уст. (тк. в отриц. и вопр. предложениях) обращать\n"
     "внимание (на что-л.), принимать во внимание (of reck что-л.); he recked not\n"
     "of the danger он и не думал об опасности; it recks him not what others\n"
     "think ему безразлично, что другие думают; what recks him that..? какое ему\n"
     "дело, что..?\n",
     {{"to reck", "обращать внимание (на что-л.)"},
      {"to reck", "обращать внимание"},
      {"to reck", "принимать во внимание"},
      {"he recked not of the danger", "он и не думал об опасности"},
      {"it recks him not what others think", "ему безразлично, что другие думают"},
      {"what recks him that..?", "какое ему дело, что..?"}}},
    {"proverb_label_makes_a_sentence",
     "burnt\n"
     "   [bɜ:nt]\n"
     "   1. _p. и _p-p. от burn II, 2\n"
     "   2. _a. жжёный, горелый; burnt gas отработанный газ; burnt offering _библ.\n"
     "   всесожжение; burnt child dreads the fire _посл. обжёгшись на молоке,\n"
     "   будешь дуть и на воду; пуганая ворона и куста боится\n",
     {{"burnt", "жженый"},
      {"burnt", "горелый"},
      {"burnt gas", "отработанный газ"},
      {"burnt offering", "всесожжение"},
      {"burnt child dreads the fire", "обжегшись на молоке, будешь дуть и на воду"},
      {"burnt child dreads the fire", "пуганая ворона и куста боится"}}},
    {"also_form_that_is_a_phrasal_verb",
     "round\n"
     "   [raʊnd]\n"
     "   3. _v.\n"
     "      1) округлять(ся) (тж. round off); to round a sentence закруглить фразу;\n",
     {{"to round", "округлять"},
      {"to round", "округляться"},
      {"to round off", "округлять"},
      {"to round off", "округляться"},
      {"to round a sentence", "закруглить фразу"}}},
    {"also_form_of_a_verb_with_its_to",
     "Out-Herod\n"
     "   [aʊt↗hɛrɜd] _v. превзойти Ирода в жестокости (тж. to Out-Herod Herod)\n",
     {{"to Out-Herod", "превзойти Ирода в жестокости"},
      {"to Out-Herod Herod", "превзойти Ирода в жестокости"}}},

    // The Russian side: notes, endings, labels and descriptions that are no translation.
    {"irregular_forms_and_governed_prepositions_dropped",
     "hope\n"
     "   _I  [hɜʊp]\n"
     "      1. _n. надежда (of); vague hopes смутные надежды; to be past (или\n"
     "      beyond) hope быть в безнадёжном положении\n",
     {{"hope", "надежда"},
      {"vague hopes", "смутные надежды"},
      {"to be past hope", "быть в безнадежном положении"},
      {"to be beyond hope", "быть в безнадежном положении"}}},
    {"optional_endings_give_both_forms",
     "teacher\n"
     "   [↗ti:tʃɜ] _n. учитель(ница); преподаватель(ница)\n",
     {{"teacher", "учитель"},
      {"teacher", "учительница"},
      {"teacher", "преподаватель"},
      {"teacher", "преподавательница"}}},
    {"optional_reflexive_ending_of_a_verb",
     "alter\n"
     "   [↗ɘ:ltɜ] _v.\n"
     "   1) изменять(ся); менять(ся); вносить изменения, переделывать; to alter\n"
     "   one's mind передумать, перерешить; принять другое решение\n"
     "   2) _ам. холостить, кастрировать (скот)\n",
     {{"to alter", "изменять"},
      {"to alter", "изменяться"},
      {"to alter", "менять"},
      {"to alter", "меняться"},
      {"to alter", "вносить изменения"},
      {"to alter", "переделывать"},
      {"to alter one's mind", "передумать"},
      {"to alter one's mind", "перерешить"},
      {"to alter one's mind", "принять другое решение"},
      {"to alter", "холостить"},
      {"to alter", "кастрировать (скот)"},
      {"to alter", "кастрировать"}}},
    {"too_long_translation_dropped",
     "shadow factory\n"
     "   [↗ʃædɜʊ↗fæktɜrɪ] _n. предприятие, которое легко может перейти с мирного\n"
     "производства на военное\n",
     {}},
    {"label_that_lost_its_underscore",
     "dossier\n"
     "   [↗dɘsɪɛɪ] фр. п. досье; дело\n",
     {{"dossier", "досье"}, {"dossier", "дело"}}},
    {"lone_letter_for_a_lost_label",
     "proselyte\n"
     "   [↗prɘsɪlaɪt]\n"
     "   1. н новообращённый, прозелит\n"
     "   2. _v. = proselytize\n",
     {{"proselyte", "новообращенный"}, {"proselyte", "прозелит"}}},
    {"abbreviations_alone_give_nothing",
     "drier\n"
     "   [↗draɪɜ]\n"
     "   1. _n. = dryer\n"
     "   2. _a. сравн. ст. от dry 1\n",
     {}},
    {"usage_note_groups_dropped",
     "brook\n"
     "   _I  [brʊk] _v. терпеть, выносить (в отриц. предложениях); the matter brooks\n"
     "    no delay дело не терпит отлагательства\n",
     {{"to brook", "терпеть"},
      {"to brook", "выносить"},
      {"the matter brooks no delay", "дело не терпит отлагательства"}}},
    {"placeholder_hyphen_restored",
     "odds\n"
     "   [ɘdz] _n. _pl.\n"
     "   1) разногласие; to be at odds with smb. не ладить с кемл., ссориться с\n"
     "   кемл. (about odds из-за чего-л.)\n",
     {{"odds", "разногласие"},
      {"to be at odds with smb.", "не ладить с кем-л."},
      {"to be at odds with smb.", "ссориться с кем-л."}}},
    {"cut_off_ending_dropped",
     "notion\n"
     "   [↗nɜʊʃɜn] _n.\n"
     "   1) изобретение; остроумное приспособление, ый прибор\n",
     {{"notion", "изобретение"}, {"notion", "остроумное приспособление"}}},
    {"description_that_ends_in_its_prefix",
     "demi\n"
     "   [↗dɛmɪ] _pref.\n"
     "   1) обозначает половинную часть чего-л. полу-, наполовину, частично\n"
     "   2) указывает на недостаточно хорошее качество, небольшой размер и т.п.\n",
     {{"demi-", "полу-"}, {"demi-", "наполовину-"}, {"demi-", "частично-"}}},
    {"group_without_letters_dropped",
     "caret\n"
     "   [↗kærɜt] _n. _полигр. знак (^) вставки (буквы или слова)\n",
     {{"caret", "знак вставки (буквы или слова)"}, {"caret", "знак вставки"}}},
    {"governed_preposition_group_dropped",
     "sandwich\n"
     "   [↗sænwɪdʒ]\n"
     "   2. _v. помещать посередине, вставлять (между)\n",
     {{"to sandwich", "помещать посередине"}, {"to sandwich", "вставлять"}}},
    {"note_ending_in_also_dropped",
     "Penelope\n"
     "   [pɪ↗nɛlɜpɪ] _n. _греч. _миф. Пенелопа; (нарицательно тж.) верная жена\n",
     {{"Penelope", "Пенелопа"}, {"Penelope", "верная жена"}}},
    {"usage_label_group_dropped",
     "ait\n"
     "   [ɛɪt] _n. островок (особ. на реке)\n",
     {{"ait", "островок"}}},
    {"russian_side_of_a_preposition_note_kept",
     "deter\n"
     "   [dɪ↗tɜ:] _v. удерживать (from - от чего-л.); отпугивать (from)\n",
     {{"to deter", "удерживать (от чего-л.)"},
      {"to deter", "удерживать"},
      {"to deter", "отпугивать"}}},
    {"leading_note_gives_a_bare_form",
     "sept\n"
     "   [sɛpt] _n. (ирландский) клан\n",
     {{"sept", "(ирландский) клан"}, {"sept", "клан"}}},
    {"reflexive_ending_written_apart",
     "ameliorate\n"
     "   [ɜ↗mi:ljɜrɛɪt] _v. улучшать (-ся)\n",
     {{"to ameliorate", "улучшать"}, {"to ameliorate", "улучшаться"}}},
    {"stray_parenthesis_gives_nothing",
     "balsamic\n"
     "   [bɘ:l↗sæmɪk] = balmy 1) и 4)\n",
     {}},
    {"attached_word_in_parentheses_gives_nothing",
     "comb\n"
     "   _I  [kɜʊm]\n"
     "      1. _n.\n"
     "         1) гребень; расчёска; large (small) toothed comb редкий(частый)\n"
     "         гребень\n",
     {{"comb", "гребень"}, {"comb", "расческа"}}},
    {"description_opens_with_a_whole_word",
     "acolyte\n"
     "   [↗ækɜʊlaɪt] _n.\n"
     "   1) _церк. прислужник; псаломщик\n"
     "   2) служитель; помощник\n",
     {{"acolyte", "прислужник"},
      {"acolyte", "псаломщик"},
      {"acolyte", "служитель"},
      {"acolyte", "помощник"}}},
    {"or_group_replaces_the_words_before_it",
     "absorptive\n"
     "   [ɜb↗sɘ:ptɪv] _a. впитывающий, всасывающий; поглощающий; absorptive power\n"
     "поглотительная (или абсорбирующая) способность\n",
     {{"absorptive", "впитывающий"},
      {"absorptive", "всасывающий"},
      {"absorptive", "поглощающий"},
      {"absorptive power", "поглотительная способность"},
      {"absorptive power", "абсорбирующая способность"}}},
    {"part_of_speech_note_dropped",
     "each\n"
     "   [i:tʃ] _pron. _indef.\n"
     "   1. как сущ. каждый, всякий; each of us каждый из нас; each and all все без\n"
     "   разбора\n",
     {{"each", "каждый"},
      {"each", "всякий"},
      {"each of us", "каждый из нас"},
      {"each and all", "все без разбора"}}},
    {"description_runs_over_its_commas",
     "heigh\n"
     "   [hɛɪ] _interj. оклик; тж. выражает вопрос, поощрение\n",
     {{"heigh", "оклик"}}},
    {"too_long_with_its_notes_gives_the_bare_translation",
     "all-up\n"
     "   [↗ɘ:l↗ʌp] _n. _ав. общий вес (самолёта, экипажа, пассажиров, груза и т.п.)\n"
     "в воздухе, полный полётный вес\n",
     {{"all-up", "общий вес в воздухе"}, {"all-up", "полный полетный вес"}}},
    {"note_alone_is_no_translation",
     "mizzle\n"
     "   _I  [↗mɪzl]\n"
     "      1. _n. изморось\n"
     "      2. _v. (в безличных оборотах); it mizzles, it is mizzling моросит\n",
     {{"mizzle", "изморось"}, {"it mizzles", "моросит"}, {"it is mizzling", "моросит"}}},
    {"no_bare_form_that_ends_in_a_preposition",
     "seconder\n"
     "   [↗sɛkɜndɜ] _n. поддерживающий предложение, выступающий за (проект,\n"
     "предложение)\n",
     {{"seconder", "поддерживающий предложение"},
      {"seconder", "выступающий за (проект, предложение)"}}},
    {"usage_note_of_an_alternative_dropped",
     "bloater\n"
     "   [↗blɜʊtɜ] _n. копчёная рыба, особ. сельдь\n",
     {{"bloater", "копченая рыба"}, {"bloater", "сельдь"}}},
    {"also_before_a_translation_dropped",
     "ulcer\n"
     "   [↗ʌlsɜ] _n. язва; _перен. тж. зло\n",
     {{"ulcer", "язва"}, {"ulcer", "зло"}}},
    {"dash_before_an_example_trimmed",
     "dis\n"
     "   [dɪs] _pref.\n"
     "   1) придаёт слову отрицательное значение не-, дез-; obedient послушный -\n"
     "   disobedient непослушный; to organize организовывать - to disorganize\n"
     "   дезорганизовывать\n",
     {{"dis-", "не-"},
      {"dis-", "дез-"},
      {"obedient", "послушный"},
      {"disobedient", "непослушный"},
      {"to organize", "организовывать"},
      {"to disorganize", "дезорганизовывать"}}},
    {"et_cetera_alone_is_no_translation",
     "'t\n"
     "   [t] _сокр. _разг. = it в сочетаниях 'tis, 'twas, on't и т.п.\n",
     {}},
    {"group_with_an_equivalence_dropped",
     "acre\n"
     "   [↗ɛɪkɜ] _n.\n"
     "   1) акр (= 0,4 га)\n"
     "   2) _pl. земли, владения; broad acres обширное поместье; God's A. кладбище\n",
     {{"acre", "акр"},
      {"acre", "земли"},
      {"acre", "владения"},
      {"broad acres", "обширное поместье"},
      {"God's Acre", "кладбище"}}},
    {"description_word_inside_a_translation_stays",
     "mien\n"
     "   [mi:n] _n.\n"
     "   1) мина, выражение лица\n"
     "   2) вид, наружность\n"
     "   3) манера держать себя\n",
     {{"mien", "мина"},
      {"mien", "выражение лица"},
      {"mien", "вид"},
      {"mien", "наружность"},
      {"mien", "манера держать себя"}}},
    {"dropped_group_leaves_no_blank_before_a_comma",
     "convener\n"
     "   [kɜn↗vi:nɜ] _n. член (комитета, комиссии), которому поручено созывать\n"
     "собрания\n",
     {{"convener", "член, которому поручено созывать собрания"}}},
    {"dropped_group_leaves_no_blank_in_a_word",
     "pasha\n"
     "   [↗pɑ:ʃɜ] _тур. _n. паша; pasha of three tails (of two tails, of one tail)\n"
     "_ист. трёх(двух-, одно)бунчужный паша, паша 1-го (2-го, 3-го) ранга (по\n"
     "числу бунчуков)\n",
     {{"pasha", "паша"},
      {"pasha of three tails", "трехбунчужный паша"},
      {"pasha of three tails", "паша 1-го ранга"}}},
    {"reflexive_ending_with_a_hyphen_attached",
     "untwist\n"
     "   [↗ʌn↗twɪst] _v. раскручивать(-ся); расплетать(ся); рассучивать(ся)\n",
     {{"to untwist", "раскручивать"},
      {"to untwist", "раскручиваться"},
      {"to untwist", "расплетать"},
      {"to untwist", "расплетаться"},
      {"to untwist", "рассучивать"},
      {"to untwist", "рассучиваться"}}},
    {"attached_group_continues_its_word",
     "teak\n"
     "   [ti:k] _n. тик(овое дерево)\n",
     {{"teak", "тик"}, {"teak", "тиковое дерево"}}},
    {"also_after_labels_is_no_description",
     "lorn\n"
     "   [lɘ:n] _a. _поэт., тж. _шутл. покинутый, осиротелый, несчастный\n",
     {{"lorn", "покинутый"}, {"lorn", "осиротелый"}, {"lorn", "несчастный"}}},

    {"use_as_a_link_verb_goes",
     "look\n"
     "   [lʊk]\n"
     "   1. _n.\n"
     "   1) взгляд\n"
     "   2. _v.\n"
     "      1) смотреть\n"
     "      2) как глагол-связка в составном именном сказуемом выглядеть, казаться;\n",
     {{"look", "взгляд"},
      {"to look", "смотреть"},
      {"to look", "выглядеть"},
      {"to look", "казаться"}}},
    {"description_of_a_use_gives_nothing",
     "nor\n"
     "   [nɘ:] _cj.\n"
     "   1) ни\n"
     "   2) употр. для усиления утверждения в отриц. предложении, следующем за\n"
     "   утвердительным также, тоже... не; we are young, nor are they old мы\n"
     "   молоды, и они также не стары\n",
     {{"nor", "ни"}, {"we are young, nor are they old", "мы молоды, и они также не стары"}}},
    {"lone_item_of_a_series_without_its_et_cetera",
     "white\n"
     "   [waɪt]\n"
     "   1. _a. белый\n"
     "   2. _n.\n"
     "      1) белый цвет; белизна\n"
     "      2) белая краска, белила\n"
     "      3) белый материал; белое платье и т.п.\n",
     {{"white", "белый"},
      {"white", "белый цвет"},
      {"white", "белизна"},
      {"white", "белая краска"},
      {"white", "белила"},
      {"white", "белый материал"},
      {"white", "белое платье и т.п."},
      {"white", "белое платье"}}},
    {"item_of_a_longer_list_keeps_its_et_cetera",
     "poult\n"
     "   [pɜʊlt] _n. птенец; цыплёнок, индюшонок и т.п.\n",
     {{"poult", "птенец"}, {"poult", "цыпленок"}, {"poult", "индюшонок и т.п."}}},
    // The commas of a translation: alternatives, one translation, and lists that share a word.
    {"commas_inside_parentheses_do_not_split",
     "arrive\n"
     "   [ɜ↗raɪv] _v.\n"
     "   1) прибывать (at, in, upon)\n"
     "   2) достигать (at); to arrive at a conclusion приходить к заключению; to\n"
     "   arrive at an idea прийти к мысли\n"
     "   3) наступать (о времени, событии)\n",
     {{"to arrive", "прибывать"},
      {"to arrive", "достигать"},
      {"to arrive at a conclusion", "приходить к заключению"},
      {"to arrive at an idea", "прийти к мысли"},
      {"to arrive", "наступать (о времени, событии)"},
      {"to arrive", "наступать"}}},
    {"participle_phrase_stays_with_its_noun",
     "Jonah\n"
     "   [↗dʒɜʊnɜ] _n.\n"
     "   1) неудачник\n"
     "   2) человек, приносящий несчастье\n",
     {{"Jonah", "неудачник"}, {"Jonah", "человек, приносящий несчастье"}}},
    {"listed_nouns_share_their_head",
     "gunman\n"
     "   [↗gʌnmɜn] _n.\n"
     "   1) вооружённый ружьём, револьвером\n"
     "   2) _ам. _разг. бандит, преступник, убийца\n",
     {{"gunman", "вооруженный ружьем"},
      {"gunman", "вооруженный револьвером"},
      {"gunman", "бандит"},
      {"gunman", "преступник"},
      {"gunman", "убийца"}}},
    {"adjectives_share_their_noun",
     "gunny\n"
     "   [↗gʌnɪ] _n. грубая, крепкая джутовая ткань; рогожка, дерюга\n",
     {{"gunny", "грубая джутовая ткань"},
      {"gunny", "крепкая джутовая ткань"},
      {"gunny", "рогожка"},
      {"gunny", "дерюга"}}},
    {"participle_governs_a_noun_of_the_adjectives_root",
     "appetizing\n"
     "   [↗æpɪtaɪzɪŋ] _a. аппетитный, вызывающий аппетит; вкусный, привлекательный\n",
     {{"appetizing", "аппетитный"},
      {"appetizing", "вызывающий аппетит"},
      {"appetizing", "вкусный"},
      {"appetizing", "привлекательный"}}},
    {"adjective_with_a_preposition_shares_no_noun",
     "sword\n"
     "   [sɘ:d] _n. меч; at swords' points на ножах; враждебный, готовый к\n"
     "   враждебным действиям\n",
     {{"sword", "меч"},
      {"at swords' points", "на ножах"},
      {"at swords' points", "враждебный"},
      {"at swords' points", "готовый к враждебным действиям"}}},
    {"clauses_and_proverbs_keep_their_commas",
     "talker\n"
     "   [↗tɘ:kɜ] _n.\n"
     "   1) тот, кто говорит\n"
     "   2) разговорчивый человек; болтун\n"
     "   3) хороший оратор; good talkers are little doers _посл. тот, кто много\n"
     "   говорит, мало делает\n",
     {{"talker", "тот, кто говорит"},
      {"talker", "разговорчивый человек"},
      {"talker", "болтун"},
      {"talker", "хороший оратор"},
      {"good talkers are little doers", "тот, кто много говорит, мало делает"}}},
    {"one_and_the_other_pair_two_clauses",
     "ear\n"
     "   _I  [ɪɜ] _n.\n"
     "      1) слух; in at one\n"
     "      ear and out at the other в одно ухо вошло, в другое вышло\n",
     {{"ear", "слух"}, {"in at one ear and out at the other", "в одно ухо вошло, в другое вышло"}}},
    {"objects_share_their_verb",
     "syntonize\n"
     "   [↗sɪntɜnaɪz] _v. _рад. настраивать в тон, на волну\n",
     {{"to syntonize", "настраивать в тон"}, {"to syntonize", "настраивать на волну"}}},
    {"adverbs_share_the_word_they_qualify",
     "lockfast\n"
     "   [↗lɘkfɑ:st] _a. _шотл. хорошо, основательно запертый\n",
     {{"lockfast", "хорошо запертый"}, {"lockfast", "основательно запертый"}}},
    {"oblique_adjectives_share_their_noun_and_head",
     "ecru\n"
     "   [↗ɛɪkrʊ:] _a. _фр. цвета небелёного, сурового полотна\n",
     {{"ecru", "цвета небеленого полотна"}, {"ecru", "цвета сурового полотна"}}},
    {"noun_in_the_case_its_preposition_governs",
     "operational\n"
     "   [↘ɘpɜ↗rɛɪʃɜnl] _a.\n"
     "   1) операционный\n"
     "   2) относящийся к действию, работе; operational costs расходы по\n"
     "   эксплуатации (оборудования и т.п.)\n",
     {{"operational", "операционный"},
      {"operational", "относящийся к действию"},
      {"operational", "относящийся к работе"},
      {"operational costs", "расходы по эксплуатации (оборудования и т.п.)"},
      {"operational costs", "расходы по эксплуатации"}}},
    {"indefinite_relative_word_opens_no_clause",
     "anywhere\n"
     "   [↗ɛnɪweɜ] _adv.\n"
     "   1) где-нибудь, куда-нибудь (в вопр. предл.); никуда (в отриц. предл.); I\n"
     "   don't want to go anywhere мне никуда не хочется идти\n"
     "   2) где угодно, везде, куда угодно (в утверд. предл.); you can get it\n",
     {{"anywhere", "где-нибудь"},
      {"anywhere", "куда-нибудь"},
      {"anywhere", "никуда"},
      {"I don't want to go anywhere", "мне никуда не хочется идти"},
      {"anywhere", "где угодно"},
      {"anywhere", "везде"},
      {"anywhere", "куда угодно"}}},
    {"clauses_that_begin_alike_are_alternatives",
     "etcetera\n"
     "   [ɪt↗sɛtrɜ] _лат.\n"
     "   1) и так далее, и прочее\n"
     "   2) _pl. всякая всячина; несущественные дополнения\n",
     {{"etcetera", "и так далее"},
      {"etcetera", "и прочее"},
      {"etcetera", "всякая всячина"},
      {"etcetera", "несущественные дополнения"}}},
    {"interjection_opens_the_sentence_after_it",
     "sirrah\n"
     "   [↗sɪrɜ] _n. _уст. _презр. эй, ты сударь!\n",
     {{"sirrah", "эй, ты сударь!"}}},
    {"participle_phrase_is_an_alternative_under_an_adjective",
     "periwigged\n"
     "   [↗pɛrɪwɪgd] _a. в парике, носящий парик\n",
     {{"periwigged", "в парике"}, {"periwigged", "носящий парик"}}},
    {"participle_after_a_participle_is_an_alternative",
     "baking\n"
     "   [↗bɛɪkɪŋ]\n"
     "   3. _a. палящий; baking sun палящее солнце, палящий зной\n",
     {{"baking", "палящий"}, {"baking sun", "палящее солнце"}, {"baking sun", "палящий зной"}}},
    {"participle_at_the_end_before_a_participle",
     "refreshment\n"
     "   [rɪ↗frɛʃmɜnt] _n.\n"
     "   1) подкрепление; восстановление сил; отдых\n"
     "   2) что-л. освежающее, восстанавливающее силы\n",
     {{"refreshment", "подкрепление"},
      {"refreshment", "восстановление сил"},
      {"refreshment", "отдых"},
      {"refreshment", "что-л. освежающее"},
      {"refreshment", "восстанавливающее силы"}}},
    {"single_adjective_before_a_participle_is_an_alternative",
     "edge-tool\n"
     "   [↗ɛdʒtʊ:l] _n. острый, режущий инструмент; to play with edge-tools играть с\n"
     "огнём\n",
     {{"edge-tool", "острый инструмент"},
      {"edge-tool", "режущий инструмент"},
      {"to play with edge-tools", "играть с огнем"}}},
    {"substantive_takes_a_participle_phrase",
     "mudlark\n"
     "   [↗mʌdlɑ:k] _n.\n"
     "   1) рабочий, прочищающий водостоки\n"
     "   2) уличный мальчишка, беспризорник\n",
     {{"mudlark", "рабочий, прочищающий водостоки"},
      {"mudlark", "уличный мальчишка"},
      {"mudlark", "беспризорник"}}},
    {"passive_participle_needs_its_double_n",
     "glade\n"
     "   [glɛɪd] _n.\n"
     "   1) прогалина; просека; поляна\n"
     "   2) _ам. полынья\n"
     "   3) _ам. болотистый участок, поросший высокой травой\n",
     {{"glade", "прогалина"},
      {"glade", "просека"},
      {"glade", "поляна"},
      {"glade", "полынья"},
      {"glade", "болотистый участок, поросший высокой травой"}}},
    {"adverb_before_a_participle_in_its_phrase",
     "digamist\n"
     "   [↗dɪgɜmɪst] _n. человек, вторично вступивший в брак\n",
     {{"digamist", "человек, вторично вступивший в брак"}}},
    {"passive_participle_with_a_noun_in_its_case",
     "oxcart\n"
     "   [↗ɘkskɑ:t] _n. повозка, запряжённая волами\n",
     {{"oxcart", "повозка, запряженная волами"}}},
    {"passive_participle_with_a_preposition",
     "leather-cloth\n"
     "   [↗lɛðɜklɘθ] _n. ткань, обработанная под кожу\n",
     {{"leather-cloth", "ткань, обработанная под кожу"}}},
    {"nouns_after_a_preposition_agree_in_number",
     "psyche\n"
     "   _I  [↗saɪkɪ] _n. душа, дух\n"
     "   _II [↗saɪkɪ] _n. высокое зеркало на ножках, псише\n",
     {{"psyche", "душа"},
      {"psyche", "дух"},
      {"psyche", "высокое зеркало на ножках"},
      {"psyche", "псише"}}},
    {"noun_after_a_preposition_in_its_case",
     "tete-a-tete\n"
     "   [↗tɛɪtɑ:↗tɛɪt] _фр.\n"
     "   3. _adv. с глазу на глаз, наедине\n",
     {{"tete-a-tete", "с глазу на глаз"}, {"tete-a-tete", "наедине"}}},
    {"same_preposition_again_shares_the_head",
     "backache\n"
     "   [↗bækɛɪk] _n. боль в спине, в пояснице\n",
     {{"backache", "боль в спине"}, {"backache", "боль в пояснице"}}},
    {"one_noun_after_a_verb_and_its_object",
     "descale\n"
     "   [↗di:↗skɛɪl] _v. снимать окалину, накипь\n",
     {{"to descale", "снимать окалину"}, {"to descale", "снимать накипь"}}},
    {"object_before_a_note_after_a_verb",
     "uncork\n"
     "   [↗ʌn↗kɘ:k] _v.\n"
     "   1) откупоривать\n"
     "   2) _разг. давать выход, волю (чувствам)\n",
     {{"to uncork", "откупоривать"},
      {"to uncork", "давать выход"},
      {"to uncork", "давать волю (чувствам)"},
      {"to uncork", "давать волю"}}},
    {"marked_ending_is_no_object",
     "undersign\n"
     "   [↘ʌndɜ↗saɪn] _v. ставить свою подпись, подписывать(ся)\n",
     {{"to undersign", "ставить свою подпись"},
      {"to undersign", "подписывать"},
      {"to undersign", "подписываться"}}},
    {"infinitive_after_the_words_that_govern_another",
     "unmuzzle\n"
     "   [↗ʌn↗mʌzl] _v.\n"
     "   1) снимать намордник\n"
     "   2) _разг. дать возможность говорить, высказываться\n",
     {{"to unmuzzle", "снимать намордник"},
      {"to unmuzzle", "дать возможность говорить"},
      {"to unmuzzle", "дать возможность высказываться"}}},
    {"list_closed_by_et_cetera_stays_one_translation",
     "absolution\n"
     "   [↘æbsɜ↗lʊ:ʃɜn] _n.\n"
     "   1) прощение\n"
     "   2) _церк. отпущение грехов\n"
     "   3) _юр. оправдание; освобождение от наказания, обязательств и т.п.\n",
     {{"absolution", "прощение"},
      {"absolution", "отпущение грехов"},
      {"absolution", "оправдание"},
      {"absolution", "освобождение от наказания, обязательств и т.п."}}},
    {"adjectives_share_a_noun_before_a_note",
     "underplot\n"
     "   [↗ʌndɜplɘt] _n.\n"
     "   1) побочная, второстепенная интрига (в пьесе, романе)\n"
     "   2) тайный замысел\n",
     {{"underplot", "побочная интрига"},
      {"underplot", "второстепенная интрига (в пьесе, романе)"},
      {"underplot", "второстепенная интрига"},
      {"underplot", "тайный замысел"}}},
    {"adjectives_share_no_adjective",
     "wardevastated\n"
     "   [↗wɘ:↗dɛvɜstɛɪtɪd] _a. разорённый, опустошённый войной\n",
     {{"wardevastated", "разоренный"}, {"wardevastated", "опустошенный войной"}}},
    {"participle_shares_only_a_noun_right_after_it",
     "homy\n"
     "   [↗hɜʊmɪ] _a. домашний, напоминающий родной дом\n",
     {{"homy", "домашний"}, {"homy", "напоминающий родной дом"}}},
    {"participle_in_soft_sign_governs_its_noun",
     "cupriferous\n"
     "   [kjʊ:↗prɪfɜrɜs] _a. медистый, содержащий медь\n",
     {{"cupriferous", "медистый"}, {"cupriferous", "содержащий медь"}}},
    {"noun_that_agrees_with_the_adjectives",
     "puddly\n"
     "   [↗pʌdlɪ] _a. грязный, покрытый лужами\n",
     {{"puddly", "грязный"}, {"puddly", "покрытый лужами"}}},
    {"adjectives_of_other_classes_stay_with_their_noun",
     "slowcoach\n"
     "   [↗slɜʊkɜʊtʃ] _n. медлительный, туповатый или отсталый человек\n",
     {{"slowcoach", "медлительный человек"}, {"slowcoach", "туповатый или отсталый человек"}}},
    {"question_or_exclamation_mark_ends_an_alternative",
     "aunt\n"
     "   [ɑ::nt] _n. тётя; тётка; my aunt! вот те на!, вот так штука!, ну и ну!\n",
     {{"aunt", "тетя"},
      {"aunt", "тетка"},
      {"my aunt!", "вот те на!"},
      {"my aunt!", "вот так штука!"},
      {"my aunt!", "ну и ну!"}}},
    {"placeholder_before_a_comma_joins_what_follows",
     "death-warrant\n"
     "   [↗dɛθ↘wɘrɜnt] _n.\n"
     "   1) распоряжение о приведении в исполнение смертного приговора\n"
     "   2) что-л., равносильное смертному приговору (напр. прогноз врача)\n",
     {{"death-warrant", "что-л., равносильное смертному приговору"}}},
    {"adjectives_without_a_noun_they_can_share",
     "Z\n"
     "   z [zɛd] _n. (_pl. Zs, Z's [zɛdz])\n"
     "   1) последняя, 26-я буква англ. алфавита\n"
     "   2) что-л., напоминающее по форме букву Z\n",
     {{"Z", "26-я буква англ. алфавита"}, {"Z", "что-л., напоминающее по форме букву Z"}}},
    {"participle_with_ne_shares_a_noun_or_stands_alone",
     "innominate\n"
     "   [ɪ↗nɘmɪnɪt] _a. безымянный, не имеющий названия\n",
     {{"innominate", "безымянный"}, {"innominate", "не имеющий названия"}}},
    {"adjective_with_ne_shares_the_noun",
     "stony\n"
     "   [↗stɜʊnɪ] _a.\n"
     "   1) каменистый\n"
     "   2) каменный; твёрдый\n"
     "   3) холодный, неподвижный; stony stare неподвижный, не узнающий взгляд\n",
     {{"stony", "каменистый"},
      {"stony", "каменный"},
      {"stony", "твердый"},
      {"stony", "холодный"},
      {"stony", "неподвижный"},
      {"stony stare", "неподвижный взгляд"},
      {"stony stare", "не узнающий взгляд"}}},
    {"lone_adjective_with_a_note_shares_nothing",
     "bumpy\n"
     "   [↗bʌmpɪ] _a. ухабистый, тряский (о дороге)\n",
     {{"bumpy", "ухабистый"}, {"bumpy", "тряский (о дороге)"}, {"bumpy", "тряский"}}},
    {"subordinate_clause_joins_its_main_clause",
     "while\n"
     "   [waɪl]\n"
     "   3. _cj.\n"
     "      1) пока, в то время как; while in London he studied music когда он был в\n"
     "      Лондоне, он занимался музыкой\n",
     {{"while", "пока"},
      {"while", "в то время как"},
      {"while in London he studied music", "когда он был в Лондоне, он занимался музыкой"}}},
    {"preposition_with_a_relative_word_opens_a_clause",
     "name-story\n"
     "   [↗nɛɪm↗stɘrɪ] _n. рассказ, по которому назван сборник\n",
     {{"name-story", "рассказ, по которому назван сборник"}}},
    {"relative_word_alone_after_its_preposition",
     "whereof\n"
     "   [weɜr↗ɘv] _adv.\n"
     "   1) из которого\n"
     "   2) о котором, о чём\n",
     {{"whereof", "из которого"}, {"whereof", "о котором"}, {"whereof", "о чем"}}},
    {"what_after_a_preposition_refers_to_that",
     "gape-seed\n"
     "   [↗gɛɪpsi:d] _n. _разг.\n"
     "   1) то, на что глазеют; to seek (или to buy, to sow) gape-seed толкаться без\n"
     "   дела (на рынке и т.п.)\n",
     {{"gape-seed", "то, на что глазеют"},
      {"to seek gape-seed", "толкаться без дела (на рынке и т.п.)"},
      {"to seek gape-seed", "толкаться без дела"},
      {"to buy gape-seed", "толкаться без дела (на рынке и т.п.)"},
      {"to buy gape-seed", "толкаться без дела"},
      {"to sow gape-seed", "толкаться без дела (на рынке и т.п.)"},
      {"to sow gape-seed", "толкаться без дела"}}},
    {"adjectives_share_a_verb_and_its_object",
     "mis-state\n"
     "   [↗mɪs↗stɛɪt] _v. делать неправильное, ложное заявление\n",
     {{"to mis-state", "делать неправильное заявление"},
      {"to mis-state", "делать ложное заявление"}}},
    {"adjectives_share_a_preposition_and_its_noun",
     "stomach\n"
     "   [↗stʌmɜk]\n"
     "   1. _n.\n"
     "      1) желудок; on an empty stomach на пустой, голодный желудок; to turn\n"
     "      one's stomach вызывать тошноту; претить\n",
     {{"stomach", "желудок"},
      {"on an empty stomach", "на пустой желудок"},
      {"on an empty stomach", "на голодный желудок"},
      {"to turn one's stomach", "вызывать тошноту"},
      {"to turn one's stomach", "претить"}}},
    {"adjectives_without_a_noun_share_their_head",
     "zip\n"
     "   [zɪp]\n"
     "   2. _v.\n"
     "      1) застёгивать(ся) на молнию\n"
     "      2) _разг. быть энергичным, полным энергии\n",
     {{"to zip", "застегивать на молнию"},
      {"to zip", "застегиваться на молнию"},
      {"to zip", "быть энергичным"},
      {"to zip", "быть полным энергии"}}},
    {"adjective_in_shchiy_is_no_participle",
     "dormitory\n"
     "   [↗dɘ:mɪtrɪ] _n.\n"
     "   1) дортуар, общая спальня\n",
     {{"dormitory", "дортуар"}, {"dormitory", "общая спальня"}}},
    {"participle_before_a_noun_takes_no_phrase_of_its_own",
     "biltong\n"
     "   [↗bɪltɘŋ] _n. провяленное мясо, нарезанное узкими полосками\n",
     {{"biltong", "провяленное мясо, нарезанное узкими полосками"}}},
    {"note_after_a_noun_is_no_participle_phrase",
     "benzedrine\n"
     "   [↗bɛnzɜdri:n] _n. бензедрин, фенамин (стимулирующее средство)\n",
     {{"benzedrine", "бензедрин"},
      {"benzedrine", "фенамин (стимулирующее средство)"},
      {"benzedrine", "фенамин"}}},
    {"note_before_a_participle_in_its_phrase",
     "figurative\n"
     "   [↗fɪgjʊrɜtɪv] _a.\n"
     "   1) фигуральный, переносный; метафорический; in a figurative sense в\n"
     "   переносном смысле; figurative style образный стиль; figurative writer\n"
     "   писатель, (часто) пользующийся метафорами и т.п.\n",
     {{"figurative", "фигуральный"},
      {"figurative", "переносный"},
      {"figurative", "метафорический"},
      {"in a figurative sense", "в переносном смысле"},
      {"figurative style", "образный стиль"},
      {"figurative writer", "писатель, (часто) пользующийся метафорами и т.п."}}},
    {"object_after_a_verb_and_its_preposition",
     "disenchant\n"
     "   [↘dɪsɪn↗tʃɑ:nt] _v. освобождать от чар, иллюзий, разочаровывать\n",
     {{"to disenchant", "освобождать от чар"},
      {"to disenchant", "освобождать от иллюзий"},
      {"to disenchant", "разочаровывать"}}},
    {"adverb_after_a_verb_and_its_preposition",
     "pressure\n"
     "   [↗prɛʃɜ] _n.\n"
     "   1) давление\n"
     "   2) сжатие, стискивание\n"
     "   3) _перен. давление; воздействие, нажим; to act under pressure действовать\n"
     "   под давлением, недобровольно; to bring pressure to bear upon smb., to\n",
     {{"pressure", "давление"},
      {"pressure", "сжатие"},
      {"pressure", "стискивание"},
      {"pressure", "воздействие"},
      {"pressure", "нажим"},
      {"to act under pressure", "действовать под давлением"},
      {"to act under pressure", "действовать недобровольно"}}},
    {"placeholder_after_a_placeholder_takes_its_place",
     "handle\n"
     "   [↗hændl]\n"
     "   2. _v.\n"
     "      1) брать руками, держать в руках\n"
     "      2) делать (что-л.) руками; перебирать, перекладывать и т.п.\n"
     "      3) обходиться, обращаться с кем-л., чем-л.\n",
     {{"to handle", "брать руками"},
      {"to handle", "держать в руках"},
      {"to handle", "делать (что-л.) руками"},
      {"to handle", "перебирать"},
      {"to handle", "перекладывать и т.п."},
      {"to handle", "обходиться"},
      {"to handle", "обращаться с кем-л."},
      {"to handle", "обращаться с чем-л."}}},
    {"adjective_shares_a_noun_after_a_long_list",
     "brute\n"
     "   [brʊ:t]\n"
     "   1. _n.\n"
     "      1) животное\n"
     "      2) жестокий, грубый или глупый и тупой человек; \"скотина\"\n",
     {{"brute", "животное"},
      {"brute", "жестокий человек"},
      {"brute", "грубый или глупый и тупой человек"},
      {"brute", "\"скотина\""}}},
    {"adverbs_share_the_verb_they_qualify",
     "ill-treat\n"
     "   [↗ɪl↗tri:t] _v. плохо, дурно обращаться\n",
     {{"to ill-treat", "плохо обращаться"}, {"to ill-treat", "дурно обращаться"}}},
    {"comma_after_a_mark_always_divides",
     "provoking\n"
     "   [prɜ↗vɜʊkɪŋ]\n"
     "   1. _pres-p. от provoke\n"
     "   2. _a. раздражающий; досадный; неприятный; provoking behaviour вызывающее\n"
     "   поведение; how provoking! какая досада!, как досадно!\n",
     {{"provoking", "раздражающий"},
      {"provoking", "досадный"},
      {"provoking", "неприятный"},
      {"provoking behaviour", "вызывающее поведение"},
      {"how provoking!", "какая досада!"},
      {"how provoking!", "как досадно!"}}},
    {"word_with_a_relative_word_opens_a_clause",
     "unfathered\n"
     "   [↗ʌn↗fɑ:ðɜd] _a.\n"
     "   1) _поэт. незаконнорождённый\n"
     "   2) неизвестного происхождения; unfathered theory теория, автор которой\n"
     "   неизвестен\n",
     {{"unfathered", "незаконнорожденный"},
      {"unfathered", "неизвестного происхождения"},
      {"unfathered theory", "теория, автор которой неизвестен"}}},
    {"adjective_after_or_shares_its_noun",
     "attendant\n"
     "   [ɜ↗tɛndɜnt] _n.\n"
     "   1) сопровождающее, обслуживающее или присутствующее лицо\n",
     {{"attendant", "сопровождающее лицо"},
      {"attendant", "обслуживающее или присутствующее лицо"}}},
    {"participle_with_a_noun_of_its_own_is_another_thing",
     "memory\n"
     "   [↗mɛmɜrɪ] _n.\n"
     "   1) память\n"
     "   2) воспоминание\n"
     "   3) _тех. машинная память, запоминающее устройство, накопитель информации\n",
     {{"memory", "память"},
      {"memory", "воспоминание"},
      {"memory", "машинная память"},
      {"memory", "запоминающее устройство"},
      {"memory", "накопитель информации"}}},
    {"oblique_passive_participle_qualifies_the_noun_before",
     "chain-gang\n"
     "   [↗tʃɛɪngæŋ] _n. группа каторжников в кандалах, скованных общей цепью\n",
     {{"chain-gang", "группа каторжников в кандалах, скованных общей цепью"}}},
    {"noun_in_the_genitive_its_preposition_governs",
     "chowder\n"
     "   [↗tʃaʊdɜ] _n. _ам. густая похлёбка из рыбы, моллюсков, свинины, овощей и\n"
     "т.п.\n",
     {{"chowder", "густая похлебка из рыбы"},
      {"chowder", "густая похлебка из моллюсков"},
      {"chowder", "густая похлебка из свинины, овощей и т.п."}}},
    {"adverb_after_the_adverb_of_a_verbs_object",
     "bush\n"
     "   [bʊʃ] _n.\n"
     "   1) куст; to beat about the bush ходить вокруг да около; подходить к делу\n"
     "      осторожно, издалека\n",
     {{"bush", "куст"},
      {"to beat about the bush", "ходить вокруг да около"},
      {"to beat about the bush", "подходить к делу осторожно"},
      {"to beat about the bush", "подходить к делу издалека"}}},
    {"noun_after_the_adjective_of_a_verbs_object",
     "slate\n"
     "   [slɛɪt] _n.\n"
     "   1) синевато-серый цвет; to clean the slate\n"
     "         а) сбросить груз старых ошибок, заблуждений;\n"
     "         б) избавиться от всех старых обязательств\n",
     {{"slate", "синевато-серый цвет"},
      {"to clean the slate", "сбросить груз старых ошибок"},
      {"to clean the slate", "сбросить груз старых заблуждений"},
      {"to clean the slate", "избавиться от всех старых обязательств"}}},
    {"passive_participle_with_its_complement_qualifies_the_noun",
     "dauber\n"
     "   [↗dɘ:bɜ] _n.\n"
     "   1) плохой художник, мазилка\n"
     "   2) подушечка, пропитанная краской (употр. при гравировании)\n",
     {{"dauber", "плохой художник"},
      {"dauber", "мазилка"},
      {"dauber", "подушечка, пропитанная краской"}}},
    {"passive_participle_with_a_noun_of_its_own_is_another_thing",
     "stint\n"
     "   [stɪnt]\n"
     "   1. _n.\n"
     "      1) ограничение\n"
     "      2) урочная работа, определённая норма (работы); to do one's daily stint\n"
     "      выполнить дневную норму (работы)\n",
     {{"stint", "ограничение"},
      {"stint", "урочная работа"},
      {"stint", "определенная норма (работы)"},
      {"stint", "определенная норма"},
      {"to do one's daily stint", "выполнить дневную норму (работы)"},
      {"to do one's daily stint", "выполнить дневную норму"}}},
    {"adjective_that_is_a_noun_shares_nothing",
     "keeping-room\n"
     "   [↗ki:pɪŋrʊm] _n. гостиная, общая комната\n",
     {{"keeping-room", "гостиная"}, {"keeping-room", "общая комната"}}},
    {"sentences_that_begin_alike_are_alternatives",
     "bored\n"
     "   [bɘ:d]\n"
     "   1. _p-p. от bore I, 2\n"
     "   2. _a. скучающий; I am bored мне надоело, мне скучно\n",
     {{"bored", "скучающий"}, {"I am bored", "мне надоело"}, {"I am bored", "мне скучно"}}},
    {"saying_that_pairs_its_halves_stays_whole",
     "live\n"
     "   _I [lɪv] _v. жить; live and learn! век живи, век учись!\n",
     {{"to live", "жить"}, {"live and learn!", "век живи, век учись!"}}},
    {"gerund_phrase_belongs_to_its_verb",
     "lounge\n"
     "   [laʊndʒ]\n"
     "   1. _n. шезлонг\n"
     "   2. _v.\n"
     "      1) сидеть развалясь; стоять, опираясь (на что-л.)\n",
     {{"lounge", "шезлонг"},
      {"to lounge", "сидеть развалясь"},
      {"to lounge", "стоять, опираясь (на что-л.)"},
      {"to lounge", "стоять, опираясь"}}},
    {"gerund_phrase_without_a_verb_is_another_alternative",
     "drown\n"
     "   [draʊn] _v.\n"
     "   1) тонуть; to be drowned утонуть\n"
     "   2) топить(ся)\n"
     "   3) затоплять, заливать; drowned in tears весь в слезах, заливаясь слезами;\n",
     {{"to drown", "тонуть"},
      {"to be drowned", "утонуть"},
      {"to drown", "топить"},
      {"to drown", "топиться"},
      {"to drown", "затоплять"},
      {"to drown", "заливать"},
      {"drowned in tears", "весь в слезах"},
      {"drowned in tears", "заливаясь слезами"}}},
    {"sentence_with_a_gerund_clause_stays_whole",
     "bow\n"
     "   [bɜʊ] _n. лук; draw not your bow till your\n"
     "         arrow is fixed _посл. семь раз отмерь, один раз отрежь; не следует\n"
     "         поступать поспешно, не подготовившись\n",
     {{"bow", "лук"},
      {"draw not your bow till your arrow is fixed", "семь раз отмерь, один раз отрежь"},
      {"draw not your bow till your arrow is fixed",
       "не следует поступать поспешно, не подготовившись"}}},
    {"too_long_a_translation_without_its_gerund_phrase",
     "coach\n"
     "   [kɜʊtʃ]\n"
     "   1. _n.\n"
     "         4) _ист. почтовая карета; to drive a coach and four (или six) through\n"
     "         свести на нет, аннулировать, обойти закон (юридическое\n"
     "         постановление и т.п.), ссылаясь на неточность или неясность в\n"
     "         тексте; найти лазейку\n",
     {{"to drive a coach and four through", "свести на нет"},
      {"to drive a coach and four through", "аннулировать"},
      {"to drive a coach and four through", "обойти закон"},
      {"to drive a coach and six through", "свести на нет"},
      {"to drive a coach and six through", "аннулировать"},
      {"to drive a coach and six through", "обойти закон"},
      {"to drive a coach and four through", "найти лазейку"},
      {"to drive a coach and six through", "найти лазейку"}}},
    {"noun_in_the_dative_of_the_one_before",
     "improvable\n"
     "   [ɪm↗prʊ:vɜbl] _a. поддающийся усовершенствованию, улучшению\n",
     {{"improvable", "поддающийся усовершенствованию"}, {"improvable", "поддающийся улучшению"}}},
};

// Full names have the form Excerpts/MuellerEntry.GivesExactlyItsPairs/cross_reference_removed, so
// a filter on the last part runs a single excerpt. A row added to the table is picked up from the
// array's size.
INSTANTIATE_TEST_SUITE_P(Excerpts, MuellerEntry, testing::ValuesIn(kEntries),
                         [](const testing::TestParamInfo<EntryCase>& info) {
                             // Gtest refuses names that repeat or hold other characters than
                             // letters, digits and underscores, so a copied row needs a new name
                             // before the tests can run.
                             return info.param.name;
                         });

// FinishPair is the last gate for a pair: it returns the finished fields or nothing. A field that
// does not fit is refused whole, because a shortened translation would look like a good one. The
// table above shows the same outcome: the only translation of shadow factory is too long, and its
// entry gives no pair.
TEST(FieldRules, DropRatherThanCut) {
    // Sits exactly on the limit. The length is counted in characters: in UTF-8 this string would
    // take 110 bytes, and in code page 1251 it takes 55.
    const std::u32string long55(55, U'д');
    // The limit itself is allowed, which guards against an off-by-one in the comparison.
    EXPECT_TRUE(FinishPair({U"x", long55}));
    // One letter more makes 56, and the pair is dropped rather than cut back to 55. In the table
    // above, all-up shows what can be done before this point: its first translation is too long
    // with its note and appears only as "общий вес в воздухе".
    EXPECT_FALSE(FinishPair({U"x", long55 + U"д"}));
    // The parenthesis opens and does not close, a sign that the translation was divided inside a
    // note.
    EXPECT_FALSE(FinishPair({U"x", U"кого-л. (о ком"}));  // unbalanced
    // A whole Cyrillic word is not repaired. That differs from the single Cyrillic letter inside
    // "table" in kFieldCases, which is replaced by its Latin twin.
    EXPECT_FALSE(FinishPair({U"дом", U"дом"}));           // Russian in the English field
    // A sense number at the start means that two senses were not separated, so the text is not one
    // translation.
    EXPECT_FALSE(FinishPair({U"x", U"2) дом"}));          // a sense marker
    // The finished fields are in code page 1251, so a character with neither a byte there nor a
    // plain replacement cannot be kept. An accented Latin letter does have a replacement, as the
    // next test shows.
    EXPECT_FALSE(FinishPair({U"\u4E00", U"дом"}));        // no byte in code page 1251
    // A Russian field that ends in a hyphen is refused when the English side is an ordinary word.
    EXPECT_FALSE(FinishPair({U"run", U"бег-"}));          // a word cut off
    // The same ending is accepted here because the English field ends in a hyphen too, so both
    // sides are prefixes. The two lines together show that the hyphen is judged by the pair and
    // not by one field.
    EXPECT_TRUE(FinishPair({U"auto-", U"авто-"}));        // a prefix's entry
}

// Covers the changes that keep a pair but alter its text, several at once in each field, so that
// they are also seen to work together.
TEST(FieldRules, NormaliseLettersQuotesAndBlanks) {
    // The English field has blanks at both ends, a run of three inside and an accented letter; the
    // Russian one has angle quotes, a double blank and the letter ё in both cases.
    const auto pair = FinishPair({U"  caf\u00E9   noir ", U"«ёлка»  Ёж"});
    // Fatal, since the fields are read through the optional right after it.
    ASSERT_TRUE(pair);
    // The fields hold bytes of code page 1251, so they are converted before being compared with a
    // UTF-8 literal. Outer blanks are gone, the run of three is one blank, and é has become a
    // plain e.
    EXPECT_EQ(Utf8FromCp1251(pair->english), "cafe noir");
    // The angle quotes have become straight ones, and ё and Ё have become е and Е with their case
    // kept, which is why the expected pairs in the large table are written without ё.
    EXPECT_EQ(Utf8FromCp1251(pair->russian), "\"елка\" Еж");
}

// A pair through the field rules: the fields it enters the content with, in UTF-8, or none
// when it is dropped.
struct FieldCase {
    // The last part of the test's name, under the same rules as the names in the other tables.
    const char* name;
    // UTF-32, as FinishPair takes it, so one element is one character and a foreign letter can be
    // placed in a word exactly.
    std::u32string english;
    // Some rows mix Latin letters into Russian words on purpose. They look the same in most fonts,
    // so retyping such a literal can turn the row into one that tests nothing.
    std::u32string russian;
    // The expected fields in UTF-8. An empty optional means that the pair is dropped, which is a
    // different thing from a pair with empty fields.
    std::optional<std::pair<std::string, std::string>> finished;
};

// Prints the name alone; the differing fields are shown by the comparison in the test body.
void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.name;
}

// An empty fixture again: FinishPair gets its whole input from the row, so there is nothing to set
// up.
class FieldRule : public testing::TestWithParam<FieldCase> {};

// Handles kept and dropped pairs with one body, by bringing the result into the same optional type
// as the expectation.
TEST_P(FieldRule, FinishesOrDropsThePair) {
    const auto pair = FinishPair({GetParam().english, GetParam().russian});
    // Stays empty when FinishPair drops the pair, and so stands for the drop in the comparison.
    std::optional<std::pair<std::string, std::string>> finished;
    // The conversion runs only for a kept pair, because a dropped one has no fields to read.
    if (pair)
        finished = std::pair(Utf8FromCp1251(pair->english), Utf8FromCp1251(pair->russian));
    // Two empty optionals are equal, and an empty one differs from any pair. One comparison
    // therefore catches a pair wrongly dropped, one wrongly kept and one kept with the wrong text.
    EXPECT_EQ(finished, GetParam().finished);
}

// Rows come in contrasting pairs. A Latin c in "cтол" has a Cyrillic twin and is replaced, but the
// Latin l in "стоlл" has none, so that pair is dropped. "а) дом" opens with a sense marker, while
// "дом(а)" only carries an ending in parentheses. The lone letter "г" is no word, but "в" is a
// preposition. "-ая" under an ordinary word is the rest of a cut, while "-изм" under "-ism" is a
// suffix on both sides.
const FieldCase kFieldCases[] = {
    {"kept_as_it_is", U"run", U"бег", std::pair("run", "бег")},
    {"low_and_high_double_quotes_straight", U"x", U"„дом“ и ”сад”",
     std::pair("x", "\"дом\" и \"сад\"")},
    {"curly_single_quotes_straight", U"it‘s", U"дом’", std::pair("it's", "дом'")},
    {"unicode_hyphens_plain", U"north\u2011west", U"северо\u2010запад",
     std::pair("north-west", "северо-запад")},
    {"no_break_space_a_blank", U"x", U"дом\u00A0отдыха", std::pair("x", "дом отдыха")},
    {"latin_lookalike_in_a_russian_word", U"x", U"cтол", std::pair("x", "стол")},
    {"cyrillic_lookalike_in_an_english_word", U"t\u0430ble", U"стол", std::pair("table", "стол")},
    {"lone_latin_letter_between_russian_words", U"x", U"кошка c собакой",
     std::pair("x", "кошка с собакой")},
    {"latin_letter_without_a_lookalike_is_english", U"x", U"стоlл", std::nullopt},
    {"markup_left_over", U"x", U"дом [1]", std::nullopt},
    {"letter_as_a_sense_marker", U"x", U"а) дом", std::nullopt},
    {"ending_in_parentheses_is_no_marker", U"x", U"дом(а)", std::pair("x", "дом(а)")},
    {"no_letter_or_digit", U"x", U"...", std::nullopt},
    {"control_character", U"x", U"дом\u0001", std::nullopt},
    {"english_word_in_the_russian_field", U"x", U"дом house", std::nullopt},
    {"lone_letter_that_is_no_word", U"x", U"г", std::nullopt},
    {"lone_letter_that_is_a_word", U"in", U"в", std::pair("in", "в")},
    {"russian_begins_with_a_hyphen_alone", U"x", U"-ая", std::nullopt},
    {"suffix_entry", U"-ism", U"-изм", std::pair("-ism", "-изм")},
};

// Uses the general prefix Cases, as these inputs are made up for the rules rather than taken from
// a dictionary.
INSTANTIATE_TEST_SUITE_P(Cases, FieldRule, testing::ValuesIn(kFieldCases),
                         [](const testing::TestParamInfo<FieldCase>& info) {
                             // A captureless lambda is enough, since the name comes from the row
                             // and not from its position.
                             return info.param.name;
                         });

// Dictd writes offsets and lengths as numbers in base 64, most significant digit first and without
// padding. They are numbers, not base64-encoded bytes, so an ordinary base64 decoder would not do.
TEST(DictdIndex, DecodesBase64Numbers) {
    // The first digit of the alphabet is zero, so an offset of 0 is written "A" and not left out.
    EXPECT_EQ(DecodeDictdNumber("A"), 0u);
    EXPECT_EQ(DecodeDictdNumber("B"), 1u);
    // The last digit of the alphabet: capitals take 0 to 25, small letters 26 to 51, figures 52 to
    // 61, "+" is 62 and "/" is 63.
    EXPECT_EQ(DecodeDictdNumber("/"), 63u);
    // The first number with two digits, 1 * 64 + 0; read in the wrong order it would give 1.
    EXPECT_EQ(DecodeDictdNumber("BA"), 64u);
    // C is 2, "+" is 62 and m is 38, so the value is 8192 + 3968 + 38 = 12198, the offset expected
    // from the index line below.
    EXPECT_EQ(DecodeDictdNumber("C+m"), 2u * 4096 + 62 * 64 + 38);
    // No digits is an error and not zero, otherwise an empty field would silently point to the
    // start of the text.
    EXPECT_FALSE(DecodeDictdNumber(""));
    // The hyphen is not in this alphabet. One bad character must reject the whole number, even
    // with good digits on both sides.
    EXPECT_FALSE(DecodeDictdNumber("A-B"));

    // Headword, offset and length, divided by tabs. The apostrophe belongs to the headword and
    // must be kept.
    const auto line = ParseIndexLine("'cause\tC+m\tk");
    // Fatal, because the three fields are read through the optional.
    ASSERT_TRUE(line);
    EXPECT_EQ(line->headword, "'cause");
    // The same digits as in the direct test above, now decoded from within a line.
    EXPECT_EQ(line->offset, 12198u);
    // A single digit: small letters begin at 26, so k, the eleventh, is 36.
    EXPECT_EQ(line->length, 36u);
    // Blanks do not separate fields, as a headword may contain them.
    EXPECT_FALSE(ParseIndexLine("no tabs here"));
    // The offset is good and only the length is not a number, so both have to be checked.
    EXPECT_FALSE(ParseIndexLine("word\tA\t!"));
}

// The dictd files of a test, in a scratch folder of its own.
class DictdFiles : public ScratchFolder {
  protected:
    // The index is plain text, so the test writes its lines as they are and can also write offsets
    // that do not match the text.
    void WriteIndex(const std::string& name, const std::string& text) {
        Write(name + ".index", text);
    }
    // The text file is compressed, and the name gets the ending that ReadDictd is expected to look
    // for. An offset in the index counts bytes of the uncompressed text given here.
    void WriteDict(const std::string& name, const std::string& text) {
        // An ordinary gzip file is enough: the dictzip format is gzip with an extra header field
        // for random access, which this file does not have.
        gzFile file = gzopen((dir_ / (name + ".dict.dz")).c_str(), "wb");
        // A fatal assertion leaves only this helper, not the test that called it, so a failure
        // here is likely to be followed by others in the test.
        ASSERT_NE(file, nullptr);
        // Zlib takes the length as unsigned int, hence the cast; the texts here are tiny.
        gzwrite(file, text.data(), static_cast<unsigned>(text.size()));
        // Closing writes out what zlib still holds in its buffer and the gzip trailer; without it
        // the file would be incomplete when ReadDictd opens it.
        gzclose(file);
    }
};

// Goes from files to pairs: three texts are put end to end, an index is computed for them, and
// ReadDictd has to cut the entries out by offset and length. Splitting the text at lines without
// an indent would break the first entry in two.
TEST_F(DictdFiles, EntriesComeFromTheIndexNotFromColumnZero) {
    // A dictd database describes itself in entries with headwords of this kind. It is listed in
    // the index like a word, but only the two words are expected among the entries.
    const std::string info = "00-database-short\n   test\n";
    // The second line begins at the margin like a headword would, although it continues the
    // translation.
    const std::string first = "SOS\n   [x] _n. радиосигнал\nбедствия\n";  // continues at column 0
    const std::string second = "sox\n   [y] _n. носок\n";
    // The order in the file fixes the offsets: the information entry starts at 0, the first word
    // after it, and the second word after both.
    WriteDict("mueller7", info + first + second);
    // The reverse of DecodeDictdNumber, so that the index can be computed from the sizes of the
    // texts instead of being written by hand.
    const auto b64 = [](std::size_t n) {
        const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string s;
        // Runs at least once, so 0 becomes "A"; a plain while loop would give an empty string,
        // which the decoder rejects.
        do {
            // The remainders arrive with the least significant digit first, so each one goes to
            // the front: 64 gives "A", then "B" before it, and so "BA".
            s.insert(s.begin(), digits[n % 64]);
            n /= 64;
        } while (n > 0);
        return s;
    };
    // Sizes are in bytes, as dictd counts them, so a Cyrillic letter adds two. The information
    // entry has 18 + 8 = 26 bytes, which makes its length and the offset of "sos" both "a".
    WriteIndex("mueller7", "00-database-short\tA\t" + b64(info.size()) + "\n" + "sos\t" +
                               b64(info.size()) + "\t" + b64(first.size()) + "\n" + "sox\t" +
                               b64(info.size() + first.size()) + "\t" + b64(second.size()) + "\n");
    const DictdReadResult read = ReadDictd(Dir(), kMuellerSource);
    // A failed read would leave nothing worth comparing, so its message ends the test.
    ASSERT_EQ(read.error, "");
    // Two entries and not three, as the information entry is left out. Fatal, because the lines
    // below index into the list.
    ASSERT_EQ(read.entries.size(), 2u);
    // The index has its own spelling, here in small letters, and it is kept beside the text, which
    // has "SOS".
    EXPECT_EQ(read.entries[0].indexHeadword, "sos");
    // Byte for byte the first text, with the line at the margin and its final line break: neither
    // cut short nor run on into the next entry.
    EXPECT_EQ(read.entries[0].text, first);
    // Its offset is the sum of two sizes, so a mistake in the first length or offset would show
    // here as well.
    EXPECT_EQ(read.entries[1].text, second);
    // The headword comes from the text, "SOS", and not from the index, and the line at the margin
    // continues the translation after a blank.
    EXPECT_EQ(Converted(read.entries[0].text), (Pairs{{"SOS", "радиосигнал бедствия"}}));
}

// The scratch folder holds nothing, so the index is the first file that cannot be found.
TEST_F(DictdFiles, MissingIndexNamesTheFileAndThePackage) {
    const DictdReadResult read = ReadDictd(Dir(), kMuellerSource);
    // No entries may come with an error, so a caller cannot take a failed read for a small
    // dictionary.
    EXPECT_TRUE(read.entries.empty());
    // The full path, so that a wrong folder can be recognised from the message.
    EXPECT_NE(read.error.find(Dir() + "/mueller7.index"), std::string::npos) << read.error;
    // The package name differs from the file name, so the path alone would not tell the user what
    // to install.
    EXPECT_NE(read.error.find("mueller7-dict"), std::string::npos) << read.error;
}

// The other half of the pair of files, tried with the other source, so that the file and package
// names of FreeDict are checked as well.
TEST_F(DictdFiles, MissingTextNamesTheFileAndThePackage) {
    // A well-formed line with offset 0 and length 1, so the index cannot be the reason for the
    // error.
    WriteIndex("freedict-eng-rus", "zoo\tA\tB\n");
    const DictdReadResult read = ReadDictd(Dir(), kFreedictSource);
    EXPECT_TRUE(read.entries.empty());
    // The message must name the compressed text and not the index, which is there.
    EXPECT_NE(read.error.find(Dir() + "/freedict-eng-rus.dict.dz"), std::string::npos)
        << read.error;
    EXPECT_NE(read.error.find("dict-freedict-eng-rus"), std::string::npos) << read.error;
}

// An index that does not belong to the text must stop the read; a clipped entry would otherwise
// pass for a real one.
TEST_F(DictdFiles, IndexPastTheTextIsAnError) {
    // Six bytes of uncompressed text.
    WriteDict("mueller7", "short\n");
    // Offset "A" is 0 and length "BA" is 64, so the entry would end 58 bytes after the end of the
    // text.
    WriteIndex("mueller7", "short\tA\tBA\n");
    const DictdReadResult read = ReadDictd(Dir(), kMuellerSource);
    EXPECT_TRUE(read.entries.empty());
    // The bad number stands in the index, but the error is expected to name the text file, which
    // is too short for it.
    EXPECT_NE(read.error.find("mueller7.dict.dz"), std::string::npos) << read.error;
}

// Three rounds on the same folder: a success, a failure while a file is being created, and a
// failure while a file is being put in its place. The later rounds compare with what the first one
// left, so their order matters.
TEST_F(DictdFiles, OutputsAreWrittenWholeOrNotAtAll) {
    // The file whose old bytes must survive both failures below.
    const std::string content = Dir() + "/content.bin";
    const std::string text = Dir() + "/pairs.tsv";
    // An empty string means success, as with the error fields of the readers.
    EXPECT_EQ(WriteAllOrNothing({{content, "new content"}, {text, "new text"}}), "");
    // Reads in binary mode so that the bytes are compared without any change of line ends.
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read(content), "new content");
    EXPECT_EQ(read(text), "new text");

    // The second file cannot be created: the first keeps its old bytes, no temporary remains.
    const std::string error =
        WriteAllOrNothing({{content, "newer content"}, {Dir() + "/no-such-folder/pairs.tsv", "x"}});
    // Only the part of the path that cannot exist is looked for, which leaves the wording of the
    // message open.
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
    // The first file could have been written without trouble, so its old content shows that no
    // output is replaced before the others are ready.
    EXPECT_EQ(read(content), "new content");
    // Counts what lies directly in the scratch folder, so a forgotten temporary file raises the
    // number whatever its name is.
    const auto files = [&] {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Dir()))
            ++count;
        return count;
    };
    // Just content.bin and pairs.tsv from the first round.
    EXPECT_EQ(files(), 2u);

    // The second cannot take its place (a folder stands there): the first is put back.
    const std::string folder = Dir() + "/folder";
    // The inner folder keeps this one from being empty. A file cannot be renamed over a folder,
    // and a folder with something in it is not removed by a plain remove either, so the second
    // output has to fail.
    std::filesystem::create_directories(folder + "/inside");
    // The folder is listed second, so the first file's turn to be put in place comes before the
    // failure.
    const std::string renameError = WriteAllOrNothing({{content, "newest content"}, {folder, "x"}});
    EXPECT_NE(renameError.find("folder"), std::string::npos) << renameError;
    // The bytes of the first round again, neither the new ones nor an absent file.
    EXPECT_EQ(read(content), "new content");
    // content.bin, pairs.tsv and the folder. What lies inside the folder is not counted, because
    // the iterator does not descend, so a third file here would be a temporary or a backup left
    // behind.
    EXPECT_EQ(files(), 3u);
}

// FreeDict entries have a headword with a transcription between slashes and then the translations,
// but no part of speech. Whether a headword is a verb is therefore asked through a function that
// the caller passes in.
TEST(Freedict, NumberedAndCommaSeparatedTranslations) {
    // Says of each headword that it is no verb, so no "to" can appear in the first part.
    const auto never = [](std::u32string_view) { return false; };
    std::vector<TextPair> pairs =
        ParseFreedictEntry(U"American /əmerikən/\n1. американский\n2. американец\n", never);
    // The transcription and the numbers are gone, and each numbered line has become a pair of its
    // own with the same headword.
    EXPECT_EQ(pairs, (std::vector<TextPair>{{U"American", U"американский"},
                                            {U"American", U"американец"}}));

    // Knows a single verb and is asked with the bare headword, before any "to" is added.
    const auto verbs = [](std::u32string_view headword) { return headword == U"cry"; };
    // Translations on one line without numbers are divided at the comma.
    pairs = ParseFreedictEntry(U"cry /krai/\nплакать, заплакать\n", verbs);
    // The "to" goes before the headword in both pairs, not only in the first.
    EXPECT_EQ(pairs, (std::vector<TextPair>{{U"to cry", U"плакать"}, {U"to cry", U"заплакать"}}));
    // The same function now answers no. The transcription also has characters outside ASCII, which
    // must disappear with it.
    pairs = ParseFreedictEntry(U"zoo /zˈuː/\nзоопарк\n", verbs);
    // No "to" this time, so the form depends on the answer for this headword and not on the mere
    // presence of the function.
    EXPECT_EQ(pairs, (std::vector<TextPair>{{U"zoo", U"зоопарк"}}));
}

// Good text has to come back unchanged, and malformed bytes must turn into replacement characters
// instead of stopping the decoder or swallowing what follows.
TEST(Utf8, DecodesAndEncodesBack) {
    // Holds characters of one, two, three and four bytes, so each length that UTF-8 has goes
    // through both directions.
    const std::string text = "run бег \xE2\x86\x97 \xF0\x9F\x98\x80";
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // The first byte announces a second that does not come. The string ends there, so the decoder
    // must not read on, and one replacement character stands for the broken piece.
    EXPECT_EQ(DecodeUtf8("\xD0"), U"\uFFFD");  // truncated
    // The two bytes spell in a longer form a character that fits in one, which UTF-8 forbids; each
    // gives a replacement character of its own, and decoding resumes at "b". The literal is split
    // because "b" is also a hexadecimal digit and would otherwise be read as part of the escape
    // before it.
    EXPECT_EQ(DecodeUtf8("a\xC0\xAF"
                         "b"),
              U"a\uFFFD\uFFFDb");  // overlong
}

}  // namespace
