#include "app/run_program.h"
#include "platform/native.h"

int main(int argc, char** argv) {
  const auto native = platform::CreateNativePlatform(argc, argv);
  platform::SetPlatform(native.get());
  RunProgram();
}
