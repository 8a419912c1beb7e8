#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Types.h"
#include "VirtualKeys.h"

class QWidget;
class TForm;

// A form's content alone on a whole screen: scaled to fill it with its proportions kept,
// painted at that scale through the controls' own painting (never stretched from a
// picture), so it stays crisp on a projector.
class TFullScreenView {
 public:
  // The content is the form's area from its top-left corner, width by height.
  TFullScreenView(TForm& form, int width, int height);
  ~TFullScreenView();
  TFullScreenView(const TFullScreenView&) = delete;
  TFullScreenView& operator=(const TFullScreenView&) = delete;

  // Full screen on the screen that the form is on.
  void Show();
  void Close();
  bool Showing() const;
  // Paints again after the content changed.
  void Refresh();
  QWidget* Widget() const;

  // How the content is painted on the view now: at this scale, its top-left corner at
  // the origin, both in the view's pixels; and the content's point under a view's pixel.
  double Scale() const;
  TPointF Origin() const;
  TPoint ContentPoint(double x, double y) const;

  // A large button in the screen's margin beside the content, for a finger on a touch
  // board: it does what the key does. Never part of the content, so never on paper.
  void AddKeyButton(const std::string& caption, int key);
  // The buttons' keys, each named with its button's caption ("Esc: もどる"), in the
  // order added, joined by the separator.
  std::string KeyHint(const std::string& separator) const;
  // Grey text under the buttons, 14 pixels at least: the keys, one a line, then `more`
  // (such as what a click does), its lines broken at spaces only.
  void ShowKeyHint(const std::string& more);

  // A key, as a virtual key (VK_F11, VK_ESCAPE, VK_SPACE, the arrows and pages, 'A' to 'Z').
  std::function<void(int key)> OnKey;
  // A click or a tap, in the content's coordinates.
  std::function<void(int X, int Y)> OnClick;
  // The pointer moved with the button or finger down, in the content's coordinates.
  std::function<void(int X, int Y)> OnDrag;

 private:
  struct TState;
  std::unique_ptr<TState> FState;
};
