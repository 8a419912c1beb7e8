#include "ResultsCsv.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "AnswerTexts.h"
#include "DayRound.h"
#include "ResultSummary.h"

namespace {

constexpr std::string_view kCsvByteOrderMark = "\xEF\xBB\xBF";
// Numbers and texts stand in columns of their own, so that a spreadsheet sums and sorts
// the numbers: the question's number and what it asks, the right answer as a number and
// as the sheet writes it.
constexpr std::string_view kCsvHeader =
    "番,なまえ,日時,時差,コンピュータ,れんしゅう,設定,もんだい,きいたこと,正しい数,正しいこたえ,こたえ,まる,"
    "まちがいの種類\r\n";

constexpr std::size_t kCsvColumns = 14;

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A sign, digits and perhaps a decimal part: a temperature that a spreadsheet reads as
// the number it is.
bool IsPlainNumber(std::string_view text) {
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return AllDigits(text);
  return AllDigits(text.substr(0, point)) && AllDigits(text.substr(point + 1));
}

void AppendField(std::string& row, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    row += field;
    return;
  }
  row += '"';
  for (const char c : field) {
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

// What a child or a teacher typed: a spreadsheet would run a leading = + - @ as a formula,
// so such a field gets an apostrophe first, unless it is only a number.
void AppendTextField(std::string& row, std::string_view text) {
  const bool risky = !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos;
  if (risky && !IsPlainNumber(text)) {
    AppendField(row, "'" + std::string(text));
  } else {
    AppendField(row, text);
  }
}

const char* MarkText(TMark mark) {
  switch (mark) {
    case mkRight:
      return "○";
    case mkWrong:
      return "×";
    case mkUnanswered:
      return "こたえなし";
    case mkNotANumber:
      return "すうじでない";
    case mkNone:
      // Counted by an earlier marking of the same round: a row each question all the same.
      return "前に採点ずみ";
  }
  return "";
}

// The record's local time as a spreadsheet reads a date and time, "2026-12-15 09:40:02",
// and its offset from UTC, "UTC+09:00"; a time of another shape as it stands, no offset.
std::pair<std::string, std::string> LocalTimeAndOffset(const std::string& stamp) {
  constexpr std::size_t kDateTime = 19;
  if (stamp.size() != kDateTime + 6 || stamp[10] != 'T' ||
      (stamp[kDateTime] != '+' && stamp[kDateTime] != '-'))
    return {stamp, std::string()};
  return {stamp.substr(0, 10) + " " + stamp.substr(11, kDateTime - 11), "UTC" + stamp.substr(kDateTime)};
}

void AppendRow(std::string& csv, int listed, const TRoundRecord& record, int number, const TAnswerRecord& answer,
               const std::optional<TMistake>& mistake) {
  if (listed > 0) csv += std::to_string(listed);
  csv += ',';
  AppendTextField(csv, record.Pupil);
  csv += ',';
  const auto [time, offset] = LocalTimeAndOffset(record.Time);
  AppendTextField(csv, time);
  csv += ',';
  AppendTextField(csv, offset);
  csv += ',';
  AppendTextField(csv, record.Machine);
  csv += ',';
  csv += ExerciseName(record.Exercise);
  csv += ',';
  AppendTextField(csv, record.Settings);
  csv += ',' + std::to_string(number) + ',';
  AppendTextField(csv, record.Exercise == exDay ? DayQuestionName(number) : std::string());
  csv += ',' + std::to_string(answer.Asked) + ',';
  AppendTextField(csv, AskedText(record.Exercise, number, answer.Asked));
  csv += ',';
  AppendTextField(csv, AnswerText(record.Exercise, number, answer));
  csv += ',';
  csv += MarkText(answer.Mark);
  csv += ',';
  if (mistake) csv += MistakeCaption(*mistake);
  csv += "\r\n";
}

}  // namespace

std::string ResultsCsv(const std::vector<TRoundRecord>& records, const std::vector<TRosterPupil>& classList) {
  std::string csv{kCsvByteOrderMark};
  csv += kCsvHeader;
  const auto append = [&csv](int listed, const TRoundRecord& record) {
    const auto mistakes = RoundMistakes(record.Exercise, record.Answers, record.Scale);
    for (std::size_t at = 0; at < record.Answers.size(); ++at)
      AppendRow(csv, listed, record, static_cast<int>(at) + 1, record.Answers[at], mistakes[at]);
  };
  if (classList.empty()) {
    for (const TRoundRecord& record : records) append(0, record);
    return csv;
  }
  std::map<std::string, std::vector<const TRoundRecord*>> byPupil;
  for (const TRoundRecord& record : records) byPupil[record.Pupil].push_back(&record);
  for (const TRosterPupil& pupil : classList) {
    const auto found = byPupil.find(pupil.Name);
    if (found == byPupil.end()) {
      // Not practised (or listed twice, and written at the first).
      if (std::any_of(classList.begin(), classList.end(),
                      [&](const TRosterPupil& p) { return &p < &pupil && p.Name == pupil.Name; }))
        continue;
      if (pupil.Number > 0) csv += std::to_string(pupil.Number);
      csv += ',';
      AppendTextField(csv, pupil.Name);
      csv += std::string(kCsvColumns - 2, ',') + "\r\n";
      continue;
    }
    for (const TRoundRecord* record : found->second) append(pupil.Number, *record);
    byPupil.erase(found);
  }
  for (const auto& [pupil, rounds] : byPupil)
    for (const TRoundRecord* record : rounds) append(0, *record);
  return csv;
}
