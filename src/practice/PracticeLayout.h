#pragma once

#include <vector>

#include "Form.h"

class TFormPractice;

// The practice window's description: its stored properties, its components in creation
// order and the handlers bound to their events.
const TStoredProperties& PracticeWindowProperties();
const std::vector<TComponentDescription>& PracticeComponents();
std::vector<TEventBinding> PracticeEvents(TFormPractice& form);
