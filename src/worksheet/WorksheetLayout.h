#pragma once

#include <vector>

#include "Form.h"

class TFormVennicort02;

// The window's size as laid out, frame included.
constexpr int kWindowWidth = 1091;
constexpr int kWindowHeight = 770;
// The sheet: the client area as laid out, whatever size the window has now.
constexpr int kSheetWidth = kWindowWidth - TForm::kFrameWidth;
constexpr int kSheetHeight = kWindowHeight - TForm::kFrameHeight;
// White kept around a sheet and the key on paper, wider than printers' unprintable edge.
constexpr double kSheetMarginMillimetres = 10;

// The window's description: its own stored properties, its components in creation order
// with their stored properties, and the handlers bound to their events.
const TStoredProperties& WorksheetWindowProperties();
const std::vector<TComponentDescription>& WorksheetComponents();
std::vector<TEventBinding> WorksheetEvents(TFormVennicort02& form);
