#pragma once

#include "DaySheet.h"
#include "PaintedControl.h"

// The day sheet's paper on screen: everything but its thermometers, which stand on it as
// controls of their own.
class TDayPaper : public TCustomControl {
 public:
  explicit TDayPaper(TComponent* AOwner) : TCustomControl(AOwner) {}
  void SetContent(const TDaySheetContent& content, const TDaySheetPlace& place, const std::string& unit);

 protected:
  void Paint() override;

 private:
  TDaySheetContent FContent;
  TDaySheetPlace FPlace;
  std::string FUnit;
};
