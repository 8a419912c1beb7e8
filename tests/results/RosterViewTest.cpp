#include <QListWidget>
#include <fstream>

#include "MadeUpClass.h"
#include "ResultsFixture.h"
#include "RosterFile.h"
#include "ZipWriter.h"

namespace {

class RosterView : public ResultsFixture {
 protected:
  RosterView() {
    for (const char* pupil : {"上田 そら", "江藤 けん"}) {
      TRoundRecord record = MadeUpClass(1, 1).front();
      record.Pupil = pupil;
      EXPECT_EQ(Store().Record(record), "");
    }
    std::ofstream(Zip, std::ios::binary) << ZipOf(RosterFixture("valid"));
  }
  // Chooses the roster in the file dialog, then the class of the list's row.
  void TakeRoster(TFormResults& view, const std::string& roster, int row) {
    std::vector<std::function<bool()>> steps{AnswerFileDialog(QString::fromStdString(roster))};
    if (row >= 0)
      steps.push_back([row] {
        auto* dialog = QApplication::activeModalWidget();
        auto* list = dialog ? dialog->findChild<QListWidget*>() : nullptr;
        if (!list) return false;
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(1)->text().toStdString(), "みどり市立さくら小学校　2026年度　4年2組（2人）");
        list->setCurrentRow(row);
        QTest::keyClick(list, Qt::Key_Return);
        return true;
      });
    Answers answers(steps);
    Click(view.ButtonRoster);
    EXPECT_TRUE(answers.AllGiven());
  }
  std::vector<std::vector<std::string>> Shown(const TFormResults& view) {
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < view.TablePupils->RowCount(); ++row)
      rows.push_back({view.TablePupils->Cell(row, kNumber), view.TablePupils->Cell(row, kName),
                      view.TablePupils->Cell(row, kRounds)});
    return rows;
  }
  QTemporaryDir Elsewhere;
  std::string Zip = Elsewhere.filePath("roster.zip").toStdString();
};

// 「名簿を よみこむ」: the file, then the class; the pupils then stand in their numbers'
// order, those who have not practised among them, one who left marked and kept.
TEST_F(RosterView, TakesTheClassListFromTheSchoolsRoster) {
  TFormResults& view = Open();
  TakeRoster(view, Zip, 0);
  using Rows = std::vector<std::vector<std::string>>;
  EXPECT_EQ(Shown(view), (Rows{{"1", "青木 はると", "0"},
                               {"2", "上田 そら", "1"},
                               {"3", "伊藤 さくら", "0"},
                               {"4", "江藤 けん（転出）", "1"},
                               {"", "大野 ゆい", "0"}}));
  EXPECT_EQ(Notice(), "4年1組の 名簿を よみこみました。");
  EXPECT_TRUE(std::filesystem::exists(Store().Folder() / kRosterFile));
}

// A file that is no roster is said in the window, and the folder keeps its list.
TEST_F(RosterView, AFileThatIsNoRosterIsSaidAndChangesNothing) {
  std::ofstream(Store().Folder() / kClassListFile) << "上田 そら\n";
  const std::string notRoster = Elsewhere.filePath("picture.csv").toStdString();
  std::ofstream(notRoster, std::ios::binary) << std::string("\x89PNG\r\n\x1A\n\0\0", 10);
  TFormResults& view = Open();
  TakeRoster(view, notRoster, -1);
  EXPECT_EQ(Notice(),
            "この ファイルは 名簿として 読めません。学校の システムから 書き出しなおしてください。");
  EXPECT_FALSE(std::filesystem::exists(Store().Folder() / kRosterFile));
  EXPECT_EQ(Store().ClassList(), std::vector<std::string>{"上田 そら"});
}

}  // namespace
