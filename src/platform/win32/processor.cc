#include "platform/processor.h"

#include "platform/portable/cpuid.h"

namespace platform {

// The C library here keeps no answers of its own.
ProcessorFeatures Processor() { return AskTheProcessor(); }

}  // namespace platform
