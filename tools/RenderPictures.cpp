// Renders the README's pictures offscreen into a folder: the worksheet window as it
// opens, the practice window after marking in its three exercises, on a 1920x1080 screen
// the full-screen sheet with two answers shown, the demonstration thermometer after a
// move and a day with its answers, the teacher's window of a class, and the results of a
// made-up class.
#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "Application.h"
#include "ClassLayout.h"
#include "FullScreenView.h"
#include "MadeUpClass.h"
#include "ResultStore.h"
#include "ResultsLayout.h"
#include "UiThread.h"
#include "UnitResults.h"
#include "PracticeLayout.h"
#include "Questions.h"
#include "UnitClass.h"
#include "UnitDay.h"
#include "UnitDemo.h"
#include "UnitPractice.h"
#include "UnitVennicort03.h"

namespace {

bool Save(QWidget* widget, const std::string& path) {
  if (widget->grab().save(QString::fromStdString(path))) return true;
  std::cerr << "render_pictures: cannot write " << path << '\n';
  return false;
}

// A pupil's round: right, wrong, not a number, empty, right, right.
void AnswerAndMark(TFormPractice& practice) {
  const auto asked = [&](int i) { return practice.Asked(i); };
  const std::string answers[kGaugeCount] = {std::to_string(asked(1)), std::to_string(asked(2) + 1), "x", "",
                                            std::to_string(asked(5)), std::to_string(asked(6))};
  for (int i = 1; i <= kGaugeCount; ++i) practice.Answer(i)->SetText(answers[i - 1]);
  practice.ButtonMarkClick(nullptr);
}

// Set: right, wrong by a line, untouched, right, right, wrong by ten.
void SetAndMark(TFormPractice& practice) {
  const int offsets[kGaugeCount] = {0, 1, 0, 0, 0, -10};
  for (int i = 1; i <= kGaugeCount; ++i) {
    if (i == 3) continue;
    TThermometer& gauge = *practice.Gauge(i);
    gauge.SetAccessibleValue(practice.Asked(i) + offsets[i - 1] * gauge.Scale().LineInterval);
  }
  practice.ButtonMarkClick(nullptr);
}

// A day: every reading right, every point but 13時's (a degree low), the three answers
// right.
void DrawAndMark(TFormPractice& practice) {
  const TDay& day = practice.Day();
  for (int i = 1; i <= kGaugeCount; ++i)
    practice.Answer(i)->SetText(std::to_string(day.Values[static_cast<std::size_t>(i - 1)]));
  practice.ButtonPageClick(nullptr);
  for (int hour = 0; hour < kGaugeCount; ++hour)
    practice.DayGraph->SetPoint(hour, day.Values[static_cast<std::size_t>(hour)] - (hour == 4 ? 1 : 0));
  practice.RadioGroupHottest->SetItemIndex(HottestHour(day) - kFirstHour);
  practice.EditChange->SetText(std::to_string(std::abs(DayChange(day))));
  practice.RadioGroupWeather->SetItemIndex(static_cast<int>(day.Weather));
  practice.ButtonMarkClick(nullptr);
}

bool Save(TForm& form, const std::string& path) { return Save(form.Widget(), path); }

// The view as a projector of 1920x1080 shows it.
QWidget* OnProjector(TFullScreenView& view) {
  view.Widget()->showNormal();
  view.Widget()->resize(1920, 1080);
  return view.Widget();
}

// The sheet alone, the answers of gauges 2 and 5 shown by a tap on their blanks.
bool SavePresenting(TFormVennicort02& sheet, const std::string& path) {
  sheet.MenuItemPresentClick(nullptr);
  QWidget* view = OnProjector(*sheet.FullScreen);
  for (int i : {2, 5}) {
    const TLabel& blank = *sheet.AnswerBlank(i);
    sheet.PresentingClick(blank.Left() + blank.Width() / 2, blank.Top() + blank.Height() / 2);
  }
  const bool saved = Save(view, path);
  sheet.PresentingKey(VK_ESCAPE);
  return saved;
}

// The demonstration thermometer moved from 15 down three lines and then up to 30.
bool SaveDemo(TFormVennicort02& sheet, const std::string& path) {
  auto& demo = sheet.ReplaceOwned<TFormDemo>(sheet.SheetSettings(), 15);
  demo.Present();
  QWidget* view = OnProjector(demo.View());
  std::uint64_t now = 0;
  demo.Clock = [&now] { return now; };
  for (int press = 0; press < 3; ++press) demo.DemoKey(VK_UP);
  now += 2 * TFormDemo::kKeyRunMilliseconds;
  for (int press = 0; press < 12; ++press) demo.DemoKey(VK_UP);
  const bool saved = Save(view, path);
  demo.View().Close();
  return saved;
}

// A sunny day with its answers shown.
bool SaveDay(TFormVennicort02& sheet, const std::string& path) {
  const TDay day{wtSunny, {14, 16, 18, 19, 21, 22}};
  auto& form = sheet.ReplaceOwned<TFormDay>(sheet.SheetSettings(), day);
  form.Present();
  QWidget* view = OnProjector(form.View());
  form.DayKey(VK_SPACE);
  const bool saved = Save(view, path);
  form.View().Close();
  return saved;
}

// The results of a made-up class of 30 and a pupil of its list who has not practised,
// the first pupil chosen, once the folder is read.
bool SaveResults(TFormVennicort02& sheet, const std::string& path) {
  const QTemporaryDir folder;
  const TResultStore store(folder.path().toStdString());
  std::vector<std::string> names;
  for (const TRoundRecord& record : MadeUpClass(30, 20)) {
    if (!store.Record(record).empty()) return false;
    if (std::find(names.begin(), names.end(), record.Pupil) == names.end()) names.push_back(record.Pupil);
  }
  names.insert(names.begin() + 6, "かわの ゆき");
  std::ofstream list(store.Folder() / kClassListFile);
  for (const std::string& name : names) list << name << '\n';
  list.close();
  auto& results = sheet.ReplaceOwned<TFormResults>(store.Folder());
  results.SetBounds(0, 0, kResultsContentWidth + TForm::kFrameWidth, kResultsContentHeight + TForm::kFrameHeight);
  results.Show();
  if (!WaitWhilePainting([&results] { return !results.Loading(); }, std::chrono::seconds(30))) return false;
  return Save(results, path);
}

// The teacher's window of a class served at 192.168.1.23 (scripts/render-screenshot gives
// the picture's run that address of its own), five pupils joined, four of them marked, three
// of them misreading.
// False only when the window cannot be drawn; without the address there is no picture.
bool SaveClass(TFormVennicort02& sheet, const std::string& path) {
  const std::vector<std::string> names{"あおき そうた", "いしだ みお", "うちだ はると", "えんどう ゆい", "おの れん", "かとう ひなた"};
  auto classroom = std::make_unique<TClassroom>(
      "k7m2p9x3", names,
      TClassEnvironment{[] { return std::uint64_t{20261217}; }, [] { return std::string("2026-12-17T10:00:00+09:00"); },
                        [passes = 0]() mutable { return "pass" + std::to_string(++passes); }});
  classroom->SetSettings(sheet.SheetSettings());
  TClassService::TOptions options;
  options.Addresses = {"192.168.1.23"};
  const QTemporaryDir folder;
  // What the class keeps to be taken up again stays in the picture's folder too.
  const TRoundKeeper keeper(folder.path().toStdString(), folder.path().toStdString());
  auto service = std::make_unique<TClassService>(sheet, std::move(classroom), keeper, options);
  if (const std::string why = service->Start(); !why.empty()) {
    std::cerr << "render_pictures: no picture of the class window (" << why << ")\n";
    return true;
  }
  auto& window = sheet.ReplaceOwned<TFormClass>(std::move(service));
  TClassroom& served = window.Service().Class();
  // Each pupil on a tablet of their own.
  std::string peer;
  const auto ask = [&](const std::string& path, const std::string& body, const std::string& pass) {
    THttpRequest request;
    request.Peer = peer;
    request.UserAgent = "Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X) AppleWebKit/605.1.15 Version/17.0 Safari/604.1";
    request.Method = "POST";
    request.Target = "/k7m2p9x3/api/" + path;
    request.ContentType = "application/json";
    request.Body = body;
    request.Pupil = pass;
    return TClassProtocol(served).Answer(request);
  };
  // The first round is drawn from one seed: its readings are known, and each pupil who
  // marked misreads them in a way of their own (the fourth not at all), which the next
  // round then asks again.
  // On lines of 2 from below zero, where each of their misreadings shows.
  TSheetSettings settings = sheet.SheetSettings();
  settings.Looks.TypeScaleInterval = si02;
  settings.Rule = {-20, 50, 1};
  served.SetSettings(settings);
  const TAskedValues asked = DrawQuestions(20261217, settings.Rule, settings.Scale());
  const TRecordedScale scale{settings.Scale().Min, settings.Scale().Max, settings.Scale().LineInterval,
                             NumberInterval(settings.Looks.TypeCharacterDegree)};
  const std::map<int, std::optional<TMistake>> misreadings{
      {1, msNearestNumber}, {2, msOneLineOff}, {3, std::nullopt}, {5, msEachLineOne}};
  for (int seat : {1, 2, 3, 5, 6}) {
    const std::string pass = "pass" + std::to_string(seat == 6 ? 5 : seat == 5 ? 4 : seat);
    peer = "192.168.1." + std::to_string(40 + seat);
    ask("join", "{\"seat\":" + std::to_string(seat) + "}", "");
    if (seat == 6) continue;
    const std::optional<TMistake> misreading = misreadings.at(seat);
    std::string answers;
    for (int i = 0; i < kGaugeCount; ++i) {
      const int value = asked[static_cast<std::size_t>(i)];
      const int reading = misreading ? MisreadAs(*misreading, value, scale).value_or(value) : value;
      answers += std::string(i ? "," : "") + "{\"text\":\"" + std::to_string(reading) + "\"}";
    }
    ask("mark", "{\"step\":0,\"responses\":[" + answers + "]}", pass);
    ask("next", "{\"step\":1}", pass);
  }
  window.SetBounds(0, 0, kClassContentWidth + TForm::kFrameWidth, kClassContentHeight + TForm::kFrameHeight);
  window.Show();
  const bool saved = Save(window, path);
  window.Close();
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: render_pictures FOLDER\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApplication(argc, argv);
  TApplication application;
  const std::string folder = argv[1];
  // The pictures show the same temperatures every time they are rendered.
  RandomClock = [] { return std::uint64_t{20261215}; };
  FormVennicort02 = application.CreateForm<TFormVennicort02>();
  FormVennicort02->Show();
  if (!Save(*FormVennicort02, folder + "/worksheet.png")) return 1;
  if (!SavePresenting(*FormVennicort02, folder + "/presenting.png")) return 1;
  if (!SaveDemo(*FormVennicort02, folder + "/demo.png")) return 1;
  auto& practice = FormVennicort02->ReplaceOwned<TFormPractice>(FormVennicort02->SheetSettings());
  // At the size laid out, whatever screen renders it.
  practice.SetBounds(0, 0, kPracticeContentWidth + TForm::kFrameWidth,
                     kPracticeContentHeight + TForm::kFrameHeight);
  practice.Show();
  AnswerAndMark(practice);
  if (!Save(practice, folder + "/practice.png")) return 1;
  // The next round asks the line counted too far again, with its reminder.
  practice.ButtonNextClick(&practice);
  if (!Save(practice, folder + "/practice-reminder.png")) return 1;
  // Nothing is left written, so the switch asks nothing.
  for (int i = 1; i <= kGaugeCount; ++i) practice.Answer(i)->SetText("");
  practice.ChooseExercise(exSet);
  SetAndMark(practice);
  if (!Save(practice, folder + "/practice-set.png")) return 1;
  for (int i = 1; i <= kGaugeCount; ++i) practice.Answer(i)->SetText("");
  practice.SetWeather(wtSunny);
  practice.ChooseExercise(exDay);
  DrawAndMark(practice);
  if (!Save(practice, folder + "/practice-day.png")) return 1;
  if (!SaveDay(*FormVennicort02, folder + "/day-screen.png")) return 1;
  if (!SaveClass(*FormVennicort02, folder + "/class-window.png")) return 1;
  return SaveResults(*FormVennicort02, folder + "/results.png") ? 0 : 1;
}
