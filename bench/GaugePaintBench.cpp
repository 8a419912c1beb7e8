// Paints the worksheet's six gauges (150 x 633, range -20..200, 1-degree lines, numbers
// every 10) into an off-screen image. Target: under 3 ms for all six, median.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "Exercise.h"
#include "Form.h"
#include "Thermometer.h"

namespace {

void BM_PaintSixWorksheetGauges(benchmark::State& state) {
  TForm host(nullptr);
  std::vector<TThermometer*> gauges;
  for (int i = 0; i < kGaugeCount; ++i) {
    auto* gauge = new TThermometer(&host);
    gauge->SetParent(&host);
    gauge->SetBounds(56 + 168 * i, 40, TThermometer::kWidth, TThermometer::kSheetHeight);
    gauge->SetValueMax(TThermometer::kHighestValue);
    gauge->SetValue(25 * i);
    gauges.push_back(gauge);
  }
  QImage image(1083, 743, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    for (TThermometer* gauge : gauges) {
      painter.save();
      painter.translate(gauge->Left(), gauge->Top());
      gauge->PaintWith(painter);
      painter.restore();
    }
  }
}
BENCHMARK(BM_PaintSixWorksheetGauges)->Unit(benchmark::kMillisecond);

}  // namespace
