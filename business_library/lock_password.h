#pragma once
// The adjustment-lock password: filled to 8 characters, and its scrambled
// 16-byte form, the first record of the lock file (AdjFile.txt). The fill
// letter and the offsets below are part of that file's format: the lock-file
// reader, its writer and the build step of the shipped file must all use
// these values, or a stored password no longer reads back. Each letter,
// digit and the fill letter lands, after any of the 16 shifts, on a byte
// from 161 to 250: no control code, quote or comma. The text is single-byte
// (Latin-1) and is read and written as bytes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

inline constexpr char kPasswordFillLetter = 'X';
inline constexpr int kPasswordLength = 8;
inline constexpr int kScrambledPasswordLength = 16;
inline constexpr int16_t kPasswordOffsetStart = 113;
inline constexpr int16_t kPasswordOffsetStep = 1;

using PasswordOffsets = std::array<int16_t, kScrambledPasswordLength>;

// The text filled with the fill letter up to 8 characters; a longer text is
// returned whole.
std::string Pad_Password(std::string_view password);

// Offsets 1 to 16 (indices 0 to 15): the start value, then each one the step
// more than the one before.
void Fill_Password_Offsets(PasswordOffsets& offsets);

}  // namespace qv
