#ifndef DRAVONE_PLATFORM_PROCESSOR_H_
#define DRAVONE_PLATFORM_PROCESSOR_H_

namespace platform {

// The instructions beyond x86-64's baseline that the program takes where
// the processor has them, and the system saves their registers. All false
// off x86-64.
struct ProcessorFeatures {
  // SHA-256's, with SSSE3 and SSE4.1 beside them.
  bool sha = false;
  bool avx2 = false;
  // AVX-512's foundation and its byte instructions.
  bool avx512bw = false;
};

// The one place the program learns them (posix/processor.cc,
// win32/processor.cc). On Linux the C library asked as it started, for
// itself, and its answers cost nothing; on Windows each call asks the
// processor, microseconds on a virtual machine: callers ask once, and only
// when they need the answer.
ProcessorFeatures Processor();

}  // namespace platform

#endif  // DRAVONE_PLATFORM_PROCESSOR_H_
