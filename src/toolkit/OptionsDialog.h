#pragma once

#include <memory>
#include <string>
#include <vector>

// A modal dialog of labelled fields, a note and two buttons, built field by field by
// its owner, which gives every text. Each field has a name to read it back by (and
// for tests to find it).
class TOptionsDialog {
 public:
  explicit TOptionsDialog(const std::string& title);
  ~TOptionsDialog();
  TOptionsDialog(const TOptionsDialog&) = delete;
  TOptionsDialog& operator=(const TOptionsDialog&) = delete;

  // A whole number from low to high. Whatever else is typed stays as typed, the accept
  // button is disabled and `refusal` is shown beneath, until the number is put right.
  void AddNumber(const std::string& name, const std::string& label, int value, int low, int high,
                 const std::string& suffix, const std::string& refusal);
  void AddCheck(const std::string& name, const std::string& caption, bool checked);
  struct TChoiceItem {
    std::string Name;
    std::string Caption;
    bool Enabled = true;
  };
  // One of several items; `selected` is the index of the one chosen at first.
  void AddChoice(const std::string& label, const std::vector<TChoiceItem>& items, int selected);
  // The choice that holds `dependentItem` can be made only while the item `when` is
  // chosen: a choice that matters for one kind of sheet alone.
  void EnableChoiceWhen(const std::string& dependentItem, const std::string& when);
  // A text above the buttons; none where empty.
  void AddNote(const std::string& name, const std::string& text);

  // Runs the dialog; true when the user accepted.
  bool Execute(const std::string& accept, const std::string& cancel);

  int Number(const std::string& name) const;
  bool Checked(const std::string& name) const;
  // The index of the chosen item of the choice that holds the named item.
  int Choice(const std::string& itemName) const;

 private:
  struct TState;
  std::unique_ptr<TState> FState;
};
