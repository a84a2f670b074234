#pragma once
// Advice to the system on large static storage.

#include <cstddef>

namespace platform {

// Asks for the range to be backed by huge pages where the system offers them, so that filling
// it faults in a few large pages instead of many small ones. Harmless where it is refused.
void AdviseHugePages(void* start, std::size_t size);

}  // namespace platform
