#include "platform/portable/cpuid.h"

namespace platform {

namespace {

// Leaf 1's ECX.
constexpr unsigned kSsse3 = 1u << 9, kSse41 = 1u << 19, kOsxsave = 1u << 27,
                   kAvx = 1u << 28;
// Leaf 7's EBX.
constexpr unsigned kAvx2 = 1u << 5, kAvx512f = 1u << 16, kSha = 1u << 29,
                   kAvx512bw = 1u << 30;
// XCR0: the SSE and AVX halves of the YMM registers; the mask registers
// and both halves of the ZMM ones.
constexpr unsigned kYmmSaved = 6, kZmmSaved = 0xE0;

bool HasAll(unsigned word, unsigned bits) { return (word & bits) == bits; }

}  // namespace

ProcessorFeatures FeaturesFrom(const CpuidAnswers& answers) {
  ProcessorFeatures features;
  // Every x86-64 system saves the SSE registers.
  features.sha = HasAll(answers.leaf7_ebx, kSha) &&
                 HasAll(answers.leaf1_ecx, kSsse3 | kSse41);
  if (!HasAll(answers.leaf1_ecx, kOsxsave | kAvx) ||
      !HasAll(answers.xcr0, kYmmSaved)) {
    return features;
  }
  features.avx2 = HasAll(answers.leaf7_ebx, kAvx2);
  features.avx512bw = HasAll(answers.xcr0, kZmmSaved) &&
                      HasAll(answers.leaf7_ebx, kAvx512f | kAvx512bw);
  return features;
}

#if defined(__x86_64__)
namespace {

struct CpuidResult {
  unsigned eax, ebx, ecx, edx;
};

CpuidResult Cpuid(unsigned leaf, unsigned subleaf) {
  CpuidResult r;
  __asm__("cpuid"
          : "=a"(r.eax), "=b"(r.ebx), "=c"(r.ecx), "=d"(r.edx)
          : "a"(leaf), "c"(subleaf));
  return r;
}

}  // namespace

ProcessorFeatures AskTheProcessor() {
  CpuidAnswers answers;
  const unsigned highest_leaf = Cpuid(0, 0).eax;
  answers.leaf1_ecx = Cpuid(1, 0).ecx;
  if (highest_leaf >= 7) answers.leaf7_ebx = Cpuid(7, 0).ebx;
  if (HasAll(answers.leaf1_ecx, kOsxsave)) {
    unsigned xcr0_high;
    __asm__("xgetbv" : "=a"(answers.xcr0), "=d"(xcr0_high) : "c"(0));
  }
  return FeaturesFrom(answers);
}
#else
ProcessorFeatures AskTheProcessor() { return {}; }
#endif

}  // namespace platform
