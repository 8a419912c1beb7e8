// Renders the README's pictures offscreen into a folder: the worksheet window as it
// opens, and the practice window after marking, in both exercises.
#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <iostream>
#include <string>

#include "Application.h"
#include "PracticeLayout.h"
#include "UnitPractice.h"
#include "UnitVennicort03.h"

namespace {

bool Save(TForm& form, const std::string& path) {
  if (form.Widget()->grab().save(QString::fromStdString(path))) return true;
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
  FormVennicort02 = application.CreateForm<TFormVennicort02>();
  FormVennicort02->Show();
  if (!Save(*FormVennicort02, folder + "/worksheet.png")) return 1;
  // The questions of the pictures are always the same ones.
  RandomClock = [] { return std::uint64_t{20261215}; };
  auto& practice = FormVennicort02->ReplaceOwned<TFormPractice>(FormVennicort02->SheetSettings());
  // At the size laid out, whatever screen renders it.
  practice.SetBounds(0, 0, kPracticeContentWidth + TForm::kFrameWidth,
                     kPracticeContentHeight + TForm::kFrameHeight);
  practice.Show();
  AnswerAndMark(practice);
  if (!Save(practice, folder + "/practice.png")) return 1;
  practice.RadioGroupExercise->SetItemIndex(exSet);
  SetAndMark(practice);
  return Save(practice, folder + "/practice-set.png") ? 0 : 1;
}
