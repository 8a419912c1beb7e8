#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Control.h"
#include "Events.h"

// A cell of a table: a text, or a number that sorts as a number (its text may say more).
struct TTableCell {
  TTableCell(std::string text) : Text(std::move(text)) {}
  TTableCell(const char* text) : Text(text) {}
  TTableCell(int number) : Text(std::to_string(number)), Number(number) {}
  std::string Text;
  std::optional<int> Number;
};

// A read-only table of rows under a heading row; a click on a heading sorts by that
// column (again: the other way), a row is chosen by click, tap or the arrow keys. Each
// row carries a key that stays with it whatever the order.
class TTable : public TControl {
 public:
  explicit TTable(TComponent* AOwner);

  // Each column at least as wide as its heading takes, the sort mark beside it.
  void SetColumns(const std::vector<std::string>& headings, const std::vector<int>& widths = {});
  // Replaces the rows; keys[i] goes with rows[i]. The order and the chosen key are kept
  // where they still exist.
  void SetRows(const std::vector<std::vector<TTableCell>>& rows, const std::vector<std::string>& keys = {});

  int RowCount() const;
  // The text of a cell in the order shown.
  std::string Cell(int row, int column) const;
  std::string Key(int row) const;
  // The chosen row's key; nullopt when none is chosen.
  std::optional<std::string> ChosenKey() const;
  void ChooseKey(const std::string& key);
  void SortBy(int column, bool ascending);

  // Runs when another row is chosen.
  TNotifyEvent OnChoose;
  TNotifyEvent* FindEvent(const std::string& name) override;

 protected:
  // Rows are as high as the type needs, so that a larger font makes larger rows.
  void FontChanged() override;

 private:
  std::vector<int> FWidths;
};
