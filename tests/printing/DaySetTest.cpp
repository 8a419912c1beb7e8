#include <cstdio>
#include <functional>

#include "DaySheet.h"
#include "PrintingFixture.h"
#include "SheetReading.h"

namespace {

class DaySet : public PrintingFixture {
 protected:
  std::string Print(const TFormVennicort02::TClassSet& classSet) {
    TFormVennicort02::TClassSet toFile = classSet;
    toFile.PdfFile = Folder.filePath("day.pdf").toStdString();
    Form->PrintClassSet(toFile);
    return toFile.PdfFile;
  }
};

// Five day sheets and their key: the key's graph goes through what each sheet's
// thermometers show, and its table, answers and weather say the same.
TEST_F(DaySet, FiveSheetsAndAKeyWhoseGraphsGoThroughTheSheetsThermometers) {
  TypeOver(Form->SpinEditMeterMin, "0");
  TypeOver(Form->SpinEditMeterMax, "40");
  const PdfFile pdf(Print({5, true, exDay, std::nullopt, 11, {}, {}}));
  ASSERT_EQ(pdf.Info("Pages"), "7");
  EXPECT_EQ(pdf.Info("Page size").substr(0, 9), "842 x 595");
  for (int sheet = 1; sheet <= 5; ++sheet) {
    const std::string text = pdf.Text(sheet);
    EXPECT_NE(text.find("1日の 気温の 変わり方を しらべましょう。"), std::string::npos) << sheet;
    EXPECT_NE(text.find("No." + std::to_string(sheet)), std::string::npos);
    const int keyPage = 6 + (sheet - 1) / kDayKeySheetsPerPage, keyPlace = (sheet - 1) % kDayKeySheetsPerPage;
    const TDay day{wtSunny, DayKeyTable(pdf, keyPage, keyPlace)};
    const TAnswers shown = DaySheetValues(pdf, sheet, DayScale(day, {0, 40, 1}));
    EXPECT_EQ(shown, day.Values) << "sheet " << sheet << " shows the key's day";
    bool keepsAWeather = false;
    for (int w = 0; w < kWeatherCount; ++w) keepsAWeather = keepsAWeather || KeepsWeather(static_cast<TWeather>(w), shown);
    EXPECT_TRUE(keepsAWeather) << "sheet " << sheet << " shows a day of some weather";
    EXPECT_EQ(DayKeyPoints(pdf, keyPage, keyPlace, DayGraphRange(day)), shown)
        << "sheet " << sheet;
  }
  EXPECT_NE(pdf.Text(6).find("こたえ"), std::string::npos);
  EXPECT_NE(pdf.Text(7).find("2/2"), std::string::npos);
}

TEST_F(DaySet, AWeatherAskedForIsEverySheetsAndTheQuestionFollowsTheDay) {
  const PdfFile pdf(Print({3, true, exDay, wtRainy, 5, {}, {}}));
  ASSERT_EQ(pdf.Info("Pages"), "4");
  for (int sheet = 1; sheet <= 3; ++sheet) {
    const TDay day{wtRainy, DayKeyTable(pdf, 4, sheet - 1)};
    EXPECT_EQ(DaySheetValues(pdf, sheet, DayScale(day, {-20, 50, 1})), day.Values) << sheet;
    EXPECT_TRUE(KeepsWeather(wtRainy, day.Values)) << sheet;
    EXPECT_NE(pdf.Text(sheet).find("何度 下がりましたか。"), std::string::npos) << sheet;
  }
  const std::string key = pdf.Text(4);
  EXPECT_NE(key.find("雨"), std::string::npos);
  EXPECT_EQ(key.find("晴れ )"), std::string::npos);
  EXPECT_NE(key.find("線:1度ごと"), std::string::npos) << "the key's heading names the settings";
  EXPECT_EQ(key.find("乱数発生の刻み"), std::string::npos) << "but not the step, which draws no day";
}

// On paper a day's thermometers give a child about 2 mm a degree to count, measured
// between the ten-degree lines of the printed page, on the worksheet's own wide scale.
TEST_F(DaySet, ADegreeOnADaysThermometerIsAtLeastTwoMillimetresOnPaper) {
  const PdfFile pdf(Print({2, false, exDay, std::nullopt, 7, {}, {}}));
  for (int sheet = 1; sheet <= 2; ++sheet) {
    const std::vector<double> gaps = DaySheetTensApart(pdf, sheet);
    ASSERT_GE(gaps.size(), 1u) << sheet;
    for (double gap : gaps) EXPECT_GE(gap / 10, 2.0) << "mm a degree on sheet " << sheet;
  }
}

// A day sheet writes the unit that the teacher chose, as every other sheet does.
TEST_F(DaySet, WritesTheUnitChosen) {
  Pick(Form->RadioGroupUnit, 1);
  const PdfFile pdf(Print({1, false, exDay, wtSunny, 5, {}, {}}));
  const std::string sheet = pdf.Text(1);
  for (const char* text : {"気温（℃）", "（℃）", "何℃ 上がりましたか。", "）℃"})
    EXPECT_NE(sheet.find(text), std::string::npos) << text << " in\n" << sheet;
  EXPECT_EQ(sheet.find("度"), std::string::npos) << sheet;
}

// Settings that cannot hold a day: one message that names what to change, nothing printed.
TEST_F(DaySet, SettingsThatCannotHoldADayPrintNothingAndSayWhatToChange) {
  const struct {
    const char* Name;
    std::function<void()> Set;
    const char* Says;
  } cases[] = {
      {"lines every 5", [this] { Pick(Form->RadioGroupLine, 2); }, "線を 1度か 2度ごとに"},
      {"a rainy day in a range of 30 to 50", [this] { TypeOver(Form->SpinEditThermoMin, "30"); },
       "温度の範囲を 広げて"},
      {"a scale of 40 to 100",
       [this] {
         TypeOver(Form->SpinEditMeterMax, "100");
         TypeOver(Form->SpinEditMeterMin, "40");
       },
       "目盛りの 最小値と 最大値を"},
  };
  // A reset leaves the scale's minimum as it was: the scale comes last.
  for (const auto& c : cases) {
    Form->FormDblClick(Form.get());
    c.Set();
    const std::string path = Folder.filePath("day.pdf").toStdString();
    TFormVennicort02::TClassSet classSet{2, false, exDay, wtRainy, 1, path, {}};
    std::remove(path.c_str());
    try {
      Form->PrintClassSet(classSet);
      ADD_FAILURE() << c.Name << ": printed";
    } catch (const EPrinter& refusal) {
      EXPECT_NE(std::string(refusal.what()).find(c.Says), std::string::npos) << c.Name << ": " << refusal.what();
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path))) << c.Name;
  }
}

}  // namespace
