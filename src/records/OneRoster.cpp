/*
 * Reads the classes out of a OneRoster zip of CSV files. The manifest is checked first, then each
 * file in Rules becomes a TTable, then the references between tables and the fixed vocabularies
 * are checked, and only then is a roster built for each class not marked tobedeleted. A check that
 * fails throws TRefusal through Refuse, and ReadOneRoster turns it into the result's Why, so the
 * caller gets either all those classes or one reason.
 */
#include "OneRoster.h"

#include <algorithm>
#include <map>
#include <set>

#include "CleanName.h"
#include "CsvRows.h"
#include "OneLine.h"
#include "ZipArchive.h"

namespace {

// A roster's file from the zip, its rows under their header's names.
struct TTable {
  std::string File;
  std::vector<std::string> Header;
  std::vector<std::vector<std::string>> Rows;  // without the header
  // From a column's heading to its place in Header and in each row.
  std::map<std::string, std::size_t> Columns;
  std::map<std::string, std::size_t> RowOfId;  // sourcedId to the index in Rows

  // An absent optional column reads as an empty value, the same as a blank field, so callers need
  // not tell them apart. The row must be a valid index into Rows. The result is a reference into
  // the table, or to the static empty string, and lasts only as long as the table is unchanged.
  const std::string& Get(std::size_t row, const std::string& column) const {
    static const std::string none;
    const auto found = Columns.find(column);
    return found == Columns.end() || found->second >= Rows[row].size() ? none : Rows[row][found->second];
  }
  bool Has(const std::string& id) const { return RowOfId.count(id) != 0; }
};

// A refusal, carried out of the checks to the one place that words it.
struct TRefusal {
  std::string Why;
};

// Row 0 means the problem is the file's as a whole: row 3 of users.csv begins "users.csv, row 3:
// ", row 0 just "users.csv: ". It does not return, so the checks need no way to hand back a
// failure.
[[noreturn]] void Refuse(const std::string& file, std::size_t row, const std::string& problem) {
  throw TRefusal{file + (row ? ", row " + std::to_string(row) : std::string()) + ": " + problem};
}

// The spreadsheet's row of a data row: the header is row 1.
std::size_t RowNumber(std::size_t index) { return index + 2; }

bool IsDigits(std::string_view text, std::size_t at, std::size_t count) {
  // Too short a text is an answer of false, not a read past its end.
  if (at + count > text.size()) return false;
  return std::all_of(text.begin() + static_cast<long>(at), text.begin() + static_cast<long>(at + count),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// YYYY-MM-DD with a month and a day that can be.
bool IsDate(std::string_view text) {
  if (text.size() < 10 || !IsDigits(text, 0, 4) || text[4] != '-' || !IsDigits(text, 5, 2) ||
      text[7] != '-' || !IsDigits(text, 8, 2))
    return false;
  const int month = (text[5] - '0') * 10 + (text[6] - '0'), day = (text[8] - '0') * 10 + (text[9] - '0');
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// ISO 8601 as the standard writes dateLastModified: 2026-04-01T09:00:00Z, seconds'
// fractions and an offset allowed.
bool IsDateTime(std::string_view text) {
  if (!IsDate(text) || text.size() < 19 || text[10] != 'T' || !IsDigits(text, 11, 2) || text[13] != ':' ||
      !IsDigits(text, 14, 2) || text[16] != ':' || !IsDigits(text, 17, 2))
    return false;
  // The date, the T and HH:MM:SS take 19 characters, so a fraction or the zone begins here.
  std::size_t at = 19;
  if (at < text.size() && text[at] == '.') {
    const std::size_t start = ++at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    // A point needs at least one digit after it.
    if (at == start) return false;
  }
  // The zone is compulsory: with nothing left this is empty and fails both tests. An offset is six
  // characters, as in +09:00.
  const std::string_view zone = text.substr(at);
  return zone == "Z" || (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && IsDigits(zone, 1, 2) &&
                         zone[3] == ':' && IsDigits(zone, 4, 2));
}

struct TFileRules {
  // The file's name without .csv; also the key of its table and, after "file.", its property in
  // the manifest.
  const char* Name;
  std::vector<std::string> Required;  // columns that must be there and hold a value
  std::vector<std::string> Dates;     // columns of dates, where given
};

// The files a class list is built from. CheckManifest walks the same list, so adding an entry here
// also makes that file compulsory in every zip. The order is the order of reading, and so decides
// which file's problem is told first.
const std::vector<TFileRules>& Rules() {
  static const std::vector<TFileRules> rules{
      {"orgs", {"sourcedId", "name", "type"}, {}},
      {"academicSessions",
       {"sourcedId", "title", "type", "startDate", "endDate", "schoolYear"},
       {"startDate", "endDate"}},
      {"courses", {"sourcedId", "title", "orgSourcedId"}, {}},
      {"classes",
       {"sourcedId", "title", "courseSourcedId", "classType", "schoolSourcedId", "termSourcedIds"},
       {}},
      {"users", {"sourcedId", "givenName", "familyName"}, {}},
      {"enrollments",
       {"sourcedId", "classSourcedId", "schoolSourcedId", "userSourcedId", "role"},
       {"beginDate", "endDate"}},
  };
  return rules;
}

TTable ReadTable(const std::map<std::string, std::string>& files, const TFileRules& rules) {
  TTable table;
  table.File = std::string(rules.Name) + ".csv";
  // CheckManifest must have run before: it makes sure that each file in Rules is in the zip.
  // Otherwise at() would throw an exception that ReadOneRoster does not catch.
  const TCsvRows csv = ReadCsvRows(files.at(table.File));
  if (!csv.Why.empty()) Refuse(table.File, csv.RowOfProblem, csv.Why);
  if (csv.Rows.empty()) Refuse(table.File, 0, "it has no header row");
  table.Header = csv.Rows[0];
  // Two columns with one heading would leave it unclear which one Get should read.
  for (std::size_t i = 0; i < table.Header.size(); ++i)
    if (!table.Columns.emplace(table.Header[i], i).second)
      Refuse(table.File, 1, "the column " + OneLineCut(table.Header[i]) + " is given twice");
  std::vector<std::string> required = rules.Required;
  // These two must exist as columns but may be blank, so they join this copy and not
  // rules.Required, whose values are also tested for being empty below.
  required.insert(required.end(), {"status", "dateLastModified"});
  for (const std::string& column : required)
    if (!table.Columns.count(column)) Refuse(table.File, 1, "the required column " + column + " is missing");
  table.Rows.assign(csv.Rows.begin() + 1, csv.Rows.end());
  // A blank line arrives as a row of one empty field. It goes before RowOfId is filled, because
  // that map holds indices into Rows, which a later removal would shift.
  std::erase_if(table.Rows,
                [](const std::vector<std::string>& row) { return row.size() == 1 && row[0].empty(); });
  for (std::size_t i = 0; i < table.Rows.size(); ++i) {
    const std::size_t row = RowNumber(i);
    // A missing or extra comma moves every later value into the wrong column, so the counts must
    // match exactly.
    if (table.Rows[i].size() != table.Header.size())
      Refuse(table.File, row,
             std::to_string(table.Rows[i].size()) + " fields where the header has " +
                 std::to_string(table.Header.size()));
    for (const std::string& column : rules.Required)
      if (table.Get(i, column).empty()) Refuse(table.File, row, column + " is empty");
    const std::string& status = table.Get(i, "status");
    // A blank status passes here and is later treated like active, since only tobedeleted is asked
    // for.
    if (!status.empty() && status != "active" && status != "tobedeleted")
      Refuse(table.File, row, "status " + QuotedValue(status) + " is neither active nor tobedeleted");
    const std::string& modified = table.Get(i, "dateLastModified");
    if (!modified.empty() && !IsDateTime(modified))
      Refuse(table.File, row, "dateLastModified " + QuotedValue(modified) + " is no ISO 8601 date and time");
    for (const std::string& column : rules.Dates)
      if (const std::string& date = table.Get(i, column); !date.empty() && !IsDate(date))
        Refuse(table.File, row, column + " " + QuotedValue(date) + " is no date (YYYY-MM-DD)");
    // References between files go by sourcedId, so one that stood for two rows would be ambiguous.
    if (!table.RowOfId.emplace(table.Get(i, "sourcedId"), i).second)
      Refuse(table.File, row, "the sourcedId " + QuotedValue(table.Get(i, "sourcedId")) + " is given twice");
  }
  return table;
}

// Each id in the column (a list apart by commas where `list`) is a row of `to`.
void CheckReferences(const TTable& from, const std::string& column, const TTable& to, bool optional = false,
                     bool list = false) {
  for (std::size_t i = 0; i < from.Rows.size(); ++i) {
    const std::string& value = from.Get(i, column);
    if (value.empty() && optional) continue;
    std::size_t start = 0;
    do {
      // Without `list` the whole value is one id, even if it holds a comma. In a list, find gives
      // npos for the last id, and min turns that into the end of the value.
      const std::size_t stop = list ? std::min(value.find(',', start), value.size()) : value.size();
      std::string id = value.substr(start, stop - start);
      // For an id of spaces alone both searches find nothing, and the two erasures leave it empty,
      // which is then refused.
      id.erase(0, id.find_first_not_of(' '));
      id.erase(id.find_last_not_of(' ') + 1);
      if (!to.Has(id))
        Refuse(from.File, RowNumber(i), column + " " + QuotedValue(id) + " is no sourcedId in " + to.File);
      // Using <= and not < gives a trailing comma one more turn, so the empty id after it is
      // refused rather than overlooked.
      start = stop + 1;
    } while (list && start <= value.size());
  }
}

// Blank values pass, as ReadTable has already refused them in the columns that must hold one.
void CheckWords(const TTable& table, const std::string& column, const std::set<std::string>& words) {
  for (std::size_t i = 0; i < table.Rows.size(); ++i)
    if (const std::string& word = table.Get(i, column); !word.empty() && !words.count(word))
      Refuse(table.File, RowNumber(i), column + " " + QuotedValue(word) + " is not one the standard names");
}

// The manifest says what the zip holds: every file it calls bulk or delta is there, and
// a class list can be taken only from a bulk roster (a delta holds changes alone).
void CheckManifest(const std::map<std::string, std::string>& files) {
  const std::string file = "manifest.csv";
  if (!files.count(file)) Refuse(file, 0, "not in the zip");
  const TCsvRows csv = ReadCsvRows(files.at(file));
  if (!csv.Why.empty()) Refuse(file, csv.RowOfProblem, csv.Why);
  // Compared whole, so another order, another spelling or a third column is refused.
  if (csv.Rows.empty() || csv.Rows[0] != std::vector<std::string>{"propertyName", "value"})
    Refuse(file, 1, "the header is not propertyName,value");
  std::map<std::string, std::string> properties;
  for (std::size_t i = 1; i < csv.Rows.size(); ++i) {
    const auto& row = csv.Rows[i];
    if (row.size() == 1 && row[0].empty()) continue;
    if (row.size() != 2) Refuse(file, i + 1, std::to_string(row.size()) + " fields where the header has 2");
    if (!properties.emplace(row[0], row[1]).second)
      Refuse(file, i + 1, OneLineCut(row[0]) + " is given twice");
    // Other properties are kept without a check of their values; the two versions are looked at
    // after the loop.
    if (!row[0].starts_with("file.")) continue;
    if (row[1] != "bulk" && row[1] != "delta" && row[1] != "absent")
      Refuse(file, i + 1, OneLineCut(row[0]) + " is " + QuotedValue(row[1]) + ", not bulk, delta or absent");
    // Dropping the five characters of "file." turns file.users into users.csv.
    const std::string named = row[0].substr(5) + ".csv";
    if (row[1] != "absent" && !files.count(named))
      Refuse(file, i + 1, "names " + named + ", which is not in the zip");
  }
  // Indexing a map adds an empty value for a missing key, so a manifest without the property is
  // refused just like one with the wrong version.
  if (properties["manifest.version"] != "1.0") Refuse(file, 0, "manifest.version is not 1.0");
  if (!properties["oneroster.version"].starts_with("1.2")) Refuse(file, 0, "oneroster.version is not 1.2");
  // The loop above checks what the manifest lists; this one checks that it lists what a class list
  // needs. A delta is refused only for the files in Rules, so others may be one.
  for (const TFileRules& rules : Rules()) {
    const std::string property = std::string("file.") + rules.Name;
    const auto found = properties.find(property);
    if (found == properties.end() || found->second == "absent")
      Refuse(file, 0, std::string(rules.Name) + ".csv is required, and the manifest gives none");
    if (found->second == "delta")
      Refuse(file, 0, property + " is delta: a class list needs a bulk roster, not changes alone");
  }
}

// A pupil's two names as one, family first, as Japanese writes them.
std::string FullName(const std::string& family, const std::string& given) {
  const std::string cleanFamily = CleanedName(family), cleanGiven = CleanedName(given);
  // With one part empty the other stands alone, without a stray space; with both empty the result
  // is empty, which ClassAt refuses for a name but accepts for the kana.
  if (cleanFamily.empty() || cleanGiven.empty()) return cleanFamily + cleanGiven;
  return cleanFamily + " " + cleanGiven;
}

// The school year a class belongs to: its first term's title where that is the year,
// else the year above it.
std::string YearOf(const TTable& sessions, const std::string& terms) {
  // Only the first of the terms is used, trimmed of spaces as CheckReferences does.
  std::string id = terms.substr(0, terms.find(','));
  id.erase(0, id.find_first_not_of(' '));
  id.erase(id.find_last_not_of(' ') + 1);
  // Climbs from parent to parent, as from a term to its semester to the school year, whose title
  // is the answer. The limit of eight steps ends the climb if sessions name each other as parents
  // in a circle; the year is then left empty.
  for (int depth = 0; depth < 8 && sessions.Has(id); ++depth) {
    const std::size_t row = sessions.RowOfId.at(id);
    if (sessions.Get(row, "type") == "schoolYear") return sessions.Get(row, "title");
    // At the top without meeting a schoolYear session, the session's own schoolYear column answers
    // instead.
    if (sessions.Get(row, "parentSourcedId").empty()) return sessions.Get(row, "schoolYear");
    id = sessions.Get(row, "parentSourcedId");
  }
  return {};
}

// Builds one class by going through all enrollments and taking those of its students. The tables
// must have passed ReadTable and CheckReferences, since ids are looked up here with at(), which
// throws something other than TRefusal when an id is unknown.
TRosterClass ClassAt(std::size_t row, const TTable& classes, const TTable& orgs, const TTable& sessions,
                     const TTable& users, const TTable& enrollments) {
  TRosterClass taken;
  taken.Id = classes.Get(row, "sourcedId");
  taken.Title = CleanedName(classes.Get(row, "title"));
  taken.School = orgs.Get(orgs.RowOfId.at(classes.Get(row, "schoolSourcedId")), "name");
  taken.Year = YearOf(sessions, classes.Get(row, "termSourcedIds"));
  // Both maps hold only pupils still in the class, so one who left does not block a number or a
  // name for a newcomer.
  std::map<int, std::size_t> numbers;
  std::map<std::string, std::size_t> names;
  for (std::size_t i = 0; i < enrollments.Rows.size(); ++i) {
    if (enrollments.Get(i, "classSourcedId") != taken.Id || enrollments.Get(i, "role") != "student") continue;
    const std::size_t user = users.RowOfId.at(enrollments.Get(i, "userSourcedId"));
    TRosterPupil pupil;
    pupil.Id = users.Get(user, "sourcedId");
    pupil.Name = FullName(users.Get(user, "familyName"), users.Get(user, "givenName"));
    pupil.Kana =
        FullName(users.Get(user, "metadata.jp.kanaFamilyName"), users.Get(user, "metadata.jp.kanaGivenName"));
    // Either mark is enough: the enrollment ended, or the user as a whole is gone. Such a pupil
    // stays in the roster, marked Left.
    pupil.Left = enrollments.Get(i, "status") == "tobedeleted" || users.Get(user, "status") == "tobedeleted";
    if (pupil.Name.empty()) Refuse(users.File, RowNumber(user), "the pupil's name shows nothing");
    const std::string& number = enrollments.Get(i, "metadata.jp.shussekiNo");
    if (!number.empty()) {
      // The length is tested first, so stoi sees at most four digits and cannot overflow. "0005"
      // is taken as 5, "0000" is refused.
      if (number.size() > 4 || !IsDigits(number, 0, number.size()) || std::stoi(number) == 0)
        Refuse(enrollments.File, RowNumber(i),
               "metadata.jp.shussekiNo " + QuotedValue(number) + " is no number from 1 to 9999");
      pupil.Number = std::stoi(number);
    }
    if (!pupil.Left) {
      // A pupil without a number is not compared with the others, so several may lack one.
      if (pupil.Number && !numbers.emplace(pupil.Number, i).second)
        Refuse(enrollments.File, RowNumber(i),
               "metadata.jp.shussekiNo " + number + " is given twice in the class " + OneLineCut(taken.Id));
      if (!names.emplace(pupil.Name, user).second)
        Refuse(users.File, RowNumber(user),
               "two pupils of the class " + OneLineCut(taken.Id) +
                   " have one name, which the records could not tell apart");
    }
    taken.Pupils.push_back(std::move(pupil));
  }
  // The map is empty also when every pupil is marked Left, so such a class is refused like one
  // without enrollments.
  if (names.empty())
    Refuse(classes.File, RowNumber(row), "the class " + OneLineCut(taken.Id) + " has no pupils");
  SortRoster(taken.Pupils);
  return taken;
}

}  // namespace

TRosterRead ReadOneRoster(std::string_view zip) {
  TRosterRead read;
  const TZipRead unpacked = ReadZip(zip);
  // The archive's own reason is passed on as it is, before any table is read.
  if (!unpacked.Why.empty()) {
    read.Why = unpacked.Why;
    return read;
  }
  try {
    CheckManifest(unpacked.Files);
    std::map<std::string, TTable> tables;
    // Every table is read before any reference is checked, because the references run both up and
    // down this list.
    for (const TFileRules& rules : Rules()) tables.emplace(rules.Name, ReadTable(unpacked.Files, rules));
    const TTable &orgs = tables.at("orgs"), &sessions = tables.at("academicSessions"),
                 &courses = tables.at("courses"), &classes = tables.at("classes"),
                 &users = tables.at("users"), &enrollments = tables.at("enrollments");
    // Also run for rows marked tobedeleted: the references have to hold throughout the roster, not
    // just in the classes taken.
    CheckReferences(orgs, "parentSourcedId", orgs, true);
    CheckReferences(sessions, "parentSourcedId", sessions, true);
    CheckReferences(courses, "orgSourcedId", orgs);
    CheckReferences(courses, "schoolYearSourcedId", sessions, true);
    CheckReferences(classes, "courseSourcedId", courses);
    CheckReferences(classes, "schoolSourcedId", orgs);
    // The one column here that holds a list of ids apart by commas.
    CheckReferences(classes, "termSourcedIds", sessions, false, true);
    CheckReferences(enrollments, "classSourcedId", classes);
    CheckReferences(enrollments, "userSourcedId", users);
    CheckReferences(enrollments, "schoolSourcedId", orgs);
    CheckWords(sessions, "type", {"gradingPeriod", "semester", "schoolYear", "term"});
    CheckWords(classes, "classType", {"homeroom", "scheduled"});
    CheckWords(
        enrollments, "role",
        {"administrator", "aide", "counselor", "districtAdministrator", "guardian", "parent", "principal",
         "proctor", "relative", "siteAdministrator", "student", "systemAdministrator", "teacher"});
    // One class that cannot be built refuses the whole roster, since ClassAt throws out of this
    // loop.
    for (std::size_t row = 0; row < classes.Rows.size(); ++row)
      if (classes.Get(row, "status") != "tobedeleted")
        read.Classes.push_back(ClassAt(row, classes, orgs, sessions, users, enrollments));
    if (read.Classes.empty()) Refuse(classes.File, 0, "no class, or every class tobedeleted");
  } catch (const TRefusal& refusal) {
    // Classes built before the refusal are dropped, so a caller does not meet a reason and half a
    // roster together.
    read.Classes.clear();
    read.Why = refusal.Why;
  }
  return read;
}
