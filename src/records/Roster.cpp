/*
 * Orders a class list and finds the pupil behind a typed name. Sorting and matching both turn
 * katakana into hiragana first, so that the script used makes no difference; matching drops spaces
 * as well. This folding works on copies, so the pupils' stored names and kana stay as they are.
 */
#include "Roster.h"

#include <algorithm>
#include <tuple>

std::string AsHiragana(std::string text) {
  for (std::size_t at = 0; at + 2 < text.size(); ++at) {
    auto* bytes = reinterpret_cast<unsigned char*>(&text[at]);
    if (bytes[0] != 0xE3) continue;
    const unsigned code = ((bytes[0] & 0x0Fu) << 12) | ((bytes[1] & 0x3Fu) << 6) | (bytes[2] & 0x3Fu);
    if (code < 0x30A1 || code > 0x30F6) continue;
    // ア, U+30A2 or E3 82 A2, becomes あ, U+3042 or E3 81 82: the first byte stays E3, so the length
    // never changes.
    const unsigned hiragana = code - 0x60;
    bytes[1] = static_cast<unsigned char>(0x80 | ((hiragana >> 6) & 0x3F));
    bytes[2] = static_cast<unsigned char>(0x80 | (hiragana & 0x3F));
    at += 2;
  }
  return text;
}

namespace {

// Without its spaces, ASCII or ideographic, and its katakana as hiragana.
std::string Unspaced(const std::string& name) {
  std::string kept;
  for (std::size_t at = 0; at < name.size(); ++at) {
    if (name[at] == ' ') continue;
    if (name.compare(at, 3, "\u3000") == 0) {
      at += 2;
      continue;
    }
    kept += name[at];
  }
  return AsHiragana(kept);
}

}  // namespace

void SortRoster(std::vector<TRosterPupil>& pupils) {
  const auto key = [](const TRosterPupil& pupil) {
    // False sorts before true, so pupils with number 0 come after the numbered ones.
    return std::make_tuple(pupil.Number == 0, pupil.Number, AsHiragana(pupil.Kana), pupil.Name);
  };
  std::stable_sort(pupils.begin(), pupils.end(),
                   [&](const TRosterPupil& a, const TRosterPupil& b) { return key(a) < key(b); });
}

std::string NameOnRoster(const std::vector<TRosterPupil>& pupils, const std::string& typed) {
  const std::string wanted = Unspaced(typed);
  // A blank name would otherwise match a pupil without kana.
  if (wanted.empty()) return typed;
  const TRosterPupil* found = nullptr;
  for (const TRosterPupil& pupil : pupils) {
    if (pupil.Left || (Unspaced(pupil.Name) != wanted && Unspaced(pupil.Kana) != wanted)) continue;
    // Two pupils of one reading: which one typed it is not for the program to guess.
    if (found) return typed;
    found = &pupil;
  }
  return found ? found->Name : typed;
}
