#pragma once

#include <string>
#include <vector>

// A pupil as the school's roster has them, the name and kana cleaned as class lists'
// names are (CleanedName).
struct TRosterPupil {
  int Number = 0;  // the 出席番号; 0 where the roster gives none
  std::string Name;
  std::string Kana;
  std::string Id;     // the roster's own identifier (a sourcedId), or empty
  bool Left = false;  // no longer in the class: tobedeleted, or gone from a newer roster
  bool operator==(const TRosterPupil&) const = default;
};

struct TRosterClass {
  std::string Id;
  std::string Title;
  std::string School;
  std::string Year;
  std::vector<TRosterPupil> Pupils;
};

// Katakana (U+30A1–U+30F6) as the hiragana 0x60 below: a pupil reads hiragana, and either
// sorts as the other.
std::string AsHiragana(std::string text);

// In the class list's order: by 出席番号, then by kana (katakana as hiragana) where a
// number is missing, then by name.
void SortRoster(std::vector<TRosterPupil>& pupils);

// The class list's own name for one that a pupil typed: the name of the one pupil in the
// class whose name or kana it is, in hiragana or katakana and spaced anyhow (「あおき はると」
// for 青木 はると), so that a pupil's rounds stand under the name the list gives; else the
// name as typed.
std::string NameOnRoster(const std::vector<TRosterPupil>& pupils, const std::string& typed);

// What reading a roster gave: its classes, or why it is refused as one English line that
// names the file inside, the row and the problem.
struct TRosterRead {
  std::vector<TRosterClass> Classes;
  std::string Why;
};
