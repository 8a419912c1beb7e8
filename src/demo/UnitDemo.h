#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Form.h"
#include "FullScreenView.h"
#include "Label.h"
#include "SheetSettings.h"
#include "Thermometer.h"

// The demonstration thermometer for the classroom's screen: one gauge with the sheet's
// looks, as tall as the screen. The teacher moves the column by dragging, by a click on
// the scale, or with the keys (Up and Down one line, Page Up and Page Down ten degrees);
// it snaps to the lines. The reading before the last move (a drag, a click, or a run of
// key presses) stays as a marker, with the change written beside the gauge. H hides or
// shows the numbers; Esc ends.
class TFormDemo : public TForm {
 public:
  // Starts at the line nearest to `start`.
  TFormDemo(TComponent* AOwner, const TSheetSettings& settings, int start);

  TThermometer* Thermometer1 = nullptr;
  TLabel* LabelChange = nullptr;
  TLabel* LabelKeys = nullptr;

  // Shows it on the whole screen.
  void Present();
  TFullScreenView& View() { return *FView; }

  void DemoKey(int key);
  void DemoPress(int X, int Y);
  void DemoDrag(int X, int Y);

  // Milliseconds on a steady clock; tests replace it.
  std::function<std::uint64_t()> Clock;
  // Key presses closer together than this are one move.
  static constexpr std::uint64_t kKeyRunMilliseconds = 1000;

  // The content's size: the gauge and the text beside it.
  static constexpr int kContentWidth = 420;
  static constexpr int kContentHeight = 653;

 private:
  // The reading before a move becomes the marker; the change is written beside.
  void StartMove(int before);
  void ShowChange();

  std::unique_ptr<TFullScreenView> FView;
  TSheetSettings FSettings;
  // The last key press that moved the column, while a run of presses may go on.
  std::optional<std::uint64_t> FLastKeyMove;
};
