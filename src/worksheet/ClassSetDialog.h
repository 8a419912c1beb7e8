#pragma once

#include <optional>
#include <string>

#include "Component.h"
#include "SettingsCatalogue.h"

// Asks how to print a class set: how many sheets, which exercise (and a day's weather), whether the
// answer key follows them, and whether they go to the current printer or into a PDF
// file. Keeps the answers for the next time.
class TClassSetDialog : public TComponent {
 public:
  explicit TClassSetDialog(TComponent* AOwner) : TComponent(AOwner) {}

  int Sheets() const { return FSheets; }
  bool AnswerKey() const { return FAnswerKey; }
  bool ToFile() const { return FToFile; }
  TExercise Exercise() const { return FExercise; }
  // For day sheets: the weather of every sheet; none: drawn for each.
  std::optional<TWeather> Weather() const { return FWeather; }

  // A caution shown above the buttons; empty for none. Printing stays possible.
  void SetWarning(const std::string& warning) { FWarning = warning; }

  // Runs the dialog modally with the last answers; true when the user confirmed. A
  // count outside 1 to kMaxSheets is refused in the dialog.
  bool Execute();

 private:
  int FSheets = kDefaultSheets;
  bool FAnswerKey = true;
  bool FToFile = false;
  TExercise FExercise = exRead;
  std::optional<TWeather> FWeather;
  std::string FWarning;
};
