/*
 * Plays 3000 random user actions on one form and checks after each that the settings still hold
 * together. RandomAction() performs an action and returns its description for the trace, while
 * wrapped event handlers count their runs in HandlerRuns. The test uses that count to decide
 * whether the heading must match its fragments, then paints every gauge onto a surface that draws
 * nothing. State carries over from action to action, so a failure can depend on the whole walk
 * before it.
 */
#include <array>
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
        // The wrapper keeps a copy of the original handler. Calling through the slot instead would
        // reach the wrapper again, without end.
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
    // Length 0 is wanted, as it empties the field. Both bounds of the distribution are inclusive,
    // hence size() - 1 below.
    const int length = std::uniform_int_distribution<int>(0, 4)(random);
    for (int i = 0; i < length; ++i)
      text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    return text;
  }

  std::array<TSpinEdit*, 4> Fields() const {
    return {Form->SpinEditMeterMax, Form->SpinEditMeterMin, Form->SpinEditThermoMax, Form->SpinEditThermoMin};
  }

  // One action of a user, chosen at random; what it was, for the trace.
  std::string RandomAction(std::mt19937& random, int kind) {
    TFormVennicort02& form = *Form;
    TRadioGroup* const groups[] = {form.RadioGroupUnit,     form.RadioGroupBoardCharacter,
                                   form.RadioGroupLine,     form.RadioGroupBackGroundColor,
                                   form.RadioGroupBarColor, form.RadioGroupRandom};
    // Drawn for every kind, even those that use no field; moving it into the cases would change
    // the rest of the walk.
    TSpinEdit* field = Fields()[std::uniform_int_distribution<int>(0, 3)(random)];
    switch (kind) {
      case 0: {
        TRadioGroup* group = groups[std::uniform_int_distribution<int>(0, 5)(random)];
        const int item = std::uniform_int_distribution<int>(0, int(group->Items().size()) - 1)(random);
        Pick(group, item);
        return group->Name() + " item " + std::to_string(item);
      }
      case 1: {
        const std::string text = RandomText(random);
        TypeOver(field, text);
        return field->Name() + " typed '" + text + "'";
      }
      case 2: {
        const std::string text = RandomText(random);
        Paste(field, text);
        return field->Name() + " pasted '" + text + "'";
      }
      case 3:
        PressKey(field, Qt::Key_Up);
        return field->Name() + " up";
      case 4:
        PressKey(field, Qt::Key_Down);
        return field->Name() + " down";
      case 5:
        ClickButton(form.ButtonNew);
        return "renew";
      case 6:
        DoubleClickFreeSurface();
        return "reset";
      default:
        // Kind 7 toggles the start panel. Opening calls the handler method directly, past the
        // counting wrapper.
        if (form.GroupBoxStart->Visible()) ClickButton(form.ButtonRadioGroupStartClose);
        else form.ButtonStartClick(form.ButtonStart);
        return "panel";
    }
  }

  int HandlerRuns = 0;
};

TEST_F(RandomWalk, EveryActionEndsInASoundState) {
  // The fixed seed repeats the walk, but only with the same standard library, because the
  // distributions' results are not fixed by the C++ standard.
  std::mt19937 random(20261215);
  NullSurface surface;
  for (int action = 0; action < 3000; ++action) {
    HandlerRuns = 0;
    const int kind = std::uniform_int_distribution<int>(0, 7)(random);
    // The action itself runs here, while the trace text is built, so this line cannot be dropped
    // as mere logging. HandlerRuns must be cleared before it.
    SCOPED_TRACE("action " + std::to_string(action) + ": " + RandomAction(random, kind));
    for (TSpinEdit* spin : Fields()) {
      // The limits hold for Value() even when the text is empty or no number, such as "-" or "+.".
      ASSERT_GE(spin->Value(), -20) << spin->Name() << " '" << spin->Text() << "'";
      ASSERT_LE(spin->Value(), 200) << spin->Name() << " '" << spin->Text() << "'";
    }
    // Renewing and the panel's button change no setting.
    if (HandlerRuns > 0 && kind != 5 && kind != 7) {
      ASSERT_EQ(Summary(), JoinedFragments());
    }
    for (int i = 1; i <= kGaugeCount; ++i) Form->Gauge(i)->PaintTo(surface);
  }
  EXPECT_TRUE(Errors.empty());
}

}  // namespace
