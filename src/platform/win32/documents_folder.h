#ifndef DRAVONE_PLATFORM_WIN32_DOCUMENTS_FOLDER_H_
#define DRAVONE_PLATFORM_WIN32_DOCUMENTS_FOLDER_H_

#include <string>

namespace platform::win32 {

// The user's Documents as Windows knows it at this moment
// (FOLDERID_Documents): where OneDrive's folder backup or a folder
// redirection put it, not where it was when Dravone was installed. Made
// when `create` and it is not there. Gives false, and the error
// (an HRESULT) in `*error`, when there is no such folder.
bool FindDocumentsFolder(bool create, std::wstring* folder, long* error);

}  // namespace platform::win32

#endif  // DRAVONE_PLATFORM_WIN32_DOCUMENTS_FOLDER_H_
