#pragma once

class TFormDemo;
class TFormPractice;
class TFormVennicort02;

// The windows that the sheet's menu opens, each with the sheet's settings and owned by
// the sheet, so that they go with it at the latest.

// The practice window; one already open comes forward with its tally.
TFormPractice& OpenPractice(TFormVennicort02& sheet);
// The demonstration thermometer on the whole screen, in place of one opened before.
TFormDemo& OpenDemo(TFormVennicort02& sheet);
// Binds the sheet's menu to them, and the practice window to the sheet's settings: its
// next round takes them when they change.
void BindSheetWindows(TFormVennicort02& sheet);
