#pragma once

#include "Control.h"

enum TBevelCut : unsigned char { bvNone, bvLowered, bvRaised };

// A container that keeps the button-face colour of its own.
class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* AOwner);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut bevel);
  bool SetStoredProperty(const std::string& name, const TPropertyValue& value) override;

 private:
  TBevelCut FBevelOuter = bvRaised;
};
