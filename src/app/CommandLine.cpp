/*
 * Turns the argument list into a checked TCommandLine, or throws std::invalid_argument with a
 * message that names the option at fault. The arguments are first split into a map keyed by long
 * option name; the mode is worked out from which keys are present, and only then are values
 * converted and options that do not suit the mode refused. The table of program options and the
 * list of settings drive both the parsing and the usage text, so an entry added there is
 * recognised and listed without further code.
 */
#include "CommandLine.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace {

using TMode = TCommandLine::TMode;
using TGiven = std::map<std::string, std::string>;

// Which modes an option goes with, as bits.
enum : unsigned {
  // Each bit is 1 shifted by the mode's own enum value, and CheckOptionsGoWith builds its bit in
  // the same way. Help and version have none, because ParseCommandLine returns before that check.
  kWindow = 1u << TCommandLine::mWindow,
  kPractice = 1u << TCommandLine::mPractice,
  kPdf = 1u << TCommandLine::mPrintToPdf,
  kPrint = 1u << TCommandLine::mPrint,
  kResults = 1u << TCommandLine::mResults,
  kCsv = 1u << TCommandLine::mResultsCsv,
  kServe = 1u << TCommandLine::mServe,
  kListClasses = 1u << TCommandLine::mListClasses,
  kTakeRoster = 1u << TCommandLine::mTakeRoster,
  kPrinting = kPdf | kPrint,
};

// The bar is put before every word but the first: read, set and day give "read|set|day".
std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : "|") + word;
  return joined;
}

// An option of the program's own, besides the settings.
struct TProgramOption {
  // Written without dashes; it is also the key under which SplitArguments stores the option.
  std::string Name;
  std::string Short;      // a one-letter name, or none
  std::string ValueName;  // empty: a switch
  std::string Help;
  unsigned Modes;         // the modes that take it
  // Printed straight after the option's name, as in "--printer needs --print". It is empty for
  // options that choose a mode themselves, since their clashes are refused in ModeOf or in the
  // earlier branches of CheckOptionsGoWith.
  std::string Refusal;    // what it needs, said where it is given without it
};

const std::string kNeedsPrinting = "needs --print-to-pdf FILE or --print";

// Built on the first call and unchanged afterwards, so the pointers that ProgramOption hands out
// stay valid. The order of the entries is the order in which UsageText lists them.
const std::vector<TProgramOption>& ProgramOptions() {
  using namespace Settings;
  static const std::vector<TProgramOption> options{
      {"print-to-pdf", "", "FILE", "write the sheet into an A4 landscape PDF", kPdf, ""},
      {"print", "", "", "send it to the default printer as one job", kPrint, ""},
      {"printer", "", "QUEUE", "with --print: this printer instead of the default", kPrint, "needs --print"},
      {"sheets", "", "N", "a class set of N sheets (1 to " + std::to_string(kMaxSheets) + "), each numbered",
       kPrinting, kNeedsPrinting},
      {"answer-key", "", "", "add the answer key after the sheets", kPrinting, kNeedsPrinting},
      {"practice", "", "", "open the practice window for a pupil, with the settings, exercise and seed given",
       kPractice, ""},
      {"serve", "", "", "serve the practice to the pupils' own devices on the school network, with the settings and exercise given",
       kServe, ""},
      {"listen", "", "ADDRESS[:PORT]",
       "the class served (--serve, or from the sheet's menu) listens there (port 0: one the system chooses), "
       "instead of on the private network addresses at port " + std::to_string(kClassPort),
       kServe | kWindow, "needs --serve"},
      {Exercise.Option, "", Joined(Exercise.Words()),
       Exercise.Help + " (default " + Exercise.Items[static_cast<std::size_t>(Exercise.Start)].Word + ")",
       kPrinting | kPractice | kServe, kNeedsPrinting},
      {Weather.Option, "", Joined(Weather.Words()), Weather.Help, kPrinting | kPractice | kServe, kNeedsPrinting},
      {FollowMistakes.Option, "", Joined(FollowMistakes.Words()),
       FollowMistakes.Help + " (default " + FollowMistakes.Items[static_cast<std::size_t>(FollowMistakes.Start)].Word +
           "; a seed turns it off)",
       kWindow | kPractice | kServe, "is for the practice, not for printing"},
      {KanaNames.Option, "", Joined(KanaNames.Words()),
       KanaNames.Help + " (default " + KanaNames.Items[static_cast<std::size_t>(KanaNames.Start)].Word + ")",
       kWindow | kServe, "is for the class's pages (--serve, or from the sheet's menu)"},
      {"seed", "", "S", "repeatable temperatures (0 to 18446744073709551615)", kPrinting | kPractice, kNeedsPrinting},
      {"pupil", "", "NAME", "with --practice: the pupil's name, instead of asking for it", kPractice,
       "needs --practice"},
      {"class-folder", "", "DIR", "keep and read the pupils' results in DIR instead of the user's own folder",
       kWindow | kPractice | kServe | kResults | kCsv | kTakeRoster,
       "is for the practice window and the results, not for printing"},
      {"roster", "", "FILE",
       "the school's roster: a OneRoster 1.2 zip (Japan Profile) or a 名簿 CSV; with --class-folder, take its "
       "class as the folder's class list",
       kListClasses | kTakeRoster, ""},
      {"list-classes", "", "", "with --roster FILE.zip: print its classes (school, year, title, pupils, sourcedId)",
       kListClasses, "needs --roster FILE.zip"},
      {"class", "", "TITLE_OR_ID", "with --roster FILE.zip: the class to take, by its title or sourcedId", kTakeRoster,
       "needs --roster FILE.zip and --class-folder DIR"},
      {"results", "", "", "open the pupils' results", kResults, ""},
      {"results-csv", "", "FILE", "write the pupils' results as CSV into FILE (- for standard output)", kCsv, ""},
      {"help", "h", "", "show this text", 0, ""},
      {"version", "v", "", "show the version", 0, ""},
  };
  return options;
}

