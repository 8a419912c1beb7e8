#include <random>

#include "WorksheetFixture.h"

namespace {

// Paints nothing; the gauge's own painting code runs through every step.
class NullSurface : public TCanvasSurface {
 public:
  void MoveTo(const TCanvas&, TPoint) override {}
  void LineTo(const TCanvas&, TPoint, TPoint) override {}
  void Rectangle(const TCanvas&, TRect) override {}
  void Ellipse(const TCanvas&, TRect) override {}
  void DrawText(const TCanvas&, const std::string&, TRect, unsigned) override {}
};

class RandomWalk : public WorksheetFixture {
 protected:
  RandomWalk() {
    // Count every handler that runs from a control of the settings panel or the buttons.
    for (TComponent* component : Form->Components()) {
      auto* control = dynamic_cast<TControl*>(component);
      if (!control) continue;
      for (const char* name : {"OnClick", "OnChange"}) {
        TNotifyEvent* event = control->FindEvent(name);
        if (!event || !*event) continue;
        *event = [this, handler = *event](TObject* sender) {
          ++HandlerRuns;
          handler(sender);
        };
      }
    }
  }

  std::string RandomText(std::mt19937& random) {
    static const std::string alphabet = "0123456789+-.";
    std::string text;
    const int length = std::uniform_int_distribution<int>(0, 4)(random);
    for (int i = 0; i < length; ++i)
      text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    return text;
  }

  int HandlerRuns = 0;
};

TEST_F(RandomWalk, EveryActionEndsInASoundState) {
  TRadioGroup* const groups[] = {Form->RadioGroupUnit,     Form->RadioGroupBoardCharacter,
                                 Form->RadioGroupLine,     Form->RadioGroupBackGroundColor,
                                 Form->RadioGroupBarColor, Form->RadioGroupRandom};
  TSpinEdit* const fields[] = {Form->SpinEditMeterMax, Form->SpinEditMeterMin, Form->SpinEditThermoMax,
                               Form->SpinEditThermoMin};
  std::mt19937 random(20261215);
  NullSurface surface;
  for (int action = 0; action < 3000; ++action) {
    HandlerRuns = 0;
    const int kind = std::uniform_int_distribution<int>(0, 7)(random);
    TSpinEdit* field = fields[std::uniform_int_distribution<int>(0, 3)(random)];
    std::string what;
    switch (kind) {
      case 0: {
        TRadioGroup* group = groups[std::uniform_int_distribution<int>(0, 5)(random)];
        const int item = std::uniform_int_distribution<int>(0, int(group->Items().size()) - 1)(random);
        what = group->Name() + " item " + std::to_string(item);
        Pick(group, item);
        break;
      }
      case 1: {
        const std::string text = RandomText(random);
        what = field->Name() + " typed '" + text + "'";
        TypeOver(field, text);
        break;
      }
      case 2: {
        const std::string text = RandomText(random);
        what = field->Name() + " pasted '" + text + "'";
        Paste(field, text);
        break;
      }
      case 3:
        what = field->Name() + " up";
        PressKey(field, Qt::Key_Up);
        break;
      case 4:
        what = field->Name() + " down";
        PressKey(field, Qt::Key_Down);
        break;
      case 5:
        what = "renew";
        ClickButton(Form->ButtonNew);
        break;
      case 6:
        what = "reset";
        DoubleClickFreeSurface();
        break;
      default:
        what = "panel";
        if (Form->GroupBoxStart->Visible()) ClickButton(Form->ButtonRadioGroupStartClose);
        else Form->ButtonStartClick(Form->ButtonStart);
        break;
    }
    SCOPED_TRACE("action " + std::to_string(action) + ": " + what);
    for (TSpinEdit* spin : fields) {
      ASSERT_GE(spin->Value(), -20) << spin->Name() << " '" << spin->Text() << "'";
      ASSERT_LE(spin->Value(), 200) << spin->Name() << " '" << spin->Text() << "'";
    }
    if (HandlerRuns > 0 && kind != 5 && kind != 7) {
      ASSERT_EQ(Summary(), JoinedFragments());
    }
    for (int i = 1; i <= kGaugeCount; ++i) Form->Gauge(i)->PaintTo(surface);
  }
  EXPECT_TRUE(Errors.empty());
}

}  // namespace
