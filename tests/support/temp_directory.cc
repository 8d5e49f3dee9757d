/*
 * Makes a randomly named directory under the system temporary directory and makes it current for
 * the object's life, then restores the previous current directory and deletes the whole tree;
 * WriteBytes and ReadBytes take names relative to whatever directory is current.
 */
#include "support/temp_directory.h"

#include <fstream>
#include <iterator>
#include <random>

namespace testing_support {

TempDirectory::TempDirectory() : previous_(std::filesystem::current_path()) {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() /
          ("dravone-test-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
  std::filesystem::current_path(path_);
}

TempDirectory::~TempDirectory() {
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  // Errors from the removal are dropped, so the destructor never throws.
  std::filesystem::remove_all(path_, ignored);
}

void WriteBytes(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

}  // namespace testing_support
