#pragma once

// Bit sets over the values, as words of 64 bits: a value v is bit v % 64 of word v / 64.

#include <cstdint>

// The searches count bits in their inner loops: x86-64 CPUs without the POPCNT instruction
// (before 2008) take a slower copy, chosen when the program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PAIRO_POPCNT __attribute__((target_clones("popcnt", "default")))
#else
#define PAIRO_POPCNT
#endif

namespace bomsearch {

using Word = std::uint64_t;

inline bool HasBit(const Word* bits, int v) { return (bits[v >> 6] >> (v & 63)) & 1; }
inline void SetBit(Word* bits, int v) { bits[v >> 6] |= Word(1) << (v & 63); }
inline void ClearBit(Word* bits, int v) { bits[v >> 6] &= ~(Word(1) << (v & 63)); }

}  // namespace bomsearch
