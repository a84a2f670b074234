/*
 * Converts the entries in three stages whose order matters. All Mueller entries are parsed first,
 * because the verbs found there guide the FreeDict parser. Compounds are then restored with every
 * parsed entry at hand as evidence, and only after that does each pair go through the field rules
 * and into the counts.
 */
#include "phrase_store/content/dictionary_conversion.h"

#include <set>

#include "phrase_store/content/field_rules.h"
#include "phrase_store/content/freedict_parser.h"
#include "phrase_store/content/mueller_parser.h"
#include "phrase_store/content/script.h"
#include "phrase_store/content/utf8.h"

namespace {

// Each pair is counted as found, and again as dropped when FinishPair gives none, so found minus
// dropped is the number returned.
std::vector<ContentPair> Finish(const std::vector<TextPair>& pairs, ConversionCounts& counts) {
    std::vector<ContentPair> finished;
    for (const TextPair& pair : pairs) {
        ++counts.pairsFound;
        if (auto content = FinishPair(pair)) {
            finished.push_back(std::move(*content));
        } else {
            ++counts.pairsDropped;
        }
    }
    return finished;
}

// The entry's first line, as the dictionary writes the headword.
std::u32string FirstLine(std::u32string_view entry) {
    // An entry without a line break is taken whole, since find then gives npos. The result is a
    // copy because the decoded text it is cut from lasts for one loop pass only.
    return std::u32string(TrimBlanks(entry.substr(0, entry.find('\n'))));
}

}  // namespace

// The counters in `counts` are added to, while its compounds are replaced, so a caller that wants
// the figures of one run passes a fresh object.
std::vector<ContentPair> ConvertDictionaries(const std::vector<DictdEntry>& mueller,
                                             const std::vector<DictdEntry>& freedict,
                                             const std::vector<LexiconLemma>& lexicon,
                                             ConversionCounts& counts) {
    std::vector<CompoundSource> sources;
    sources.reserve(mueller.size() + freedict.size());
    std::set<std::u32string> verbs;  // headwords that Mueller gives as verbs
    for (const DictdEntry& entry : mueller) {
        const std::u32string text = DecodeUtf8(entry.text);
        CompoundSource source{FirstLine(text), StatedWordClasses(text), true,
                              ParseMuellerEntry(text)};
        for (const TextPair& pair : source.pairs) {
            // "to run" is stored as "run": the three characters of "to " are cut off so that bare
            // headwords can be looked up.
            if (pair.english.starts_with(U"to "))
                verbs.insert(pair.english.substr(3));
        }
        sources.push_back(std::move(source));
    }
    const auto isVerb = [&](std::u32string_view headword) {
        return verbs.contains(std::u32string(headword));
    };
    for (const DictdEntry& entry : freedict) {
        // FreeDict sources carry no first line and no word classes; false marks them as not from
        // Mueller.
        sources.push_back({{}, 0, false, ParseFreedictEntry(DecodeUtf8(entry.text), isVerb)});
    }
    counts.compounds = RestoreCompounds(sources, lexicon);

    std::vector<ContentPair> all;
    // Each entry added exactly one source, even without pairs, Mueller's first. With 3 Mueller and
    // 2 FreeDict entries, indexes 0 to 2 are Mueller's and line up with `mueller[i]`.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const bool fromMueller = i < mueller.size();
        std::vector<ContentPair> finished = Finish(sources[i].pairs, counts);
        if (fromMueller) {
            ++counts.muellerEntries;
            // Empty covers both an entry whose parser found nothing and one whose pairs were all
            // dropped.
            if (finished.empty()) {
                counts.unpairedHeadwords.push_back(mueller[i].indexHeadword);
            } else {
                ++counts.muellerEntriesWithPairs;
            }
        } else {
            ++counts.freedictEntries;
            if (!finished.empty())
                ++counts.freedictEntriesWithPairs;
        }
        all.insert(all.end(), std::make_move_iterator(finished.begin()),
                   std::make_move_iterator(finished.end()));
    }
    return all;
}

std::vector<ContentPair> ConvertMuellerEntry(std::string_view entryUtf8) {
    ConversionCounts counts;
    // The index headword can stay empty because it is used only for the unpaired list, which is
    // discarded here with the counts.
    return ConvertDictionaries({{"", std::string(entryUtf8)}}, {}, {}, counts);
}
