#ifndef DRAVONE_TEXTIO_LINE_ENDS_INTERNALS_H_
#define DRAVONE_TEXTIO_LINE_ENDS_INTERNALS_H_

#include <cstddef>
#include <cstdint>

// The ways MarkLineEnds can take, each open to tests whatever the processor
// running them chooses.
namespace line_ends_internal {

// True when the processor has AVX2 and the system saves its registers.
bool ProcessorHasAvx2();

// 16 bytes at a time: SSE2 on x86-64, byte by byte elsewhere.
void MarkWithBaseline(const char* block, std::size_t length,
                      std::uint64_t* words);
#if defined(__x86_64__)
// 32 bytes at a time; only where ProcessorHasAvx2().
void MarkWithAvx2(const char* block, std::size_t length, std::uint64_t* words);
#endif

}  // namespace line_ends_internal

#endif  // DRAVONE_TEXTIO_LINE_ENDS_INTERNALS_H_
