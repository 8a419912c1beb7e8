/*
 * Merges a class list into the seats and answers which seats are offered and under what name. A
 * seat is a position in FNames plus one, and names are only appended here, so a pupil's seat
 * number, the key of FSittings, survives a new list. TakeClassList rebuilds FListed, FKana and
 * FLeft together; Offered and ShownName then read them.
 */
#include <algorithm>

#include "Classroom.h"

void TClassroom::TakeClassList(const std::vector<TRosterPupil>& members) {
  std::vector<const TRosterPupil*> staying;
  for (const TRosterPupil& member : members)
    if (!member.Left && !member.Name.empty()) staying.push_back(&member);
  if (staying.empty()) return;
  // Numbered seats are no pupil's name: those sat in stay as left, the others go unoffered.
  FNamed = true;
  std::map<int, std::string> kana;
  std::set<int> listed;
  FListed.clear();
  for (const TRosterPupil* member : staying) {
    auto at = std::find(FNames.begin(), FNames.end(), member->Name);
    if (at == FNames.end()) {
      // Goes on rather than stopping: a later member may already have a seat even when no new one
      // can be added.
      if (FNames.size() >= kMaxSeats) continue;
      FNames.push_back(member->Name);
      at = FNames.end() - 1;
    }
    const int seat = static_cast<int>(at - FNames.begin()) + 1;
    // The same name twice in the list finds the same seat, and its first entry counts.
    if (!listed.insert(seat).second) continue;
    FListed.push_back(seat);
    if (!member->Kana.empty()) kana[seat] = AsHiragana(member->Kana);
  }
  // Two pupils who read alike would be two equal buttons: each keeps their name.
  std::map<std::string, int> readings;
  for (const auto& [seat, reading] : kana) ++readings[reading];
  std::erase_if(kana, [&readings](const auto& entry) { return readings[entry.second] > 1; });
  FKana = std::move(kana);
  FLeft.clear();
  for (int seat = 1; seat <= static_cast<int>(FNames.size()); ++seat)
    if (!listed.count(seat)) FLeft.insert(seat);
  Changed();
}

std::vector<int> TClassroom::Offered() const {
  if (!FListed.empty()) return FListed;
  std::vector<int> seats;
  for (int seat = 1; seat <= static_cast<int>(FNames.size()); ++seat) seats.push_back(seat);
  return seats;
}

std::string TClassroom::ShownName(int seat) const {
  if (seat < 1 || seat > static_cast<int>(FNames.size())) return {};
  if (FSettings.KanaNames)
    if (const auto kana = FKana.find(seat); kana != FKana.end()) return kana->second;
  return FNames[static_cast<std::size_t>(seat - 1)];
}
