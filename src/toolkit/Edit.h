#pragma once

#include <string>

#include "Control.h"

// A one-line text field that takes any text, typed directly or through an input
// method. OnChange runs whenever the text changes, typed or written by code; OnReturn
// when the user presses Enter in it. Disabled, it still shows its text dark.
class TEdit : public TControl {
 public:
  explicit TEdit(TComponent* AOwner);

  std::string Text() const;
  void SetText(const std::string& text);

  TNotifyEvent OnChange;
  TNotifyEvent OnReturn;

  TNotifyEvent* FindEvent(const std::string& name) override;
};
