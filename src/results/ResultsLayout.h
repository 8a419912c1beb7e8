#pragma once

#include <vector>

#include "Form.h"

class TFormResults;

// The content as laid out; the window shows it whole at the scale that fits.
constexpr int kResultsContentWidth = 1000;
constexpr int kResultsContentHeight = 624;

const TStoredProperties& ResultsWindowProperties();
const std::vector<TComponentDescription>& ResultsComponents();
std::vector<TEventBinding> ResultsEvents(TFormResults& form);
