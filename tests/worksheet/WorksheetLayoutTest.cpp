/*
 * Compares the built worksheet window with fixed tables: bounds, parents, captions, fonts,
 * stacking and Tab order. Controls are mostly looked up by component name or through the form's
 * members, and several tests compare the toolkit's own properties with what Qt really holds, so
 * the two cannot drift apart unnoticed. A deliberate change to the layout needs the matching row
 * changed here.
 */
#include <QFontInfo>
#include <algorithm>

#include "QtConvert.h"
#include "WorksheetFixture.h"

namespace {

using Layout = WorksheetFixture;

// Counts without overlap, since each search resumes behind the last find. The piece must not be
// empty: an empty one would be found at the same place again and again.
int Count(const std::string& text, const std::string& piece) {
  int count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
    ++count;
  return count;
}

// The bounds include the window's frame and the client area does not: 1091 - 1083 leaves 8 pixels
// of width, and 770 - 743 leaves 27 of height.
TEST_F(Layout, WindowBoundsCaptionAndClientArea) {
  EXPECT_EQ(Form->Left(), 1);
  EXPECT_EQ(Form->Top(), 1);
  EXPECT_EQ(Form->Width(), 1091);
  EXPECT_EQ(Form->Height(), 770);
  EXPECT_EQ(Form->ClientWidth(), 1083);
  EXPECT_EQ(Form->ClientHeight(), 743);
  EXPECT_EQ(Form->Widget()->windowTitle().toStdString(), "Vennicort02");
  EXPECT_EQ(Form->Font().Height, -12);
  EXPECT_EQ(Form->Font().Name, kProportionalGothic);
}

// One row of a layout table. Left and top count from the parent, and an empty parent name means
// the form itself. The label test compares only the name, left and top, so its rows carry 0 for
// the size.
struct Placement {
  const char* name;
  const char* parent;
  int left, top, width, height;
};

// Positions are relative to the parent: ButtonStart at 230 in PanelButtons at 224 stands at 454 in
// the window, just where GroupBoxStart begins.
TEST_F(Layout, EveryWindowedControlHasItsParentAndBounds) {
  const Placement placements[] = {
      {"Thermometer1", "", 56, 40, 150, 633},
      {"Thermometer2", "", 224, 40, 150, 633},
      {"Thermometer3", "", 392, 40, 150, 633},
      {"Thermometer4", "", 560, 40, 150, 633},
      {"Thermometer5", "", 728, 40, 150, 633},
      {"Thermometer6", "", 896, 40, 150, 633},
      {"PanelButtons", "", 224, 8, 307, 28},
      {"GroupBoxStart", "", 454, 6, 179, 707},
      {"StringGrid1", "", 616, 504, 265, 49},
      {"ButtonNew", "PanelButtons", 155, 1, 75, 25},
      {"ButtonStart", "PanelButtons", 230, 1, 75, 25},
      {"ButtonPrinterSetup", "PanelButtons", 1, 1, 89, 25},
      {"ButtonPrintOut", "PanelButtons", 90, 1, 65, 25},
      {"ButtonRadioGroupStartClose", "GroupBoxStart", 6, 672, 75, 25},
      {"RadioGroupUnit", "GroupBoxStart", 8, 608, 161, 57},
      {"GroupBoxThermometer", "GroupBoxStart", 8, 16, 161, 385},
      {"GroupBoxScale", "GroupBoxThermometer", 8, 16, 145, 241},
      {"RadioGroupBoardCharacter", "GroupBoxScale", 8, 16, 130, 49},
      {"RadioGroupLine", "GroupBoxScale", 8, 72, 130, 73},
      {"GroupBoxMeterRange", "GroupBoxScale", 8, 152, 130, 81},
      {"SpinEditMeterMax", "GroupBoxMeterRange", 40, 16, 49, 21},
      {"SpinEditMeterMin", "GroupBoxMeterRange", 40, 48, 49, 21},
      {"RadioGroupBackGroundColor", "GroupBoxThermometer", 80, 264, 73, 113},
      {"RadioGroupBarColor", "GroupBoxThermometer", 8, 264, 63, 113},
      {"GroupBoxRandom", "GroupBoxStart", 8, 408, 161, 193},
      {"GroupBoxThermoRange", "GroupBoxRandom", 8, 16, 145, 81},
      {"SpinEditThermoMax", "GroupBoxThermoRange", 40, 16, 49, 21},
      {"SpinEditThermoMin", "GroupBoxThermoRange", 40, 48, 49, 21},
      {"RadioGroupRandom", "GroupBoxRandom", 8, 104, 145, 81},
  };
  for (const Placement& p : placements) {
    auto* control = dynamic_cast<TControl*>(Form->FindComponent(p.name));
    // Stops the test at a name that is missing or is no control, since the lines below use the
    // pointer.
    ASSERT_NE(control, nullptr) << p.name;
    const TControl* parent = control->Parent();
    EXPECT_EQ(parent == Form.get() ? std::string() : parent->Name(), p.parent) << p.name;
    EXPECT_EQ((std::vector<int>{control->Left(), control->Top(), control->Width(), control->Height()}),
              (std::vector<int>{p.left, p.top, p.width, p.height}))
        << p.name;
    // Asks Qt as well as the control's properties: a control that stored its bounds without moving
    // its widget would pass the check above and fail here.
    EXPECT_EQ(control->Widget()->geometry(), QRect(p.left, p.top, p.width, p.height)) << p.name;
  }
}

// Sizes are not in the table because a label takes its width from its text. The end of the test
// checks that by shortening one caption: the width must shrink but not vanish.
TEST_F(Layout, LabelsStandWhereTheLayoutPutsThemAndSizeToTheirText) {
  const Placement labels[] = {{"Label00", "", 64, 11, 0, 0},
                              {"LabelGappiNamae", "", 456, 8, 0, 0},
                              {"Label001", "", 64, 1, 0, 0},
                              {"LabelAnswer1", "", 60, 686, 0, 0},
                              {"LabelAnswer6", "", 900, 686, 0, 0},
                              {"LabelProjectName", "", 56, 720, 0, 0},
                              {"LabelHyoudai1", "", 304, 720, 0, 0},
                              {"LabelMeterMax", "GroupBoxMeterRange", 8, 24, 0, 0},
                              {"LabelThermoMIn", "GroupBoxThermoRange", 8, 56, 0, 0}};
  for (const Placement& p : labels) {
    auto* label = dynamic_cast<TLabel*>(Form->FindComponent(p.name));
    ASSERT_NE(label, nullptr) << p.name;
    EXPECT_EQ(label->Left(), p.left) << p.name;
    EXPECT_EQ(label->Top(), p.top) << p.name;
    EXPECT_TRUE(label->Visible());
  }
  const int before = Form->LabelHyoudai1->Width();
  Form->LabelHyoudai1->SetCaption("短い");
  EXPECT_LT(Form->LabelHyoudai1->Width(), before);
  EXPECT_GT(Form->LabelHyoudai1->Width(), 0);
}

// Blanks in these captions are part of the layout, as room to write in or to line up text, so both
// the ideographic and the plain ones are compared exactly.
TEST_F(Layout, CaptionsKeepTheirBlanks) {
  const std::string ideographic = "\u3000";
  const std::string date = Form->LabelGappiNamae->Caption();
  // Counted through QString because std::string counts UTF-8 bytes. The 21 are 10 ideographic
  // blanks, 4 plain ones and 7 other characters.
  EXPECT_EQ(QString::fromStdString(date).size(), 21);
  EXPECT_EQ(Count(date, ideographic), 1 + 1 + 2 + 4 + 2);
  EXPECT_EQ(Count(date, " "), 4);
  EXPECT_EQ(date, "\u3000月\u3000日（\u3000\u3000）なまえ\u3000\u3000\u3000\u3000    \u3000\u3000");
  EXPECT_EQ(Form->Label001->Caption(), " な ん   ど");
  for (TLabel* label : {Form->LabelMeterMax, Form->LabelThermoMax})
    EXPECT_EQ(label->Caption(), "最大\u3000\u3000\u3000\u3000\u3000\u3000\u3000 度");
  for (TLabel* label : {Form->LabelMeterMin, Form->LabelThermoMIn})
    EXPECT_EQ(label->Caption(), "最低\u3000\u3000\u3000\u3000\u3000\u3000\u3000 度");
  // The digits are full-width, and an ideographic blank before the single ones lines them up under
  // １０.
  EXPECT_EQ(Form->RadioGroupRandom->Items(),
            (std::vector<std::string>{"１０度", "\u3000５度", "\u3000１度"}));
  EXPECT_EQ(Form->RadioGroupBoardCharacter->Items(),
            (std::vector<std::string>{"10度ごとで表示", "20度ごとで表示"}));
  EXPECT_EQ(Form->RadioGroupLine->Items(),
            (std::vector<std::string>{"1度ごとで表示", "2度ごとで表示", "5度ごとで表示"}));
  EXPECT_EQ(Form->RadioGroupBarColor->Items(), (std::vector<std::string>{"赤", "青", "銀", "黒", "灰"}));
  EXPECT_EQ(Form->RadioGroupBackGroundColor->Items(), (std::vector<std::string>{"淡灰", "白"}));
  EXPECT_EQ(Form->RadioGroupUnit->Items(), (std::vector<std::string>{"度", "℃"}));
  const struct {
    TControl* control;
    const char* caption;
  } captions[] = {{Form->ButtonNew, "更新(&N)"},
                  {Form->ButtonStart, "初期設定(&S)"},
                  {Form->ButtonPrinterSetup, "プリンタ設定(&U)"},
                  {Form->ButtonPrintOut, "印刷(&P)"},
                  {Form->ButtonRadioGroupStartClose, "閉じる(&C)"},
                  {Form->GroupBoxStart, "初期設定"},
                  {Form->GroupBoxRandom, "温度(乱数発生)"},
                  {Form->GroupBoxThermoRange, "範囲(&H)"},
                  {Form->RadioGroupRandom, "刻み(&K)"},
                  {Form->GroupBoxMeterRange, "目盛の範囲(&R)"},
                  {Form->PanelButtons, "初期設定(&S)"},
                  {Form->GroupBoxScale, "目盛り"}};
  // The stored caption keeps its & mark, which names the access key.
  for (const auto& c : captions) EXPECT_EQ(c.control->Caption(), c.caption) << c.caption;
}

// A negative Height gives the character height in pixels, so -29 must come out as a pixel size of
// 29. The face is the name the control asks for, and the family is the font Qt really finds for
// it.
TEST_F(Layout, FontsHaveTheirFaceHeightAndUnderline) {
  const struct {
    TControl* control;
    std::string face;
    int height;
    bool underline;
    const char* family;
  } fonts[] = {{Form->Label00, kProportionalGothic, -29, false, "Ume P Gothic C4"},
               {Form->LabelGappiNamae, kFixedGothic, -29, true, "Ume Gothic C4"},
               {Form->LabelAnswer3, kFixedGothic, -27, true, "Ume Gothic C4"},
               {Form->LabelHyoudai1, kProportionalGothic, -11, false, "Ume P Gothic C4"},
               {Form->Label001, kProportionalGothic, -12, false, "Ume P Gothic C4"},
               {Form->ButtonPrintOut, kProportionalGothic, -12, false, "Ume P Gothic C4"},
               {Form->RadioGroupBarColor, kProportionalGothic, -12, false, "Ume P Gothic C4"}};
  for (const auto& f : fonts) {
    EXPECT_EQ(f.control->Font().Name, f.face) << f.control->Name();
    EXPECT_EQ(f.control->Font().Height, f.height) << f.control->Name();
    EXPECT_EQ(f.control->Font().Underline, f.underline) << f.control->Name();
    // QFontInfo tells the font in use rather than the one requested, so a missing font that Qt
    // replaced by another shows up here.
    const QFontInfo info(ToQFont(f.control->Font()));
    EXPECT_EQ(info.family().toStdString(), f.family) << f.control->Name();
    EXPECT_EQ(info.pixelSize(), -f.height) << f.control->Name();
  }
  // The button has the same face and height as the form, yet the font counts as its own, so equal
  // values alone would not tell the two cases apart.
  EXPECT_FALSE(Form->ButtonPrintOut->ParentFont());
}

// Checks the stacking twice: by what Qt finds at points where controls overlap, and by the order
// of creation that it follows from.
TEST_F(Layout, LaterWindowedControlsLieOnTopAndLabelsBeneath) {
  QWidget* surface = Form->ClientWidget();
  // childAt gives the innermost widget at the point, which may be a control inside the group, so a
  // descendant counts as a hit too.
  const auto within = [surface](int x, int y, TControl* control) {
    QWidget* hit = surface->childAt(x, y);
    return hit == control->Widget() || control->Widget()->isAncestorOf(hit);
  };
  // The settings panel covers the date, the Settings button and gauge 3's right part.
  EXPECT_TRUE(within(460, 20, Form->GroupBoxStart));
  // This point and the next lie in both Thermometer3, which spans 392 to 541 across, and
  // GroupBoxStart, which spans 454 to 632; the later one must win.
  EXPECT_TRUE(within(500, 300, Form->GroupBoxStart));
  EXPECT_TRUE(within(530, 600, Form->GroupBoxStart));
  // The heading runs under the button bar where they overlap.
  EXPECT_TRUE(within(228, 20, Form->PanelButtons));
  std::vector<std::string> created;
  for (TComponent* c : Form->Components()) created.push_back(c->Name());
  // Position in the order of creation.
  const auto at = [&](const char* name) {
    return std::find(created.begin(), created.end(), name) - created.begin();
  };
  EXPECT_LT(at("LabelAnswer6"), at("Thermometer1"));
  EXPECT_LT(at("Thermometer6"), at("PanelButtons"));
  EXPECT_LT(at("ButtonPrintOut"), at("GroupBoxStart"));
  EXPECT_LT(at("RadioGroupRandom"), at("StringGrid1"));
  // The layout's 45, then the context menu and its two dialogs.
  ASSERT_EQ(created.size(), 48u);
  EXPECT_EQ(created[45], "PopupMenuSheet");
}

// Walks Qt's focus chain once round from ButtonNew and notes which control owns each stop. A
// group's inner controls come before the group's next sibling, and the order need not follow the
// positions: RadioGroupBackGroundColor comes before RadioGroupBarColor, though it stands to its
// right.
TEST_F(Layout, TabOrderFollowsEachParentsOrder) {
  // The walk skips hidden widgets, so the button is shown first to have its place in the list.
  Form->ButtonStart->Show();
  std::vector<std::string> order;
  QWidget* start = Form->ButtonNew->Widget();
  QWidget* widget = start;
  const auto owner = [this](QWidget* w) { return OwnerName(w); };
  // The chain is a ring, so the test for the start comes after the first step. The limit of 40
  // names ends a walk that keeps finding new stops without coming back.
  do {
    // isVisibleTo asks only whether something on the way up to the form is hidden; being covered
    // by another control does not matter.
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(Form->Widget())) {
      const std::string name = owner(widget);
      // One control may hold several widgets that take the focus, such as the buttons of a radio
      // group, so neighbours with the same owner give one entry. Widgets without a named owner are
      // passed over.
      if (!name.empty() && (order.empty() || order.back() != name)) order.push_back(name);
    }
    widget = widget->nextInFocusChain();
  } while (widget != start && order.size() < 40);
  EXPECT_EQ(order, (std::vector<std::string>{
                       "ButtonNew", "ButtonStart", "ButtonPrinterSetup", "ButtonPrintOut", "RadioGroupUnit",
                       "ButtonRadioGroupStartClose", "RadioGroupBoardCharacter", "RadioGroupLine",
                       "SpinEditMeterMax", "SpinEditMeterMin", "RadioGroupBackGroundColor",
                       "RadioGroupBarColor", "SpinEditThermoMax", "SpinEditThermoMin", "RadioGroupRandom"}));
}

}  // namespace
