#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "OpenClass.h"
#include "ResultStore.h"

class TFormClass;
class TFormDay;
class TFormDemo;
class TFormPractice;
class TFormResults;
class TFormVennicort02;

// Where the pupils' rounds are kept and read by every window of a run: the practice
// windows keep their rounds in it and the results view reads it, so that a folder chosen
// in the results view holds for all of them. It outlives the windows it is given to.
class TResultsFolder {
 public:
  explicit TResultsFolder(std::filesystem::path folder) : FFolder(std::move(folder)) {}
  TResultStore Store() const { return TResultStore(FFolder); }
  void SetFolder(std::filesystem::path folder) { FFolder = std::move(folder); }

 private:
  std::filesystem::path FFolder;
};

// The windows that the sheet's menu opens, each with the sheet's settings and owned by
// the sheet, so that they go with it at the latest.

// The practice window; one already open comes forward with its tally. A new one is
// first made ready by `prepare` (its exercise, say), so that the pupil sees it behind the
// question of the name, which it asks unless `pupil` gives it; it keeps its rounds in the
// results folder (a class folder is never made; its rounds wait while it is missing).
TFormPractice& OpenPractice(TFormVennicort02& sheet, const TResultsFolder& results,
                            const std::optional<std::string>& pupil = std::nullopt,
                            const std::function<void(TFormPractice&)>& prepare = {});
// A day sheet on the whole screen, in place of one opened before; none, and a notice on
// the sheet, where its settings cannot hold a day.
TFormDay* OpenDay(TFormVennicort02& sheet);
// The demonstration thermometer on the whole screen, in place of one opened before.
TFormDemo& OpenDemo(TFormVennicort02& sheet);
// The results of the pupils in the results folder; one already open comes forward, read
// again. A folder chosen in it becomes the results folder, the practice window's too.
TFormResults& OpenResults(TFormVennicort02& sheet, TResultsFolder& results);
// The class served to the pupils' own devices with the sheet's settings; one already open
// comes forward. None, and a notice on the sheet, where it cannot be served.
TFormClass* OpenClassWindow(TFormVennicort02& sheet, TResultsFolder& results, const TClassListen& listen);
// Binds the sheet's menu to them, and the practice window to the sheet's settings: its
// next round takes them when they change.
// The class of 「クラスで れんしゅう」 listens where `listen` says.
void BindSheetWindows(TFormVennicort02& sheet, TResultsFolder& results, const TClassListen& listen = {});
