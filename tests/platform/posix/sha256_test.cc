#include "platform/posix/sha256.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Hex(const platform::Sha256Digest& digest) {
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t byte : digest) {
    hex += kHex[byte >> 4];
    hex += kHex[byte & 15];
  }
  return hex;
}

// The digest of `text` given in pieces of `piece` bytes.
std::string DigestInPieces(const std::string& text, std::size_t piece) {
  platform::Sha256 hash;
  for (std::size_t at = 0; at < text.size(); at += piece) {
    const std::size_t count = std::min(piece, text.size() - at);
    hash.Add(reinterpret_cast<const std::uint8_t*>(text.data() + at), count);
  }
  return Hex(hash.Finish());
}

// The published examples, padded on either side of a block's end, and
// given whole or in pieces that split blocks anywhere.
TEST(Sha256Test, GivesThePublishedDigestsHoweverTheBytesCome) {
  const struct {
    std::string text;
    const char* digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc",
       "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) {
    for (const std::size_t piece : {std::size_t{1000000}, std::size_t{1},
                                    std::size_t{63}, std::size_t{65}}) {
      EXPECT_EQ(DigestInPieces(c.text, piece), c.digest)
          << c.text.size() << " bytes in pieces of " << piece;
    }
  }
}

// The SHA instructions, where the processor has them, hash as the
// portable rounds do.
TEST(Sha256Test, TheShaInstructionsAgreeWithThePortableRounds) {
  const platform::Sha256::Compress fast =
      platform::Sha256::CompressWithShaInstructions();
  if (fast == nullptr) GTEST_SKIP() << "no SHA instructions here";
  std::mt19937 random(24);
  std::vector<std::uint8_t> blocks(64 * 20);
  for (std::uint8_t& byte : blocks) byte = static_cast<std::uint8_t>(random());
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
