#include <unistd.h>
#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "Application.h"
#include "CommandLine.h"
#include "CommandLineSettings.h"
#include "Headless.h"
#include "OneLine.h"
#include "ReplaceFile.h"
#include "ResultStore.h"
#include "ResultsCsv.h"
#include "RosterFile.h"
#include "RosterImport.h"
#include "OpenClass.h"
#include "ServeHeadless.h"
#include "UnitClass.h"
#include "SheetWindows.h"
#include "UnitPractice.h"
#include "UnitResults.h"
#include "UnitVennicort03.h"
#include "WriteAll.h"

namespace {

// On the command line only the program's own lines may reach stderr.
void DropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

std::filesystem::path ResultsFolder(const TCommandLine& commandLine) {
  return commandLine.ClassFolder.empty() ? TResultStore::DefaultFolder()
                                         : std::filesystem::path(commandLine.ClassFolder);
}

TFormVennicort02& CreateSheet(TResultsFolder& results, const TCommandLine& commandLine) {
  FormVennicort02 = Application().CreateForm<TFormVennicort02>();
  // A seed gives every pupil the same rounds, whatever each misreads.
  FormVennicort02->SetFollowMistakes(commandLine.FollowMistakes && !commandLine.Seed);
  FormVennicort02->SetKanaNames(commandLine.KanaNames);
  BindSheetWindows(*FormVennicort02, results, {commandLine.ListenAddress, commandLine.ListenPort});
  return *FormVennicort02;
}

int RunWindow(const TCommandLine& commandLine) {
  TResultsFolder results(ResultsFolder(commandLine));
  ApplySettings(CreateSheet(results, commandLine), commandLine.Settings, std::cerr);
  return Application().Run();
}

// The practice window alone, with the sheet's settings as the command line gives them.
int RunPractice(const TCommandLine& commandLine) {
  TResultsFolder results(ResultsFolder(commandLine));
  TFormVennicort02& sheet = CreateSheet(results, commandLine);
  ApplySettings(sheet, commandLine.Settings, std::cerr);
  // A seed gives every pupil the same rounds, one after another.
  if (commandLine.Seed) RandomClock = [next = *commandLine.Seed]() mutable { return next++; };
  TFormPractice& practice = OpenPractice(sheet, results, commandLine.Pupil, [&](TFormPractice& opened) {
    opened.SetWeather(commandLine.Weather);
    opened.ChooseExercise(commandLine.Exercise);
  });
  Application().SetMainForm(&practice);
  return Application().Run();
}

// The class served to the pupils' own devices, with the sheet's settings as the command
// line gives them.
int RunServe(const TCommandLine& commandLine, bool display) {
  TResultsFolder results(ResultsFolder(commandLine));
  TFormVennicort02& sheet = CreateSheet(results, commandLine);
  ApplySettings(sheet, commandLine.Settings, std::cerr);
  if (!display) return ServeWithoutDisplay(sheet, commandLine);
  TClassOpened opened = OpenClass(sheet, ClassOpeningOf(sheet, commandLine));
  if (!opened.Service) {
    std::cerr << "vennicort02: " << opened.Why << '\n';
    return 1;
  }
  auto& served = sheet.ReplaceOwned<TFormClass>(std::move(opened.Service));
  served.ShowMaximized();
  Application().SetMainForm(&served);
  return Application().Run();
}

// The results view alone, for the teacher.
int RunResults(const TCommandLine& commandLine) {
  TFormResults results(nullptr, ResultsFolder(commandLine));
  Application().SetMainForm(&results);
  return Application().Run();
}

// Needs no display: a teacher may run it over a remote shell.
int WriteResultsCsv(const TCommandLine& commandLine) {
  const TResultStore store(ResultsFolder(commandLine));
  const TResultStore::TLoaded loaded = store.Load();
  if (!loaded.Failure.empty()) {
    std::cerr << "vennicort02: " << loaded.Failure << '\n';
    return 1;
  }
  if (!std::filesystem::is_directory(store.Folder())) {
    std::cerr << "vennicort02: no results folder " << store.Folder().string() << '\n';
    return 1;
  }
  if (loaded.Unreadable > 0)
    std::cerr << "vennicort02: " << loaded.Unreadable << " record(s) in " << OneLine(store.Folder().string())
              << " could not be read and were left out\n";
  for (const TResultStore::TUnreadableFile& file : loaded.UnreadableFiles)
    std::cerr << "vennicort02: left out " << OneLine((store.Folder() / file.Name).string()) << ": " << file.Why
              << '\n';
  const std::string csv = ResultsCsv(loaded.Records, store.ReadClassList().Members);
  if (commandLine.CsvPath == "-") {
    // Unbuffered, so that a full disk or a closed stream is known here, with its reason.
    const int error = WriteAll(STDOUT_FILENO, csv);
    if (error == 0) return 0;
    std::cerr << "vennicort02: cannot write the CSV to standard output: "
              << std::generic_category().message(error) << '\n';
    return 1;
  }
  const std::string failure = ReplaceFileWhole(commandLine.CsvPath, csv);
  if (failure.empty()) return 0;
  std::cerr << "vennicort02: " << failure << '\n';
  return 1;
}

// --roster: the classes listed, or one taken into the class folder as its class list.
int RunRoster(const TCommandLine& commandLine) {
  const TRosterRead roster = ReadRosterFile(commandLine.RosterPath);
  if (!roster.Why.empty()) {
    std::cerr << "vennicort02: " << roster.Why << '\n';
    return 1;
  }
  if (commandLine.Mode == TCommandLine::mListClasses) {
    for (const TRosterClass& listed : roster.Classes) std::cout << ClassLine(listed) << '\n';
    return 0;
  }
  std::string why;
  const TRosterClass* chosen = ChosenClass(roster, commandLine.RosterClass, why);
  if (!chosen) {
    std::cerr << "vennicort02: " << OneLine(commandLine.RosterPath) << ": " << why << '\n';
    return 1;
  }
  if (const std::string failure = TakeRoster(commandLine.ClassFolder, *chosen); !failure.empty()) {
    std::cerr << "vennicort02: " << failure << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  TCommandLine commandLine;
  try {
    commandLine = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    std::cerr << "vennicort02: " << error.what() << " (see vennicort02 --help)\n";
    return 2;
  }
  if (commandLine.Mode == TCommandLine::mHelp) {
    std::cout << UsageText();
    return 0;
  }
  if (commandLine.Mode == TCommandLine::mVersion) {
    std::cout << "vennicort02 " << VENNICORT_VERSION << '\n';
    return 0;
  }
  if (commandLine.Mode == TCommandLine::mResultsCsv) return WriteResultsCsv(commandLine);
  if (commandLine.Mode == TCommandLine::mListClasses || commandLine.Mode == TCommandLine::mTakeRoster)
    return RunRoster(commandLine);
  const bool headless =
      commandLine.Mode == TCommandLine::mPrintToPdf || commandLine.Mode == TCommandLine::mPrint;
  // A screen to show windows on: an X or a Wayland session, unless Qt is told to draw off
  // any screen.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const bool display = platform.isEmpty() ? !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                          : platform != "offscreen" && platform != "minimal";
  const bool serving = commandLine.Mode == TCommandLine::mServe;
  // Printing needs no display, whatever this machine has; serving runs without one too.
  if (headless || (serving && !display)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropQtMessages);
  }
  QApplication qtApplication(argc, argv);
  TApplication application;
  if (headless) {
    application.UseLayoutFaceAsDefault();
    const int code = RunHeadless(commandLine);
#ifndef VENNICORT_LEAK_CHECKED
    // The job is written and nothing was shown: the process ends here, without taking the
    // sheet, its widgets and Qt's font database apart (about a twentieth of printing a sheet).
    std::fflush(nullptr);
    _exit(code);
#else
    return code;
#endif
  }
  if (serving && !display) return RunServe(commandLine, false);
  // Only a window shows the icon. Read as the PNG it is: left to guess, Qt would load every
  // image plugin to ask each whether it can read it.
  QImageReader icon(":/vennicort02.png", "png");
  icon.setAutoDetectImageFormat(false);
  qtApplication.setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
  if (commandLine.Mode == TCommandLine::mResults) return RunResults(commandLine);
  if (serving) return RunServe(commandLine, true);
  return commandLine.Mode == TCommandLine::mPractice ? RunPractice(commandLine) : RunWindow(commandLine);
}
