/*
 * Prints the class table and pupils' slips from the results view, and reads the resulting PDF
 * files back to check their pages and text. Without a queue, printing ends in a file dialog; tests
 * that need a printer start the daemon, add a queue and stop the daemon at the end. Dialogs and
 * menus are modal, so their answers are prepared in an `Answers` object before the click that
 * opens them. Job counts taken beforehand show whether anything was sent.
 */
#include <QComboBox>
#include <QMenu>
#include <QPrintDialog>
#include <QSpinBox>
#include <regex>

#include "CupsDaemon.h"
#include "PdfFile.h"
#include "ResultsFixture.h"

namespace {

// Registered while globals are initialised, so that the environment is known before the tests run.
// GoogleTest takes ownership of the object and deletes it.
const auto* const kSpooler = ::testing::AddGlobalTestEnvironment(new PrivateSpooler);

// The class table and a pupil's slip, each on one A4 portrait page; with no printer at
// all, printing saves them as PDF files, and says so as it asks for the file.
TEST_F(ResultsView, TheClassTableAndAPupilsSlipPrintOnOnePageEach) {
  TFormResults& view = Open();
  // Deliberately the opposite of the portrait sheets printed below: if printing used or changed
  // the shared printer's orientation, the check at the end of the test would show it.
  Printer().SetOrientation(poLandscape);
  std::string asked;
  const PdfFile table(SaveBy(view.ButtonPrintClass, "class.pdf", &asked));
  EXPECT_EQ(asked, "プリンタがないので、PDFに保存します");
  EXPECT_EQ(Notice(), "クラスの表を「class.pdf」に保存しました。");
  EXPECT_EQ(table.Info("Pages"), "1");
  EXPECT_NE(table.Info("Page size").find("595"), std::string::npos) << "portrait A4: " << table.Info("Page size");
  const std::string text = table.Text();
  EXPECT_NE(text.find("わたなべ けんと"), std::string::npos) << "the last of 30 pupils is on the page";
  EXPECT_NE(text.find("マイナスの"), std::string::npos);
  EXPECT_NE(text.find("すべての記録"), std::string::npos) << "the period is named";
  EXPECT_NE(text.find("練習中の子"), std::string::npos) << "how many pupils practise each misreading";
  EXPECT_NE(text.find("なおった子"), std::string::npos) << "and how many were found rid of it";
  // The slip is for the pupil chosen in the table, so the choice has to come before the click.
  view.TablePupils->ChooseKey("あおき はると");
  const PdfFile slip(SaveBy(view.ButtonPrintPupil, "slip.pdf"));
  EXPECT_EQ(slip.Info("Pages"), "1");
  EXPECT_NE(slip.Text().find("あおき はると"), std::string::npos);
  EXPECT_NE(slip.Text().find("まちがいの練習"), std::string::npos) << "the misreading that the pupil practised";
  EXPECT_EQ(Printer().Orientation(), poLandscape) << "the sheets' printer is left as it was";
}

// With a printer, the system's print dialog chooses the printer and the copies; cancelled,
// nothing is printed. The sheets' printer keeps its own settings.
TEST_F(ResultsView, ThePrintDialogChoosesThePrinterAndTheCopies) {
  Daemon().Start();
  Daemon().AddQueue();
  TFormResults& view = Open();
  // Later checks compare against this count, so jobs left from before do not matter.
  const int jobs = Daemon().JobCount();
  // Builds an answer for `Answers`: it returns false while no print dialog is the active modal
  // window, and true once it has dealt with one. `printer`, when given, receives the dialog's
  // printer.
  const auto printDialog = [](bool accept, QPrinter** printer = nullptr) {
    return [=] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!dialog) return false;
      if (printer) *printer = dialog->printer();
      if (!accept) {
        dialog->reject();
        return true;
      }
      auto* copies = dialog->findChild<QSpinBox*>("copies");
      EXPECT_TRUE(copies) << "the copies are asked";
      // The copies must be set before `accept`, which closes the dialog and lets printing go on.
      if (copies) copies->setValue(2);
      dialog->accept();
      return true;
    };
  };
  {
    // The inner block ends the life of these answers before those for the second click are made.
    Answers cancel({printDialog(false)});
    Click(view.ButtonPrintClass);
    EXPECT_TRUE(cancel.AllGiven()) << "the print dialog is offered";
  }
  EXPECT_EQ(Daemon().JobCount(), jobs) << "cancelled";
  EXPECT_EQ(Notice(), "");
  QPrinter* printer = nullptr;
  Answers print({printDialog(true, &printer)});
  Click(view.ButtonPrintClass);
  ASSERT_TRUE(print.AllGiven());
  // Only the addresses are compared, which tells whether the dialog was working on the shared
  // device.
  EXPECT_NE(printer, &Printer().Device()) << "the view's own printer, not the sheets'";
  // Waiting for the job comes first: its attributes and the output file are read only once it is
  // completed.
  EXPECT_EQ(Daemon().WaitForJob("せいせき"), "completed");
  EXPECT_EQ(Daemon().NewestJobAttribute("copies"), "2");
  EXPECT_EQ(Notice(), std::string("クラスの表をプリンタ「") + CupsDaemon::kQueue + "」に送りました。");
  EXPECT_NE(PdfFile(Daemon().OutputFile()).Text().find("わたなべ けんと"), std::string::npos);
  EXPECT_EQ(Printer().Device().copyCount(), 1) << "the sheets are printed once, as before";
  Daemon().Stop();
}

