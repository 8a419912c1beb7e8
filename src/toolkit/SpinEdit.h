#pragma once

#include <string>

#include "Control.h"

class QLineEdit;

// A whole-number field with up and down buttons. The text is the state: Value reads it
// as a 32-bit integer, or MinValue when it is none; writing Value clamps to
// MinValue..MaxValue (unless the two are equal) and writes the decimal text. OnChange
// runs whenever the text changes, typed or written by code, and never for the same text.
class TSpinEdit : public TControl {
 public:
  explicit TSpinEdit(TComponent* AOwner);

  const std::string& Text() const { return FText; }
  void SetText(const std::string& text);
  int Value() const;
  void SetValue(long long value);
  int MinValue() const { return FMinValue; }
  void SetMinValue(int value) { FMinValue = value; }
  int MaxValue() const { return FMaxValue; }
  void SetMaxValue(int value) { FMaxValue = value; }
  int Increment() const { return FIncrement; }
  void SetIncrement(int value) { FIncrement = value; }

  // What the up and down buttons and keys do.
  void StepUp() { SetValue(static_cast<long long>(Value()) + FIncrement); }
  void StepDown() { SetValue(static_cast<long long>(Value()) - FIncrement); }

  TNotifyEvent OnChange;

  bool SetStoredProperty(const std::string& name, const TPropertyValue& value) override;
  TNotifyEvent* FindEvent(const std::string& name) override;

  // Parses optionally signed decimal digits that fit in 32 bits.
  static bool ParseInteger(const std::string& text, int& result);
  // The characters the field takes from the keyboard.
  static bool IsAcceptedKey(char32_t character);

 private:
  // Keeps a new text, typed or written by code, and runs OnChange.
  void TakeText(const std::string& text);

  std::string FText = "0";
  int FMinValue = 0;
  int FMaxValue = 0;
  int FIncrement = 1;
  QLineEdit* FEdit;
};
