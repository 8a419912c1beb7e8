#pragma once

class TFormPractice;
class TFormVennicort02;

// Opens the practice window with the sheet's settings as they are now; a practice
// window already open from the sheet gives way to the new one.
TFormPractice& OpenPractice(TFormVennicort02& sheet);
