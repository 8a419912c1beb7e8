#include <QLineEdit>
#include <functional>

#include "NewPractice.h"
#include "TextFit.h"
#include "UnitPractice.h"
#include "WorksheetFixture.h"

namespace {

// Every text of the practice window lies wholly inside the window and clear of every
// other text and control, in the states that write its longest texts.
class PracticeTextFit : public WorksheetFixture {
 protected:
  static void ExpectEveryTextFits(const TFormPractice& practice, const std::string& state) {
    const QRectF window(0, 0, practice.Width() - TForm::kFrameWidth, practice.Height() - TForm::kFrameHeight);
    ExpectTextsFit(practice.Controls(), window, state);
  }
};

TEST_F(PracticeTextFit, EveryTextInItsPlaceInEveryState) {
  TFormPractice* practice = &NewPractice(*Form);
  ExpectEveryTextFits(*practice, "start-up");

  // The widest numbers: a scale to 200 in ℃, readings all wrong, one that is no number.
  Pick(Form->RadioGroupUnit, 1);
  TypeOver(Form->SpinEditMeterMax, "200");
  TypeOver(Form->SpinEditMeterMin, "-20");
  TypeOver(Form->SpinEditThermoMax, "200");
  practice = &NewPractice(*Form);
  static_cast<QLineEdit*>(practice->Answer(1)->Widget())->setText("ごど");
  for (int round = 1; round <= 12; ++round) {
    if (round > 1) ClickButton(practice->ButtonRetry);
    for (int i = 2; i <= kGaugeCount; ++i)
      static_cast<QLineEdit*>(practice->Answer(i)->Widget())->setText("-19");
    ClickButton(practice->ButtonMark);
  }
  ASSERT_EQ(practice->Correction(1)->Caption(), "すうじで かきましょう");
  ASSERT_NE(practice->LabelTally->Caption().find("12かい　60もんちゅう"), std::string::npos);
  ExpectEveryTextFits(*practice, "marked in ℃ at 200");

  Pick(practice->RadioGroupExercise, 1);
  ClickButton(practice->ButtonMark);
  ExpectEveryTextFits(*practice, "set exercise in ℃ at 200");
}

}  // namespace
