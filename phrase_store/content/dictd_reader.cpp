/*
 * Loads one dictd dictionary into memory as separate entries. The index is parsed in full first,
 * each line giving a headword with an offset and length in base64 digits; then the text file is
 * decompressed whole, and each entry is cut out of it by those numbers. The first failure at any
 * step ends the read with a message in the result and no entries.
 */
#include "phrase_store/content/dictd_reader.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>

namespace {

// Upper case gives 0 to 25, lower case 26 to 51 and decimal digits 52 to 61, so 'a' is 26 and '0'
// is 52. The -1 for other characters must be tested before the value is shifted in.
int DigitValue(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

std::string FileError(const std::string& path, const std::string& reason,
                      const DictdSource& source) {
    return InputFileError(path, reason, source.package);
}

// The whole decompressed text of a .dict.dz file; zlib reads a plain file transparently.
bool ReadGzip(const std::string& path, std::string& text, std::string& reason) {
    // Cleared first because gzopen can fail without setting errno, and an older error would then
    // be reported as the reason.
    errno = 0;
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        reason = errno != 0 ? std::strerror(errno) : "cannot open";
        return false;
    }
    char buffer[1 << 16];
    for (;;) {
        const int got = gzread(file, buffer, sizeof buffer);
        if (got < 0) {
            int code = 0;
            const char* message = gzerror(file, &code);
            // With Z_ERRNO the cause is in errno, not in zlib's message. The reason is copied
            // before gzclose, since zlib's string does not outlive the file.
            reason = code == Z_ERRNO ? std::strerror(errno) : message;
            gzclose(file);
            return false;
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    // A return of 0 ends the loop but does not by itself prove success, so the stream's error
    // state is read once more.
    int code = 0;
    const char* message = gzerror(file, &code);
    if (code != Z_OK && code != Z_BUF_ERROR) {
        reason = message;
        gzclose(file);
        return false;
    }
    gzclose(file);
    return true;
}

bool IsDatabaseInfo(std::string_view headword) {
    return headword.starts_with("00-database") || headword.starts_with("00database");
}

}  // namespace

std::string InputFileError(const std::string& path, const std::string& reason,
                           const std::string& package) {
    return "cannot read " + path + " (" + reason + "); it is installed by the Debian package " +
           package + " (apt-get install " + package + ")";
}

// "BA" is 1 * 64 + 0 = 64. A value of 2^57 or more is refused before the next shift by 6 bits, so
// a result stays below 2^63 and no high bits are lost.
std::optional<std::uint64_t> DecodeDictdNumber(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = DigitValue(c);
        if (digit < 0 || value >> 57 != 0)
            return std::nullopt;
        value = value << 6 | static_cast<std::uint64_t>(digit);
    }
    return value;
}

std::optional<DictdIndexLine> ParseIndexLine(std::string_view line) {
    // The index is opened in binary mode, so a CRLF file leaves its '\r' here, where it would
    // count as a bad digit of the length.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::size_t first = line.find('\t');
    if (first == std::string_view::npos || first == 0)
        return std::nullopt;
    const std::size_t second = line.find('\t', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    std::string_view lengthDigits = line.substr(second + 1);
    // dictd allows further columns after the length; they do not concern us.
    if (const std::size_t third = lengthDigits.find('\t'); third != std::string_view::npos) {
        lengthDigits = lengthDigits.substr(0, third);
    }
    // For "abc<TAB>BA<TAB>C" the tabs are at 3 and 6, giving offset 64 and length 2. An empty
    // column decodes to none and so rejects the line.
    const auto offset = DecodeDictdNumber(line.substr(first + 1, second - first - 1));
    const auto length = DecodeDictdNumber(lengthDigits);
    if (!offset || !length)
        return std::nullopt;
    return DictdIndexLine{std::string(line.substr(0, first)), *offset, *length};
}

DictdReadResult ReadDictd(const std::string& dir, const DictdSource& source) {
    DictdReadResult result;
    // An empty folder leaves the names relative to the current directory instead of turning them
    // into paths under the root.
    const std::string base = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    const std::string indexPath = base + source.name + ".index";
    const std::string dictPath = base + source.name + ".dict.dz";

    errno = 0;
    std::ifstream index(indexPath, std::ios::binary);
    if (!index) {
        result.error =
            FileError(indexPath, errno != 0 ? std::strerror(errno) : "cannot open", source);
        return result;
    }
    std::vector<DictdIndexLine> lines;
    std::string line;
    int lineNumber = 0;
    while (std::getline(index, line)) {
        // Blank lines are counted before they are skipped, so the number in the error matches the
        // file.
        ++lineNumber;
        if (line.empty())
            continue;
        auto parsed = ParseIndexLine(line);
        if (!parsed) {
            result.error = FileError(
                indexPath,
                "line " + std::to_string(lineNumber) + " is not headword, offset and length",
                source);
            return result;
        }
        lines.push_back(std::move(*parsed));
    }
    // getline stops alike at the end of the file and on a failure; only bad() tells a failed read
    // from a complete one.
    if (index.bad()) {
        result.error = FileError(indexPath, "read error", source);
        return result;
    }
    if (lines.empty()) {
        result.error = FileError(indexPath, "no entries", source);
        return result;
    }

    std::string text;
    std::string reason;
    if (!ReadGzip(dictPath, text, reason)) {
        result.error = FileError(dictPath, reason, source);
        return result;
    }

    std::set<std::uint64_t> seenOffsets;  // several index lines may name one entry
    for (const DictdIndexLine& entry : lines) {
        if (IsDatabaseInfo(entry.headword))
            continue;
        // Written as a subtraction because offset + length could wrap around; the first test keeps
        // the subtraction from going below zero. In a text of 100 bytes, offset 90 with length 10
        // passes and length 11 fails.
        if (entry.offset > text.size() || entry.length > text.size() - entry.offset) {
            result.error = FileError(
                dictPath,
                "the index entry of \"" + entry.headword + "\" points past the end of the text",
                source);
            result.entries.clear();
            return result;
        }
        // The first index line for an offset gives the entry its headword, and later ones are
        // dropped. Their bounds have been checked by then.
        if (!seenOffsets.insert(entry.offset).second)
            continue;
        result.entries.push_back({entry.headword, text.substr(entry.offset, entry.length)});
    }
    return result;
}
