#pragma once

// Bit sets over the values, as words of 64 bits: a value v is bit v % 64 of word v / 64.

#include <cstdint>

namespace bomsearch {

using Word = std::uint64_t;

inline bool HasBit(const Word* bits, int v) { return (bits[v >> 6] >> (v & 63)) & 1; }
inline void SetBit(Word* bits, int v) { bits[v >> 6] |= Word(1) << (v & 63); }
inline void ClearBit(Word* bits, int v) { bits[v >> 6] &= ~(Word(1) << (v & 63)); }

}  // namespace bomsearch
