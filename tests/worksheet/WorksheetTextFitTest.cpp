#include <QRectF>
#include <algorithm>
#include <functional>

#include "TextFit.h"
#include "TextInk.h"
#include "WorksheetFixture.h"

namespace {

// Every label's text lies wholly inside its parent's area and clear of the other labels
// and of the controls beside it, with the installed faces' own metrics, in the states of
// the settings panel that change a label's text: start-up, the unit ℃, and the longest
// summary line.
class WorksheetTextFit : public WorksheetFixture {
 protected:
  // The area a label may use: its parent's client area, inside a group box's frame.
  static QRectF Area(const TWinControl& parent, bool isWindow) {
    if (isWindow) return QRectF(0, 0, 1083, 743);
    return QRectF(1, 1, parent.Width() - 2, parent.Height() - 2);
  }

  // The controls that lie over the sheet only while it is edited: the layout puts them on
  // top of the heading's line and of the middle gauges, and printing hides them.
  bool IsEditingTool(const TControl& control) const {
    return &control == Form->GroupBoxStart || &control == Form->PanelButtons;
  }
  // The reading aid stands on the heading's first two characters, as ruby does.
  bool IsRubyPair(const TControl& a, const TControl& b) const {
    return (&a == Form->Label001 && &b == Form->Label00) || (&a == Form->Label00 && &b == Form->Label001);
  }

  void ExpectEveryLabelFits(const std::string& state) {
    std::vector<const TWinControl*> parents;
    for (TComponent* component : Form->Components())
      if (auto* label = dynamic_cast<TLabel*>(component);
          label && std::find(parents.begin(), parents.end(), label->Parent()) == parents.end())
        parents.push_back(label->Parent());
    for (const TWinControl* parent : parents) {
      // A range label holds its field over its blank: checked apart, below.
      ExpectTextsFit(parent->Controls(), Area(*parent, parent == Form.get()), state, 1,
                     [&](const TLabel& label, const TControl& other) {
                       return IsEditingTool(other) || IsRubyPair(label, other) ||
                              dynamic_cast<const TSpinEdit*>(&other);
                     });
      for (TControl* control : parent->Controls())
        if (auto* label = dynamic_cast<TLabel*>(control))
          for (TControl* other : parent->Controls())
            if (auto* field = dynamic_cast<TSpinEdit*>(other)) ExpectBeside(*label, *field, state);
    }
  }

  // A range label reads: its two characters, the field over the blank, then the unit.
  void ExpectBeside(const TLabel& label, const TSpinEdit& field, const std::string& state) {
    const std::string& caption = label.Caption();
    const std::string head = caption.substr(0, caption.find("\u3000"));
    const std::size_t unitAt = caption.rfind(' ') + 1;
    const QRectF headInk = TextInk(label.Font(), head, {0, 0, label.Width(), label.Height()}, DT_LEFT);
    const QRectF whole = LabelInk(label);
    const QRectF unitInk(whole.right() - (TextInk(label.Font(), caption.substr(unitAt),
                                                  {0, 0, label.Width(), label.Height()}, DT_LEFT)
                                              .width()),
                         whole.top(), 1, whole.height());
    EXPECT_LE(label.Left() + headInk.right(), field.Left()) << state << ": " << label.Name();
    EXPECT_GE(unitInk.left(), field.Left() + field.Width()) << state << ": " << label.Name();
  }
};

TEST_F(WorksheetTextFit, EveryLabelInItsPlaceInEveryTextState) {
  const struct {
    const char* name;
    std::function<void(TFormVennicort02&)> apply;
  } states[] = {
      {"start-up", [](TFormVennicort02&) {}},
      {"unit ℃", [](TFormVennicort02& form) { form.RadioGroupUnit->SetItemIndex(1); }},
      {"longest summary line",
       [](TFormVennicort02& form) {
         form.RadioGroupUnit->SetItemIndex(1);
         form.RadioGroupBoardCharacter->SetItemIndex(1);
         form.RadioGroupLine->SetItemIndex(2);
         form.RadioGroupBarColor->SetItemIndex(4);
         form.SpinEditMeterMax->SetText("200");
         form.SpinEditMeterMin->SetText("-10");
         form.RadioGroupRandom->SetItemIndex(0);
         form.SpinEditThermoMax->SetText("200");
         form.SpinEditThermoMin->SetText("-20");
       }},
  };
  for (const auto& state : states) {
    state.apply(*Form);
    ExpectEveryLabelFits(state.name);
  }
  EXPECT_EQ(Summary(),
            "目盛の数字:20度ごと, 線:5度ごと, 目盛の最大値:200, 最小値:-10, 温度の最大値:200, "
            "最小値:-10, 乱数発生の刻み:10度, 棒の色:灰, 単位:℃");
}

}  // namespace
