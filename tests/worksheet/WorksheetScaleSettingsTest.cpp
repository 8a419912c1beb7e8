/*
 * Checks that the settings of the thermometer scale reach all the gauges, the heading fragments
 * and the labels. Each test works a control through the fixture's Pick, Paste, TypeOver or
 * PressKey and then reads the results on the form. A table covers edits of the two scale fields,
 * and single tests cover nested handler runs, intermediate keystrokes and the field limits.
 * Several tests plant a marker in a fragment to find out whether the heading line was rebuilt.
 */
#include "WorksheetFixture.h"

namespace {

using namespace UnitVennicort03;

using ScaleSettings = WorksheetFixture;

// Gauges are numbered from 1, so the loop includes kGaugeCount.
void ExpectAllGauges(const TFormVennicort02& form, const std::function<void(const TThermometer&)>& check) {
  for (int i = 1; i <= kGaugeCount; ++i) check(*form.Gauge(i));
}

TEST_F(ScaleSettings, RadioGroupsMapToTheGaugesAndFragments) {
  Pick(Form->RadioGroupBoardCharacter, 1);
  ExpectAllGauges(*Form, [](auto& g) { EXPECT_EQ(g.TypeCharacterDegree(), cd20); });
  EXPECT_EQ(HyoudaiBoardCharacter, "目盛の数字:20度ごと, ");

  // Item 0 comes last, so it is reached by a change from another item; the colours below follow
  // the same order.
  const struct {
    int item;
    TTypeScaleInterval interval;
    const char* text;
  } lines[] = {{1, si02, "線:2度ごと, "}, {2, si05, "線:5度ごと, "}, {0, si01, "線:1度ごと, "}};
  for (const auto& line : lines) {
    Pick(Form->RadioGroupLine, line.item);
    ExpectAllGauges(*Form, [&](auto& g) { EXPECT_EQ(g.TypeScaleInterval(), line.interval); });
    EXPECT_EQ(HyoudaiLine, line.text);
  }

  const struct {
    int item;
    TColor color;
    const char* text;
  } colours[] = {{1, clBlue, "棒の色:青, "},
                 {2, clSilver, "棒の色:銀, "},
                 {3, clBlack, "棒の色:黒, "},
                 {4, clGray, "棒の色:灰, "},
                 {0, clRed, "棒の色:赤, "}};
  for (const auto& colour : colours) {
    Pick(Form->RadioGroupBarColor, colour.item);
    ExpectAllGauges(*Form, [&](auto& g) { EXPECT_EQ(g.BarColor(), colour.color); });
    EXPECT_EQ(HyoudaiBarColor, colour.text);
  }

  // The board colour has no fragment, so the heading line must be the same after both picks as
  // before them.
  const std::string line = Summary();
  Pick(Form->RadioGroupBackGroundColor, 1);
  ExpectAllGauges(*Form, [](auto& g) { EXPECT_EQ(g.BoardColor(), clWhite); });
  Pick(Form->RadioGroupBackGroundColor, 0);
  ExpectAllGauges(*Form, [](auto& g) { EXPECT_EQ(g.BoardColor(), clBtnFace); });
  EXPECT_EQ(Summary(), line);
  EXPECT_EQ(Summary(), JoinedFragments());
}

TEST_F(ScaleSettings, UnitChangesGaugesAnswerBlanksAndHeadingAndBack) {
  Pick(Form->RadioGroupUnit, 1);
  ExpectAllGauges(*Form, [](auto& g) { EXPECT_EQ(g.TypeUnitKind(), ukSign); });
  for (TLabel* answer : {Form->LabelAnswer1, Form->LabelAnswer2, Form->LabelAnswer3, Form->LabelAnswer4,
                         Form->LabelAnswer5, Form->LabelAnswer6})
    EXPECT_EQ(answer->Caption(), "\u3000\u3000\u3000\u3000℃");
  EXPECT_EQ(Form->Label00->Caption(), "何℃でしょう。");
  EXPECT_EQ(HyoudaiUnit, "単位:℃");
  // The unit is the last fragment and ends the line without a comma. Both lengths count bytes, so
  // the multibyte characters do no harm; a line shorter than the unit would make substr throw.
  EXPECT_EQ(Summary().substr(Summary().size() - std::string("単位:℃").size()), "単位:℃");
  Pick(Form->RadioGroupUnit, 0);
  EXPECT_EQ(Form->LabelAnswer1->Caption(), "\u3000\u3000\u3000\u3000度");
  EXPECT_EQ(Form->Label00->Caption(), "何度でしょう。");
  EXPECT_EQ(Form->Label001->Caption(), " な ん   ど");
}

TEST_F(ScaleSettings, ClickingTheSelectedItemRebuildsNothing) {
  Pick(Form->RadioGroupBarColor, 1);
  // The marker stands only in the fragment, so it would show up in the line if that were rebuilt
  // from the fragments as they are.
  HyoudaiBarColor = "marker, ";
  Pick(Form->RadioGroupBarColor, 1);
  EXPECT_EQ(Summary().find("marker"), std::string::npos);
}

struct SpinCase {
  const char* name;
  bool top;  // the scale maximum field, else the minimum
  std::function<void(TSpinEdit*)> act;
  // The field's text after the edit, which can differ from what was typed: "300" ends as "200" and
  // "050" as "50".
  const char* text;
  int gaugeBound;
  const char* fragment;
};

class ScaleRange : public WorksheetFixture, public ::testing::WithParamInterface<SpinCase> {};

// Only the edited bound is compared. An emptied top, for instance, puts the gauges' maximum at
// -20, and what becomes of their minimum is left to TopAtOrBelowBottomMovesOnlyTheGaugesMinimum.
TEST_P(ScaleRange, FieldGaugesAndFragmentAgree) {
  const SpinCase& c = GetParam();
  TSpinEdit* spin = c.top ? Form->SpinEditMeterMax : Form->SpinEditMeterMin;
  c.act(spin);
  EXPECT_EQ(spin->Text(), c.text);
  ExpectAllGauges(*Form, [&](auto& g) { EXPECT_EQ(c.top ? g.ValueMax() : g.ValueMin(), c.gaugeBound); });
  EXPECT_EQ(c.top ? HyoudaiMeterMax : HyoudaiMeterMin, c.fragment);
  EXPECT_EQ(Summary(), JoinedFragments());
}

// Unlike the random minimum, an emptied scale field or a lone minus is replaced at once by the
// lower limit, -20.
INSTANTIATE_TEST_SUITE_P(
    Table, ScaleRange,
    ::testing::Values(SpinCase{"Top300", true, [](auto* s) { WorksheetFixture::TypeOver(s, "300"); }, "200",
                               200, "目盛の最大値:200, "},
                      SpinCase{"BottomMinus50", false, [](auto* s) { WorksheetFixture::TypeOver(s, "-50"); },
                               "-20", -20, "最小値:-20, "},
                      SpinCase{"TopEmptied", true, [](auto* s) { WorksheetFixture::TypeOver(s, ""); }, "-20",
                               -20, "目盛の最大値:-20, "},
                      SpinCase{"TopLoneMinus", true, [](auto* s) { WorksheetFixture::TypeOver(s, "-"); },
                               "-20", -20, "目盛の最大値:-20, "},
                      SpinCase{"TopLeadingZero", true, [](auto* s) { WorksheetFixture::Paste(s, "050"); },
                               "50", 50, "目盛の最大値:50, "},
                      SpinCase{"TopTyped80", true, [](auto* s) { WorksheetFixture::TypeOver(s, "80"); }, "80",
                               80, "目盛の最大値:80, "},
                      SpinCase{"TopArrowUp", true, [](auto* s) { WorksheetFixture::PressKey(s, Qt::Key_Up); },
                               "60", 60, "目盛の最大値:60, "},
                      SpinCase{"TopArrowDown", true,
                               [](auto* s) { WorksheetFixture::PressKey(s, Qt::Key_Down); }, "40", 40,
                               "目盛の最大値:40, "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScaleSettings, LeadingZeroRunsTheHandlerOnceMoreNested) {
  int runs = 0;
  // Copied before the slot is replaced, so the counting wrapper can still call it. Pasting "050"
  // makes the first run; the handler writes "50", which triggers the second inside the first. That
  // one finds the plain form and writes nothing more.
  const TNotifyEvent handler = Form->SpinEditMeterMax->OnChange;
  Form->SpinEditMeterMax->OnChange = [&](TObject* sender) {
    ++runs;
    handler(sender);
  };
  Paste(Form->SpinEditMeterMax, "050");
  EXPECT_EQ(runs, 2);
}

TEST_F(ScaleSettings, EveryKeystrokeIsAppliedAtOnce) {
  Paste(Form->SpinEditThermoMax, "30");  // keeps some drawn values above 8
  Form->Renew(nullptr);
  std::vector<int> bounds;
  Form->Thermometer1->OnChange = [&](TObject*) { bounds.push_back(Form->Thermometer1->ValueMax()); };
  // Typing 80 passes through 8, and the gauges follow: the maximum becomes 8 and pulls higher
  // values down to it. The second key raises the maximum to 80 but does not bring the old values
  // back, hence the check against 8.
  TypeOver(Form->SpinEditMeterMax, "80");
  EXPECT_EQ(bounds.front(), 8);
  EXPECT_EQ(bounds.back(), 80);
  ExpectAllGauges(*Form, [](auto& g) { EXPECT_LE(g.Value(), 8); });
}

TEST_F(ScaleSettings, ArrowsStopAtTheFieldLimits) {
  Paste(Form->SpinEditMeterMax, "200");
  const std::string line = Summary();
  // If the arrow at the limit rebuilt the line, the marker would make it differ from the saved
  // one.
  HyoudaiMeterMax = "marker, ";
  PressKey(Form->SpinEditMeterMax, Qt::Key_Up);
  EXPECT_EQ(Form->SpinEditMeterMax->Text(), "200");
  EXPECT_EQ(Summary(), line);
  PressKey(Form->SpinEditMeterMin, Qt::Key_Down);
  EXPECT_EQ(Form->SpinEditMeterMin->Text(), "-20");
}

// A gauge keeps its minimum below its maximum, so with both fields at 10 the maximum stays 10 and
// the minimum gives way to 9. The field and its fragment go on showing 10, so they cannot be used
// to read the gauges' real minimum.
TEST_F(ScaleSettings, TopAtOrBelowBottomMovesOnlyTheGaugesMinimum) {
  Paste(Form->SpinEditMeterMin, "10");
  Paste(Form->SpinEditMeterMax, "10");
  ExpectAllGauges(*Form, [](auto& g) {
    EXPECT_EQ(g.ValueMax(), 10);
    EXPECT_EQ(g.ValueMin(), 9);
  });
  EXPECT_EQ(Form->SpinEditMeterMin->Text(), "10");
  EXPECT_EQ(HyoudaiMeterMin, "最小値:10, ");
}

}  // namespace
