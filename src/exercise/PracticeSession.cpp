/*
 * Carries a sitting from drawing a round through answering, marking and trying again. Answers wait
 * in FResponses beside the round until Mark hands them over, adds to the tally and builds the
 * record. When the settings follow mistakes, a counted marking also feeds FFocus, which steers the
 * next reading or setting round drawn.
 */
#include "PracticeSession.h"

#include <algorithm>
#include <utility>

#include "DayRound.h"
#include "MarkingRecord.h"
#include "Questions.h"

TPracticeSession::TPracticeSession(const TPracticeSettings& settings, TSessionEnvironment environment)
    : FSettings(settings),
      FEnvironment(std::move(environment)),
      FResponses(static_cast<std::size_t>(FRound.Count())) {}

bool TPracticeSession::ChooseExercise(TExercise exercise) {
  // Waiting settings are taken up only here, so until then RecordedScale still describes the scale
  // that the open round was drawn on.
  if (FNextSettings) FSettings = *std::exchange(FNextSettings, std::nullopt);
  if (DrawRound(exercise)) return true;
  DrawRound(exRead);
  return false;
}

bool TPracticeSession::NextRound() { return ChooseExercise(Exercise()); }

bool TPracticeSession::DrawRound(TExercise exercise) {
  const std::uint64_t seed = FEnvironment.Seed();
  // Cleared first, so that a day or an ordinary round does not carry the aim of the round before.
  FAimedAt.reset();
  if (exercise == exDay) {
    const std::optional<TDay> day = DrawDayOfWeather(seed, FWeather, FSettings.Rule, FSettings.Scale);
    if (!day) return false;
    FDay = *day;
    FRound = DayRound(FDay);
  } else {
    FRound = TRound(exercise, DrawQuestionsFollowing(seed));
  }
  FPressesThisRound = 0;
  FResponses.assign(static_cast<std::size_t>(FRound.Count()), TResponse{});
  return true;
}

namespace {

// Of a round aimed at a misreading, the questions that can show it; the others are drawn
// as ever, so that the round stays the teacher's.
constexpr int kAimedQuestions = 5;

}  // namespace

TAskedValues TPracticeSession::DrawQuestionsFollowing(std::uint64_t seed) {
  const TPracticeSettings& settings = FSettings;
  const TAskedValues ordinary = DrawQuestions(seed, settings.Rule, settings.Scale);
  if (!settings.FollowMistakes) return ordinary;
  const auto aimedAt = [&](TMistake kind, int questions) {
    const std::vector<int> showing =
        QuestionsShowing(kind, seed, settings.Rule, settings.Scale, settings.NumberInterval);
    return std::pair(showing.empty(), DrawAimedQuestions(seed, settings.Rule, settings.Scale, showing, questions));
  };
  // Counted before CheckDue is asked, so the round being drawn is included: the second one after a
  // misconception went is the first to check it.
  FFocus.RoundDrawn();
  if (const std::optional<TMistake> practising = FFocus.Practising()) {
    const auto [cannot, asked] = aimedAt(*practising, kAimedQuestions);
    if (!cannot) {
      FAimedAt = practising;
      return asked;
    }
    // These settings hold no question that shows the misreading. Dropping it also lets CheckDue
    // answer, as it gives none while something is practised.
    FFocus.Forget();
  }
  // A check asks for a single question and leaves FAimedAt empty, so RoundHint does not give it
  // away beforehand.
  if (const std::optional<TMistake> check = FFocus.CheckDue()) return aimedAt(*check, 1).second;
  return ordinary;
}

TRecordedScale TPracticeSession::RecordedScale() const {
  return {FSettings.Scale.Min, FSettings.Scale.Max, FSettings.Scale.LineInterval, FSettings.NumberInterval};
}

bool TPracticeSession::Respond(int question, const TResponse& response) {
  // The range is tested first, so the round is not asked for a question it does not have.
  if (question < 1 || question > FRound.Count() || FRound.Question(question).State != qsOpen) return false;
  FResponses[static_cast<std::size_t>(question - 1)] = response;
  return true;
}

const TResponse& TPracticeSession::Response(int question) const {
  // A number outside the round throws std::out_of_range; 0 wraps to a huge index and throws too.
  return FResponses.at(static_cast<std::size_t>(question - 1));
}

bool TPracticeSession::AnswersNotMarked() const {
  for (int i = 1; i <= FRound.Count(); ++i) {
    const TResponse& response = Response(i);
    // Set is tested for holding a value, whatever that value is.
    if (FRound.Question(i).State == qsOpen && (!response.Text.empty() || response.Set)) return true;
  }
  return false;
}

TMarked TPracticeSession::Mark() {
  TMarked marked;
  marked.Marking = FRound.Mark(FResponses);
  FTally.Add(marked.Marking);
  for (int i = 1; i <= FRound.Count(); ++i)
    if (FRound.Question(i).MarkedLast) marked.Questions.push_back(i);
  if (marked.Marking.Counted > 0) {
    marked.Record = TRoundRecord{FPupil,    FEnvironment.Now(),     FEnvironment.Machine, Exercise(),
                                 FSettings.Summary, RecordedScale(), MarkedAnswers(FRound)};
    if (FSettings.FollowMistakes) {
      // The count moves only on presses that counted something, so a press that counted nothing
      // does not use up the round's first.
      const auto press = TMistakeFocus::PressOf(Exercise(), marked.Record->Answers, RecordedScale(), FPressesThisRound++ == 0);
      // The aim is the one the round was drawn with; Observe may move the focus on to another
      // misreading straight after.
      marked.Record->Aim = FAimedAt;
      marked.Record->Gone = FFocus.Observe(press);
    }
  }
  return marked;
}

std::vector<int> TPracticeSession::Retry() {
  const std::vector<int> reopened = FRound.ReopenWrong();
  // Clearing the reopened answers keeps the next press from marking the same wrong ones again.
  for (int question : reopened) FResponses[static_cast<std::size_t>(question - 1)] = TResponse{};
  return reopened;
}
