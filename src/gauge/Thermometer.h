#pragma once

#include <cstdint>
#include <string>

#include "PaintedControl.h"
#include "Scale.h"

enum TTypeCharacterDegree : std::uint8_t { cd20, cd10 };
enum TTypeScaleInterval : std::uint8_t { si01, si02, si05 };
enum TTypeUnitKind : std::uint8_t { ukJapanese, ukSign };

// Degrees between the scale's numbers.
constexpr int NumberInterval(TTypeCharacterDegree type) { return type == cd20 ? 20 : 10; }

// What makes gauges look alike: the scale, its lines, numbers and unit, the colours; as
// it stands, a new gauge's looks.
struct TThermometerLooks {
  int ValueMin = -20;
  int ValueMax = 100;
  TTypeCharacterDegree TypeCharacterDegree = cd10;
  TTypeScaleInterval TypeScaleInterval = si01;
  TTypeUnitKind TypeUnitKind = ukJapanese;
  TColor BarColor = clRed;
  TColor BoardColor = clBtnFace;

  TScale Scale() const;
};

// A vertical thermometer: board, bulb, tube, liquid column up to Value, scale lines of
// three lengths, scale numbers and the unit mark on both sides. A scale of more than
// kMaxScaleValues whole degrees, which only code can set, is painted without lines and
// numbers, so that every paint stays bounded.
class TThermometer : public TCustomControl {
 public:
  explicit TThermometer(TComponent* AOwner);

  // The scale's bounds: no setter goes beyond them.
  static constexpr int kLowestValue = -20;
  static constexpr int kHighestValue = 200;
  // Every gauge is this wide; on the worksheet it is this tall.
  static constexpr int kWidth = 150;
  static constexpr int kSheetHeight = 633;

  // Whole-pixel positions that every paint derives from the current properties.
  struct TLayout {
    int BulbSize;
    int UnitTextTop;
    int UnitTextBottom;
    int BulbBottom;
    int BulbTop;
    int ScaleBottomY;
    int ScaleTopY;
  };

  TColor BarColor() const { return FBarColor; }
  std::uint8_t BarWidth() const { return FBarWidth; }
  TColor BoardColor() const { return FBoardColor; }
  std::uint8_t FontSizeDegree() const { return FFontSizeDegree; }
  std::uint8_t Margin() const { return FMargin; }
  TTypeCharacterDegree TypeCharacterDegree() const { return FTypeCharacterDegree; }
  TTypeScaleInterval TypeScaleInterval() const { return FTypeScaleInterval; }
  TTypeUnitKind TypeUnitKind() const { return FTypeUnitKind; }
  int Value() const { return FValue; }
  int ValueMax() const { return FValueMax; }
  int ValueMin() const { return FValueMin; }
  std::uint8_t WidthOutline() const { return FWidthOutline; }
  std::uint8_t WidthScale1Degree() const { return FWidthScale1Degree; }
  std::uint8_t WidthScale5Degree() const { return FWidthScale5Degree; }
  std::uint8_t WidthScale10Degree() const { return FWidthScale10Degree; }

  void SetBarColor(TColor value);
  void SetBarWidth(std::uint8_t value);
  void SetBoardColor(TColor value);
  void SetFontSizeDegree(std::uint8_t value);
  void SetMargin(std::uint8_t value);
  void SetTypeCharacterDegree(TTypeCharacterDegree value);
  void SetTypeScaleInterval(TTypeScaleInterval value);
  void SetTypeUnitKind(TTypeUnitKind value);
  void SetValue(int value);
  // The value that SetValue(value) would store: clamped into the scale.
  int ShownValue(int value) const;
  void SetValueMax(int value);
  void SetValueMin(int value);
  void SetWidthOutline(std::uint8_t value);
  void SetWidthScale1Degree(std::uint8_t value);
  void SetWidthScale5Degree(std::uint8_t value);
  void SetWidthScale10Degree(std::uint8_t value);

  // The scale, lines, numbers, unit and colours; assigned through the setters.
  TThermometerLooks Looks() const;
  void AssignLooks(const TThermometerLooks& looks);
  TScale Scale() const { return Looks().Scale(); }

