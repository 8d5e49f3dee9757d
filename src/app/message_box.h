#ifndef DRAVONE_APP_MESSAGE_BOX_H_
#define DRAVONE_APP_MESSAGE_BOX_H_

#include <string>

// Shows the program's modal message box, captioned with the program title,
// and returns when the user has closed it.
void ShowMessage(const std::string& text);

#endif  // DRAVONE_APP_MESSAGE_BOX_H_
