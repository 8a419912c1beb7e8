#pragma once

#include <array>
#include <optional>
#include <string>

#include "Button.h"
#include "DayGraph.h"
#include "DayTemperatures.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "RadioGroup.h"
#include "ResultStore.h"
#include "Round.h"
#include "SheetSettings.h"
#include "Thermometer.h"

// The practice window: six gauges with the worksheet's settings at new temperatures, a
// blank under each for the pupil's reading, marking at once, another try at the wrong
// ones, and new questions. It keeps a tally for as long as it is open. A day's exercise
// has two pages: the thermometers over the table, and the graph with the questions over
// the same table.
class TFormPractice : public TForm {
 public:
  TFormPractice(TComponent* AOwner, const TSheetSettings& settings);
  // The sheet's settings changed: the next round takes them, the one open keeps its own.
  void SetSheetSettings(const TSheetSettings& settings) { FNextSettings = settings; }
  // Who practises: shown in the window and kept with every round; "" for no name.
  void SetPupil(const std::string& name);
  const std::string& Pupil() const { return FPupil; }
  // Every marking that counts something is kept there from now on; without a store
  // nothing is kept.
  void KeepRoundsIn(const TResultStore& store) { FStore = store; }
  // The weather of the days practised; none: drawn for each.
  void SetWeather(std::optional<TWeather> weather) { FWeather = weather; }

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
  void EditAnswerReturn(TObject* Sender);
  void RadioGroupExerciseClick(TObject* Sender);
  void ButtonPageClick(TObject* Sender);
  void DayAnswerReturn(TObject* Sender);

  // Question i, 1 to 6: its gauge, blank and the texts beside them; Mark and Correction
  // also of a day's hottest hour, change and weather.
  TThermometer* Gauge(int index) const;
  TEdit* Answer(int index) const;
  TLabel* Mark(int index) const;
  TLabel* Correction(int index) const;
  TLabel* Target(int index) const;
  TLabel* Unit(int index) const;
  TLabel* Hour(int index) const;
  // The control that answers question i: blank, gauge, the day's graph or its choice or blank.
  TControl* AnswerControl(int index) const;
  // A day's question past the graph as the window asks it.
  TLabel* QuestionLabel(int index) const;

  TExercise Exercise() const;
  // Chooses an exercise that the window offers, as the pupil would.
  void ChooseExercise(TExercise exercise);
  const TRound& Round() const { return FRound; }
  // The temperature that question i asks for.
  int Asked(int index) const { return FRound.Asked(index); }
  const TTally& Tally() const { return FTally; }
  // The day practised, while the exercise is the day's.
  const TDay& Day() const { return FDay; }
  bool ShowsGraph() const { return FGraphPage; }

 private:
  void FitToScreen();
  void TakeSettings();
  // Empties question i's blank or tube for an answer.
  void ClearAnswer(int index);
  // Shows question i as the round has it: its mark, hint or correction, and whether it
  // takes an answer.
  void ShowQuestion(int index);
  TResponse Response(int index) const;
  // The day's exercise: its controls shown or hidden, a new day, the page shown, and
  // question i (past the readings) shown as the round has it.
  void ShowDayControls(bool day);
  bool NewDay();
  void ShowPage(bool graph);
  void ShowDayQuestion(int index);
  // Question i's control focused, on the page that holds it (a point's hour chosen).
  void FocusQuestion(int index);
  // On to the next open question after question i, or marking after the last.
  void GoOnFrom(int index);
  // True when an open question holds an answer that was not marked yet.
  bool AnswersNotMarked() const;
  void KeepRound(const TRound& before);

  TSheetSettings FSettings;
  std::optional<TSheetSettings> FNextSettings;
  // While the choice of exercise is put back after the pupil chose to stay.
  bool FKeepingExercise = false;
  TRound FRound;
  TTally FTally;
  std::string FPupil;
  std::optional<TResultStore> FStore;
  std::optional<TWeather> FWeather;
  TDay FDay;
  bool FGraphPage = false;
  // A folder that cannot be written is told once; the pupil goes on practising.
  bool FToldNotKept = false;
};
