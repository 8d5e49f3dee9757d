/*
 * Checks that FeaturesFrom turns the leaf 1 ECX, leaf 7 EBX and XCR0 values of a CpuidAnswers into
 * the SHA, AVX2 and AVX-512BW flags of ProcessorFeatures. Each case clears one prerequisite bit
 * from values that have all of them set.
 */
#include "platform/portable/cpuid.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The trailing dash keeps an empty feature set visible as - rather than an empty string.
std::string Show(const platform::ProcessorFeatures& features) {
  return std::string(features.sha ? "SHA " : "") +
         (features.avx2 ? "AVX2 " : "") +
         (features.avx512bw ? "AVX-512BW " : "") + "-";
}

// The bits as Intel's manual gives them: leaf 1 ECX, leaf 7 EBX, XCR0.
constexpr unsigned kLeaf1 = 1u << 9 | 1u << 19 | 1u << 27 | 1u << 28;
constexpr unsigned kLeaf7 = 1u << 5 | 1u << 16 | 1u << 29 | 1u << 30;
constexpr unsigned kXcr0 = 1u << 1 | 1u << 2 | 1u << 5 | 1u << 6 | 1u << 7;

// Each feature needs every bit it rests on, and no other bit stands in for
// one of them.
TEST(CpuidTest, EachFeatureNeedsEveryBitItRestsOn) {
  EXPECT_EQ(Show(platform::FeaturesFrom({kLeaf1, kLeaf7, kXcr0})),
            "SHA AVX2 AVX-512BW -");
  // Inverting every value sets all other bits but clears each needed one, so no feature may come
  // from a bit outside its list.
  EXPECT_EQ(Show(platform::FeaturesFrom({~kLeaf1, ~kLeaf7, ~kXcr0})), "-");
  const struct {
    const char* bit;
    platform::CpuidAnswers cleared;
    const char* features;
  } cases[] = {
      {"SSSE3", {kLeaf1 & ~(1u << 9), kLeaf7, kXcr0}, "AVX2 AVX-512BW -"},
      {"SSE4.1", {kLeaf1 & ~(1u << 19), kLeaf7, kXcr0}, "AVX2 AVX-512BW -"},
      {"OSXSAVE", {kLeaf1 & ~(1u << 27), kLeaf7, kXcr0}, "SHA -"},
      {"AVX", {kLeaf1 & ~(1u << 28), kLeaf7, kXcr0}, "SHA -"},
      {"AVX2", {kLeaf1, kLeaf7 & ~(1u << 5), kXcr0}, "SHA AVX-512BW -"},
      {"AVX512F", {kLeaf1, kLeaf7 & ~(1u << 16), kXcr0}, "SHA AVX2 -"},
      {"SHA", {kLeaf1, kLeaf7 & ~(1u << 29), kXcr0}, "AVX2 AVX-512BW -"},
      {"AVX512BW", {kLeaf1, kLeaf7 & ~(1u << 30), kXcr0}, "SHA AVX2 -"},
      {"SSE state", {kLeaf1, kLeaf7, kXcr0 & ~(1u << 1)}, "SHA -"},
      {"AVX state", {kLeaf1, kLeaf7, kXcr0 & ~(1u << 2)}, "SHA -"},
      {"mask state", {kLeaf1, kLeaf7, kXcr0 & ~(1u << 5)}, "SHA AVX2 -"},
      {"ZMM low state", {kLeaf1, kLeaf7, kXcr0 & ~(1u << 6)}, "SHA AVX2 -"},
      {"ZMM high state", {kLeaf1, kLeaf7, kXcr0 & ~(1u << 7)}, "SHA AVX2 -"},
  };
  // Read off the table: SHA needs SSSE3, SSE4.1 and its own bit, and no XCR0 state. AVX2 needs
  // OSXSAVE, AVX, its bit, and SSE and AVX state. AVX-512BW needs OSXSAVE, AVX, AVX512F, its bit
  // and all five state bits, but not the AVX2 bit.
  for (const auto& c : cases) {
    EXPECT_EQ(Show(platform::FeaturesFrom(c.cleared)), c.features)
        << "without " << c.bit;
  }
}

}  // namespace
