#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PaintedControl.h"

// A QR code of a text, as large as the control holds it with its quiet zone, black on
// white, so that a tablet's camera reads it off the classroom's screen.
class TQrPicture : public TCustomControl {
 public:
  explicit TQrPicture(TComponent* AOwner);
  void SetText(const std::string& text);
  const std::string& Text() const { return FText; }
  // The side of one module in pixels as painted; 0 without a code.
  int ModuleSize() const;
  std::optional<std::string> AccessibleText() const override;

 protected:
  void Paint() override;

 private:
  // The white border that a reader needs around the code, in modules.
  static constexpr int kQuietZone = 4;
  std::string FText;
  std::vector<std::vector<bool>> FModules;
};
