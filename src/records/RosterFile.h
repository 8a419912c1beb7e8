#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Roster.h"

// The class list taken from the school's roster, in the class folder beside the records:
// a 名簿 CSV (UTF-8 with its mark, CRLF) of 出席番号, 氏名, ふりがな, 在籍 and ID, which a
// spreadsheet opens and ReadMeiboCsv reads back. Where it is, it is the class list;
// なまえ.txt is read only without it.
inline constexpr const char* kRosterFile = "名簿.csv";

std::string RosterFileText(const std::vector<TRosterPupil>& pupils);

// Whether a file of `owner` in `folder` may stand as its class list: any in a plain folder;
// in a drop box (sticky), where every pupil may add a file, only its owner's or root's.
bool MayStandAsClassList(const std::filesystem::path& folder, uid_t owner);

// A newer roster's pupils, with those of the list kept before that it no longer has
// marked as left (matched by their ID where both have one, else by name), so that their
// records stay theirs; in the class list's order.
std::vector<TRosterPupil> MergedRoster(const std::vector<TRosterPupil>& before,
                                       std::vector<TRosterPupil> taken);

// Takes a class's pupils into the class folder as its class list, merged with the list
// kept there before, written whole or not at all. Empty when taken, else why not as one
// English line; the folder is left as it was then. The folder is the school's to make.
std::string TakeRoster(const std::filesystem::path& folder, const TRosterClass& taken);
