#ifndef DRAVONE_TESTS_SUPPORT_TEMP_DIRECTORY_H_
#define DRAVONE_TESTS_SUPPORT_TEMP_DIRECTORY_H_

#include <filesystem>
#include <string>

namespace testing_support {

// A fresh directory that is the current directory while the object lives,
// removed with everything in it afterwards.
class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

void WriteBytes(const std::string& name, const std::string& bytes);
// The file's bytes; "<missing>" when it does not exist.
std::string ReadBytes(const std::string& name);

}  // namespace testing_support

#endif  // DRAVONE_TESTS_SUPPORT_TEMP_DIRECTORY_H_
