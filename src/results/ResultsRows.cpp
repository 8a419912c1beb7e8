/*
 * Turns pupil summaries and round records into headings and rows of table cells, with dates and
 * mistakes put into words. A row is a bare list of cells, so its order has to match that of the
 * headings given for the same table. Where a cell's text is set after its number, the number still
 * decides the sorting. Nothing is kept between calls but the headings, each list built once at its
 * first use.
 */
#include "ResultsRows.h"

#include <limits>

#include "AnswerTexts.h"

namespace {

// No questions gives a dash rather than 0, which would read as everything wrong.
TTableCell PercentCell(const TCount& count) {
  if (count.Questions == 0) return TTableCell("－");
  return TTableCell(count.Percent());
}

}  // namespace

std::string PupilCaption(const std::string& pupil) { return pupil.empty() ? "（名前なし）" : pupil; }

// The order is that of PupilRow's cells, and the window gives twelve widths for these twelve
// headings: a new column needs a change in all three.
const std::vector<std::string>& PupilHeadings() {
  static const std::vector<std::string> headings{"番",
                                                 "名前",
                                                 "回数",
                                                 "問題数",
                                                 "正答",
                                                 "正答率%",
                                                 std::string(ExerciseName(exRead)) + "%",
                                                 std::string(ExerciseName(exSet)) + "%",
                                                 "1日 読み%",
                                                 "1日 グラフ%",
                                                 "1日 問い%",
                                                 "最後の練習"};
  return headings;
}

std::vector<TTableCell> PupilRow(const TPupilSummary& pupil) {
  // A pupil not on the class list has no number, and comes after those who have.
  TTableCell number(pupil.Number > 0 ? pupil.Number : std::numeric_limits<int>::max());
  // Only the text goes; the largest int stays as the sorting number and would otherwise be shown.
  if (pupil.Number <= 0) number.Text.clear();
  return {number,
          PupilCaption(pupil.Pupil) + (pupil.Left ? "（転出）" : ""),
          pupil.Rounds,
          pupil.All.Questions,
          pupil.All.Right,
          PercentCell(pupil.All),
          PercentCell(pupil.Read),
          PercentCell(pupil.Set),
          PercentCell(pupil.DayReadings),
          PercentCell(pupil.DayPoints),
          PercentCell(pupil.DayQuestions),
          ShownTime(pupil.LastTime)};
}

std::string PracticeText(const std::optional<TMisreadingPractice>& practice) {
  if (!practice) return {};
  const std::string kind = MistakeCaption(practice->Kind);
  // A date in GoneAt decides: Since is shown only while GoneAt is empty.
  if (!practice->GoneAt.empty()) return "なおった（" + ShownDate(practice->GoneAt) + "） " + kind;
  return "練習中（" + ShownDate(practice->Since) + "から） " + kind;
}

const std::vector<std::string>& WrongAnswerHeadings() {
  static const std::vector<std::string> headings{"日時", "練習", "問題", "温度", "こたえ", "まちがいの種類"};
  return headings;
}

std::vector<std::vector<TTableCell>> WrongAnswerRows(const std::vector<TRoundRecord>& records,
                                                     const std::string& pupil) {
  std::vector<std::vector<TTableCell>> rows;
  // Walking backwards gives the newest first only if the records come oldest first. Within one
  // round the questions still run upwards.
  for (auto record = records.rbegin(); record != records.rend(); ++record) {
    if (record->Pupil != pupil) continue;
    // Worked out for the round as a whole, then read by the same index as the answers, so it must
    // hold an entry for each of them.
    const auto mistakes = RoundMistakes(record->Exercise, record->Answers, record->Scale);
    for (std::size_t i = 0; i < record->Answers.size(); ++i) {
      const TAnswerRecord& answer = record->Answers[i];
      if (answer.Mark != mkWrong) continue;
      const int question = static_cast<int>(i) + 1;
      const std::optional<TMistake>& mistake = mistakes[i];
      // Each sorts by its number; a day's question says what it asks, as a reading and a
      // point of one hour look alike.
      TTableCell number(question);
      number.Text = QuestionText(record->Exercise, question);
      TTableCell asked(answer.Asked);
      asked.Text = AskedText(record->Exercise, question, answer.Asked);
      rows.push_back({ShownTime(record->Time), ExerciseName(record->Exercise), number, asked,
                      AnswerText(record->Exercise, question, answer), mistake ? MistakeCaption(*mistake) : ""});
    }
  }
  return rows;
}

const std::vector<std::string>& MistakeHeadings() {
  static const std::vector<std::string> headings{"まちがいの種類", "この子", "クラス"};
  return headings;
}

std::vector<std::vector<TTableCell>> MistakeRows(const TMistakeCounts& pupil, const TMistakeCounts& wholeClass) {
  std::vector<std::vector<TTableCell>> rows;
  // Kinds that nobody got wrong keep their row, with zeros. The loop relies on TMistake's values
  // running from 0 without gaps, as they also index the counts.
  for (int kind = 0; kind < kMistakeKinds; ++kind) {
    const auto i = static_cast<std::size_t>(kind);
    rows.push_back({MistakeCaption(static_cast<TMistake>(kind)), pupil[i], wholeClass[i]});
  }
  return rows;
}

std::string ShownDate(const std::string& stamp) {
  // A stamp of another shape is shown as it stands, and the substr calls below stay within the
  // text.
  if (stamp.size() < 10 || stamp[4] != '-' || stamp[7] != '-') return stamp;
  // Drops one leading zero: of "2026-12-05", "12" stays and "05" becomes "5", giving "12/5".
  const auto unpadded = [](std::string two) { return two[0] == '0' ? two.substr(1) : two; };
  return unpadded(stamp.substr(5, 2)) + "/" + unpadded(stamp.substr(8, 2));
}

std::string ShownTime(const std::string& stamp) {
  // yyyy-mm-ddThh:mm...
  if (stamp.size() < 16 || stamp[4] != '-' || stamp[7] != '-' || stamp[10] != 'T') return stamp;
  std::string hour = stamp.substr(11, 2);
  if (hour[0] == '0') hour.erase(0, 1);
  return stamp.substr(0, 4) + "/" + stamp.substr(5, 2) + "/" + stamp.substr(8, 2) + " " + hour + ":" +
         stamp.substr(14, 2);
}
