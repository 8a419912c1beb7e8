#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "Form.h"
#include "FormDescription.h"
#include "Label.h"
#include "QtConvert.h"
#include "RecordingSurface.h"
#include "TextInk.h"

namespace {

struct Painted {
  std::vector<std::string> Lines;
  std::vector<int> Tops;
};

Painted PaintedLines(TLabel& label) {
  RecordingSurface drawing;
  label.PaintTo(drawing);
  Painted painted;
  for (const RecordingSurface::Text& text : drawing.DrawnTexts) {
    painted.Lines.push_back(text.Label);
    painted.Tops.push_back(text.Rect.Top);
  }
  return painted;
}

class WrappingLabel : public ::testing::Test {
 protected:
  WrappingLabel() : Label(new TLabel(&Window)) {
    Label->SetParent(&Window);
    Label->SetFont(MakeFont(-22));
    Label->SetBounds(8, 8, 160, 10);
    Label->SetWordWrap(true);
  }
  TForm Window{nullptr};
  TLabel* Label;
  const double LineHeight = QFontMetricsF(ToQFont(MakeFont(-22))).height();
  static double Advance(const std::string& text) {
    return QFontMetricsF(ToQFont(MakeFont(-22))).horizontalAdvance(ToQString(text));
  }
};

// A wrapping label keeps its width and breaks its text at spaces only, each line as long
// as fits (a word wider than the width stands alone), one line under the other; it is as
// tall as its lines.
TEST_F(WrappingLabel, KeepsItsWidthAndBreaksAtSpacesOnly) {
  const struct {
    const char* Caption;
    std::vector<std::string> Lines;
  } cases[] = {
      {"こたえ 200℃", {"こたえ 200℃"}},
      {"ぼうを うごかしましょう", {"ぼうを", "うごかしましょう"}},
      {"こたえを かきましょう", {"こたえを", "かきましょう"}},
      {"えらびましょう えらびましょう えらびましょう", {"えらびましょう", "えらびましょう", "えらびましょう"}},
      {"9時 10時 11時 12時 13時 14時", {"9時 10時 11時", "12時 13時 14時"}},
      {"いちにちの_きおんを_よみましょう えらびましょう", {"いちにちの_きおんを_よみましょう", "えらびましょう"}},
      {"えらびましょう\nこたえ 13時", {"えらびましょう", "こたえ 13時"}},
  };
  for (const auto& c : cases) {
    Label->SetCaption(c.Caption);
    const Painted painted = PaintedLines(*Label);
    EXPECT_EQ(painted.Lines, c.Lines) << c.Caption;
    EXPECT_EQ(Label->Width(), 160) << c.Caption;
    EXPECT_EQ(Label->Height(), static_cast<int>(std::ceil(c.Lines.size() * LineHeight))) << c.Caption;
    for (std::size_t i = 0; i < painted.Tops.size(); ++i)
      EXPECT_EQ(painted.Tops[i], static_cast<int>(std::lround(i * LineHeight))) << c.Caption << " line " << i;
    // Each line but a lone long word fits, and none could have taken the next one's first word.
    for (std::size_t i = 0; i < painted.Lines.size(); ++i) {
      const std::string& line = painted.Lines[i];
      if (line.find(' ') != std::string::npos) {
        EXPECT_LE(Advance(line), 160) << line;
      }
      if (i + 1 < painted.Lines.size()) {
        const std::string& next = painted.Lines[i + 1];
        EXPECT_GT(Advance(line + " " + next.substr(0, next.find(' '))), 160) << line;
      }
    }
  }
}

// Given another width or font it breaks its lines anew; without WordWrap it is one line
// as wide as its text.
TEST_F(WrappingLabel, BreaksAnewWhenItsWidthOrFontChanges) {
  Label->SetCaption("ぼうを うごかしましょう");
  Label->SetWidth(400);
  EXPECT_EQ(PaintedLines(*Label).Lines, std::vector<std::string>{"ぼうを うごかしましょう"});
  EXPECT_EQ(Label->Height(), static_cast<int>(std::ceil(LineHeight)));
  Label->SetFont(MakeFont(-48));
  EXPECT_EQ(PaintedLines(*Label).Lines, (std::vector<std::string>{"ぼうを", "うごかしましょう"}));
  EXPECT_EQ(Label->Width(), 400);
  Label->SetWordWrap(false);
  EXPECT_EQ(PaintedLines(*Label).Lines, std::vector<std::string>{"ぼうを うごかしましょう"});
  const QRectF ink = TextInk(Label->Font(), Label->Caption(), {0, 0, 1000, 100}, DT_LEFT);
  EXPECT_GE(Label->Width(), ink.right()) << "as wide as its text again";
  EXPECT_LE(Label->Width(), ink.right() + 8);
}

// A description turns wrapping on by its stored property, as it does any other.
TEST(WrappingLabelDescription, WordWrapIsAStoredProperty) {
  TForm window(nullptr);
  TLabel label(&window);
  EXPECT_TRUE(label.SetStoredProperty("WordWrap", 1));
  EXPECT_TRUE(label.WordWrap());
  EXPECT_TRUE(label.SetStoredProperty("WordWrap", 0));
  EXPECT_FALSE(label.WordWrap());
  EXPECT_FALSE(label.SetStoredProperty("WordWrap", std::string("1"))) << "a text is not a switch";
}

}  // namespace
