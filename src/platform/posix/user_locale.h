#ifndef DRAVONE_PLATFORM_POSIX_USER_LOCALE_H_
#define DRAVONE_PLATFORM_POSIX_USER_LOCALE_H_

namespace platform {

// Puts the user's locale in force, once per process. Loaded only when a
// date is formatted or a box is due: a start that shows nothing never
// opens its dozen files.
void LoadUserLocale();

}  // namespace platform

#endif  // DRAVONE_PLATFORM_POSIX_USER_LOCALE_H_
