/*
 * Builds zips in memory with `ZipOf` and checks what `ReadZip` takes from them or why it refuses
 * them. Some archives are damaged by changing bytes after they are built, which relies on the
 * exact layout that `ZipOf` writes. A refusal is expected as a text in `Why`, and an empty `Why`
 * means that the zip was read.
 */
#include <gtest/gtest.h>

#include "ZipArchive.h"
#include "ZipWriter.h"

namespace {

TEST(ZipArchive, ReadsStoredAndDeflatedFilesAndLeavesFoldersOut) {
  std::string text;
  // Since 1009 is prime, the 1000 numbers all differ (0, 856, 703, ...), so the text deflates
  // without coming near the limit of 100 to one.
  for (int i = 0; i < 1000; ++i) text += std::to_string(i * 7919 % 1009) + ",";
  const TZipRead read =
      ReadZip(ZipOf({{"dir/", ""}, {"a.csv", text}, {"b.csv", "x,y\r\n", false}, {"empty.csv", ""}}));
  ASSERT_EQ(read.Why, "");
  EXPECT_EQ(read.Files.size(), 3u);
  EXPECT_EQ(read.Files.at("a.csv"), text);
  EXPECT_EQ(read.Files.at("b.csv"), "x,y\r\n");
  EXPECT_EQ(read.Files.at("empty.csv"), "");
}

struct ZipRefusedCase {
  const char* Name;
  std::string Zip;
  std::string Why;
};

// A zip from elsewhere is refused whole, before any file is taken out of it, where it
// could reach outside its folder, unpack without bound, or is damaged.
TEST(ZipArchive, RefusesWhatCouldReachOutsideUnpackWithoutBoundOrIsDamaged) {
  std::vector<TZipFile> many;
  // 65 entries are one more than the 64 allowed.
  for (int i = 0; i < 65; ++i) many.push_back({"f" + std::to_string(i) + ".csv", "x"});
  std::string damaged = ZipOf({{"a.csv", std::string(3000, 'a') + "b", false}});
  // The entry is stored, so its data starts after the 30-byte header and the 5-byte name, at 35.
  // Byte 40 is therefore one of the a's: the sizes still fit and only the checksum can tell.
  damaged[40] = 'X';
  std::string cut = ZipOf({{"a.csv", std::string(3000, 'a')}});
  // Five bytes fewer move the end record forward while it still states the old start and size of
  // the directory, which now reach five bytes too far.
  cut.erase(20, 5);
  std::string split = ZipOf({{"a.csv", "x"}});
  // With no comment the end record is 22 bytes long, and this field lies 4 bytes into it: 22 - 4 =
  // 18 from the end.
  split[split.size() - 18] = 1;  // the number of this disk
  const ZipRefusedCase cases[] = {
      {"not a zip", "manifest.csv", "not a zip (too short)"},
      {"no end", std::string(100, 'P'), "not a zip (no end of its central directory)"},
      {"a path up", ZipOf({{"../evil.csv", "x"}}),
       "an entry named \"../evil.csv\" would lie outside the zip's folder"},
      {"a path up inside", ZipOf({{"a/../../evil.csv", "x"}}),
       "an entry named \"a/../../evil.csv\" would lie outside the zip's folder"},
      {"an absolute path", ZipOf({{"/etc/passwd", "x"}}),
       "an entry named \"/etc/passwd\" would lie outside the zip's folder"},
      {"a backslash", ZipOf({{"..\\evil.csv", "x"}}),
       "an entry named \"..\\evil.csv\" would lie outside the zip's folder"},
      {"a drive", ZipOf({{"C:evil.csv", "x"}}),
       "an entry named \"C:evil.csv\" would lie outside the zip's folder"},
      {"a line end in a name", ZipOf({{"../a\nb.csv", "x"}}),
       "an entry named \"../a?b.csv\" would lie outside the zip's folder"},
      {"too many entries", ZipOf(many), "more than 64 entries in the zip"},
      {"a bomb", ZipOf({{"users.csv", std::string(1 << 20, '\0')}}),
       "users.csv in the zip: packed more than 100 to one"},
      {"encrypted", ZipOf({{"users.csv", "x", false, 1}}), "users.csv in the zip: encrypted"},
      {"twice", ZipOf({{"users.csv", "x"}, {"users.csv", "y"}}), "users.csv in the zip: given twice"},
      {"damaged data", damaged, "a.csv in the zip: its CRC-32 does not match"},
      {"cut inside", cut, "the zip's central directory lies outside it"},
      {"split", split, "a zip split over several files"},
  };
  for (const ZipRefusedCase& c : cases) {
    const TZipRead read = ReadZip(c.Zip);
    EXPECT_EQ(read.Why, c.Why) << c.Name;
    EXPECT_TRUE(read.Files.empty()) << c.Name;
  }
}

TEST(ZipArchive, BoundsEachFileAndAllOfThemTogether) {
  TZipLimits limits;
  limits.EntryBytes = 1 << 20;
  // Ten bytes above one full file: 1 MiB and 11 bytes pass the limit for each file but exceed the
  // total by one. The files are stored so that the packing ratio does not refuse them first.
  limits.TotalBytes = (1 << 20) + 10;
  const std::string mebibyte(1 << 20, 'a');
  EXPECT_EQ(ReadZip(ZipOf({{"a.csv", mebibyte, false}}), limits).Why, "");
  EXPECT_EQ(ReadZip(ZipOf({{"a.csv", mebibyte + "b", false}}), limits).Why,
            "a.csv in the zip: larger than 1 MiB");
  EXPECT_EQ(ReadZip(ZipOf({{"a.csv", mebibyte, false}, {"b.csv", std::string(11, 'b'), false}}), limits).Why,
            "the zip's files are larger than 1 MiB together");
}

// A deflated file that gives more than the size its header says is refused, not grown.
TEST(ZipArchive, RefusesAFileLongerThanItsSizeSays) {
  std::string zip = ZipOf({{"a.csv", std::string(400, 'a') + std::string(400, 'b')}});
  // The central directory's uncompressed size, 24 bytes into its entry.
  const std::size_t central = zip.find("PK\x01\x02");
  // 800 is 0x320, so changing the low byte from 0x20 to 0x10 leaves 0x310, which is 784. The data
  // then yields 16 bytes more than announced.
  zip[central + 24] = static_cast<char>(0x10);  // 800 → 784
  EXPECT_EQ(ReadZip(zip).Why, "a.csv in the zip: its data is damaged or longer than its size says");
}

}  // namespace
