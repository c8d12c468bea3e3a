#include "common/allocator_settings.h"

#include <cstdlib>  // defines __GLIBC__ with the C library
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace noctavel {

void tuneAllocatorForReadAhead() {
  static std::once_flag once;
  std::call_once(once, [] {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
#endif
  });
}

}  // namespace noctavel
