/*
 * Reduces a name to its visible form in three steps whose order matters: drop what shows nothing,
 * compose to NFC, then trim.
 */
#include "CleanName.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace {

bool ShowsNothing(UChar32 c) {
  if (u_charType(c) == U_CONTROL_CHAR || u_charType(c) == U_LINE_SEPARATOR ||
      u_charType(c) == U_PARAGRAPH_SEPARATOR)
    return true;
  // Must come before the next test, because variation selectors are default-ignorable too and
  // would be dropped there.
  if (u_hasBinaryProperty(c, UCHAR_VARIATION_SELECTOR)) return false;
  // Zero-width and direction characters, U+FEFF, Hangul fillers, tags.
  return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || u_charType(c) == U_FORMAT_CHAR;
}

}  // namespace

std::string CleanedName(std::string_view utf8) {
  const icu::UnicodeString given =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  icu::UnicodeString kept;
  for (int32_t at = 0; at < given.length(); at = given.moveIndex32(at, 1))
    if (const UChar32 c = given.char32At(at); !ShowsNothing(c)) kept.append(c);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  // Joins a letter and its combining mark, so か followed by U+3099 equals a single が. If ICU
  // fails, the filtered text is used uncomposed.
  icu::UnicodeString composed = U_SUCCESS(status) ? nfc->normalize(kept, status) : kept;
  if (U_FAILURE(status)) composed = kept;
  int32_t start = 0, end = composed.length();
  while (start < end && u_isUWhiteSpace(composed.char32At(start))) start = composed.moveIndex32(start, 1);
  // Trimming last also reaches spaces that stood behind a dropped character; spaces between two
  // parts of a name stay.
  while (end > start && u_isUWhiteSpace(composed.char32At(composed.moveIndex32(end, -1))))
    end = composed.moveIndex32(end, -1);
  std::string cleaned;
  composed.tempSubStringBetween(start, end).toUTF8String(cleaned);
  return cleaned;
}
