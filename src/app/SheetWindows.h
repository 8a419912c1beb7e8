#pragma once

#include <filesystem>
#include <optional>
#include <string>

class TFormDay;
class TFormDemo;
class TFormPractice;
class TFormResults;
class TFormVennicort02;

// The windows that the sheet's menu opens, each with the sheet's settings and owned by
// the sheet, so that they go with it at the latest.

// The practice window; one already open comes forward with its tally. A new one asks
// the pupil's name unless `pupil` gives it, and keeps its rounds in the results folder
// (a class folder is never made; its rounds wait while it is missing).
TFormPractice& OpenPractice(TFormVennicort02& sheet, const std::optional<std::string>& pupil = std::nullopt);
// A day sheet on the whole screen, in place of one opened before; none, and a notice on
// the sheet, where its settings cannot hold a day.
TFormDay* OpenDay(TFormVennicort02& sheet);
// The demonstration thermometer on the whole screen, in place of one opened before.
TFormDemo& OpenDemo(TFormVennicort02& sheet);
// The results of the pupils in the results folder; one already open comes forward, read
// again.
TFormResults& OpenResults(TFormVennicort02& sheet);
// Binds the sheet's menu to them, and the practice window to the sheet's settings: its
// next round takes them when they change. Rounds are kept in `resultsFolder` until the
// teacher chooses another in the results view.
void BindSheetWindows(TFormVennicort02& sheet, const std::filesystem::path& resultsFolder);
