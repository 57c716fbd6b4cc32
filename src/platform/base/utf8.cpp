/*
 * Converts between UTF-8 bytes and code points. The leading one bits of a byte tell its role: none
 * for ASCII, one for a continuation byte, two to four for the first byte of a longer character.
 */
#include "platform/base/utf8.h"

#include <bit>

namespace cc::utf8 {

std::u32string decode(std::string_view bytes) {
  std::u32string characters;
  char32_t character = 0;
  int missing = 0;
  for (const unsigned char byte : bytes) {
    const int marks = std::countl_one(byte);
    if (marks > 4 || (marks == 1 && missing == 0)) continue;
    const char32_t bits = byte & (0x7F >> marks);
    // For the bytes C3 A9, the first leaves 3 with one byte missing, and the second makes 3 << 6 |
    // 0x29 = 0xE9.
    character = marks == 1 ? character << 6 | bits : bits;
    missing = marks == 1 ? missing - 1 : std::max(marks - 1, 0);
    if (missing == 0) characters += character;
  }
  return characters;
}

std::string encode(std::u32string_view characters) {
  std::string bytes;
  for (const char32_t character : characters) {
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // With one following byte the shift gives 0x7FC0; the cast to char keeps only its low byte,
    // C0, the mark of a two-byte character.
    const int marks = following == 0 ? 0 : 0xFF80 >> following;
    bytes += char(marks | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) bytes += char(0x80 | (character >> 6 * i & 0x3F));
  }
  return bytes;
}

}  // namespace cc::utf8
