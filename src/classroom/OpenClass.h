#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ClassService.h"
#include "ResultStore.h"

// Where the class is served: an address and a port the teacher gave, or else the
// machine's private network addresses on the class's own port.
struct TClassListen {
  std::optional<std::string> Address;
  std::optional<unsigned short> Port;
};

// What a class is opened with: the sheet's settings and exercise, and the class folder
// that holds its list and takes its rounds.
struct TClassOpening {
  TSheetSettings Settings;
  TExercise Exercise = exRead;
  std::optional<TWeather> Weather;
  std::filesystem::path ClassFolder;
  TClassListen Listen;
};

// A class served from this computer (a new code, the class list's names, draws and passes
// from the system's random source, records stamped with the local time), serving already;
// or why it cannot be.
struct TClassOpened {
  std::unique_ptr<TClassService> Service;
  enum TFailure : unsigned char { ofNone, ofNoNetwork, ofCannotListen } Failure = ofNone;
  // As one English line.
  std::string Why;
  // The class list as read, for the teacher to hear what it left out (ClassListNotice).
  TResultStore::TClassList ClassList;
};
TClassOpened OpenClass(const TControl& context, const TClassOpening& opening);
