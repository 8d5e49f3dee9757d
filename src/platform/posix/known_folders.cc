/*
 * A single function-static KnownFolders for POSIX, built on first use, whose Documents gives an
 * empty string.
 */
#include "platform/known_folders.h"

namespace platform {

namespace {

class PosixKnownFolders final : public KnownFolders {
 public:
  std::string Documents() override { return ""; }
};

}  // namespace

KnownFolders& SystemKnownFolders() {
  static PosixKnownFolders folders;
  return folders;
}

}  // namespace platform
