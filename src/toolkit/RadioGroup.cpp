#include "RadioGroup.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "CaptionedFrame.h"

#include "Events.h"
#include "FocusFrame.h"
#include "QtConvert.h"

namespace {

// The arrow keys choose the item before or after the focused one, as a click on it does;
// the focus goes with the choice (CheckSelectedButton).
class ArrowKeys : public QObject {
 public:
  ArrowKeys(TRadioGroup& group, QButtonGroup& buttons)
      : QObject(&buttons), FGroup(group), FButtons(buttons) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FGroup.OnReturn) {
      FireEvent(FGroup.OnReturn, &FGroup);
      return true;
    }
    const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1
                     : key == Qt::Key_Up || key == Qt::Key_Left  ? -1
                                                                 : 0;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!step || !button) return false;
    const int item = FButtons.id(button) + step;
    if (FButtons.button(item)) FGroup.SetItemIndex(item);
    return true;
  }

 private:
  TRadioGroup& FGroup;
  QButtonGroup& FButtons;
};

// An item takes a click or a tap anywhere in its row, its circle is as large as its group
// chooses, and the item that the keys reach is framed as every other control is, whatever
// the style draws for focus.
class FramedRadioButton : public QRadioButton {
 public:
  FramedRadioButton(const QString& text, QWidget* parent, int indicatorSize)
      : QRadioButton(text, parent), FIndicatorSize(indicatorSize) {}
  void SetIndicatorSize(int size) {
    FIndicatorSize = size;
    update();
  }

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

  void paintEvent(QPaintEvent* event) override {
    if (FIndicatorSize > 0) PaintLarge();
    else QRadioButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    PaintFocusFrame(painter, rect());
  }

 private:
  // The style's circle drawn at the chosen size, clear of the focus frame, the words after it.
  void PaintLarge() {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int size = FIndicatorSize, gap = size / 4;
    const QRect whole = option.rect;
    option.rect = QRect(gap, (height() - size) / 2, size, size);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
    option.rect = whole.adjusted(size + 2 * gap, 0, 0, 0);
    painter.drawControl(QStyle::CE_RadioButtonLabel, option);
  }

  int FIndicatorSize;
};

}  // namespace

TRadioGroup::TRadioGroup(TComponent* AOwner) : TWinControl(AOwner) {
  auto* box = new CaptionedFrame;
  FButtons = new QButtonGroup(box);
  QObject::connect(FButtons, &QButtonGroup::idClicked, [this](int id) { SetItemIndex(id); });
  FArrowKeys = new ArrowKeys(*this, *FButtons);
  SetWidget(box);
  SetTabOrder(0);
}

void TRadioGroup::SetItems(const std::vector<std::string>& items) {
  FItems = items;
  for (QAbstractButton* button : FButtons->buttons()) delete button;
  for (std::size_t i = 0; i < FItems.size(); ++i) {
    auto* button = new FramedRadioButton(ToQString(FItems[i]), Widget(), FIndicatorSize);
    button->installEventFilter(FArrowKeys);
    FButtons->addButton(button, static_cast<int>(i));
  }
  FItemIndex = std::min(FItemIndex, static_cast<int>(FItems.size()) - 1);
  CheckSelectedButton();
  // Placed before they are shown: Qt sizes a child shown without a size to its text first,
  // laying out the text (and loading its glyphs) for a size that is then replaced.
  ArrangeButtons();
  for (QAbstractButton* button : FButtons->buttons()) button->show();
}

void TRadioGroup::SetItemIndex(int index) {
  index = std::clamp(index, -1, static_cast<int>(FItems.size()) - 1);
  if (index == FItemIndex) return;
  FItemIndex = index;
  CheckSelectedButton();
  FireEvent(OnClick, this);
}

// Shows FItemIndex on the buttons; an exclusive group cannot clear itself, so the
// exclusivity is lifted while no button is checked. The group is one tab stop: Tab
// lands on the selected item (the first while none is), the arrow keys move within.
void TRadioGroup::CheckSelectedButton() {
  FButtons->setExclusive(false);
  const int focusItem = std::max(FItemIndex, 0);
  for (QAbstractButton* button : FButtons->buttons()) {
    button->setChecked(FButtons->id(button) == FItemIndex);
    button->setFocusPolicy(FButtons->id(button) == focusItem ? Qt::StrongFocus : Qt::ClickFocus);
  }
  // Focus given to the group goes where Tab would land; while the group has it, it goes
  // with the choice, also one that a handler put back. Asked of the buttons themselves: in
  // a window scaled to fit, the application's focus is the view that shows the content.
  QAbstractButton* focusButton = FButtons->button(focusItem);
  Widget()->setFocusProxy(focusButton);
  const QList<QAbstractButton*> buttons = FButtons->buttons();
  const bool groupFocused =
      std::any_of(buttons.begin(), buttons.end(), [](QAbstractButton* button) { return button->hasFocus(); });
  if (focusButton && groupFocused && !focusButton->hasFocus()) focusButton->setFocus(Qt::TabFocusReason);
  FButtons->setExclusive(true);
}

TNotifyEvent* TRadioGroup::FindEvent(const std::string& name) {
  return name == "OnReturn" ? &OnReturn : TWinControl::FindEvent(name);
}

void TRadioGroup::SetColumns(int columns) {
  FColumns = std::max(1, columns);
  ArrangeButtons();
}

void TRadioGroup::SetIndicatorSize(int size) {
  FIndicatorSize = std::max(0, size);
  for (QAbstractButton* button : FButtons->buttons()) static_cast<FramedRadioButton*>(button)->SetIndicatorSize(FIndicatorSize);
}

bool TRadioGroup::SetStoredProperty(const std::string& name, const TPropertyValue& value) {
  if (const auto* columns = std::get_if<int>(&value); columns && name == "Columns") {
    SetColumns(*columns);
    return true;
  }
  if (const auto* size = std::get_if<int>(&value); size && name == "IndicatorSize") {
    SetIndicatorSize(*size);
    return true;
  }
  if (const auto* items = std::get_if<std::vector<std::string>>(&value); items && name == "Items") {
    SetItems(*items);
    return true;
  }
  return TWinControl::SetStoredProperty(name, value);
}

void TRadioGroup::CaptionChanged() {
  static_cast<QGroupBox*>(Widget())->setTitle(ToQString(Caption()));
  ArrangeButtons();
}

void TRadioGroup::FontChanged() {
  TWinControl::FontChanged();
  ArrangeButtons();
}

void TRadioGroup::UpdateWidgetGeometry() {
  TWinControl::UpdateWidgetGeometry();
  ArrangeButtons();
}

// Rows below the caption band (none without a caption), the spare pixels split above and below.
void TRadioGroup::ArrangeButtons() {
  const QList<QAbstractButton*> buttons = FButtons->buttons();
  if (buttons.isEmpty()) return;
  const int captionHeight = Caption().empty() ? 0 : QFontMetrics(ToQFont(Font())).height();
  const int available = std::max(0, Height() - captionHeight - 5);
  const int columns = std::min(FColumns, static_cast<int>(buttons.size()));
  const int rows = (static_cast<int>(buttons.size()) + columns - 1) / columns;
  const int rowHeight = available / rows;
  const int columnWidth = std::max(0, Width() - 18) / columns;
  const int topMargin = captionHeight + 1 + (available % rows) / 2;
  for (QAbstractButton* button : buttons) {
    const int item = FButtons->id(button);
    button->setGeometry(8 + item % columns * columnWidth, topMargin + item / columns * rowHeight, columnWidth,
                        rowHeight);
  }
}
