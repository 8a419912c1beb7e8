#pragma once

#include <string>
#include <vector>

#include "Control.h"

class QButtonGroup;
class QObject;

// A captioned group of radio buttons in Columns columns (one unless set), row by row.
// ItemIndex is -1 (none selected) until set; a write that changes it, by code or by a
// click, runs OnClick once, at once; a write of the index already selected runs nothing.
class TRadioGroup : public TWinControl {
 public:
  explicit TRadioGroup(TComponent* AOwner);

  const std::vector<std::string>& Items() const { return FItems; }
  void SetItems(const std::vector<std::string>& items);
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int index);
  int Columns() const { return FColumns; }
  void SetColumns(int columns);
  // The circle's diameter in pixels: 0, the style's own; larger for a child's finger.
  int IndicatorSize() const { return FIndicatorSize; }
  void SetIndicatorSize(int size);

  bool SetStoredProperty(const std::string& name, const TPropertyValue& value) override;
  TNotifyEvent* FindEvent(const std::string& name) override;

  // Enter on an item: the choice is made. Unset, Enter goes on to the window.
  TNotifyEvent OnReturn;

 protected:
  void CaptionChanged() override;
  void FontChanged() override;
  void UpdateWidgetGeometry() override;

 private:
  void ArrangeButtons();
  void CheckSelectedButton();

  std::vector<std::string> FItems;
  int FItemIndex = -1;
  int FColumns = 1;
  int FIndicatorSize = 0;
  QButtonGroup* FButtons;
  QObject* FArrowKeys;
};
