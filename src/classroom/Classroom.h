#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "PracticeSession.h"
#include "Roster.h"
#include "RoundRecord.h"
#include "SheetSettings.h"

// The class's practice on the pupils' own devices: who is in the class, each pupil's
// sitting (the practice window's own, by the same calls), and what the teacher set for the
// next rounds. A page joins as one pupil of the list and from then on reads and changes
// that pupil's sitting alone, with the pass it was given; a change is taken only from
// where the page saw the sitting stand, so that a request sent again (a dropped network)
// changes nothing twice. Runs on one thread (the UI thread); the pages' requests reach it
// through TClassProtocol.
//
//   TClassroom classroom(code, names, {seeds, clock, passes});
//   classroom.SetSettings(sheet.SheetSettings());
//   classroom.OnRecord = [&](const TUnkeptRound& round) { queue.Add(keeper, round.Record, round.Name); };
//   classroom.OnChange = [&] { save(classroom.StateText()); };
//   const TJoined joined = classroom.Join(seat, {leaving, address, userAgent});
//   classroom.Change(joined.Pass, {scMark, step, responses});
//   show(*classroom.Shown(joined.Pass));
//   classroom.RoundKept();                   // as each round leaves the queue, in order

class TJson;

// What the class takes from the world: the seeds of its draws, the time of a record, a
// new pupil's pass (random, never guessed), and the clock that tells how long a device has
// been silent (the steady clock when none is given).
struct TClassEnvironment {
  std::function<std::uint64_t()> Seed;
  std::function<std::string()> Now;
  std::function<std::string()> NewPass;
  std::function<std::chrono::steady_clock::time_point()> Clock = {};
};

// A marked round on its way to the class folder, under the file name it keeps wherever it
// goes.
struct TUnkeptRound {
  std::string Name;
  TRoundRecord Record;
};

// A pupil's sitting as it stands: the round and its marks, the settings it was drawn with.
struct TSittingShown {
  const TPracticeSession& Session;
  // The sheet's settings that the round was drawn with.
  const TSheetSettings& Settings;
  // Changes made to the sitting so far: a page's change is taken only from where it stands.
  int Step = 0;
  // Rounds drawn, so that a page knows a new one.
  int Round = 0;
  // Whether the round was marked since it was drawn or its wrong answers asked again.
  bool Marked = false;
  // Said over the round, such as why the day was not drawn; empty for nothing.
  std::string Notice;
  // The pupil's tally in this class, also from before the server started again.
  TTally Tally;
  // The pupil's name as the page shows it (ShownName); the records keep the list's name.
  std::string Name;
};

// Why the class refused a page's request; it then changed nothing.
enum TClassRefusal : unsigned char {
  cfNone,
  // No seat of the class.
  cfSeat,
  // Too many joins from one address of late.
  cfJoins,
  // Held by another device.
  cfTaken,
  // A pass that holds no seat.
  cfPupil,
  // From a step the sitting never reached.
  cfStep,
  // What no button of the page gives now.
  cfState,
  // Answers that the round's controls do not give.
  cfResponses,
};

// A device that taps a name, as its request tells it: the pass it holds (and leaves), its
// address and browser.
struct TJoiningDevice {
  std::string Pass;
  std::string Address;
  std::string UserAgent;
};

struct TJoined {
  TClassRefusal Refused = cfNone;
  std::string Pass;
};

// What a page asks of its pupil's sitting, from the step where it saw the sitting stand.
enum TSittingChange : unsigned char { scMark, scRetry, scNext };
struct TChange {
  TSittingChange Kind = scMark;
  long long Step = 0;
  // A mark's answers, one for each question of the round.
  std::vector<TResponse> Responses;
};

// A pupil of the class as the teacher sees them.
struct TClassStanding {
  int Seat = 0;
  std::string Name;
  // Whether a device holds the seat now.
  bool Joined = false;
  // Whether the pupil has practised in this class, on a device now or before.
  bool Sat = false;
  // The device that holds the seat, as the records name it ("192.168.1.40 Safari (iPadOS)").
  std::string Device;
  TTally Tally;
  // The misreading that the pupil's rounds practise now.
  std::optional<TMistake> Practising;
  // No longer on the class list: the sitting stays until the class ends, but no device
  // may join it anew.
  bool Left = false;
};

class TClassroom {
 public:
  // The seats of the class list's names, or seats 1 to kSeats where there is no list.
  static constexpr int kSeats = 40;
  // A class list longer than this is no class.
  static constexpr std::size_t kMaxSeats = 100;
  TClassroom(std::string code, const std::vector<std::string>& names, TClassEnvironment environment);
  // The class as StateText kept it, taken up again: the same code, names, seats with their
  // passes, devices and tallies, and the rounds open with their answers, if it was kept
  // on the day that `environment` says it is now; else none. Its rounds not known to be
  // kept (Unkept) are in `unkept` either way, to be kept again under their own names.
  static std::unique_ptr<TClassroom> TakeUp(const std::string& state, TClassEnvironment environment,
                                            std::vector<TUnkeptRound>& unkept);
  // Rounds of a class before this one, not known to be kept: kept first.
  void KeepAgain(std::vector<TUnkeptRound> rounds);
  ~TClassroom();
  TClassroom(const TClassroom&) = delete;
  TClassroom& operator=(const TClassroom&) = delete;