// The menu (right button, menu key, a finger held) saves a PDF, a printer or none.
TEST_F(ResultsView, TheMenuSavesTheChosenPupilsTableAsAPdf) {
  Daemon().Start();
  Daemon().AddQueue();
  TFormResults& view = Open();
  view.TablePupils->ChooseKey("いとう ゆい");
  const int jobs = Daemon().JobCount();
  const QString path = QString::fromStdString(PathOf("yui.pdf"));
  QStringList items;
  // Two answers in the order in which they are needed: the first picks from the menu, the second
  // names the file in the dialog which that item opens.
  Answers answers({[&items] {
                     auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                     if (!menu) return false;
                     // The texts are collected before the key press, because choosing an item
                     // closes the menu.
                     for (const QAction* action : menu->actions()) items << action->text();
                     // S is the mnemonic marked by `&S` in the item for the chosen pupil's table.
                     QTest::keyClick(menu, Qt::Key_S);
                     return true;
                   },
                   AnswerFileDialog(path)});
  // On the free surface between the two tables.
  const TPoint origin = view.ContentOrigin();
  // The point is given in the view's unscaled units. At a scale of 1.5, for instance, (900, 345)
  // becomes (1350, 517) after truncation, counted from the content's origin.
  const double scale = view.ContentScale();
  QTest::mouseClick(view.Widget()->windowHandle(), Qt::RightButton, {},
                    QPoint(origin.X + static_cast<int>(900 * scale), origin.Y + static_cast<int>(345 * scale)));
  // The click goes to the native window, so the menu, the dialog and the saving happen while this
  // wait processes events, for at most five seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return answers.AllGiven() && Notice() != ""; }, 5000));
  EXPECT_EQ(items, (QStringList{"クラスの表をPDFに保存(&K)…", "この子の表をPDFに保存(&S)…"}));
  EXPECT_EQ(Notice(), "いとう ゆいの表を「yui.pdf」に保存しました。");
  const PdfFile slip(path.toStdString());
  EXPECT_EQ(slip.Info("Pages"), "1");
  EXPECT_NE(slip.Text().find("いとう ゆい"), std::string::npos);
  EXPECT_EQ(Daemon().JobCount(), jobs) << "nothing went to the printer";
  Daemon().Stop();
}

// A pupil who got many wrong: every wrong answer on the slip, in type a teacher reads at
// a glance, on as many pages as it takes, each page with the name and its number.
TEST_F(ResultsView, APupilsSlipHoldsEveryWrongAnswerOnAsManyPagesAsItTakes) {
  const std::string pupil = "まちがい おおい";
  const int wrong = 156;
  const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  std::vector<std::string> shownTimes;
  for (int i = 0; i < wrong; ++i) {
    // One round a minute from 9:00 gives each a time of its own, by which it can be found on the
    // slip: round 155 is at 11:35.
    const int hour = 9 + i / 60, minute = i % 60;
    TRoundRecord record{pupil, "2026-12-11T" + twoDigits(hour) + ":" + twoDigits(minute) + ":00+09:00",
                        "pc1", exRead, "", {-20, 50, 1, 10}, {}};
    for (int q = 1; q <= kGaugeCount; ++q) record.Answers.push_back({q * 5, std::to_string(q * 5), mkRight});
    // All answers start out right and one is then overwritten, so every round adds exactly one
    // wrong answer and the table gets 156 rows. The answer given is one more than the value asked:
    // round 75 asks 25 and gets 26.
    record.Answers[static_cast<std::size_t>(i % kGaugeCount)] = {i % 50, std::to_string(i % 50 + 1), mkWrong};
    ASSERT_EQ(Store().Record(record), "");
    // The slip shows the hour without a leading zero, unlike the record: T09:05 appears as 9:05.
    shownTimes.push_back("2026/12/11 " + std::to_string(hour) + ":" + twoDigits(minute));
  }
  TFormResults& view = Open();
  view.TablePupils->ChooseKey(pupil);
  ASSERT_EQ(view.TableWrongAnswers->RowCount(), wrong);
  const PdfFile slip(SaveBy(view.ButtonPrintPupil, "many.pdf"));
  const int pages = std::stoi(slip.Info("Pages"));
  EXPECT_GT(pages, 1);
  const std::string all = slip.Text();
  for (const std::string& time : shownTimes)
    EXPECT_NE(all.find(time), std::string::npos) << time << " is on the slip";
  for (int page = 1; page <= pages; ++page) {
    std::string text = slip.Text(page);
    EXPECT_NE(text.find(pupil), std::string::npos) << page;
    // The comparison works both ways: the summary must be on page 1 and must be absent from every
    // later page.
    EXPECT_EQ(text.find("正答率") != std::string::npos, page == 1)
        << page << ": the summary on the first page";
    // Text taken from a PDF may have gaps between its pieces, so spaces are dropped before looking
    // for a mark such as "2/5".
    std::erase(text, ' ');
    EXPECT_NE(text.find(std::to_string(page) + "/" + std::to_string(pages)), std::string::npos) << page;
  }
  // Each word's box is as tall as its type.
  const std::string boxes = Capture({"pdftotext", "-bbox", slip.Path, "-"});
  // Captures the top and bottom edge of each word. A word from yMin 100.0 to yMax 110.5 is 10.5
  // points tall, and the smallest such height is kept.
  const std::regex word("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">");
  double smallest = 1000;
  for (auto match = std::sregex_iterator(boxes.begin(), boxes.end(), word); match != std::sregex_iterator();
       ++match)
    smallest = std::min(smallest, std::stod((*match)[2]) - std::stod((*match)[1]));
  EXPECT_GE(smallest, 9.0) << "points";
}

}  // namespace
