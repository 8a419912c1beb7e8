#pragma once

#include "DaySheet.h"
#include "PaintedControl.h"

// The day sheet's paper on screen: everything but its thermometers, which stand on it as
// controls of their own.
class TDayPaper : public TCustomControl {
 public:
  // The sheet fills a netbook at four tenths of its printed size: the graph's numbers
  // about 14 pixels tall there, as large as the table's readings.
  static constexpr TDayGraphLettering kGraphLettering{18, 12, 20};

  explicit TDayPaper(TComponent* AOwner) : TCustomControl(AOwner) {}
  void SetContent(const TDaySheetContent& content, const TDaySheetPlace& place, const std::string& unit);

 protected:
  void Paint() override;

 private:
  TDaySheetContent FContent;
  TDaySheetPlace FPlace;
  std::string FUnit;
};
