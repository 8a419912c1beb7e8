/*
 * Opens the class from the sheet and the command line, prints where pupils can join, and blocks
 * until the process is told to end. ClassOpeningOf gathers what OpenClass needs;
 * ServeWithoutDisplay owns the opened service from then on and stops it before returning.
 */
#include "ServeHeadless.h"

#include <chrono>
#include <iostream>

#include "Application.h"
#include "ClassListNotice.h"
#include "OpenClass.h"
#include "ResultStore.h"
#include "UnitVennicort03.h"

TClassOpening ClassOpeningOf(const TFormVennicort02& sheet, const TCommandLine& commandLine) {
  TClassOpening opening;
  opening.Settings = sheet.SheetSettings();
  opening.Exercise = commandLine.Exercise;
  opening.Weather = commandLine.Weather;
  opening.ClassFolder =
      commandLine.ClassFolder.empty() ? TResultStore::DefaultFolder() : std::filesystem::path(commandLine.ClassFolder);
  opening.Listen = {commandLine.ListenAddress, commandLine.ListenPort};
  return opening;
}

int ServeWithoutDisplay(const TFormVennicort02& sheet, const TCommandLine& commandLine) {
  TClassOpened opened = OpenClass(sheet, ClassOpeningOf(sheet, commandLine));
  if (!opened.Service) {
    std::cerr << "vennicort02: " << opened.Why << '\n';
    return 1;
  }
  if (std::string warning = ClassListWarning(opened.ClassList, ClassOpeningOf(sheet, commandLine).ClassFolder);
      !warning.empty())
    std::cerr << "vennicort02: " << warning << '\n';
  const std::unique_ptr<TClassService> service = std::move(opened.Service);
  std::string why;
  // Set before the addresses are printed, so that a round sent by a pupil who reads them is
  // already covered.
  service->OnKept = [](const TRoundKeeper::TKept& kept) {
    if (!kept.InPlace) std::cerr << "vennicort02: " << kept.Why << '\n';
  };
  for (const std::string& address : service->JoinAddresses()) std::cout << address << '\n';
  // endl flushes, so a program reading stdout through a pipe gets the addresses before the wait
  // begins.
  std::cout << "serving the class; SIGINT (Ctrl+C) or SIGTERM ends it" << std::endl;
  Application().RunUntilTerminated();
  // A stop that does not succeed is told on stderr, yet the exit code stays 0.
  if (!service->Stop(std::chrono::seconds(10), &why)) std::cerr << "vennicort02: " << why << '\n';
  return 0;
}
