#include "platform/processor.h"

#if defined(__x86_64__)
// The C library's header is C: its inline functions return _Bool, which
// clang's C++ does not know.
#if defined(__clang__)
#define _Bool bool
#endif
#include <sys/platform/x86.h>
#if defined(__clang__)
#undef _Bool
#endif
#endif

namespace platform {

// glibc's "active" already counts the registers the system saves.
ProcessorFeatures Processor() {
  ProcessorFeatures features;
#if defined(__x86_64__)
  features.sha = CPU_FEATURE_ACTIVE(SHA) && CPU_FEATURE_ACTIVE(SSSE3) &&
                 CPU_FEATURE_ACTIVE(SSE4_1);
  features.avx2 = CPU_FEATURE_ACTIVE(AVX2);
  features.avx512bw =
      CPU_FEATURE_ACTIVE(AVX512F) && CPU_FEATURE_ACTIVE(AVX512BW);
#endif
  return features;
}

}  // namespace platform
