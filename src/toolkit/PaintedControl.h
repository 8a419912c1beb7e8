#pragma once

#include <optional>
#include <string>

#include "Canvas.h"
#include "Control.h"
#include "VirtualKeys.h"

class QPainter;

// A control that draws itself with its own Paint on its canvas: on screen, on paper and
// on a test's recorder alike.
class TPaintedControl : public TControl {
 public:
  TCanvas& Canvas() { return FCanvas; }
  // Runs Paint onto the given surface; the canvas keeps its state across paints.
  void PaintTo(TCanvasSurface& surface);
  // Paints with a painter whose origin is the control's top-left corner.
  void PaintWith(QPainter& painter);

  // Whether the control takes the keyboard focus (by Tab and by a click).
  void SetTakesFocus(bool value);

  // Input, in the control's own coordinates; touch arrives as the left button. Key
  // codes are the platform's virtual keys (VirtualKeys.h).
  virtual void MouseDown(int /*X*/, int /*Y*/) {}
  virtual void MouseDrag(int /*X*/, int /*Y*/) {}
  // True when the control used the key.
  virtual bool KeyDown(int /*key*/) { return false; }

  // A control that the user sets to a whole number reports it to screen readers and
  // switch access, which may also set it; true when it has such a value now.
  struct TAccessibleValue {
    int Value = 0;
    int Minimum = 0;
    int Maximum = 0;
    int Step = 1;
  };
  virtual bool AccessibleValue(TAccessibleValue& /*value*/) const { return false; }
  virtual void SetAccessibleValue(int /*value*/) {}
  // Tells them that the value changed.
  void AccessibleValueChanged();
  // A control that shows a text gives it to screen readers as its name, unless it has
  // an accessible name of its own; nullopt for a control that shows none.
  virtual std::optional<std::string> AccessibleText() const { return std::nullopt; }
  // Tells them that the text changed, so that they say it.
  void AccessibleTextChanged();

 protected:
  TPaintedControl(TComponent* AOwner, bool fillsBackground);
  virtual void Paint() = 0;

 private:
  TCanvas FCanvas;
};

// A windowed control that paints itself; on screen its background is first filled
// with its colour, off screen, as the platform's double buffer does.
class TCustomControl : public TPaintedControl {
 public:
  explicit TCustomControl(TComponent* AOwner);
  // Stored only: Qt paints every widget through its own back buffer.
  bool DoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool value) { FDoubleBuffered = value; }

 private:
  bool FDoubleBuffered = false;
};

// A control without a window of its own: drawn on its parent's surface, beneath every
// windowed sibling.
class TGraphicControl : public TPaintedControl {
 public:
  explicit TGraphicControl(TComponent* AOwner);

 protected:
  void ParentChanged() override;
};
