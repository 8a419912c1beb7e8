/*
 * Prints the sheet by clicking the print button, to a PDF file or through a private spooler, and
 * checks what comes out. The first test renders the page and compares its dark pixels with
 * positions computed from the window's client coordinates. The spooler tests wait for the job to
 * complete, since it is processed outside the test, before they read its output or attributes.
 */
#include <QPageLayout>

#include "PrintingFixture.h"

namespace {

// Registers the spooler before the tests start. The variable exists only to make the call;
// GoogleTest owns the environment and deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PrivateSpooler);

class Printing : public PrintingFixture {};

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 100; }

TEST_F(Printing, PrintButtonPutsTheSheetOnOneLandscapePage) {
  const QString path = Folder.filePath("sheet.pdf");
  PrintToFile(path);
  ClickButton(Form->ButtonPrintOut);
  ASSERT_TRUE(Errors.empty()) << Errors.front();
  const PdfFile pdf(path.toStdString());
  EXPECT_EQ(pdf.Info("Pages"), "1");
  EXPECT_EQ(pdf.Info("Title"), "Vennicort02");
  EXPECT_EQ(pdf.Info("Page size").substr(0, 9), "842 x 595");
  // Lines and texts are vector, so sharp on paper; the texts stay texts.
  EXPECT_EQ(pdf.ImageCount(), 0);
  const std::string text = pdf.Text();
  for (const char* shown : {"なまえ", "何度でしょう", "目盛の数字:10度ごと", "Vennicortt02"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown;
  for (const char* hidden : {"初期設定", "閉じる", "更新", "印刷", "プリンタ"})
    EXPECT_EQ(text.find(hidden), std::string::npos) << hidden;
  // The hidden grid's heading; the only 乱数 is the summary line's.
  EXPECT_EQ(text.find("乱数"), text.find("乱数発生"));
  EXPECT_EQ(text.find("乱数", text.find("乱数") + 1), std::string::npos);

  // Scaled to the full width of the printable area (the window is wider than the page's
  // proportions), from its top-left corner.
  const int dpi = 96;
  const QImage page = pdf.Page(dpi);
  const QRectF area = Printer().Device().pageLayout().paintRect(QPageLayout::Point);
  const double toPixels = dpi / 72.0;
  // Points become pixels at 96 / 72, so a page 842 points wide is about 1123 pixels. The width
  // alone sets the scale, which holds only if the height fits too, hence the assertion below.
  const double scale = area.width() * toPixels / Form->ClientWidth();
  ASSERT_LT(Form->ClientHeight() * scale, area.height() * toPixels + 1);
  const auto pageX = [&](double x) { return int(area.left() * toPixels + x * scale); };
  const auto pageY = [&](double y) { return int(area.top() * toPixels + y * scale); };
  const int row = pageY(40 + 300);
  int left = -1, right = -1;
  for (int x = 0; x < page.width(); ++x)
    if (Dark(page, x, row)) {
      if (left < 0) left = x;
      right = x;
    }
  // 56 and 896 are the left edges of gauges 1 and 6 (56 + 5 * 168 = 896); 6 and 144 are the
  // board's outline within a gauge. A blank row leaves left and right at -1 and fails here.
  EXPECT_NEAR(left, pageX(56 + 6), 2);
  EXPECT_NEAR(right, pageX(896 + 144), 2);
  int top = -1;
  for (int y = 0; y < page.height() && top < 0; ++y)
    if (Dark(page, pageX(896 + 140), y)) top = y;
  EXPECT_NEAR(top, pageY(40 + 6), 2);
  // A spot left of the first gauge has to be pure white, so a printed window background would fail
  // here. The mask drops the alpha byte.
  EXPECT_EQ(page.pixel(pageX(20), pageY(400)) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(Printing, AfterAPrintBothPanelsShowAndNewTemperaturesAreDrawn) {
  PrintToFile(Folder.filePath("sheet.pdf"));
  ClickButton(Form->ButtonRadioGroupStartClose);
  const int draws = Draws;
  ClickButton(Form->ButtonPrintOut);
  EXPECT_TRUE(Errors.empty());
  EXPECT_TRUE(Form->GroupBoxStart->Visible());
  EXPECT_TRUE(Form->PanelButtons->Visible());
  EXPECT_EQ(Draws, draws + 1);
}

TEST_F(Printing, ThroughTheSpoolerAsOneLandscapeJobNamedAfterTheWindow) {
  StartSpoolerWithQueue();
  // Set to the other orientation first, so landscape can only come from the print itself.
  Printer().SetOrientation(poPortrait);
  ClickButton(Form->ButtonPrintOut);
  ASSERT_TRUE(Errors.empty()) << Errors.front();
  EXPECT_EQ(Daemon().WaitForJob("Vennicort02"), "completed");
  const PdfFile pdf(Daemon().OutputFile());
  EXPECT_EQ(pdf.Info("Pages"), "1");
  EXPECT_EQ(pdf.Info("Page size").substr(0, 9), "842 x 595");
  EXPECT_EQ(Printer().Orientation(), poLandscape);
}

TEST_F(Printing, TheJobCarriesThePrinterSettingsToTheSpooler) {
  StartSpoolerWithQueue();
  Printer().MakeReady();
  // Differs from QPrinter's default of 1, so the job attribute shows that the setting was passed
  // on.
  Printer().Device().setCopyCount(2);
  ClickButton(Form->ButtonPrintOut);
  ASSERT_TRUE(Errors.empty()) << Errors.front();
  EXPECT_EQ(Daemon().WaitForJob("Vennicort02"), "completed");
  EXPECT_EQ(Daemon().NewestJobAttribute("job-name"), "Vennicort02");
  EXPECT_EQ(Daemon().NewestJobAttribute("copies"), "2");
  EXPECT_EQ(Daemon().NewestJobAttribute("sides"), "one-sided");
  // Compared in lower case and as a part, so both A4 and iso_a4_210x297mm pass.
  EXPECT_NE(QString::fromStdString(Daemon().NewestJobAttribute("media")).toLower().indexOf("a4"), -1)
      << Daemon().NewestJobAttribute("media");
}

TEST_F(Printing, APausedQueueIsNoFailureTheJobWaits) {
  StartSpoolerWithQueue();
  Daemon().Pause();
  const int draws = Draws;
  ClickButton(Form->ButtonPrintOut);
  EXPECT_TRUE(Errors.empty());
  EXPECT_EQ(Draws, draws + 1);
  // A paused queue takes jobs but holds them, so completion can be awaited only after this.
  Daemon().Resume();
  EXPECT_EQ(Daemon().WaitForJob("Vennicort02"), "completed");
}

}  // namespace
