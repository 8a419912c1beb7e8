// The heaviest single edit: at step 1, 250 entered in the random minimum field is brought
// down to 200, then lowered one degree at a time, each step a nested handler run. Measured
// with the one coalesced repaint that follows. Target: under 16 ms median (a 60 Hz frame).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLineEdit>

#include "UnitVennicort03.h"

namespace {

void BM_MinimumField250AtStepOne(benchmark::State& state) {
  TFormVennicort02 form(nullptr);
  form.Show();
  form.RadioGroupRandom->SetItemIndex(2);
  QLineEdit* edit = form.SpinEditThermoMin->Widget()->findChild<QLineEdit*>();
  for (auto _ : state) {
    state.PauseTiming();
    form.SpinEditThermoMin->SetValue(0);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    edit->selectAll();
    edit->insert("250");
    QCoreApplication::processEvents();
  }
  if (form.SpinEditThermoMin->Text() != "45") state.SkipWithError("unexpected minimum");
}
BENCHMARK(BM_MinimumField250AtStepOne)->Unit(benchmark::kMillisecond);

}  // namespace
