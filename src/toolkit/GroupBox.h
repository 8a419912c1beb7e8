#pragma once

#include "Control.h"

// A framed, captioned container; Alt plus the caption's access key focuses its first control.
class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* AOwner);

 protected:
  void CaptionChanged() override;
};
