#ifndef DRAVONE_PLATFORM_POSIX_GTK_SCREEN_READER_BUS_H_
#define DRAVONE_PLATFORM_POSIX_GTK_SCREEN_READER_BUS_H_

namespace platform::gtk {

// Waits, a second at most, until the accessibility registry lists this
// process. GTK registers the program from its main loop, and a screen reader
// does not hear what a program it does not know yet says: a box shown
// before that would come up unannounced. Returns at once without an
// accessibility bus.
void WaitUntilScreenReadersKnowUs();

}  // namespace platform::gtk

#endif  // DRAVONE_PLATFORM_POSIX_GTK_SCREEN_READER_BUS_H_
