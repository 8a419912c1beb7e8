/*
 * A whole-number field whose state is the text in FText, with a line edit as its view. Typed text
 * comes in through textChanged and written text through SetText; both end in TakeText, which
 * stores it and fires OnChange. The arrow keys and buttons go through StepUp and StepDown to
 * SetValue, so they share its clamping. A text that is no number may stand in the field; Value
 * then reads it as FMinValue.
 */
#include "SpinEdit.h"

#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "Events.h"
#include "QtConvert.h"

class SpinLineEdit : public QLineEdit {
 public:
  // The field takes direct input, as numeric fields do, so that a Japanese user in
  // full-width mode still types ASCII digits here.
  explicit SpinLineEdit(TSpinEdit& spin) : FSpin(spin) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Up) return FSpin.StepUp();
    if (event->key() == Qt::Key_Down) return FSpin.StepDown();
    const QString text = event->text();
    // Printable characters other than digits, signs and the point are refused;
    // editing and control keys pass.
    if (!text.isEmpty() && text.at(0).isPrint()) {
      for (char32_t character : text.toUcs4())
        if (!TSpinEdit::IsAcceptedKey(character)) return;
    }
    QLineEdit::keyPressEvent(event);
  }
  // Text that an input method commits obeys the same rule as keys.
  void inputMethodEvent(QInputMethodEvent* event) override {
    // One refused character drops the whole commit: "1a" enters nothing, not "1".
    for (char32_t character : event->commitString().toUcs4())
      if (!TSpinEdit::IsAcceptedKey(character)) return event->accept();
    QLineEdit::inputMethodEvent(event);
  }

 private:
  TSpinEdit& FSpin;
};

namespace {
QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  // A click on an arrow leaves the focus where it is, so typing in the field can go on.
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRepeat(true);
  return button;
}
}  // namespace

TSpinEdit::TSpinEdit(TComponent* AOwner) : TControl(AOwner) {
  auto* frame = new QWidget;
  auto* row = new QHBoxLayout(frame);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  FEdit = new SpinLineEdit(*this);
  FEdit->setText(ToQString(FText));
  row->addWidget(FEdit, 1);
  auto* arrows = new QVBoxLayout;
  arrows->setSpacing(0);
  QToolButton* up = MakeArrow(Qt::UpArrow, frame);
  QToolButton* down = MakeArrow(Qt::DownArrow, frame);
  for (QToolButton* button : {up, down}) {
    button->setFixedWidth(15);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    arrows->addWidget(button);
  }
  row->addLayout(arrows);
  frame->setFocusProxy(FEdit);
  QObject::connect(up, &QToolButton::clicked, [this] { StepUp(); });
  QObject::connect(down, &QToolButton::clicked, [this] { StepDown(); });
  QObject::connect(FEdit, &QLineEdit::textChanged,
                   [this](const QString& text) { TakeText(FromQString(text)); });
  SetWidget(frame);
  SetTabOrder(0);
}

bool TSpinEdit::IsAcceptedKey(char32_t character) {
  return (character >= U'0' && character <= U'9') || character == U'+' || character == U'-' ||
         character == U'.';
}

// Writes result only on success; an empty text, a sign alone, a point or a space gives false.
bool TSpinEdit::ParseInteger(const std::string& text, int& result) {
  std::size_t position = 0;
  bool negative = false;
  if (position < text.size() && (text[position] == '+' || text[position] == '-'))
    negative = text[position++] == '-';
  if (position == text.size()) return false;
  long long magnitude = 0;
  for (; position < text.size(); ++position) {
    const char digit = text[position];
    if (digit < '0' || digit > '9') return false;
    magnitude = magnitude * 10 + (digit - '0');
    // Tested at each digit, so magnitude cannot overflow however long the text is. INT_MAX + 1
    // passes here for the negative side: "-2147483648" is accepted, while "2147483648" fails the
    // test after the loop.
    if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
  }
  const long long value = negative ? -magnitude : magnitude;
  if (value > INT_MAX) return false;
  result = static_cast<int>(value);
  return true;
}

int TSpinEdit::Value() const {
  int value = 0;
  return ParseInteger(FText, value) ? value : FMinValue;
}

void TSpinEdit::SetValue(long long value) {
  // Equal bounds mean no range. With bounds 0 and 10, a step of 3 up from 9 asks for 12 and writes
  // "10". The second clamp holds for every value, so the text written is one that ParseInteger can
  // read back.
  if (FMinValue != FMaxValue) value = std::clamp<long long>(value, FMinValue, FMaxValue);
  value = std::clamp<long long>(value, INT_MIN, INT_MAX);
  SetText(std::to_string(value));
}

void TSpinEdit::SetText(const std::string& text) {
  if (text == FText) return;
  {
    // With textChanged blocked, FText takes the text from the call below exactly as it was passed,
    // not as the line edit hands it back.
    const QSignalBlocker blocker(FEdit);
    FEdit->setText(ToQString(text));
  }
  TakeText(text);
}

// The one place where a new text, typed or written, runs OnChange.
void TSpinEdit::TakeText(const std::string& text) {
  if (text == FText) return;
  // Stored before the event, so a handler of OnChange already reads the new Value.
  FText = text;
  FireEvent(OnChange, this);
}

bool TSpinEdit::SetStoredProperty(const std::string& name, const TPropertyValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    // Value is clamped by the bounds known so far; a MinValue or MaxValue applied after it leaves
    // the text alone.
    if (name == "Increment") SetIncrement(*number);
    else if (name == "MinValue") SetMinValue(*number);
    else if (name == "MaxValue") SetMaxValue(*number);
    else if (name == "Value") SetValue(*number);
    else return TControl::SetStoredProperty(name, value);
    return true;
  }
  return TControl::SetStoredProperty(name, value);
}

TNotifyEvent* TSpinEdit::FindEvent(const std::string& name) {
  return name == "OnChange" ? &OnChange : TControl::FindEvent(name);
}
