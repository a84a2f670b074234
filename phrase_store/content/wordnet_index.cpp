/*
 * Reads the four WordNet index files line by line into one list of lemmas, each with its part of
 * speech. A line is split into fields, its counts are checked against the layout, and only then is
 * a lemma made from it. Reading stops at the first file or line that fails, and the result then
 * holds an error and no lemmas, so a caller never gets a partial list. A spelling found in several
 * files gives an entry for each.
 */
#include "phrase_store/content/wordnet_index.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>

#include "phrase_store/content/dictd_reader.h"

namespace {

constexpr std::string_view kWordnetPackage = "wordnet-base";

constexpr const char* kIndexFiles[] = {"index.noun", "index.verb", "index.adj", "index.adv"};

// "s" marks WordNet's satellite adjectives, which count as adjectives here. 0 stands for an
// unknown part of speech, and the parser refuses such a line.
WordClasses ClassOf(std::string_view pos) {
    return pos == "n"                 ? kNoun
           : pos == "v"               ? kVerb
           : pos == "a" || pos == "s" ? kAdjective
           : pos == "r"               ? kAdverb
                                      : 0;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start < line.size()) {
        // With no space left, find returns npos and min turns it into the line's length, so the
        // last field is taken too. Repeated spaces make no empty fields.
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start)
            fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

std::optional<int> Count(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole field has to be a number: "12x", a negative value and one too large for an int are
    // all refused.
    if (error != std::errc() || end != digits.data() + digits.size() || value < 0)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<LexiconLemma> ParseWordnetIndexLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.empty() || line.front() == ' ')
        return std::nullopt;
    // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset...
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() < 6)
        return std::nullopt;
    const auto pointers = Count(fields[3]);
    // The pointer symbols vary in number and push the later counts to the right. With a p_cnt of
    // 2, sense_cnt is field 6 and tagsense_cnt field 7, so at least 8 fields are needed; this
    // check has to come before those fields are read.
    if (!pointers || fields.size() < 6 + static_cast<std::size_t>(*pointers))
        return std::nullopt;
    const WordClasses wordClass = ClassOf(fields[1]);
    if (!Count(fields[2]) || !Count(fields[4 + *pointers]) || !Count(fields[5 + *pointers]) ||
        wordClass == 0) {
        return std::nullopt;
    }
    LexiconLemma lemma{std::string(fields[0]), wordClass};
    for (char& c : lemma.spelling) {
        if (c == '_')
            c = ' ';
    }
    return lemma;
}

LexiconReadResult ReadWordnet(const std::string& dir) {
    LexiconReadResult result;
    const std::string base = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    const std::string package(kWordnetPackage);
    for (const char* name : kIndexFiles) {
        const std::string path = base + name;
        // Cleared first, so that a value left by an earlier call is not reported as the reason; if
        // it is still 0 after a failed open, a general text is used.
        errno = 0;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            result.error =
                InputFileError(path, errno != 0 ? std::strerror(errno) : "cannot open", package);
            result.lemmas.clear();
            return result;
        }
        std::string line;
        int lineNumber = 0;
        const std::size_t before = result.lemmas.size();
        while (std::getline(in, line)) {
            ++lineNumber;
            // Licence and empty lines are skipped before parsing, because the parser gives no
            // lemma for them either and below that counts as an error. They are still counted, so
            // the reported number is the line's place in the file.
            if (line.empty() || line.front() == ' ')
                continue;
            auto lemma = ParseWordnetIndexLine(line);
            if (!lemma) {
                result.error = InputFileError(
                    path, "line " + std::to_string(lineNumber) + " is not a lemma line", package);
                result.lemmas.clear();
                return result;
            }
            result.lemmas.push_back(std::move(*lemma));
        }
        // getline ends the loop at the end of the file and on a read error alike, so bad() tells
        // them apart. A file that added no lemma is an error too.
        if (in.bad() || result.lemmas.size() == before) {
            result.error = InputFileError(path, in.bad() ? "read error" : "no lemmas", package);
            result.lemmas.clear();
            return result;
        }
    }
    return result;
}
