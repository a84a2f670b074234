#pragma once
// Writes the converter's outputs so that none is ever seen half-written: each goes to a
// temporary file beside its destination, and only when every one of them is complete are they
// renamed into place. Should a rename fail, the ones before it are undone.

#include <string>
#include <vector>

struct OutputFile {
    std::string path;
    std::string bytes;
};

// Writes all files, or none of them: on a failure the temporary files are removed and the
// destinations keep what they held. Returns the error, empty on success.
std::string WriteAllOrNothing(const std::vector<OutputFile>& files);
