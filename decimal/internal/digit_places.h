// Digit places and the three layouts the library keeps digits in. Not part of
// the public interface.
//
// A digit place p is 0 for the units digit up to 31 for the digit of 10^31.
// The layouts:
//  - the digit string (BCD::digits, and every 16-byte string bcdAdder takes):
//    packed, two digits a byte, most significant first; place p lies in byte
//    15 - p/2, in the low nibble when p is even, the high nibble when odd;
//  - place order (`u128`): the same 16 bytes as one 128-bit integer whose
//    nibble p is the digit at place p, so that the extent of a string is a
//    bit scan and a string lined up at place k is a shift by 4k bits; byte m
//    of it (places 2m and 2m + 1) is byte 15 - m of the digit string;
//  - one digit a byte (`UnpackedDigits`): byte p holds the digit at place p,
//    so that a step takes no nibble apart and a string lines up at any place
//    by an offset.
#ifndef PENNARU_DECIMAL_INTERNAL_DIGIT_PLACES_H_
#define PENNARU_DECIMAL_INTERNAL_DIGIT_PLACES_H_

#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "decimal/bcd.h"
#include "decimal/internal/uint128.h"

namespace pennaru::detail {

// ---------------------------------------------------------------------------
// The digit string

// Byte m of the place order, places 2m and 2m + 1, in the digit string.
constexpr int packedByte(int placeByte) noexcept {
  return BCD::kDigitBytes - 1 - placeByte;
}
// The digit string's byte holding place p.
constexpr int byteOfPlace(int place) noexcept {
  return packedByte(place / 2);
}
// 0 when place p is the low nibble of its byte, 1 when the high one.
constexpr int nibbleOfPlace(int place) noexcept {
  return place % 2;
}
// The place held by the low (`nibble` 0) or high (1) nibble of a byte.
constexpr int placeOf(int byte, int nibble) noexcept {
  return 2 * (BCD::kDigitBytes - 1 - byte) + nibble;
}
// How many bytes, counted from byte 15 down, places 0 to count - 1 take.
constexpr int bytesOfPlaces(int count) noexcept {
  return (count + 1) / 2;
}

inline int digitAt(const unsigned char* digitString, int place) noexcept {
  assert(place >= 0 && place < BCD::kMaxDigits);
  const unsigned char byte = digitString[byteOfPlace(place)];
  return nibbleOfPlace(place) == 0 ? byte & 0x0F : byte >> 4;
}

// Writes a nibble, 0 to 15, at the place and leaves the other nibble alone.
inline void setDigitAt(unsigned char* digitString, int place, int digit) noexcept {
  assert(place >= 0 && place < BCD::kMaxDigits && digit >= 0 && digit <= 15);
  unsigned char& byte = digitString[byteOfPlace(place)];
  byte = static_cast<unsigned char>(nibbleOfPlace(place) == 0 ? (byte & 0xF0) | digit
                                                              : (byte & 0x0F) | digit << 4);
}

// ---------------------------------------------------------------------------
// Place order

// The 16 bytes of a digit string as a place-order integer.
inline u128 loadPlaces(const unsigned char* digitString) noexcept {
  std::uint64_t high;
  std::uint64_t low;
  std::memcpy(&high, digitString, 8);
  std::memcpy(&low, digitString + 8, 8);
  if constexpr (std::endian::native == std::endian::little) {
    high = __builtin_bswap64(high);
    low = __builtin_bswap64(low);
  }
  return static_cast<u128>(high) << 64 | low;
}

inline void storePlaces(unsigned char* digitString, u128 places) noexcept {
  std::uint64_t high = static_cast<std::uint64_t>(places >> 64);
  std::uint64_t low = static_cast<std::uint64_t>(places);
  if constexpr (std::endian::native == std::endian::little) {
    high = __builtin_bswap64(high);
    low = __builtin_bswap64(low);
  }
  std::memcpy(digitString, &high, 8);
  std::memcpy(digitString + 8, &low, 8);
}

// True when no nibble is above 9. A nibble n is above 9 exactly when its top
// bit is set and (n & 7) + 6 reaches 8; the sums stay inside their nibbles.
inline bool allDecimal(u128 places) noexcept {
  auto aboveNine = [](std::uint64_t x) {
    return ((x & 0x7777777777777777u) + 0x6666666666666666u) & x & 0x8888888888888888u;
  };
  return (aboveNine(static_cast<std::uint64_t>(places >> 64)) |
          aboveNine(static_cast<std::uint64_t>(places))) == 0;
}

// Bit index of the lowest and the highest set bit.
inline int lowestBit(u128 places) noexcept {
  assert(places != 0);
  const auto low = static_cast<std::uint64_t>(places);
  return low != 0 ? std::countr_zero(low)
                  : 64 + std::countr_zero(static_cast<std::uint64_t>(places >> 64));
}
inline int highestBit(u128 places) noexcept {
  assert(places != 0);
  const auto high = static_cast<std::uint64_t>(places >> 64);
  return high != 0 ? 127 - std::countl_zero(high)
                   : 63 - std::countl_zero(static_cast<std::uint64_t>(places));
}

// Number of significant digits of a digit string, as sigDigitsOf counts
// them (nibbles above 9 count like digits): the highest non-zero nibble by a
// bit scan of each half, read as a big-endian integer.
inline int significantDigits(const unsigned char* digitString) noexcept {
  for (int h = 0; h < 2; ++h) {
    std::uint64_t half;
    std::memcpy(&half, digitString + 8 * h, 8);
    if constexpr (std::endian::native == std::endian::little) half = __builtin_bswap64(half);
    if (half != 0) return BCD::kMaxDigits - 16 * h - static_cast<int>(std::countl_zero(half) / 4u);
  }
  return 0;
}

// Number of significant digits, as sigDigitsOf counts them.
inline int placeLength(u128 places) noexcept {
  return places == 0 ? 0 : highestBit(places) / 4 + 1;
}

// ---------------------------------------------------------------------------
// One digit a byte

// 32 digits, `digit[p]` the digit at place p. A type of its own, so that a
// digit string cannot be passed where these are meant, nor the other way.
struct UnpackedDigits {
  unsigned char digit[BCD::kMaxDigits];
};

inline void unpackDigits(UnpackedDigits& out, const unsigned char* digitString) noexcept {
  const u128 places = loadPlaces(digitString);
#if defined(__SSE2__)
  // Byte m of the place order holds places 2m (low nibble) and 2m + 1: the
  // low and the high nibbles apart, then interleaved, the low one first.
  const __m128i bytes = _mm_set_epi64x(static_cast<long long>(places >> 64),
                                       static_cast<long long>(static_cast<std::uint64_t>(places)));
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i low = _mm_and_si128(bytes, nibble);
  const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), nibble);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out.digit), _mm_unpacklo_epi8(low, high));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out.digit + 16), _mm_unpackhi_epi8(low, high));
