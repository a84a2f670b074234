#pragma once
// Reads a dictionary in the dictd format: `<name>.index` lists each headword with the offset and
// length of its entry, in dictd's base64 digits, and `<name>.dict.dz` is the gzip-compatible
// text of all entries. The index delimits the entries; the parsers only ever see one entry's
// text. Errors name the file and the Debian package that installs it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A dictionary as installed by a Debian package.
struct DictdSource {
    std::string name;     // "mueller7": the files are name.index and name.dict.dz
    std::string package;  // "mueller7-dict"
};

inline const DictdSource kMuellerSource{"mueller7", "mueller7-dict"};
inline const DictdSource kFreedictSource{"freedict-eng-rus", "dict-freedict-eng-rus"};

struct DictdIndexLine {
    std::string headword;  // as the index holds it (Mueller's are lowercased)
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

struct DictdEntry {
    std::string indexHeadword;
    std::string text;  // UTF-8, the entry's first line is its headword as written
};

struct DictdReadResult {
    std::vector<DictdEntry> entries;  // in index order, each entry once, without 00-database-*
    std::string error;                // empty when the dictionary was read
};

// A number in dictd's base64 digits (A-Z a-z 0-9 + /, most significant first). None for an
// empty text, a character outside the alphabet or a value past 2^63.
std::optional<std::uint64_t> DecodeDictdNumber(std::string_view digits);

// One `headword<TAB>offset<TAB>length` line; none when it has another shape.
std::optional<DictdIndexLine> ParseIndexLine(std::string_view line);

// The message for an input file that cannot be read: the file, why, and the Debian package
// that installs it.
std::string InputFileError(const std::string& path, const std::string& reason,
                           const std::string& package);

// The entries of dictionary `source` in folder `dir`.
DictdReadResult ReadDictd(const std::string& dir, const DictdSource& source);
