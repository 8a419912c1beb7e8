#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "ScopedValue.h"
#include "UnitVennicort03.h"

// The worksheet window, shown offscreen, with a clock that counts the draws and error
// boxes caught.
class WorksheetFixture : public ::testing::Test {
 public:
  WorksheetFixture() {
    Form = std::make_unique<TFormVennicort02>(nullptr);
    Form->Show();
  }
  ~WorksheetFixture() override { Form.reset(); }

  std::string Summary() const { return Form->LabelHyoudai1->Caption(); }
  static std::string JoinedFragments() {
    using namespace UnitVennicort03;
    return HyoudaiBoardCharacter + HyoudaiLine + HyoudaiMeterMax + HyoudaiMeterMin + HyoudaiThermoMax +
           HyoudaiThermoMin + HyoudaiRandom + HyoudaiBarColor + HyoudaiUnit;
  }

  // What a user does, through the real widgets.
  static QLineEdit* EditOf(TSpinEdit* spin) { return spin->Widget()->findChild<QLineEdit*>(); }
  static QRadioButton* ItemOf(TRadioGroup* group, int index) {
    return group->Widget()->findChildren<QRadioButton*>().at(index);
  }

  // The user picks an item of a radio group with the mouse.
  static void Pick(TRadioGroup* group, int index) {
    QRadioButton* button = ItemOf(group, index);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  // The user selects the field's whole text and types over it, one key at a time.
  static void TypeOver(TSpinEdit* spin, const std::string& keys) {
    QLineEdit* edit = EditOf(spin);
    edit->setFocus();
    edit->selectAll();
    if (keys.empty()) {
      QTest::keyClick(edit, Qt::Key_Backspace);
      return;
    }
    QTest::keyClicks(edit, QString::fromStdString(keys));
  }
  // The user replaces the field's whole text at once, as a paste does.
  static void Paste(TSpinEdit* spin, const std::string& text) {
    QLineEdit* edit = EditOf(spin);
    edit->selectAll();
    edit->insert(QString::fromStdString(text));
  }
  static void PressKey(TSpinEdit* spin, Qt::Key key) {
    QLineEdit* edit = EditOf(spin);
    edit->setFocus();
    QTest::keyClick(edit, key);
  }
  // A click on a button as the user does it.
  static void ClickButton(TButton* button) { QTest::mouseClick(button->Widget(), Qt::LeftButton); }

 protected:
  // A double-click on the window's free surface, left of the first gauge.
  void DoubleClickFreeSurface() {
    QTest::mouseDClick(Form->ClientWidget(), Qt::LeftButton, {}, QPoint(20, 400));
  }

  // The control a widget belongs to, by name; empty for the window's own surface.
  std::string OwnerName(QWidget* widget) const {
    for (; widget; widget = widget->parentWidget())
      for (TComponent* component : Form->Components())
        if (auto* control = dynamic_cast<TControl*>(component); control && control->Widget() == widget)
          return control->Name();
    return "";
  }

  std::vector<int> GaugeValues() const {
    std::vector<int> values;
    for (int i = 1; i <= kGaugeCount; ++i) values.push_back(Form->Gauge(i)->Value());
    return values;
  }
  std::vector<std::string> GridRow(int row) const {
    std::vector<std::string> cells;
    for (int col = 0; col <= kGaugeCount; ++col) cells.push_back(Form->StringGrid1->Cell(col, row));
    return cells;
  }

  std::uint64_t Seed = 1000;
  int Draws = 0;
  std::vector<std::string> Errors;

 private:
  // Before the window, which draws as it is made; they outlive it.
  ScopedValue<std::function<std::uint64_t()>> FClock{RandomClock, [this] { return Seed + Draws++; }};
  ScopedValue<std::function<void(const std::string&)>> FErrorBox{
      Application().OnException, [this](const std::string& message) { Errors.push_back(message); }};

 protected:
  std::unique_ptr<TFormVennicort02> Form;
};
