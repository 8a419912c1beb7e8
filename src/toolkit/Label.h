#pragma once

#include "PaintedControl.h"

// A text label that sizes itself to its text and takes its parent's colour.
class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* AOwner);
  void Loaded() override;
  std::optional<std::string> AccessibleText() const override { return Caption(); }

 protected:
  void Paint() override;
  void CaptionChanged() override;
  void FontChanged() override;

 private:
  void AdjustSize();
};
