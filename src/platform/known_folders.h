#ifndef DRAVONE_PLATFORM_KNOWN_FOLDERS_H_
#define DRAVONE_PLATFORM_KNOWN_FOLDERS_H_

#include <string>

namespace platform {

// The folders the system keeps for the user, for the list checker.
class KnownFolders {
 public:
  virtual ~KnownFolders() = default;
  // The user's Documents, where Windows starts Dravone at login, as the
  // system knows it now (OneDrive or a redirection may have moved it), in
  // UTF-8; empty when the system keeps none, or it cannot be found.
  virtual std::string Documents() = 0;
};

// Windows' known folder; none on POSIX, where the login entry starts
// Dravone in the home folder.
KnownFolders& SystemKnownFolders();

}  // namespace platform

#endif  // DRAVONE_PLATFORM_KNOWN_FOLDERS_H_
