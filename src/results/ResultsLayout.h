#pragma once

#include <vector>

#include "Form.h"
#include "ResultPeriod.h"

class TFormResults;

// The content as laid out; the window shows it whole at the scale that fits. As wide as
// the screens of schools are for their height (1024x600, 1920x1080), so that a maximised
// view grows to the screen's height and loses little of its width.
constexpr int kResultsContentWidth = 1100;
constexpr int kResultsContentHeight = 624;
// The periods that the view offers, in the order of their items.
struct TPeriodItem {
  TPeriod Period;
  const char* Caption;
};
inline constexpr TPeriodItem kPeriodItems[] = {{pdToday, "今日(&T)"}, {pdThisWeek, "今週(&W)"}, {pdAll, "すべて(&E)"}};

const TStoredProperties& ResultsWindowProperties();
const std::vector<TComponentDescription>& ResultsComponents();
// The line of the content that notices stand on: above the buttons, which they would hide.
int ResultsNoticeFoot();
std::vector<TEventBinding> ResultsEvents(TFormResults& form);
