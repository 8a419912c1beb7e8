#pragma once

class TFormDemo;
class TFormVennicort02;

// Opens the demonstration thermometer with the sheet's looks on the whole screen; one
// already open from the sheet gives way to the new one.
TFormDemo& OpenDemo(TFormVennicort02& sheet);
