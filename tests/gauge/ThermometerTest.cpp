/*
 * Checks the thermometer control's behaviour without looking at pixels: its starting values, how
 * setters clamp and notify, how resizing and loading interact, mouse clicks, hints, and the
 * mapping from temperature to y. Tables of cases drive the setter, range and resize tests, each
 * row running on a fresh gauge from the fixture, which also counts change notifications and keeps
 * the last sender. The last test uses a subclass that counts paints, to pin the order of repaint
 * request and notification.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "GaugeFixture.h"

namespace {

// Built directly and not through the fixture, so the values read are those the constructor left.
TEST(ThermometerConstruction, HasTheConstructionValuesAndNoChange) {
  int changes = 0;
  TThermometer gauge(nullptr);
  gauge.OnChange = [&](TObject*) { ++changes; };
  EXPECT_EQ(gauge.Width(), 150);
  EXPECT_EQ(gauge.Height(), 500);
  EXPECT_EQ(gauge.FontSizeDegree(), 13);
  EXPECT_EQ(gauge.BarWidth(), 5);
  EXPECT_EQ(gauge.Margin(), 5);
  EXPECT_EQ(gauge.ValueMin(), -20);
  EXPECT_EQ(gauge.ValueMax(), 100);
  EXPECT_EQ(gauge.Value(), 0);
  EXPECT_EQ(gauge.WidthOutline(), 1);
  EXPECT_EQ(gauge.WidthScale1Degree(), 1);
  EXPECT_EQ(gauge.WidthScale5Degree(), 1);
  EXPECT_EQ(gauge.WidthScale10Degree(), 1);
  EXPECT_EQ(gauge.BarColor(), clRed);
  EXPECT_EQ(gauge.BoardColor(), clBtnFace);
  EXPECT_EQ(gauge.TypeCharacterDegree(), cd10);
  EXPECT_EQ(gauge.TypeScaleInterval(), si01);
  EXPECT_EQ(gauge.TypeUnitKind(), ukJapanese);
  EXPECT_TRUE(gauge.ParentColor());
  EXPECT_TRUE(gauge.DoubleBuffered());
  EXPECT_EQ(changes, 0);
}

// One row of the setter table: arrange brings the gauge into a starting state and may be null, act
// makes the one call under test, and read fetches the property as an int so that one signature
// serves bytes, colours and enumerations alike.
struct SetterCase {
  const char* name;
  std::function<void(TThermometer&)> arrange;
  std::function<void(TThermometer&)> act;
  std::function<int(const TThermometer&)> read;
  int expected;
  int changes;
};

class ThermometerSetters : public GaugeFixture, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(ThermometerSetters, ClampTheValueAndNotifyOnlyWhenItChanges) {
  const SetterCase& c = GetParam();
  if (c.arrange) c.arrange(*Gauge);
  // Notifications caused by arrange must not count towards those expected of act.
  Changes = 0;
  c.act(*Gauge);
  EXPECT_EQ(c.read(*Gauge), c.expected);
  EXPECT_EQ(Changes, c.changes);
  if (c.changes) {
    EXPECT_EQ(LastSender, Gauge);
  }
}

const auto barWidth = [](const TThermometer& g) { return int(g.BarWidth()); };
const auto value = [](const TThermometer& g) { return g.Value(); };
const auto valueMax = [](const TThermometer& g) { return g.ValueMax(); };
const auto valueMin = [](const TThermometer& g) { return g.ValueMin(); };

// Setters differ in what they compare with the stored value. Bar width is clamped first: with 10
// stored, 200 becomes 10 and nothing is notified. The value is compared as given: with 100 stored,
// 150 differs and notifies, although 100 is stored again, while a plain 100 does nothing. The unit
// kind and both ends of the range notify even when given the value they already hold.
INSTANTIATE_TEST_SUITE_P(
    Table, ThermometerSetters,
    ::testing::Values(
        SetterCase{"BarWidth0Stores4", nullptr, [](auto& g) { g.SetBarWidth(0); }, barWidth, 4, 1},
        SetterCase{"BarWidth255Stores10", nullptr, [](auto& g) { g.SetBarWidth(255); }, barWidth, 10, 1},
        SetterCase{"BarWidthSameIsNothing", nullptr, [](auto& g) { g.SetBarWidth(5); }, barWidth, 5, 0},
        SetterCase{"BarWidthClampedToStoredIsNothing", [](auto& g) { g.SetBarWidth(10); },
                   [](auto& g) { g.SetBarWidth(200); }, barWidth, 10, 0},
        SetterCase{"BarColorSameIsNothing", nullptr, [](auto& g) { g.SetBarColor(clRed); },
                   [](const TThermometer& g) { return int(g.BarColor()); }, int(clRed), 0},
        SetterCase{"BarColorNew", nullptr, [](auto& g) { g.SetBarColor(clBlue); },
                   [](const TThermometer& g) { return int(g.BarColor()); }, int(clBlue), 1},
        SetterCase{"BoardColorSameIsNothing", nullptr, [](auto& g) { g.SetBoardColor(clBtnFace); },
                   [](const TThermometer& g) { return int(g.BoardColor()); }, int(clBtnFace), 0},
        SetterCase{"FontSizeNew", nullptr, [](auto& g) { g.SetFontSizeDegree(20); },
                   [](const TThermometer& g) { return int(g.FontSizeDegree()); }, 20, 1},
        SetterCase{"MarginSameIsNothing", nullptr, [](auto& g) { g.SetMargin(5); },
                   [](const TThermometer& g) { return int(g.Margin()); }, 5, 0},
        SetterCase{"ScaleIntervalSameIsNothing", nullptr, [](auto& g) { g.SetTypeScaleInterval(si01); },
                   [](const TThermometer& g) { return int(g.TypeScaleInterval()); }, si01, 0},
        SetterCase{"CharacterDegreeNew", nullptr, [](auto& g) { g.SetTypeCharacterDegree(cd20); },
                   [](const TThermometer& g) { return int(g.TypeCharacterDegree()); }, cd20, 1},
        SetterCase{"UnitKindSameStillChanges", nullptr, [](auto& g) { g.SetTypeUnitKind(ukJapanese); },
                   [](const TThermometer& g) { return int(g.TypeUnitKind()); }, ukJapanese, 1},
        SetterCase{"WidthOutlineSameIsNothing", nullptr, [](auto& g) { g.SetWidthOutline(1); },
                   [](const TThermometer& g) { return int(g.WidthOutline()); }, 1, 0},
        SetterCase{"WidthScale10New", nullptr, [](auto& g) { g.SetWidthScale10Degree(5); },
                   [](const TThermometer& g) { return int(g.WidthScale10Degree()); }, 5, 1},
        SetterCase{"Value150ClampsTo100", nullptr, [](auto& g) { g.SetValue(150); }, value, 100, 1},
        SetterCase{"ValueMinus50ClampsToMinus20", nullptr, [](auto& g) { g.SetValue(-50); }, value, -20, 1},
        SetterCase{"ValueClampedBackToStoredStillChanges", [](auto& g) { g.SetValue(100); },
                   [](auto& g) { g.SetValue(150); }, value, 100, 1},
        SetterCase{"ValueSameIsNothing", [](auto& g) { g.SetValue(100); }, [](auto& g) { g.SetValue(100); },
                   value, 100, 0},
        SetterCase{"ValueMax300Stores200", nullptr, [](auto& g) { g.SetValueMax(300); }, valueMax, 200, 1},
        SetterCase{"ValueMaxSameStillChanges", nullptr, [](auto& g) { g.SetValueMax(100); }, valueMax, 100,
                   1},
        SetterCase{"ValueMinMinus50StoresMinus20", nullptr, [](auto& g) { g.SetValueMin(-50); }, valueMin,
                   -20, 1},
        SetterCase{"ValueMinSameStillChanges", nullptr, [](auto& g) { g.SetValueMin(-20); }, valueMin, -20,
                   1}),
    [](const auto& info) { return std::string(info.param.name); });

// The ends of the range and the value expected after act, checked together because setting one of
// them can move the others.
struct RangeCase {
  const char* name;
  std::function<void(TThermometer&)> act;
  int valueMin, valueMax, value;
};

class ThermometerRange : public GaugeFixture, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ThermometerRange, SettersKeepTheRangeAndValue) {
  const RangeCase& c = GetParam();
  c.act(*Gauge);
  EXPECT_EQ(Gauge->ValueMin(), c.valueMin);
  EXPECT_EQ(Gauge->ValueMax(), c.valueMax);
  EXPECT_EQ(Gauge->Value(), c.value);
}

// Setting the maximum keeps the minimum below it: a maximum of -20 pushes the minimum to -21, past
// the -20 at which its own setter stops. At INT_MIN there is no lower int, so the two meet.
// Setting a minimum above the maximum moves neither back, and the value then takes the minimum, so
// with 150 and 100 a value of 0 becomes 150.
INSTANTIATE_TEST_SUITE_P(
    Table, ThermometerRange,
    ::testing::Values(
        RangeCase{"Max300LeavesTheRest",
                  [](auto& g) {
                    g.SetValue(50);
                    g.SetValueMax(300);
                  },
                  -20, 200, 50},
        RangeCase{"MaxMinus20PushesMinBelowItsLimit", [](auto& g) { g.SetValueMax(-20); }, -21, -20, -20},
        RangeCase{"Max40LowersValueAndRaisingDoesNotRestore",
                  [](auto& g) {
                    g.SetValue(60);
                    // The value drops from 60 to 40 here and stays there when the maximum goes
                    // back to 100, since the earlier value is not remembered.
                    g.SetValueMax(40);
                    g.SetValueMax(100);
                  },
                  -20, 100, 40},
        RangeCase{"Min30RaisesValue",
                  [](auto& g) {
                    g.SetValue(10);
                    g.SetValueMin(30);
                  },
                  30, 100, 30},
        RangeCase{"MinAboveMaxIsKept", [](auto& g) { g.SetValueMin(150); }, 150, 100, 150},
        RangeCase{"ValueWithMinAboveMaxTakesMin",
                  [](auto& g) {
                    g.SetValueMin(150);
                    g.SetValue(0);
                  },
                  150, 100, 150},
        RangeCase{"MaxAtLowestIntMeetsMin", [](auto& g) { g.SetValueMax(INT_MIN); }, INT_MIN, INT_MIN,
                  INT_MIN},
        RangeCase{"MinAtHighestInt", [](auto& g) { g.SetValueMin(INT_MAX); }, INT_MAX, 100, INT_MAX},
        RangeCase{"MaxAtHighestIntStores200", [](auto& g) { g.SetValueMax(INT_MAX); }, -20, 200, 0},
        RangeCase{"ValueAtExtremes",
                  [](auto& g) {
                    g.SetValue(INT_MIN);
                    g.SetValue(INT_MAX);
                  },
                  -20, 100, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// Stored properties go through the same clamping in the order they arrive. The 150 for Value meets
// a maximum that is still 100 and is cut to 100; raising the maximum afterwards does not bring it
// back. An unknown name is answered with false.
TEST_F(GaugeFixture, LoadingAppliesValueBeforeValueMax) {
  ASSERT_TRUE(Gauge->SetStoredProperty("Value", 150));
  ASSERT_TRUE(Gauge->SetStoredProperty("ValueMax", 150));
  EXPECT_EQ(Gauge->Value(), 100);
  EXPECT_EQ(Gauge->ValueMax(), 150);
  EXPECT_FALSE(Gauge->SetStoredProperty("NoSuchProperty", 1));
}

struct ResizeCase {
  int width, height;
  int expectedWidth, expectedHeight, fontSize;
};

class ThermometerResize : public GaugeFixture, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ThermometerResize, KeepsWidthAndMinimumHeightAndDerivesFontSize) {
  const ResizeCase& c = GetParam();
  // Moves the bar width off its default, so that the 5 expected below can only come from the
  // resize.
  Gauge->SetBarWidth(10);
  Gauge->SetBounds(3, 4, c.width, c.height);
  EXPECT_EQ(Gauge->Width(), c.expectedWidth);
  EXPECT_EQ(Gauge->Height(), c.expectedHeight);
  EXPECT_EQ(Gauge->FontSizeDegree(), c.fontSize);
  EXPECT_EQ(Gauge->BarWidth(), 5);
  EXPECT_GE(Changes, 1);
}

// The width stays 150 and the height never falls below 500, whatever is asked for. The font sizes
// fit a fortieth of the height with halves rounded up, capped at 255: 540 / 40 = 13.5 gives 14,
// 633 / 40 = 15.825 gives 16, and 10300 / 40 = 257.5 is cut to 255.
INSTANTIATE_TEST_SUITE_P(
    Table, ThermometerResize,
    ::testing::Values(ResizeCase{200, 400, 150, 500, 13}, ResizeCase{150, 633, 150, 633, 16},
                      ResizeCase{150, 520, 150, 520, 13}, ResizeCase{150, 540, 150, 540, 14},
                      ResizeCase{150, 10300, 150, 10300, 255}, ResizeCase{150, 20000, 150, 20000, 255}));

// While the host is loading, a change of bounds must leave the stored font size of 30 alone.
// Loaded() then makes up for it with a single resize, which replaces both the stored font size and
// the stored bar width and notifies once, not once per property.
TEST_F(GaugeFixture, ResizeWaitsForTheEndOfLoadingThenRunsOnce) {
  Host->SetLoading(true);
  ASSERT_TRUE(Gauge->SetStoredProperty("BarWidth", 9));
  ASSERT_TRUE(Gauge->SetStoredProperty("FontSizeDegree", 30));
  Gauge->SetBounds(0, 0, TThermometer::kWidth, TThermometer::kSheetHeight);
  EXPECT_EQ(Gauge->FontSizeDegree(), 30);
  Host->SetLoading(false);
  int resizes = 0;
  Changes = 0;
  Gauge->OnResize = [&](TObject*) {
    ++resizes;
    EXPECT_EQ(Changes, 0) << "the toolkit's own handling runs first";
  };
  Gauge->Loaded();
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(Gauge->FontSizeDegree(), 16);
  EXPECT_EQ(Gauge->BarWidth(), 5);
  EXPECT_EQ(Changes, 1);
}

TEST_F(GaugeFixture, ClickRunsOnClickOncePressAndReleaseInside) {
  MakeWorksheetGauge();
  Host->Show();
  std::vector<TObject*> senders;
  Gauge->OnClick = [&](TObject* sender) { senders.push_back(sender); };
  QTest::mouseClick(Gauge->Widget(), Qt::LeftButton, {}, QPoint(75, 300));
  EXPECT_EQ(senders, std::vector<TObject*>{Gauge});
  // A press inside that is released at x 400, outside the 150 pixel wide gauge, is no click, and
  // neither is one with the right button, so the list keeps its single entry.
  QTest::mousePress(Gauge->Widget(), Qt::LeftButton, {}, QPoint(75, 300));
  QTest::mouseRelease(Gauge->Widget(), Qt::LeftButton, {}, QPoint(400, 300));
  QTest::mouseClick(Gauge->Widget(), Qt::RightButton, {}, QPoint(75, 300));
  EXPECT_EQ(senders.size(), 1u);
}

// The hint text and the switch are independent: text set while the switch is off is kept but not
// shown, and turning the switch off empties only the tooltip.
TEST_F(GaugeFixture, HintShowsAsTooltipWhileShowHintIsOn) {
  ASSERT_TRUE(Gauge->SetStoredProperty("Hint", std::string("温度計")));
  EXPECT_EQ(Gauge->Widget()->toolTip(), "");
  ASSERT_TRUE(Gauge->SetStoredProperty("ShowHint", 1));
  EXPECT_EQ(Gauge->Hint(), "温度計");
  EXPECT_EQ(Gauge->Widget()->toolTip(), QString("温度計"));
  Gauge->SetShowHint(false);
  EXPECT_EQ(Gauge->Widget()->toolTip(), "");
}

// Halves move away from zero on both sides, so -2.5 gives -3. Numbers too large for an int,
// infinity included, stop at its limits, and NaN gives 0, since converting such values to int
// directly is undefined behaviour.
TEST(ThermometerRoundOff, RoundsHalfAwayFromZeroAndSaturates) {
  const struct {
    long double x;
    int expected;
  } cases[] = {{2.5L, 3},
               {-2.5L, -3},
               {12.5L, 13},
               {-0.4L, 0},
               {517.5L, 518},
               {0.49999999999999999L, 0},
               {1e30L, INT_MAX},
               {-1e30L, INT_MIN},
               {std::numeric_limits<long double>::infinity(), INT_MAX},
               {std::numeric_limits<long double>::quiet_NaN(), 0}};
  for (const auto& c : cases) EXPECT_EQ(TThermometer::RoundOff(c.x), c.expected) << double(c.x);
}

// The scale runs from y 59 at 100 down to y 583 at -20, which is 524 pixels for 120 degrees. For
// 25, 45 degrees above the bottom, that is 583 - 45 * 524 / 120 = 386.5, rounded to 387; for -5 it
// is 517.5, rounded to 518.
TEST_F(GaugeFixture, ValueToYMapsTheWorksheetScale) {
  MakeWorksheetGauge();
  const TThermometer::TLayout layout = Gauge->Layout();
  EXPECT_EQ(layout.UnitTextTop, 15);
  EXPECT_EQ(layout.UnitTextBottom, 39);
  EXPECT_EQ(layout.ScaleTopY, 59);
  EXPECT_EQ(layout.BulbBottom, 618);
  EXPECT_EQ(layout.BulbTop, 603);
  EXPECT_EQ(layout.ScaleBottomY, 583);
  EXPECT_EQ(Gauge->ValueToY(100), 59);
  EXPECT_EQ(Gauge->ValueToY(0), 496);
  EXPECT_EQ(Gauge->ValueToY(-20), 583);
  EXPECT_EQ(Gauge->ValueToY(-5), 518);
  EXPECT_EQ(Gauge->ValueToY(25), 387);
}

// The same layout at the constructed height of 500: the bulb ends 15 above the lower edge, at 485,
// and the scale ends 20 above the bulb, at 450. The unit text is lower in height than on the
// worksheet, 20 instead of 24, which moves the top of the scale from 59 to 55.
TEST_F(GaugeFixture, ConstructionLayout) {
  const TThermometer::TLayout layout = Gauge->Layout();
  EXPECT_EQ(layout.UnitTextTop, 15);
  EXPECT_EQ(layout.UnitTextBottom, 35);
  EXPECT_EQ(layout.ScaleTopY, 55);
  EXPECT_EQ(layout.BulbBottom, 485);
  EXPECT_EQ(layout.BulbTop, 470);
  EXPECT_EQ(layout.ScaleBottomY, 450);
}

// With both ends at 100 the span is zero and gives no proportion to divide by, so the result has
// to be a fixed place.
TEST_F(GaugeFixture, ValueToYWithEqualEndsIsTheScaleBottom) {
  Gauge->SetValueMin(100);
  EXPECT_EQ(Gauge->ValueToY(100), Gauge->Layout().ScaleBottomY);
}

}  // namespace

namespace {

// Counts its paints, so a test can see whether a repaint was asked for.
class CountingThermometer : public TThermometer {
 public:
  using TThermometer::TThermometer;
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    TThermometer::Paint();
  }
};

TEST(ThermometerChange, ComesAfterTheRepaintWasRequested) {
  TForm window(nullptr);
  auto* gauge = new CountingThermometer(&window);
  gauge->SetParent(&window);
  window.SetBounds(0, 0, 300, 700);
  window.Show();
  // Works off the paints caused by showing the window, so that they are not counted in the
  // handler.
  QCoreApplication::processEvents();
  // Stays -1 if the handler never runs, which tells that failure apart from a missing repaint,
  // counted as 0.
  int paintsSeenInChange = -1;
  gauge->OnChange = [&](TObject*) {
    const int before = gauge->Paints;
    // Delivers a repaint that is already pending. If the setter notified before asking for one,
    // nothing would be painted here and the difference would be 0.
    QCoreApplication::processEvents();
    paintsSeenInChange = gauge->Paints - before;
  };
  gauge->SetBarColor(clBlue);
  EXPECT_EQ(paintsSeenInChange, 1);
}

}  // namespace
