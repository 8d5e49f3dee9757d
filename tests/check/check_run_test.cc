/*
 * Runs the whole checker in process through RunCheck, on real files in a fresh temporary folder.
 * The clock, language and known folders are scripted, and the file layer can be told to fail a
 * chosen call. Standard output and standard error are recorded. Each test writes a list and
 * perhaps a last-run record, calls Check with arguments, and compares the exit code and the exact
 * text. The codes seen here are 0 for a clean check or a preview, 1 when findings are reported,
 * and 2 when the list cannot be read or an argument is wrong.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "check/recorded_output.h"
#include "check/run_check.h"
#include "support/clock_readings.h"
#include "support/faulty_files.h"
#include "support/scripted_platform.h"
#include "support/temp_directory.h"
#include "textio/text_file.h"

namespace {

using namespace testing_support;

// Each byte of `latin1` a UTF-16 character, after the byte-order mark.
std::string Utf16(const std::string& latin1, bool big_endian) {
  // Only Latin-1 text is meant here: each byte becomes one unit with a zero byte beside it. For
  // example, "Olá" little-endian becomes FF FE 4F 00 6C 00 E1 00.
  std::string units = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char byte : latin1) {
    units += big_endian ? std::string{'\0', byte} : std::string{byte, '\0'};
  }
  return units;
}

// Whole runs of the checker in the test process, on real files in a fresh
// folder, on 2026-03-01.
class CheckRunTest : public ::testing::Test {
 protected:
  // Every run sees 2026-03-01 10:00:00. This date decides which days are past and where --days
  // starts counting.
  CheckRunTest() : clock_(log_) { clock_.Set(At(2026, 3, 1, 10, 0, 0)); }

  // Both outputs are cleared so each expectation sees only this run's text.
  int Check(const std::vector<std::string>& arguments) {
    out_.text.clear();
    err_.text.clear();
    return RunCheck(arguments,
                    {files_, clock_, language_, out_, err_, folders_});
  }

  TempDirectory directory_;
  EventLog log_;
  FaultyFiles files_;
  ScriptedClock clock_;
  FixedLanguage language_;
  FixedKnownFolders folders_;
  RecordedOutput out_;
  RecordedOutput err_;
};

TEST_F(CheckRunTest, ReadsTheListAsTheProgramDoes) {
  // A UTF-8 byte-order mark is passed over, and a lone LF, a lone CR and
  // CR LF each end a line.
  WriteBytes("dravone.txt",
             "\xEF\xBB\xBF"
             "2026-05-17 a\n0000-00-00 b\r2026-5-17 c\r\n"
             "\r\n0000-13-01 d");
  EXPECT_EQ(Check({}), 1);
  EXPECT_EQ(out_.text,
            "dravone.txt:3: date \"2026-5-17\" is read as 2026-05-07; text "
            "\"\"\n"
            "dravone.txt:5: never shown: there is no month 13\n"
            "dravone.txt: 5 lines read, 3 reminders, 2 findings\n");
  EXPECT_EQ(err_.text, "");

  // A list with no findings gives exit code 0.
  WriteBytes("dravone.txt", "0000-00-00 Bom dia\r\n2026-12-25 Natal\r\n");
  EXPECT_EQ(Check({}), 0);
  EXPECT_EQ(out_.text, "dravone.txt: 2 lines read, 2 reminders, 0 findings\n");

  // Notepad's "Unicode" and "Unicode big endian": "0000-00-00 Olá" and an
  // empty line, read through their byte-order mark.
  for (const bool big_endian : {false, true}) {
    // The empty line counts among the lines read, but not as a reminder.
    const std::string list = Utf16("0000-00-00 Ol\xE1\r\n\r\n", big_endian);
    WriteBytes("dravone.txt", list);
    EXPECT_EQ(Check({}), 0) << testing::PrintToString(list);
    EXPECT_EQ(out_.text, "dravone.txt: 2 lines read, 1 reminder, 0 findings\n");
    // The same without its mark: that one finding, and none of the NUL
    // beside each character.
    const std::string unmarked =
        Utf16(
            "0000-00-00 Ol\xE1\r\n2026-12-25 Natal\r\n\r\nAnos:\r\n"
            "0000-07-14 Anos da In\xEAs\r\n",
            big_endian)
            .substr(2);
    // substr(2) drops the mark, and a byte 26 and one more line follow the text. Exactly one
    // finding is still reported, the UTF-16 one, first; the rest of the output is the summary line
    // alone.
    WriteBytes("dravone.txt", unmarked + "\x1A\r\nx\r\n");
    EXPECT_EQ(Check({}), 1);
    const std::size_t first_end = out_.text.find('\n');
    EXPECT_EQ(out_.text.substr(0, first_end),
              "dravone.txt:1: the list looks like UTF-16 (Windows' "
              "\"Unicode\") saved without its byte-order mark, so the program "
              "reads it byte by byte and finds no dates: save it again as "
              "\"Unicode\" or \"UTF-8 with BOM\" (in Notepad: Save As, "
              "Encoding)")
        << testing::PrintToString(unmarked);
    const std::string rest = out_.text.substr(first_end + 1);
    EXPECT_EQ(rest.rfind("dravone.txt: ", 0), 0u) << out_.text;
    EXPECT_NE(rest.find(" reminders, 1 finding\n"), std::string::npos)
        << out_.text;
    EXPECT_EQ(rest.find('\n'), rest.size() - 1) << out_.text;
  }
  // Text with NUL bytes of its own is no UTF-16.
  WriteBytes("dravone.txt", std::string("0000-00-00 a\0b\0c\0d\0\r\n", 22));
  EXPECT_EQ(Check({}), 1);
  EXPECT_EQ(out_.text.find("UTF-16"), std::string::npos) << out_.text;
}

// A byte 26 followed only by line ends, or by nothing at all, gives no finding. Columns count
// characters, not bytes: in the é case the marker is the 13th character but the 14th byte.
TEST_F(CheckRunTest, CountsTheLinesAnEndMarkerHides) {
  struct {
    std::string list;
    std::string expected;
  } const cases[] = {
      {"0000-00-00 a\r\n", ""},
      {"0000-00-00 a\r\n\x1A", ""},
      {"0000-00-00 a\r\n\x1A\r\n\r\n", ""},
      {"0000-00-00 a\x1A tail\r\n0000-00-00 b\r\n\r\n0000-00-00 c",
       "dravone.txt:1:13: byte 26 ends the list here: the 3 lines after it "
       "are never read\n"},
      {"0000-00-00 a\r\n\x1A"
       "0000-00-00 b\x1A\x1A\r\n",
       "dravone.txt:2:1: byte 26 ends the list here: the line after it is "
       "never read\n"},
      {"\x1A"
       "0000-00-00 b",
       "dravone.txt:1:1: byte 26 ends the list here: the line after it is "
       "never read\n"},
      {"0000-00-00 \xC3\xA9\x1A\r\nx",
       "dravone.txt:1:13: byte 26 ends the list here: the line after it is "
       "never read\n"},
      {"0\x1A\r\nx",
       "dravone.txt:1: line too short to be read (1 character): never shown\n"
       "dravone.txt:1:2: byte 26 ends the list here: the line after it is "
       "never read\n"},
  };
  for (const auto& c : cases) {
    WriteBytes("dravone.txt", c.list);
    Check({});
    // The findings are everything before the summary line, which is the last line to start with
    // the list name and ": ".
    const std::string findings =
        out_.text.substr(0, out_.text.rfind("dravone.txt: "));
    EXPECT_EQ(findings, c.expected) << testing::PrintToString(c.list);
  }
}

TEST_F(CheckRunTest, HugeLinesAreReadInPieces) {
  // Each long line holds 3 blocks and 5 bytes of x, so it spans four blocks. With the 11 bytes of
  // "0000-00-00 " before it, the & and the 0x81 both stand at column 11 + 196613 + 1 = 196625.
  const std::string text(3 * kTextReadBlockSize + 5, 'x');
  WriteBytes("dravone.txt", "0000-00-00 " + text + "&\r\n2020-01-01 y\r\n" +
                                "0000-00-00 " + text + "\x81" + "\r\n");
  EXPECT_EQ(Check({}), 1);
  EXPECT_EQ(
      out_.text,
      "dravone.txt:1:196625: a single \"&\" is hidden and underlines the next "
      "character (write \"&&\" for \"&\"): the box shows \"" +
          std::string(60, 'x') +
          "...\"\n"
          "dravone.txt:2: never shown again: its last day, 2020-01-01, "
          "is past\n"
          "dravone.txt:3:196625: byte 0x81 is neither UTF-8 nor Windows-1252: "
          "the box shows \"" +
          std::string(60, 'x') +
          "...\"\n"
          "dravone.txt: 3 lines read, 2 reminders, 3 findings\n");
}

// A record passes when it is empty, shorter than seven numbers, or followed by other text. Signs,
// leading zeros, a $ form and values past 16 bits also pass. Letters, a date with dashes, a value
// past 2147483647 and -2147483648 itself are each blamed on the number where they stand, counted
// from 1.
TEST_F(CheckRunTest, ALastRunRecordThatStopsTheNextStart) {
  struct {
    std::string record;
    std::string expected;
  } const cases[] = {
      {"2026 2 28 9 5 3 7\r\n", ""},
      {"", ""},
      {"2026 2 28\r\n", ""},
      {"2026 2 28 9 5 3 7 then anything\r\nmore", ""},
      {"+7 007 $1F 65537 -0 0 0", ""},
      {"abc def",
       "sub/dravone.tim: number 1 is not a valid number (letters, or out of "
       "range): the next start will end in the error report \"Invalid "
       "numeric input.\" instead of showing any reminder; deleting "
       "sub/dravone.tim clears it\n"},
      {"2026-02-28 10:00", "sub/dravone.tim: number 1 "},
      {"2026 2 28 2147483648", "sub/dravone.tim: number 4 "},
      {"2026 2 28 9 5 3 7x\r\n", "sub/dravone.tim: number 7 "},
      {"-2147483648", "sub/dravone.tim: number 1 "},
  };
  std::filesystem::create_directory("sub");
  WriteBytes("sub/dravone.txt", "0000-00-00 a\r\n");
  for (const auto& c : cases) {
    WriteBytes("sub/dravone.tim", c.record);
    EXPECT_EQ(Check({"sub/dravone.txt"}), c.expected.empty() ? 0 : 1)
        << c.record;
    const std::string findings =
        out_.text.substr(0, out_.text.rfind("sub/dravone.txt: "));
    // Only a prefix of each expected finding is compared, so most cases spell out just the record
    // and the number blamed.
    EXPECT_EQ(findings.substr(0, c.expected.size()), c.expected) << c.record;
    EXPECT_EQ(findings.empty(), c.expected.empty()) << c.record;
    // The check only reads the record: every case leaves its bytes exactly as written.
    EXPECT_EQ(ReadBytes("sub/dravone.tim"), c.record) << "left as it was";
  }
}

// The record judged is the one in the list's own folder, however the list
// is named: each folder on the way holds a record of its own, and only the
// list's is damaged.
TEST_F(CheckRunTest, TheRecordBesideTheListWhateverItsPath) {
  // Every folder from here down to a/b holds a valid record, so only a/b/c's damaged one can
  // produce a "number 1" finding.
  std::filesystem::create_directories("a/b/c");
  for (const char* folder : {".", "a", "a/b"}) {
    WriteBytes(std::string(folder) + "/dravone.tim", "2026 2 28\r\n");
  }
  WriteBytes("a/b/c/dravone.tim", "abc\r\n");
  WriteBytes("a/b/c/dravone.txt", "0000-00-00 a\r\n");
  const std::string here = std::filesystem::current_path().string();
  std::vector<std::string> lists = {"a/b/c/dravone.txt",
                                    "./a/b/../b/c/dravone.txt",
                                    here + "/a/b/c/dravone.txt"};
#ifdef _WIN32
  // On Windows, backslashes separate folders as well, alone or mixed with slashes.
  lists.push_back("a\\b\\c\\dravone.txt");
  lists.push_back("a/b\\c/dravone.txt");
#endif
  for (const std::string& list : lists) {
    // The record's name is the list's name with its last three bytes replaced by "tim". For
    // example, ./a/b/../b/c/dravone.txt gives ./a/b/../b/c/dravone.tim, and the finding names the
    // record with the path spelled that same way.
    const std::string record = list.substr(0, list.size() - 3) + "tim";
    EXPECT_EQ(Check({list}), 1) << list;
    EXPECT_EQ(out_.text.substr(0, out_.text.find(": number 1 ")), record)
        << list;
  }
}

TEST_F(CheckRunTest, ARecordTheStartCannotWrite) {
  // The start cannot read these, so it creates a record in their place,
  // and that fails too.
  const std::string not_a_file =
      "sub/dravone.tim: it is not an ordinary file (a folder, a FIFO or a "
      "device), or you may neither read nor write it: the next start will "
      "end in the error report \"I/O error 103.\" instead of showing any "
      "reminder; delete it: the next start creates a new one\n";
  struct Case {
    std::string form;
    std::string expected;
  };
  // Each case expects its own finding followed by the summary line. A folder record is tried on
  // every platform; a FIFO and the two links are tried only outside Windows.
  std::vector<Case> cases = {{"folder", not_a_file}};
#ifndef _WIN32
  cases.push_back({"fifo", not_a_file});
  cases.push_back(
      {"loop",
       "sub/dravone.tim: it is a loop of symbolic links: the next start will "
       "end in the error report \"I/O error 103.\" instead of showing any "
       "reminder; delete it: the next start creates a new one\n"});
  cases.push_back(
      {"link",
       "sub/dravone.tim: it is a symbolic link into a folder that does not "
       "exist: the next start will end in the error report \"I/O error "
       "103.\" instead of showing any reminder; point the link into a folder "
       "you may write, or delete the link: the next start creates a new "
       "record\n"});
#endif
  std::filesystem::create_directory("sub");
  WriteBytes("sub/dravone.txt", "0000-00-00 a\r\n");
  for (const auto& c : cases) {
    // remove_all clears whatever the previous case left, a folder included. For a link it removes
    // the link itself, not its target.
    std::filesystem::remove_all("sub/dravone.tim");
    const std::string& form = c.form;
    if (form == "folder") std::filesystem::create_directory("sub/dravone.tim");
#ifndef _WIN32
    if (form == "fifo") {
      ASSERT_EQ(mkfifo("sub/dravone.tim", 0644), 0);
    }
    if (form == "loop") {
      // The link sits in sub and points at dravone.tim, which resolves to the link itself.
      std::filesystem::create_symlink("dravone.tim", "sub/dravone.tim");
    }
    if (form == "link") {
      std::filesystem::create_symlink("gone/dravone.tim", "sub/dravone.tim");
    }
#endif
    EXPECT_EQ(Check({"sub/dravone.txt"}), 1) << form;
    EXPECT_EQ(out_.text, c.expected +
                             "sub/dravone.txt: 1 line read, 1 reminder, 1 "
                             "finding\n")
        << form;
    // symlink_status looks at the link itself rather than its target, so this checks that each
    // form is left exactly as it was made.
    EXPECT_EQ(std::filesystem::symlink_status("sub/dravone.tim").type(),
              form == "folder" ? std::filesystem::file_type::directory
              : form == "fifo" ? std::filesystem::file_type::fifo
                               : std::filesystem::file_type::symlink)
        << form << " left as it was";
  }

  // Faults of the system where it probes: a record held open elsewhere, and
  // a folder that refuses a new file.
  const auto fail_next_probe = [&](int error) {
    // Counts the probes the file layer has seen so far in this test, so made + 1 picks the very
    // next probe to fail with the given error.
    int made = 0;
    for (const FileCallRecord& call : files_.file_calls()) {
      made += call.call == FileCall::kProbeForWriting;
    }
    files_.FailFileCall(FileCall::kProbeForWriting, made + 1, error);
  };
  std::filesystem::remove_all("sub/dravone.tim");
  WriteBytes("sub/dravone.tim", "2026 2 28\r\n");
  fail_next_probe(32);
  EXPECT_EQ(Check({"sub/dravone.txt"}), 1);
  EXPECT_EQ(out_.text.substr(0, out_.text.find('\n')),
            "sub/dravone.tim: another program holds it open: the next start "
            "will end in the error report \"I/O error 32.\" instead of "
            "showing any reminder; close that program");
  // Held by a writer, Windows refuses the start's open for reading.
  int opens = 0;
  for (const FileCallRecord& call : files_.file_calls()) {
    opens += call.call == FileCall::kOpenForReading;
  }
  // The list's open comes first.
  files_.FailFileCall(FileCall::kOpenForReading, opens + 2, 32);
  EXPECT_EQ(Check({"sub/dravone.txt"}), 1);
  EXPECT_EQ(out_.text.substr(0, out_.text.find('\n')),
            "sub/dravone.tim: another program holds it open: the next start "
            "will end in the error report \"I/O error 104.\" instead of "
            "showing any reminder; close that program");
  std::filesystem::remove("sub/dravone.tim");
  // With the record removed, the failed probe stands for creating a new one. The finding blames
  // the folder, and no record is left behind.
  fail_next_probe(5);
  EXPECT_EQ(Check({"sub/dravone.txt"}), 1);
  EXPECT_EQ(out_.text.substr(0, out_.text.find('\n')),
            "sub/dravone.tim: it cannot be created there: the folder is "
            "read-only for you: the next start will end in the error report "
            "\"I/O error 103.\" instead of showing any reminder; keep the "
            "list in a folder you may write, or make this one writable");
  EXPECT_FALSE(std::filesystem::exists("sub/dravone.tim"));

  // A full disk lets the start create its record and fails the writes, so
  // theirs is the error that ends it, as for an empty record.
  for (const bool empty_record : {false, true}) {
    // The second pass puts an empty record in place first; both passes must give the same finding,
    // naming 112.
    if (empty_record) WriteBytes("sub/dravone.tim", "");
    fail_next_probe(112);
    EXPECT_EQ(Check({"sub/dravone.txt"}), 1);
    EXPECT_EQ(out_.text.substr(0, out_.text.find('\n')),
              "sub/dravone.tim: its disk has no room left for it: the next "
              "start will end in the error report \"I/O error 112.\" instead "
              "of showing any reminder; free some space on that disk")
        << empty_record;
  }
}

TEST_F(CheckRunTest, ARecordThatCannotBeRead) {
  WriteBytes("dravone.txt", "0000-00-00 a\r\n");
  WriteBytes("dravone.tim", "2026 2 28\r\n");
  // The list's open and reads come first: the record's read is the third.
  files_.FailFileCall(FileCall::kRead, 3, 1117);
  EXPECT_EQ(Check({}), 1);
  // A finding about the record still lets the list be counted in the summary.
  EXPECT_EQ(out_.text,
            "dravone.tim: cannot be read (error 1117): the next start will end "
            "in the error report \"I/O error 1117.\" instead of showing any "
            "reminder; deleting dravone.tim clears it\n"
            "dravone.txt: 1 line read, 1 reminder, 1 finding\n");
}

TEST_F(CheckRunTest, AListThatCannotBeRead) {
  // With no list in the fresh folder, the exit code is 2, the message goes to standard error, and
  // standard output stays empty.
  EXPECT_EQ(Check({}), 2);
  EXPECT_EQ(err_.text,
            "dravone-check: dravone.txt: cannot read the list: no such file "
            "(error 2)\n");
  EXPECT_EQ(out_.text, "");

  std::filesystem::create_directory("folder");
  // A folder given as the list, with or without a trailing slash, is answered by naming the
  // dravone.txt inside it.
  EXPECT_EQ(Check({"folder"}), 2);
  EXPECT_EQ(err_.text,
            "dravone-check: folder: cannot read the list: it is a folder; the "
            "list in it is folder/dravone.txt\n");
  EXPECT_EQ(Check({"--on", "2026-03-01", "folder/"}), 2);
  EXPECT_EQ(err_.text,
            "dravone-check: folder/: cannot read the list: it is a folder; "
            "the list in it is folder/dravone.txt\n");

  EXPECT_EQ(Check({"--on", "2026-03-01", "missing/list.txt"}), 2);
  EXPECT_EQ(
      err_.text,
      "dravone-check: missing/list.txt: cannot read the list: a folder in "
      "its name does not exist (error 3)\n");

  // A read that fails past the first block: what was read is reported, and
  // the failure ends the check.
  WriteBytes("dravone.txt",
             "0000-13-01 a\r\n" + std::string(kTextReadBlockSize, 'x'));
  files_.FailFileCall(FileCall::kRead, 2, 1117);
  EXPECT_EQ(Check({}), 2);
  EXPECT_EQ(out_.text, "dravone.txt:1: never shown: there is no month 13\n");
  EXPECT_EQ(err_.text,
            "dravone-check: dravone.txt: cannot read the list: the device "
            "failed to read it (error 1117)\n");
}

TEST_F(CheckRunTest, NoListHereNamesTheOneInDocuments) {
  const std::string no_list =
      "dravone-check: dravone.txt: cannot read the list: no such file "
      "(error 2)\n";
  const std::string in_documents =
      "dravone-check: at login Dravone starts in your Documents folder, whose "
      "list is Documentos/dravone.txt; to check it: dravone-check "
      "\"Documentos/dravone.txt\"\n";
  std::filesystem::create_directory("Documentos");
  WriteBytes("Documentos/dravone.txt", "0000-00-00 Bom dia\r\n");
  std::filesystem::create_directory("Vazia");
  struct {
    std::string documents;
    std::vector<std::string> arguments;
    std::string err;
  } const cases[] = {
      {"Documentos", {}, no_list + in_documents},
      {"Documentos", {"--days", "2"}, no_list + in_documents},
      {"Documentos", {"dravone.txt"}, no_list + in_documents},
      // Another list, or no list in Documents either, or no Documents.
      {"Documentos",
       {"outra.txt"},
       "dravone-check: outra.txt: cannot read the list: no such file (error "
       "2)\n"},
      {"Vazia", {}, no_list},
      {"", {}, no_list},
  };
  // The Documents hint is added only when the default list name is sought (with no arguments, with
  // --days, or spelled out) and Documents holds a list. Another list name, an empty Documents
  // folder, or no Documents folder at all gets the plain error alone.
  for (const auto& c : cases) {
    folders_.documents = c.documents;
    EXPECT_EQ(Check(c.arguments), 2) << c.documents;
    EXPECT_EQ(err_.text, c.err) << c.documents;
    EXPECT_EQ(out_.text, "");
  }

  // A list here that cannot be read is the one to mend.
  std::filesystem::create_directory("dravone.txt");
  folders_.documents = "Documentos";
  EXPECT_EQ(Check({}), 2);
  EXPECT_EQ(err_.text.find("Documents"), std::string::npos) << err_.text;

  language_.tag = "pt_PT.UTF-8";
  std::filesystem::remove("dravone.txt");
  // With the Portuguese tag the hint is translated; only the hint's line, after the first line, is
  // compared.
  EXPECT_EQ(Check({}), 2);
  EXPECT_EQ(err_.text.substr(err_.text.find('\n') + 1),
            "dravone-check: ao iniciar sess\xC3\xA3o, o Dravone come\xC3\xA7"
            "a na pasta Documentos, cuja lista \xC3\xA9 "
            "Documentos/dravone.txt; para a verificar: dravone-check "
            "\"Documentos/dravone.txt\"\n");
}

TEST_F(CheckRunTest, ListsWhatEachDayShows) {
  WriteBytes("lista.txt",
             "0000-00-00 Todos & cada um\r\n2026-03-02 Segunda \xE0 tarde\r\n"
             "2026-3-2 x\r\n0000-03-04 Anos da Ana\r\n");
  EXPECT_EQ(Check({"lista.txt", "--from", "2026-03-01", "--to", "2026-03-04"}),
            0);
  EXPECT_EQ(out_.text,
            "2026-03-01:\n"
            "  lista.txt:1: Todos  cada um\n"
            "  lista.txt:3: \n"
            "2026-03-02:\n"
            "  lista.txt:1: Todos  cada um\n"
            "  lista.txt:2: Segunda \xC3\xA0 tarde\n"
            "  lista.txt:3: \n"
            "2026-03-03:\n"
            "  lista.txt:1: Todos  cada um\n"
            "  lista.txt:3: \n"
            "2026-03-04:\n"
            "  lista.txt:1: Todos  cada um\n"
            "  lista.txt:3: \n"
            "  lista.txt:4: Anos da Ana\n");

  WriteBytes("dravone.txt", "2026-03-03 x\r\n");
  // --days 3 counts from the clock's 2026-03-01, that day included, and a day with nothing to show
  // says so.
  EXPECT_EQ(Check({"--days", "3"}), 0);
  EXPECT_EQ(out_.text,
            "2026-03-01: nothing shown\n2026-03-02: nothing shown\n"
            "2026-03-03:\n  dravone.txt:1: x\n");
}

TEST_F(CheckRunTest, SpeaksTheUsersLanguage) {
  // The tag translates both the findings and the summary line. A bad --on date gives exit code 2,
  // with the usage line translated too.
  language_.tag = "pt_PT.UTF-8";
  WriteBytes("dravone.txt", "0000-13-01 a\r\n");
  EXPECT_EQ(Check({}), 1);
  EXPECT_EQ(out_.text,
            "dravone.txt:1: nunca \xC3\xA9 mostrada: n\xC3\xA3o h\xC3\xA1 "
            "m\xC3\xAAs 13\n"
            "dravone.txt: 1 linha lida, 0 lembretes, 1 problema\n");
  EXPECT_EQ(Check({"--on", "amanh\xC3\xA3"}), 2);
  EXPECT_EQ(err_.text,
            "dravone-check: \"amanh\xC3\xA3\" n\xC3\xA3o \xC3\xA9 uma data "
            "(AAAA-MM-DD); uso: dravone-check [FICHEIRO] [--on DATA | --from "
            "DATA --to DATA | --days N]\n");
  EXPECT_EQ(out_.text, "");
}

}  // namespace
