#include "CommandLineSettings.h"

#include <algorithm>
#include <vector>

#include "CommandLine.h"
#include "UnitVennicort03.h"

namespace {

TRadioGroup* GroupOf(TFormVennicort02& form, const std::string& name) {
  if (name == "numbers") return form.RadioGroupBoardCharacter;
  if (name == "lines") return form.RadioGroupLine;
  if (name == "bar") return form.RadioGroupBarColor;
  if (name == "board") return form.RadioGroupBackGroundColor;
  if (name == "unit") return form.RadioGroupUnit;
  if (name == "step") return form.RadioGroupRandom;
  return nullptr;
}

TSpinEdit* FieldOf(TFormVennicort02& form, const std::string& name) {
  if (name == "scale-max") return form.SpinEditMeterMax;
  if (name == "scale-min") return form.SpinEditMeterMin;
  if (name == "range-max") return form.SpinEditThermoMax;
  if (name == "range-min") return form.SpinEditThermoMin;
  return nullptr;
}

}  // namespace

void ApplySettings(TFormVennicort02& form,
                   const std::vector<std::pair<std::string, std::string>>& settings,
                   std::ostream& report) {
  for (const auto& [name, value] : settings) {
    if (TRadioGroup* group = GroupOf(form, name)) {
      const std::vector<std::string>& choices = ChoicesOf(name);
      group->SetItemIndex(static_cast<int>(std::find(choices.begin(), choices.end(), value) - choices.begin()));
    } else if (TSpinEdit* field = FieldOf(form, name)) {
      field->SetText(value);
      if (field->Text() != value)
        report << "vennicort02: --" << name << " " << value << " became " << field->Text()
               << " by the settings' rules\n";
    }
  }
}
