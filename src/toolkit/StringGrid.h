#pragma once

#include <string>
#include <vector>

#include "Control.h"

// A grid of text cells with one fixed (header) row and column. Changing ColCount or
// RowCount keeps the cells that are still inside the grid.
class TStringGrid : public TControl {
 public:
  explicit TStringGrid(TComponent* AOwner);

  int ColCount() const { return FColCount; }
  int RowCount() const { return FRowCount; }
  void SetColCount(int count);
  void SetRowCount(int count);
  int DefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(int width);
  int DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int height);
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  // Stored as the layout sets it; the grid here is never edited in place, so it has no
  // effect.
  bool EditorMode() const { return FEditorMode; }
  void SetEditorMode(bool on) { FEditorMode = on; }

  // Cells by column, then row; outside the grid reads give "" and writes do nothing.
  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);

  bool SetStoredProperty(const std::string& name, const TPropertyValue& value) override;

 private:
  friend class GridWidget;
  bool Contains(int col, int row) const;
  void Reshape();

  int FColCount = 5;
  int FRowCount = 5;
  int FDefaultColWidth = 64;
  int FDefaultRowHeight = 24;
  bool FEditorMode = false;
  std::vector<int> FColWidths;
  std::vector<std::string> FCells;
};
