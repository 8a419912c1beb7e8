#pragma once

#include <filesystem>
#include <string>

#include "Roster.h"

// A roster file as the teacher gives it, read whole within bounds: a OneRoster zip (told
// by its first bytes, whatever its name) or else a 名簿 CSV, whose one class is titled
// after the file. Refused as one English line that starts with the file's path.
TRosterRead ReadRosterFile(const std::filesystem::path& file);

// The class to take: the one whose sourcedId or title is `titleOrId`, or the only one
// when it is empty; nullptr and why not (none, or several of that title) otherwise.
const TRosterClass* ChosenClass(const TRosterRead& roster, const std::string& titleOrId, std::string& why);

// A class as --list-classes prints it: school, year, title, pupils and sourcedId apart by
// tabs, for a person and a script alike.
std::string ClassLine(const TRosterClass& taken);
