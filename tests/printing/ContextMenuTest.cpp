/*
 * Drives the window's context menu as a person would and checks the dialogs, the printed job or
 * PDF, and the state the window is left in. Each test first lines up its answers to the menu and
 * the dialogs, then makes the request, and checks right after it that all were given. An answer
 * returns false while its window isn't open and true once it has dealt with it. Draws, GridRow and
 * the gauges show whether new temperatures were drawn, which should follow a finished print or
 * save and not a cancelled or failed one.
 */
#include <QStyleHints>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>

#include "Answers.h"
#include "PrintingFixture.h"
#include "ProgressDialog.h"
#include "SheetReading.h"

namespace {

// Filled while the menu is open and compared after it has closed. It is global so that the
// answers, which are free functions, can reach it.
QStringList gMenuTexts;

// Presses a key in the open menu, after noting its items.
std::function<bool()> InMenuPress(Qt::Key key) {
  // Returning false when no menu is open leaves the step to be tried again. The texts are copied
  // before the key is pressed, because the key may close the menu. A letter picks the item with
  // that access key, such as K for the class set.
  return [key] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return false;
    gMenuTexts.clear();
    for (const QAction* action : menu->actions()) gMenuTexts << action->text();
    QTest::keyClick(menu, key);
    return true;
  };
}

enum Target { kPrinter, kPdf };

// Checks the proposed values, 30 sheets with a key, then types its own count and presses OK. The
// arguments are captured by value because the answer runs after this function has returned.
std::function<bool()> AnswerClassSetDialog(int sheets, Target target) {
  return [=] {
    QWidget* dialog = QApplication::activeModalWidget();
    auto* count = dialog ? dialog->findChild<QSpinBox*>("Sheets") : nullptr;
    if (!count) return false;
    EXPECT_EQ(count->value(), 30);
    EXPECT_TRUE(dialog->findChild<QCheckBox*>("AnswerKey")->isChecked());
    // With the old number selected, typing replaces it; otherwise the digits would be added to the
    // 30.
    count->selectAll();
    QTest::keyClicks(count, QString::number(sheets));
    auto* choice = dialog->findChild<QRadioButton*>(target == kPdf ? "ToFile" : "ToPrinter");
    // The click goes near the left edge, onto the button's mark. A radio button may be wider than
    // its mark and text, and its middle then doesn't react.
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    return true;
  };
}

std::function<bool()> CancelProgress() {
  return [] {
    auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    // The dialog may exist before it is shown, so the step waits until there is something to
    // click.
    if (!progress || !progress->isVisible()) return false;
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    return true;
  };
}

class ContextMenu : public PrintingFixture {
 protected:
  // A right-button click at a point of a control, as the window system delivers it to
  // the window.
  void RightClick(QWidget* control, QPoint at) {
    // The point is given in the control's own coordinates and has to be turned into the window's,
    // since the click goes to the window and not to the control.
    QTest::mouseClick(Form->Widget()->windowHandle(), Qt::RightButton, {},
                      control->mapTo(Form->Widget(), at));
  }
  // On the window's free surface, left of the first gauge.
  void RightClickFreeSurface() { RightClick(Form->ClientWidget(), QPoint(20, 400)); }
  // The scale's ends are read from the form, so that painted columns are measured on the scale the
  // sheet was printed with.
  int ScaleMin() const { return Form->SpinEditMeterMin->Value(); }
  int ScaleMax() const { return Form->SpinEditMeterMax->Value(); }
};

// Where a person asks for the menu: the right button on the free surface or on a gauge,
// or the menu key while a button has the focus.
struct RequestCase {
  const char* name;
  QContextMenuEvent::Reason reason;
  // A function and not a widget, because the table of cases is made before any test has its form.
  std::function<QWidget*(TFormVennicort02&)> target;
};

