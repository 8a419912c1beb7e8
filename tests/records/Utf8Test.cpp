/*
 * Feeds well-formed and broken byte strings to `RepairedUtf8` and compares the outcome byte for
 * byte, then lets `ScanUtf8` confirm that nothing invalid remains.
 */
#include <gtest/gtest.h>

#include "Utf8.h"

namespace {

struct RepairCase {
  const char* Name;
  std::string Bytes;
  std::string Repaired;
};

// Each ill-formed part becomes one U+FFFD, as Unicode recommends; what is UTF-8 stays.
TEST(Utf8, ReplacesWhatIsNoUtf8AndKeepsTheRest) {
  // The number of marks follows the longest valid beginning. E3 81 could start a character, so it
  // gives one mark; 80 cannot follow E0, so E0 80 AF gives three. In the Shift_JIS bytes, 82, E2
  // 82 and DC give one each.
  const RepairCase cases[] = {
      {"ASCII, kana and a character beyond the first plane", "a やまだ 😀", "a やまだ 😀"},
      {"a NUL is UTF-8", std::string("a\0b", 3), std::string("a\0b", 3)},
      {"a byte that never starts a character", "や\xFFま", "や\uFFFDま"},
      {"a continuation alone",
       "\x80"
       "a",
       "\uFFFDa"},
      {"a character cut off at the end", "や\xE3\x81", "や\uFFFD"},
      {"a character cut off before another", "\xE3\x81や", "\uFFFDや"},
      {"an overlong slash", "\xC0\xAF", "\uFFFD\uFFFD"},
      {"an overlong three-byte form", "\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
      {"a surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"Shift_JIS", "\x82\xE2\x82\xDC", "\uFFFD\uFFFD\uFFFD"},
  };
  for (const RepairCase& c : cases) {
    EXPECT_EQ(RepairedUtf8(c.Bytes), c.Repaired) << c.Name;
    EXPECT_EQ(ScanUtf8(RepairedUtf8(c.Bytes)).Invalid, 0) << c.Name;
  }
}

}  // namespace
