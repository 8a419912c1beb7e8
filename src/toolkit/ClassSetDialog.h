#pragma once

#include "Component.h"

// Asks how to print a class set: how many sheets, whether the answer key follows them,
// and whether they go to the current printer or into a PDF file.
class TClassSetDialog : public TComponent {
public:
  explicit TClassSetDialog(TComponent* AOwner) : TComponent(AOwner) {}

  static constexpr int kMaxSheets = 99;
  int Sheets() const { return FSheets; }
  bool AnswerKey() const { return FAnswerKey; }
  bool ToFile() const { return FToFile; }

  // Runs the dialog modally with the last answers; true when the user confirmed.
  bool Execute();

private:
  int FSheets = 30;
  bool FAnswerKey = true;
  bool FToFile = false;
};
