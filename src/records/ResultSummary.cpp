/*
 * Turns a list of rounds into one summary per pupil, and those summaries into counts for the
 * class. SummarizeByPupil gathers the rounds by the name in them, AddRecord tallying the answers
 * and PracticeOf following the misreading practised, then lays the result over the class list.
 * ClassMistakes and ClassPractice add up finished summaries and never see the rounds.
 */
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
  // Rounds of the remaining exercise mix kinds of question, so the question's number, counted from
  // 1, decides the tally.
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
  const auto mistakes = RoundMistakes(record.Exercise, record.Answers, record.Scale);
  for (std::size_t at = 0; at < record.Answers.size(); ++at) {
    const TAnswerRecord& answer = record.Answers[at];
    // Answers with another mark enter no tally, not even Questions, so they do not lower the
    // percentage. They still take up their place, which keeps the question numbers and `mistakes`
    // in step.
    if (answer.Mark != mkRight && answer.Mark != mkWrong) continue;
    const bool right = answer.Mark == mkRight;
    const int question = static_cast<int>(at) + 1;
    Count(CountOf(summary, record.Exercise, question), right);
    Count(summary.All, right);
    if (const std::optional<TMistake>& mistake = mistakes[at]) ++summary.Mistakes[*mistake];
  }
}

// The practice that a pupil's records tell, taken in the order they were kept: a round
// aimed at another misreading, or at one found gone, starts it anew.
std::optional<TMisreadingPractice> PracticeOf(std::vector<const TRoundRecord*> records) {
  std::sort(records.begin(), records.end(), [](const auto* a, const auto* b) { return a->Time < b->Time; });
  std::optional<TMisreadingPractice> practice;
  for (const TRoundRecord* record : records) {
    // Further rounds with the same aim leave the start time alone. Aimed at A, A, then gone, then
    // at A again, the practice starts anew with the last of them.
    if (record->Aim && (!practice || practice->Kind != *record->Aim || !practice->GoneAt.empty()))
      practice = TMisreadingPractice{*record->Aim, record->Time, ""};
    if (record->Gone) {
      // A misreading found gone without a practice of its kind gets one that starts and ends with
      // this round.
      if (!practice || practice->Kind != *record->Gone)
        practice = TMisreadingPractice{*record->Gone, record->Time, ""};
      practice->GoneAt = record->Time;
    }
  }
  return practice;
}

}  // namespace

std::vector<TPupilSummary> SummarizeByPupil(const std::vector<TRoundRecord>& records,
                                            const std::vector<TRosterPupil>& classList) {
  std::map<std::string, TPupilSummary> byPupil;
  std::map<std::string, std::vector<const TRoundRecord*>> practised;
  for (const TRoundRecord& record : records) {
    TPupilSummary& summary = byPupil[record.Pupil];
    summary.Pupil = record.Pupil;
    AddRecord(summary, record);
    // These pointers lead into `records`, which stays unchanged until PracticeOf has used them.
    if (record.Aim || record.Gone) practised[record.Pupil].push_back(&record);
  }
  for (auto& [pupil, aimed] : practised) byPupil[pupil].Practice = PracticeOf(std::move(aimed));
  std::vector<TPupilSummary> summaries;
  summaries.reserve(byPupil.size() + classList.size());
  for (const TRosterPupil& pupil : classList) {
    TPupilSummary summary;
    // A pupil without rounds keeps the empty summary and is listed all the same. One found is
    // taken out of the map, so that the loop at the end adds only names not on the list.
    if (const auto found = byPupil.find(pupil.Name); found != byPupil.end()) {
      summary = std::move(found->second);
      // With the entry gone, the same name further down the list finds nothing here and is skipped
      // by the test below, instead of giving a second, empty row.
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
  // Whoever is left follows the class in the map's name order, rounds without a name among them.
  for (auto& [pupil, summary] : byPupil) summaries.push_back(std::move(summary));
  return summaries;
}

std::vector<TPupilSummary> SummarizeByPupil(const std::vector<TRoundRecord>& records,
                                            const std::vector<std::string>& classList) {
  std::vector<TRosterPupil> numbered;
  // A repeated name uses up a number although its second row is dropped: of A, A, B, the last is
  // number 3.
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

TPracticeCounts ClassPractice(const std::vector<TPupilSummary>& pupils) {
  TPracticeCounts counts;
  for (const TPupilSummary& pupil : pupils)
    if (pupil.Practice)
      ++(pupil.Practice->GoneAt.empty() ? counts.Practising : counts.Gone)[pupil.Practice->Kind];
  return counts;
}

const char* MistakeCaption(TMistake mistake) {
  switch (mistake) {
    case msEachLineOne:
      return "1目もり=1度と よんだ";
    case msNearestNumber:
      return "近くの 数字を よんだ";
    case msBelowZeroWrongEnd:
      return "0の下を 反対から 数えた";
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