  // For the exercises and the demonstration; the worksheet leaves them at their defaults.
  // Without the column the tube is empty: the bulb only.
  bool ShowColumn() const { return FShowColumn; }
  void SetShowColumn(bool value);
  // Without numbers the pupils count lines.
  bool ShowNumbers() const { return FShowNumbers; }
  void SetShowNumbers(bool value);
  // A thin mark across the tube at a temperature, such as the right one or the last one.
  TColor MarkerColor() const { return FMarkerColor; }
  void SetMarkerColor(TColor value);
  // How many pixels thick the marker is painted at 1:1.
  int MarkerThickness() const { return FMarkerThickness; }
  void SetMarkerThickness(int value);
  bool HasMarker() const { return FHasMarker; }
  int Marker() const { return FMarker; }
  void SetMarker(int value);
  void ClearMarker();
  // The pupil sets the top of the column with the pointer (press or drag on the scale)
  // and the keys (Up and Down one scale line, Page Up and Page Down ten degrees); it
  // snaps to the lines and shows the column. The gauge then takes the focus.
  bool Interactive() const { return FInteractive; }
  void SetInteractive(bool value);
  // The temperature of a y, unrounded, and the nearest scale line to it inside the scale.
  long double YToValue(int y) const;
  int NearestLine(long double value) const;

  // While interactive: the value set, within the scale, a line at a time.
  bool AccessibleValue(TAccessibleValue& value) const override;
  void SetAccessibleValue(int value) override;

  void MouseDown(int X, int Y) override;
  void MouseDrag(int X, int Y) override;
  bool KeyDown(int key) override;

  TNotifyEvent OnChange;
  virtual void Change();
  // Enter pressed while the pupil sets the gauge: done.
  TNotifyEvent OnReturn;
  // The pupil set the column, by pointer, key or a screen reader.
  TNotifyEvent OnInput;

  // Rounds half away from zero; saturates outside 32 bits, and NaN gives 0.
  static int RoundOff(long double x);
  TLayout Layout() const;
  // The y of temperature v; the bottom of the scale when the range is empty.
  int ValueToY(int v) const;
  // The liquid's corners, its top at row `top`, as the column is painted in the bar's
  // colour (the right and the bottom edges left out): a page draws the pupil's column there.
  TRect ColumnRect(int top) const;

  // The last text painted and its rectangle.
  const std::string& LabelText() const { return FLabelText; }
  TRect LabelRect() const { return FLabelRect; }

  bool SetStoredProperty(const std::string& name, const TPropertyValue& value) override;
  TNotifyEvent* FindEvent(const std::string& name) override;

  // A scale with more whole degrees than this is not ruled or numbered: no height
  // could show the lines apart, and a paint must stay bounded.
  static constexpr long long kMaxScaleValues = 10000;

 protected:
  void Paint() override;
  void Resize() override;

 private:
  long double UnroundedY(long long v, const TLayout& layout) const;
  bool ScaleDrawable() const;
  void PaintBoard(int W, int H);
  void PaintBulbRing(int W, const TLayout& layout);
  void PaintTube(int W, const TLayout& layout);
  void PaintBulb(int W, const TLayout& layout);
  void PaintScaleLines(int W, const TLayout& layout);
  void PaintScaleNumbers(int W, const TLayout& layout);
  void PaintUnitMarks(int W, const TLayout& layout);
  void ClearTube(int W, const TLayout& layout);
  void PaintColumn(int top);
  int ColumnFoot() const;
  void PaintMarker(int W);
  // The distance between two scale lines, in degrees.
  int LineInterval() const { return Scale().LineInterval; }
  // Sets the value from the pupil's input and shows the column.
  void TakeInput(int value);
  void SetTextState();
  TRect RightTextRect(int W, int top, int bottom) const;
  TRect LeftTextRect(int W, int top, int bottom) const;
  // A property changed: repaint later, and tell OnChange now.
  void RepaintAndChange();

  bool FShowColumn = true;
  bool FShowNumbers = true;
  TColor FMarkerColor = clBlue;
  int FMarkerThickness = 2;
  bool FHasMarker = false;
  int FMarker = 0;
  bool FInteractive = false;
  std::uint8_t FWidthOutline;
  std::uint8_t FWidthScale10Degree;
  std::uint8_t FWidthScale1Degree;
  std::uint8_t FWidthScale5Degree;
  std::uint8_t FBarWidth;
  std::uint8_t FMargin;
  TRect FLabelRect;
  std::string FLabelText;
  std::uint8_t FFontSizeDegree;
  TColor FBoardColor;
  TColor FBarColor;
  TTypeCharacterDegree FTypeCharacterDegree;
  TTypeScaleInterval FTypeScaleInterval;
  TTypeUnitKind FTypeUnitKind;
  int FValue;
  int FValueMin;
  int FValueMax;
};
