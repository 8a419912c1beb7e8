#pragma once

#include "Control.h"

// A push button; an & in its caption makes Alt plus the next key click it.
class TButton : public TControl {
 public:
  explicit TButton(TComponent* AOwner);
  // Clicks the button as the user does.
  void Click();

 protected:
  void CaptionChanged() override;
};
