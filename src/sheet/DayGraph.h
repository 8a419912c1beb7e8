#pragma once

#include <array>
#include <optional>
#include <string>

#include "DaySheet.h"
#include "PaintedControl.h"
#include "Round.h"

// The day's line graph for the pupil to draw in, on the sheet's own grid. A press or a tap
// places the hour's point on the nearest degree of the nearest hour, and a drag moves it;
// Left and Right choose the hour (of those still to draw), Up and Down move its point a
// degree (placing it first where the hour before has one, or half way up), Delete takes
// it away. Neighbouring points are joined by a line. Once marked, a right point is ringed in red, and a wrong
// one keeps its place with a × beside it and a ring at the right temperature.
class TDayGraph : public TCustomControl {
 public:
  explicit TDayGraph(TComponent* AOwner);

  // A new graph: no points, no marks, 9時 chosen.
  void SetRange(const TDayGraphRange& range);
  // The unit that the graph's side and its points are said in.
  void SetUnit(const std::string& unit);
  const TDayGraphRange& Range() const { return FRange; }
  const TDayPoints& Points() const { return FPoints; }
  // Hour i, 0 (9時) to 5.
  void SetPoint(int hour, std::optional<int> value);
  int ChosenHour() const { return FChosen; }
  // The hour that the keys move, 0 (9時) to 5.
  void ChooseHour(int hour);
  // How hour i stands: open for drawing, or marked right or wrong against `right`. Once
  // the chosen hour is marked, the first hour still to draw is chosen.
  void ShowMark(int hour, TQuestionState state, int right);
  bool Open(int hour) const;
  // Where Up or Down puts an hour's first point when the hour before has none.
  static int HalfWayUp(const TDayGraphRange& range) { return range.Low + (range.High - range.Low) / 2; }
  // The chosen hour is shaded while it can be drawn; a picture for a page, which shades
  // its own, leaves it out.
  void SetShadesChosenHour(bool value);

  // The graph as laid out in the control: where the sheet's graph is drawn, and at what scale.
  TDaySheetPlace Place() const;
  // Kept clear at each edge for the focus frame, so that the frame never crosses the title.
  static constexpr int kFocusRoom = 8;
  // The graph stands at about nine tenths of the printed size here, and the window is
  // reduced on a netbook: numbers about 14 pixels tall there.
  static constexpr TDayGraphLettering kLettering{24, 12, 24};

  void MouseDown(int X, int Y) override;
  void MouseDrag(int X, int Y) override;
  bool KeyDown(int key) override;
  // The chosen hour's point, while it can be drawn: screen readers and switch access read
  // and set it a degree at a time; the description says the hour and its point, and after
  // marking each hour's mark in words.
  bool AccessibleValue(TAccessibleValue& value) const override;
  void SetAccessibleValue(int value) override;
  TNotifyEvent* FindEvent(const std::string& name) override;

  // Enter: the graph is done.
  TNotifyEvent OnReturn;

 protected:
  void Paint() override;

 private:
  struct THourMark {
    TQuestionState State = qsOpen;
    int Right = 0;
  };
  void Place(int hour, std::optional<int> value);
  std::string HourSaid(int hour) const;
  void DescribeChosenHour();

  TDayGraphRange FRange;
  std::string FUnit = "度";
  TDayPoints FPoints{};
  std::array<THourMark, kGaugeCount> FMarks{};
  int FChosen = 0;
  bool FShadesChosenHour = true;
};
