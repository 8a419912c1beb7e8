#include "CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>

namespace {

struct TOptionRule {
  bool TakesValue;
  std::vector<std::string> Choices;  // empty: a whole number between Low and High
  long long Low = 0, High = 0;
};

const std::map<std::string, TOptionRule>& Rules() {
  static const std::map<std::string, TOptionRule> rules = {
      {"print-to-pdf", {true, {}}},
      {"print", {false, {}}},
      {"printer", {true, {}}},
      {"sheets", {true, {}, 1, 99}},
      {"answer-key", {false, {}}},
      {"seed", {true, {}}},
      {"help", {false, {}}},
      {"version", {false, {}}},
      {"numbers", {true, {"10", "20"}}},
      {"lines", {true, {"1", "2", "5"}}},
      {"scale-max", {true, {}, -20, 200}},
      {"scale-min", {true, {}, -20, 200}},
      {"bar", {true, {"red", "blue", "silver", "black", "grey"}}},
      {"board", {true, {"grey", "white"}}},
      {"range-max", {true, {}, -20, 200}},
      {"range-min", {true, {}, -20, 200}},
      {"step", {true, {"10", "5", "1"}}},
      {"unit", {true, {"do", "celsius"}}},
  };
  return rules;
}

[[noreturn]] void Fail(const std::string& message) { throw std::invalid_argument(message); }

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

void CheckValue(const std::string& name, const TOptionRule& rule, const std::string& value) {
  if (!rule.Choices.empty()) {
    if (std::find(rule.Choices.begin(), rule.Choices.end(), value) != rule.Choices.end()) return;
    std::string choices;
    for (const std::string& choice : rule.Choices) choices += (choices.empty() ? "" : "|") + choice;
    Fail("--" + name + " takes " + choices + ", not \"" + value + "\"");
  }
  if (rule.Low == rule.High) return;
  const std::string range = std::to_string(rule.Low) + " to " + std::to_string(rule.High);
  if (!IsWholeNumber(value) || value.size() > 11)
    Fail("--" + name + " needs a whole number from " + range + ", not \"" + value + "\"");
  const long long number = std::stoll(value);
  if (number < rule.Low || number > rule.High)
    Fail("--" + name + " " + value + " is outside " + range);
}

}  // namespace

const std::vector<std::string>& ChoicesOf(const std::string& option) {
  static const std::vector<std::string> none;
  const auto rule = Rules().find(option);
  return rule == Rules().end() ? none : rule->second.Choices;
}

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  TCommandLine result;
  std::map<std::string, std::string> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.rfind("--", 0) != 0) Fail("unexpected argument \"" + argument + "\"");
    const std::string name = argument.substr(2);
    const auto rule = Rules().find(name);
    if (rule == Rules().end()) Fail("unknown option " + argument);
    if (given.count(name)) Fail("option " + argument + " is given twice");
    std::string value;
    if (rule->second.TakesValue) {
      if (i + 1 == arguments.size() || arguments[i + 1].rfind("--", 0) == 0)
        Fail("option " + argument + " needs a value");
      value = arguments[++i];
      CheckValue(name, rule->second, value);
    }
    given[name] = value;
  }

  if (given.count("help") || given.count("version")) {
    if (given.size() > 1) Fail(std::string("--") + (given.count("help") ? "help" : "version") + " takes no other option");
    result.Mode = given.count("help") ? TCommandLine::mHelp : TCommandLine::mVersion;
    return result;
  }
  const bool toPdf = given.count("print-to-pdf") != 0, toPrinter = given.count("print") != 0;
  if (toPdf && toPrinter) Fail("--print-to-pdf and --print cannot be given together");
  if (!toPdf && !toPrinter) {
    if (!given.empty()) Fail("option --" + given.begin()->first + " needs --print-to-pdf FILE or --print");
    return result;
  }
  if (given.count("printer") && !toPrinter) Fail("--printer needs --print");
  result.Mode = toPdf ? TCommandLine::mPrintToPdf : TCommandLine::mPrint;
  if (toPdf) {
    result.PdfPath = given["print-to-pdf"];
    if (result.PdfPath.empty()) Fail("--print-to-pdf needs a file name");
  }
  if (given.count("printer")) result.PrinterName = given["printer"];
  if (given.count("sheets")) result.Sheets = std::stoi(given["sheets"]);
  result.AnswerKey = given.count("answer-key") != 0;
  if (given.count("seed")) result.Seed = ParseSeed(given["seed"]);
  for (const std::string& name : kSettingOrder)
    if (given.count(name)) result.Settings.emplace_back(name, given[name]);
  return result;
}

std::string UsageText() {
  return "usage: vennicort02\n"
         "       vennicort02 --print-to-pdf FILE [options]\n"
         "       vennicort02 --print [--printer QUEUE] [options]\n"
         "       vennicort02 --help | --version\n"
         "\n"
         "Without options the worksheet window opens. --print-to-pdf writes the sheet into an\n"
         "A4 landscape PDF; --print sends it to the default printer (or QUEUE) as one job.\n"
         "\n"
         "options:\n"
         "  --sheets N          a class set of N sheets (1 to 99), each numbered\n"
         "  --answer-key        add the answer key after the sheets\n"
         "  --seed S            repeatable temperatures (0 to 18446744073709551615)\n"
         "settings, applied in this order as if set in the settings panel:\n"
         "  --numbers 10|20     --lines 1|2|5\n"
         "  --scale-max N       --scale-min N        (-20 to 200)\n"
         "  --bar red|blue|silver|black|grey         --board grey|white\n"
         "  --unit do|celsius   --step 10|5|1\n"
         "  --range-max N       --range-min N        (-20 to 200)\n"
         "A setting that the panel's rules change is reported on stderr.\n"
         "Exit codes: 0 done, 1 printing failed, 2 bad command line.\n";
}
