/*
 * Setters store the new value first and then push it to the Qt widget, directly or through a
 * virtual hook. Changes of bounds or visibility also tell the parent through ChildLayoutChanged,
 * and a new size then runs Resize. An inherited colour or font is looked up through the parent at
 * each read, so a change travels down the tree only to refresh the widgets. Form descriptions
 * arrive by name through SetStoredProperty, and Loaded makes up for the Resize held back
 * meanwhile.
 */
#include "Control.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "Events.h"
#include "QtConvert.h"

namespace {
constexpr int kMaxExtent = QWIDGETSIZE_MAX;

int ClampExtent(int value) { return std::clamp(value, 0, kMaxExtent); }
// Positions may be negative and sizes may not: -5 stays -5 as a left edge but becomes 0 as a
// width. The limits also keep a sum such as Left + Width far from overflowing an int.
int ClampPosition(int value) { return std::clamp(value, -kMaxExtent, kMaxExtent); }
}  // namespace

// The pointer turns null by itself when Qt destroys the widget, which the checks of Widget() rely
// on.
struct TControl::TWidgetRef {
  QPointer<QWidget> Widget;
};

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FWidget(std::make_unique<TWidgetRef>()) {}

// Two trees own a control's parts: the component owner owns the control (and destroys
// it with itself), and the Qt parent owns the widget. They meet here: the control
// first destroys the components it owns, then leaves its parent, and then deletes its
// widget, whose Qt children are already gone with their own controls or go with it.
// A widget that Qt destroyed first (with a Qt parent outside this tree) is not deleted
// twice: the reference to it is weak.
TControl::~TControl() {
  // The base destructor would do this as well, but only after FWidget is gone, which owned
  // controls may still need on their way out.
  DestroyComponents();
  SetParent(nullptr);
  delete FWidget->Widget.data();
}

QWidget* TControl::Widget() const { return FWidget->Widget.data(); }

// The widget must not be null. It is brought to the bounds and font the control already holds.
void TControl::SetWidget(QWidget* widget) {
  FWidget->Widget = widget;
  UpdateWidgetGeometry();
  Widget()->setFont(ToQFont(Font()));
}

// The control leaves the old parent's list before it joins the new one, so it is never in two.
// Null takes it out of the tree.
void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  if (FParent) {
    std::erase(FParent->FControls, this);
    FParent->ChildLayoutChanged();
  }
  FParent = parent;
  if (FParent) FParent->FControls.push_back(this);
  if (Widget()) {
    // Qt hides a widget given a new parent and moves it to that parent's origin, so bounds and
    // visibility are pushed again. With no parent it stays hidden, as it would otherwise open as a
    // window.
    Widget()->setParent(FParent ? FParent->ClientWidget() : nullptr);
    UpdateWidgetGeometry();
    if (FParent) Widget()->setVisible(FVisible);
  }
  if (FParent) FParent->ChildLayoutChanged();
  ParentChanged();
  if (!FParent) return;
  // What is inherited may differ under the new parent; a colour or font of the control's own is
  // left alone.
  if (FParentColor) PropagateColor();
  if (FParentFont) PropagateFont();
}

// A loading form sets the flag on itself, so the owner is asked too, but no one further up.
bool TControl::ComponentLoading() const { return Loading() || (Owner() && Owner()->Loading()); }

void TControl::SetBounds(int left, int top, int width, int height) {
  left = ClampPosition(left);
  top = ClampPosition(top);
  width = ClampExtent(width);
  height = ClampExtent(height);
  const bool resized = width != FWidth || height != FHeight;
  // Compared after clamping, so a Resize that sets the size it already has ends here instead of
  // nesting.
  if (!resized && left == FLeft && top == FTop) return;
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  UpdateWidgetGeometry();
  if (FParent) FParent->ChildLayoutChanged();
  // A control whose Resize sets its size again runs Resize nested, as the platform's
  // size message does; the bound stops a control that never settles.
  if (resized) RunResize();
}

void TControl::RunResize() {
  // The depth counts from 0, so eight calls can nest; a size set in the eighth is still stored and
  // shown but starts no ninth.
  if (!FParent || ComponentLoading() || FResizeDepth >= kMaxNestedResizes) return;
  ++FResizeDepth;
  Resize();
  --FResizeDepth;
}

void TControl::Resize() { FireEvent(OnResize, this); }

// Has an effect only once the loading flag is cleared, since RunResize returns at once before
// that.
void TControl::Loaded() { RunResize(); }

void TControl::SetHint(const std::string& hint) {
  FHint = hint;
  UpdateToolTip();
}

void TControl::SetShowHint(bool value) {
  FShowHint = value;
  UpdateToolTip();
}

void TControl::SetEnabled(bool value) {
  FEnabled = value;
  if (Widget()) Widget()->setEnabled(value);
}

