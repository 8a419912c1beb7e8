#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

class TFormVennicort02;

// Applies the command line's settings to the window through the settings panel's own
// controls, so that their handlers and rules run as if the user set them. A value that
// the rules changed is reported on `report`, one line each.
void ApplySettings(TFormVennicort02& form, const std::vector<std::pair<std::string, std::string>>& settings,
                   std::ostream& report);

// Warns in one line where read sheets will ask for temperatures between the scale's lines.
void WarnOfReadingsBetweenLines(const TFormVennicort02& form, std::ostream& report);
