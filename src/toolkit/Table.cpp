#include "Table.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>

#include "QtConvert.h"

namespace {

// With no row chosen, the first arrow chooses the first row (Up: the last). Qt's own
// would choose the row past the one that the focus stands on after Tab, or none.
class TableWidgetOfRows : public QTableWidget {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool down = event->key() == Qt::Key_Down, up = event->key() == Qt::Key_Up;
    if ((down || up) && event->modifiers() == Qt::NoModifier && selectedItems().isEmpty() && rowCount() > 0) {
      const int row = down ? 0 : rowCount() - 1;
      setCurrentCell(row, 0);
      selectRow(row);
      return;
    }
    QTableWidget::keyPressEvent(event);
  }
};

QTableWidget& TableWidget(const TTable& table) { return *static_cast<QTableWidget*>(table.Widget()); }

constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kNumberRole = Qt::UserRole + 2;

// A cell that sorts by its number where both have one, so that 9 comes before 10 also
// when the text says more than the number.
class TableItem : public QTableWidgetItem {
 public:
  bool operator<(const QTableWidgetItem& other) const override {
    const QVariant mine = data(kNumberRole), theirs = other.data(kNumberRole);
    if (mine.isValid() && theirs.isValid()) return mine.toInt() < theirs.toInt();
    return QTableWidgetItem::operator<(other);
  }
};

// The columns at the widths asked, each widened where its heading would be cut: headings
// are drawn bold while a row is chosen, with the sort mark beside the sorted one's.
void FitColumns(QTableWidget& table, const std::vector<int>& widths) {
  QHeaderView& header = *table.horizontalHeader();
  QFont bold = header.font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) +
                      header.style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header) + 8;
  for (int column = 0; column < table.columnCount(); ++column) {
    const QTableWidgetItem* heading = table.horizontalHeaderItem(column);
    const int needed = (heading ? metrics.horizontalAdvance(heading->text()) : 0) + margins;
    const int asked = static_cast<std::size_t>(column) < widths.size() ? widths[static_cast<std::size_t>(column)] : 0;
    table.setColumnWidth(column, std::max(asked, needed));
  }
}

QTableWidgetItem* NewItem(const TTableCell& cell) {
  auto* item = new TableItem;
  item->setText(ToQString(cell.Text));
  if (cell.Number) item->setData(kNumberRole, *cell.Number);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

TTable::TTable(TComponent* AOwner) : TControl(AOwner) {
  auto* table = new TableWidgetOfRows;
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  // One line a row: a wrapped cell would double its row and halve what the table shows.
  table->setWordWrap(false);
  table->setTextElideMode(Qt::ElideRight);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setSortingEnabled(true);
  QObject::connect(table, &QTableWidget::itemSelectionChanged, [this] { FireEvent(OnChoose, this); });
  // The chosen row stays in sight when a click on a heading sorts the rows, once sorted.
  QObject::connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, table, [table] {
    QTimer::singleShot(0, table, [table] {
      if (const QList<QTableWidgetItem*> chosen = table->selectedItems(); !chosen.isEmpty())
        table->scrollToItem(chosen.front());
    });
  });
  SetWidget(table);
  SetTabOrder(0);
}

void TTable::SetColumns(const std::vector<std::string>& headings, const std::vector<int>& widths) {
  QTableWidget& table = TableWidget(*this);
  QStringList labels;
  for (const std::string& heading : headings) labels << ToQString(heading);
  table.setColumnCount(labels.size());
  table.setHorizontalHeaderLabels(labels);
  FWidths = widths;
  FitColumns(table, FWidths);
}

void TTable::FontChanged() {
  TControl::FontChanged();
  QTableWidget& table = TableWidget(*this);
  // A line of the type with a margin above and below: as many rows as fit, each large
  // enough for a finger.
  table.verticalHeader()->setMinimumSectionSize(1);
  table.verticalHeader()->setDefaultSectionSize(QFontMetrics(table.font()).height() + 12);
  FitColumns(table, FWidths);
}

void TTable::SetRows(const std::vector<std::vector<TTableCell>>& rows, const std::vector<std::string>& keys) {
  QTableWidget& table = TableWidget(*this);
  const std::optional<std::string> chosen = ChosenKey();
  const QSignalBlocker quiet(table);
  // Filled unsorted, or each row would move while it is being filled.
  table.setSortingEnabled(false);
  table.clearContents();
  table.setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size() && static_cast<int>(c) < table.columnCount(); ++c) {
      QTableWidgetItem* item = NewItem(rows[r][c]);
      if (c == 0 && r < keys.size()) item->setData(kKeyRole, ToQString(keys[r]));
      table.setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  table.setSortingEnabled(true);
  if (chosen) ChooseKey(*chosen);
}

int TTable::RowCount() const { return TableWidget(*this).rowCount(); }

std::string TTable::Cell(int row, int column) const {
  const QTableWidgetItem* item = TableWidget(*this).item(row, column);
  return item ? FromQString(item->text()) : std::string();
}

std::string TTable::Key(int row) const {
  const QTableWidgetItem* item = TableWidget(*this).item(row, 0);
  return item ? FromQString(item->data(kKeyRole).toString()) : std::string();
}

std::optional<std::string> TTable::ChosenKey() const {
  const QList<QTableWidgetItem*> chosen = TableWidget(*this).selectedItems();
  if (chosen.isEmpty()) return std::nullopt;
  return Key(chosen.front()->row());
}

void TTable::ChooseKey(const std::string& key) {
  QTableWidget& table = TableWidget(*this);
  for (int row = 0; row < RowCount(); ++row)
    if (Key(row) == key) {
      table.selectRow(row);
      table.scrollToItem(table.item(row, 0));
      return;
    }
}

void TTable::SortBy(int column, bool ascending) {
  TableWidget(*this).sortByColumn(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

TNotifyEvent* TTable::FindEvent(const std::string& name) {
  if (name == "OnChoose") return &OnChoose;
  return TControl::FindEvent(name);
}
