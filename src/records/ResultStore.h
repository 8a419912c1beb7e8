#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ClassListText.h"
#include "Roster.h"
#include "RoundRecord.h"

// The pupils' rounds in one folder, one small file per round. A file is written under a
// temporary name, synced and renamed into place, so that a record is whole or absent
// whatever happens to the program or the machine, and writers on several machines (a
// class folder on the school's network) never touch each other's files. A pupil's name
// is only ever inside a file, never part of a path.
class TResultStore {
 public:
  // Whether keeping a round may make the folder.
  enum TFolderMaking : unsigned char {
    fmPrivate,  // it and its missing parents, private to the user (0700)
    fmNever,    // a class folder: a missing one is a mistyped path or a share not mounted
  };
  explicit TResultStore(std::filesystem::path folder, TFolderMaking making = fmPrivate);

  // The user's own data folder, $XDG_DATA_HOME/vennicort02 or ~/.local/share/vennicort02,
  // and the results folder in it.
  static std::filesystem::path UserDataFolder();
  static std::filesystem::path DefaultFolder();

  const std::filesystem::path& Folder() const { return FFolder; }

  // Keeps one round, making the folder if it may. Empty on success, otherwise why not,
  // as one English line ("cannot write into /x/y: Permission denied").
  std::string Record(const TRoundRecord& record) const;
  // The same under a file name of the caller's (NewRecordFileName), so that a round kept
  // in turn in several folders is one file wherever it ends: a name already taken there
  // is the round itself, kept before.
  std::string Record(const TRoundRecord& record, const std::string& name) const;

  // A file named as a record that holds none, and why, in English ("not a regular file").
  struct TUnreadableFile {
    std::string Name;
    std::string Why;
  };
  struct TLoaded {
    std::vector<TRoundRecord> Records;  // oldest first
    // Damaged, foreign or later-version files, and links, folders, pipes and devices
    // named as records: how many, and each by name, in name order.
    int Unreadable = 0;
    std::vector<TUnreadableFile> UnreadableFiles;
    // Why the folder could not be listed, as one English line, and then nothing else is
    // loaded; empty when it could be, or is missing.
    std::string Failure;
    // What writes cut off left, older than kStaleLeftoverAge (see TLeftover).
    int Leftovers = 0;
    // The progress told to stop before every file was read.
    bool Stopped = false;
  };
  // Told after each file that Load read: how many it read of how many the folder listed,
  // and the record read, or null for a file that holds none. False stops the loading
  // (then Stopped is set and the records are those read so far). Called on the loading
  // thread: a folder on a share is read away from the window (see the results view).
  using TOnProgress = std::function<bool(int read, int listed, const TRoundRecord* record)>;
  // Every record in the folder; a missing folder holds none.
  TLoaded Load(const TOnProgress& onProgress = {}) const;

  // What a deletion did: how many files it removed, and how many it could not (one that
  // the user may not delete, a folder named as a record).
  struct TDeleted {
    int Deleted = 0;
    int NotDeleted = 0;
  };
  // Removes the records of one pupil ("" for those without a name), or all, and with
  // them what writes cut off left of them: their twins, and the stale temporaries that
  // name the pupil (all of them). Counts the records.
  TDeleted DeletePupil(const std::string& pupil) const;
  TDeleted DeleteAll() const;
  // Removes the stale leftovers of writes cut off, the ones that Load counts.
  TDeleted DeleteLeftovers() const;
  // Whether this user may delete in the folder: it can be written, and when it is sticky
  // (a class's drop box, where pupils may delete only their own) the user owns it or is
  // root.
  bool MayDelete() const;

  // Why a class list that is there gives no names.
  enum TClassListProblem : unsigned char {
    cpNone,        // read, or there is none
    cpNotRegular,  // a link, a folder, a pipe or a device
    cpTooLarge,    // longer than any class list (kMaxClassListBytes)
    cpNotText,     // binary, or in an encoding this system cannot read
    cpUnreadable,  // its permissions, or the share
    cpNotRoster,   // a roster's class list that breaks its own form (Why)
    cpForeign,     // a roster's class list in a drop box that its owner did not put there
  };
  struct TClassList {
    // The pupils who are in the class, in its order.
    std::vector<std::string> Names;
    TClassListProblem Problem = cpNone;
    // Lines left out: a name given again, a line of nothing that shows (ClassListNames).
    std::vector<TListLine> Repeated;
    std::vector<int> ShowingNothing;
    // The file read (kRosterFile or kClassListFile), and what a roster's gave wrong.
    std::string File;
    std::string Why;
    // Everyone on the list with their numbers, those who left the class among them.
    std::vector<TRosterPupil> Members;
  };
  // The class list in the folder: the one taken from the school's roster (kRosterFile,
  // see RosterFile.h) where it is there, else the one that the teacher keeps
  // (kClassListFile): one name a line, blank lines left out and names cleaned, in UTF-8
  // whatever encoding the file is in (see TextAsUtf8), numbered in its order.
  TClassList ReadClassList() const;
  // Its names alone; none when there is no class list or it cannot be read.
  std::vector<std::string> ClassList() const;

 private:
  // Empty when the round may be written into the folder, otherwise why not.
  std::string RefusalOf(const TRoundRecord& record) const;

  std::filesystem::path FFolder;
  TFolderMaking FMaking;
};

// The class list's file name in a class folder.
inline constexpr const char* kClassListFile = "なまえ.txt";
// Far above any record; a larger file is not ours to hold in memory.
inline constexpr std::size_t kMaxRecordFileBytes = 1 << 20;
// Far more than any class's names.
inline constexpr std::size_t kMaxClassListBytes = 1 << 20;
