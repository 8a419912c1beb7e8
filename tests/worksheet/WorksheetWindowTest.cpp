/*
 * Drives the worksheet window with real mouse, key and resize events, to check what calling the
 * handlers directly would not show: which control lies on top, where the focus goes and how much
 * of the content is visible. The window has to be active before keys and focus work, so the
 * fixture's constructor sees to that for each of its tests. The second namespace does without the
 * active window and runs one test body over the menu's check items.
 */
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include "WorksheetFixture.h"

namespace {

class Window : public WorksheetFixture {
 protected:
  // The form must already exist here, so the base class cannot leave its creation to SetUp, which
  // runs after the constructors. EXPECT is used because an ASSERT returns from the function, which
  // a constructor does not allow.
  Window() {
    Form->Widget()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form->Widget()));
  }
  std::pair<bool, bool> PanelAndButton() const {
    return {Form->GroupBoxStart->Visible(), Form->ButtonStart->Visible()};
  }
  // The event goes straight to the control's own widget, at its centre, whatever may lie over it.
  void DoubleClick(TControl* control) {
    QWidget* widget = control->Widget();
    QTest::mouseDClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
  }
};

// Closing the panel shows the settings button, and opening the panel again leaves the button
// visible. The fourth combination, neither visible, needs a reset after closing, because the reset
// hides the button without opening the panel.
TEST_F(Window, PanelAndSettingsButtonReachAllFourCombinations) {
  EXPECT_EQ(PanelAndButton(), std::make_pair(true, false));
  ClickButton(Form->ButtonRadioGroupStartClose);
  EXPECT_EQ(PanelAndButton(), std::make_pair(false, true));
  ClickButton(Form->ButtonStart);
  EXPECT_EQ(PanelAndButton(), std::make_pair(true, true));
  ClickButton(Form->ButtonRadioGroupStartClose);
  DoubleClickFreeSurface();
  EXPECT_EQ(PanelAndButton(), std::make_pair(false, false));
}

TEST_F(Window, AClickOnTheCoveredSettingsButtonLandsOnThePanel) {
  // Closing and reopening leaves both visible, with the panel over the button; at the start the
  // button is hidden and could not be covered.
  ClickButton(Form->ButtonRadioGroupStartClose);
  ClickButton(Form->ButtonStart);
  int settingsClicks = 0;
  // Replaces the form's own handler, so a click that did get through would be counted and nothing
  // else.
  Form->ButtonStart->OnClick = [&](TObject*) { ++settingsClicks; };
  QWidget* surface = Form->ClientWidget();
  // The middle of the settings button in the surface's coordinates: 224 + 230 + 37 = 491 across
  // and 8 + 1 + 12 = 21 down, the halves being cut to whole numbers.
  const QPoint centre(224 + 230 + 75 / 2, 8 + 1 + 25 / 2);
  QWidget* hit = surface->childAt(centre);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(OwnerName(hit), "GroupBoxStart");
  // The click needs the hit widget's own coordinates; mapFrom works here because the widget found
  // lies inside the surface.
  QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(surface, centre));
  EXPECT_EQ(settingsClicks, 0);
}

// Qt hands a mouse event that a widget ignores on to its parent, so a double click on a label
// could climb to the form and reset the sheet.
TEST_F(Window, DoubleClicksOnControlsDoNotResetOnlyTheFreeSurfaceDoes) {
  ClickButton(Form->ButtonRadioGroupStartClose);
  int resets = 0;
  // Counting in place of the real handler means no reset takes place, and the controls stay as
  // they are through the loop.
  Form->OnDblClick = [&](TObject* sender) {
    EXPECT_EQ(sender, Form.get());
    ++resets;
  };
  // The list's type is written out because the pointers are of different classes and no common
  // type would be deduced.
  for (TControl* control :
       std::initializer_list<TControl*>{Form->Label00, Form->LabelAnswer2, Form->LabelHyoudai1,
                                        Form->Thermometer3, Form->ButtonNew, Form->PanelButtons})
    DoubleClick(control);
  EXPECT_EQ(resets, 0);
  DoubleClickFreeSurface();
  EXPECT_EQ(resets, 1);
}

