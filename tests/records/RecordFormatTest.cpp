/*
 * Pins down the text format of a saved round from both sides. Records with awkward contents go
 * through WriteRecord and back through ReadRecord and must come out equal, while handwritten texts
 * of versions 1 to 3 fix what older files mean. The remaining tests damage a good text, by
 * cutting, by changing single lines or by random bytes, and expect ReadRecord to return nothing or
 * a record that survives another round trip. Changed and Added build the damaged texts from the
 * same sample, so their line arguments must match what WriteRecord gives for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

#include "RecordFormat.h"
#include "RecordSamples.h"

namespace {

TRoundRecord Named(const std::string& pupil) { return SampleRecord(pupil, "2026-12-15T09:40:02+09:00"); }

// Records chosen to break a careless writer: names that look like paths, like lines of the format,
// or that hold tabs, line feeds, a backslash or a NUL.
std::vector<TRoundRecord> AwkwardRecords() {
  std::vector<TRoundRecord> records;
  for (const std::string& pupil :
       std::vector<std::string>{"", "a/b", ".", "..", "../x", "/etc/passwd", "tab\there", "two\nlines",
                                "cr\rlf\r\n", "back\\slash", "\\n is not a line feed", "\\",
                                std::string("nul\0inside", 10), "end", "question\t1\t2\tright"})
    records.push_back(Named(pupil));
  // Sixty characters of three UTF-8 bytes each, 180 bytes in all: a long name must not be
  // shortened.
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += "漢";
  records.push_back(Named(sixty));

  TRoundRecord set = Named("やまだ はると");
  set.Exercise = exSet;
  set.Settings = "あらわす\t-40〜100 ℃\n2行目";
  set.Scale = {-40, -10, 5, 20};
  // The fourth value is the number chosen, and it may be absent. The limits of int must survive,
  // so absence cannot be marked by a special number.
  set.Answers = {{INT_MIN, "", mkWrong, INT_MIN}, {INT_MAX, "", mkUnanswered}, {-35, "", mkWrong, -25}};
  records.push_back(set);

  TRoundRecord day = Named("すずき");
  day.Exercise = exDay;
  day.Answers.assign(kDayQuestionCount, {13, "", mkRight, 13});
  // One typed answer among chosen ones: its full-width text is kept as typed and there is no
  // chosen number.
  day.Answers[0] = {13, "１３ど", mkRight};
  records.push_back(day);

  TRoundRecord extremes = Named("x");
  extremes.Time = "";
  extremes.Machine = "";
  extremes.Settings = "";
  // A scale that makes no sense as a gauge: the format stores the four numbers without judging
  // them.
  extremes.Scale = {INT_MIN, INT_MAX, 0, -1};
  extremes.Answers.clear();
  records.push_back(extremes);

  TRoundRecord longest = Named("y");
  // Exactly the greatest number of questions is still accepted; RejectsDamagedForeignAndLaterTexts
  // tries one more.
  longest.Answers.assign(kMaxRecordQuestions, {7, "7\t\\", mkRight});
  records.push_back(longest);
  return records;
}

TEST(RecordFormat, ReadsBackEveryRecordExactlyWithOneLineAField) {
  for (const TRoundRecord& record : AwkwardRecords()) {
    const std::string text = WriteRecord(record);
    EXPECT_EQ(ReadRecord(text), record) << text;
    // Eight lines are fixed: the heading, pupil, time, machine, exercise, settings, scale and end.
    // Each answer adds one, so a line feed inside a name must have been escaped or the count would
    // be too high.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8 + static_cast<long>(record.Answers.size()))
        << text;
    EXPECT_EQ(text.find('\0'), std::string::npos);
  }
}

// Files written by every version stay readable: each as it was written, by hand.
const char* const kFirstVersionText =
    "vennicort02 round 1\n"
    "pupil\tやまだ はると\n"
    "time\t2026-12-15T09:40:02+09:00\n"
    "machine\troom-3-pc07\n"
    "exercise\tset\n"
    "settings\tあらわす　-20〜40 ℃\n"
    "scale\t-20\t40\t2\t10\n"
    "question\t-5\t-5\tright\n"
    "question\t12\ta\\tb\\\\c\\nd\\r\\0\twrong\n"
    "question\t30\t\tunanswered\n"
    "question\t0\tぜろ\tnotanumber\n"
    "question\t8\t8\tnone\n"
    "end\n";

// Here a question line has a fifth field for the chosen number, left empty after its tab when
// there is none, so typed text and a choice stay apart.
const char* const kSecondVersionText =
    "vennicort02 round 2\n"
    "pupil\tやまだ はると\n"
    "time\t2026-12-15T09:40:02+09:00\n"
    "machine\troom-3-pc07\n"
    "exercise\tday\n"
    "settings\t1日の 気温\n"
    "scale\t-20\t40\t2\t10\n"
    "question\t12\t１２ど\tright\t\n"
    "question\t12\t\twrong\t-12\n"
    "question\t13\t\tunanswered\t\n"
    "end\n";

// The values that the handwritten texts have in common; exercise, settings and answers are what
// differ.
TRoundRecord Expected(TExercise exercise, const std::string& settings, std::vector<TAnswerRecord> answers) {
  return {"やまだ はると", "2026-12-15T09:40:02+09:00", "room-3-pc07", exercise, settings, {-20, 40, 2, 10},
          std::move(answers)};
}

TEST(RecordFormat, ReadsTheFirstVersionWithItsChosenAnswersAsNumbers) {
  // Version 1 has one field for both kinds of answer. In this set exercise -5 and 8 come back as
  // chosen numbers with no text, while ぜろ stays text. The escaped answer is built with its length,
  // 9, because it ends in a NUL that a plain literal would lose.
  const TRoundRecord expected = Expected(exSet, "あらわす　-20〜40 ℃",
                                         {{-5, "", mkRight, -5},
                                          {12, std::string("a\tb\\c\nd\r\0", 9), mkWrong},
                                          {30, "", mkUnanswered},
                                          {0, "ぜろ", mkNotANumber},
                                          {8, "", mkNone, 8}});
  EXPECT_EQ(ReadRecord(kFirstVersionText), expected);
}

TEST(RecordFormat, ReadsAndWritesTheSecondVersion) {
  const TRoundRecord expected =
      Expected(exDay, "1日の 気温", {{12, "１２ど", mkRight}, {12, "", mkWrong, -12}, {13, "", mkUnanswered}});
  EXPECT_EQ(ReadRecord(kSecondVersionText), expected);
  // Writing must give the same bytes, so a record without aim or gone does not move to a newer
  // version.
  EXPECT_EQ(WriteRecord(expected), kSecondVersionText);
}

const char* const kThirdVersionText =
    "vennicort02 round 3\n"
    "pupil\tやまだ はると\n"
    "time\t2026-12-15T09:40:02+09:00\n"
    "machine\troom-3-pc07\n"
    "exercise\tread\n"
    "settings\tよみとる\n"
    "scale\t-20\t40\t2\t10\n"
    "question\t26\t26\tright\t\n"
    "aim\teachline\n"
    "gone\teachline\n"
    "end\n";

// What practice aimed at and found gone is kept from version 3 on; a record without
// either stays in version 2, which earlier programs read.
TEST(RecordFormat, KeepsTheMisreadingsThatPracticeAimedAtAndFoundGone) {
  TRoundRecord expected = Expected(exRead, "よみとる", {{26, "26", mkRight}});
  expected.Aim = expected.Gone = msEachLineOne;
  EXPECT_EQ(ReadRecord(kThirdVersionText), expected);
  EXPECT_EQ(WriteRecord(expected), kThirdVersionText);

  // Each of these kinds needs a word of its own that reads back as the same kind. Gone is cleared,
  // so an aim must also be able to stand alone.
  for (const TMistake kind : {msEachLineOne, msNearestNumber, msBelowZeroWrongEnd, msSignMissed, msOneLineOff}) {
    TRoundRecord aimed = expected;
    aimed.Aim = kind;
    aimed.Gone.reset();
    EXPECT_EQ(ReadRecord(WriteRecord(aimed)), aimed) << int(kind);
  }
  // Gone has to be cleared here too, or the record would still have something that needs version
  // 3.
  TRoundRecord slip = expected;
  slip.Aim = msWrongEnd;  // a slip is never aimed at, and has no word
  slip.Gone.reset();
  EXPECT_TRUE(WriteRecord(slip).starts_with("vennicort02 round 2\n"));

  const std::string text = kThirdVersionText;
  // Replaces the first match. A line that is not in the text makes replace throw, so a misspelt
  // case cannot pass unnoticed.
  const auto changed = [&text](const std::string& line, const std::string& replacement) {
    std::string damaged = text;
    damaged.replace(damaged.find(line), line.size(), replacement);
    return damaged;
  };
  // In turn: a word that is not known, no word, a field too many, a second aim in place of gone,
  // and a word in the wrong case.
  for (const std::string& damaged : {changed("aim\teachline\n", "aim\twrongend\n"), changed("aim\teachline\n", "aim\n"),
                                     changed("aim\teachline\n", "aim\teachline\taim\n"),
                                     changed("gone\teachline\n", "aim\teachline\n"),
                                     changed("gone\teachline\n", "gone\tEachLine\n")})
    EXPECT_EQ(ReadRecord(damaged), std::nullopt) << damaged;
}

// Every shorter length is tried, down to the empty text and up to the one that lacks just the last
// line feed. A write that stopped early can therefore not be taken for a whole record.
TEST(RecordFormat, RejectsEveryCutOffText) {
  const std::string text = WriteRecord(Named("../x"));
  for (std::size_t length = 0; length < text.size(); ++length)
    EXPECT_EQ(ReadRecord(text.substr(0, length)), std::nullopt) << text.substr(0, length);
}

// The sample's text with one line changed ("" drops it), or with a line added after it.
std::string Changed(const std::string& line, const std::string& replacement) {
  std::string text = WriteRecord(Named("はると"));
  const std::size_t at = text.find(line + "\n");
  EXPECT_NE(at, std::string::npos) << line;
  // An empty replacement takes the line feed along, so no blank line stays behind. To put a blank
  // line in, use Added with "": the replacement is then the line plus a line feed, which is not
  // empty.
  text.replace(at, line.size() + 1, replacement.empty() ? "" : replacement + "\n");
  return text;
}

std::string Added(const std::string& line, const std::string& added) {
  return Changed(line, line + "\n" + added);
}

TEST(RecordFormat, RejectsDamagedForeignAndLaterTexts) {
  TRoundRecord tooMany = Named("はると");
  tooMany.Answers.assign(kMaxRecordQuestions + 1, {1, "1", mkRight});

  // Mostly one fault a text, so that each rule is tested by itself. Numbers are read strictly:
  // 2147483648 is one above the greatest int, and a plus sign, a space, a letter or an empty field
  // in the scale is refused. The version decides the fields: with the heading changed to round 1,
  // the question lines have one field too many.
  const std::string damaged[] = {
      "",
      "\xff\xfe\x00\x01",
      "end\n",
      Changed("vennicort02 round 2", "othertool round 2"),
      Changed("vennicort02 round 2", "vennicort02 round 4"),
      Added("question\t25\t25\tnone\t", "aim\teachline"),  // no misreading in version 2
      Changed("vennicort02 round 2", "vennicort02 round 0"),
      Changed("vennicort02 round 2", "vennicort02 round 2 "),
      Changed("vennicort02 round 2", "vennicort02 round"),
      Changed("vennicort02 round 2", ""),
      Changed("vennicort02 round 2", "vennicort02 round 1"),
      Changed("pupil\tはると", ""),
      Changed("pupil\tはると", "pupil"),
      Changed("pupil\tはると", "pupil\tは\tると"),
      Changed("pupil\tはると", "pupil\tはると\\"),
      Changed("pupil\tはると", "pupil\tは\\xると"),
      Changed("pupil\tはると", std::string("pupil\tは") + '\0' + "ると"),
      Changed("pupil\tはると", "pupil\tはると\r"),
      Added("pupil\tはると", "pupil\tあおい"),
      Added("pupil\tはると", "colour\tred"),
      Added("pupil\tはると", ""),
      Added("pupil\tはると", "end"),
      Changed("exercise\tread", "exercise\twrite"),
      Changed("exercise\tread", ""),
      Added("exercise\tread", "exercise\tread"),
      Changed("scale\t-20\t40\t1\t10", "scale\t-20\t40\t1"),
      Changed("scale\t-20\t40\t1\t10", "scale\t-20\t40\t1\t10\t5"),
      Changed("scale\t-20\t40\t1\t10", "scale\t-20\t4O\t1\t10"),
      Changed("scale\t-20\t40\t1\t10", "scale\t-20\t2147483648\t1\t10"),
      Changed("scale\t-20\t40\t1\t10", "scale\t+20\t40\t1\t10"),
      Changed("scale\t-20\t40\t1\t10", "scale\t-20\t40\t\t10"),
      Changed("scale\t-20\t40\t1\t10", "scale\t-20\t 40\t1\t10"),
      Changed("question\t-5\t-5\tright\t", "question\t-5\t-5\tmaybe\t"),
      Changed("question\t-5\t-5\tright\t", "question\t-5\t-5\tRight\t"),
      Changed("question\t-5\t-5\tright\t", "question\t-5\t-5\tright"),
      Changed("question\t-5\t-5\tright\t", "question\t-5\t-5\tright\t\t"),
      Changed("question\t-5\t-5\tright\t", "question\t-5x\t-5\tright\t"),
      Changed("question\t-5\t-5\tright\t", "question\t-99999999999\t-5\tright\t"),
      Changed("question\t-5\t-5\tright\t", "question\t-5\t-5\tright\t+5"),
      Changed("question\t-5\t-5\tright\t", "question\t-5\t-5\tright\t5x"),
      Changed("end", "END"),
      Added("end", ""),
      Added("end", "end"),
      WriteRecord(Named("はると")) + "x",
      WriteRecord(tooMany),
  };
  for (const std::string& text : damaged) EXPECT_EQ(ReadRecord(text), std::nullopt) << text;
}

// Bytes changed at random anywhere: never a crash, and whatever is accepted is a record
// that writes and reads back as itself.
TEST(RecordFormat, SurvivesRandomDamage) {
  // The backslash and the tab in the name put escapes in the text, so damage can hit those as
  // well.
  const std::string whole = WriteRecord(Named("a\\b\tc"));
  // The fixed seed gives the same damage on every run, so a failure can be repeated.
  std::mt19937 random(20261215);
  for (int round = 0; round < 5000; ++round) {
    std::string text = whole;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < changes; ++i) {
      // At most four bytes are erased from a much longer text, so its size never reaches zero and
      // the remainder is defined.
      const std::size_t at = random() % text.size();
      switch (random() % 3) {
        case 0:
          text[at] = static_cast<char>(random());
          break;
        case 1:
          text.erase(at, 1);
          break;
        default:
          // Bytes that mean something to the format. The literal has seven characters, and index 7
          // reaches its closing NUL, so NUL comes up twice as often as the others.
          text.insert(at, 1, "\\\t\n\r\0-9"[random() % 8]);
      }
    }
    // Damage may leave a valid record, for instance when one digit becomes another. The records
    // are compared, not the texts, since what counts is that nothing accepted changes when it is
    // saved again.
    if (const std::optional<TRoundRecord> record = ReadRecord(text)) {
      EXPECT_EQ(ReadRecord(WriteRecord(*record)), record);
    }
  }
}

}  // namespace
