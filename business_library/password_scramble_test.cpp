/*
 * Checks filling, scrambling and unscrambling of passwords through the QuarvelGenFunc object of
 * the fixture. The cases go from the fill alone, through the length and range of the scrambled
 * bytes, to round trips that compare Decrypt_PassWord with MakePassword, since unscrambling gives
 * back the filled text and not the typed one. The last cases push lengths and shifts out of range
 * and expect kInvalidCall.
 */
#include <gtest/gtest.h>

#include <functional>

#include "lock_password.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace {

class PasswordScramble : public ::testing::Test {
 protected:
  qv::QuarvelGenFunc gen;
};

TEST_F(PasswordScramble, FillingToEightCharacters) {
  struct Case {
    const char* typed;
    const char* filled;
  };
  const Case cases[] = {
      {"abc", "abcXXXXX"},
      {"", "XXXXXXXX"},
      {"Secret12", "Secret12"},
      {"TenLetters", "TenLetters"},  // nothing is cut
  };
  for (const Case& c : cases) EXPECT_EQ(gen.MakePassword(c.typed), c.filled);
}

TEST_F(PasswordScramble, ScrambledFormHasSixteenBytesInTheUpperHalf) {
  for (const std::string typed : {"", "a", "abc", "ABCDEFGH", "zzzzzzzz", "09az09AZ", "TenLetters"}) {
    const std::string scrambled = gen.Encrypt_Password(typed);
    ASSERT_EQ(scrambled.size(), 16u) << typed;
    // Read as unsigned char because plain char may be signed, and a byte of 160 or more would then
    // compare as negative.
    for (unsigned char ch : scrambled) {
      EXPECT_GE(ch, 160) << typed;
      // The quote (34) and the comma (44) lie below 160, so these two checks hold whenever the
      // bound above does.
      EXPECT_NE(ch, '"');
      EXPECT_NE(ch, ',');
    }
    EXPECT_EQ(gen.Decrypt_PassWord(scrambled).size(), 8u);
  }
}

TEST_F(PasswordScramble, OnlyTheFirstEightCharactersAreScrambled) {
  EXPECT_EQ(gen.Encrypt_Password("TenLetters"), gen.Encrypt_Password("TenLette"));
  EXPECT_EQ(gen.Decrypt_PassWord(gen.Encrypt_Password("TenLetters")), "TenLette");
}

TEST_F(PasswordScramble, RoundTripGivesTheFilledPassword) {
  const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // Every letter and digit in every position, at every length up to 8.
  for (size_t len = 0; len <= 8; ++len) {
    for (size_t shift = 0; shift < alphabet.size(); ++shift) {
      std::string typed;
      // Steps of 7 through the 62 characters, wrapping at the end: length 3 gives "07E" at shift 0
      // and "z6D" at shift 61.
      for (size_t i = 0; i < len; ++i) typed.push_back(alphabet[(shift + i * 7) % alphabet.size()]);
      EXPECT_EQ(gen.Decrypt_PassWord(gen.Encrypt_Password(typed)), gen.MakePassword(typed)) << typed;
    }
  }
}

TEST_F(PasswordScramble, LetterCaseCounts) {
  EXPECT_NE(gen.MakePassword("abc"), gen.MakePassword("ABC"));
  EXPECT_NE(gen.Encrypt_Password("abc"), gen.Encrypt_Password("ABC"));
  EXPECT_NE(gen.Decrypt_PassWord(gen.Encrypt_Password("abc")), gen.MakePassword("ABC"));
}

TEST_F(PasswordScramble, OffsetTable) {
  qv::PasswordOffsets offsets{};
  qv::Fill_Password_Offsets(offsets);
  for (size_t i = 0; i < offsets.size(); ++i)
    EXPECT_EQ(offsets[i], qv::kPasswordOffsetStart + static_cast<int>(i) * qv::kPasswordOffsetStep);
  // The two halves of the scramble use different offsets.
  const std::string s = gen.Encrypt_Password("AAAAAAAA");
  EXPECT_EQ(static_cast<unsigned char>(s[0]), 'A' + qv::kPasswordOffsetStart);
  // Byte 8 is the first character again, shifted by offsets[8], which is the start plus eight
  // steps.
  EXPECT_EQ(static_cast<unsigned char>(s[8]), 'A' + qv::kPasswordOffsetStart + 8 * qv::kPasswordOffsetStep);
}

TEST_F(PasswordScramble, FailuresNeverShowThePassword) {
  const std::string scrambled = gen.Encrypt_Password("hunter2");
  try {
    // Seven characters are one short of kPasswordLength, so the size check raises before a byte is
    // shifted.
    gen.Decrypt_PassWord(scrambled.substr(0, 7));
    FAIL() << "a short scrambled text must fail";
  } catch (const qv::QvError& e) {
    EXPECT_EQ(e.number(), qv::kInvalidCall);
    EXPECT_EQ(std::string(e.what()).find("hunter"), std::string::npos);
    EXPECT_EQ(std::string(e.what()).find(scrambled.substr(0, 7)), std::string::npos);
  }
  // A byte that would shift past 255 is an invalid argument too.
  try {
    // 0xF0 is 240, so a shift of 16 or more passes 255.
    gen.Encrypt_Password(std::string(8, '\xF0'));
    FAIL() << "a shift past the single-byte range must fail";
  } catch (const qv::QvError& e) {
    EXPECT_EQ(e.number(), qv::kInvalidCall);
  }
  // Bytes below the offsets do not unscramble.
  try {
    // The codes run from 97 to 104; an offset above its character's code takes the result below 0.
    gen.Decrypt_PassWord("abcdefgh");
    FAIL() << "a shift below 0 must fail";
  } catch (const qv::QvError& e) {
    EXPECT_EQ(e.number(), qv::kInvalidCall);
  }
}

}  // namespace
