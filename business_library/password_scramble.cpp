// The adjustment-lock password: filling and scrambling. Errors carry only
// the standard error text, never the password.

#include "lock_password.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {
namespace {

// The byte `c` shifted by `offset`; a result outside the single-byte range
// is an invalid argument.
char shifted(char c, int offset) {
  const int code = static_cast<unsigned char>(c) + offset;
  if (code < 0 || code > 255) raise(kInvalidCall);
  return static_cast<char>(static_cast<unsigned char>(code));
}

}  // namespace

std::string Pad_Password(std::string_view password) {
  std::string filled(password);
  if (filled.size() < static_cast<size_t>(kPasswordLength)) filled.resize(kPasswordLength, kPasswordFillLetter);
  return filled;
}

void Fill_Password_Offsets(PasswordOffsets& offsets) {
  offsets[0] = kPasswordOffsetStart;
  for (size_t i = 1; i < offsets.size(); ++i) offsets[i] = static_cast<int16_t>(offsets[i - 1] + kPasswordOffsetStep);
}

std::string QuarvelGenFunc::MakePassword(const std::string& PWD) { return Pad_Password(PWD); }

// The first 8 characters of the filled password, each shifted by offsets 1
// to 8, then the same 8 shifted by offsets 9 to 16.
std::string QuarvelGenFunc::Encrypt_Password(const std::string& PWD) {
  PasswordOffsets offsets;
  Fill_Password_Offsets(offsets);
  const std::string filled = Pad_Password(PWD);
  std::string first_half, second_half;
  for (int i = 0; i < kPasswordLength; ++i) {
    first_half.push_back(shifted(filled[i], offsets[i]));
    second_half.push_back(shifted(filled[i], offsets[i + kPasswordLength]));
  }
  return first_half + second_half;
}

// Undoes the first half of the scramble: the filled password. A scrambled
// text shorter than 8 characters is an invalid argument.
std::string QuarvelGenFunc::Decrypt_PassWord(const std::string& Encrypted_PassWord) {
  if (Encrypted_PassWord.size() < static_cast<size_t>(kPasswordLength)) raise(kInvalidCall);
  PasswordOffsets offsets;
  Fill_Password_Offsets(offsets);
  std::string filled;
  for (int i = 0; i < kPasswordLength; ++i) filled.push_back(shifted(Encrypted_PassWord[i], -offsets[i]));
  return filled;
}

}  // namespace qv
