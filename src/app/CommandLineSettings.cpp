#include "CommandLineSettings.h"

#include <map>

#include "UnitVennicort03.h"

namespace {

// The item of a radio group that each accepted value selects.
int ItemOf(const std::string& name, const std::string& value) {
  static const std::map<std::string, std::vector<std::string>> items = {
      {"numbers", {"10", "20"}},
      {"lines", {"1", "2", "5"}},
      {"bar", {"red", "blue", "silver", "black", "grey"}},
      {"board", {"grey", "white"}},
      {"unit", {"do", "celsius"}},
      {"step", {"10", "5", "1"}}};
  const std::vector<std::string>& values = items.at(name);
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] == value) return static_cast<int>(i);
  return -1;
}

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
      group->SetItemIndex(ItemOf(name, value));
    } else if (TSpinEdit* field = FieldOf(form, name)) {
      field->SetText(value);
      if (field->Text() != value)
        report << "vennicort02: --" << name << " " << value << " became " << field->Text()
               << " by the settings' rules\n";
    }
  }
}
