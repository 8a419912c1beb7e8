#pragma once

#include <vector>

#include "Form.h"

class TFormVennicort02;

// The window's description: its own stored properties, its components in creation order
// with their stored properties, and the handlers bound to their events.
const TStoredProperties& WorksheetWindowProperties();
const std::vector<TComponentDescription>& WorksheetComponents();
std::vector<TEventBinding> WorksheetEvents(TFormVennicort02& form);
