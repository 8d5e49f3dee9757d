/*
 * Computes the SHA-256 of the running executable up to a trailer of the given size at its end, and
 * returns that trailer separately. The file is read in 64 KiB blocks that are fed to a CNG hash.
 * The last trailer_size bytes are then read into the string before the hash is finished.
 * HashResources releases the file and CNG handles on every return.
 */
#include <windows.h>
// windows.h first: bcrypt.h needs its types.
#include <bcrypt.h>

#include <vector>

#include "platform/win32/win32.h"

namespace platform::win32 {

namespace {

std::wstring OwnPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(),
                                            static_cast<DWORD>(path.size()));
    if (length == 0) return std::wstring();
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// Closes what it holds on every way out of HashOwnExecutable.
struct HashResources {
  HANDLE file = INVALID_HANDLE_VALUE;
  BCRYPT_ALG_HANDLE algorithm = nullptr;
  BCRYPT_HASH_HANDLE hash = nullptr;
  // Destroys the hash before closing the provider it was made from.
  ~HashResources() {
    if (hash != nullptr) BCryptDestroyHash(hash);
    if (algorithm != nullptr) BCryptCloseAlgorithmProvider(algorithm, 0);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  }
};

bool ReadExactly(HANDLE file, char* buffer, DWORD size) {
  while (size > 0) {
    DWORD got = 0;
    // A read that succeeds with nothing means the file ended early; without this check the loop
    // would never end.
    if (!ReadFile(file, buffer, size, &got, nullptr) || got == 0) return false;
    buffer += got;
    size -= got;
  }
  return true;
}

}  // namespace

bool HashOwnExecutable(std::size_t trailer_size, Sha256Digest* digest,
                       std::string* trailer) {
  HashResources r;
  const std::wstring path = OwnPath();
  if (path.empty()) return false;
  r.file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                       OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  LARGE_INTEGER file_size;
  if (r.file == INVALID_HANDLE_VALUE || !GetFileSizeEx(r.file, &file_size) ||
      static_cast<unsigned long long>(file_size.QuadPart) < trailer_size) {
    return false;
  }
  if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(
          &r.algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) ||
      !BCRYPT_SUCCESS(
          BCryptCreateHash(r.algorithm, &r.hash, nullptr, 0, nullptr, 0, 0))) {
    return false;
  }
  // For a 1,000,000-byte file and a 64-byte trailer, 999,936 bytes are hashed: fifteen blocks of
  // 65,536 and one of 16,896.
  unsigned long long left = file_size.QuadPart - trailer_size;
  std::vector<char> block(64 * 1024);
  while (left > 0) {
    const DWORD size =
        static_cast<DWORD>(left < block.size() ? left : block.size());
    if (!ReadExactly(r.file, block.data(), size) ||
        !BCRYPT_SUCCESS(BCryptHashData(
            r.hash, reinterpret_cast<PUCHAR>(block.data()), size, 0))) {
      return false;
    }
    left -= size;
  }
  trailer->assign(trailer_size, '\0');
  // The file position follows the hashed reads, so this read picks up exactly the trailer.
  return ReadExactly(r.file, trailer->data(),
                     static_cast<DWORD>(trailer_size)) &&
         BCRYPT_SUCCESS(BCryptFinishHash(
             r.hash, digest->data(), static_cast<ULONG>(digest->size()), 0));
}

}  // namespace platform::win32
