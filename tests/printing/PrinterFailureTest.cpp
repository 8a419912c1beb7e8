/*
 * Drives the print and printer setup buttons while the spooler, its queue or the target path is in
 * a given state. A table of cause and cure pairs feeds one parameterised test, which prints once
 * with the cause in place and once after the cure. The setup tests open real modal dialogs: the
 * click does not return until the dialog closes, so a timer queued beforehand inspects and closes
 * it from inside its event loop.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>

#include "PrintingFixture.h"

namespace {

// Each failure shows one error box, puts the window back as after a print but keeps
// its temperatures, and the next print works once the cause is gone.
struct FailureCase {
  // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Takes the fixture as an argument because the table is built before any fixture exists.
  std::function<void(PrintingFixture&)> cause;
  std::function<void(PrintingFixture&)> cure;
  const char* messagePart;
};

class PrinterFailure : public PrintingFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PrinterFailure, ShowsOneErrorBoxRestoresTheWindowAndRecovers) {
  const FailureCase& c = GetParam();
  c.cause(*this);
  ClickButton(Form->ButtonRadioGroupStartClose);
  // Read after the cause and the click, so a later difference can only come from the print.
  const std::vector<std::string> shown = GridRow(1);
  const int draws = Draws;
  ClickButton(Form->ButtonPrintOut);
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_NE(Errors[0].find(c.messagePart), std::string::npos) << Errors[0];
  EXPECT_TRUE(Form->GroupBoxStart->Visible());
  EXPECT_TRUE(Form->PanelButtons->Visible());
  EXPECT_EQ(GridRow(1), shown);
  EXPECT_EQ(Draws, draws);

  c.cure(*this);
  ClickButton(Form->ButtonPrintOut);
  // Errors is not emptied between the prints, so a count still at 1 means that the second print
  // added none.
  EXPECT_EQ(Errors.size(), 1u) << Errors.back();
  EXPECT_EQ(Draws, draws + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrinterFailure,
    ::testing::Values(FailureCase{"NoSpooler", [](auto&) { Daemon().Stop(); },
                                  [](auto& f) { f.StartSpoolerWithQueue(); }, "プリンタ"},
                      FailureCase{"SpoolerWithoutQueue",
                                  [](auto&) {
                                    Daemon().Start();
                                    Daemon().RemoveQueue();
                                  },
                                  [](auto&) { Daemon().AddQueue(); }, "プリンタ"},
                      FailureCase{"QueueGone",
                                  [](auto& f) {
                                    // MakeReady has to run while the queue still exists; with the
                                    // queue removed after it, the print fails with another message
                                    // than in the case above.
                                    f.StartSpoolerWithQueue();
                                    Printer().MakeReady();
                                    Daemon().RemoveQueue();
                                  },
                                  [](auto&) { Daemon().AddQueue(); }, "SHEET"},
                      FailureCase{"QueueRejectsJobs",
                                  [](auto& f) {
                                    f.StartSpoolerWithQueue();
                                    Daemon().RejectJobs();
                                  },
                                  [](auto&) { Daemon().AcceptJobs(); }, "SHEET"},
                      FailureCase{"UnwritablePdfPath",
                                  [](auto& f) { f.PrintToFile(f.Folder.filePath("missing/sheet.pdf")); },
                                  [](auto& f) { f.PrintToFile(f.Folder.filePath("sheet.pdf")); },
                                  "missing/sheet.pdf"}),
    [](const auto& info) { return std::string(info.param.name); });

class PrinterSetup : public PrintingFixture {};

// The box also says how to do without a printer.
TEST_F(PrinterSetup, TheRealErrorBoxAppearsWithoutAnyPrinter) {
  Daemon().Stop();
  // With no handler set, the error ends in the real message box, which the timer reads; without a
  // box boxText stays empty and the comparison fails.
  Application().OnException = nullptr;
  std::string boxText;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxText = box->text().toStdString();
      box->accept();
    }
  });
  ClickButton(Form->ButtonPrinterSetup);
  EXPECT_EQ(boxText,
            "プリンタがインストールされていません。"
            "シートの上で右クリックして「PDFに保存」を選ぶと、プリンタがなくても保存できます。");
}

TEST_F(PrinterSetup, OpensTheSystemDialogOnTheCurrentPrinterAndCancelChangesNothing) {
  StartSpoolerWithQueue();
  // A print turns the printer to landscape, so portrait still standing at the end shows that
  // cancelling left the setting alone.
  Printer().SetOrientation(poPortrait);
  bool sawDialog = false;
  QTimer::singleShot(0, [&] {
    if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
      sawDialog = dialog->printer() == &Printer().Device();
      dialog->reject();
    }
  });
  ClickButton(Form->ButtonPrinterSetup);
  EXPECT_TRUE(sawDialog);
  EXPECT_TRUE(Errors.empty());
  EXPECT_EQ(Printer().Device().printerName().toStdString(), CupsDaemon::kQueue);
  EXPECT_EQ(Printer().Orientation(), poPortrait);
}

TEST_F(PrinterSetup, PrintToFileChosenInTheDialogMakesTheNextPrintAPdfThere) {
  StartSpoolerWithQueue();
  const QString path = Folder.filePath("chosen.pdf");
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* printers = dialog->findChild<QComboBox*>("printers");
    auto* fileName = dialog->findChild<QLineEdit*>("filename");
    if (printers && fileName) {
      // The last entry is the one for printing to a file, as the assertion after the click
      // confirms.
      printers->setCurrentIndex(printers->count() - 1);
      fileName->setText(path);
    }
    // Accepts even when the fields are not found, so the click returns and the test fails at
    // PrintsToFile instead of hanging.
    dialog->accept();
  });
  ClickButton(Form->ButtonPrinterSetup);
  ASSERT_TRUE(Printer().PrintsToFile());
  ClickButton(Form->ButtonPrintOut);
  EXPECT_TRUE(Errors.empty());
  const PdfFile pdf(path.toStdString());
  EXPECT_EQ(pdf.Info("Pages"), "1");
  EXPECT_EQ(pdf.Info("Title"), "Vennicort02");
}

}  // namespace
