/*
 * Records one round under three umasks and checks that the folders made for it come out as 700 and
 * the record as 640, owned by the running user. A plain creation would follow the umask: 077 would
 * cut 640 down to 600.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "Accounts.h"
#include "RecordSamples.h"
#include "ResultStore.h"
#include "TempFolder.h"

namespace {

// The program sets the modes of what it makes: the user's umask decides nothing.
TEST(FolderModes, TheUsersOwnFoldersArePrivateAndARecordIsItsOwnersAndGroupsWhateverTheUmask) {
  for (const mode_t mask : {022, 077, 002}) {
    TTempFolder temp;
    // Declared after the temporary folder, so the old umask is back before that folder is cleaned
    // up.
    const TUmask umask(mask);
    const std::filesystem::path data = temp.Path() / "data";
    // Nothing here makes these folders, so the store has to make all three levels.
    const TResultStore store(data / "vennicort02" / "results");
    ASSERT_EQ(store.Record(SampleRecord("はると", "t")), "") << mask;
    const std::string user = std::to_string(geteuid()) + ":" + std::to_string(getegid());
    for (const std::filesystem::path& folder : {data, data / "vennicort02", store.Folder()})
      EXPECT_EQ(ModeAndOwners(folder), "700 " + user) << "umask " << mask << ": " << folder;
    const std::vector<std::string> names = FolderEntries(store.Folder());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(ModeAndOwners(store.Folder() / names[0]), "640 " + user) << "umask " << mask;
  }
}

}  // namespace
