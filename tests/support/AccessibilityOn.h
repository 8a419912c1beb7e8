#pragma once

// Turns Qt's accessibility on as a screen reader's arrival would, so that the offscreen
// platform passes the change events on to QAccessible's update handler.
void TurnAccessibilityOn();
