#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Form.h"
#include "Thermometer.h"

// A gauge on a window, so that size changes reach its Resize, with its OnChange counted.
class GaugeFixture : public ::testing::Test {
 protected:
  GaugeFixture() : Host(std::make_unique<TForm>(nullptr)), Gauge(new TThermometer(Host.get())) {
    Gauge->SetParent(Host.get());
    Gauge->OnChange = [this](TObject* sender) {
      ++Changes;
      LastSender = sender;
    };
  }

  // The worksheet's gauge: 150 x 633, so font size 16, range -20..100.
  void MakeWorksheetGauge() {
    Gauge->SetBounds(0, 0, TThermometer::kWidth, TThermometer::kSheetHeight);
    Changes = 0;
  }

  std::unique_ptr<TForm> Host;
  TThermometer* Gauge;
  int Changes = 0;
  TObject* LastSender = nullptr;
};
