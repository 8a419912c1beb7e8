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

// In the class list's order: by 出席番号, then by kana (katakana as hiragana) where a
// number is missing, then by name.
void SortRoster(std::vector<TRosterPupil>& pupils);

// What reading a roster gave: its classes, or why it is refused as one English line that
// names the file inside, the row and the problem.
struct TRosterRead {
  std::vector<TRosterClass> Classes;
  std::string Why;
};
