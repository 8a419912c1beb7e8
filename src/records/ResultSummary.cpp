#include "ResultSummary.h"

#include <algorithm>

#include <map>

int TCount::Percent() const {
  if (Questions <= 0) return 0;
  // In long long, as a count near the int's limit times 200 would overflow.
  return static_cast<int>((200LL * Right + Questions) / (2LL * Questions));
}

namespace {

void Count(TCount& count, bool right) {
  ++count.Questions;
  if (right) ++count.Right;
}

TCount& CountOf(TPupilSummary& summary, TExercise exercise, int question) {
  if (exercise == exRead) return summary.Read;
  if (exercise == exSet) return summary.Set;
  switch (DayPartOf(question)) {
    case dpReading:
      return summary.DayReadings;
    case dpPoint:
      return summary.DayPoints;
    case dpQuestion:
      break;
  }
  return summary.DayQuestions;
}

void AddRecord(TPupilSummary& summary, const TRoundRecord& record) {
  ++summary.Rounds;
  if (record.Time > summary.LastTime) summary.LastTime = record.Time;
  for (std::size_t at = 0; at < record.Answers.size(); ++at) {
    const TAnswerRecord& answer = record.Answers[at];
    if (answer.Mark != mkRight && answer.Mark != mkWrong) continue;
    const bool right = answer.Mark == mkRight;
    const int question = static_cast<int>(at) + 1;
    Count(CountOf(summary, record.Exercise, question), right);
    Count(summary.All, right);
    if (const auto mistake = MistakeOf(record.Exercise, question, answer, record.Scale))
      ++summary.Mistakes[*mistake];
  }
}

}  // namespace

std::vector<TPupilSummary> SummarizeByPupil(const std::vector<TRoundRecord>& records,
                                            const std::vector<TRosterPupil>& classList) {
  std::map<std::string, TPupilSummary> byPupil;
  for (const TRoundRecord& record : records) {
    TPupilSummary& summary = byPupil[record.Pupil];
    summary.Pupil = record.Pupil;
    AddRecord(summary, record);
  }
  std::vector<TPupilSummary> summaries;
  summaries.reserve(byPupil.size() + classList.size());
  for (const TRosterPupil& pupil : classList) {
    TPupilSummary summary;
    if (const auto found = byPupil.find(pupil.Name); found != byPupil.end()) {
      summary = std::move(found->second);
      byPupil.erase(found);
    } else if (std::any_of(summaries.begin(), summaries.end(),
                           [&](const auto& s) { return s.Pupil == pupil.Name; })) {
      continue;
    }
    summary.Pupil = pupil.Name;
    summary.Number = pupil.Number;
    summary.Left = pupil.Left;
    summaries.push_back(std::move(summary));
  }
  for (auto& [pupil, summary] : byPupil) summaries.push_back(std::move(summary));
  return summaries;
}

std::vector<TPupilSummary> SummarizeByPupil(const std::vector<TRoundRecord>& records,
                                            const std::vector<std::string>& classList) {
  std::vector<TRosterPupil> numbered;
  for (const std::string& name : classList)
    numbered.push_back({static_cast<int>(numbered.size()) + 1, name, {}, {}, false});
  return SummarizeByPupil(records, numbered);
}

TMistakeCounts ClassMistakes(const std::vector<TPupilSummary>& pupils) {
  TMistakeCounts total{};
  for (const TPupilSummary& pupil : pupils)
    for (int kind = 0; kind < kMistakeKinds; ++kind) total[kind] += pupil.Mistakes[kind];
  return total;
}

const char* MistakeCaption(TMistake mistake) {
  switch (mistake) {
    case msSignMissed:
      return "マイナスの まちがい";
    case msOneLineOff:
      return "1目もり ずれ";
    case msNumberBeside:
      return "となりの 数字";
    case msWrongEnd:
      return "反対から 数えた";
    case msWrongWay:
      return "逆向きに 数えた";
    case msOther:
      break;
  }
  return "その他";
}
