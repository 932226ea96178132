/*
 * Keeps a set of byte values as 256 bits in four 64-bit words, so a lookup is a shift and a mask,
 * and unions and intersections go word by word.
 */
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace glyphwick {

// A set of byte values, usable in constant tables.
class ByteSet {
  public:
    constexpr ByteSet() = default;
    constexpr ByteSet(std::initializer_list<unsigned char> bytes) {
        for (unsigned char b : bytes) {
            Add(b);
        }
    }

    // first to last, both included.
    static constexpr ByteSet Range(int first, int last) {
        ByteSet set;
        // The counter is an int so that last can be 255; an unsigned char would wrap to 0 and
        // never pass it.
        for (int b = first; b <= last; ++b) {
            set.Add(static_cast<unsigned char>(b));
        }
        return set;
    }

    // The top two bits of b pick the word, the low six the bit: 'A' (65) is bit 1 of word 1.
    constexpr void Add(unsigned char b) { words_[b >> 6] |= std::uint64_t{1} << (b & 63); }
    constexpr bool Contains(unsigned char b) const { return (words_[b >> 6] >> (b & 63) & 1) != 0; }
    constexpr bool Intersects(const ByteSet& other) const {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            if ((words_[i] & other.words_[i]) != 0) {
                return true;
            }
        }
        return false;
    }
    constexpr bool Empty() const { return !Intersects(Range(0, 255)); }
    constexpr ByteSet operator|(const ByteSet& other) const {
        ByteSet set = *this;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            set.words_[i] |= other.words_[i];
        }
        return set;
    }

    constexpr bool operator==(const ByteSet&) const = default;

  private:
    std::array<std::uint64_t, 4> words_{};
};

}  // namespace glyphwick
