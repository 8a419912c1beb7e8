/*
 * Checks the worksheet as it first opens and after a reset, which is a double click on the form's
 * free surface. The start test pins the summary line, fields, gauges and number grid together,
 * since they must show one consistent state. The table of reset cases then makes one change each,
 * resets, and compares the summary line and the affected controls. The summary line is joined from
 * text fragments kept in globals of UnitVennicort03, so its content depends on which fragments are
 * filled when a handler joins them.
 */
#include "WorksheetFixture.h"

namespace {

using namespace UnitVennicort03;

// Names both maxima but no 最小値, because the two minimum fragments are still empty at the start.
const std::string kFirstStartLine =
    "目盛の数字:10度ごと, 線:1度ごと, 目盛の最大値:50, 温度の最大値:50, 乱数発生の刻み:5度, "
    "棒の色:赤, 単位:度";

using Startup = WorksheetFixture;

TEST_F(Startup, FirstStartState) {
  EXPECT_EQ(Summary(), kFirstStartLine);
  EXPECT_EQ(Form->Color(), clWhite);
  EXPECT_EQ(Form->PrintScale(), poPrintToFit);
  EXPECT_EQ(Form->BorderStyle(), bsSizeable);
  EXPECT_EQ(Form->Caption(), "Vennicort02");
  EXPECT_EQ(Form->LabelProjectName->Caption(), "Vennicortt02");
  // The minimum fields already hold -20 and 0, yet their fragments stay empty until a minimum is
  // edited.
  EXPECT_TRUE(HyoudaiMeterMin.empty());
  EXPECT_TRUE(HyoudaiThermoMin.empty());
  EXPECT_EQ(Form->RadioGroupBoardCharacter->ItemIndex(), 0);
  EXPECT_EQ(Form->RadioGroupLine->ItemIndex(), 0);
  EXPECT_EQ(Form->RadioGroupUnit->ItemIndex(), 0);
  // Item 1 is the step of 5 degrees, so it has to agree with RandomStep below.
  EXPECT_EQ(Form->RadioGroupRandom->ItemIndex(), 1);
  EXPECT_EQ(Form->RadioGroupBarColor->ItemIndex(), 0);
  EXPECT_EQ(Form->RadioGroupBackGroundColor->ItemIndex(), 0);
  // The two temperature fields move by 5, the same as the random step; the two scale fields move
  // by 10.
  const struct {
    TSpinEdit* spin;
    const char* text;
    int increment;
  } fields[] = {{Form->SpinEditMeterMax, "50", 10},
                {Form->SpinEditMeterMin, "-20", 10},
                {Form->SpinEditThermoMax, "50", 5},
                {Form->SpinEditThermoMin, "0", 5}};
  for (const auto& field : fields) {
    EXPECT_EQ(field.spin->Text(), field.text);
    EXPECT_EQ(field.spin->Increment(), field.increment);
  }
  EXPECT_EQ(RandomStep, 5);
  // Gauges count from 1, which matches the grid, where column 0 holds the row headings.
  for (int i = 1; i <= kGaugeCount; ++i) {
    const TThermometer* gauge = Form->Gauge(i);
    EXPECT_EQ(gauge->ValueMin(), -20);
    EXPECT_EQ(gauge->ValueMax(), 50);
    EXPECT_EQ(gauge->TypeCharacterDegree(), cd10);
    EXPECT_EQ(gauge->TypeScaleInterval(), si01);
    EXPECT_EQ(gauge->TypeUnitKind(), ukJapanese);
    EXPECT_EQ(gauge->BarColor(), clRed);
    EXPECT_EQ(gauge->BoardColor(), clBtnFace);
    EXPECT_EQ(gauge->BarWidth(), 5);
    EXPECT_EQ(gauge->FontSizeDegree(), 16);
    // With the two bounds below, this leaves the eleven values 0, 5, ... 50, a narrower range than
    // the scale's -20 to 50.
    EXPECT_EQ(gauge->Value() % 5, 0);
    EXPECT_GE(gauge->Value(), 0);
    EXPECT_LE(gauge->Value(), 50);
    // The grid holds the drawn numbers even while it is hidden, so it can serve as the record of
    // what the gauges show.
    EXPECT_EQ(std::to_string(gauge->Value()), Form->StringGrid1->Cell(i, 1));
  }
  EXPECT_EQ(Form->Label00->Caption(), "何度でしょう。");
  EXPECT_EQ(Form->LabelAnswer4->Caption(), "\u3000\u3000\u3000\u3000度");
  EXPECT_TRUE(Form->GroupBoxStart->Visible());
  EXPECT_FALSE(Form->ButtonStart->Visible());
  EXPECT_FALSE(Form->StringGrid1->Visible());
  EXPECT_TRUE(Form->StringGrid1->EditorMode());
  EXPECT_EQ(GridRow(0), (std::vector<std::string>{"乱数", "1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(Form->StringGrid1->Cell(0, 1), "度");
  EXPECT_EQ(Draws, 1);
  EXPECT_TRUE(Errors.empty());
}

// A reset at the start empties the fragments but leaves the shown line alone. The next handler
// joins what is there, here the bar colour by itself, so the rest of the old line disappears.
TEST_F(Startup, ResetRightAfterStartKeepsTheOldLineUntilTheNextHandler) {
  DoubleClickFreeSurface();
  EXPECT_EQ(Draws, 2);
  EXPECT_EQ(Summary(), kFirstStartLine);
  EXPECT_TRUE(JoinedFragments().empty());
  Pick(Form->RadioGroupBarColor, 1);
  EXPECT_EQ(Summary(), "棒の色:青, ");
}

struct ResetCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::function<void(WorksheetFixture&, TFormVennicort02&)> change;
  std::string line;
  std::function<void(TFormVennicort02&)> check;
};

class Reset : public WorksheetFixture, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(Reset, RestoresOnlyWhatChanged) {
  GetParam().change(*this, *Form);
  DoubleClickFreeSurface();
  EXPECT_EQ(Summary(), GetParam().line);
  GetParam().check(*Form);
  // Holds in the last case too, where closing the panel had made this button visible before the
  // reset.
  EXPECT_FALSE(Form->ButtonStart->Visible());
}

// Most cases expect just the fragment of the changed setting, put back to its start value. The
// scale minimum expects a full line, and closing the panel changes no setting, so its line stays
// as at the start.
INSTANTIATE_TEST_SUITE_P(
    Table, Reset,
    ::testing::Values(
        ResetCase{"AfterBlue", [](auto&, auto& f) { WorksheetFixture::Pick(f.RadioGroupBarColor, 1); },
                  "棒の色:赤, ",
                  [](auto& f) {
                    for (int i = 1; i <= kGaugeCount; ++i) EXPECT_EQ(f.Gauge(i)->BarColor(), clRed);
                  }},
        ResetCase{"AfterCelsius", [](auto&, auto& f) { WorksheetFixture::Pick(f.RadioGroupUnit, 1); },
                  "単位:度",
                  [](auto& f) {
                    EXPECT_EQ(f.Label00->Caption(), "何度でしょう。");
                    EXPECT_EQ(f.LabelAnswer6->Caption(), "\u3000\u3000\u3000\u3000度");
                    EXPECT_EQ(f.Gauge(3)->TypeUnitKind(), ukJapanese);
                  }},
        ResetCase{"AfterScaleMinimumZero",
                  [](auto&, auto& f) { WorksheetFixture::TypeOver(f.SpinEditMeterMin, "0"); },
                  "目盛の数字:10度ごと, 線:1度ごと, 目盛の最大値:50, 最小値:0, 温度の最大値:50, "
                  "乱数発生の刻み:5度, 棒の色:赤, 単位:度",
                  [](auto& f) {
                    // The reset does not bring back -20: the field and the gauges keep 0, and the
                    // new values are drawn within that scale.
                    EXPECT_EQ(f.SpinEditMeterMin->Text(), "0");
                    for (int i = 1; i <= kGaugeCount; ++i) {
                      EXPECT_EQ(f.Gauge(i)->ValueMin(), 0);
                      EXPECT_GE(f.Gauge(i)->Value(), 0);
                    }
                    EXPECT_TRUE(UnitVennicort03::HyoudaiMeterMin.empty());
                  }},
        ResetCase{"AfterStepOne", [](auto&, auto& f) { WorksheetFixture::Pick(f.RadioGroupRandom, 2); },
                  "乱数発生の刻み:5度, ",
                  [](auto& f) {
                    EXPECT_EQ(UnitVennicort03::RandomStep, 5);
                    // The field's increment follows the random step, so both must return to 5
                    // together.
                    EXPECT_EQ(f.SpinEditThermoMin->Increment(), 5);
                  }},
        ResetCase{"AfterRandomMaximum30",
                  [](auto&, auto& f) { WorksheetFixture::Paste(f.SpinEditThermoMax, "30"); },
                  "温度の最大値:50, ", [](auto& f) { EXPECT_EQ(f.SpinEditThermoMax->Text(), "50"); }},
        ResetCase{"WithThePanelClosed",
                  [](auto&, auto& f) { WorksheetFixture::ClickButton(f.ButtonRadioGroupStartClose); },
                  kFirstStartLine, [](auto& f) { EXPECT_FALSE(f.GroupBoxStart->Visible()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, ResetAfterScaleMinimumDrawsInTheRangeInForce) {
  TypeOver(Form->SpinEditMeterMin, "0");
  // Taken after the typing, so that draws caused by the edit itself are not counted as the
  // reset's.
  const int drawsBefore = Draws;
  DoubleClickFreeSurface();
  EXPECT_EQ(Draws, drawsBefore + 1);
  for (int i = 1; i <= kGaugeCount; ++i) {
    const int drawn = std::stoi(Form->StringGrid1->Cell(i, 1));
    EXPECT_GE(drawn, 0);
    EXPECT_LE(drawn, 50);
  }
}

}  // namespace
