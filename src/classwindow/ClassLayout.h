#pragma once

#include <vector>

#include "Form.h"

class TFormClass;

// The content as laid out; the window shows it whole at the scale that fits, so that a
// projector shows the code and the address as large as the screen allows.
constexpr int kClassContentWidth = 1180;
constexpr int kClassContentHeight = 640;

const TStoredProperties& ClassWindowProperties();
const std::vector<TComponentDescription>& ClassComponents();
std::vector<TEventBinding> ClassEvents(TFormClass& form);