#else
  // Four bytes (eight digits) at a time: each byte's two nibbles spread to
  // two bytes, the low nibble first.
  for (int w = 0; w < 4; ++w) {
    std::uint64_t x = static_cast<std::uint32_t>(places >> (32 * w));
    x = (x | x << 16) & 0x0000FFFF0000FFFFu;
    x = (x | x << 8) & 0x00FF00FF00FF00FFu;
    x = (x & 0x000F000F000F000Fu) | (x & 0x00F000F000F000F0u) << 4;
    if constexpr (std::endian::native == std::endian::big) x = __builtin_bswap64(x);
    std::memcpy(out.digit + 8 * w, &x, 8);
  }
#endif
}

// Every byte of `in` holds a nibble, 0 to 15.
inline void packDigits(unsigned char* digitString, const UnpackedDigits& in) noexcept {
#if defined(__SSE2__)
  // Each 16-bit lane holds places 2m and 2m + 1 a byte each: the upper one
  // moved down beside the lower, and the lanes narrowed to their low bytes
  // (no lane exceeds 255, so the saturating narrowing is exact).
  const __m128i lower = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in.digit));
  const __m128i upper = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in.digit + 16));
  const __m128i byteMask = _mm_set1_epi16(0x00FF);
  const __m128i lowPairs = _mm_and_si128(_mm_or_si128(lower, _mm_srli_epi16(lower, 4)), byteMask);
  const __m128i highPairs = _mm_and_si128(_mm_or_si128(upper, _mm_srli_epi16(upper, 4)), byteMask);
  const __m128i bytes = _mm_packus_epi16(lowPairs, highPairs);
  const auto low = static_cast<std::uint64_t>(_mm_cvtsi128_si64(bytes));
  const auto high = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(bytes, bytes)));
  storePlaces(digitString, static_cast<u128>(high) << 64 | low);
#else
  u128 places = 0;
  for (int w = 0; w < 4; ++w) {
    std::uint64_t x;
    std::memcpy(&x, in.digit + 8 * w, 8);
    if constexpr (std::endian::native == std::endian::big) x = __builtin_bswap64(x);
    x = (x | x >> 4) & 0x00FF00FF00FF00FFu;
    x = (x | x >> 8) & 0x0000FFFF0000FFFFu;
    x = (x | x >> 16) & 0x00000000FFFFFFFFu;
    places |= static_cast<u128>(x) << (32 * w);
  }
  storePlaces(digitString, places);
#endif
}

// The 32 digits as four 64-bit words, word w holding places 8w to 8w + 7
// with place 8w in its lowest byte.
inline std::uint64_t digitWord(const UnpackedDigits& digits, int w) noexcept {
  std::uint64_t word;
  std::memcpy(&word, digits.digit + 8 * w, 8);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// Number of significant digits, 0 for zero.
inline int digitsLength(const UnpackedDigits& digits) noexcept {
  for (int w = 3; w >= 0; --w) {
    const std::uint64_t word = digitWord(digits, w);
    if (word != 0) return 8 * w + (63 - std::countl_zero(word)) / 8 + 1;
  }
  return 0;
}

// The lowest place with a non-zero digit, 32 for zero.
inline int digitsLow(const UnpackedDigits& digits) noexcept {
  for (int w = 0; w < 4; ++w) {
    const std::uint64_t word = digitWord(digits, w);
    if (word != 0) return 8 * w + std::countr_zero(word) / 8;
  }
  return BCD::kMaxDigits;
}

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_INTERNAL_DIGIT_PLACES_H_
