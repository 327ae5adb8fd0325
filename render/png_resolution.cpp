/*
 * Adds or replaces a PNG's pHYs chunk so that the file states a given number of dots per metre on
 * both axes. The function checks the signature, builds one new pHYs chunk, then copies the file's
 * chunks in order. It drops any existing pHYs and puts the new one straight after IHDR. If a
 * chunk's length runs past the end, or the data ends partway into a chunk, the input comes back as
 * it was. A file with no IHDR chunk gets no pHYs chunk at all.
 */
#include "render/png_resolution.h"

#include <array>
#include <cstdint>

namespace kaznel {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kSignatureSize = 8;

// This is the standard CRC-32 that PNG uses. The table is built once, on the first call, and then
// reused.
std::uint32_t Crc32(const std::string& bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
  }
  return crc ^ 0xFFFFFFFFu;
}

// Writes the most significant byte first, as PNG stores every length, value and CRC. For example,
// 9 becomes 00 00 00 09.
void AppendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// Reads four bytes at `at` as a big-endian number. The caller must make sure that at + 4 <= size.
std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

}  // namespace

std::string WithPngResolution(const std::string& png, int dotsPerMetre) {
  if (png.compare(0, kSignatureSize, kSignature, kSignatureSize) != 0) return png;
  // The CRC covers the chunk type and its data but not the length, so the type and data are built
  // first. The data is 9 bytes: two 4-byte values and a unit byte.
  std::string physical = "pHYs";
  AppendBigEndian(physical, static_cast<std::uint32_t>(dotsPerMetre));
  AppendBigEndian(physical, static_cast<std::uint32_t>(dotsPerMetre));
  physical += '\x01';  // the unit is the metre
  std::string chunk;
  // The finished chunk is 4 + 13 + 4 = 21 bytes: the length, then the type and data, then the CRC.
  AppendBigEndian(chunk, 9);
  chunk += physical;
  AppendBigEndian(chunk, Crc32(physical));

  std::string result = png.substr(0, kSignatureSize);
  std::size_t at = kSignatureSize;
  // Every chunk takes 12 bytes of length, type and CRC, plus its data.
  while (at + 12 <= png.size()) {
    const std::uint32_t length = BigEndianAt(png, at);
    // The loop condition guarantees at + 12 <= size, so this subtraction cannot wrap below zero.
    if (length > png.size() - at - 12) return png;
    const std::string type = png.substr(at + 4, 4);
    const std::size_t whole = 12 + static_cast<std::size_t>(length);
    if (type != "pHYs") result += png.substr(at, whole);
    if (type == "IHDR") result += chunk;
    at += whole;
  }
  // A file cut short inside a chunk is not a PNG to mend.
  return at == png.size() ? result : png;
}

}  // namespace kaznel