// Gives null for a name that is not in the table, which callers take to mean a setting or an
// unknown option.
const TProgramOption* ProgramOption(const std::string& name) {
  const auto& options = ProgramOptions();
  // The test for an empty Short matters: "--=5" yields an empty name, which would otherwise match
  // the first option without a short name and be taken as --print-to-pdf.
  const auto found = std::find_if(options.begin(), options.end(),
                                  [&](const auto& o) { return o.Name == name || (!o.Short.empty() && o.Short == name); });
  return found == options.end() ? nullptr : &*found;
}

// Settings have no short form, so only the full name matches; null means that there is no such
// setting.
const TSettingOption* SettingOption(const std::string& name) {
  const auto& settings = SettingOptions();
  const auto found = std::find_if(settings.begin(), settings.end(), [&](const auto& s) { return s.Option == name; });
  return found == settings.end() ? nullptr : &*found;
}

// Being noreturn, it lets callers go on after a failed check without a return of their own.
[[noreturn]] void Fail(const std::string& message) { throw std::invalid_argument(message); }

// Accepts digits with an optional leading minus, and no plus sign or spaces. It does not limit the
// length, so a caller must do that before converting.
bool IsWholeNumber(const std::string& text) {
  // The minus is skipped only when something follows it; a lone "-" is left in place and fails the
  // digit test.
  std::size_t at = text.size() > 1 && text[0] == '-' ? 1 : 0;
  if (at == text.size()) return false;
  return std::all_of(text.begin() + static_cast<long>(at), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::uint64_t ParseSeed(const std::string& text) {
  // strtoull alone would accept leading spaces and a sign, and would turn "-1" into
  // 18446744073709551615, so everything but digits is refused first.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    Fail("--seed needs a whole number from 0 to 18446744073709551615, not \"" + text + "\"");
  // strtoull sets errno on overflow but does not clear it on success, so an older ERANGE would
  // look like a seed that is too large.
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
  if (errno == ERANGE) Fail("--seed " + text + " is above 18446744073709551615");
  return value;
}

// Compares the whole word, case included. Once it returns, the value is known to be one of the
// words, which TakeValues relies on when it dereferences the result of ItemOfWord.
void CheckWord(const std::string& name, const std::vector<std::string>& words, const std::string& value) {
  if (std::find(words.begin(), words.end(), value) != words.end()) return;
  Fail("--" + name + " takes " + Joined(words) + ", not \"" + value + "\"");
}

// A whole number between low and high; the text is known to be no longer than a
// 64-bit number can hold before it is converted.
int CheckNumber(const std::string& name, long long low, long long high, const std::string& value) {
  const std::string range = std::to_string(low) + " to " + std::to_string(high);
  // Eleven characters reach at most 99999999999, so stoll below cannot overflow. Leading zeros
  // count too: a 5 written with eleven zeros before it is refused.
  if (!IsWholeNumber(value) || value.size() > 11)
    Fail("--" + name + " needs a whole number from " + range + ", not \"" + value + "\"");
  const long long number = std::stoll(value);
  // Compared as long long, before the narrowing to int; low and high must themselves fit an int
  // for the cast to keep the value.
  if (number < low || number > high) Fail("--" + name + " " + value + " is outside " + range);
  return static_cast<int>(number);
}

// The option must have been given, since at() throws for a missing key; callers look it up first
// or rely on the mode that it selected. An empty value can come from "--pupil=" or from an empty
// argument.
std::string NonEmpty(const TGiven& given, const std::string& name, const std::string& what) {
  const std::string& value = given.at(name);
  if (value.empty()) Fail("--" + name + " needs " + what);
  return value;
}

// The arguments, split once into options and their values: "--name value",
// "--name=value" or a switch; one dash works as two, and -h and -v stand for --help and
// --version. A value never starts with "--", so that "--print-to-pdf --sheets 5" is
// refused rather than writing a file named "--sheets".
TGiven SplitArguments(const std::vector<std::string>& arguments) {
  TGiven given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // There are no positional arguments, so any word outside an option is refused. A lone "-" is
    // refused here too, but passes as the value of --results-csv, because values are consumed
    // further down.
    if (argument.size() < 2 || argument[0] != '-' || argument == "--") {
      // A "--" at the very end is ignored; with something after it, the message names that next
      // word rather than the dashes.
      const std::string& first = argument == "--" && i + 1 < arguments.size() ? arguments[i + 1] : argument;
      if (argument == "--" && i + 1 == arguments.size()) break;
      Fail("unexpected argument \"" + first + "\"");
    }
    const std::size_t dashes = argument[1] == '-' ? 2 : 1;
    const std::size_t equals = argument.find('=');
    // Only the first '=' separates, so a value may contain more of them. For "--sheets=30" the '='
    // is at 8, the name is the 6 characters from 2, and the value starts at 9.
    const std::string name = argument.substr(dashes, equals == std::string::npos ? std::string::npos : equals - dashes);
    const std::string shown = (name.size() == 1 ? "-" : "--") + name;
    const TProgramOption* program = ProgramOption(name);
    if (!program && !SettingOption(name)) Fail("unknown option " + shown);
    // Stored under the long name, so "-h --help" is caught as the same option given twice.
    const std::string longName = program ? program->Name : name;
    // A name that is not a program option is a setting by now, and a setting always takes a value.
    const bool takesValue = !program || !program->ValueName.empty();
    std::string value;
    if (!takesValue) {
      if (equals != std::string::npos) Fail("option " + shown + " takes no value");
    } else if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else {
      // Only a double dash is turned away, so a negative number such as -5 can still follow its
      // option as a separate word.
      if (i + 1 == arguments.size() || arguments[i + 1].rfind("--", 0) == 0) Fail("option " + shown + " needs a value");
      value = arguments[++i];
    }
    if (given.count(longName)) Fail("option --" + longName + " is given twice");
    given[longName] = value;
  }
  return given;
}

// The mode that the options ask for, with the options that cannot go together refused.
TMode ModeOf(const TGiven& given) {
  const auto has = [&](const char* name) { return given.count(name) != 0; };
  if (has("help") || has("version")) {
    // The map holds each option once, so more than one entry means that something came along with
    // --help or --version.
    if (given.size() > 1) Fail(std::string("--") + (has("help") ? "help" : "version") + " takes no other option");
    return has("help") ? TCommandLine::mHelp : TCommandLine::mVersion;
  }
  // Decided before the other modes, so that the clash with them is reported in the roster's own
  // words.
  if (has("roster")) {
    for (const char* other : {"results", "results-csv", "practice", "serve", "print-to-pdf", "print"})
      if (has(other)) Fail(std::string("--roster cannot be given with --") + other);
    if (has("list-classes")) {
      if (has("class") || has("class-folder")) Fail("--list-classes takes only --roster");
      return TCommandLine::mListClasses;
    }
    // --class is not demanded here, as the usage has a form without it for a CSV roster.
    if (!has("class-folder")) Fail("--roster needs --class-folder DIR (or --list-classes)");
    return TCommandLine::mTakeRoster;
  }
  // Only the clash between these two is refused here. For "--results --practice" the mode is
  // mResults, and CheckOptionsGoWith then refuses --practice.
  if (has("results") && has("results-csv")) Fail("--results and --results-csv cannot be given together");
  if (has("results")) return TCommandLine::mResults;
  if (has("results-csv")) return TCommandLine::mResultsCsv;
  if (has("print-to-pdf") && has("print")) Fail("--print-to-pdf and --print cannot be given together");
  const bool printing = has("print-to-pdf") || has("print");
  if (has("practice") && printing) Fail("--practice cannot be given with --print-to-pdf or --print");
  if (has("serve") && (printing || has("practice")))
    Fail("--serve cannot be given with --print-to-pdf, --print or --practice");
  if (has("serve")) return TCommandLine::mServe;
  if (has("practice")) return TCommandLine::mPractice;
  if (has("print-to-pdf")) return TCommandLine::mPrintToPdf;
  // With no option that picks a mode, the window opens. Options that need another mode, such as
  // --class without --roster, are left for CheckOptionsGoWith to refuse.
  return has("print") ? TCommandLine::mPrint : TCommandLine::mWindow;
}

// Every option given goes with the mode, or is refused in the words of what it needs.
void CheckOptionsGoWith(TMode mode, const TGiven& given) {
  const unsigned bit = 1u << mode;
  // The map is sorted by name, so with several misplaced options the alphabetically first is
  // reported, not the first one typed.
  for (const auto& [name, value] : given) {
    const TProgramOption* program = ProgramOption(name);
    const bool settings = mode == TCommandLine::mWindow || mode == TCommandLine::mPractice ||
                          mode == TCommandLine::mServe || mode == TCommandLine::mPrintToPdf ||
                          mode == TCommandLine::mPrint;
    // A null program means a setting, which goes with the five modes that show, serve or print a
    // sheet or practice. "--seed 5" alone gives window mode, whose bit the seed lacks, so it falls
    // through to its refusal.
    if (program ? (program->Modes & bit) != 0 : settings) continue;
    if (mode == TCommandLine::mResults || mode == TCommandLine::mResultsCsv)
      Fail(std::string(mode == TCommandLine::mResults ? "--results" : "--results-csv") +
           " takes only --class-folder, not --" + name);
    if (mode == TCommandLine::mListClasses || mode == TCommandLine::mTakeRoster)
      Fail("--roster takes only --list-classes, --class and --class-folder, not --" + name);
    // program cannot be null here: settings were passed over in the five modes above, and the
    // results and roster modes have already failed. A new mode must join the settings list or get
    // a refusal of its own to keep this true.
    Fail("--" + name + " " + program->Refusal);
  }
}

// The values of the options that every mode checks alike.
void TakeValues(const TGiven& given, TCommandLine& result) {
  // Goes through the settings in their own order, not the order typed, so result.Settings follows
  // the order that UsageText promises. The values are kept as text once checked.
  for (const TSettingOption& setting : SettingOptions()) {
    const auto value = given.find(setting.Option);
    if (value == given.end()) continue;
    // A setting without words is a numeric one, bounded by Low and High; UsageText makes the same
    // distinction.
    if (setting.Words.empty()) CheckNumber(setting.Option, setting.Low, setting.High, value->second);
    else CheckWord(setting.Option, setting.Words, value->second);
    result.Settings.emplace_back(setting.Option, value->second);
  }
  if (given.count("sheets")) result.Sheets = CheckNumber("sheets", 1, kMaxSheets, given.at("sheets"));
  if (given.count("seed")) result.Seed = ParseSeed(given.at("seed"));
  const std::string& exercise = Settings::Exercise.Option;
  if (given.count(exercise)) {
    CheckWord(exercise, Settings::Exercise.Words(), given.at(exercise));
    result.Exercise = Settings::Exercise.ItemOfWord(given.at(exercise))->Value.Kind;
  }
  const std::string& weather = Settings::Weather.Option;
  if (given.count(weather)) {
    CheckWord(weather, Settings::Weather.Words(), given.at(weather));
    // Reads the exercise taken just above, so that block must stay first. The order on the command
    // line does not matter, as both values come from the map.
    if (result.Exercise != exDay) Fail("--weather needs --exercise day");
    result.Weather = Settings::Weather.ItemOfWord(given.at(weather))->Value.Kind;
  }
  const std::string& follow = Settings::FollowMistakes.Option;
  if (given.count(follow)) {
    CheckWord(follow, Settings::FollowMistakes.Words(), given.at(follow));
    result.FollowMistakes = Settings::FollowMistakes.ItemOfWord(given.at(follow))->Value;
  }
  const std::string& kana = Settings::KanaNames.Option;
  if (given.count(kana)) {
    CheckWord(kana, Settings::KanaNames.Words(), given.at(kana));
    result.KanaNames = Settings::KanaNames.ItemOfWord(given.at(kana))->Value;
  }
  if (given.count("class-folder")) result.ClassFolder = NonEmpty(given, "class-folder", "a folder");
  if (given.count("pupil")) result.Pupil = NonEmpty(given, "pupil", "a name");
}

// "ADDRESS", "ADDRESS:PORT", or an IPv6 address alone or as "[ADDRESS]:PORT".
void TakeListen(const std::string& value, TCommandLine& result) {
  const auto refuse = [&] { Fail("--listen needs an IP address and maybe a port (ADDRESS[:PORT]), not \"" + value + "\""); };
  std::string address = value;
  std::optional<std::string> port;
  // Brackets separate an IPv6 address from its port: "[::1]:8080" has its ']' at 4, which gives
  // "::1" and, from 6 on, "8080". After the ']' only the end or a colon is accepted.
  if (value.rfind('[', 0) == 0) {
    const std::size_t close = value.find(']');
    if (close == std::string::npos || (close + 1 < value.size() && value[close + 1] != ':')) refuse();
    address = value.substr(1, close - 1);
    if (close + 1 < value.size()) port = value.substr(close + 2);
  } else if (std::count(value.begin(), value.end(), ':') == 1) {
    address = value.substr(0, value.find(':'));
    port = value.substr(value.find(':') + 1);
  }
  // An in6_addr has room for either family's result. The parsed bytes are not used; the call only
  // tests the form, and since inet_pton looks up no names, a host name is refused.
  in6_addr parsed{};
  if (inet_pton(AF_INET, address.c_str(), &parsed) != 1 && inet_pton(AF_INET6, address.c_str(), &parsed) != 1) refuse();
  result.ListenAddress = address;
  // Without a port, ListenPort keeps the value it already had.
  if (!port) return;
  // "ADDRESS:" leaves an empty port, which is refused. Five digits at most keep stoi in range, and
  // 65536 to 99999 are caught by the comparison below.
  if (port->empty() || port->size() > 5 || !std::all_of(port->begin(), port->end(), [](char c) { return c >= '0' && c <= '9'; }))
    refuse();
  const int number = std::stoi(*port);
  if (number > 65535) Fail("--listen port " + *port + " is outside 0 to 65535");
  result.ListenPort = static_cast<unsigned short>(number);
}

// What each mode takes from its own options.
void TakeModeValues(const TGiven& given, TCommandLine& result) {
  // Runs after CheckOptionsGoWith, so an option found here belongs to the mode. The option that
  // selected the mode is certain to be in the map, which NonEmpty needs.
  switch (result.Mode) {
    case TCommandLine::mResultsCsv:
      result.CsvPath = NonEmpty(given, "results-csv", "a file name or -");
      break;
    case TCommandLine::mListClasses:
    case TCommandLine::mTakeRoster:
      result.RosterPath = NonEmpty(given, "roster", "a file name");
      // Shared by both roster modes, but only mTakeRoster can have a class: ModeOf refuses --class
      // together with --list-classes.
      if (given.count("class")) result.RosterClass = NonEmpty(given, "class", "a class's title or sourcedId");
      break;
    case TCommandLine::mPrintToPdf:
      result.PdfPath = NonEmpty(given, "print-to-pdf", "a file name");
      result.AnswerKey = given.count("answer-key") != 0;
      break;
    case TCommandLine::mPrint:
      if (given.count("printer")) result.PrinterName = given.at("printer");
      result.AnswerKey = given.count("answer-key") != 0;
      break;
    case TCommandLine::mServe:
    case TCommandLine::mWindow:
      if (given.count("listen")) TakeListen(given.at("listen"), result);
      break;
    // The practice and results modes have nothing left to take; their folder and pupil's name were
    // read in TakeValues.
    default:
      break;
  }
}

}  // namespace

