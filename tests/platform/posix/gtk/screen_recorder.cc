// Records the X screen until it is sent SIGTERM, about 50 frames a second,
// each in grey, one pixel of every 4x4, written to OUTPUT as one binary PGM
// image with its capture time on the monotonic clock (ms from the first
// frame) and the scale in a comment. Writes "ready" once it records.
// Usage: screen_recorder OUTPUT
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kScale = 4;

volatile std::sig_atomic_t stopped = 0;

void Stop(int) { stopped = 1; }

// The brightness of a pixel, 0 to 255, from its red, green and blue.
int Grey(unsigned long pixel, const XImage& image) {
  auto channel = [&](unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
      mask >>= 1;
      ++shift;
    }
    return static_cast<int>(((pixel >> shift) & mask) * 255 /
                            (mask ? mask : 1));
  };
  return (channel(image.red_mask) * 299 + channel(image.green_mask) * 587 +
          channel(image.blue_mask) * 114) /
         1000;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: screen_recorder OUTPUT\n");
    return 2;
  }
  std::signal(SIGTERM, Stop);
  std::FILE* output = std::fopen(argv[1], "wb");
  Display* display = XOpenDisplay(nullptr);
  if (output == nullptr || display == nullptr || !XShmQueryExtension(display)) {
    std::fprintf(stderr, "screen_recorder: no output, display or MIT-SHM\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  const int width = DisplayWidth(display, screen);
  const int height = DisplayHeight(display, screen);
  XShmSegmentInfo segment{};
  XImage* image = XShmCreateImage(display, DefaultVisual(display, screen),
                                  DefaultDepth(display, screen), ZPixmap,
                                  nullptr, &segment, width, height);
  segment.shmid = shmget(IPC_PRIVATE, image->bytes_per_line * image->height,
                         IPC_CREAT | 0600);
  segment.shmaddr = image->data =
      static_cast<char*>(shmat(segment.shmid, nullptr, 0));
  segment.readOnly = False;
  XShmAttach(display, &segment);
  XSync(display, False);
  // Marked for removal at once: nothing is left behind however this ends.
  shmctl(segment.shmid, IPC_RMID, nullptr);

  const int out_width = width / kScale;
  const int out_height = height / kScale;
  std::vector<unsigned char> frame(out_width * out_height);
  std::puts("ready");
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const auto period = std::chrono::milliseconds(20);
  for (auto next = start; !stopped;) {
    const auto now = std::chrono::steady_clock::now();
    // A frame late by more than a period is not made up for.
    next = std::max(next + period, now);
    XShmGetImage(display, RootWindow(display, screen), image, 0, 0, AllPlanes);
    for (int y = 0; y < out_height; ++y) {
      for (int x = 0; x < out_width; ++x) {
        frame[y * out_width + x] = static_cast<unsigned char>(
            Grey(XGetPixel(image, x * kScale, y * kScale), *image));
      }
    }
    const long ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - start)
            .count();
    std::fprintf(output, "P5\n# t=%ld scale=%d\n%d %d\n255\n", ms, kScale,
                 out_width, out_height);
    std::fwrite(frame.data(), 1, frame.size(), output);
    std::this_thread::sleep_until(next);
  }
  std::fclose(output);
  XShmDetach(display, &segment);
  shmdt(segment.shmaddr);
  XCloseDisplay(display);
}
