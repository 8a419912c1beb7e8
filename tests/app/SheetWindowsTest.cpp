#include "SheetWindows.h"
#include "UnitPractice.h"
#include "WorksheetFixture.h"

namespace {

// The practice window opened from the sheet's menu, as the program binds it.
class SheetWindows : public WorksheetFixture {
 protected:
  SheetWindows() { BindSheetWindows(*Form); }
  TFormPractice& Practice() { return *Form->FindOwned<TFormPractice>(); }
};

TEST_F(SheetWindows, ThePracticeWindowTakesTheSheetsNewSettingsAtItsNextRound) {
  Form->OnPractice(Form.get());
  const int asked = Practice().Asked(1);
  Pick(Form->RadioGroupUnit, 1);
  Pick(Form->RadioGroupBarColor, 1);
  EXPECT_EQ(Practice().LabelUnit1->Caption(), "度") << "the round open keeps its settings";
  EXPECT_EQ(Practice().Asked(1), asked);
  ClickButton(Practice().ButtonNext);
  EXPECT_EQ(Practice().LabelUnit1->Caption(), "℃");
  EXPECT_EQ(Practice().Gauge(1)->TypeUnitKind(), ukSign);
  EXPECT_EQ(Practice().Gauge(6)->BarColor(), clBlue);
}

TEST_F(SheetWindows, ChoosingPracticeAgainBringsTheOpenWindowWithItsTally) {
  Form->OnPractice(Form.get());
  TFormPractice* first = &Practice();
  first->Answer(1)->SetText(std::to_string(first->Asked(1)));
  ClickButton(first->ButtonMark);
  ASSERT_EQ(first->Tally().Rounds, 1);
  Form->OnPractice(Form.get());
  EXPECT_EQ(&Practice(), first);
  EXPECT_EQ(Practice().Tally().Rounds, 1);
  EXPECT_TRUE(Practice().Visible());
}

}  // namespace
