#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AnswerViews.h"
#include "Button.h"
#include "DayGraph.h"
#include "DayTemperatures.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "PracticeSession.h"
#include "RadioGroup.h"
#include "RecordQueue.h"
#include "RoundKeeper.h"
#include "SheetSettings.h"
#include "Thermometer.h"

// The practice window: a view of a pupil's sitting. Six gauges with the worksheet's
// settings, a blank under each for the pupil's reading or a tube to set, marking at once,
// another try at the wrong ones, and new questions; the tally lasts as long as the window.
// A day's exercise has two pages: the thermometers over the table, and the graph with the
// questions over the same table.
class TFormPractice : public TForm {
 public:
  TFormPractice(TComponent* AOwner, const TSheetSettings& settings);
  // The sheet's settings changed: the next round takes them, the one open keeps its own.
  void SetSheetSettings(const TSheetSettings& settings);
  // Who practises: shown in the window and kept with every round; "" for no name.
  void SetPupil(const std::string& name);
  const std::string& Pupil() const { return FSession.Pupil(); }
  // Every marking that counts something is kept there from now on; without a keeper
  // nothing is kept. Rounds are kept in the background, in order (a class folder on a
  // stalled share must not hold up the marks), and before the window closes.
  void KeepRoundsIn(const TRoundKeeper& keeper);
  // Whether every round marked has been kept, in its folder or where it waits for it.
  bool AllRoundsKept() const { return FRoundsOut == 0; }
  // How long closing waits for the rounds to be kept before it keeps the rest waiting.
  static inline std::chrono::milliseconds KeepingBound = std::chrono::seconds(10);
  // The queue that keeps the rounds (tests stall it); none before KeepRoundsIn.
  TRecordQueue* RecordQueue() const { return FRecordQueue.get(); }
  // The weather of the days practised; none: drawn for each.
  void SetWeather(std::optional<TWeather> weather) { FSession.SetWeather(weather); }

  TLabel* LabelTitle = nullptr;
  TLabel* LabelPupil = nullptr;
  TThermometer* Thermometer1 = nullptr;
  TThermometer* Thermometer2 = nullptr;
  TThermometer* Thermometer3 = nullptr;
  TThermometer* Thermometer4 = nullptr;
  TThermometer* Thermometer5 = nullptr;
  TThermometer* Thermometer6 = nullptr;
  TLabel* LabelMark1 = nullptr;
  TLabel* LabelMark2 = nullptr;
  TLabel* LabelMark3 = nullptr;
  TLabel* LabelMark4 = nullptr;
  TLabel* LabelMark5 = nullptr;
  TLabel* LabelMark6 = nullptr;
  TEdit* EditAnswer1 = nullptr;
  TEdit* EditAnswer2 = nullptr;
  TEdit* EditAnswer3 = nullptr;
  TEdit* EditAnswer4 = nullptr;
  TEdit* EditAnswer5 = nullptr;
  TEdit* EditAnswer6 = nullptr;
  TLabel* LabelUnit1 = nullptr;
  TLabel* LabelUnit2 = nullptr;
  TLabel* LabelUnit3 = nullptr;
  TLabel* LabelUnit4 = nullptr;
  TLabel* LabelUnit5 = nullptr;
  TLabel* LabelUnit6 = nullptr;
  TLabel* LabelCorrection1 = nullptr;
  TLabel* LabelCorrection2 = nullptr;
  TLabel* LabelCorrection3 = nullptr;
  TLabel* LabelCorrection4 = nullptr;
  TLabel* LabelCorrection5 = nullptr;
  TLabel* LabelCorrection6 = nullptr;
  TLabel* LabelTarget1 = nullptr;
  TLabel* LabelTarget2 = nullptr;
  TLabel* LabelTarget3 = nullptr;
  TLabel* LabelTarget4 = nullptr;
  TLabel* LabelTarget5 = nullptr;
  TLabel* LabelTarget6 = nullptr;
  TLabel* LabelHour1 = nullptr;
  TLabel* LabelHour2 = nullptr;
  TLabel* LabelHour3 = nullptr;
  TLabel* LabelHour4 = nullptr;
  TLabel* LabelHour5 = nullptr;
  TLabel* LabelHour6 = nullptr;
  TDayGraph* DayGraph = nullptr;
  TLabel* LabelGraphHint = nullptr;
  TLabel* LabelQuestionHottest = nullptr;
  TRadioGroup* RadioGroupHottest = nullptr;
  TLabel* LabelMarkHottest = nullptr;
  TLabel* LabelCorrectionHottest = nullptr;
  TLabel* LabelQuestionChange = nullptr;
  TEdit* EditChange = nullptr;
  TLabel* LabelChangeUnit = nullptr;
  TLabel* LabelMarkChange = nullptr;
  TLabel* LabelCorrectionChange = nullptr;
  TLabel* LabelQuestionWeather = nullptr;
  TRadioGroup* RadioGroupWeather = nullptr;
  TLabel* LabelMarkWeather = nullptr;
  TLabel* LabelCorrectionWeather = nullptr;
  TRadioGroup* RadioGroupExercise = nullptr;
  TButton* ButtonMark = nullptr;
  TButton* ButtonRetry = nullptr;
  TButton* ButtonNext = nullptr;
  TButton* ButtonPage = nullptr;
  TLabel* LabelScore = nullptr;
  TLabel* LabelTally = nullptr;

