/*
 * Holds the panel, the summary line, the command line and the usage text to the settings
 * catalogue, taking the expected values from the catalogue itself. One Walk overload handles
 * choices and the other number ranges, both finding their control by the option's name. A separate
 * table checks the wording of the unit texts.
 */
#include <stdexcept>

#include "CommandLine.h"
#include "PanelBindings.h"
#include "SettingsCatalogue.h"
#include "WorksheetFixture.h"

namespace {

bool Accepts(const std::string& option, const std::string& value) {
  try {
    ParseCommandLine({"--print-to-pdf", "a.pdf", "--" + option, value});
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// Walks the catalogue: each choice's items stand in the panel in its order with its
// captions, picking one puts its text into the summary line, and the command line
// takes exactly its words.
class SettingsCatalogue : public WorksheetFixture {
 protected:
  template <class TValue>
  void Walk(const TChoiceSetting<TValue>& setting) {
    TRadioGroup* group = PanelGroup(*Form, setting.Option);
    // A failed ASSERT returns from this Walk alone, so the settings after it are still walked.
    ASSERT_NE(group, nullptr) << setting.Option;
    EXPECT_EQ(group->Items(), setting.Captions()) << setting.Option;
    // Counts down without the unsigned index wrapping: three items are picked as 2, 1, 0, which
    // leaves the group on its first item.
    for (std::size_t i = setting.Items.size(); i-- > 0;) {
      Pick(group, static_cast<int>(i));
      EXPECT_EQ(group->ItemIndex(), static_cast<int>(i));
      // An empty text is found in any string, so searching for it would prove nothing.
      if (!setting.Items[i].Summary.empty()) {
        EXPECT_NE(Summary().find(setting.Items[i].Summary), std::string::npos) << Summary();
      }
      EXPECT_TRUE(Accepts(setting.Option, setting.Items[i].Word)) << setting.Items[i].Word;
    }
    EXPECT_FALSE(Accepts(setting.Option, setting.Items[0].Caption)) << setting.Option;
  }
  void Walk(const TNumberSetting& setting) {
    TSpinEdit* field = PanelField(*Form, setting.Option);
    ASSERT_NE(field, nullptr) << setting.Option;
    EXPECT_EQ(field->MinValue(), setting.Low) << setting.Option;
    EXPECT_EQ(field->MaxValue(), setting.High) << setting.Option;
    EXPECT_TRUE(Accepts(setting.Option, std::to_string(setting.Low)));
    EXPECT_TRUE(Accepts(setting.Option, std::to_string(setting.High)));
    EXPECT_FALSE(Accepts(setting.Option, std::to_string(setting.Low - 1)));
    EXPECT_FALSE(Accepts(setting.Option, std::to_string(setting.High + 1)));
  }
};

TEST_F(SettingsCatalogue, ThePanelTheSummaryLineAndTheCommandLineReadIt) {
  using namespace Settings;
  Walk(Numbers);
  Walk(Lines);
  Walk(ScaleMax);
  Walk(ScaleMin);
  Walk(Bar);
  Walk(Board);
  Walk(Unit);
  Walk(Step);
  Walk(RangeMax);
  Walk(RangeMin);
  std::string usage = UsageText();
  for (const TSettingOption& option : SettingOptions()) {
    // The trailing space keeps an option from matching a longer one that begins with the same
    // letters.
    const std::size_t at = usage.find("--" + option.Option + " ");
    ASSERT_NE(at, std::string::npos) << option.Option;
    usage = usage.substr(at);  // the usage lists them in the order they are applied
  }
}

}  // namespace

namespace {

// Every text that names the unit, in each of its places.
TEST(UnitTexts, EachPlaceWritesTheUnitItsWay) {
  // Counting an ideographic space as two columns, utShown fills eight before the unit: 5 takes 6 +
  // 1 + 1, 25 takes 6 + 2, and -20 takes 4 + 1 + 3. utBlank leaves the same eight empty. utChange
  // turns the sign into words, so -10 reads as 10 with 下がった, and no change gives no text.
  const struct {
    TUnitText Place;
    const char* Unit;
    int Value;
    const char* Text;
  } cases[] = {
      {utBlank, "度", 0, "\u3000\u3000\u3000\u3000度"},
      {utHeading, "℃", 0, "何℃でしょう。"},
      {utAlone, "℃", 0, "℃"},
      {utReading, "度", -5, "-5度"},
      {utSetBlank, "℃", 25, "\u300025℃"},
      {utShown, "度", 5, "\u3000\u3000\u3000 5度"},
      {utShown, "度", 25, "\u3000\u3000\u300025度"},
      {utShown, "℃", -20, "\u3000\u3000 -20℃"},
      {utShown, "度", 200, "\u3000\u3000 200度"},
      {utCorrection, "度", 7, "こたえ 7度"},
      {utChange, "度", 15, "15度 上がった"},
      {utChange, "℃", -10, "10℃ 下がった"},
      {utChange, "度", 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UnitText(c.Place, c.Unit, c.Value), c.Text) << "place " << c.Place << ", " << c.Value;
}

}  // namespace
