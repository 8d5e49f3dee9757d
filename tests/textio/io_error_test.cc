/*
 * Checks that CheckIo throws nothing with no error stored, throws a stored 106 as an EInOutError
 * with its message and a non-null address, and leaves no error pending afterwards.
 */
#include "textio/io_error.h"

#include <gtest/gtest.h>

#include "textio/exceptions.h"

namespace {

TEST(IoErrorTest, CheckIoRaisesThePendingErrorOnceAndPointsAtItsCaller) {
  TakeIoError();
  EXPECT_NO_THROW(CheckIo());
  StoreIoError(106);
  try {
    CheckIo();
    FAIL() << "no error raised";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.ErrorCode(), 106);
    EXPECT_STREQ(error.what(), "Invalid numeric input");
    EXPECT_STREQ(error.ClassName(), "EInOutError");
    EXPECT_NE(error.Address(), nullptr);
  }
  EXPECT_EQ(TakeIoError(), 0);
}

}  // namespace