TEST_F(Window, AltAccessKeysReachTheirControls) {
  // A button pressed by its access key shows itself pressed for a moment, then clicks.
  const int draws = Draws;
  QTest::keyClick(Form->Widget(), Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Draws == draws + 1; }));
  // C has to come before S: the settings button is hidden until the panel is closed. S then opens
  // the panel again, which the group keys below need.
  QTest::keyClick(Form->Widget(), Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Form->GroupBoxStart->Visible(); }));
  QTest::keyClick(Form->Widget(), Qt::Key_S, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Form->GroupBoxStart->Visible(); }));
  const struct {
    Qt::Key key;
    const char* control;
  } groups[] = {{Qt::Key_T, "RadioGroupUnit"},
                {Qt::Key_F, "RadioGroupBoardCharacter"},
                {Qt::Key_L, "RadioGroupLine"},
                {Qt::Key_R, "SpinEditMeterMax"},
                {Qt::Key_B, "RadioGroupBackGroundColor"},
                {Qt::Key_I, "RadioGroupBarColor"},
                {Qt::Key_H, "SpinEditThermoMax"},
                {Qt::Key_K, "RadioGroupRandom"}};
  for (const auto& group : groups) {
    QTest::keyClick(Form->Widget(), group.key, Qt::AltModifier);
    // The focus sits on a widget inside the control, such as a radio button, so it is compared by
    // the name of the control that owns it.
    EXPECT_EQ(OwnerName(QApplication::focusWidget()), group.control);
  }
}

TEST_F(Window, TabStopsOnceOnEachGroupAtItsSelectedItemAndOnlyOnVisibleControls) {
  QWidget* field = EditOf(Form->SpinEditThermoMin);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Tab);
  // Tab enters a group at its selected item, here the second, rather than at the first.
  EXPECT_EQ(QApplication::focusWidget(), ItemOf(Form->RadioGroupRandom, 1)) << "the selected step";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Form->RadioGroupRandom->ItemIndex(), 1);
  // One more Tab leaves the group instead of moving to its next item.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(OwnerName(QApplication::focusWidget()), "ButtonNew");

  // One round of the whole tab order.
  std::vector<std::string> visited;
  // A full round takes 14 presses; the limit of 40 ends the loop if the focus never comes back to
  // ButtonNew.
  for (int press = 0; press < 40; ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus->isVisible()) << OwnerName(focus);
    visited.push_back(OwnerName(focus));
    if (visited.back() == "ButtonNew") break;
  }
  // ButtonStart is absent because it is hidden at the start, and each radio group appears once
  // however many items it has.
  EXPECT_EQ(visited,
            (std::vector<std::string>{"ButtonPrinterSetup", "ButtonPrintOut", "RadioGroupUnit",
                                      "ButtonRadioGroupStartClose", "RadioGroupBoardCharacter",
                                      "RadioGroupLine", "SpinEditMeterMax", "SpinEditMeterMin",
                                      "RadioGroupBackGroundColor", "RadioGroupBarColor", "SpinEditThermoMax",
                                      "SpinEditThermoMin", "RadioGroupRandom", "ButtonNew"}));
}

// An arrow key moves focus and selection together, and the selection's handler runs at once, as
// the changed fragment shows.
TEST_F(Window, ArrowKeysMoveTheSelectionWithinAGroup) {
  QWidget* selected = ItemOf(Form->RadioGroupLine, 0);
  selected->setFocus();
  QTest::keyClick(selected, Qt::Key_Down);
  EXPECT_EQ(Form->RadioGroupLine->ItemIndex(), 1);
  EXPECT_EQ(QApplication::focusWidget(), ItemOf(Form->RadioGroupLine, 1));
  EXPECT_EQ(UnitVennicort03::HyoudaiLine, "線:2度ごと, ");
}

TEST_F(Window, ClosingEndsAtOnceWithoutAQuestion) {
  EXPECT_TRUE(Form->Widget()->close());
  EXPECT_FALSE(Form->Widget()->isVisible());
  // The window is hidden by closing, not destroyed, so the form can still use its widget.
  EXPECT_TRUE(QApplication::topLevelWidgets().contains(Form->Widget()));
  EXPECT_TRUE(QApplication::activeModalWidget() == nullptr);
}

