#pragma once

#include <vector>

#include "Form.h"
#include "SettingsCatalogue.h"

class TFormPractice;

// The content as laid out; the window shows it whole at the scale that fits.
constexpr int kPracticeContentWidth = 1083;
constexpr int kPracticeContentHeight = 856;

// The practice window's description: its stored properties, its components in creation
// order and the handlers bound to their events.
const TStoredProperties& PracticeWindowProperties();
const std::vector<TComponentDescription>& PracticeComponents();
std::vector<TEventBinding> PracticeEvents(TFormPractice& form);
