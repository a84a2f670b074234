#include "platform/memory.h"

#include <cstdint>
#include <system_error>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

void AdviseHugePages([[maybe_unused]] void* start, [[maybe_unused]] std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(start, size, MADV_HUGEPAGE);
#endif
}

namespace {

// Advises huge pages for the whole pages that hold `range`, the only ones the system takes
// advice on, then has them populated writable.
void PrefaultPages([[maybe_unused]] std::span<std::byte> range) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (range.empty())
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(range.data()) / page * page;
    const auto end =
        (reinterpret_cast<std::uintptr_t>(range.data()) + range.size() + page - 1) / page * page;
    void* const start = reinterpret_cast<void*>(first);
    AdviseHugePages(start, end - first);
    madvise(start, end - first, MADV_POPULATE_WRITE);
#endif
}

}  // namespace

BackgroundPrefault::BackgroundPrefault(std::vector<std::span<std::byte>> ranges) {
    try {
        thread_ = std::thread([ranges = std::move(ranges)] {
            for (const std::span<std::byte> range : ranges)
                PrefaultPages(range);
        });
    } catch (const std::system_error&) {
        // Without a thread the pages fault in when they are first written, as they would anyway.
    }
}

BackgroundPrefault::~BackgroundPrefault() {
    if (thread_.joinable())
        thread_.join();
}

}  // namespace platform
