#ifndef DRAVONE_PLATFORM_POSIX_GTK_THEME_BELL_H_
#define DRAVONE_PLATFORM_POSIX_GTK_THEME_BELL_H_

struct ca_context;

namespace platform::gtk {

// The sound theme's bell, played through the session's sound server, for a
// display that has no bell of its own. Each ring cuts the one still
// playing, as a new beep does on Windows: a hundred rings in a row never
// pile up into one loud roar. Without a sound server or a theme, a ring
// does nothing.
class ThemeBell {
 public:
  ThemeBell() = default;
  ThemeBell(const ThemeBell&) = delete;
  ThemeBell& operator=(const ThemeBell&) = delete;
  ~ThemeBell();

  void Ring();

 private:
  ca_context* context_ = nullptr;
  bool unavailable_ = false;
};

}  // namespace platform::gtk

#endif  // DRAVONE_PLATFORM_POSIX_GTK_THEME_BELL_H_
