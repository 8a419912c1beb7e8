#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DayTemperatures.h"
#include "MistakeFocus.h"
#include "PracticeTexts.h"
#include "Round.h"
#include "RoundRecord.h"
#include "TemperatureDraw.h"

// A pupil's sitting at the practice: who practises, the exercise and its round, the
// answers given so far, the tally, and the record that each counted marking leaves. It
// knows no window: the practice window and the class server are views of it, and every
// call that they make a test makes too.
//
//   TPracticeSession session(settings, {seeds, clock, "pc-3"});
//   session.SetPupil("やまだ はなこ");
//   session.ChooseExercise(exRead);            // draws the first round
//   session.Respond(1, {"25"});                // as the pupil answers, in any order
//   const TMarked marked = session.Mark();     // marked.Questions: what this press marked
//   if (marked.Record) store.Record(*marked.Record);
//   session.Retry();                           // the wrong ones asked again
//   session.NextRound();

// What a sitting draws its rounds with, and what their records say of it.
struct TPracticeSettings {
  TDrawRule Rule;
  TScale Scale;
  // The distance between the scale's numbers, in degrees.
  int NumberInterval = 10;
  // The sheet's summary line.
  std::string Summary;
  // True when the rounds that read or set follow the pupil's misreadings.
  bool FollowMistakes = true;
};

// What the sitting takes from the world: the seeds of its draws, the time of a record
// (local, ISO 8601) and the computer's name.
struct TSessionEnvironment {
  std::function<std::uint64_t()> Seed;
  std::function<std::string()> Now;
  std::string Machine;
};

// What one press of marking did.
struct TMarked {
  TMarking Marking;
  // The questions that it found open and marked, 1 onwards: each now right, wrong, or
  // open with a hint.
  std::vector<int> Questions;
  // What it leaves for the teacher; none when it counted nothing.
  std::optional<TRoundRecord> Record;
};

class TPracticeSession {
 public:
  // Nothing is drawn until an exercise is chosen.
  TPracticeSession(const TPracticeSettings& settings, TSessionEnvironment environment);

  // Who practises; "" for no name.
  void SetPupil(const std::string& name) { FPupil = name; }
  const std::string& Pupil() const { return FPupil; }

  // The computer that the pupil practises at: the records made from now on name it.
  void SetMachine(const std::string& machine) { FEnvironment.Machine = machine; }

  // The next round takes them; the round open keeps the ones it was drawn with.
  void SetSettings(const TPracticeSettings& settings) { FNextSettings = settings; }
  // The settings of the round open.
  const TPracticeSettings& Settings() const { return FSettings; }
  // The weather of the days practised; none: drawn for each day.
  void SetWeather(std::optional<TWeather> weather) { FWeather = weather; }

  // Switches to the exercise and draws a round of it. False when the settings cannot hold
  // a day: reading is then chosen and drawn instead.
  bool ChooseExercise(TExercise exercise);
  // A new round of the exercise, with answers cleared; false as for ChooseExercise.
  bool NextRound();
  TExercise Exercise() const { return FRound.Exercise(); }
  const TRound& Round() const { return FRound; }
  // The day practised, while the exercise is the day's.
  const TDay& Day() const { return FDay; }
  const TTally& Tally() const { return FTally; }

  // The pupil's answer to question i (1 onwards) as it stands; refused (false) for a
  // question that is closed or not in the round.
  bool Respond(int question, const TResponse& response);
  // The answer that question i holds now: what was given since the round or another try
  // began, else what was marked.
  const TResponse& Response(int question) const;
  // True when an open question holds an answer that was not marked yet.
  bool AnswersNotMarked() const;

  // Marks the open questions with their answers, counts them in the tally, and makes the
  // record when it counted something.
  TMarked Mark();
  // Opens every wrong question for another try, its answer cleared; their numbers.
  std::vector<int> Retry();

  // The misreading that the pupil's rounds practise now; none while they are ordinary.
  std::optional<TMistake> Practising() const { return FFocus.Practising(); }
  // What the next rounds aim at, carried from one sitting to another that goes on for the
  // same pupil (before the round is drawn).
  const TMistakeFocus& Focus() const { return FFocus; }
  void SetFocus(const TMistakeFocus& focus) { FFocus = focus; }
  // The misreading that the round open was drawn to ask; none for an ordinary round.
  std::optional<TMistake> AimedAt() const { return FAimedAt; }
  // What the pupil reads before the round open, in the place of its result: a reminder
  // before a round that asks a misreading again; else nothing.
  std::string RoundHint() const { return AimHint(FAimedAt); }

 private:
  bool DrawRound(TExercise exercise);
  TAskedValues DrawQuestionsFollowing(std::uint64_t seed);
  TRecordedScale RecordedScale() const;

  TPracticeSettings FSettings;
  std::optional<TPracticeSettings> FNextSettings;
  TSessionEnvironment FEnvironment;
  std::string FPupil;
  std::optional<TWeather> FWeather;
  TRound FRound;
  TDay FDay;
  std::vector<TResponse> FResponses;
  TTally FTally;
  TMistakeFocus FFocus;
  std::optional<TMistake> FAimedAt;
  int FPressesThisRound = 0;
};
