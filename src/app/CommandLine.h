#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the command line asks for. Settings keep the panel's names and are applied after
// start-up in the fixed order of kSettingOrder.
struct TCommandLine {
  enum TMode { mWindow, mHelp, mVersion, mPrintToPdf, mPrint };
  TMode Mode = mWindow;
  std::string PdfPath;
  std::string PrinterName;
  std::optional<int> Sheets;
  bool AnswerKey = false;
  std::optional<std::uint64_t> Seed;
  // Option name (without "--") and its value, in kSettingOrder.
  std::vector<std::pair<std::string, std::string>> Settings;

  // True when it asks for more than one plain sheet: numbers, a key or a seed.
  bool IsClassSet() const { return Sheets || AnswerKey || Seed; }
};

// The settings options in the order they are applied: the scale first, then the looks,
// then the step, and the random range last, so that a step change cannot undo it.
inline const std::vector<std::string> kSettingOrder = {
    "numbers", "lines", "scale-max", "scale-min", "bar", "board", "unit",
    "step",    "range-max", "range-min"};

// Parses the arguments after the program name. Throws std::invalid_argument with a
// one-line message naming the problem.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The values a choice option takes, in the order of the panel's items; empty for the
// other options.
const std::vector<std::string>& ChoicesOf(const std::string& option);

// The usage text, several lines.
std::string UsageText();
