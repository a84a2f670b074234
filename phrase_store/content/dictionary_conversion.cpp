#include "phrase_store/content/dictionary_conversion.h"

#include <set>

#include "phrase_store/content/field_rules.h"
#include "phrase_store/content/freedict_parser.h"
#include "phrase_store/content/mueller_parser.h"
#include "phrase_store/content/utf8.h"

namespace {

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

}  // namespace

std::vector<ContentPair> ConvertDictionaries(const std::vector<DictdEntry>& mueller,
                                             const std::vector<DictdEntry>& freedict,
                                             ConversionCounts& counts) {
    std::vector<ContentPair> all;
    std::set<std::u32string> verbs;  // headwords that Mueller gives as verbs
    for (const DictdEntry& entry : mueller) {
        ++counts.muellerEntries;
        const std::vector<TextPair> pairs = ParseMuellerEntry(DecodeUtf8(entry.text));
        for (const TextPair& pair : pairs) {
            if (pair.english.starts_with(U"to "))
                verbs.insert(pair.english.substr(3));
        }
        std::vector<ContentPair> finished = Finish(pairs, counts);
        if (finished.empty()) {
            counts.unpairedHeadwords.push_back(entry.indexHeadword);
        } else {
            ++counts.muellerEntriesWithPairs;
        }
        all.insert(all.end(), std::make_move_iterator(finished.begin()),
                   std::make_move_iterator(finished.end()));
    }
    const auto isVerb = [&](std::u32string_view headword) {
        return verbs.contains(std::u32string(headword));
    };
    for (const DictdEntry& entry : freedict) {
        ++counts.freedictEntries;
        std::vector<ContentPair> finished =
            Finish(ParseFreedictEntry(DecodeUtf8(entry.text), isVerb), counts);
        if (!finished.empty())
            ++counts.freedictEntriesWithPairs;
        all.insert(all.end(), std::make_move_iterator(finished.begin()),
                   std::make_move_iterator(finished.end()));
    }
    return all;
}

std::vector<ContentPair> ConvertMuellerEntry(std::string_view entryUtf8) {
    ConversionCounts counts;
    return Finish(ParseMuellerEntry(DecodeUtf8(entryUtf8)), counts);
}
