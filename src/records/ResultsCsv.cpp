#include "ResultsCsv.h"

#include <string_view>

#include "DayRound.h"
#include "ResultSummary.h"

namespace {

constexpr std::string_view kCsvByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCsvHeader =
    "なまえ,日時,コンピュータ,れんしゅう,設定,もんだい,温度,こたえ,まる,まちがいの種類\r\n";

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
      break;
  }
  return "";
}

void AppendRow(std::string& csv, const TRoundRecord& record, int number, const TAnswerRecord& answer) {
  AppendTextField(csv, record.Pupil);
  csv += ',';
  AppendTextField(csv, record.Time);
  csv += ',';
  AppendTextField(csv, record.Machine);
  csv += ',';
  csv += ExerciseName(record.Exercise);
  csv += ',';
  AppendTextField(csv, record.Settings);
  csv += ',' + std::to_string(number) + ',';
  if (AsksTemperature(record.Exercise, number)) csv += std::to_string(answer.Asked);
  else AppendTextField(csv, DayAnswerText(number, answer.Asked));
  csv += ',';
  AppendTextField(csv, ShownResponse(record.Exercise, number, answer.Response));
  csv += ',';
  csv += MarkText(answer.Mark);
  csv += ',';
  if (const std::optional<TMistake> mistake = MistakeOf(record.Exercise, number, answer, record.Scale))
    csv += MistakeCaption(*mistake);
  csv += "\r\n";
}

}  // namespace

std::string ResultsCsv(const std::vector<TRoundRecord>& records) {
  std::string csv{kCsvByteOrderMark};
  csv += kCsvHeader;
  for (const TRoundRecord& record : records)
    for (std::size_t at = 0; at < record.Answers.size(); ++at)
      AppendRow(csv, record, static_cast<int>(at) + 1, record.Answers[at]);
  return csv;
}
