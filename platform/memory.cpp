#include "platform/memory.h"

#include <cstdint>
#include <system_error>
#include <vector>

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

std::size_t PageSize() {
#if defined(__linux__)
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#else
    return 4096;
#endif
}

// Keeps the whole pages inside the range out of child processes.
void KeepFromChildren([[maybe_unused]] std::span<std::byte> range) {
#if defined(__linux__) && defined(MADV_DONTFORK)
    const std::size_t page = PageSize();
    const auto address = reinterpret_cast<std::uintptr_t>(range.data());
    const std::uintptr_t first = (address + page - 1) / page * page;
    const std::uintptr_t end = (address + range.size()) / page * page;
    if (first < end)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTFORK);
#endif
}

}  // namespace

BackgroundPrefault::BackgroundPrefault(std::span<const std::span<std::byte>> ranges) {
    // A page fault takes no lock on the whole address space where a range advice does, so the
    // pages are touched rather than asked for: the toolkit's mappings go on meanwhile.
    std::vector<std::span<std::byte>> work(ranges.begin(), ranges.end());
    try {
        thread_ = std::thread([this, work = std::move(work)] {
            const std::size_t page = PageSize();
            for (const std::span<std::byte> range : work) {
                AdviseHugePages(range.data(), range.size());
                KeepFromChildren(range);
                for (std::size_t i = 0; i < range.size(); i += page) {
                    if (stop_.load(std::memory_order_relaxed))
                        return;
                    *static_cast<volatile std::byte*>(&range[i]) = std::byte{0};
                }
            }
        });
    } catch (const std::system_error&) {
        // Without the thread the pages fault in when they are first written, as they would.
    }
}

BackgroundPrefault::~BackgroundPrefault() {
    stop_.store(true, std::memory_order_relaxed);
    if (thread_.joinable())
        thread_.join();
}

}  // namespace platform
