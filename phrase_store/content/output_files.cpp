/*
 * Replaces a group of files together, in three passes over the same list. The first writes and
 * syncs a temporary for each file, the second hard-links each existing destination to a backup
 * name, and the third renames the temporaries into place. Temporaries and backups are matched to
 * files by index, and an error in any pass ends the call after a cleanup.
 */
#include "phrase_store/content/output_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

std::string TemporaryPath(const std::string& path, const char* kind) {
    // Same directory as the destination, so the rename stays within one file system: "a.txt" with
    // ".tmp" in process 42 gives "a.txt.tmp42".
    return path + kind + std::to_string(static_cast<long>(getpid()));
}

std::string WriteFile(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return "cannot create " + path + ": " + std::strerror(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Saved at once, since the flush, sync and close below may overwrite errno.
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
    std::vector<std::string> backups;  // a link to what each destination held, or empty
    const auto removeAll = [](const std::vector<std::string>& paths) {
        for (const std::string& p : paths) {
            if (!p.empty())
                std::remove(p.c_str());
        }
    };
    for (const OutputFile& file : files) {
        // Recorded before the write, so that a partly written temporary is removed too.
        temporaries.push_back(TemporaryPath(file.path, ".tmp"));
        if (std::string error = WriteFile(temporaries.back(), file.bytes); !error.empty()) {
            removeAll(temporaries);
            return error;
        }
    }
    // The old destinations stay reachable until every new file is in place.
    for (const OutputFile& file : files) {
        // An empty slot keeps the indexes aligned when the destination does not exist yet.
        backups.emplace_back();
        if (!std::filesystem::is_regular_file(file.path))
            continue;
        backups.back() = TemporaryPath(file.path, ".old");
        // A link, not a rename: the destination keeps its name until its replacement arrives.
        if (link(file.path.c_str(), backups.back().c_str()) != 0) {
            const std::string error = "cannot keep " + file.path + ": " + std::strerror(errno);
            backups.back().clear();
            removeAll(temporaries);
            removeAll(backups);
            return error;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (std::rename(temporaries[i].c_str(), files[i].path.c_str()) == 0)
            continue;
        const std::string error = "cannot rename " + temporaries[i] + " to " + files[i].path +
                                  ": " + std::strerror(errno);
        // Back to what the destinations held: the old file again, or none where there was none.
        for (std::size_t k = 0; k < i; ++k) {
            if (backups[k].empty()) {
                std::remove(files[k].path.c_str());
            } else {
                std::rename(backups[k].c_str(), files[k].path.c_str());
                backups[k].clear();
            }
        }
        // Temporaries before i have already been renamed; with i = 1 of 3, those at 1 and 2
        // remain.
        removeAll(std::vector<std::string>(temporaries.begin() + static_cast<std::ptrdiff_t>(i),
                                           temporaries.end()));
        removeAll(backups);
        return error;
    }
    removeAll(backups);
    return {};
}
