#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <memory>

#include "Form.h"
#include "Table.h"

namespace {

// As Tab brings the focus in: the window need not be the active one for it.
void TabInto(TTable& table) {
  table.Widget()->setFocus(Qt::TabFocusReason);
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(table.Widget(), &in);
}

class TableFixture : public ::testing::Test {
 protected:
  TableFixture() : Window(std::make_unique<TForm>(nullptr)), Table(new TTable(Window.get())) {
    Table->SetParent(Window.get());
    Table->SetBounds(8, 8, 280, 180);
    Table->SetColumns({"番", "名前"});
    Table->SetRows({{1, "あべ"}, {2, "いとう"}, {3, "うえだ"}}, {"a", "b", "c"});
    Window->SetBounds(0, 0, 300, 200);
    Window->Show();
  }

  std::unique_ptr<TForm> Window;
  TTable* Table;
};

// Reached by Tab with no row chosen, the first arrow chooses the first row or the last,
// never the one past the row the focus stands on.
TEST_F(TableFixture, TheFirstArrowAfterTabChoosesAnEnd) {
  const struct {
    Qt::Key Key;
    const char* Chosen;
  } cases[] = {{Qt::Key_Down, "a"}, {Qt::Key_Up, "c"}};
  for (const auto& c : cases) {
    auto* fresh = new TTable(Window.get());
    fresh->SetParent(Window.get());
    fresh->SetBounds(8, 8, 280, 180);
    fresh->SetColumns({"番", "名前"});
    fresh->SetRows({{1, "あべ"}, {2, "いとう"}, {3, "うえだ"}}, {"a", "b", "c"});
    ASSERT_FALSE(fresh->ChosenKey());
    TabInto(*fresh);
    QTest::keyClick(fresh->Widget(), c.Key);
    EXPECT_EQ(fresh->ChosenKey(), c.Chosen) << "key " << c.Key;
  }
}

TEST_F(TableFixture, ArrowsMoveOnFromTheChosenRow) {
  Table->ChooseKey("a");
  TabInto(*Table);
  QTest::keyClick(Table->Widget(), Qt::Key_Down);
  EXPECT_EQ(Table->ChosenKey(), "b");
  QTest::keyClick(Table->Widget(), Qt::Key_Up);
  EXPECT_EQ(Table->ChosenKey(), "a");
}

}  // namespace