  const std::string& Code() const { return FCode; }
  // What the next rounds are drawn with; each round open keeps its own.
  void SetSettings(const TSheetSettings& settings) { FSettings = settings; }
  void SetExercise(TExercise exercise) { FExercise = exercise; }
  void SetWeather(std::optional<TWeather> weather) { FWeather = weather; }
  TExercise Exercise() const { return FExercise; }

  // The class list: its names, or numbered seats where there is none.
  bool Named() const { return FNamed; }
  const std::vector<std::string>& Names() const { return FNames; }
  // A class list taken (the folder's as the class opens, or a new one mid-class): a pupil
  // already seated keeps their seat and sitting (matched by name), a new name gets a new
  // seat, and a seat whose name the list no longer has (or marks as left) is left. Its
  // kana are kept for the page. An empty list changes nothing.
  void TakeClassList(const std::vector<TRosterPupil>& members);
  // The seats that the page offers, in the class list's order.
  std::vector<int> Offered() const;
  // The name that the pupils' pages show for a seat: its kana where the sheet asks for
  // kana names and the list has them (and no other pupil of it reads alike), else the
  // list's name.
  std::string ShownName(int seat) const;
  // A device taps seat `seat` (1 onwards), leaving the seat of `device.Pass` if any; its pass.
  TJoined Join(int seat, const TJoiningDevice& device);
  // The sitting of the pupil who holds `pass`, heard from; none for a pass that holds no
  // seat. Stands until the next change.
  std::optional<TSittingShown> Shown(const std::string& pass);
  // A change of the sitting of `pass`. One sent again from a step already passed changes
  // nothing and is no refusal: the page is shown where the sitting stands.
  TClassRefusal Change(const std::string& pass, const TChange& change);

  std::vector<TClassStanding> Standings() const;
  // The teacher frees the seat: the device that held it is shown the class list, and the
  // pupil joins again from any device. False for a seat that no device holds.
  bool FreeSeat(int seat);
  // A request of the device that holds `pass` arrived; false for a pass that holds no seat.
  bool Seen(const std::string& pass);
  // The passes that hold a seat now.
  std::vector<std::string> Passes() const;

  // How long a seat stays its device's after the device was last seen; after that another
  // device may take it without the teacher.
  static constexpr std::chrono::minutes kSeatHeld{10};
  // Joins from one address: at once (a whole class behind one address, each pupil with a
  // second try), and a second over a while.
  static constexpr double kJoinBurst = 100;
  static constexpr double kJoinsPerSecond = 1;
  // Marks and tries at one round: far more than a child makes.
  static constexpr std::size_t kMaxChangesPerRound = 100;
  // A marking that counted something: its round, to keep.
  std::function<void(const TUnkeptRound& round)> OnRecord;
  // The round given to OnRecord first and not yet kept was kept (in the class folder, or
  // where it waits for it).
  void RoundKept();
  // The rounds given to OnRecord and not yet kept, oldest first.
  const std::vector<TUnkeptRound>& Unkept() const { return FUnkept; }
  // All that it takes to take up the class again, as one text (it holds the passes: the
  // user's alone to read).
  std::string StateText() const;
  // Anything that StateText holds changed.
  std::function<void()> OnChange;
  // A pupil joined or left their seat, or their tally changed.
  std::function<void()> OnStandingsChange;
  // A seat was taken or freed: Passes() changed.
  std::function<void()> OnPassesChange;

 private:
  struct TSitting;
  // A mark or another try; what the mark did (none for answers that no control gives).
  std::optional<TMarked> Apply(TSitting& sitting, const TChange& change);
  void KeepRound(const TRoundRecord& record);
  void DrawRound(TSitting& sitting);
  // Draws the sitting's round from what it was drawn with (its settings, exercise,
  // weather and the seeds in Redrawn, else new ones).
  void Redraw(TSitting& sitting);
  bool TakeUpSitting(const TJson& kept);
  TSitting* SittingOf(const std::string& pass);
  bool MayJoinFrom(const std::string& address);
  void Release(TSitting& sitting);
  std::chrono::steady_clock::time_point Clock() const;
  void Changed();

  const std::string FCode;
  TClassEnvironment FEnvironment;
  std::vector<std::string> FNames;
  bool FNamed = false;
  // From the class list last taken: kana by seat, the seats left, and the seats in its
  // order (none taken: every seat in order).
  std::map<int, std::string> FKana;
  std::set<int> FLeft;
  std::vector<int> FListed;
  TSheetSettings FSettings;
  TExercise FExercise = exRead;
  std::optional<TWeather> FWeather;
  std::map<int, std::unique_ptr<TSitting>> FSittings;
  std::map<std::string, int> FPasses;
  // Joins left to each address, and when it was last counted.
  struct TJoinBucket {
    double Left = kJoinBurst;
    std::chrono::steady_clock::time_point At;
  };
  std::map<std::string, TJoinBucket> FJoins;
  std::vector<TUnkeptRound> FUnkept;
};