TEST_F(Window, ContentScrollsWhenTheWindowIsSmaller) {
  Form->Widget()->resize(500, 400);
  QCoreApplication::processEvents();
  // 1046 is the right edge of the last gauge, 896 + 150: the surface keeps its size and scrolls,
  // and the gauges are neither moved nor narrowed.
  EXPECT_GE(Form->ClientWidget()->width(), 1046);
  EXPECT_GE(Form->ClientWidget()->height(), 732);
  EXPECT_EQ(Form->Thermometer6->Left(), 896);
  EXPECT_EQ(Form->Thermometer6->Width(), 150);
}

TEST_F(Window, TheClientAreaIsWhatTheScrollBarsLeaveVisible) {
  const auto* window = static_cast<QScrollArea*>(Form->Widget());
  // Each size calls for different scroll bars: the first is too small both ways, 1000 is too
  // narrow for the content, 600 is too low, and the last leaves its full width free.
  for (const QSize size : {QSize(500, 400), QSize(1000, 900), QSize(1200, 600), QSize(1083, 743)}) {
    Form->Widget()->resize(size);
    QCoreApplication::processEvents();
    EXPECT_EQ(QSize(Form->ClientWidth(), Form->ClientHeight()), window->viewport()->size())
        << size.width() << " x " << size.height();
  }
  EXPECT_EQ(Form->ClientWidth(), 1083);
  // A window never shown, as when printing without a display, has the same client area.
  Form->Widget()->resize(500, 400);
  QCoreApplication::processEvents();
  TFormVennicort02 hidden(nullptr);
  // SetBounds takes the outer size, so the frame is added to match the 500 x 400 of the shown
  // window, whose viewport is the measure here.
  hidden.SetBounds(1, 1, 500 + TForm::kFrameWidth, 400 + TForm::kFrameHeight);
  EXPECT_EQ(QSize(hidden.ClientWidth(), hidden.ClientHeight()), window->viewport()->size());
}

}  // namespace

namespace check_items {

// A setting of the sheet's menu as a check item: its item, its value, its call.
struct TCheckItem {
  const char* Name;
  // Pointers to members let one test body reach each setting's menu item, value and setter on
  // whatever form the fixture made.
  TMenuItem* TFormVennicort02::*Item;
  bool TSheetSettings::*Value;
  void (TFormVennicort02::*Set)(bool);
  bool Start;
};

class CheckItemTest : public WorksheetFixture, public ::testing::WithParamInterface<TCheckItem> {};

// The menu's check item turns its setting on and off, and the windows that follow the
// sheet hear of it as of any setting.
TEST_P(CheckItemTest, TurnsItsSettingOnAndOff) {
  const TCheckItem& check = GetParam();
  int changes = 0;
  Form->OnSettingsChange = [&changes](TObject*) { ++changes; };
  TMenuItem* item = (*Form).*check.Item;
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->Checkable());
  EXPECT_EQ(item->Checked(), check.Start);
  EXPECT_EQ(Form->SheetSettings().*check.Value, check.Start);
  // Calls the handler as the menu would, with the item itself as sender.
  item->OnClick(item);
  EXPECT_EQ(item->Checked(), !check.Start);
  EXPECT_EQ(Form->SheetSettings().*check.Value, !check.Start);
  EXPECT_EQ(changes, 1);
  ((*Form).*check.Set)(!check.Start);
  // Setting the value it already has must not notify, or windows that follow the sheet would
  // update for nothing.
  EXPECT_EQ(changes, 1) << "no change, nothing to hear";
  item->OnClick(item);
  EXPECT_EQ(Form->SheetSettings().*check.Value, check.Start);
  EXPECT_EQ(changes, 2);
}

// One setting starts on and the other off, so the two cases cover both directions of the first
// click.
INSTANTIATE_TEST_SUITE_P(
    SheetMenu, CheckItemTest,
    ::testing::Values(TCheckItem{"FollowMistakes", &TFormVennicort02::MenuItemFollowMistakes,
                                 &TSheetSettings::FollowMistakes, &TFormVennicort02::SetFollowMistakes, true},
                      TCheckItem{"KanaNames", &TFormVennicort02::MenuItemKanaNames, &TSheetSettings::KanaNames,
                                 &TFormVennicort02::SetKanaNames, false}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace check_items
