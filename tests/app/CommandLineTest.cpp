/*
 * Checks the command line on three levels. Some tests hand argument lists to ParseCommandLine and
 * compare the TCommandLine it returns or the message it throws. Others apply parsed settings to a
 * worksheet window in this process and read back its summary line, its gauges and the report of
 * corrections. The rest start the built program through QProcess and look at its exit code, its
 * two output streams and the files it leaves in a temporary folder. There, 2 stands for bad input,
 * 1 for work that failed and 0 for success, even with corrections or warnings.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <sstream>
#include <stdexcept>

#include <unistd.h>
#include <QTemporaryDir>
#include "CommandLine.h"
#include "CommandLineSettings.h"
#include "ResultStore.h"

#include "WorksheetFixture.h"

namespace {

// The list starts at the first real argument, without the program's name, so an empty list is a
// plain start.
TCommandLine Parse(std::vector<std::string> arguments) { return ParseCommandLine(arguments); }

TEST(CommandLine, EveryOptionTakesItsAcceptedValues) {
  // The number options are tried at -20 and 200, the ends of their range, which are still
  // accepted. EachBadInputIsNamedInOneLine takes the neighbours -21 and 201.
  const struct {
    const char* option;
    std::vector<std::string> values;
  } options[] = {{"--numbers", {"10", "20"}},
                 {"--lines", {"1", "2", "5"}},
                 {"--scale-max", {"-20", "0", "200"}},
                 {"--scale-min", {"-20", "73", "200"}},
                 {"--bar", {"red", "blue", "silver", "black", "grey"}},
                 {"--board", {"grey", "white"}},
                 {"--range-max", {"-20", "200"}},
                 {"--range-min", {"-20", "200"}},
                 {"--step", {"10", "5", "1"}},
                 {"--unit", {"do", "celsius"}}};
  for (const auto& option : options)
    for (const std::string& value : option.values) {
      const TCommandLine line = Parse({"--print-to-pdf", "a.pdf", option.option, value});
      // Stops the test here when nothing was parsed, because the next lines read Settings[0].
      ASSERT_EQ(line.Settings.size(), 1u) << option.option << " " << value;
      // Settings keeps an option's name without its dashes: "--lines" with "2" is stored as
      // "lines" and "2".
      EXPECT_EQ("--" + line.Settings[0].first, option.option);
      EXPECT_EQ(line.Settings[0].second, value);
      EXPECT_FALSE(line.IsClassSet());
    }
  // 99 sheets and the seed 18446744073709551615, which is 2^64 - 1 and fills an unsigned 64-bit
  // number, are the largest values accepted. One more of either is among the bad inputs below.
  const TCommandLine classSet = Parse(
      {"--print", "--printer", "SHEET", "--sheets", "99", "--answer-key", "--seed", "18446744073709551615"});
  EXPECT_EQ(classSet.Mode, TCommandLine::mPrint);
  EXPECT_EQ(classSet.PrinterName, "SHEET");
  EXPECT_EQ(classSet.Sheets, 99);
  EXPECT_TRUE(classSet.AnswerKey);
  EXPECT_EQ(classSet.Seed, UINT64_MAX);
  EXPECT_EQ(Parse({}).Mode, TCommandLine::mWindow);
  EXPECT_EQ(Parse({"--help"}).Mode, TCommandLine::mHelp);
  EXPECT_EQ(Parse({"--version"}).Mode, TCommandLine::mVersion);
  // Both ways of giving a value may be mixed in one call. The unit was typed first but stands
  // second, since Settings does not follow the typed order.
  const TCommandLine practice = Parse({"--practice", "--unit", "celsius", "--scale-max=40"});
  EXPECT_EQ(practice.Mode, TCommandLine::mPractice);
  EXPECT_EQ(practice.Settings,
            (std::vector<std::pair<std::string, std::string>>{{"scale-max", "40"}, {"unit", "celsius"}}));
  EXPECT_EQ(Parse({"--practice", "--seed", "7", "--exercise", "set"}).Seed, 7u)
      << "a class gets the same questions";
  // Following mistakes is on unless switched off, while the kana names are off unless switched on,
  // so both the default and the opposite word are tried for each.
  EXPECT_TRUE(Parse({"--practice"}).FollowMistakes) << "rounds follow each pupil's misreadings";
  EXPECT_FALSE(Parse({"--serve", "--follow-mistakes", "off"}).FollowMistakes);
  EXPECT_TRUE(Parse({"--follow-mistakes=on"}).FollowMistakes);
  EXPECT_FALSE(Parse({"--serve"}).KanaNames) << "the pages show the list's names";
  EXPECT_TRUE(Parse({"--serve", "--kana-names", "on"}).KanaNames);
  EXPECT_FALSE(Parse({"--kana-names=off"}).KanaNames);
  EXPECT_EQ(Parse({"--practice", "--exercise", "day", "--weather", "rainy"}).Weather, wtRainy)
      << "a class practises the same weather";
  const TCommandLine window = Parse({"--scale-max", "200", "--unit", "celsius"});
  EXPECT_EQ(window.Mode, TCommandLine::mWindow) << "settings alone open the worksheet with them";
  EXPECT_EQ(window.Settings.size(), 2u);
  EXPECT_EQ(Parse({"-h"}).Mode, TCommandLine::mHelp);
  EXPECT_EQ(Parse({"-v"}).Mode, TCommandLine::mVersion);
  // The parser hands the name on exactly as typed, dots and slashes included.
  const TCommandLine pupil = Parse({"--practice", "--pupil", "../x/はなこ", "--class-folder", "/srv/3-1"});
  EXPECT_EQ(pupil.Pupil, "../x/はなこ") << "a name is only ever a name";
  EXPECT_EQ(pupil.ClassFolder, "/srv/3-1");
  EXPECT_EQ(Parse({"--results", "--class-folder=/srv/3-1"}).Mode, TCommandLine::mResults);
  const TCommandLine day = Parse({"--print-to-pdf", "a.pdf", "--exercise", "day", "--weather", "rainy"});
  EXPECT_EQ(day.Exercise, exDay);
  EXPECT_EQ(day.Weather, wtRainy);
  EXPECT_TRUE(day.IsClassSet()) << "a day sheet prints as a class set of one";
  // The word "random" is accepted like a weather, but Weather then tests as false: no particular
  // weather is fixed.
  EXPECT_FALSE(Parse({"--print-to-pdf", "a.pdf", "--exercise", "day", "--weather", "random"}).Weather);
  // A lone dash counts as a value here, not as an option, and is kept as typed. The process tests
  // below show that it sends the CSV to standard output.
  const TCommandLine csv = Parse({"--results-csv", "-"});
  EXPECT_EQ(csv.Mode, TCommandLine::mResultsCsv);
  EXPECT_EQ(csv.CsvPath, "-");
  const TCommandLine serve = Parse({"--serve", "--class-folder", "/srv/3-1", "--exercise", "day", "--weather", "sunny",
                                    "--unit", "celsius"});
  EXPECT_EQ(serve.Mode, TCommandLine::mServe);
  EXPECT_EQ(serve.Exercise, exDay);
  EXPECT_EQ(serve.Weather, wtSunny);
  EXPECT_EQ(serve.ClassFolder, "/srv/3-1");
  EXPECT_EQ(serve.Settings.size(), 1u);
  EXPECT_FALSE(serve.ListenAddress) << "the machine's private addresses";
  // An IPv6 address has colons of its own, so a port can follow it only after brackets: "::1" is
  // all address, while "[fe80::1]:65535" splits into fe80::1 and 65535. The brackets do not stay
  // in the address, and without a port ListenPort is empty, which differs from a given port of 0.
  const struct {
    const char* given;
    const char* address;
    std::optional<unsigned short> port;
  } listens[] = {{"192.168.1.23", "192.168.1.23", std::nullopt}, {"192.168.1.23:8931", "192.168.1.23", 8931},
                 {"0.0.0.0:1", "0.0.0.0", 1},                     {"::1", "::1", std::nullopt},
                 {"[fe80::1]:65535", "fe80::1", 65535},           {"[::1]", "::1", std::nullopt}};
  for (const auto& listen : listens) {
    const TCommandLine line = Parse({"--serve", "--listen", listen.given});
    EXPECT_EQ(line.ListenAddress, listen.address) << listen.given;
    EXPECT_EQ(line.ListenPort, listen.port) << listen.given;
  }
}

// A value may follow its option after "=", as with every program on this system.
TEST(CommandLine, AValueMayFollowItsOptionAfterAnEqualsSign) {
  // The value is whatever follows the equals sign, so the space in "a b.pdf" stays and the minus
  // of -20 does not make it look like an option.
  const TCommandLine line =
      Parse({"--print-to-pdf=a b.pdf", "--sheets=30", "--scale-max=-20", "--unit=celsius"});
  EXPECT_EQ(line.Mode, TCommandLine::mPrintToPdf);
  EXPECT_EQ(line.PdfPath, "a b.pdf");
  EXPECT_EQ(line.Sheets, 30);
  EXPECT_EQ(line.Settings,
            (std::vector<std::pair<std::string, std::string>>{{"scale-max", "-20"}, {"unit", "celsius"}}));
}

TEST(CommandLine, SettingsComeInTheirFixedOrder) {
  // The window's handlers check one setting against others: the range minimum is held against the
  // scale, the step and the range maximum. The list therefore has one order however it was typed;
  // --range-min comes first here and ends up last.
  const TCommandLine line = Parse({"--range-min", "5", "--step", "1", "--unit", "celsius", "--scale-max",
                                   "80", "--print-to-pdf", "a.pdf", "--numbers", "20"});
  std::vector<std::string> names;
  for (const auto& setting : line.Settings) names.push_back(setting.first);
  EXPECT_EQ(names, (std::vector<std::string>{"numbers", "scale-max", "unit", "step", "range-min"}));
}

TEST(CommandLine, EachBadInputIsNamedInOneLine) {
  // Most limits are tried one step outside, such as 0 and 100 sheets or port 65536. A number of
  // very many digits is answered for --range-min like text that is no number, while a seed of 2^64
  // is told its limit. In "--print-to-pdf --sheets 5" the word after the first option is an option
  // itself, so it is not swallowed as a file name, although values such as -20 and a lone dash are
  // taken. The short forms -h and -v are reported under the long name --help.
  const struct {
    std::vector<std::string> arguments;
    // Only a part of the message, looked for anywhere in it, so the words around it may change
    // without breaking a case.
    const char* named;
  } cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"sheet.pdf"}, "unexpected argument \"sheet.pdf\""},
      {{"--print-to-pdf"}, "--print-to-pdf needs a value"},
      {{"--print-to-pdf", "a.pdf", "--sheets"}, "--sheets needs a value"},
      {{"--print-to-pdf", "a.pdf", "--answer-key", "yes"}, "unexpected argument \"yes\""},
      {{"--print-to-pdf", "a.pdf", "--sheets", "0"}, "--sheets 0 is outside 1 to 99"},
      {{"--print-to-pdf", "a.pdf", "--sheets", "100"}, "--sheets 100 is outside 1 to 99"},
      {{"--print-to-pdf", "a.pdf", "--sheets", "3.5"}, "--sheets needs a whole number"},
      {{"--print-to-pdf", "a.pdf", "--scale-max", "201"}, "--scale-max 201 is outside -20 to 200"},
      {{"--print-to-pdf", "a.pdf", "--range-min", "-21"}, "--range-min -21 is outside -20 to 200"},
      {{"--print-to-pdf", "a.pdf", "--range-min", "99999999999999"}, "--range-min needs a whole number"},
      {{"--print-to-pdf", "a.pdf", "--numbers", "15"}, "--numbers takes 10|20, not \"15\""},
      {{"--print-to-pdf", "a.pdf", "--unit", "℃"}, "--unit takes do|celsius"},
      {{"--print-to-pdf", "a.pdf", "--seed", "-1"}, "--seed needs a whole number"},
      {{"--print-to-pdf", "a.pdf", "--seed", "18446744073709551616"}, "is above 18446744073709551615"},
      {{"--print-to-pdf", "a.pdf", "--bar", "red", "--bar", "blue"}, "option --bar is given twice"},
      {{"--print-to-pdf", "a.pdf", "--print"}, "cannot be given together"},
      {{"--print-to-pdf", "a.pdf", "--printer", "SHEET"}, "--printer needs --print"},
      {{"--sheets", "5"}, "--sheets needs --print-to-pdf FILE or --print"},
      {{"--help", "--print"}, "--help takes no other option"},
      {{"-h", "-v"}, "--help takes no other option"},
      {{"-x"}, "unknown option -x"},
      {{"--practice", "--sheets", "5"}, "--sheets needs --print-to-pdf FILE or --print"},
      {{"--seed", "5"}, "--seed needs --print-to-pdf FILE or --print"},
      {{"--exercise", "set"}, "--exercise needs --print-to-pdf FILE or --print"},
      {{"--practice", "--print"}, "--practice cannot be given with --print-to-pdf or --print"},
      {{"--print-to-pdf", "--sheets", "5"}, "option --print-to-pdf needs a value"},
      {{"--print-to-pdf=a.pdf", "--answer-key=yes"}, "option --answer-key takes no value"},
      {{"--print-to-pdf=a.pdf", "--sheets=150"}, "--sheets 150 is outside 1 to 99"},
      {{"--print-to-pdf=a.pdf", "--lines="}, "--lines takes 1|2|5, not \"\""},
      {{"--print-to-pdf", "a.pdf", "--weather", "sunny"}, "--weather needs --exercise day"},
      {{"--print-to-pdf", "a.pdf", "--exercise", "day", "--weather", "snowy"}, "--weather takes sunny|cloudy|rainy|random"},
      {{"--practice", "--follow-mistakes", "no"}, "--follow-mistakes takes on|off"},
      {{"--print-to-pdf", "a.pdf", "--follow-mistakes", "off"}, "--follow-mistakes is for the practice, not for printing"},
      {{"--serve", "--kana-names", "yes"}, "--kana-names takes on|off"},
      {{"--practice", "--kana-names", "on"}, "--kana-names is for the class's pages (--serve, or from the sheet's menu)"},
      {{"--pupil", "はなこ"}, "--pupil needs --practice"},
      {{"--practice", "--pupil="}, "--pupil needs a name"},
      {{"--results", "--class-folder="}, "--class-folder needs a folder"},
      {{"--results", "--results-csv", "a.csv"}, "cannot be given together"},
      {{"--results", "--unit", "celsius"}, "--results takes only --class-folder, not --unit"},
      {{"--results-csv", "a.csv", "--practice"}, "--results-csv takes only --class-folder, not --practice"},
      {{"--print-to-pdf", "a.pdf", "--class-folder", "/srv"}, "--class-folder is for the practice window"},
      {{"--serve", "--print"}, "--serve cannot be given with --print-to-pdf, --print or --practice"},
      {{"--serve", "--practice"}, "--serve cannot be given with --print-to-pdf, --print or --practice"},
      {{"--practice", "--listen", "127.0.0.1"}, "--listen needs --serve"},
      {{"--serve", "--pupil", "はなこ"}, "--pupil needs --practice"},
      {{"--serve", "--listen", "school"}, "--listen needs an IP address and maybe a port (ADDRESS[:PORT]), not \"school\""},
      {{"--serve", "--listen", "10.0.0.1:"}, "--listen needs an IP address"},
      {{"--serve", "--listen", "10.0.0.1:80a"}, "--listen needs an IP address"},
      {{"--serve", "--listen", "10.0.0.1:123456"}, "--listen needs an IP address"},
      {{"--serve", "--listen", "10.0.0.1:65536"}, "--listen port 65536 is outside 0 to 65535"},
      {{"--serve", "--listen", "[::1"}, "--listen needs an IP address"},
      {{"--serve", "--listen", "[::1]8080"}, "--listen needs an IP address"},
      {{"--serve", "--listen", "300.1.1.1"}, "--listen needs an IP address"},
      {{"--roster", "r.zip"}, "--roster needs --class-folder DIR (or --list-classes)"},
      {{"--list-classes"}, "--list-classes needs --roster FILE.zip"},
      {{"--class", "4年2組", "--class-folder", "/srv"}, "--class needs --roster FILE.zip and --class-folder DIR"},
      {{"--roster", "r.zip", "--list-classes", "--class", "4年2組"}, "--list-classes takes only --roster"},
      {{"--roster", "r.zip", "--results"}, "--roster cannot be given with --results"},
      {{"--roster", "r.zip", "--class-folder", "/srv", "--unit", "celsius"},
       "--roster takes only --list-classes, --class and --class-folder, not --unit"},
      {{"--roster=", "--class-folder", "/srv"}, "--roster needs a file name"},
  };
  for (const auto& c : cases) {
    try {
      Parse(c.arguments);
      // Reached only when Parse did not throw. The failure is recorded and the loop goes on, so
      // one run shows every case that was wrongly accepted. An exception of a type other than
      // std::invalid_argument is not caught here and ends the test as failed.
      ADD_FAILURE() << "accepted: " << c.named;
    } catch (const std::invalid_argument& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.named), std::string::npos) << message;
      // The message itself carries no line break. The process tests count exactly one on standard
      // error, the one that ends the printed line.
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
  }
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own, with the
// fixture's Form and Summary().
class CommandLineSettings : public WorksheetFixture {};

TEST_F(CommandLineSettings, RunThroughThePanelsHandlersAndReportCorrections) {
  std::ostringstream report;
  // The step of 10 asks for a gap of 5 * 10 = 50 between the range fields. With the maximum at
  // 120, a minimum of 100 leaves only 20, so its handler moves it to 90, 80 and 70, where 120 - 70
  // = 50 is enough. This works out only if the step and the maximum are set before the minimum.
  // Every other value is kept as given, so the report has a single line.
  ApplySettings(*Form,
                Parse({"--print-to-pdf", "a.pdf", "--numbers",   "20",      "--lines", "5",
                       "--scale-max",    "150",   "--scale-min", "-10",     "--bar",   "blue",
                       "--board",        "white", "--unit",      "celsius", "--step",  "10",
                       "--range-max",    "120",   "--range-min", "100"})
                    .Settings,
                report);
  EXPECT_EQ(Summary(),
            "目盛の数字:20度ごと, 線:5度ごと, 目盛の最大値:150, 最小値:-10, 温度の最大値:120, "
            "最小値:70, 乱数発生の刻み:10度, 棒の色:青, 単位:℃");
  // The board's colour has no fragment in the summary line, so a gauge has to be asked. The
  // handler sets all gauges alike, so one is enough.
  EXPECT_EQ(Form->Gauge(3)->BoardColor(), clWhite);
  EXPECT_EQ(Form->Gauge(3)->ValueMax(), 150);
  EXPECT_EQ(report.str(), "vennicort02: --range-min 100 became 70 by the settings' rules\n");
}

// A random range left reaching beyond the scale: brought inside where no range option
// was given, kept and warned about where one was.
TEST_F(CommandLineSettings, KeepTheRandomRangeInsideTheScaleUnlessItWasGiven) {
  // The window starts with the scale -20..50 and the range 0..50, as the reports show. A scale
  // maximum of 40 cuts that range to 0..40, and a scale minimum of 10 lifts its lower end to 10.
  // In the third case the given maximum of 50 is what the field already holds, so its text does
  // not change and the handler that would lower it is not started; the range stays and is warned
  // about. A scale up to 60 still holds 0..50, so nothing is reported.
  const struct {
    std::vector<std::string> options;
    const char* summaryRange;
    const char* report;
  } cases[] = {
      {{"--scale-max", "40"},
       "温度の最大値:40, 最小値:0",
       "vennicort02: the random range 0..50 reached beyond the scale -20..40 and became 0..40 by the "
       "settings' "
       "rules\n"},
      {{"--scale-min", "10", "--range-max", "30"},
       "温度の最大値:30, 最小値:10",
       "vennicort02: the random range 0..30 reached beyond the scale 10..50 and became 10..30 by the "
       "settings' "
       "rules\n"},
      {{"--scale-max", "40", "--range-max", "50"},
       "温度の最大値:50, 最小値:0",
       "vennicort02: warning: the random range 0..50 is not inside the scale -20..40; gauges stop at the "
       "scale's "
       "ends (set --range-min and --range-max inside it)\n"},
      {{"--scale-max", "60", "--unit", "celsius"}, "温度の最大値:50, ", ""},
  };
  for (const auto& c : cases) {
    // Each case needs a new window, because the scale and range set by the case before would
    // otherwise be the starting point of the next.
    Form = std::make_unique<TFormVennicort02>(nullptr);
    // These two words only make the list one for printing. Just the Settings are passed on, so no
    // a.pdf is written.
    std::vector<std::string> arguments{"--print-to-pdf", "a.pdf"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    std::ostringstream report;
    ApplySettings(*Form, Parse(arguments).Settings, report);
    // The label is the value of the case's first option, so each case must give at least one
    // option with its value.
    EXPECT_EQ(report.str(), c.report) << c.options[1];
    EXPECT_NE(Summary().find(c.summaryRange), std::string::npos) << Summary();
  }
}

// The program itself: the right stream, the exit code, one line, no file.
class CommandLineProcess : public ::testing::Test {
 protected:
  struct TResult {
    int ExitCode;
    QString Out, Err;
    // The bytes as they came, so that a byte-order mark can be checked without any decoding in
    // between.
    QByteArray RawOut;
  };
  // Starts the program, waits up to 60 seconds for its end and then collects what it wrote. setUp
  // runs before the start, because the environment, a redirected output and a child modifier take
  // effect only when they are set by then.
  TResult Run(const QStringList& arguments, const std::function<void(QProcess&)>& setUp = {}) {
    QProcess process;
    if (setUp) setUp(process);
    // The arguments go to the program as a list, without a shell, so spaces and Japanese names
    // need no quoting.
    process.start(VENNICORT_EXE, arguments);
    process.waitForFinished(60000);
    // Reading empties the process's buffer, so the output is read once and used for both Out and
    // RawOut.
    const QByteArray out = process.readAllStandardOutput();
    return {process.exitCode(), QString::fromUtf8(out), QString::fromUtf8(process.readAllStandardError()), out};
  }
  // GoogleTest builds a new fixture object for each test, so every test starts with an empty
  // folder of its own, which is removed when the object goes.
  QTemporaryDir Folder;
};

TEST_F(CommandLineProcess, BadInputExits2WithOneLineAndWritesNothing) {
  const QString path = Folder.filePath("sheet.pdf");
  // One case each for a number out of range, a word that is no choice, text that is no number and
  // an unknown option. The file name itself is usable in all four, so a sheet could have been
  // written.
  for (const QStringList& arguments :
       {QStringList{"--print-to-pdf", path, "--sheets", "0"},
        QStringList{"--print-to-pdf", path, "--lines", "3"},
        QStringList{"--print-to-pdf", path, "--seed", "x"}, QStringList{"--print-to-pdf", path, "--what"}}) {
    const TResult result = Run(arguments);
    EXPECT_EQ(result.ExitCode, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(result.Err.startsWith("vennicort02: ")) << result.Err.toStdString();
    EXPECT_EQ(result.Err.count('\n'), 1) << result.Err.toStdString();
    EXPECT_TRUE(result.Out.isEmpty());
    // Looks at the whole folder instead of the one path, so a partly written file under another
    // name would show too. Checked after each run, it tells which arguments left something.
    EXPECT_TRUE(QDir(Folder.path()).isEmpty()) << arguments.join(' ').toStdString();
  }
}

// Without a display: the join address on stdout, serving until SIGTERM, then 0; a port
// that another program holds is one line and 1.
TEST_F(CommandLineProcess, ServingWithoutADisplayEndsCalmlyOnSigterm) {
  QProcess serving;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Each of these variables could lead Qt to a display or to a chosen platform plugin, so all
  // three have to go.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  // What the class keeps to be taken up again stays out of the user's own data.
  const QTemporaryDir data;
  environment.insert("XDG_DATA_HOME", data.path());
  serving.setProcessEnvironment(environment);
  // Port 0 lets the system pick a free port, so the test cannot collide with a server already
  // running. The port in use is then known only from the printed address.
  serving.start(VENNICORT_EXE, {"--serve", "--listen", "127.0.0.1:0", "--class-folder", Folder.path()});
  // This returns as soon as some bytes arrive, perhaps less than a line, so the loop below waits
  // for the whole line. If the test stops here, the QProcess destructor ends the program.
  ASSERT_TRUE(serving.waitForReadyRead(20000));
  while (!serving.canReadLine()) serving.waitForReadyRead(1000);
  const QString address = QString::fromUtf8(serving.readLine()).trimmed();
  EXPECT_TRUE(QRegularExpression("^http://127\\.0\\.0\\.1:[0-9]+/[a-z2-9]{8}/$").match(address).hasMatch())
      << address.toStdString();
  const QString port = address.section(':', 2).section('/', 0, 0);
  // Must run while the first server still holds the port. It gets the same environment, so it too
  // has no display and keeps its data in the temporary folder.
  const TResult taken = Run({"--serve", "--listen", "127.0.0.1:" + port}, [&](QProcess& other) { other.setProcessEnvironment(environment); });
  EXPECT_EQ(taken.ExitCode, 1);
  // Only the start is compared, since the reason that follows is not fixed here.
  EXPECT_TRUE(taken.Err.startsWith("vennicort02: cannot listen on 127.0.0.1:" + port + ": ")) << taken.Err.toStdString();
  EXPECT_EQ(taken.Err.count('\n'), 1);
  serving.terminate();
  ASSERT_TRUE(serving.waitForFinished(20000));
  // terminate() sends SIGTERM, which ends a process that does not handle it. Qt reports such a
  // death as CrashExit, so NormalExit shows that the program took the signal and ended by itself.
  EXPECT_EQ(serving.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(serving.exitCode(), 0);
  EXPECT_TRUE(serving.readAllStandardError().isEmpty());
}

TEST_F(CommandLineProcess, HelpAndVersionGoToStdoutAndExit0) {
  const TResult help = Run({"--help"});
  EXPECT_EQ(help.ExitCode, 0);
  EXPECT_TRUE(help.Out.startsWith("usage: vennicort02"));
  EXPECT_TRUE(help.Out.contains("--answer-key"));
  EXPECT_TRUE(help.Err.isEmpty());
  const TResult version = Run({"--version"});
  EXPECT_EQ(version.ExitCode, 0);
  // Only the start of the number is compared, so a later 1.x passes as well.
  EXPECT_TRUE(version.Out.startsWith("vennicort02 1."));
}

// The results as CSV without a display; a folder that is not there is said in one line.
TEST_F(CommandLineProcess, ResultsAsCsvGoToTheFileOrStdout) {
  TRoundRecord record;
  record.Pupil = "はなこ";
  record.Time = "2026-12-15T09:40:02+09:00";
  record.Answers = {{25, "25", mkRight}};
  // The record is written by the same class that the program reads with, so the test needs no
  // knowledge of the file format. Record also makes the folder, which does not exist yet, and
  // returns an empty string on success.
  ASSERT_EQ(TResultStore(Folder.filePath("class").toStdString()).Record(record), "");
  const TResult out = Run({"--results-csv", "-", "--class-folder", Folder.filePath("class")});
  EXPECT_EQ(out.ExitCode, 0) << out.Err.toStdString();
  // These three bytes are U+FEFF in UTF-8, by which spreadsheet programs recognise the encoding of
  // the Japanese names.
  EXPECT_TRUE(out.RawOut.startsWith("\xEF\xBB\xBF")) << "a byte-order mark first";
  EXPECT_TRUE(out.Out.contains("はなこ"));
  const QString file = Folder.filePath("results.csv");
  EXPECT_EQ(Run({"--results-csv", file, "--class-folder", Folder.filePath("class")}).ExitCode, 0);
  EXPECT_TRUE(QFile::exists(file));
  const TResult missing = Run({"--results-csv", "-", "--class-folder", Folder.filePath("none")});
  EXPECT_EQ(missing.ExitCode, 1);
  EXPECT_TRUE(missing.Err.startsWith("vennicort02: no results folder")) << missing.Err.toStdString();
  EXPECT_EQ(missing.Err.count('\n'), 1);
  // The CSV written above serves as a path that exists but is no folder, so this run must come
  // after the one that makes it.
  const TResult unlistable = Run({"--results-csv", "-", "--class-folder", file});
  EXPECT_EQ(unlistable.ExitCode, 1);
  EXPECT_EQ(unlistable.Err, "vennicort02: cannot read the folder " + file + ": Not a directory\n")
      << "a file where the folder should be is no empty class";
  // Not even the byte-order mark may go out before the folder has been read.
  EXPECT_TRUE(unlistable.RawOut.isEmpty());
}

// The teacher learns which files were left out of the CSV, one line each.
TEST_F(CommandLineProcess, ResultsAsCsvNameEveryFileLeftOut) {
  const std::string folder = Folder.filePath("class").toStdString();
  // One readable record, so that the export has something to deliver beside the two files it
  // leaves out.
  ASSERT_EQ(TResultStore(folder).Record(TRoundRecord{}), "");
  // A named pipe with a name like a record's. Opening it for reading in the usual way would wait
  // for a writer that never comes, and the program would hang, so its type has to be found out
  // first.
  ASSERT_EQ(mkfifo((folder + "/round-pipe.txt").c_str(), 0600), 0);
  QFile cut(QString::fromStdString(folder + "/round-cut.txt"));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  // This line and nothing after it: the file can be opened and read, but it holds no whole record.
  cut.write("vennicort02 round 1\n");
  // QFile buffers what is written; closing puts it on disk before the program starts.
  cut.close();
  const TResult result = Run({"--results-csv", "-", "--class-folder", QString::fromStdString(folder)});
  // Files left out do not make the export fail; they are only named on standard error.
  EXPECT_EQ(result.ExitCode, 0);
  // The count comes first, then the files by name: round-cut.txt stands before round-pipe.txt
  // although the pipe was made first. That fixed order allows the whole text to be compared.
  EXPECT_EQ(result.Err.toStdString(),
            "vennicort02: 2 record(s) in " + folder + " could not be read and were left out\n" +
                "vennicort02: left out " + folder +
                "/round-cut.txt: damaged, or not a record of this version\n" + "vennicort02: left out " +
                folder + "/round-pipe.txt: not a regular file\n");
}

// Standard output that takes nothing is said, not taken for done.
TEST_F(CommandLineProcess, ResultsAsCsvThatStdoutCannotTakeAreOneLineAndExit1) {
  // The folder holds a readable record, so only the writing can fail in these runs.
  ASSERT_EQ(TResultStore(Folder.filePath("class").toStdString()).Record(TRoundRecord{}), "");
  // /dev/full can be opened like any device but refuses every write for lack of space. The
  // modifier of the second case runs in the child process before the program is loaded, so it
  // closes the child's standard output and not the test's.
  const struct {
    const char* Name;
    std::function<void(QProcess&)> SetUp;
    const char* Reason;
  } cases[] = {
      {"a full device", [](QProcess& process) { process.setStandardOutputFile("/dev/full"); },
       "No space left on device"},
      {"a closed stream",
       [](QProcess& process) { process.setChildProcessModifier([] { close(STDOUT_FILENO); }); },
       "Bad file descriptor"},
  };
  for (const auto& c : cases) {
    const TResult result = Run({"--results-csv", "-", "--class-folder", Folder.filePath("class")}, c.SetUp);
    EXPECT_EQ(result.ExitCode, 1) << c.Name;
    EXPECT_EQ(result.Err.toStdString(),
              std::string("vennicort02: cannot write the CSV to standard output: ") + c.Reason + "\n")
        << c.Name;
  }
}

TEST_F(CommandLineProcess, ADaySheetThatTheSettingsCannotHoldIsOneLineAndNoFile) {
  const QString path = Folder.filePath("day.pdf");
  const TResult result = Run({"--print-to-pdf", path, "--exercise", "day", "--lines", "5"});
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_TRUE(result.Err.startsWith("vennicort02: the settings cannot hold such a day")) << result.Err.toStdString();
  EXPECT_EQ(result.Err.count('\n'), 1);
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(CommandLineProcess, ACorrectedSettingIsReportedAndNoError) {
  const QString path = Folder.filePath("sheet.pdf");
  // The scale maximum of 30 is in place when the range maximum of 45 arrives, so the field's
  // handler lowers 45 to 30. The range becomes 0..30, which lies inside the scale, so no second
  // line follows.
  const TResult result = Run({"--print-to-pdf", path, "--scale-max", "30", "--range-max", "45"});
  EXPECT_EQ(result.ExitCode, 0);
  // The report goes to standard error even though the run succeeds and the sheet is written.
  EXPECT_EQ(result.Err, "vennicort02: --range-max 45 became 30 by the settings' rules\n");
  EXPECT_TRUE(QFile::exists(path));
}

}  // namespace

namespace {

TEST_F(CommandLineProcess, ReadSheetsWithAStepFinerThanTheLinesAreWarnedOf) {
  const QString path = Folder.filePath("sheet.pdf");
  // With a step of 1 a temperature such as 23 can be drawn, which lies between the lines at 20 and
  // 25. That is allowed, so the sheet is still made and the warning leaves the exit code at 0.
  const TResult read = Run({"--print-to-pdf", path, "--lines", "5", "--step", "1"});
  EXPECT_EQ(read.ExitCode, 0);
  EXPECT_TRUE(read.Err.contains("fall between the scale lines every 5")) << read.Err.toStdString();
  EXPECT_EQ(read.Err.count('\n'), 1) << read.Err.toStdString();
  // The same lines and step again, so the exercise alone decides whether the warning appears.
  const TResult set = Run({"--print-to-pdf", path, "--lines", "5", "--step", "1", "--exercise", "set"});
  EXPECT_TRUE(set.Err.isEmpty()) << "set sheets keep to the lines: " << set.Err.toStdString();
}

}  // namespace
