#include "platform/processor.h"

#include <gtest/gtest.h>

#include "platform/portable/cpuid.h"

namespace {

// The Windows program asks the processor itself; here its reading is held
// to the C library's, which the Linux program takes.
TEST(ProcessorTest, AskingTheProcessorAgreesWithTheCLibrary) {
  const platform::ProcessorFeatures library = platform::Processor();
  const platform::ProcessorFeatures asked = platform::AskTheProcessor();
  EXPECT_EQ(asked.sha, library.sha);
  EXPECT_EQ(asked.avx2, library.avx2);
  EXPECT_EQ(asked.avx512bw, library.avx512bw);
}

}  // namespace
