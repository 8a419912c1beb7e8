/*
 * Plays whole sittings with a simulated pupil to check that a practice session picks up a
 * misconception from marked answers, aims later rounds at it, and goes back to the ordinary draw
 * once it is gone. The first test looks at the question finder alone; the others answer, mark and
 * open rounds through Pupil. A round has to be marked before the next is drawn, since the aim
 * follows from the marking. Pupil keeps the last seed handed out, so a round can be compared with
 * the plain draw of that seed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PracticeSession.h"
#include "Questions.h"

namespace following_mistakes {

// The sheet's start with lines every 2 degrees: its questions are -20, -14, -10, -4, 0, 6,
// 10, 16 … 50.
const TPracticeSettings kLinesOfTwo{{-20, 50, 5}, {-20, 50, 2}, 10, "lines of 2"};
const TRecordedScale kLinesOfTwoScale{-20, 50, 2, 10};

// Showing is compared as a whole list, so its order counts; it is empty where no question brings
// the misreading out.
struct ShowingCase {
  TMistake Kind;
  TDrawRule Rule;
  TScale Scale;
  std::vector<int> Showing;
};

TEST(FollowingMistakes, FindsTheQuestionsWithinTheSettingsWhereAMisreadingShows) {
  // With lines of 2, -14 is two lines below -10 and is read as -12 when each line counts as one
  // degree; -10 stands on a number and reads right, so it is left out.
  const ShowingCase cases[] = {
      {msEachLineOne, {-20, 50, 5}, {-20, 50, 2}, {-14, -4, 6, 16, 26, 36, 46}},
      {msBelowZeroWrongEnd, {-20, 50, 5}, {-20, 50, 2}, {-14, -4}},
      {msSignMissed, {-20, 50, 5}, {-20, 50, 2}, {-20, -14, -10, -4}},
      {msSignMissed, {0, 50, 1}, {-20, 50, 1}, {}},           // no temperature below zero
      {msEachLineOne, {-20, 50, 1}, {-20, 50, 1}, {}},        // lines of 1
      {msNearestNumber, {10, 40, 10}, {-20, 50, 1}, {}},      // every question on a number
      {msNearestNumber, {23, 27, 1}, {-20, 50, 5}, {25}},     // on the lines of the scale
      {msOneLineOff, {-30, 60, 5}, {-10, 10, 1}, {-5, 5}},    // on the scale
      {msEachLineOne, {5, 0, 1}, {-20, 50, 2}, {6}},          // an empty range asks its minimum, on a line
  };
  for (const ShowingCase& c : cases)
    EXPECT_EQ(QuestionsShowing(c.Kind, 1, c.Rule, c.Scale, 10), c.Showing) << "kind " << int(c.Kind);
}

// A pupil who reads by one misconception, and where the sitting's seeds stand.
class Pupil {
 public:
  // The seed function captures this, so a copied Pupil would have a session that still counts on
  // the first object's FNext.
  explicit Pupil(TPracticeSettings settings = kLinesOfTwo)
      : FSettings(settings),
        FSession(settings, {[this] { return FDrawnWith = FNext++; }, [] { return std::string("t"); }, "pc"}) {
    FSession.ChooseExercise(exRead);
  }

  // Answers every question, by the misconception or right, and marks.
  TMarked Answer(std::optional<TMistake> misreading) {
    const TRecordedScale scale{FSettings.Scale.Min, FSettings.Scale.Max, FSettings.Scale.LineInterval,
                               FSettings.NumberInterval};
    for (int q = 1; q <= kGaugeCount; ++q) {
      const int asked = FSession.Round().Asked(q);
      // MisreadAs gives nothing where the misconception reads right, and the pupil then answers
      // correctly: with each line taken as one degree, 26 becomes 23 but 30 stays 30.
      const int answer = misreading ? MisreadAs(*misreading, asked, scale).value_or(asked) : asked;
      FSession.Respond(q, {std::to_string(answer), std::nullopt});
    }
    return FSession.Mark();
  }
  // The ordinary six of the seed that the round open was drawn with.
  TAskedValues Ordinary() const { return DrawQuestions(FDrawnWith, FSettings.Rule, FSettings.Scale); }
  TAskedValues Asked() const {
    TAskedValues asked{};
    for (int q = 1; q <= kGaugeCount; ++q) asked[q - 1] = FSession.Round().Asked(q);
    return asked;
  }
  int Showing(TMistake kind) const {
    int showing = 0;
    for (const int asked : Asked())
      showing += CanShow(kind, asked, {FSettings.Scale.Min, FSettings.Scale.Max, FSettings.Scale.LineInterval, 10});
    return showing;
  }
  // Draws new rounds until one can show the misreading.
  void NextRoundShowing(TMistake kind) {
    // The open round is passed over even if it shows the misreading. The loop ends only if the
    // settings can show the kind.
    do FSession.NextRound();
    while (Showing(kind) == 0);
  }

  TPracticeSettings FSettings;
  // Declared before FSession, because members are initialised in this order and a seed taken while
  // the session is built needs both.
  std::uint64_t FNext = 40, FDrawnWith = 0;
  TPracticeSession FSession;
};

TEST(FollowingMistakes, ARoundAfterAMisreadingShowedAsksItWithinTheTeachersSettings) {
  for (const TMistake kind : {msEachLineOne, msNearestNumber, msBelowZeroWrongEnd, msSignMissed}) {
    Pupil pupil;
    // The open round is already drawn, so this moves only the seeds of later rounds.
    pupil.FNext = 100 + kind;
    if (pupil.Showing(kind) == 0) pupil.NextRoundShowing(kind);
    const TMarked marked = pupil.Answer(kind);
    EXPECT_EQ(marked.Record->Aim, std::nullopt);
    EXPECT_EQ(pupil.FSession.Practising(), kind);
    const std::vector<int> allowed = QuestionsShowing(kind, 0, kLinesOfTwo.Rule, kLinesOfTwo.Scale, 10);
    // The rule's values from -20 to 50 by 5, moved onto the lines of 2: 5 becomes 6. Aimed rounds
    // may ask nothing else.
    std::set<int> drawable;
    for (long long value = -20; value <= 50; value += 5) drawable.insert(AskedValue(exSet, kLinesOfTwo.Scale, value));
    // The pupil goes on misreading, so the aim has to last through all three rounds.
    for (int round = 0; round < 3; ++round) {
      pupil.FSession.NextRound();
      EXPECT_EQ(pupil.FSession.AimedAt(), kind);
      EXPECT_FALSE(pupil.FSession.RoundHint().empty());
      EXPECT_GE(pupil.Showing(kind), 5) << "kind " << int(kind);
      for (const int asked : pupil.Asked()) EXPECT_TRUE(drawable.count(asked)) << asked << " is no question of the sheet";
      EXPECT_EQ(pupil.Answer(kind).Record->Aim, kind);
    }
  }
}

TEST(FollowingMistakes, TwoRoundsReadRightTellItGoneAndTheDrawOrdinaryWithAQuestionOfItNowAndThen) {
  Pupil pupil;
  pupil.NextRoundShowing(msEachLineOne);
  pupil.Answer(msEachLineOne);
  // One right round is not enough; the record tells the misreading gone at the second.
  pupil.FSession.NextRound();
  EXPECT_EQ(pupil.Answer(std::nullopt).Record->Gone, std::nullopt);
  pupil.FSession.NextRound();
  EXPECT_EQ(pupil.FSession.AimedAt(), msEachLineOne);
  EXPECT_EQ(pupil.Answer(std::nullopt).Record->Gone, msEachLineOne);
  EXPECT_EQ(pupil.FSession.Practising(), std::nullopt);

  // In these six rounds at most one question each may differ from the plain draw of the seed, and
  // that in one or two rounds.
  std::vector<int> differing;
  for (int round = 1; round <= 6; ++round) {
    pupil.FSession.NextRound();
    EXPECT_EQ(pupil.FSession.AimedAt(), std::nullopt);
    EXPECT_TRUE(pupil.FSession.RoundHint().empty());
    int changed = 0;
    for (int q = 0; q < kGaugeCount; ++q) changed += pupil.Asked()[q] != pupil.Ordinary()[q];
    EXPECT_LE(changed, 1);
    if (changed) differing.push_back(round);
    pupil.Answer(std::nullopt);
  }
  EXPECT_FALSE(differing.empty()) << "a gone misreading is asked again now and then";
  EXPECT_LE(differing.size(), 2u);
}

TEST(FollowingMistakes, AMisreadingSeenAgainInARoundAimedAtItKeepsThePracticeGoing) {
  Pupil pupil;
  pupil.NextRoundShowing(msSignMissed);
  pupil.Answer(msSignMissed);
  for (int round = 0; round < 4; ++round) {
    pupil.FSession.NextRound();
    // Rounds 0 and 2 are read right, 1 and 3 misread, so two right rounds never come together.
    pupil.Answer(round % 2 ? msSignMissed : std::optional<TMistake>());
    EXPECT_EQ(pupil.FSession.Practising(), msSignMissed) << "round " << round;
  }
}

// Another try marks only what the first press left wrong, so it cannot make a round clean.
TEST(FollowingMistakes, AnotherTryDoesNotCountAsARoundReadRight) {
  Pupil pupil;
  pupil.NextRoundShowing(msBelowZeroWrongEnd);
  pupil.Answer(msBelowZeroWrongEnd);
  for (int round = 0; round < 3; ++round) {
    pupil.FSession.NextRound();
    pupil.Answer(msBelowZeroWrongEnd);
    // Retry gives the questions to answer again. Three rounds put right this way would be enough
    // to end the practice if they counted as read right.
    for (const int question : pupil.FSession.Retry())
      pupil.FSession.Respond(question, {std::to_string(pupil.FSession.Round().Asked(question)), std::nullopt});
    pupil.FSession.Mark();
  }
  EXPECT_EQ(pupil.FSession.Practising(), msBelowZeroWrongEnd);
}

TEST(FollowingMistakes, OrdinaryRoundsWhereTheSettingsCannotShowItOrTheTeacherTurnedItOff) {
  TPracticeSettings off = kLinesOfTwo;
  off.FollowMistakes = false;
  Pupil notFollowing(off);
  notFollowing.NextRoundShowing(msEachLineOne);
  for (int round = 0; round < 4; ++round) {
    const TMarked marked = notFollowing.Answer(msEachLineOne);
    EXPECT_EQ(marked.Record->Aim, std::nullopt);
    notFollowing.FSession.NextRound();
    // This round is drawn after a misreading was marked, yet equals the plain draw because
    // following is off.
    EXPECT_EQ(notFollowing.Asked(), notFollowing.Ordinary());
    EXPECT_EQ(notFollowing.FSession.Practising(), std::nullopt);
  }

  // Above zero only: -5 for 5 is told as the sign, but no question can ask it.
  Pupil aboveZero({{0, 50, 5}, {-20, 50, 1}, 10, "above zero"});
  // Every sign is turned, so 5 is answered as -5, while 0 stays right. The practice begins at
  // marking and is dropped when the next round is drawn.
  for (int q = 1; q <= kGaugeCount; ++q)
    aboveZero.FSession.Respond(q, {std::to_string(-aboveZero.FSession.Round().Asked(q)), std::nullopt});
  aboveZero.FSession.Mark();
  EXPECT_EQ(aboveZero.FSession.Practising(), msSignMissed);
  for (int round = 0; round < 3; ++round) {
    aboveZero.FSession.NextRound();
    EXPECT_EQ(aboveZero.FSession.AimedAt(), std::nullopt);
    EXPECT_EQ(aboveZero.FSession.Practising(), std::nullopt) << "not practised where it cannot be asked";
    EXPECT_EQ(aboveZero.Asked(), aboveZero.Ordinary());
    aboveZero.Answer(std::nullopt);
  }
}

TEST(FollowingMistakes, APupilWhoReadsRightSeesTheOrdinaryDraw) {
  Pupil pupil;
  for (int round = 0; round < 10; ++round) {
    // The first pass checks the round opened by the constructor, the later ones rounds drawn after
    // right answers.
    EXPECT_EQ(pupil.Asked(), pupil.Ordinary());
    const TMarked marked = pupil.Answer(std::nullopt);
    EXPECT_EQ(marked.Record->Aim, std::nullopt);
    EXPECT_EQ(marked.Record->Gone, std::nullopt);
    pupil.FSession.NextRound();
  }
}

}  // namespace following_mistakes
