#include "CommandLine.h"

#include <QCommandLineParser>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "SettingsCatalogue.h"

namespace {

std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : "|") + word;
  return joined;
}

// An option of the program's own, besides the settings.
struct TProgramOption {
  QStringList Names;
  QString ValueName;  // empty: a switch
  std::string Help;
};

const std::vector<TProgramOption>& ProgramOptions() {
  static const std::vector<TProgramOption> options{
      {{"print-to-pdf"}, "FILE", "write the sheet into an A4 landscape PDF"},
      {{"print"}, "", "send it to the default printer as one job"},
      {{"printer"}, "QUEUE", "with --print: this printer instead of the default"},
      {{"sheets"}, "N", "a class set of N sheets (1 to " + std::to_string(kMaxSheets) + "), each numbered"},
      {{"answer-key"}, "", "add the answer key after the sheets"},
      {{"practice"}, "", "open the practice window for a pupil, with the settings, exercise and seed given"},
      {{QString::fromStdString(Settings::Exercise.Option)},
       QString::fromStdString(Joined(Settings::Exercise.Words())),
       Settings::Exercise.Help + " (default " + Settings::Exercise.Items[Settings::Exercise.Start].Word +
           ")"},
      {{QString::fromStdString(Settings::Weather.Option)},
       QString::fromStdString(Joined(Settings::Weather.Words())), Settings::Weather.Help},
      {{"seed"}, "S", "repeatable temperatures (0 to 18446744073709551615)"},
      {{"pupil"}, "NAME", "with --practice: the pupil's name, instead of asking for it"},
      {{"class-folder"}, "DIR", "keep and read the pupils' results in DIR instead of the user's own folder"},
      {{"results"}, "", "open the pupils' results"},
      {{"results-csv"}, "FILE", "write the pupils' results as CSV into FILE (- for standard output)"},
      {{"h", "help"}, "", "show this text"},
      {{"v", "version"}, "", "show the version"},
  };
  return options;
}

bool IsSetting(const std::string& name) {
  const auto& settings = SettingOptions();
  return std::any_of(settings.begin(), settings.end(), [&](const auto& s) { return s.Option == name; });
}

[[noreturn]] void Fail(const std::string& message) { throw std::invalid_argument(message); }

std::string Dashed(const QString& name) { return (name.size() == 1 ? "-" : "--") + name.toStdString(); }

