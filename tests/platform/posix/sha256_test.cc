/*
 * Checks the SHA-256 hasher against known digests, once for each way of compressing blocks: the
 * way chosen for this processor, the portable rounds, and the SHA instructions, which are skipped
 * where the processor lacks them. Each text is given whole, byte by byte, and in pieces of 63 and
 * 65 bytes, so block borders fall at every offset within a piece. A last test runs both
 * compressors side by side on random states and runs of blocks and compares all eight state words.
 */
#include "platform/posix/sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Lower-case hex with the high nibble first: a byte 0xba gives "ba", so a 32-byte digest gives the
// 64 characters that sha256sum prints.
std::string Hex(const platform::Sha256Digest& digest) {
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t byte : digest) {
    hex += kHex[byte >> 4];
    hex += kHex[byte & 15];
  }
  return hex;
}

// `length` bytes counting 0, 1, 2... modulo 251: no two blocks alike, so a
// byte taken from the wrong place changes the digest.
std::string Counting(std::size_t length) {
  std::string text(length, '\0');
  // 251 is prime and does not divide 64, so the pattern lines up with the 64-byte blocks again
  // only after 251 blocks, far beyond the longest counting text used here.
  for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>(i % 251);
  return text;
}

enum class Way { kChosen, kPortable, kInstructions };

// Names each instantiation, so a run reads as
// EachWay/Sha256WayTest.GivesThePublishedDigests/PortableRounds.
std::string WayName(const testing::TestParamInfo<Way>& info) {
  switch (info.param) {
    case Way::kChosen:
      return "Chosen";
    case Way::kPortable:
      return "PortableRounds";
    case Way::kInstructions:
      return "ShaInstructions";
  }
  return "";
}

// Each way the program can hash, whatever this processor would choose.
class Sha256WayTest : public testing::TestWithParam<Way> {
 protected:
  void SetUp() override {
    // A skip in SetUp stops the test body, so NewHash is never given a null compressor.
    if (GetParam() == Way::kInstructions &&
        platform::Sha256::CompressWithShaInstructions() == nullptr) {
      GTEST_SKIP() << "this processor has no SHA instructions (SHA, SSSE3 and "
                      "SSE4.1): only the portable rounds are tested here";
    }
  }

  // The default constructor is the chosen way, while the other two pass a compressor explicitly,
  // so the portable rounds are still tested on a processor that has SHA instructions.
  platform::Sha256 NewHash() const {
    switch (GetParam()) {
      case Way::kPortable:
        return platform::Sha256(platform::Sha256::CompressPortably);
      case Way::kInstructions:
        return platform::Sha256(
            platform::Sha256::CompressWithShaInstructions());
      case Way::kChosen:
        break;
    }
    return platform::Sha256();
  }

  // The digest of `text` given in pieces of `piece` bytes.
  std::string DigestInPieces(const std::string& text, std::size_t piece) const {
    platform::Sha256 hash = NewHash();
    // The last piece may be shorter: 1000 bytes in pieces of 63 make 15 full Adds (945 bytes) and
    // then one Add of 55 bytes.
    for (std::size_t at = 0; at < text.size(); at += piece) {
      const std::size_t count = std::min(piece, text.size() - at);
      hash.Add(reinterpret_cast<const std::uint8_t*>(text.data() + at), count);
    }
    return Hex(hash.Finish());
  }
};

// Given whole, byte by byte, and in pieces that split blocks anywhere.
TEST_P(Sha256WayTest, GivesThePublishedDigests) {
  // 55 bytes, plus the 0x80 byte and the 8-byte length, fill exactly 64 bytes, which is one block,
  // while 56 bytes push the length into a second block; 119 and 120 bytes are the same border one
  // block further on.
  const struct {
    std::string text;
    const char* digest;
  } cases[] = {
      // FIPS 180-2's examples.
      {"abc",
       "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      // Lengths on either side of where the padding takes one block or
      // two, and of whole blocks, as sha256sum gives them.
      {Counting(0),
       "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {Counting(1),
       "6e340b9cffb37a989ca544e6bb780a2c78901d3fb33738768511a30617afa01d"},
      {Counting(55),
       "463eb28e72f82e0a96c0a4cc53690c571281131f672aa229e0d45ae59b598b59"},
      {Counting(56),
       "da2ae4d6b36748f2a318f23e7ab1dfdf45acdc9d049bd80e59de82a60895f562"},
      {Counting(63),
       "29af2686fd53374a36b0846694cc342177e428d1647515f078784d69cdb9e488"},
      {Counting(64),
       "fdeab9acf3710362bd2658cdc9a29e8f9c757fcf9811603a8c447cd1d9151108"},
      {Counting(65),
       "4bfd2c8b6f1eec7a2afeb48b934ee4b2694182027e6d0fc075074f2fabb31781"},
      {Counting(119),
       "da18797ed7c3a777f0847f429724a2d8cd5138e6ed2895c3fa1a6d39d18f7ec6"},
      {Counting(120),
       "f52b23db1fbb6ded89ef42a23ce0c8922c45f25c50b568a93bf1c075420bbb7c"},
      {Counting(1000),
       "4e4c294b331f7a2099a379bec34b9f9fc03dc46ab465d998f4d683da53487e6d"},
  };
  for (const auto& c : cases) {
    // A piece of size+1 gives the whole text in one Add; for the empty text the loop never runs,
    // so Finish is called with nothing added.
    for (const std::size_t piece : {c.text.size() + 1, std::size_t{1},
                                    std::size_t{63}, std::size_t{65}}) {
      EXPECT_EQ(DigestInPieces(c.text, piece), c.digest)
          << c.text.size() << " bytes in pieces of " << piece;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachWay, Sha256WayTest,
                         testing::Values(Way::kChosen, Way::kPortable,
                                         Way::kInstructions),
                         WayName);

// Over states no message reaches from the start, and runs of up to 20
// blocks in one call.
TEST(Sha256Test, TheShaInstructionsAgreeWithThePortableRounds) {
  // A compressor takes eight state words, a pointer to the blocks and a count of blocks.
  const platform::Sha256::Compress fast =
      platform::Sha256::CompressWithShaInstructions();
  if (fast == nullptr) GTEST_SKIP() << "this processor has no SHA instructions";
  std::mt19937 random(24);
  std::vector<std::uint8_t> blocks(64 * 20);
  for (std::uint8_t& byte : blocks) byte = static_cast<std::uint8_t>(random());
  // Count starts at 0, so an empty run is compared too; each count gets new random states, while
  // the same blocks are reused.
  for (std::size_t count = 0; count <= 20; ++count) {
    std::uint32_t portable[8], instructions[8];
    for (int i = 0; i < 8; ++i) portable[i] = instructions[i] = random();
    platform::Sha256::CompressPortably(portable, blocks.data(), count);
    fast(instructions, blocks.data(), count);
    EXPECT_EQ(std::vector<std::uint32_t>(portable, portable + 8),
              std::vector<std::uint32_t>(instructions, instructions + 8))
        << count << " blocks";
  }
}

}  // namespace
