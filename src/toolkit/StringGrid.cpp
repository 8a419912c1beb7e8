/*
 * Holds the texts in one vector, row after row, with the column widths in another, and draws the
 * whole grid from them at each paint. Reshape gives both vectors their size, so a change of the
 * counts must go through it before a cell or width is read. Positions outside the grid are caught
 * by range checks before either vector is indexed.
 */
#include "StringGrid.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "QtConvert.h"

class GridWidget : public QWidget {
 public:
  explicit GridWidget(TStringGrid& grid) : FGrid(grid) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(clWindow));
    int y = 0;
    for (int row = 0; row < FGrid.FRowCount; ++row) {
      int x = 0;
      for (int col = 0; col < FGrid.FColCount; ++col) {
        const QRect cell(x, y, FGrid.ColWidth(col), FGrid.FDefaultRowHeight);
        if (row == 0 || col == 0) painter.fillRect(cell, ToQColor(clBtnFace));
        painter.setPen(ToQColor(clGray));
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it
        // is made smaller to keep the lines inside the cell.
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.setPen(ToQColor(clWindowText));
        painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         ToQString(FGrid.Cell(col, row)));
        x += cell.width();
      }
      y += FGrid.FDefaultRowHeight;
    }
  }

 private:
  TStringGrid& FGrid;
};

TStringGrid::TStringGrid(TComponent* AOwner) : TControl(AOwner) {
  Reshape();
  SetWidget(new GridWidget(*this));
  SetTabOrder(0);
}

void TStringGrid::SetColCount(int count) {
  FColCount = std::max(1, count);
  Reshape();
}

void TStringGrid::SetRowCount(int count) {
  FRowCount = std::max(1, count);
  Reshape();
}

void TStringGrid::SetDefaultColWidth(int width) {
  FDefaultColWidth = std::max(0, width);
  // This also overwrites widths given to single columns, so SetColWidth has to come after it.
  std::fill(FColWidths.begin(), FColWidths.end(), FDefaultColWidth);
  Invalidate();
}

void TStringGrid::SetDefaultRowHeight(int height) {
  FDefaultRowHeight = std::max(0, height);
  Invalidate();
}

int TStringGrid::ColWidth(int col) const {
  return col >= 0 && col < FColCount ? FColWidths[static_cast<std::size_t>(col)] : 0;
}

void TStringGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= FColCount) return;
  FColWidths[static_cast<std::size_t>(col)] = std::max(0, width);
  Invalidate();
}

bool TStringGrid::Contains(int col, int row) const {
  return col >= 0 && col < FColCount && row >= 0 && row < FRowCount;
}

std::string TStringGrid::Cell(int col, int row) const {
  return Contains(col, row) ? FCells[static_cast<std::size_t>(row * FColCount + col)] : std::string();
}

void TStringGrid::SetCell(int col, int row, const std::string& text) {
  if (!Contains(col, row)) return;
  FCells[static_cast<std::size_t>(row * FColCount + col)] = text;
  Invalidate();
}

// Cells keep their column and row when the counts change.
void TStringGrid::Reshape() {
  std::vector<std::string> cells(static_cast<std::size_t>(FColCount * FRowCount));
  // The counts already hold the new shape, so the old one is read from the vectors; in the
  // constructor they are empty and nothing is copied. Going from 5 columns to 3, the cell at
  // column 2, row 1 moves from index 7 to index 5.
  const int oldCols = FColWidths.empty() ? 0 : static_cast<int>(FColWidths.size());
  const int oldRows = oldCols ? static_cast<int>(FCells.size()) / oldCols : 0;
  for (int row = 0; row < std::min(oldRows, FRowCount); ++row)
    for (int col = 0; col < std::min(oldCols, FColCount); ++col)
      cells[static_cast<std::size_t>(row * FColCount + col)] =
          std::move(FCells[static_cast<std::size_t>(row * oldCols + col)]);
  FCells = std::move(cells);
  // Columns that remain keep their widths; only added ones get the default.
  FColWidths.resize(static_cast<std::size_t>(FColCount), FDefaultColWidth);
  Invalidate();
}

bool TStringGrid::SetStoredProperty(const std::string& name, const TPropertyValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    if (name == "ColCount") SetColCount(*number);
    else if (name == "RowCount") SetRowCount(*number);
    else if (name == "DefaultColWidth") SetDefaultColWidth(*number);
    else if (name == "DefaultRowHeight") SetDefaultRowHeight(*number);
    else return TControl::SetStoredProperty(name, value);
    return true;
  }
  return TControl::SetStoredProperty(name, value);
}
