#pragma once

#include <optional>
#include <string>

#include "DayTemperatures.h"
#include "SheetSettings.h"

// What to change where the sheet's settings hold no day of the weather asked (any, with
// none asked), for the teacher: in the window's words, and as the command line says it.
// Empty where they hold one.
std::string DayRefusalText(const TSheetSettings& settings, std::optional<TWeather> asked);
std::string DayRefusalLine(const TSheetSettings& settings, std::optional<TWeather> asked);
