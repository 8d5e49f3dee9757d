// Whole starts of the program on lists of any bytes, read a few bytes at a
// time so that lines, line ends and characters cross blocks, as bytes or as
// UTF-16 of either byte order, against the run oracle: lines passed over
// without being read whole must be exactly those not due.
//
// Input: year (2 bytes, low first), month, day (a byte each, taken modulo
// their ranges), the most bytes a read after the first gives (a byte; 0
// for no limit), the list's form (a byte: 1 UTF-16LE, 2 UTF-16BE, else
// bytes), then the list: its bytes, or its UTF-16 after the byte-order
// mark.
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/chunked_files.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/run_oracle.h"
#include "reminders/alert.h"
#include "support/event_summary.h"
#include "support/faulty_files.h"
#include "support/scripted_platform.h"
#include "support/temp_directory.h"
#include "textio/text_file.h"

namespace {

using namespace testing_support;

constexpr std::size_t kHeaderSize = 6;

// No beeps logged: an alert makes four hundred.
class QuietBoxes : public ScriptedBoxes {
 public:
  using ScriptedBoxes::ScriptedBoxes;
  void Beep() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  static TempDirectory directory;
  if (size < kHeaderSize) return 0;
  RunInputs inputs;
  inputs.clock.year = static_cast<std::uint16_t>(data[0] | data[1] << 8);
  inputs.clock.month = static_cast<std::uint16_t>(1 + data[2] % 12);
  inputs.clock.day = static_cast<std::uint16_t>(1 + data[3] % 31);
  const std::size_t chunk = data[4] == 0 ? std::string::npos : data[4];
  const std::string mark = data[5] == 1   ? "\xFF\xFE"
                           : data[5] == 2 ? "\xFE\xFF"
                                          : "";
  inputs.first_parameter = "n";
  inputs.list =
      mark + std::string(reinterpret_cast<const char*>(data) + kHeaderSize,
                         size - kHeaderSize);
  std::filesystem::remove("dravone.tim");
  std::filesystem::remove("dravone.txt");
  WriteBytes("dravone.txt", *inputs.list);

  ScriptedPlatform scripted;
  fuzz_support::ChunkedFiles files(chunk);
  QuietBoxes boxes(scripted.log);
  scripted.clock.Set(inputs.clock);
  scripted.process.SetFirstArgument(inputs.first_parameter);
  const int exit_code =
      RunToExitCode({files, scripted.clock, boxes, scripted.process});
  const ExpectedRun expected =
      ExpectRun(inputs, FormatAlertMoment(scripted.clock, inputs.clock));
  FUZZ_CHECK(exit_code == expected.exit_code);
  FUZZ_CHECK(BoxTexts(scripted.log) == expected.message_boxes);
  return 0;
}