bool IsWholeNumber(const std::string& text) {
  std::size_t at = text.size() > 1 && text[0] == '-' ? 1 : 0;
  if (at == text.size()) return false;
  return std::all_of(text.begin() + static_cast<long>(at), text.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

std::uint64_t ParseSeed(const std::string& text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    Fail("--seed needs a whole number from 0 to 18446744073709551615, not \"" + text + "\"");
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
  if (errno == ERANGE) Fail("--seed " + text + " is above 18446744073709551615");
  return value;
}

void CheckWord(const std::string& name, const std::vector<std::string>& words, const std::string& value) {
  if (std::find(words.begin(), words.end(), value) != words.end()) return;
  Fail("--" + name + " takes " + Joined(words) + ", not \"" + value + "\"");
}

// A whole number between low and high; the text is known to be no longer than a
// 64-bit number can hold before it is converted.
int CheckNumber(const std::string& name, long long low, long long high, const std::string& value) {
  const std::string range = std::to_string(low) + " to " + std::to_string(high);
  if (!IsWholeNumber(value) || value.size() > 11)
    Fail("--" + name + " needs a whole number from " + range + ", not \"" + value + "\"");
  const long long number = std::stoll(value);
  if (number < low || number > high) Fail("--" + name + " " + value + " is outside " + range);
  return static_cast<int>(number);
}

void AddOptions(QCommandLineParser& parser) {
  for (const TProgramOption& option : ProgramOptions())
    parser.addOption(QCommandLineOption(option.Names, QString(), option.ValueName));
  for (const TSettingOption& setting : SettingOptions())
    parser.addOption(QCommandLineOption(QString::fromStdString(setting.Option), QString(), "VALUE"));
}

// The long name of each option given, once, with its value; an option given twice
// is refused.
std::map<std::string, std::string> GivenOptions(const QCommandLineParser& parser) {
  std::map<std::string, std::string> given;
  for (const QString& name : parser.optionNames()) {
    std::string longName = name.toStdString();
    for (const TProgramOption& option : ProgramOptions())
      if (option.Names.contains(name)) longName = option.Names.last().toStdString();
    if (given.count(longName)) Fail("option --" + longName + " is given twice");
    given[longName] = parser.value(name).toStdString();
  }
  return given;
}

// Every option given is known, a switch has no value, and an option that takes one has
// it: checked here so that each message says what is wrong in the program's words. Qt
// would take the next option as the value ("--print-to-pdf --sheets 5" writes a file
// named "--sheets"); a value never starts with "--".
void CheckArguments(const std::vector<std::string>& arguments) {
  const auto& options = ProgramOptions();
  const auto program = [&](const std::string& name) {
    return std::find_if(options.begin(), options.end(),
                        [&](const auto& o) { return o.Names.contains(QString::fromStdString(name)); });
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.size() < 2 || argument[0] != '-') continue;
    if (argument == "--") break;
    const std::size_t dashes = argument[1] == '-' ? 2 : 1;
    const std::size_t equals = argument.find('=');
    const std::string name =
        argument.substr(dashes, equals == std::string::npos ? std::string::npos : equals - dashes);
    const std::string option = (name.size() == 1 ? "-" : "--") + name;
    const auto known = program(name);
    if (known == options.end() && !IsSetting(name)) Fail("unknown option " + option);
    const bool takesValue = known == options.end() || !known->ValueName.isEmpty();
    if (!takesValue) {
      if (equals != std::string::npos) Fail("option " + option + " takes no value");
      continue;
    }
    if (equals != std::string::npos) continue;
    if (i + 1 == arguments.size() || arguments[i + 1].rfind("--", 0) == 0)
      Fail("option " + option + " needs a value");
    ++i;
  }
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  AddOptions(parser);
  QStringList line{"vennicort02"};
  for (const std::string& argument : arguments) line << QString::fromStdString(argument);
  CheckArguments(arguments);
  // What is left for Qt to refuse has no message of ours.
  if (!parser.parse(line)) Fail("the command line cannot be read");
  std::map<std::string, std::string> given = GivenOptions(parser);
  if (!parser.positionalArguments().isEmpty())
    Fail("unexpected argument \"" + parser.positionalArguments().first().toStdString() + "\"");

  TCommandLine result;
  if (given.count("help") || given.count("version")) {
    if (given.size() > 1)
      Fail(std::string("--") + (given.count("help") ? "help" : "version") + " takes no other option");
    result.Mode = given.count("help") ? TCommandLine::mHelp : TCommandLine::mVersion;
    return result;
  }
  for (const TSettingOption& setting : SettingOptions()) {
    const auto value = given.find(setting.Option);
    if (value == given.end()) continue;
    if (setting.Words.empty()) CheckNumber(setting.Option, setting.Low, setting.High, value->second);
    else CheckWord(setting.Option, setting.Words, value->second);
    result.Settings.emplace_back(setting.Option, value->second);
  }
  if (given.count("sheets")) result.Sheets = CheckNumber("sheets", 1, kMaxSheets, given["sheets"]);
  if (given.count("seed")) result.Seed = ParseSeed(given["seed"]);
  const std::string& exercise = Settings::Exercise.Option;
  if (given.count(exercise)) {
    CheckWord(exercise, Settings::Exercise.Words(), given[exercise]);
    result.Exercise = Settings::Exercise.ItemOfWord(given[exercise])->Value.Kind;
  }
  const std::string& weather = Settings::Weather.Option;
  if (given.count(weather)) {
    CheckWord(weather, Settings::Weather.Words(), given[weather]);
    if (result.Exercise != exDay) Fail("--weather needs --exercise day");
    result.Weather = Settings::Weather.ItemOfWord(given[weather])->Value.Kind;
  }

  if (given.count("class-folder")) {
    result.ClassFolder = given["class-folder"];
    if (result.ClassFolder.empty()) Fail("--class-folder needs a folder");
  }
  const bool results = given.count("results") != 0, csv = given.count("results-csv") != 0;
  if (results || csv) {
    const std::string mode = results ? "--results" : "--results-csv";
    if (results && csv) Fail("--results and --results-csv cannot be given together");
    for (const auto& option : given)
      if (option.first != "results" && option.first != "results-csv" && option.first != "class-folder")
        Fail(mode + " takes only --class-folder, not --" + option.first);
    result.Mode = results ? TCommandLine::mResults : TCommandLine::mResultsCsv;
    result.CsvPath = given["results-csv"];
    if (csv && result.CsvPath.empty()) Fail("--results-csv needs a file name or -");
    return result;
  }

  const bool toPdf = given.count("print-to-pdf") != 0, toPrinter = given.count("print") != 0;
  const bool practice = given.count("practice") != 0;
  if (given.count("pupil")) {
    if (!practice) Fail("--pupil needs --practice");
    result.Pupil = given["pupil"];
    if (result.Pupil->empty()) Fail("--pupil needs a name");
  }
  if (toPdf && toPrinter) Fail("--print-to-pdf and --print cannot be given together");
  if (practice && (toPdf || toPrinter)) Fail("--practice cannot be given with --print-to-pdf or --print");
  if (!toPdf && !toPrinter) {
    // The windows take the settings; the practice window also the exercise and the seed,
    // so that a class can all get the same questions. Everything else is for printing.
    const auto forTheWindow = [&](const std::string& name) {
      return IsSetting(name) || name == "practice" || name == "class-folder" || name == "pupil" ||
             (practice && (name == exercise || name == "seed" || name == Settings::Weather.Option));
    };
    for (const auto& option : given)
      if (!forTheWindow(option.first))
        Fail("option --" + option.first + " needs --print-to-pdf FILE or --print");
    if (practice) result.Mode = TCommandLine::mPractice;
    return result;
  }
  if (given.count("printer") && !toPrinter) Fail("--printer needs --print");
  if (given.count("class-folder")) Fail("--class-folder is for the practice window and the results, not for printing");
  result.Mode = toPdf ? TCommandLine::mPrintToPdf : TCommandLine::mPrint;
  if (toPdf) {
    result.PdfPath = given["print-to-pdf"];
    if (result.PdfPath.empty()) Fail("--print-to-pdf needs a file name");
  }
  if (given.count("printer")) result.PrinterName = given["printer"];
  result.AnswerKey = given.count("answer-key") != 0;
  return result;
}

std::string UsageText() {
  std::string text =
      "usage: vennicort02\n"
      "       vennicort02 --print-to-pdf FILE [options]\n"
      "       vennicort02 --print [--printer QUEUE] [options]\n"
      "       vennicort02 [settings]\n"
      "       vennicort02 --print-to-pdf FILE --exercise day [--weather W] [options]\n"
      "       vennicort02 --practice [--exercise read|set|day] [--weather W] [--seed S] [--pupil NAME]\n"
      "                  [--class-folder DIR] [settings]\n"
      "       vennicort02 --results [--class-folder DIR]\n"
      "       vennicort02 --results-csv FILE [--class-folder DIR]\n"
      "       vennicort02 --help | --version\n"
      "\n"
      "Without options the worksheet window opens. --print-to-pdf writes the sheet into an\n"
      "A4 landscape PDF; --print sends it to the default printer (or QUEUE) as one job.\n"
      "An option's value may also follow it after '=' (--sheets=30).\n"
      "\n"
      "options:\n";
  const auto line = [&text](std::string left, const std::string& help) {
    left.resize(std::max<std::size_t>(left.size() + 2, 24), ' ');
    text += "  " + left + help + "\n";
  };
  for (const TProgramOption& option : ProgramOptions()) {
    std::string names;
    for (const QString& name : option.Names) names += (names.empty() ? "" : ", ") + Dashed(name);
    line(names + (option.ValueName.isEmpty() ? "" : " " + option.ValueName.toStdString()), option.Help);
  }
  text += "settings, applied in this order as if set in the settings panel:\n";
  for (const TSettingOption& setting : SettingOptions()) {
    std::string words;
    for (const std::string& word : setting.Words) words += (words.empty() ? "" : "|") + word;
    if (words.empty())
      line("--" + setting.Option + " N",
           setting.Help + " (" + std::to_string(setting.Low) + " to " + std::to_string(setting.High) + ")");
    else line("--" + setting.Option + " " + words, setting.Help);
  }
  return text +
         "A setting that the panel's rules change is reported on stderr.\n"
         "Exit codes: 0 done, 1 printing or writing failed, 2 bad command line.\n";
}
