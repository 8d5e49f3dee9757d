#ifndef DRAVONE_PLATFORM_PORTABLE_CPUID_H_
#define DRAVONE_PLATFORM_PORTABLE_CPUID_H_

#include "platform/processor.h"

namespace platform {

// The processor's own answers that tell the features: cpuid's leaf 1 ECX
// and leaf 7 EBX (0 where the processor has no leaf 7), and the low half
// of XCR0, the registers the system saves (0 where leaf 1 lacks OSXSAVE:
// xgetbv then faults).
struct CpuidAnswers {
  unsigned leaf1_ecx = 0;
  unsigned leaf7_ebx = 0;
  unsigned xcr0 = 0;
};

ProcessorFeatures FeaturesFrom(const CpuidAnswers& answers);

// Asks the processor itself, for a system whose C library keeps no answers:
// Windows. Held to the C library's answers on Linux.
ProcessorFeatures AskTheProcessor();

}  // namespace platform

#endif  // DRAVONE_PLATFORM_PORTABLE_CPUID_H_
