/*
 * Checks the way of a class list from a school's export into the class folder. ReadOneRoster reads
 * a zip of CSV files and ReadMeiboCsv a single CSV; both return a TRosterRead, whose Why is empty
 * on success and otherwise names the problem, with Classes left empty. TakeRoster writes one class
 * into the folder, where TResultStore reads it back, and NameOnRoster matches a typed name against
 * such a list. ReadRosterFile and ChosenClass cover the step from a file on disk to one chosen
 * class.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "MeiboCsv.h"
#include "OneRoster.h"
#include "ResultStore.h"
#include "RosterFile.h"
#include "RosterImport.h"
#include "TempFolder.h"
#include "ZipWriter.h"

namespace {

// The parts of a TRosterPupil that the tests compare; the Id is left out and checked by itself
// where it matters. Number 0 stands for a pupil without a number.
struct TShown {
  int Number;
  std::string Name;
  std::string Kana;
  bool Left;
  bool operator==(const TShown&) const = default;
};

std::vector<TShown> Shown(const std::vector<TRosterPupil>& pupils) {
  std::vector<TShown> shown;
  for (const TRosterPupil& pupil : pupils)
    shown.push_back({pupil.Number, pupil.Name, pupil.Kana, pupil.Left});
  return shown;
}

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of TShown.
// With it a failed comparison prints names and not raw bytes.
void PrintTo(const TShown& shown, std::ostream* out) {
  *out << shown.Number << " " << shown.Name << " (" << shown.Kana << ")" << (shown.Left ? " left" : "");
}

TEST(OneRoster, ReadsEachClassWithItsPupilsInTheirNumbersOrder) {
  const TRosterRead roster = ReadOneRoster(ZipOf(RosterFixture("valid")));
  // An ASSERT, since the lines below index into Classes, which is empty when the roster is
  // refused.
  ASSERT_EQ(roster.Why, "");
  ASSERT_EQ(roster.Classes.size(), 2u);
  const TRosterClass& first = roster.Classes[0];
  EXPECT_EQ(first.Id, "class-4-1");
  EXPECT_EQ(first.Title, "4年1組");
  EXPECT_EQ(first.School, "みどり市立さくら小学校");
  EXPECT_EQ(first.Year, "2026年度");
  // The teacher is no pupil; one who left is kept, marked; one without a number comes
  // after the numbered, by kana.
  EXPECT_EQ(Shown(first.Pupils), (std::vector<TShown>{{1, "青木 はると", "あおき はると", false},
                                                      {2, "上田 そら", "うえだ そら", false},
                                                      {3, "伊藤 さくら", "いとう さくら", false},
                                                      {4, "江藤 けん", "えとう けん", true},
                                                      {0, "大野 ゆい", "オオノ ユイ", false}}));
  EXPECT_EQ(first.Pupils[0].Id, "u-01");
  EXPECT_EQ(roster.Classes[1].Year, "2026年度") << "through the term's parent";
  // The line's parts are split by tabs, in the order school, year, title, number of pupils and id.
  EXPECT_EQ(ClassLine(roster.Classes[1]), "みどり市立さくら小学校\t2026年度\t4年2組\t2 pupils\tclass-4-2");
}

struct BrokenCase {
  const char* Name;
  // To replaces From wherever it stands in File. Why is the whole message expected, so a change in
  // its wording has to be made here too.
  std::string File;  // changed in the valid roster, or left out with an empty From
  std::string From;
  std::string To;
  std::string Why;
};

// One broken roster for each way the standard can be broken: the valid roster with one
// change (wherever its text stands), refused whole with the file, the row and the problem.
TEST(OneRoster, RefusesARosterThatBreaksTheStandardNamingFileRowAndProblem) {
  // Rows count from 1 with the header as row 1. They are rows and not lines: the status broken
  // over two lines is still reported in row 6. That case also shows how a bad value is quoted: the
  // line break becomes a question mark, and the text is cut after 80 characters, here the 5 of
  // to?be and 75 of the 100 letters d.
  const BrokenCase cases[] = {
      {"no manifest", "manifest.csv", "", "", "manifest.csv: not in the zip"},
      {"a file the manifest names is missing", "users.csv", "", "",
       "manifest.csv, row 18: names users.csv, which is not in the zip"},
      {"a required file absent", "manifest.csv", "file.enrollments,bulk", "file.enrollments,absent",
       "manifest.csv: enrollments.csv is required, and the manifest gives none"},
      {"a delta roster", "manifest.csv", "file.users,bulk", "file.users,delta",
       "manifest.csv: file.users is delta: a class list needs a bulk roster, not changes alone"},
      {"a manifest's bad value", "manifest.csv", "file.roles,bulk", "file.roles,full",
       "manifest.csv, row 16: file.roles is \"full\", not bulk, delta or absent"},
      {"another version", "manifest.csv", "oneroster.version,1.2", "oneroster.version,1.1",
       "manifest.csv: oneroster.version is not 1.2"},
      {"a required column missing", "users.csv", "givenName,familyName,", "givenName,surname,",
       "users.csv, row 1: the required column familyName is missing"},
      {"a user never defined", "enrollments.csv", "org-sakura,u-02,", "org-sakura,u-99,",
       "enrollments.csv, row 4: userSourcedId \"u-99\" is no sourcedId in users.csv"},
      {"a class never defined", "enrollments.csv", "e-12,,,class-4-2", "e-12,,,class-4-9",
       "enrollments.csv, row 9: classSourcedId \"class-4-9\" is no sourcedId in classes.csv"},
      {"a term never defined", "classes.csv", "\"term-1,year-2026\"", "\"term-1,year-2025\"",
       "classes.csv, row 3: termSourcedIds \"year-2025\" is no sourcedId in academicSessions.csv"},
      {"a duplicated sourcedId", "users.csv", "u-03,", "u-02,",
       "users.csv, row 5: the sourcedId \"u-02\" is given twice"},
      {"a bad status", "enrollments.csv", "e-04,tobedeleted", "e-04,deleted",
       "enrollments.csv, row 6: status \"deleted\" is neither active nor tobedeleted"},
      {"a bad status on two lines, long", "enrollments.csv", "e-04,tobedeleted",
       "e-04,\"to\nbe" + std::string(100, 'd') + "\"",
       "enrollments.csv, row 6: status \"to?be" + std::string(75, 'd') +
           "…\" is neither active nor tobedeleted"},
      {"a bad date", "enrollments.csv", "e-05,,,class-4-1,org-sakura,u-05,student,false,2026-10-01",
       "e-05,,,class-4-1,org-sakura,u-05,student,false,2026/10/01",
       "enrollments.csv, row 7: beginDate \"2026/10/01\" is no date (YYYY-MM-DD)"},
      {"a bad time", "users.csv", "2026-10-01T09:00:00Z", "2026-10-01 09:00",
       "users.csv, row 6: dateLastModified \"2026-10-01 09:00\" is no ISO 8601 date and time"},
      {"a class with no pupils", "classes.csv", "\"term-1,year-2026\",,,\r\n",
       "\"term-1,year-2026\",,,\r\nclass-4-3,,,4年3組,P4,course-4,,homeroom,,org-sakura,year-2026,,,\r\n",
       "classes.csv, row 4: the class class-4-3 has no pupils"},
      {"a number that is none", "enrollments.csv", "u-02,student,false,2026-04-01,,3,",
       "u-02,student,false,2026-04-01,,三,",
       "enrollments.csv, row 4: metadata.jp.shussekiNo \"三\" is no number from 1 to 9999"},
      {"a number twice", "enrollments.csv", "u-02,student,false,2026-04-01,,3,",
       "u-02,student,false,2026-04-01,,1,",
       "enrollments.csv, row 4: metadata.jp.shussekiNo 1 is given twice in the class class-4-1"},
      {"a field too many", "orgs.csv", "district,,", "district,,,",
       "orgs.csv, row 2: 8 fields where the header has 7"},
      {"a quote not closed", "courses.csv", "course-4,,,year-2026,4年", "course-4,,,year-2026,\"4年",
       "courses.csv, row 2: a quoted field is not closed"},
      {"a required value empty", "classes.csv", "class-4-1,,,4年1組", "class-4-1,,,",
       "classes.csv, row 2: title is empty"},
      {"every class tobedeleted", "classes.csv", ",,,4年", ",tobedeleted,,4年",
       "classes.csv: no class, or every class tobedeleted"},
      {"an unknown role", "enrollments.csv", "u-t1,teacher", "u-t1,sensei",
       "enrollments.csv, row 2: role \"sensei\" is not one the standard names"},
  };
  for (const BrokenCase& c : cases) {
    // Each case starts from a fresh copy, so one change does not carry over into the next.
    std::vector<TZipFile> files = RosterFixture("valid");
    const auto file =
        std::find_if(files.begin(), files.end(), [&](const TZipFile& f) { return f.Name == c.File; });
    // A case whose file is not in the valid roster would test nothing, so it fails here.
    ASSERT_NE(file, files.end()) << c.Name;
    if (c.From.empty()) {
      files.erase(file);
    } else {
      // If the valid roster changes and From is no longer in it, the case fails here instead of
      // going on with an unbroken roster.
      ASSERT_NE(file->Bytes.find(c.From), std::string::npos) << c.Name;
      // The search goes on behind the text just put in. One replacement contains its own From,
      // "district,,," for "district,,", and searching again from the same place would find it
      // without end. Going through the whole file matters for the case that marks every class
      // tobedeleted.
      for (std::size_t at = 0; (at = file->Bytes.find(c.From, at)) != std::string::npos; at += c.To.size())
        file->Bytes.replace(at, c.From.size(), c.To);
    }
    const TRosterRead roster = ReadOneRoster(ZipOf(files));
    EXPECT_EQ(roster.Why, c.Why) << c.Name;
    // A roster is refused whole: no class is handed on, not even one the problem does not touch.
    EXPECT_TRUE(roster.Classes.empty()) << c.Name;
  }
}

// Text in another encoding, as iconv writes it.
std::string Encoded(const std::string& utf8, const char* encoding) {
  iconv_t converter = iconv_open(encoding, "UTF-8");
  // Four bytes for each byte of input leave ample room: an ASCII letter grows from one byte to two
  // in UTF-16, and the Japanese text here gets shorter.
  std::string in = utf8, out(utf8.size() * 4 + 4, '\0');
  // iconv moves these pointers and lowers the counts as it goes, so it gets copies and the strings
  // keep their own.
  char* from = in.data();
  char* to = out.data();
  std::size_t fromLeft = in.size(), toLeft = out.size();
  iconv(converter, &from, &fromLeft, &to, &toLeft);
  iconv_close(converter);
  // toLeft is now the room left unused, and cutting it off leaves just the bytes written.
  out.resize(out.size() - toLeft);
  return out;
}

// The 名簿 as a school's system exports it, in each encoding that systems write.
TEST(MeiboCsv, ReadsTheClassInEachEncodingSchoolsWrite) {
  // A title row and an empty row stand before the header, which therefore has to be searched for.
  // The pupils are out of order, one name holds a comma inside quotes, one pupil has no number,
  // and the empty last row is no pupil.
  const std::string meibo =
      "4年2組 名簿,,,\r\n,,,\r\n出席番号,氏名,ふりがな,性別\r\n2,髙橋 ソウタ,たかはし そうた,男\r\n1,\"阿部, "
      "結衣\",あべ ゆい,女\r\n"
      ",新井 れん,あらい れん,男\r\n,,,\r\n";
  const struct {
    const char* Name;
    std::string Bytes;
  } cases[] = {
      {"UTF-8", meibo},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + meibo},
      {"UTF-16 with its mark", "\xFF\xFE" + Encoded(meibo, "UTF-16LE")},
      {"Shift_JIS", Encoded(meibo, "CP932")},
  };
  for (const auto& c : cases) {
    const TRosterRead roster = ReadMeiboCsv(c.Bytes);
    ASSERT_EQ(roster.Why, "") << c.Name;
    ASSERT_EQ(roster.Classes.size(), 1u) << c.Name;
    // The order is that of the numbers and not of the file: 1 comes before 2, and the pupil
    // without a number is last.
    EXPECT_EQ(Shown(roster.Classes[0].Pupils),
              (std::vector<TShown>{{1, "阿部, 結衣", "あべ ゆい", false},
                                   {2, "髙橋 ソウタ", "たかはし そうた", false},
                                   {0, "新井 れん", "あらい れん", false}}))
        << c.Name;
  }
}

// The headings of a class's own list as schools' systems and spreadsheets write them.
TEST(MeiboCsv, ReadsTheHeadingsThatSchoolsWrite) {
  const struct {
    const char* Header;
    const char* Lead;  // the row's fields before its number
  } cases[] = {
      {"出席番号,氏名,ふりがな", ""},         {"番号,氏名,ふりがな", ""},
      {"学年,組,番号,名前,よみがな", "4,2,"}, {"番号,なまえ,かな", ""},
      {"番号,児童氏名,氏名かな", ""},         {"番号,出席番号,氏名,ふりがな", "9,"},
      {"出席番号,児童名,氏名カナ", ""},
  };
  for (const auto& c : cases) {
    const std::string lead = c.Lead;
    const TRosterRead roster =
        ReadMeiboCsv(std::string(c.Header) + "\r\n" + lead + "2,髙橋 そうた,たかはし そうた\r\n" + lead +
                     "1,阿部 ゆい,あべ ゆい\r\n");
    ASSERT_EQ(roster.Why, "") << c.Header;
    ASSERT_EQ(roster.Classes.size(), 1u) << c.Header;
    EXPECT_EQ(Shown(roster.Classes[0].Pupils),
              (std::vector<TShown>{{1, "阿部 ゆい", "あべ ゆい", false},
                                   {2, "髙橋 そうた", "たかはし そうた", false}}))
        << c.Header;
  }
}

TEST(MeiboCsv, RefusesNamingTheRowAndTheProblem) {
  const struct {
    const char* Name;
    std::string Bytes;
    // The same row count as for the zip, from 1, but with no file named, since the reader gets
    // bytes alone.
    std::string Why;
  } cases[] = {
      {"no header", "No,Name\r\n1,あべ\r\n",
       "no header row with 出席番号 (or 番号) and 氏名 (or 名前) in the first ten rows"},
      {"a pupil's id, not the 出席番号", "学籍番号,氏名\r\n20260001,あべ\r\n",
       "no header row with 出席番号 (or 番号) and 氏名 (or 名前) in the first ten rows"},
      {"a number that is none", "出席番号,名前\r\n1,あべ\r\nに,いとう\r\n",
       "row 3: 出席番号 \"に\" is no number from 1 to 9999"},
      {"a number twice", "出席番号,名前\r\n1,あべ\r\n1,いとう\r\n", "row 3: 出席番号 1 is given twice"},
      {"a name that shows nothing", "出席番号,名前\r\n1,あべ\r\n2,\u200b\r\n",
       "row 3: the pupil's name is empty or shows nothing"},
      {"one name twice", "出席番号,名前\r\n1,あべ\r\n2,あ\u200bべ\r\n",
       "row 3: the name of row 2 again, which the records could not tell apart"},
      {"no pupils", "出席番号,名前\r\n,,\r\n", "no pupils"},
      {"a picture", std::string("\x89PNG\r\n\x1A\n\0\0", 10),
       "not text (binary, or an encoding this system cannot read)"},
  };
  for (const auto& c : cases) {
    const TRosterRead roster = ReadMeiboCsv(c.Bytes);
    EXPECT_EQ(roster.Why, c.Why) << c.Name;
    EXPECT_TRUE(roster.Classes.empty()) << c.Name;
  }
}

std::string FileText(const std::filesystem::path& path) {
  // Binary mode keeps the mark and the CRLF line ends as they are on disk, whatever the platform.
  // A file that cannot be opened reads as an empty text.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Taken into the class folder, the roster is its class list: the pupils in the class in
// its order, everyone with their numbers; a newer roster without a pupil keeps them, left.
TEST(RosterFile, IsTheFoldersClassListAndKeepsThoseWhoLeft) {
  TTempFolder temp;
  // A class list is already there, to show that the roster is read in its place. The unnamed
  // stream closes at the end of the statement, so the text is on disk before anything reads it.
  std::ofstream(temp.Path() / kClassListFile) << "ほかの なまえ\n";
  const TRosterRead roster = ReadOneRoster(ZipOf(RosterFixture("valid")));
  // An empty result means taken; anything else is the reason why not. at(0) throws if the roster
  // has no class, where [0] would be undefined.
  ASSERT_EQ(TakeRoster(temp.Path(), roster.Classes.at(0)), "");
  TResultStore::TClassList list = TResultStore(temp.Path()).ReadClassList();
  EXPECT_EQ(list.File, kRosterFile);
  // Names holds the pupils now in the class, so 江藤 けん, who left, is missing here but present in
  // Members.
  EXPECT_EQ(list.Names, (std::vector<std::string>{"青木 はると", "上田 そら", "伊藤 さくら", "大野 ゆい"}));
  EXPECT_EQ(Shown(list.Members), Shown(roster.Classes[0].Pupils));

  TRosterClass newer = roster.Classes[0];
  // Place 1 is the second pupil, 上田 そら.
  newer.Pupils.erase(newer.Pupils.begin() + 1);  // 上田 そら moved away
  // Added behind the pupil without a number, to show that the list is put in order when it is
  // taken.
  newer.Pupils.push_back({5, "森 ひかり", "もり ひかり", "u-06", false});
  ASSERT_EQ(TakeRoster(temp.Path(), newer), "");
  list = TResultStore(temp.Path()).ReadClassList();
  EXPECT_EQ(list.Names, (std::vector<std::string>{"青木 はると", "伊藤 さくら", "森 ひかり", "大野 ゆい"}));
  // 上田 そら is not in the newer roster and so comes from the file already in the folder, with the
  // old number 2 and now marked as left.
  EXPECT_EQ(Shown(list.Members), (std::vector<TShown>{{1, "青木 はると", "あおき はると", false},
                                                      {2, "上田 そら", "うえだ そら", true},
                                                      {3, "伊藤 さくら", "いとう さくら", false},
                                                      {4, "江藤 けん", "えとう けん", true},
                                                      {5, "森 ひかり", "もり ひかり", false},
                                                      {0, "大野 ゆい", "オオノ ユイ", false}}));
  // The written file starts with the UTF-8 mark, and its header is one that ReadMeiboCsv's own
  // rules for headings accept.
  EXPECT_TRUE(FileText(temp.Path() / kRosterFile)
                  .starts_with("\xEF\xBB\xBF出席番号,氏名,ふりがな,在籍,ID\r\n1,青木 はると,"));
}

// Where the list cannot be taken the folder stays as it was.
TEST(RosterFile, RefusedLeavesTheFolderAsItWas) {
  TTempFolder temp;
  const TRosterRead roster = ReadOneRoster(ZipOf(RosterFixture("valid")));
  EXPECT_EQ(TakeRoster(temp.Path() / "missing", roster.Classes.at(0)),
            "no class folder " + (temp.Path() / "missing").string());
  // The folder is not made on the way; a mistyped path must not turn into a new, empty class.
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "missing"));
  // The old file is needed to keep those who left. One that cannot be read is therefore not
  // overwritten, and the message asks for it to be moved away.
  std::ofstream(temp.Path() / kRosterFile) << "なにか ほかの もの\r\n";
  EXPECT_EQ(
      TakeRoster(temp.Path(), roster.Classes[0]),
      (temp.Path() / kRosterFile).string() +
          " cannot be read (no header row with 出席番号 (or 番号) and 氏名 (or 名前) in the first ten rows); "
          "move it away to take a new one");
  EXPECT_EQ(FileText(temp.Path() / kRosterFile), "なにか ほかの もの\r\n");
  // One entry means that nothing else, such as a half-written file, was left beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);
}

// A pupil who writes their name as they can is the pupil the list names.
TEST(Roster, NamesThePupilWhoseNameOrKanaWasTyped) {
  // Each pupil stands for a rule: one kana is written in katakana, two pupils share あべ ゆい, one has
  // left, and one has no kana.
  const std::vector<TRosterPupil> pupils{
      {1, "青木 はると", "あおき はると", "u-01", false}, {2, "上田 そら", "ウエダ ソラ", "u-02", false},
      {3, "阿部 ゆい", "あべ ゆい", "u-03", false},       {4, "安部 ゆい", "あべ ゆい", "u-04", false},
      {5, "江藤 けん", "えとう けん", "u-05", true},      {6, "おの りく", "", "", false},
  };
  const struct {
    const char* Typed;
    const char* Named;
  } cases[] = {
      {"青木 はると", "青木 はると"},
      {"あおき はると", "青木 はると"},
      {"あおき　はると", "青木 はると"},
      {"あおきはると", "青木 はると"},
      {"アオキ ハルト", "青木 はると"},
      {"うえだ そら", "上田 そら"},
      {"青木　はると", "青木 はると"},
      {"おの　りく", "おの りく"},
      {"あべ ゆい", "あべ ゆい"},      // two pupils read so: kept as typed
      {"えとう けん", "えとう けん"},  // left the class
      {"あおき", "あおき"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(NameOnRoster(pupils, c.Typed), c.Named) << c.Typed;
}

TEST(RosterImport, ChoosesAClassByItsIdOrTitleAndSaysWhyNot) {
  TRosterRead roster = ReadOneRoster(ZipOf(RosterFixture("valid")));
  std::string why;
  // The result points into roster.Classes, which is why addresses are compared. It is good only
  // while the roster lives and its classes are not moved.
  EXPECT_EQ(ChosenClass(roster, "class-4-2", why), &roster.Classes[1]);
  EXPECT_EQ(ChosenClass(roster, "4年1組", why), &roster.Classes[0]);
  // Nothing chosen is an answer only if there is a single class to take; with two, the message
  // tells how to choose.
  EXPECT_EQ(ChosenClass(roster, "", why), nullptr);
  EXPECT_EQ(why, "the roster holds 2 classes; choose one with --class (see --list-classes)");
  EXPECT_EQ(ChosenClass(roster, "5年1組", why), nullptr);
  EXPECT_EQ(why, "the roster has no class titled or identified \"5年1組\" (see --list-classes)");
  // Two classes with one title can be told apart by id alone, so choosing by title has to fail
  // now.
  roster.Classes[1].Title = "4年1組";
  EXPECT_EQ(ChosenClass(roster, "4年1組", why), nullptr);
  EXPECT_EQ(why, "2 classes are titled \"4年1組\"; give the sourcedId of one (see --list-classes)");
}

TEST(RosterImport, TellsAZipFromACsvByItsBytesAndNamesTheFile) {
  TTempFolder temp;
  // The zip is named .txt on purpose: the bytes decide and not the ending.
  std::ofstream(temp.Path() / "4-2.txt", std::ios::binary) << ZipOf(RosterFixture("valid"));
  EXPECT_EQ(ReadRosterFile(temp.Path() / "4-2.txt").Classes.size(), 2u);
  std::ofstream(temp.Path() / "4年2組.csv", std::ios::binary) << "出席番号,氏名\r\n1,あべ\r\n";
  const TRosterRead meibo = ReadRosterFile(temp.Path() / "4年2組.csv");
  ASSERT_EQ(meibo.Classes.size(), 1u);
  // The CSV itself names no class, so the title is the file's name without its ending.
  EXPECT_EQ(meibo.Classes[0].Title, "4年2組");
  std::ofstream(temp.Path() / "bad.csv", std::ios::binary) << "出席番号,氏名\r\nいち,あべ\r\n";
  // Here the path is put in front of the reader's own message, which speaks of the row alone.
  EXPECT_EQ(ReadRosterFile(temp.Path() / "bad.csv").Why,
            (temp.Path() / "bad.csv").string() + ": row 2: 出席番号 \"いち\" is no number from 1 to 9999");
  EXPECT_EQ(ReadRosterFile(temp.Path() / "none.zip").Why,
            (temp.Path() / "none.zip").string() + ": no such file");
}

}  // namespace
