/*
 * Checks how written text becomes a number and a mark. MarkReading is run over a table of
 * spellings against one shown value, which separates right, wrong, unanswered and not a number;
 * ReadReading is then checked for the number itself, including zero written as a word and numbers
 * that are too long or have decimals.
 */
#include <gtest/gtest.h>

#include "Reading.h"

namespace {

struct ReadingCase {
  const char* written;
  TMark mark;  // against the shown value -5
};

// Every form of a reading that children write, and the ones refused, against a gauge
// that shows -5.
TEST(Reading, MarksReadingsAsChildrenWriteThem) {
  // Blank text, including the full-width space, counts as unanswered, while a sign or a unit
  // without digits is not a number. The last row holds bytes that are not valid UTF-8, which must
  // be refused like other text.
  const ReadingCase cases[] = {
      {"-5", mkRight},
      {"−5", mkRight},
      {"－５", mkRight},
      {"ー5", mkRight},
      {"マイナス5", mkRight},
      {"まいなす５ど", mkRight},
      {"れい下5度", mkRight},
      {"零下 5 ℃", mkRight},
      {"れいか5", mkRight},
      {" - 5 °C ", mkRight},
      {"\u3000－\u3000５\u3000度\u3000", mkRight},
      {"5", mkWrong},
      {"+5", mkWrong},
      {"-05", mkRight},
      {"-50", mkWrong},
      {"-99999999999999999999", mkWrong},
      {"", mkUnanswered},
      {"   ", mkUnanswered},
      {"\u3000", mkUnanswered},
      {"ごど", mkNotANumber},
      {"5-", mkNotANumber},
      {"--5", mkNotANumber},
      {"-5.0", mkRight},
      {"－５．０", mkRight},
      {"-5.5", mkWrong},
      {"-5C", mkRight},
      {"-5c", mkRight},
      {"5.", mkNotANumber},
      {"5.5.5", mkNotANumber},
      {".5", mkNotANumber},
      {"度", mkNotANumber},
      {"-", mkNotANumber},
      {"5度度", mkNotANumber},
      {"abc", mkNotANumber},
      {"\xff\xfe", mkNotANumber},
  };
  for (const ReadingCase& c : cases) EXPECT_EQ(MarkReading(c.written, -5), c.mark) << c.written;
}

TEST(Reading, ReadsTheValueWritten) {
  EXPECT_EQ(ReadReading("１２０度"), (TReading{TReading::rkNumber, 120}));
  EXPECT_EQ(ReadReading("0"), (TReading{TReading::rkNumber, 0}));
  EXPECT_EQ(ReadReading("９８７６５"), (TReading{TReading::rkNumber, 98765})) << "every full-width digit";
  EXPECT_EQ(ReadReading("マイナス0"), (TReading{TReading::rkNumber, 0}));
  // Long numbers stop at 999999 instead of overflowing, so they still read as numbers and can be
  // marked wrong.
  EXPECT_EQ(ReadReading("1234567"), (TReading{TReading::rkNumber, 999999}));
  // The last member is false when the decimals are not zero, so 45.5 keeps its whole part 45 but
  // can be told from 45.0.
  EXPECT_EQ(ReadReading("45.5"), (TReading{TReading::rkNumber, 45, false}));
  EXPECT_EQ(ReadReading("４５．０"), (TReading{TReading::rkNumber, 45, true}));
  EXPECT_EQ(MarkReading("0", 0), mkRight);
  for (const char* zero : {"れい", "れいど", "零度", "ゼロ", "ぜろ ℃", "マイナスれい"})
    EXPECT_EQ(ReadReading(zero), (TReading{TReading::rkNumber, 0})) << zero;
  EXPECT_EQ(MarkReading("れい", 5), mkWrong);
  EXPECT_EQ(ReadReading("れい5"), (TReading{TReading::rkNotANumber, 0})) << "zero as a word stands alone";
  EXPECT_EQ(MarkReading("200℃", 200), mkRight);
}

}  // namespace
