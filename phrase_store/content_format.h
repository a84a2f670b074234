#pragma once
// The byte layout of a phrase content, shared by the converter that writes it and the loader
// that copies it into the table.
//
//   offset 0   8 bytes   magic "TRLMDX1" and a zero byte
//   offset 8   int32     N, the number of pairs
//   offset 12  int32     first row of the "to " block
//   offset 16  int32     last row of the "to " block (below the first when the block is empty)
//   offset 20  rows 1 to 2N in order: the key field, then the other field, each a length byte
//              (1 to 55) followed by that many code page 1251 bytes
//
// All integers are little-endian. Rows 1 to N are keyed by Russian, rows N+1 to 2N by English.

#include <array>
#include <cstddef>
#include <cstdint>

namespace content_format {

inline constexpr std::array<unsigned char, 8> kMagic = {'T', 'R', 'L', 'M', 'D', 'X', '1', 0};
inline constexpr std::size_t kPairCountOffset = 8;
inline constexpr std::size_t kToBlockFirstOffset = 12;
inline constexpr std::size_t kToBlockLastOffset = 16;
inline constexpr std::size_t kHeaderSize = 20;

}  // namespace content_format
