// The phrase content converter, run by the build: reads the Mueller and FreeDict dictionaries
// from a dictd folder and WordNet's index files, turns the entries into English-Russian pairs,
// checks every invariant of the content and writes the content, the pairs as UTF-8 text for
// review and the header that sizes the table. A missing input or a broken invariant fails the
// run, naming the file and its package or the invariant and the pair; nothing half-written is
// left behind.

#include <algorithm>
#include <chrono>
#include <iostream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "phrase_store/content/content_builder.h"
#include "phrase_store/content/dictd_reader.h"
#include "phrase_store/content/dictionary_conversion.h"
#include "phrase_store/content/output_files.h"
#include "phrase_store/content/utf8.h"
#include "phrase_store/content/wordnet_index.h"

namespace {

constexpr std::string_view kProgram = "phrase_content_converter";

struct Options {
    std::string dictdDir = "/usr/share/dictd";
    std::string wordnetDir = "/usr/share/wordnet";
    std::string content;
    std::string text;
    std::string sizeHeader;
    std::string unpaired;   // optional: the Mueller headwords that gave no pair, for review
    std::string compounds;  // optional: the restored compounds, for review
};

int Fail(const std::string& message) {
    std::cerr << kProgram << ": " << message << "\n";
    return 1;
}

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        std::string* target = option == "--dictd-dir"     ? &options.dictdDir
                              : option == "--wordnet-dir" ? &options.wordnetDir
                              : option == "--content"     ? &options.content
                              : option == "--text"        ? &options.text
                              : option == "--size-header" ? &options.sizeHeader
                              : option == "--unpaired"    ? &options.unpaired
                              : option == "--compounds"   ? &options.compounds
                                                          : nullptr;
        if (target == nullptr) {
            error = "unknown option " + option;
            return false;
        }
        if (i + 1 == argc) {
            error = option + " needs a value";
            return false;
        }
        *target = argv[++i];
    }
    if (options.content.empty() || options.text.empty() || options.sizeHeader.empty()) {
        error = "usage: " + std::string(kProgram) +
                " [--dictd-dir DIR] [--wordnet-dir DIR] --content FILE --text FILE --size-header"
                " FILE [--unpaired FILE] [--compounds FILE]";
        return false;
    }
    return true;
}

std::string ReviewText(std::vector<ContentPair> pairs) {
    // The order of the English-keyed half: by English, then Russian, as unsigned bytes.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    std::string text;
    for (const ContentPair& p : pairs) {
        text += Utf8FromCp1251(p.english);
        text += '\t';
        text += Utf8FromCp1251(p.russian);
        text += '\n';
    }
    return text;
}

// One line for each restored word: the word as the dictionary writes it, as restored, the evidence,
// and whether it is a headword of its own or stands only inside phrases.
std::string CompoundsText(const std::vector<CompoundRestoration>& compounds) {
    std::string text;
    for (const CompoundRestoration& c : compounds) {
        text += EncodeUtf8(c.joined) + '\t' + EncodeUtf8(c.restored) + '\t' +
                EvidenceName(c.evidence) + '\t' + (c.headword ? "headword" : "in phrases") + '\n';
    }
    return text;
}

void PrintCompounds(std::ostream& out, const std::vector<CompoundRestoration>& compounds) {
    constexpr CompoundEvidence kKinds[] = {CompoundEvidence::Mueller, CompoundEvidence::Wordnet,
                                           CompoundEvidence::Pattern};
    int headwords[std::size(kKinds)] = {};
    int inPhrases = 0;
    for (const CompoundRestoration& c : compounds) {
        if (c.headword) {
            ++headwords[static_cast<int>(c.evidence)];
        } else {
            ++inPhrases;
        }
    }
    out << "compounds restored: " << std::accumulate(std::begin(headwords), std::end(headwords), 0)
        << " headwords (";
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        out << (i > 0 ? ", " : "") << "by " << EvidenceName(kKinds[i]) << " " << headwords[i];
    out << "), " << inPhrases << " more words that stand only inside phrases\n";
}

}  // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    Options options;
    if (std::string error; !ParseOptions(argc, argv, options, error))
        return Fail(error);

    const DictdReadResult mueller = ReadDictd(options.dictdDir, kMuellerSource);
    if (!mueller.error.empty())
        return Fail(mueller.error);
    const DictdReadResult freedict = ReadDictd(options.dictdDir, kFreedictSource);
    if (!freedict.error.empty())
        return Fail(freedict.error);

    const LexiconReadResult wordnet = ReadWordnet(options.wordnetDir);
    if (!wordnet.error.empty())
        return Fail(wordnet.error);

    ConversionCounts counts;
    std::vector<ContentPair> pairs =
        ConvertDictionaries(mueller.entries, freedict.entries, wordnet.lemmas, counts);
    const BuiltContent built = BuildContent(pairs);
    if (built.fault) {
        return Fail("the pairs break an invariant: " + built.fault->what + ": English \"" +
                    Utf8FromCp1251(built.fault->pair.english) + "\", Russian \"" +
                    Utf8FromCp1251(built.fault->pair.russian) + "\"");
    }

    std::vector<OutputFile> files = {
        {options.content, std::string(built.bytes.begin(), built.bytes.end())},
        {options.text, ReviewText(std::move(pairs))},
        {options.sizeHeader,
         "#pragma once\n#include <cstdint>\ninline constexpr std::int32_t kBuiltPairCount = " +
             std::to_string(built.summary.pairs) + ";\n"},
    };
    if (!options.unpaired.empty()) {
        std::string list;
        for (const std::string& h : counts.unpairedHeadwords)
            list += h + "\n";
        files.push_back({options.unpaired, list});
    }
    if (!options.compounds.empty())
        files.push_back({options.compounds, CompoundsText(counts.compounds)});
    if (std::string error = WriteAllOrNothing(files); !error.empty())
        return Fail(error);

    PrintSummary(std::cout, built.summary);
    PrintCompounds(std::cout, counts.compounds);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::cout << "Mueller entries: " << counts.muellerEntries << ", with pairs "
              << counts.muellerEntriesWithPairs << "; FreeDict entries: " << counts.freedictEntries
              << ", with pairs " << counts.freedictEntriesWithPairs << "\n"
              << "pairs found: " << counts.pairsFound << ", dropped by the field rules "
              << counts.pairsDropped << "\n"
              << "content: " << built.bytes.size() << " bytes, converted in " << elapsed.count()
              << " ms\n";
    return 0;
}