class ContextRequest : public ContextMenu, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(ContextRequest, OpensTheMenuAndEscapeChangesNothing) {
  QWidget* target = GetParam().target(*Form);
  QApplication::setActiveWindow(Form->Widget());
  // A widget gets the keyboard focus only in the active window, so the window is activated first.
  target->setFocus();
  const std::vector<std::string> shown = GridRow(1);
  const int draws = Draws;
  // The answers must be ready before the request, because the menu is answered while the request
  // is still being handled.
  Answers answers({InMenuPress(Qt::Key_Escape)});
  if (GetParam().reason == QContextMenuEvent::Keyboard) {
    // What the window system reports for the menu key; Qt hands it to the focused control.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(Form->Widget()->windowHandle(), &request);
  } else {
    RightClick(target, QPoint(target->width() / 2, target->height() / 2));
  }
  ASSERT_TRUE(answers.AllGiven());
  EXPECT_EQ(gMenuTexts, QStringList({"クラス分を印刷(&K)…", "PDFに保存(&D)…", "大きく表示(&O)",
                                     "1日の 気温を 大きく表示(&T)", "せつめいよう温度計(&E)…", "れんしゅう(&R)…", "クラスで れんしゅう(&C)…",
                                     "れんしゅうを まちがいに あわせる(&A)", "なまえを ひらがなで(&H)", "せいせき(&S)…"}));
  // The same row of numbers and an unchanged count of draws show that opening and leaving the menu
  // drew nothing.
  EXPECT_EQ(GridRow(1), shown);
  EXPECT_EQ(Draws, draws);
  EXPECT_TRUE(Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContextRequest,
    ::testing::Values(RequestCase{"RightButtonOnTheFreeSurface", QContextMenuEvent::Mouse,
                                  [](TFormVennicort02& form) { return form.ClientWidget(); }},
                      RequestCase{"RightButtonOnAGauge", QContextMenuEvent::Mouse,
                                  [](TFormVennicort02& form) { return form.Thermometer3->Widget(); }},
                      RequestCase{"MenuKeyOnAButton", QContextMenuEvent::Keyboard,
                                  [](TFormVennicort02& form) { return form.ButtonNew->Widget(); }},
                      RequestCase{"MenuKeyOnARadioGroup", QContextMenuEvent::Keyboard,
                                  [](TFormVennicort02& form) {
                                    // The focus is on one item inside the group, not on the group
                                    // itself.
                                    return WorksheetFixture::ItemOf(form.RadioGroupUnit, 0);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContextMenu, AClassSetFromTheDialogIsOneSpoolerJobWhoseKeyMatchesTheGauges) {
  StartSpoolerWithQueue();
  const int draws = Draws;
  Answers answers({InMenuPress(Qt::Key_K), AnswerClassSetDialog(5, kPrinter)});
  RightClickFreeSurface();
  // These two checks come first: without them a step that was left out or an error message would
  // show up only as a missing job.
  ASSERT_TRUE(answers.AllGiven());
  ASSERT_TRUE(Errors.empty()) << Errors.front();
  ASSERT_EQ(Daemon().WaitForJob("Vennicort02"), "completed");
  const PdfFile printed(Daemon().OutputFile());
  ASSERT_EQ(printed.Info("Pages"), "6");
  EXPECT_EQ(printed.Info("Page size").substr(0, 9), "842 x 595");
  const std::vector<TAnswers> key = KeyAnswers(printed, 6, "度");
  ASSERT_EQ(key.size(), 5u);
  for (int sheet = 1; sheet <= 5; ++sheet) {
    EXPECT_NE(printed.Text(sheet).find("No." + std::to_string(sheet)), std::string::npos);
    // The columns painted on each sheet are compared with the key's row for it: sheet 1 with
    // key[0], sheet 5 with key[4].
    EXPECT_EQ(PaintedValues(printed, sheet, ScaleMin(), ScaleMax()), key[sheet - 1]) << "sheet " << sheet;
  }
  // One draw seeds the class set, one gives the window new temperatures.
  EXPECT_EQ(Draws, draws + 2);
  // The start panel has to be back on the window after printing.
  EXPECT_TRUE(Form->GroupBoxStart->Visible());
  EXPECT_EQ(Form->Widget()->findChild<QLabel*>("Notice")->text().toStdString(),
            std::string("クラス分5枚をプリンタ「") + CupsDaemon::kQueue + "」に送りました。");
  Daemon().Stop();
}

TEST_F(ContextMenu, AClassSetIntoAPdfChosenInTheFileDialog) {
  const QString path = Folder.filePath("class.pdf");
  Answers answers({InMenuPress(Qt::Key_K), AnswerClassSetDialog(3, kPdf), AnswerFileDialog(path)});
  RightClickFreeSurface();
  ASSERT_TRUE(answers.AllGiven());
  ASSERT_TRUE(Errors.empty()) << Errors.front();
  const PdfFile pdf(path.toStdString());
  EXPECT_EQ(pdf.Info("Pages"), "4");
  EXPECT_EQ(pdf.Info("Page size"), "842 x 595 pts (A4)");
  EXPECT_NE(pdf.Text(4).find("こたえ"), std::string::npos);
  // Hidden files are listed as well, so a working file left beside the PDF would fail this.
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"class.pdf"});
}

// The window as a teacher may have it when printing: the start-up size, a small window
// scrolled to its far corner, or one maximised on a projector.
struct WindowCase {
  const char* name;
  QSize size;
  bool scrolledToTheEnd;
};

class WholeSheet : public ContextMenu, public ::testing::WithParamInterface<WindowCase> {
 protected:
  void ShapeTheWindow() {
    QWidget* window = Form->Widget();
    window->resize(GetParam().size);
    // Lets the resize reach the layout first. The scroll bars' maximum depends on the new size,
    // and read too early it would still be that of the old one.
    QApplication::processEvents();
    if (!GetParam().scrolledToTheEnd) return;
    auto* area = qobject_cast<QScrollArea*>(window);
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  }
  // Compares the pages as pictures at 50 dpi, so a shift or a change of size counts as a
  // difference even if the text is the same. ASSERT leaves only this function; the calling test
  // goes on after it.
  static void ExpectSamePages(const QString& made, const QString& reference, int pages) {
    const PdfFile pdf(made.toStdString()), expected(reference.toStdString());
    ASSERT_EQ(pdf.Info("Pages"), std::to_string(pages));
    for (int page = 1; page <= pages; ++page)
      EXPECT_EQ(pdf.Page(50, page), expected.Page(50, page)) << "page " << page;
  }
  // On gauge 5, in view in every window case; a gauge leaves the request to the window.
  void RightClickOnAGauge() { RightClick(Form->Thermometer5->Widget(), QPoint(75, 400)); }
  static constexpr int kFirstDraw = 100;
};

// Every sheet shows the whole layout, at the same size and place as from the start-up
// window, whatever the window looks like; the key is the same too.
TEST_P(WholeSheet, AClassSetIsTheSameWhateverTheWindowShows) {
  const QString reference = Folder.filePath("reference.pdf"), made = Folder.filePath("class.pdf");
  // Both sets start from the same draw number and so get the same temperatures. Without the second
  // reset below the pages would differ by their numbers, whatever the layout.
  Draws = kFirstDraw;
  TFormVennicort02::TClassSet classSet;
  classSet.Sheets = 3;
  classSet.AnswerKey = true;
  classSet.PdfFile = reference.toStdString();
  // The reference is printed by a direct call before the window is changed, while the second set
  // takes the whole way through menu, dialog and file dialog.
  ASSERT_TRUE(Form->PrintClassSet(classSet));
  ShapeTheWindow();
  Draws = kFirstDraw;
  Answers answers({InMenuPress(Qt::Key_K), AnswerClassSetDialog(3, kPdf), AnswerFileDialog(made)});
  RightClickOnAGauge();
  ASSERT_TRUE(answers.AllGiven());
  ASSERT_TRUE(Errors.empty()) << Errors.front();
  // Three sheets and one page of key.
  ExpectSamePages(made, reference, 4);
  EXPECT_NE(PdfFile(made.toStdString()).Text(3).find("No.3"), std::string::npos);
}

TEST_P(WholeSheet, APdfOfTheSheetIsTheSameWhateverTheWindowShows) {
  const QString reference = Folder.filePath("reference.pdf"), made = Folder.filePath("sheet.pdf");
  Draws = kFirstDraw;
  Form->Renew(nullptr);
  Form->SaveSheetAsPdf(reference.toStdString());
  ShapeTheWindow();
  Draws = kFirstDraw;
  // Resetting Draws changes nothing on the window by itself; Renew then puts the temperatures of
  // that draw on the gauges, so that the sheet saved next equals the reference.
  Form->Renew(nullptr);
  Answers answers({InMenuPress(Qt::Key_D), AnswerFileDialog(made)});
  RightClickOnAGauge();
  ASSERT_TRUE(answers.AllGiven());
  ASSERT_TRUE(Errors.empty()) << Errors.front();
  ExpectSamePages(made, reference, 1);
  EXPECT_NE(PdfFile(made.toStdString()).Text(1).find("目盛の数字"), std::string::npos) << "no summary line";
}

INSTANTIATE_TEST_SUITE_P(Table, WholeSheet,
                         ::testing::Values(WindowCase{"StartUp", QSize(1083, 743), false},
                                           WindowCase{"Small800x500ScrolledToTheEnd", QSize(800, 500), true},
                                           WindowCase{"Maximised1920x1080", QSize(1920, 1080), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A count that is empty, zero or above 99 is refused where it is typed: the dialog says
// so, its print button is disabled, Enter prints nothing, and nothing is printed.
class RefusedCount : public ContextMenu, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedCount, IsSaidInTheDialogAndPrintsNothing) {
  StartSpoolerWithQueue();
  const int jobs = Daemon().JobCount();
  const int draws = Draws;
  // Each flag starts with the value that would fail, so the test can't pass on a flag that was
  // never set.
  bool hintShown = false, printEnabled = true, stillOpen = false;
  Answers answers({InMenuPress(Qt::Key_K), [&] {
                     QWidget* dialog = QApplication::activeModalWidget();
                     auto* count = dialog ? dialog->findChild<QSpinBox*>("Sheets") : nullptr;
                     if (!count) return false;
                     count->setFocus();
                     count->selectAll();
                     // The field is emptied before the case is typed. For the empty case keyClicks
                     // has nothing to type and the field stays empty.
                     QTest::keyClick(count, Qt::Key_Backspace);
                     QTest::keyClicks(count, GetParam());
                     hintShown = dialog->findChild<QLabel*>("SheetsHint")->isVisible();
                     printEnabled =
                         dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
                     // Enter could still reach a default button, so it is tried as well as looking
                     // at the button. Afterwards the dialog must still be the active one.
                     QTest::keyClick(count, Qt::Key_Return);
                     stillOpen = QApplication::activeModalWidget() == dialog;
                     // Closes the dialog, which would otherwise keep the click that opened it
                     // waiting.
                     QTest::keyClick(dialog, Qt::Key_Escape);
                     return true;
                   }});
  RightClickFreeSurface();
  ASSERT_TRUE(answers.AllGiven());
  EXPECT_TRUE(hintShown);
  EXPECT_FALSE(printEnabled);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(Draws, draws);
  EXPECT_EQ(Daemon().JobCount(), jobs);
  EXPECT_TRUE(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  Daemon().Stop();
}

// An empty string can't be a test name, so that case is called Empty.
INSTANTIATE_TEST_SUITE_P(Table, RefusedCount, ::testing::Values("0", "", "100"),
                         [](const auto& info) { return std::string(*info.param ? info.param : "Empty"); });

// Cancel while the sheets are being printed: no job, no file, and the window keeps its
// temperatures, as when nothing was asked for.
class CancelledClassSet : public ContextMenu, public ::testing::WithParamInterface<Target> {
 protected:
  // A delay of 0 brings up the progress dialog at once, so that there is time to press Cancel
  // before the sheets are done.
  CancelledClassSet() { TProgressDialog::ShowAfterMilliseconds = 0; }
  ~CancelledClassSet() override { TProgressDialog::ShowAfterMilliseconds = kShowAfter; }
  // Initialised before the constructor's body runs, so it holds the delay as it was before the
  // change to 0. The setting is static and would carry over into later tests if the destructor
  // didn't put it back.
  const int kShowAfter = TProgressDialog::ShowAfterMilliseconds;
};

TEST_P(CancelledClassSet, LeavesNothingPrintedAndNoFile) {
  StartSpoolerWithQueue();
  const int jobs = Daemon().JobCount();
  const QString path = Folder.filePath("class.pdf");
  // 99 sheets keep the printing busy long enough to be cancelled.
  std::vector<std::function<bool()>> steps{InMenuPress(Qt::Key_K), AnswerClassSetDialog(99, GetParam())};
  // The file dialog comes between the class set dialog and the progress, and only when a PDF was
  // chosen, so the steps are put together at run time.
  if (GetParam() == kPdf) steps.push_back(AnswerFileDialog(path));
  steps.push_back(CancelProgress());
  Answers answers(std::move(steps));
  const std::vector<std::string> shown = GridRow(1);
  RightClickFreeSurface();
  ASSERT_TRUE(answers.AllGiven());
  EXPECT_TRUE(Errors.empty());
  EXPECT_EQ(Daemon().JobCount(), jobs);
  EXPECT_TRUE(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_EQ(GridRow(1), shown);
  // Index 0 of the row is not a gauge; shown[1] to shown[6] belong to gauges 1 to 6. The gauges
  // are compared as well as the grid, so that the two can't drift apart.
  for (int i = 1; i <= kGaugeCount; ++i) EXPECT_EQ(std::to_string(Form->Gauge(i)->Value()), shown[i]) << i;
  EXPECT_TRUE(Form->GroupBoxStart->Visible());
  EXPECT_TRUE(Form->PanelButtons->Visible());
  Daemon().Stop();
}

INSTANTIATE_TEST_SUITE_P(Table, CancelledClassSet, ::testing::Values(kPrinter, kPdf),
                         [](const auto& info) { return info.param == kPdf ? "Pdf" : "Printer"; });

// The keyboard alone: Enter on the focused Cancel button closes the dialog and prints
// nothing, as Space would.
TEST_F(ContextMenu, EnterOnTheFocusedCancelButtonCancels) {
  const std::vector<std::string> shown = GridRow(1);
  bool cancelled = false;
  Answers answers({InMenuPress(Qt::Key_K), [&] {
                     QWidget* dialog = QApplication::activeModalWidget();
                     auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
                     if (!buttons) return false;
                     QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
                     cancel->setFocus();
                     // This is the Enter key of the number pad, which Qt reports as Key_Enter with
                     // the keypad modifier; the main key is Key_Return.
                     QTest::keyClick(cancel, Qt::Key_Enter, Qt::KeypadModifier);
                     cancelled = !dialog->isVisible();
                     return true;
                   }});
  RightClickFreeSurface();
  ASSERT_TRUE(answers.AllGiven());
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(GridRow(1), shown) << "nothing printed, no new temperatures";
  EXPECT_TRUE(Errors.empty());
}

TEST_F(ContextMenu, AFailedClassSetShowsOneErrorAndKeepsTheSheet) {
  StartSpoolerWithQueue();
  // The spooler keeps running but refuses the job, so the failure comes from the printing itself
  // and not from a missing printer.
  Daemon().RejectJobs();
  const std::vector<std::string> shown = GridRow(1);
  Answers answers({InMenuPress(Qt::Key_K), AnswerClassSetDialog(5, kPrinter)});
  RightClickFreeSurface();
  ASSERT_TRUE(answers.AllGiven());
  // Exactly one message: five sheets that can't be printed must not give five errors.
  ASSERT_EQ(Errors.size(), 1u);
  EXPECT_NE(Errors[0].find("SHEET"), std::string::npos) << Errors[0];
  EXPECT_EQ(GridRow(1), shown);
  EXPECT_TRUE(Form->GroupBoxStart->Visible());
  Daemon().AcceptJobs();
  Daemon().Stop();
}

TEST_F(ContextMenu, SavePdfWritesTheSheetOnScreenThenDrawsNewTemperatures) {
  const QString path = Folder.filePath("sheet.pdf");
  std::vector<int> onScreen;
  // Noted before the save, because new temperatures take the place of these as soon as the file is
  // written.
  for (int i = 1; i <= kGaugeCount; ++i) onScreen.push_back(Form->Gauge(i)->Value());
  const int draws = Draws;
  Answers answers({InMenuPress(Qt::Key_D), AnswerFileDialog(path)});
  RightClickFreeSurface();
  ASSERT_TRUE(answers.AllGiven());
  ASSERT_TRUE(Errors.empty()) << Errors.front();
  const PdfFile pdf(path.toStdString());
  EXPECT_EQ(pdf.Info("Pages"), "1");
  EXPECT_EQ(pdf.Info("Page size"), "842 x 595 pts (A4)");
  EXPECT_EQ(pdf.Info("Title"), "Vennicort02");
  const TAnswers painted = PaintedValues(pdf, 1, ScaleMin(), ScaleMax());
  EXPECT_EQ(std::vector<int>(painted.begin(), painted.end()), onScreen);
  // One draw more, for the new temperatures. A class set takes a second one for its seed; a single
  // sheet doesn't.
  EXPECT_EQ(Draws, draws + 1);
}

TEST_F(ContextMenu, WithoutAnyPrinterTheDialogOffersOnlyAPdf) {
  // The spooler has to be gone before the dialog opens and looks for printers.
  Daemon().Stop();
  bool printerOffered = true, pdfChosen = false;
  Answers answers({InMenuPress(Qt::Key_K), [&] {
                     QWidget* dialog = QApplication::activeModalWidget();
                     auto* toPrinter = dialog ? dialog->findChild<QRadioButton*>("ToPrinter") : nullptr;
                     if (!toPrinter) return false;
                     printerOffered = toPrinter->isEnabled();
                     pdfChosen = dialog->findChild<QRadioButton*>("ToFile")->isChecked();
                     QTest::keyClick(dialog, Qt::Key_Escape);
                     return true;
                   }});
  RightClickFreeSurface();
  ASSERT_TRUE(answers.AllGiven());
  EXPECT_FALSE(printerOffered);
  EXPECT_TRUE(pdfChosen);
  EXPECT_TRUE(Errors.empty());
}

// A home folder of the test's own, with or without a documents folder.
class TemporaryHome {
 public:
  // The old values are saved in the initialisers, before the body changes the variables.
  // XDG_CONFIG_HOME is moved too, so that folder settings of the real user can't lead out of this
  // home.
  explicit TemporaryHome(bool withDocuments) : FHome(qgetenv("HOME")), FConfig(qgetenv("XDG_CONFIG_HOME")) {
    if (withDocuments) QDir(FFolder.path()).mkdir("Documents");
    qputenv("HOME", FFolder.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", FFolder.filePath(".config").toLocal8Bit());
  }
  ~TemporaryHome() {
    qputenv("HOME", FHome);
    // A null value means that the variable wasn't set at all, which is not the same as empty, so
    // it is removed again instead of being set to nothing.
    FConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", FConfig);
  }
  QString Path(const QString& name) const { return FFolder.filePath(name); }

 private:
  QTemporaryDir FFolder;
  const QByteArray FHome, FConfig;
};

TEST_F(ContextMenu, TheFileDialogProposesTheDocumentsFolderThenTheFolderChosenLast) {
  const TemporaryHome home(true);
  QTemporaryDir other;
  QString first, second;
  // The first save goes to a folder other than the proposed one, and that folder is what the
  // second dialog must propose.
  Answers answers({InMenuPress(Qt::Key_D), AnswerFileDialog(other.filePath("a.pdf"), &first)});
  RightClickFreeSurface();
  Answers again({InMenuPress(Qt::Key_D), AnswerFileDialog(Folder.filePath("b.pdf"), &second)});
  RightClickFreeSurface();
  ASSERT_TRUE(again.AllGiven());
  EXPECT_EQ(first, home.Path("Documents/何度でしょう.pdf"));
  EXPECT_EQ(second, QDir(other.path()).filePath("何度でしょう.pdf"));
  EXPECT_TRUE(QFile::exists(Folder.filePath("b.pdf")));
}

TEST_F(ContextMenu, WithoutADocumentsFolderTheFileDialogProposesTheHomeFolder) {
  const TemporaryHome home(false);
  QString proposed;
  Answers answers({InMenuPress(Qt::Key_D), AnswerFileDialog(Folder.filePath("a.pdf"), &proposed)});
  RightClickFreeSurface();
  ASSERT_TRUE(answers.AllGiven());
  EXPECT_EQ(proposed, home.Path("何度でしょう.pdf"));
}

// In ℃ the file is named as the heading reads; a random range beyond the scale and a
// step finer than the lines are pointed out before printing, and the teacher may still
// print.
TEST_F(ContextMenu, TheClassSetDialogFollowsTheSheetsSettings) {
  const TemporaryHome home(true);
  Pick(Form->RadioGroupUnit, 1);
  // The scale now ends at 40 while the random range goes to 50, which brings out the first line of
  // the warning. The choices of lines and range below bring out the second.
  TypeOver(Form->SpinEditMeterMax, "40");
  Pick(Form->RadioGroupLine, 2);
  Pick(Form->RadioGroupRandom, 2);
  QString warning, proposed;
  bool printEnabled = false;
  Answers answers(
      {InMenuPress(Qt::Key_K),
       [&] {
         QWidget* dialog = QApplication::activeModalWidget();
         auto* label = dialog ? dialog->findChild<QLabel*>("Warning") : nullptr;
         if (!label) return false;
         // The text is taken only from a visible label. A warning that is set but hidden leaves
         // the string empty and fails the comparison.
         if (label->isVisible()) warning = label->text();
         printEnabled = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
         auto* toFile = dialog->findChild<QRadioButton*>("ToFile");
         QTest::mouseClick(toFile, Qt::LeftButton, {}, QPoint(6, toFile->height() / 2));
         // The access key works in the active window only.
         QApplication::setActiveWindow(dialog);
         QTest::keyClick(dialog, Qt::Key_P, Qt::AltModifier);
         return true;
       },
       [&] {
         auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
         if (!dialog) return false;
         proposed = QDir(dialog->directory()).filePath(dialog->findChild<QLineEdit*>("fileNameEdit")->text());
         // The proposed name is all that is wanted here, so the dialog is left without saving.
         dialog->reject();
         return true;
       }});
  RightClickFreeSurface();
  ASSERT_TRUE(answers.AllGiven());
  EXPECT_EQ(
      warning.toStdString(),
      "温度の範囲（0〜50）が目盛りの範囲（-20〜40）をこえています。目盛りのはしで止まる温度計があります。\n"
      "刻みが線の間隔より細かいので、「よみとる」のシートには線と線の間の温度も出ます。");
  EXPECT_TRUE(printEnabled);
  EXPECT_EQ(proposed, home.Path("Documents/何℃でしょう_クラス分.pdf"));
}

// The panel closed before stays closed; a notice says where the sheets went and goes
// away by itself.
TEST_F(ContextMenu, AfterAClassSetThePanelIsAsItWasAndANoticeSaysWhereItWent) {
  // 200 ms instead of the usual time, so that the test can see the notice go away without a long
  // wait.
  const ScopedValue<int> shortNotice(TFormVennicort02::NoticeMilliseconds, 200);
  // The panel is closed before printing, so finding it closed afterwards shows that printing gave
  // back the earlier state and didn't simply open it.
  ClickButton(Form->ButtonRadioGroupStartClose);
  const QString path = Folder.filePath("class.pdf");
  Answers answers({InMenuPress(Qt::Key_K), AnswerClassSetDialog(2, kPdf), AnswerFileDialog(path)});
  RightClickFreeSurface();
  ASSERT_TRUE(answers.AllGiven());
  ASSERT_TRUE(Errors.empty()) << Errors.front();
  EXPECT_FALSE(Form->GroupBoxStart->Visible());
  EXPECT_TRUE(Form->PanelButtons->Visible());
  auto* notice = Form->Widget()->findChild<QLabel*>("Notice");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->text(), "クラス分2枚を「class.pdf」に保存しました。");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !notice->isVisible(); }, 5000));
}

}  // namespace

namespace {

// The weather matters for day sheets alone: it can be chosen once they are, and a rainy
// day chosen there is what the dialog gives.
TEST_F(ContextMenu, TheWeatherIsChosenForDaySheetsAlone) {
  bool enabledForRead = true, enabledForDay = false;
  Answers answers({InMenuPress(Qt::Key_K), [&] {
                     QWidget* dialog = QApplication::activeModalWidget();
                     auto* rainy = dialog ? dialog->findChild<QRadioButton*>("Weatherrainy") : nullptr;
                     auto* day = dialog ? dialog->findChild<QRadioButton*>("ExerciseDay") : nullptr;
                     if (!rainy || !day) return false;
                     // Read before the day sheets are chosen and once more after, so both states
                     // come from the same open dialog.
                     enabledForRead = rainy->isEnabled();
                     QTest::mouseClick(day, Qt::LeftButton, {}, QPoint(6, day->height() / 2));
                     enabledForDay = rainy->isEnabled();
                     QTest::mouseClick(rainy, Qt::LeftButton, {}, QPoint(6, rainy->height() / 2));
                     dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
                     return true;
                   }});
  RightClickFreeSurface();
  ASSERT_TRUE(answers.AllGiven());
  EXPECT_FALSE(enabledForRead);
  EXPECT_TRUE(enabledForDay);
}

}  // namespace

namespace {

// A touch whiteboard has neither a right button nor a menu key: a finger held still on
// the free surface opens the menu, and a tap does not.
TEST_F(ContextMenu, AFingerHeldOnTheFreeSurfaceOpensTheMenuAndATapDoesNot) {
  QWidget* surface = Form->ClientWidget();
  QWindow* window = surface->window()->windowHandle();
  const QPoint at = surface->mapTo(surface->window(), QPoint(20, 400));
  QPointingDevice* screen = QTest::createTouchDevice();
  // The time a press must last is asked of Qt, not assumed, because it depends on the platform.
  // The waits below add 200 ms to it, for the menu to open and be answered.
  const int hold = QGuiApplication::styleHints()->mousePressAndHoldInterval();
  int popups = 0;
  QTimer watch;
  // Looks every 10 ms for an open menu, counts it and closes it with Escape. The timer also runs
  // while the menu has its own event loop, where the test's next line can't be reached. Closing it
  // at once keeps one opening from being counted twice.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (QWidget* open = QApplication::activePopupWidget()) {
      ++popups;
      gMenuTexts.clear();
      for (const QAction* action : open->actions()) gMenuTexts << action->text();
      QTest::keyClick(open, Qt::Key_Escape);
    }
  });
  watch.start(10);

  // Each statement sends its event when its temporary sequence object ends, so press and release
  // arrive as two separate events.
  QTest::touchEvent(window, screen).press(0, at, window);
  QTest::touchEvent(window, screen).release(0, at, window);
  // The wait after the tap is as long as for the held finger, so a menu that comes late would
  // still be counted.
  QTest::qWait(hold + 200);
  EXPECT_EQ(popups, 0) << "a tap";

  // The finger stays down through the whole wait, and the release comes only after the menu has
  // been opened and closed.
  QTest::touchEvent(window, screen).press(1, at, window);
  QTest::qWait(hold + 200);
  QTest::touchEvent(window, screen).release(1, at, window);
  EXPECT_EQ(popups, 1) << "held";
  // value(0) gives an empty text if no menu was seen, where an index would go beyond the list.
  EXPECT_EQ(gMenuTexts.value(0), "クラス分を印刷(&K)…");
  EXPECT_TRUE(Errors.empty());
}

}  // namespace
