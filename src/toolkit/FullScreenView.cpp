#include "FullScreenView.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "BrokenAtSpaces.h"
#include "Events.h"
#include "Form.h"
#include "Label.h"
#include "PaintedControl.h"
#include "QtConvert.h"

// The screen-filling widget; not in an anonymous namespace, as the view's state holds it.
class FullScreenViewWidget : public QWidget {
 public:
  FullScreenViewWidget(TFullScreenView& view, TForm& form, int width, int height)
      : FView(view), FForm(form), FWidth(width), FHeight(height) {
    setFocusPolicy(Qt::StrongFocus);
  }
  TForm& Form() const { return FForm; }
  // The buttons stand in a strip at the right-hand edge that the content leaves free,
  // sized for a finger at any screen size.
  int ButtonHeight() const { return std::max(kMinButtonHeight, this->height() / 16); }
  int StripWidth() const {
    if (FButtons.empty() && !FHint) return 0;
    const int height = ButtonHeight();
    return height * 3 + 2 * (height / 3);
  }
  void ArrangeButtons() {
    const int height = ButtonHeight();
    const int width = height * 3;
    int top = height / 3;
    for (QPushButton* button : FButtons) {
      button->setGeometry(this->width() - width - height / 3, top, width, height);
      QFont font = button->font();
      font.setPixelSize(height / 3);
      button->setFont(font);
      top += height + height / 4;
    }
    if (FHint) {
      QFont font = FHint->font();
      font.setPixelSize(std::max(14, height / 4));
      FHint->setFont(font);
      FHint->setText(BrokenAtSpaces(FHintText, QFontMetricsF(font), width).join('\n'));
      FHint->setGeometry(this->width() - width - height / 3, top, width, height * 2);
    }
  }
  std::vector<QPushButton*> FButtons;
  QLabel* FHint = nullptr;
  QString FHintText;
  static constexpr int kMinButtonHeight = 48;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.translate(Origin());
    painter.scale(Scale(), Scale());
    FForm.PaintContent(painter, FWidth, FHeight);
  }
  // The handlers run as every handler does, so that what escapes them reaches the error
  // box and the view goes on.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !FView.OnClick) return;
    const TPoint at = FView.ContentPoint(event->position().x(), event->position().y());
    FireEvent([&](TObject*) { FView.OnClick(at.X, at.Y); }, nullptr);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!(event->buttons() & Qt::LeftButton) || !FView.OnDrag) return;
    const TPoint at = FView.ContentPoint(event->position().x(), event->position().y());
    FireEvent([&](TObject*) { FView.OnDrag(at.X, at.Y); }, nullptr);
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    ArrangeButtons();
  }
  void keyPressEvent(QKeyEvent* event) override {
    const int key = ToVirtualKey(event->key());
    if (key && FView.OnKey) FireEvent([&](TObject*) { FView.OnKey(key); }, nullptr);
    else QWidget::keyPressEvent(event);
  }

 private:
  double Scale() const { return FView.Scale(); }
  QPointF Origin() const { return {FView.Origin().X, FView.Origin().Y}; }

  TFullScreenView& FView;
  TForm& FForm;
  const int FWidth, FHeight;
};

struct TFullScreenView::TState {
  int Width, Height;
  std::unique_ptr<FullScreenViewWidget> Widget;
  std::vector<std::string> KeyHints;  // one per button
};

TFullScreenView::TFullScreenView(TForm& form, int width, int height)
    : FState(std::make_unique<TState>(TState{width, height, nullptr, {}})) {
  FState->Widget = std::make_unique<FullScreenViewWidget>(*this, form, width, height);
  if (form.Widget() && form.Widget()->screen())
    FState->Widget->setGeometry(form.Widget()->screen()->geometry());
}

TFullScreenView::~TFullScreenView() = default;

double TFullScreenView::Scale() const {
  const FullScreenViewWidget& widget = *FState->Widget;
  const int width = std::max(1, widget.width() - widget.StripWidth());
  return std::min(width / double(FState->Width), widget.height() / double(FState->Height));
}

TPointF TFullScreenView::Origin() const {
  const FullScreenViewWidget& widget = *FState->Widget;
  const int width = widget.width() - widget.StripWidth();
  return {(width - FState->Width * Scale()) / 2, (widget.height() - FState->Height * Scale()) / 2};
}

TPoint TFullScreenView::ContentPoint(double x, double y) const {
  const TPointF origin = Origin();
  return {static_cast<int>((x - origin.X) / Scale()), static_cast<int>((y - origin.Y) / Scale())};
}

void TFullScreenView::AddKeyButton(const std::string& caption, int key) {
  FullScreenViewWidget& widget = *FState->Widget;
  auto* button = new QPushButton(ToQString(caption), &widget);
  // The keys stay with the view: a tap on a button leaves the focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  QObject::connect(button, &QPushButton::clicked, [this, key] {
    if (OnKey) FireEvent([&](TObject*) { OnKey(key); }, nullptr);
  });
  widget.FButtons.push_back(button);
  FState->KeyHints.push_back(KeyName(key) + ": " + caption);
  widget.ArrangeButtons();
}

std::string TFullScreenView::KeyHint(const std::string& separator) const {
  std::string hint;
  for (const std::string& line : FState->KeyHints) hint += (hint.empty() ? "" : separator) + line;
  return hint;
}

void TFullScreenView::ShowKeyHint(const std::string& more) {
  FullScreenViewWidget& widget = *FState->Widget;
  if (!widget.FHint) {
    widget.FHint = new QLabel(&widget);
    widget.FHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widget.FHint->setStyleSheet("color: gray");
  }
  const std::string keys = KeyHint("\n");
  widget.FHintText = ToQString(keys.empty() || more.empty() ? keys + more : keys + "\n" + more);
  widget.ArrangeButtons();
}

namespace {

// The texts that the view shows of the form, in the order laid out, one sentence each.
void CollectShownTexts(const TControl& control, std::string& texts) {
  if (!control.Visible()) return;
  if (const auto* label = dynamic_cast<const TLabel*>(&control); label && !label->Caption().empty())
    texts += label->Caption() + "。";
  if (const auto* parent = dynamic_cast<const TWinControl*>(&control))
    for (const TControl* child : parent->Controls()) CollectShownTexts(*child, texts);
}

// The view is painted, not built of widgets: screen readers get its texts as its
// description, and hear it change.
void DescribeForScreenReaders(FullScreenViewWidget& widget) {
  std::string texts;
  // The form itself stays hidden while the view shows it.
  for (const TControl* child : widget.Form().Controls()) CollectShownTexts(*child, texts);
  widget.setAccessibleName(ToQString(widget.Form().Caption()));
  widget.setAccessibleDescription(ToQString(texts));
}

}  // namespace

void TFullScreenView::Show() {
  DescribeForScreenReaders(*FState->Widget);
  // Named as the window it shows, so that the desktop's task list tells them apart.
  FState->Widget->setWindowTitle(ToQString(FState->Widget->Form().Caption()));
  FState->Widget->showFullScreen();
  FState->Widget->activateWindow();
  FState->Widget->setFocus();
}

void TFullScreenView::Close() { FState->Widget->hide(); }

bool TFullScreenView::Showing() const { return FState->Widget->isVisible(); }

void TFullScreenView::Refresh() {
  DescribeForScreenReaders(*FState->Widget);
  FState->Widget->update();
}

QWidget* TFullScreenView::Widget() const { return FState->Widget.get(); }
