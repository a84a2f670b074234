/*
 * Passes the range to madvise as a hint, ignoring the result; elsewhere does nothing.
 */
#include "platform/memory.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace platform {

void AdviseHugePages([[maybe_unused]] void* start, [[maybe_unused]] std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(start, size, MADV_HUGEPAGE);
#endif
}

}  // namespace platform
