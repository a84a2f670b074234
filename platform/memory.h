#pragma once
// Advice to the system on large static storage, and the early backing of it with pages.

#include <cstddef>
#include <span>
#include <thread>
#include <vector>

namespace platform {

// Asks for the range to be backed by huge pages where the system offers them, so that filling
// it faults in a few large pages instead of many small ones. Harmless where it is refused.
void AdviseHugePages(void* start, std::size_t size);

// Has the system back the ranges with writable zero pages, huge ones where it offers them, on
// a thread of its own: the program writes into them later without page faults. Writes may begin
// before the thread is done; they fault in the pages it has not reached yet themselves. The
// object waits for the thread when it goes. Harmless where the system refuses.
class BackgroundPrefault {
  public:
    explicit BackgroundPrefault(std::vector<std::span<std::byte>> ranges);
    ~BackgroundPrefault();
    BackgroundPrefault(const BackgroundPrefault&) = delete;
    BackgroundPrefault& operator=(const BackgroundPrefault&) = delete;

  private:
    std::thread thread_;
};

}  // namespace platform
