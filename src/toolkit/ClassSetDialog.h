#pragma once

#include <string>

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

  // A caution shown above the buttons; empty for none. Printing stays possible.
  void SetWarning(const std::string& warning) { FWarning = warning; }

  // Runs the dialog modally with the last answers; true when the user confirmed. The
  // print button stays disabled while the count is empty or outside 1 to kMaxSheets.
  bool Execute();

private:
  int FSheets = 30;
  bool FAnswerKey = true;
  bool FToFile = false;
  std::string FWarning;
};
