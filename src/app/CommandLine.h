#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ClassRoutes.h"
#include "SettingsCatalogue.h"

// What the command line asks for. Settings keep the panel's names and are applied after
// start-up in the settings catalogue's order.
struct TCommandLine {
  enum TMode { mWindow, mHelp, mVersion, mPrintToPdf, mPrint, mPractice, mResults, mResultsCsv, mServe, mListClasses, mTakeRoster };
  TMode Mode = mWindow;
  std::string PdfPath;
  std::string PrinterName;
  std::optional<int> Sheets;
  bool AnswerKey = false;
  std::optional<std::uint64_t> Seed;
  TExercise Exercise = exRead;
  // With the day exercise: the weather of every sheet; none: drawn for each.
  std::optional<TWeather> Weather;
  // False when the practice's rounds are not to follow each pupil's misreadings.
  bool FollowMistakes = true;
  // True when the class's pages name each pupil by the kana of the class list.
  bool KanaNames = false;
  // With --practice: the pupil's name, not asked then.
  std::optional<std::string> Pupil;
  // Where the pupils' rounds are kept and read; empty: the user's own results folder.
  std::string ClassFolder;
  // With --serve: the address to listen on, and its port; none: the machine's private
  // network addresses on the class's own port.
  std::optional<std::string> ListenAddress;
  std::optional<unsigned short> ListenPort;
  // With --results-csv: the file, or "-" for standard output.
  std::string CsvPath;
  // With --roster: the school's roster (a OneRoster zip or a 名簿 CSV), and the class to
  // take from a zip (its title or sourcedId).
  std::string RosterPath;
  std::string RosterClass;
  // Option name (without "--") and its value, in the catalogue's order.
  std::vector<std::pair<std::string, std::string>> Settings;

  // True when it asks for more than one plain read sheet: numbers, a key, a seed or
  // another exercise.
  bool IsClassSet() const { return Sheets || AnswerKey || Seed || Exercise != exRead; }
};

// Parses the arguments after the program name. Throws std::invalid_argument with a
// one-line message naming the problem.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The usage text, several lines.
std::string UsageText();
