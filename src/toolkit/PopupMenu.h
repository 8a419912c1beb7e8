#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Component.h"

// One command of a menu. Its caption marks the access key with '&'.
class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& caption) { FCaption = caption; }
  // A disabled item is shown greyed and cannot be chosen.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled) { FEnabled = enabled; }
  // An item once checked or unchecked shows its check mark; choosing it runs OnClick
  // alone, which sets the mark anew.
  bool Checked() const { return FChecked.value_or(false); }
  void SetChecked(bool checked) { FChecked = checked; }
  bool Checkable() const { return FChecked.has_value(); }
  TNotifyEvent OnClick;

 private:
  std::string FCaption;
  bool FEnabled = true;
  std::optional<bool> FChecked;
};

// A menu that appears where the user asks for it (right button or the menu key). The
// chosen item's OnClick runs after the menu has closed.
class TPopupMenu : public TComponent {
 public:
  explicit TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}
  // Adds an item, owned by the menu.
  TMenuItem* Add(const std::string& caption, TNotifyEvent onClick);
  // Shows the menu at a point of the screen and waits for a choice.
  void Popup(int x, int y);

 private:
  std::vector<TMenuItem*> FItems;
};
