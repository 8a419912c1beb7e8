/*
 * Checks how a class list typed by hand becomes names that can be shown, and how what was left out
 * is told. The first test cleans single names, the second runs a whole text through the cleaning
 * and compares line numbers, and the third turns hand-made results into the window's notice and
 * the stderr warning. The tables pair each input with its expected text, and the case's name is
 * printed on failure.
 */
#include <gtest/gtest.h>

#include "ClassListNotice.h"
#include "ClassListText.h"
#include "CleanName.h"

namespace {

struct CleanCase {
  const char* Name;
  std::string Given;
  std::string Shown;
};

// Names as a hostile or careless list gives them, and the name each shows as.
TEST(CleanName, LeavesOutWhatShowsNothingAndComposes) {
  const CleanCase cases[] = {
      {"plain", "やまだ はると", "やまだ はると"},
      {"zero-width space inside", "あ\u200bべ", "あべ"},
      {"zero-width joiner and non-joiner", "あ\u200cべ\u200d", "あべ"},
      {"left-to-right and right-to-left marks", "\u200eた\u200fなか", "たなか"},
      {"right-to-left override", "\u202eかなた", "かなた"},
      {"each embedding and override", "\u202aあ\u202bい\u202cう\u202dえ\u202eお", "あいうえお"},
      {"isolates", "\u2066た\u2067な\u2068か\u2069", "たなか"},
      {"byte-order mark inside", "た\ufeffなか", "たなか"},
      {"word joiner and soft hyphen", "た\u2060な\u00adか", "たなか"},
      {"C0 controls",
       "た\x01な\x1f"
       "か\x7f",
       "たなか"},
      {"C1 controls", "た\u0085な\u009fか", "たなか"},
      {"line and paragraph separators", "た\u2028なか\u2029", "たなか"},
      {"tag characters", "たなか\U000E0041\U000E007F", "たなか"},
      {"only a zero-width space", "\u200b", ""},
      {"only direction marks and spaces", " \u202e\u3000\u200f ", ""},
      {"spaces around, ideographic too", "\u3000 あおい\t\u3000", "あおい"},
      {"decomposed dakuten composed", "か\u3099な", "がな"},
      {"decomposed accent composed", "Re\u0301mi", "R\u00e9mi"},
      {"a kanji's variation selector kept", "\u845b\U000E0100城", "\u845b\U000E0100城"},
      {"bad UTF-8 shown as a replacement", "や\xffまだ", "や\ufffdまだ"},
  };
  for (const CleanCase& c : cases) EXPECT_EQ(CleanedName(c.Given), c.Shown) << c.Name;
}

TEST(ClassListNames, TellsTheLinesItLeftOut) {
  const TClassListText list = ClassListNames(
      "あべ\nあ\u200bべ\n\u200b\n\n  \nたなか\n\u202eかなた\nか\u3099な\nがな\n\u2066\u2069\n");
  EXPECT_EQ(list.Names, (std::vector<std::string>{"あべ", "たなか", "かなた", "がな"}));
  ASSERT_EQ(list.Repeated.size(), 2u);
  EXPECT_EQ(list.Repeated[0].Line, 2);
  EXPECT_EQ(list.Repeated[0].Name, "あべ");
  EXPECT_EQ(list.Repeated[1].Line, 9);
  EXPECT_EQ(list.Repeated[1].Name, "がな");
  EXPECT_EQ(list.ShowingNothing, (std::vector<int>{3, 10})) << "blank lines are not told";
}

struct NoticeCase {
  const char* Name;
  TResultStore::TClassList List;
  std::string Notice;
  std::string Warning;
};

TEST(ClassListNotice, SaysWhatTheListLeftOutInTheWindowAndOnStderr) {
  // A refused list carries its problem and no names.
  const auto refused = [](TResultStore::TClassListProblem problem) {
    TResultStore::TClassList list;
    list.Problem = problem;
    return list;
  };
  // Builds a list that was read, with the given lines left out of it.
  const auto leftOut = [](std::vector<TListLine> repeated, std::vector<int> showingNothing) {
    TResultStore::TClassList list;
    list.Names = {"a"};
    list.Repeated = std::move(repeated);
    list.ShowingNothing = std::move(showingNothing);
    return list;
  };
  // The warning is given the folder alone and must name the full path, while the notice shows just
  // the file's name.
  const std::string file = "/class/なまえ.txt";
  const std::filesystem::path folder = "/class";
  // The notice quotes three repeated names at most in these cases and counts the rest, so five
  // repeats end in ほか2つ; the warning lists the line numbers instead, all five of them.
  const NoticeCase cases[] = {
      {"read whole", leftOut({}, {}), "", ""},
      {"a link", refused(TResultStore::cpNotRegular),
       "なまえ.txt が よめません: ふつうの ファイルでは ありません（リンク、フォルダ など）。ふつうの "
       "ファイルに してください。",
       file + " cannot be read as a class list: not a regular file (a link, a folder, a pipe or a device)"},
      {"too large", refused(TResultStore::cpTooLarge),
       "なまえ.txt が よめません: 1MBより 大きい ファイルです。名前だけを 1行に 1つ 書いてください。",
       file + " cannot be read as a class list: larger than 1 MiB"},
      {"binary", refused(TResultStore::cpNotText),
       "なまえ.txt が よめません: 文字の ファイルでは ありません。UTF-8 で 保存してください。",
       file + " cannot be read as a class list: not text (binary, or an encoding this system cannot read)"},
      {"repeats and nothing shown",
       leftOut({{2, "あべ"}}, {3}),
       "なまえ.txt に 同じ 名前が あります: 「あべ」。ちがう 名前に 書き分けてください。 なまえ.txt の "
       "3行目は 見えない 文字だけなので とばしました。",
       file + ": a name given again on line 2; no visible name on line 3 (left out)"},
      {"many repeats",
       leftOut({{2, "a"}, {3, "b"}, {4, "c"}, {5, "d"}, {6, "e"}}, {}),
       "なまえ.txt に 同じ 名前が あります: 「a」、「b」、「c」 ほか2つ。ちがう 名前に 書き分けてください。",
       file + ": a name given again on lines 2, 3, 4, 5, 6 (left out)"},
  };
  for (const NoticeCase& c : cases) {
    EXPECT_EQ(ClassListNotice(c.List), c.Notice) << c.Name;
    const std::string warning = ClassListWarning(c.List, folder);
    EXPECT_EQ(warning, c.Warning) << c.Name;
    // Checked in every case, though the one that repeats あべ is where a name could slip into the
    // warning.
    EXPECT_EQ(warning.find("あべ"), std::string::npos) << "no pupil's name on stderr: " << c.Name;
  }
}

}  // namespace