// Expects the arguments without the program's name, which would be refused as an unexpected word.
// Values are checked before the options are matched to the mode, so "--sheets 0" alone is reported
// as out of range rather than as needing a print option.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  const TGiven given = SplitArguments(arguments);
  TCommandLine result;
  result.Mode = ModeOf(given);
  if (result.Mode == TCommandLine::mHelp || result.Mode == TCommandLine::mVersion) return result;
  TakeValues(given, result);
  CheckOptionsGoWith(result.Mode, given);
  TakeModeValues(given, result);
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
      "                  [--follow-mistakes on|off] [--class-folder DIR] [settings]\n"
      "       vennicort02 --serve [--listen ADDRESS[:PORT]] [--class-folder DIR] [--exercise read|set|day]\n"
      "                  [--weather W] [--follow-mistakes on|off] [--kana-names on|off] [settings]\n"
      "       vennicort02 --results [--class-folder DIR]\n"
      "       vennicort02 --results-csv FILE [--class-folder DIR]\n"
      "       vennicort02 --roster FILE.zip --list-classes\n"
      "       vennicort02 --roster FILE.zip --class TITLE_OR_ID --class-folder DIR\n"
      "       vennicort02 --roster FILE.csv --class-folder DIR\n"
      "       vennicort02 --help | --version\n"
      "\n"
      "Without options the worksheet window opens. --print-to-pdf writes the sheet into an\n"
      "A4 landscape PDF; --print sends it to the default printer (or QUEUE) as one job.\n"
      "An option's value may also follow it after '=' (--sheets=30).\n"
      "\n"
      "options:\n";
  const auto line = [&text](std::string left, const std::string& help) {
    // Pads the left column to 24 characters, or to two more than its text when that is longer.
    // "--print" is filled up to 24, while "--listen ADDRESS[:PORT]" with its 23 becomes 25, so a
    // gap is left before the help.
    left.resize(std::max<std::size_t>(left.size() + 2, 24), ' ');
    text += "  " + left + help + "\n";
  };
  for (const TProgramOption& option : ProgramOptions()) {
    const std::string names = (option.Short.empty() ? "" : "-" + option.Short + ", ") + "--" + option.Name;
    line(names + (option.ValueName.empty() ? "" : " " + option.ValueName), option.Help);
  }
  text += "settings, applied in this order as if set in the settings panel:\n";
  // The same list and order that TakeValues follows, which is what makes the heading's "in this
  // order" true.
  for (const TSettingOption& setting : SettingOptions()) {
    if (setting.Words.empty())
      line("--" + setting.Option + " N",
           setting.Help + " (" + std::to_string(setting.Low) + " to " + std::to_string(setting.High) + ")");
    else line("--" + setting.Option + " " + Joined(setting.Words), setting.Help);
  }
  return text +
         "A setting that the panel's rules change is reported on stderr.\n"
         "Exit codes: 0 done, 1 printing or writing failed, 2 bad command line.\n";
}
