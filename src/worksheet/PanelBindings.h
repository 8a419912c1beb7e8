#pragma once

#include <string>

class TFormVennicort02;
class TRadioGroup;
class TSpinEdit;

// Which control of the settings panel holds the setting of a command-line option: a
// choice's group or a number's field; null for a setting that the panel does not hold.
TRadioGroup* PanelGroup(const TFormVennicort02& form, const std::string& option);
TSpinEdit* PanelField(const TFormVennicort02& form, const std::string& option);
