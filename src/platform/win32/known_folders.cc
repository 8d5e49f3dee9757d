/*
 * Finds the user's Documents folder through the shell's known-folder lookup, optionally creating
 * it. The portable KnownFolders hands it on through WideToUtf8, or empty when the lookup fails.
 */
#include "platform/known_folders.h"

#include <windows.h>
// After windows.h.
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/win32/documents_folder.h"
#include "platform/win32/wide_text.h"

namespace platform {

namespace win32 {

bool FindDocumentsFolder(bool create, std::wstring* folder, long* error) {
  PWSTR path = nullptr;
  // KF_FLAG_CREATE makes the shell create the folder when it does not exist yet.
  const DWORD flags = create ? KF_FLAG_CREATE : KF_FLAG_DEFAULT;
  const HRESULT found =
      SHGetKnownFolderPath(FOLDERID_Documents, flags, nullptr, &path);
  if (SUCCEEDED(found)) *folder = path;
  // Freed whether found or not.
  CoTaskMemFree(path);
  *error = found;
  return SUCCEEDED(found);
}

}  // namespace win32

namespace {

class Win32KnownFolders final : public KnownFolders {
 public:
  std::string Documents() override {
    std::wstring folder;
    long error = 0;
    // Never creates the folder, and drops the error code.
    return win32::FindDocumentsFolder(false, &folder, &error)
               ? win32::WideToUtf8(folder)
               : std::string();
  }
};

}  // namespace

KnownFolders& SystemKnownFolders() {
  static Win32KnownFolders folders;
  return folders;
}

}  // namespace platform
