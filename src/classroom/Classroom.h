#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClassPictures.h"
#include "ClassRoutes.h"
#include "HttpExchange.h"
#include "PracticeSession.h"
#include "RoundRecord.h"
#include "SheetSettings.h"

// The class's practice on the pupils' own devices: who is in the class, each pupil's
// sitting (the practice window's own, by the same calls), and what the teacher set for the
// next rounds. A page joins as one pupil of the list and from then on reads and changes
// that pupil's sitting alone, with the pass it was given; a change is taken only from
// where the page saw the sitting stand, so that a request sent again (a dropped network)
// changes nothing twice. Runs on one thread, the pictures' (the UI thread).
//
//   TClassroom classroom(code, names, {seeds, clock, passes});
//   classroom.SetSettings(sheet.SheetSettings());
//   classroom.OnRecord = [&](const TRoundRecord& record) { queue.Add(keeper, record); };
//   respond(classroom.Answer(request));      // for every request but the wait (IsWait)

// What the class takes from the world: the seeds of its draws, the time of a record, and
// a new pupil's pass (random, never guessed).
struct TClassEnvironment {
  std::function<std::uint64_t()> Seed;
  std::function<std::string()> Now;
  std::function<std::string()> NewPass;
};

// A pupil of the class as the teacher sees them.
struct TClassStanding {
  int Seat = 0;
  std::string Name;
  bool Joined = false;
  TTally Tally;
  // The misreading that the pupil's rounds practise now.
  std::optional<TMistake> Practising;
};

class TClassroom {
 public:
  // The seats of the class list's names, or seats 1 to kSeats where there is no list.
  static constexpr int kSeats = 40;
  TClassroom(std::string code, const std::vector<std::string>& names, TClassEnvironment environment);
  ~TClassroom();
  TClassroom(const TClassroom&) = delete;
  TClassroom& operator=(const TClassroom&) = delete;

  const std::string& Code() const { return FCode; }
  // What the next rounds are drawn with; each round open keeps its own.
  void SetSettings(const TSheetSettings& settings) { FSettings = settings; }
  void SetExercise(TExercise exercise) { FExercise = exercise; }
  void SetWeather(std::optional<TWeather> weather) { FWeather = weather; }
  TExercise Exercise() const { return FExercise; }

  // The answer to a page's request, or its refusal (4xx, and nothing changed); not for the
  // wait for the class's end, which the server holds.
  THttpResponse Answer(const THttpRequest& request);
  // The request's route in this class, or its refusal.
  TRouted Route(const THttpRequest& request) const { return RouteOf(FCode, request); }

  std::vector<TClassStanding> Standings() const;
  // A marking that counted something: its record, to keep.
  std::function<void(const TRoundRecord& record)> OnRecord;
  // A pupil joined, or their tally changed.
  std::function<void()> OnStandingsChange;

 private:
  struct TSitting;
  THttpResponse Join(const THttpRequest& request);
  THttpResponse Change(TClassRoute route, TSitting& sitting, const THttpRequest& request);
  THttpResponse Mark(TSitting& sitting, const std::vector<TResponse>& responses);
  void DrawRound(TSitting& sitting);
  THttpResponse Shown(const TSitting& sitting);
  TSitting* SittingOf(const THttpRequest& request);
  void StandingsChanged();

  const std::string FCode;
  TClassEnvironment FEnvironment;
  std::vector<std::string> FNames;
  bool FNamed = false;
  TSheetSettings FSettings;
  TExercise FExercise = exRead;
  std::optional<TWeather> FWeather;
  std::map<int, std::unique_ptr<TSitting>> FSittings;
  std::map<std::string, int> FPasses;
  TClassPictures FPictures;
};
