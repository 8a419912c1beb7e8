#pragma once

#include <array>
#include <string>

#include "Button.h"
#include "Edit.h"
#include "ExerciseRules.h"
#include "Form.h"
#include "Label.h"
#include "RadioGroup.h"
#include "SettingsCatalogue.h"
#include "TemperatureDraw.h"
#include "Thermometer.h"

class TFormVennicort02;

// The practice window: six gauges with the worksheet's settings at new temperatures, a
// blank under each for the pupil's reading, marking at once, another try at the wrong
// ones, and new questions. It keeps a tally for as long as it is open.
class TFormPractice : public TForm {
 public:
  // Takes the sheet's settings as they are now.
  TFormPractice(TComponent* AOwner, const TFormVennicort02& sheet);

  TLabel* LabelTitle = nullptr;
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
  TRadioGroup* RadioGroupExercise = nullptr;
  TButton* ButtonMark = nullptr;
  TButton* ButtonRetry = nullptr;
  TButton* ButtonNext = nullptr;
  TLabel* LabelScore = nullptr;
  TLabel* LabelTally = nullptr;

  void ButtonMarkClick(TObject* Sender);
  void ButtonRetryClick(TObject* Sender);
  void ButtonNextClick(TObject* Sender);
  void EditAnswerReturn(TObject* Sender);
  void RadioGroupExerciseClick(TObject* Sender);

  // Question i, 1 to 6: its gauge, blank and the texts beside them.
  TThermometer* Gauge(int index) const;
  TEdit* Answer(int index) const;
  TLabel* Mark(int index) const;
  TLabel* Correction(int index) const;
  TLabel* Target(int index) const;
  TLabel* Unit(int index) const;

  TExercise Exercise() const;
  // The temperature that question i asks for: the one the gauge shows when it is read,
  // the one to show when it is set.
  int Asked(int index) const { return FAsked[index - 1]; }

  // The tally of this window: rounds marked, questions answered, and of them right.
  struct TTally {
    int Rounds = 0;
    int Asked = 0;
    int Right = 0;
  };
  const TTally& Tally() const { return FTally; }

 private:
  void TakeSettings(const TFormVennicort02& sheet);
  void AskAgain(int index);
  TMark MarkQuestion(int index) const;

  TDrawRule FRule;
  std::string FUnit;
  // The questions of this round that are still open.
  std::array<bool, kGaugeCount> FOpen{};
  std::array<int, kGaugeCount> FAsked{};
  TTally FTally;
};
