#pragma once

#include <array>
#include <memory>
#include <optional>

#include "DayPaper.h"
#include "Form.h"
#include "FullScreenView.h"
#include "SheetSettings.h"
#include "Thermometer.h"

// A day sheet on the classroom's screen, filling it: a school day's thermometers, the table
// and the graph, with the answers on demand: a click or tap on an hour's blank shows its
// reading and its point, Space all of them with the answers, N another day.
class TFormDay : public TForm {
 public:
  // The sheet on screen is the printed one enlarged so that its thermometers are of full size.
  static constexpr double kScale = 1 / 0.54;

  // Nullopt when the settings cannot hold such a day.
  static std::optional<TDay> Draw(const TSheetSettings& settings);

  TFormDay(TComponent* AOwner, const TSheetSettings& settings, const TDay& day);
  void Present();
  TFullScreenView& View() { return *FView; }
  const TDaySheetContent& Content() const { return FContent; }

  TDayPaper* Paper = nullptr;
  std::array<TThermometer*, kGaugeCount> Gauges{};

  void DayKey(int key);
  void DayClick(int X, int Y);

 private:
  void Show(const TDaySheetContent& content);

  TSheetSettings FSettings;
  TDaySheetContent FContent;
  std::unique_ptr<TFullScreenView> FView;
};
