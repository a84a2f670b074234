#pragma once
// Advice to the system on large static storage, and the backing of such storage with pages
// before the program writes it.

#include <atomic>
#include <cstddef>
#include <span>
#include <thread>

namespace platform {

// Asks for the range to be backed by huge pages where the system offers them, so that filling
// it faults in a few large pages instead of many small ones. Harmless where it is refused.
void AdviseHugePages(void* start, std::size_t size);

// Backs zero-filled static storage with writable pages, huge ones where the system offers
// them, on a thread of its own while the caller goes on, so that the writes that follow take
// no page faults. It writes a zero into each page in turn: the ranges must not be written while
// the object lives. When the object goes, the thread stops at the page it has reached. The
// pages are also kept out of child processes, so that a helper the toolkit forks does not make
// them copy-on-write.
class BackgroundPrefault {
  public:
    explicit BackgroundPrefault(std::span<const std::span<std::byte>> ranges);
    ~BackgroundPrefault();
    BackgroundPrefault(const BackgroundPrefault&) = delete;
    BackgroundPrefault& operator=(const BackgroundPrefault&) = delete;

  private:
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

}  // namespace platform
