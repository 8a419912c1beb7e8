/*
 * Puts option names and values into the settings panel's radio groups and number fields, so that
 * the panel's own handlers settle what each value becomes. ApplySettings takes the pairs in the
 * order given and only then holds the random range against the scale, since a later pair may still
 * move either. Changes are told on the caller's stream. The warning on readings between lines uses
 * the settings as they stand, so it has to follow ApplySettings.
 */
#include "CommandLineSettings.h"

#include <algorithm>
#include <vector>

#include "Events.h"
#include "PanelBindings.h"
#include "Questions.h"
#include "SettingsCatalogue.h"
#include "UnitVennicort03.h"

namespace {

std::string RangeText(const TSpinEdit& low, const TSpinEdit& high) {
  return std::to_string(low.Value()) + ".." + std::to_string(high.Value());
}

// The random range is left reaching beyond the scale only where the user asked for it:
// a range field that no option set is run through its rules again, as if the teacher
// had touched it, which brings it inside the scale.
void KeepRangeInsideScale(TFormVennicort02& form,
                          const std::vector<std::pair<std::string, std::string>>& settings,
                          std::ostream& report) {
  if (!form.RangeBeyondScale()) return;
  const auto given = [&](const std::string& name) {
    return std::any_of(settings.begin(), settings.end(),
                       [&](const auto& setting) { return setting.first == name; });
  };
  const std::string before = RangeText(*form.SpinEditThermoMin, *form.SpinEditThermoMax);
  const std::string scale = RangeText(*form.SpinEditMeterMin, *form.SpinEditMeterMax);
  // The upper end goes first, then the lower. Both texts are read back from the fields afterwards,
  // so a change that one handler makes to the other field is reported as well.
  if (!given("range-max")) FireEvent(form.SpinEditThermoMax->OnChange, form.SpinEditThermoMax);
  if (!given("range-min")) FireEvent(form.SpinEditThermoMin->OnChange, form.SpinEditThermoMin);
  const std::string after = RangeText(*form.SpinEditThermoMin, *form.SpinEditThermoMax);
  if (after != before)
    report << "vennicort02: the random range " << before << " reached beyond the scale " << scale
           << " and became " << after << " by the settings' rules\n";
  // An end that an option set was not fired above, so it can still lie outside: with only
  // --range-max given beyond the scale, just the lower field went through its rules.
  if (form.RangeBeyondScale())
    report << "vennicort02: warning: the random range " << after << " is not inside the scale " << scale
           << "; gauges stop at the scale's ends (set --range-min and --range-max inside it)\n";
}

}  // namespace

void ApplySettings(TFormVennicort02& form, const std::vector<std::pair<std::string, std::string>>& settings,
                   std::ostream& report) {
  for (const auto& setting : settings) {
    const std::string& name = setting.first;
    const std::string& value = setting.second;
    const auto& options = SettingOptions();
    const auto option =
        std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.Option == name; });
    if (option == options.end()) continue;
    if (TRadioGroup* group = PanelGroup(form, name)) {
      // The word's place in Words is the item's index, the third word giving 2, so the catalogue
      // must list the words in the group's order.
      const auto at = std::find(option->Words.begin(), option->Words.end(), value);
      group->SetItemIndex(static_cast<int>(at - option->Words.begin()));
    } else if (TSpinEdit* field = PanelField(form, name)) {
      field->SetText(value);
      if (field->Text() != value)
        report << "vennicort02: --" << name << " " << value << " became " << field->Text()
               << " by the settings' rules\n";
    }
  }
  KeepRangeInsideScale(form, settings, report);
}

void WarnOfReadingsBetweenLines(const TFormVennicort02& form, std::ostream& report) {
  const TSheetSettings settings = form.SheetSettings();
  if (!DrawsBetweenLines(settings.Rule, settings.Scale())) return;
  report << "vennicort02: warning: temperatures in steps of " << settings.Rule.Step << " from "
         << settings.Rule.Minimum << " fall between the scale lines every " << settings.Scale().LineInterval
         << "; read sheets ask for them (set --step and --range-min to multiples of --lines)\n";
}
