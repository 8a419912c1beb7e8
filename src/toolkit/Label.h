#pragma once

#include "PaintedControl.h"

// A text label that sizes itself to its text and takes its parent's colour. With WordWrap
// it keeps its width and breaks its text into lines at the spaces, as tall as they are.
class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* AOwner);
  void Loaded() override;
  std::optional<std::string> AccessibleText() const override { return Caption(); }
  bool SetStoredProperty(const std::string& name, const TPropertyValue& value) override;
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);

 protected:
  void Paint() override;
  void CaptionChanged() override;
  void FontChanged() override;
  void Resize() override;

 private:
  void AdjustSize();
  bool FWordWrap = false;
};
