#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Color.h"
#include "Component.h"
#include "Font.h"
#include "PropertyValue.h"

class QWidget;
class TWinControl;

// A visible component with a parent, bounds, visibility, colour, font and caption.
// Each control is backed by one Qt widget; the bounds, colour and font live here and
// are pushed to the widget, so the control's own rules hold whatever Qt does.
class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return FParent; }
  void SetParent(TWinControl* parent);

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
  void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
  void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
  void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
  void SetBounds(int left, int top, int width, int height);

  bool Visible() const { return FVisible; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // The colour in force: the parent's while ParentColor is on.
  TColor Color() const;
  void SetColor(TColor color);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool value);

  // The font in force: the parent's while ParentFont is on.
  const TFont& Font() const;
  void SetFont(const TFont& font);
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool value);

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& caption);

  // What screen readers say of the control: its name (for a blank, whose answer it is)
  // and a description (what to do with it). Changing either tells them at once.
  void SetAccessibleName(const std::string& name);
  void SetAccessibleDescription(const std::string& description);

  // The tooltip text, shown while ShowHint is on.
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& hint);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool value);

  // A disabled control takes no input and is drawn greyed.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);
  // Gives the control the keyboard focus.
  void SetFocus();
  bool Focused() const;

  int TabOrder() const { return FTabOrder; }
  void SetTabOrder(int order) { FTabOrder = order; }

  TNotifyEvent OnClick;
  // Runs when the control's size changed, from its Resize.
  TNotifyEvent OnResize;

  // Asks for one repaint later; any number of requests before it give one paint.
  void Invalidate();

  // The Qt widget behind the control; null once Qt has destroyed it.
  QWidget* Widget() const;

  // Applies one stored property of a form description through its setter; false when
  // the control has no property of that name and type.
  virtual bool SetStoredProperty(const std::string& name, const TPropertyValue& value);
  // The event of that name, for binding handlers from a form description; null if none.
  virtual TNotifyEvent* FindEvent(const std::string& name);

 protected:
  // Subclasses create their widget in their constructor and hand it over here.
  void SetWidget(QWidget* widget);
  // Called after the size changed, except while a form description loads, and once
  // when loading has ended. Runs OnResize; an override calls this first.
  virtual void Resize();
  virtual void CaptionChanged() {}
  virtual void ColorChanged();
  virtual void FontChanged();
  virtual void ParentChanged() {}
  // Shows or hides the widget; only a window shows without a parent.
  virtual void VisibleChanged();
  // Places the widget at the control's bounds; a window adds its frame instead.
  virtual void UpdateWidgetGeometry();
  bool ComponentLoading() const;

 public:
  // Called once a form description has been applied to every component; a control in a
  // window gets its first Resize here, now that its window exists and has its size.
  virtual void Loaded();

 private:
  friend class TWinControl;
  void PropagateColor();
  void PropagateFont();
  void UpdateToolTip();
  void RunResize();

  static constexpr int kMaxNestedResizes = 8;

  // Held weakly: Qt may destroy the widget with its Qt parent first.
  struct TWidgetRef;
  std::unique_ptr<TWidgetRef> FWidget;
  TWinControl* FParent = nullptr;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  bool FVisible = true;
  TColor FColor = clWindow;
  bool FParentColor = true;
  TFont FFont;
  bool FParentFont = true;
  std::string FCaption;
  std::string FHint;
  bool FShowHint = false;
  bool FEnabled = true;
  int FTabOrder = -1;
  int FResizeDepth = 0;
};

// A control that holds other controls.
class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  const std::vector<TControl*>& Controls() const { return FControls; }
  // The widget that child widgets are placed in.
  virtual QWidget* ClientWidget() const { return Widget(); }
  // Called when a child's bounds or visibility changed.
  virtual void ChildLayoutChanged() {}
  // Chains the focus of every control below this one by the tab order of each parent.
  void ApplyTabOrder();

 protected:
  // A container paints its background in its colour, over whatever lies beneath it.
  void ColorChanged() override;

 private:
  friend class TControl;
  void CollectTabStops(std::vector<QWidget*>& stops) const;
  std::vector<TControl*> FControls;
};
