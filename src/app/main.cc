/*
 * Wraps the system's files, clock, boxes and process into a platform for RunProgram.
 */
#include "app/run_program.h"

int main(int argc, char** argv) {
  RunProgram({platform::SystemFiles(), platform::SystemClock(),
              platform::SystemBoxes(), platform::SystemProcess(argc, argv)});
}