  void ButtonMarkClick(TObject* Sender);
  void ButtonRetryClick(TObject* Sender);
  void ButtonNextClick(TObject* Sender);
  // Enter in a question's control goes on to the next open question.
  void AnswerReturn(TObject* Sender);
  void RadioGroupExerciseClick(TObject* Sender);
  void ButtonPageClick(TObject* Sender);

  // Gauge i, 1 to 6, and the texts about it.
  TThermometer* Gauge(int index) const;
  TEdit* Answer(int index) const;
  TLabel* Target(int index) const;
  TLabel* Unit(int index) const;
  TLabel* Hour(int index) const;
  // Question i of the round: the view that asks it, and its mark and correction (null
  // where the graph shows them).
  TAnswerView& View(int question) const;
  TLabel* Mark(int question) const { return View(question).Mark; }
  TLabel* Correction(int question) const { return View(question).Correction; }

  TExercise Exercise() const { return FSession.Exercise(); }
  // Chooses an exercise that the window offers, as the pupil would.
  void ChooseExercise(TExercise exercise);
  const TPracticeSession& Session() const { return FSession; }
  const TRound& Round() const { return FSession.Round(); }
  // The temperature that question i asks for.
  int Asked(int index) const { return Round().Asked(index); }
  const TTally& Tally() const { return FSession.Tally(); }
  // The day practised, while the exercise is the day's.
  const TDay& Day() const { return FSession.Day(); }
  bool ShowsGraph() const { return FGraphPage; }

 private:
  using TAnswerViews = std::vector<std::unique_ptr<TAnswerView>>;
  // The views of each exercise's questions, question 1 first.
  void BuildAnswerViews();
  const TAnswerViews& Views() const { return FViews[Exercise()]; }
  // The mark and the line under gauge i, 1 to 6.
  TLabel* GaugeMark(int index) const;
  TLabel* GaugeCorrection(int index) const;

  void FitToScreen();
  void TakeSettings();
  // The session draws a round of the exercise, and the window shows it.
  void StartRound(TExercise exercise);
  // The exercise's controls shown, and the round that the session drew.
  void ShowExercise();
  void ShowRound();
  // The day's controls shown or hidden, its questions' words, the page shown.
  void ShowDayControls(bool day);
  void ShowDay();
  void ShowPage(bool graph);
  // Question i's control focused, on the page that holds it.
  void FocusQuestion(int index);
  // On to the next open question after question i, or marking after the last.
  void GoOnFrom(int index);
  // After marking: the first open question in view focused, else the page, retry or next
  // button.
  void GoOnAfterMarking();
  // Gives the session what the views hold for the open questions.
  void TakeResponses();
  void ShowScore();
  void KeepRound(const TRoundRecord& record);
  // What became of a round kept in the background, on the UI thread.
  void RoundKept(const TRoundKeeper::TKept& kept);
  // The window closes: the rounds still to keep are kept, or after KeepingBound kept
  // waiting, and the pupil is told so.
  void FinishKeeping(TObject* Sender);
  void TellNotKept(const std::string& why);

  TSheetSettings FSettings;
  std::optional<TSheetSettings> FNextSettings;
  TPracticeSession FSession;
  std::array<TAnswerViews, 3> FViews;
  // While the choice of exercise is put back after the pupil chose to stay.
  bool FKeepingExercise = false;
  std::shared_ptr<const TRoundKeeper> FKeeper;
  bool FGraphPage = false;
  // A round not kept in its folder is told once; the pupil goes on practising.
  bool FToldNotKept = false;
  // Rounds handed to the queue whose keeping the window has not heard of yet.
  int FRoundsOut = 0;
  // While closing waits: a failure is told once, when the waiting ends.
  bool FClosing = false;
  std::string FUntold;
  // Last, so that its thread ends before the rest of the window goes.
  std::unique_ptr<TRecordQueue> FRecordQueue;
};
