#ifndef DRAVONE_TEXTIO_LINE_ENDS_INTERNALS_H_
#define DRAVONE_TEXTIO_LINE_ENDS_INTERNALS_H_

#include <cstddef>
#include <cstdint>

// The ways MarkLineEnds can take, each open to tests whatever the processor
// running them chooses.
namespace line_ends_internal {

// The widest vectors of the processor that the system saves: AVX-512 with
// its byte instructions, AVX2, or SSE2 (byte by byte off x86-64).
enum class VectorWidth { k128, k256, k512 };
VectorWidth ProcessorVectorWidth();

// 16 bytes at a time: SSE2 on x86-64, byte by byte elsewhere.
std::size_t MarkWithBaseline(const char* block, std::size_t length,
                             std::uint64_t* words);
#if defined(__x86_64__)
// 32 bytes at a time; only where ProcessorVectorWidth() is k256 or more.
std::size_t MarkWithAvx2(const char* block, std::size_t length,
                         std::uint64_t* words);
// 64 bytes at a time; only where it is k512.
std::size_t MarkWithAvx512(const char* block, std::size_t length,
                           std::uint64_t* words);
#endif

}  // namespace line_ends_internal

#endif  // DRAVONE_TEXTIO_LINE_ENDS_INTERNALS_H_
