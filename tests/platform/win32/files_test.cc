/*
 * Checks the Windows file calls against the system itself. Failures return Windows error codes,
 * and files opened to read or created to write let other programs read them but not write them.
 * The probe for reading tolerates a writer, probing for writing changes nothing and agrees with
 * creating, and creating keeps the old bytes until EndHere cuts the file. OtherProgramsHandle
 * plays the other program by opening the file directly with CreateFileA.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "support/temp_directory.h"

namespace {

using platform::FileHandle;
using testing_support::ReadBytes;
using testing_support::TempDirectory;
using testing_support::WriteBytes;

platform::Files& files = platform::SystemFiles();

// A handle that another program holds on a file.
class OtherProgramsHandle {
 public:
  // error_ is declared after handle_, so it is initialised second and reads the handle just made;
  // GetLastError is taken at once, before any other call can change it.
  OtherProgramsHandle(const char* name, DWORD access, DWORD share)
      : handle_(CreateFileA(name, access, share, nullptr, OPEN_EXISTING, 0,
                            nullptr)),
        error_(handle_ == INVALID_HANDLE_VALUE ? GetLastError() : 0) {}
  ~OtherProgramsHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  DWORD error() const { return error_; }

 private:
  HANDLE handle_;
  DWORD error_;
};

// Because this handle shares everything, any refusal comes from the share mode of the handle that
// the tested code holds.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE;

TEST(Win32FilesTest, FailuresGiveTheSystemsNumber) {
  TempDirectory directory;
  CreateDirectoryA("folder", nullptr);
  FileHandle file;
  struct Case {
    const char* call;
    int error;
    int expected;
  };
  // The expected codes are Windows' own: 2 for file not found, 3 for path not found, 5 for access
  // denied; the calls run in order as the array is built.
  const Case cases[] = {
      {"open missing", files.OpenForReading("missing.txt", &file), 2},
      {"open in missing folder",
       files.OpenForReading("gone\\missing.txt", &file), 3},
      {"open folder", files.OpenForReading("folder", &file), 5},
      {"create in missing folder",
       files.CreateForWriting("gone\\new.txt", &file), 3},
      {"create folder", files.CreateForWriting("folder", &file), 5},
      {"probe missing", files.ProbeForReading("missing.txt"), 2},
      {"probe in missing folder", files.ProbeForReading("gone\\x.txt"), 3},
      {"probe folder", files.ProbeForReading("folder"), 5},
  };
  for (const Case& c : cases) EXPECT_EQ(c.error, c.expected) << c.call;
  // An empty name must fail, with any code.
  EXPECT_NE(files.ProbeForReading(""), 0);
}

TEST(Win32FilesTest, AnOpenFileMayBeReadButNotWrittenByOthers) {
  TempDirectory directory;
  WriteBytes("list.txt", "x");
  FileHandle file;
  ASSERT_EQ(files.OpenForReading("list.txt", &file), 0);
  // Read access succeeds and write access gets a sharing violation, so the tested handle shares
  // reading but not writing.
  EXPECT_EQ(OtherProgramsHandle("list.txt", GENERIC_READ, kShareAll).error(),
            0u);
  EXPECT_EQ(OtherProgramsHandle("list.txt", GENERIC_WRITE, kShareAll).error(),
            static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  EXPECT_EQ(files.Close(file), 0);

  // A file created for writing shares in the same way.
  ASSERT_EQ(files.CreateForWriting("list.txt", &file), 0);
  EXPECT_EQ(OtherProgramsHandle("list.txt", GENERIC_READ, kShareAll).error(),
            0u);
  EXPECT_EQ(OtherProgramsHandle("list.txt", GENERIC_WRITE, kShareAll).error(),
            static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  EXPECT_EQ(files.Close(file), 0);
}

TEST(Win32FilesTest, AFileHeldForWritingPassesOnlyTheProbe) {
  TempDirectory directory;
  WriteBytes("dravone.tim", "2024 5 17\r\n");
  const OtherProgramsHandle writer("dravone.tim", GENERIC_WRITE, kShareAll);
  ASSERT_EQ(writer.error(), 0u);
  FileHandle file;
  EXPECT_EQ(files.ProbeForReading("dravone.tim"), 0);
  // 32 is the sharing violation: opening and creating both refuse to work beside a writer, while
  // the probe accepts one.
  EXPECT_EQ(files.OpenForReading("dravone.tim", &file), 32);
  EXPECT_EQ(files.CreateForWriting("dravone.tim", &file), 32);
  // The content is unchanged, so the failed creation did not cut the file.
  EXPECT_EQ(ReadBytes("dravone.tim"), "2024 5 17\r\n");
}

// Whether a creation would do, found without creating or cutting anything.
TEST(Win32FilesTest, ProbesForWritingAsCreatingWouldFareAndChangesNothing) {
  TempDirectory directory;
  CreateDirectoryA("folder", nullptr);
  WriteBytes("data", "kept");
  WriteBytes("read-only", "kept");
  SetFileAttributesA("read-only", FILE_ATTRIBUTE_READONLY);
  const struct {
    const char* name;
    int expected;
    platform::FileKind kind;
  } cases[] = {
      {"data", 0, platform::FileKind::kFile},
      {"new", 0, platform::FileKind::kNothing},
      {"folder\\new", 0, platform::FileKind::kNothing},
      {"gone\\new", 3, platform::FileKind::kNothing},
      {"folder", 5, platform::FileKind::kFolder},
  };
  // ProbeForWriting gives 0 for an existing file or a new name in an existing folder, 3 when the
  // folder is missing and 5 for a folder, and KindOf reports what is already there.
  for (const auto& c : cases) {
    EXPECT_EQ(files.ProbeForWriting(c.name), c.expected) << c.name;
    EXPECT_EQ(files.KindOf(c.name), c.kind) << c.name;
  }
  {
    const OtherProgramsHandle writer("data", GENERIC_WRITE, kShareAll);
    ASSERT_EQ(writer.error(), 0u);
    EXPECT_EQ(files.ProbeForWriting("data"), 32);
  }
  EXPECT_EQ(ReadBytes("data"), "kept");
  // The probes created nothing where nothing was.
  EXPECT_EQ(GetFileAttributesA("new"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA("folder\\new"), INVALID_FILE_ATTRIBUTES);
  // A read-only file: denied on Windows, though an administrator under
  // Wine may write it; the probe says what the creation then does.
  const int probed = files.ProbeForWriting("read-only");
  // Probing did not cut the read-only file.
  EXPECT_EQ(ReadBytes("read-only"), "kept");
  FileHandle file;
  const int created = files.CreateForWriting("read-only", &file);
  if (created == 0) files.Close(file);
  // Only agreement is required, because whether the creation works depends on the system and the
  // user.
  EXPECT_EQ(probed, created);
  // Clearing the flag lets the file be removed afterwards, since Windows refuses to delete a
  // read-only file.
  SetFileAttributesA("read-only", FILE_ATTRIBUTE_NORMAL);
}

// The old bytes stay until the writer ends the file after its own.
TEST(Win32FilesTest, CreateWritesOverAFileThatEndsWhereTheWriterSays) {
  TempDirectory directory;
  WriteBytes("out.txt", "an older and longer content");
  FileHandle file;
  // Creating does not empty an existing file: its old bytes are still there.
  ASSERT_EQ(files.CreateForWriting("out.txt", &file), 0);
  EXPECT_EQ(ReadBytes("out.txt"), "an older and longer content");
  char buffer[16];
  std::size_t got = 99;
  // got starts at 99 to show that a failed Read sets it to 0; a handle made for writing refuses
  // reads with 5.
  EXPECT_EQ(files.Read(file, buffer, sizeof buffer, &got), 5);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(files.Write(file, "2024 5\r\n", 8), 0);
  // EndHere cuts the file at the current position, after the 8 bytes written, which drops the rest
  // of the older content.
  EXPECT_EQ(files.EndHere(file), 0);
  EXPECT_EQ(files.Close(file), 0);

  ASSERT_EQ(files.OpenForReading("out.txt", &file), 0);
  // A handle opened for reading refuses writes with 5 and cannot end the file.
  EXPECT_EQ(files.Write(file, "x", 1), 5);
  EXPECT_NE(files.EndHere(file), 0);
  EXPECT_EQ(files.Read(file, buffer, sizeof buffer, &got), 0);
  EXPECT_EQ(std::string(buffer, got), "2024 5\r\n");
  // A second read at the end succeeds with zero bytes.
  EXPECT_EQ(files.Read(file, buffer, sizeof buffer, &got), 0);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(files.Close(file), 0);
}

}  // namespace
