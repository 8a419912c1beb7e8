/*
 * Finds the panel control of a setting through a table that pairs option names with pointers to
 * members of the form. PanelGroup and PanelField both look the option up with BindingOf and then
 * apply the member pointer to the form they are given, so the table itself holds no form.
 */
#include "PanelBindings.h"

#include <algorithm>
#include <vector>

#include "SettingsCatalogue.h"
#include "UnitVennicort03.h"

namespace {

// The one table that binds the catalogue's settings to the panel's controls.
struct TPanelBinding {
  std::string Option;
  // A row sets either Group or Field and leaves the other null, which tells a choice from a
  // number.
  TRadioGroup* TFormVennicort02::*Group = nullptr;
  TSpinEdit* TFormVennicort02::*Field = nullptr;
};

const std::vector<TPanelBinding>& PanelBindings() {
  using F = TFormVennicort02;
  using namespace Settings;
  // Built on the first call, which must come after the catalogue's constants are initialized,
  // because the option names are copied from them.
  static const std::vector<TPanelBinding> bindings{
      {Numbers.Option, &F::RadioGroupBoardCharacter},
      {Lines.Option, &F::RadioGroupLine},
      {ScaleMax.Option, nullptr, &F::SpinEditMeterMax},
      {ScaleMin.Option, nullptr, &F::SpinEditMeterMin},
      {Bar.Option, &F::RadioGroupBarColor},
      {Board.Option, &F::RadioGroupBackGroundColor},
      {Unit.Option, &F::RadioGroupUnit},
      {Step.Option, &F::RadioGroupRandom},
      {RangeMax.Option, nullptr, &F::SpinEditThermoMax},
      {RangeMin.Option, nullptr, &F::SpinEditThermoMin},
  };
  return bindings;
}

const TPanelBinding* BindingOf(const std::string& option) {
  const auto& bindings = PanelBindings();
  const auto found = std::find_if(bindings.begin(), bindings.end(), [&](const auto& b) { return b.Option == option; });
  return found == bindings.end() ? nullptr : &*found;
}

}  // namespace

TRadioGroup* PanelGroup(const TFormVennicort02& form, const std::string& option) {
  const TPanelBinding* binding = BindingOf(option);
  // "scale-max" has a row, but its Group is null, so the answer is null just as for an unknown
  // option.
  return binding && binding->Group ? form.*(binding->Group) : nullptr;
}

TSpinEdit* PanelField(const TFormVennicort02& form, const std::string& option) {
  const TPanelBinding* binding = BindingOf(option);
  return binding && binding->Field ? form.*(binding->Field) : nullptr;
}