void TControl::SetFocus() {
  if (Widget()) Widget()->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const { return Widget() && Widget()->hasFocus(); }

void TControl::UpdateToolTip() {
  // An empty text removes the tooltip, while FHint keeps the words for when ShowHint is turned on
  // again.
  if (Widget()) Widget()->setToolTip(FShowHint ? ToQString(FHint) : QString());
}

void TControl::SetVisible(bool visible) {
  if (visible == FVisible) return;
  FVisible = visible;
  VisibleChanged();
  if (FParent) FParent->ChildLayoutChanged();
}

void TControl::VisibleChanged() {
  // A show without a parent is only remembered in FVisible, and SetParent carries it out later.
  if (Widget() && (FParent || !FVisible)) Widget()->setVisible(FVisible);
}

void TControl::UpdateWidgetGeometry() {
  if (Widget()) Widget()->setGeometry(FLeft, FTop, FWidth, FHeight);
}

// The value's type is matched before the name, so "Left" with a string gives false. Flags come as
// ints, zero meaning off. Order matters for some pairs: "Color" turns ParentColor off, so a
// "ParentColor" of 1 after it brings the parent's colour back, and before it has no lasting
// effect.
bool TControl::SetStoredProperty(const std::string& name, const TPropertyValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    if (name == "Left") SetLeft(*number);
    else if (name == "Top") SetTop(*number);
    else if (name == "Width") SetWidth(*number);
    else if (name == "Height") SetHeight(*number);
    else if (name == "TabOrder") SetTabOrder(*number);
    else if (name == "Color") SetColor(static_cast<TColor>(*number));
    else if (name == "Visible") SetVisible(*number != 0);
    else if (name == "ParentColor") SetParentColor(*number != 0);
    else if (name == "ShowHint") SetShowHint(*number != 0);
    else return false;
    return true;
  }
  if (const std::string* text = std::get_if<std::string>(&value)) {
    if (name == "Caption") SetCaption(*text);
    else if (name == "Hint") SetHint(*text);
    else return false;
    return true;
  }
  if (const TFont* font = std::get_if<TFont>(&value); font && name == "Font") {
    SetFont(*font);
    return true;
  }
  return false;
}

// Climbs to the nearest control that uses its own colour. At the top of the tree FColor applies
// even with ParentColor on.
TColor TControl::Color() const { return FParentColor && FParent ? FParent->Color() : FColor; }

void TControl::SetColor(TColor color) {
  FColor = color;
  FParentColor = false;
  PropagateColor();
}

// FColor is kept while the parent's colour is in force, so turning this off brings the control's
// own colour back.
void TControl::SetParentColor(bool value) {
  if (value == FParentColor) return;
  FParentColor = value;
  PropagateColor();
}

// A child with its own colour is passed over together with everything below it, since nothing
// there can inherit the change through it.
void TControl::PropagateColor() {
  ColorChanged();
  if (auto* container = dynamic_cast<TWinControl*>(this))
    for (TControl* child : container->FControls)
      if (child->FParentColor) child->PropagateColor();
}

void TControl::ColorChanged() { Invalidate(); }

// The reference may point into an ancestor; copy the font if it has to outlive that control.
const TFont& TControl::Font() const { return FParentFont && FParent ? FParent->Font() : FFont; }

void TControl::SetFont(const TFont& font) {
  FFont = font;
  FParentFont = false;
  PropagateFont();
}

void TControl::SetParentFont(bool value) {
  if (value == FParentFont) return;
  FParentFont = value;
  PropagateFont();
}

void TControl::PropagateFont() {
  FontChanged();
  if (auto* container = dynamic_cast<TWinControl*>(this))
    for (TControl* child : container->FControls)
      if (child->FParentFont) child->PropagateFont();
}

void TControl::FontChanged() {
  if (Widget()) Widget()->setFont(ToQFont(Font()));
}

void TControl::SetCaption(const std::string& caption) {
  if (caption == FCaption) return;
  FCaption = caption;
  CaptionChanged();
}

void TControl::SetAccessibleName(const std::string& name) {
  if (Widget()) Widget()->setAccessibleName(ToQString(name));
}

void TControl::SetAccessibleDescription(const std::string& description) {
  if (Widget()) Widget()->setAccessibleDescription(ToQString(description));
}

// The caller assigns a handler through the pointer, which is good only as long as the control
// lives.
TNotifyEvent* TControl::FindEvent(const std::string& name) { return name == "OnClick" ? &OnClick : nullptr; }

void TControl::Invalidate() {
  if (Widget()) Widget()->update();
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

void TWinControl::ColorChanged() {
  QWidget* widget = ClientWidget();
  if (!widget) return;
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(Color()));
  widget->setPalette(palette);
  // Qt leaves a child widget's background unpainted by default, so the palette colour alone would
  // not show.
  widget->setAutoFillBackground(true);
}

TWinControl::~TWinControl() {
  // Loops over a copy because SetParent removes each child from FControls. The children are
  // detached, not deleted: their component owner does that, and their widgets must not go with
  // this one.
  for (TControl* child : std::vector<TControl*>(FControls)) child->SetParent(nullptr);
}

// Walks the tree depth first, each container's children by tab order. A negative order leaves out
// the child and all below it; equal orders keep the order of FControls. Orders 2, 0, -1, 0 are
// visited as second, fourth, first.
void TWinControl::CollectTabStops(std::vector<QWidget*>& stops) const {
  std::vector<TControl*> ordered;
  for (TControl* child : FControls)
    if (child->TabOrder() >= 0) ordered.push_back(child);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TControl* child : ordered) {
    // A container with children is no stop itself; an empty one is treated like a plain control.
    if (auto* container = dynamic_cast<TWinControl*>(child); container && !container->FControls.empty()) {
      container->CollectTabStops(stops);
      continue;
    }
    QWidget* widget = child->Widget();
    if (!widget) continue;
    if (widget->focusPolicy() & Qt::TabFocus) {
      stops.push_back(widget);
    } else {
      // A compound control (a radio group's buttons, an edit with its buttons). Items
      // that Tab skips for now still take their place in the chain.
      for (QWidget* inner : widget->findChildren<QWidget*>())
        if (inner->focusPolicy() != Qt::NoFocus) stops.push_back(inner);
    }
  }
}

void TWinControl::ApplyTabOrder() {
  std::vector<QWidget*> stops;
  CollectTabStops(stops);
  // Each call places one widget after another, so the pairs overlap: stops a, b, c give a-b, then
  // b-c. Fewer than two stops give no call.
  for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}
