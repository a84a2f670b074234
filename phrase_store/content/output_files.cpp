#include "phrase_store/content/output_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

std::string TemporaryPath(const std::string& path) {
    return path + ".tmp" + std::to_string(static_cast<long>(getpid()));
}

std::string WriteFile(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return "cannot create " + path + ": " + std::strerror(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int writeErrno = errno;
    const bool flushed = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const bool closed = std::fclose(file) == 0;
    if (!written || !flushed || !closed) {
        return "cannot write " + path + ": " + std::strerror(written ? errno : writeErrno);
    }
    return {};
}

}  // namespace

std::string WriteAllOrNothing(const std::vector<OutputFile>& files) {
    std::vector<std::string> temporaries;
    const auto removeTemporaries = [&] {
        for (const std::string& t : temporaries)
            std::remove(t.c_str());
    };
    for (const OutputFile& file : files) {
        temporaries.push_back(TemporaryPath(file.path));
        if (std::string error = WriteFile(temporaries.back(), file.bytes); !error.empty()) {
            removeTemporaries();
            return error;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (std::rename(temporaries[i].c_str(), files[i].path.c_str()) != 0) {
            const std::string error = "cannot rename " + temporaries[i] + " to " + files[i].path +
                                      ": " + std::strerror(errno);
            // Whatever was renamed already is complete; the rest is removed.
            for (std::size_t k = i; k < files.size(); ++k)
                std::remove(temporaries[k].c_str());
            return error;
        }
    }
    return {};
}
