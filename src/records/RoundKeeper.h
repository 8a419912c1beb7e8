#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "RecordFileName.h"
#include "ResultStore.h"
#include "RoundRecord.h"

// Where a pupil's window keeps its rounds: a class folder, or the user's own results
// folder when it is given none. A class folder is never made: a missing one is a
// mistyped path or a share not mounted, and rounds kept in a folder made in its place
// would never reach the teacher. Rounds that the class folder does not take wait in the
// user's own data folder, and go to it, each whole and once, with the first round that it
// takes again.
class TRoundKeeper {
 public:
  // `dataFolder` is the user's own, which holds the results folder and the waiting rounds.
  explicit TRoundKeeper(const std::filesystem::path& folder,
                        const std::filesystem::path& dataFolder = TResultStore::UserDataFolder());

  struct TKept {
    bool InPlace = false;  // in the folder given
    bool Waiting = false;  // kept meanwhile, to go there later
    std::string Why;       // why not in place, as one English line
  };
  // `name`: the round's file name wherever it is kept (NewRecordFileName), so that a round
  // kept again (after a restart that could not know it was kept) is still one file.
  TKept Record(const TRoundRecord& record, const std::string& name) const;
  TKept Record(const TRoundRecord& record) const { return Record(record, NewRecordFileName()); }
  // Keeps the round where it waits for the class folder, without trying the class folder
  // (the user's own folder when there is no class folder): for rounds that a stalled share
  // would hold up longer than the pupil may wait.
  TKept KeepWaiting(const TRoundRecord& record, const std::string& name) const;
  TKept KeepWaiting(const TRoundRecord& record) const { return KeepWaiting(record, NewRecordFileName()); }
  // Brings the rounds that wait to the class folder; whether none is left waiting.
  bool SendWaiting() const;

  // The folder given.
  const TResultStore& Store() const { return FStore; }
  // Where rounds wait for this class folder, one folder for each, so that none reaches
  // another class; none for the user's own folder.
  std::optional<std::filesystem::path> WaitingFolder() const;
  // Where the class served on this folder is kept while it lasts, in the user's own data
  // folder: on the local disk, which a stalled share never holds up, and the user's alone.
  const std::filesystem::path& ClassFile() const { return FClassFile; }

 private:
  TResultStore FStore;
  std::optional<TResultStore> FWaiting;
  std::filesystem::path FClassFile;
};

// Whether `folder` is the user's own results folder in `dataFolder`: the only folder of
// records that the program makes.
bool IsOwnResultsFolder(const std::filesystem::path& folder,
                        const std::filesystem::path& dataFolder = TResultStore::UserDataFolder());
