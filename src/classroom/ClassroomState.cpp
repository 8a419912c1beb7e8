// What is kept of a class while it lasts, so that a server started again takes it up: the
// code, the names, each seat with its pass, device and tally, each round open as it was
// drawn (its settings, exercise, weather and seeds) with the marks and tries made to it,
// which are made again, and the rounds not yet known to be kept.
#include <charconv>
#include <cstdio>

#include "ClassSitting.h"
#include "Classroom.h"
#include "Json.h"
#include "RecordFileName.h"
#include "RecordFormat.h"
#include "ResponsesJson.h"

namespace {

// TakeUp refuses a text of another version, but reads its unkept rounds before that test, so their
// layout has to stay readable when this number goes up.
constexpr int kStateVersion = 2;

// The local date of a record's time stamp ("2026-12-17T10:00:00+09:00"): a class is
// taken up on the day it was kept, never the day after.
std::string DayOf(const std::string& stamp) { return stamp.substr(0, 10); }

// Seeds are kept as text because a number is read back as a long long, which cannot hold the upper
// half of the 64-bit range. The buffer takes 16 digits and the closing null: 255 becomes
// "00000000000000ff".
std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// The reverse of Hex, for the whole text or not at all: "ff" gives 255, while "12g" stops before
// its end and gives none, as do an empty text and a value over 64 bits.
std::optional<std::uint64_t> FromHex(const std::string& text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The three numbers have no labels, so their order is the format: ReadTally takes them back by
// position.
void WriteTally(TJsonWriter& out, const TTally& tally) {
  out.BeginArray().Number(tally.Rounds).Number(tally.Asked).Number(tally.Right).End();
}

// Enumerations are kept as their numbers, so renumbering one changes what a kept text means.
// ReadSettings needs each key written here; a key renamed or dropped on one side makes it refuse
// the settings, and with them the whole class.
void WriteSettings(TJsonWriter& out, const TSheetSettings& settings) {
  out.BeginObject()
      .Member("min", settings.Looks.ValueMin)
      .Member("max", settings.Looks.ValueMax)
      .Member("numbers", static_cast<int>(settings.Looks.TypeCharacterDegree))
      .Member("lines", static_cast<int>(settings.Looks.TypeScaleInterval))
      .Member("unitKind", static_cast<int>(settings.Looks.TypeUnitKind))
      .Member("bar", static_cast<long long>(settings.Looks.BarColor))
      .Member("board", static_cast<long long>(settings.Looks.BoardColor))
      .Member("unit", settings.Unit.Text)
      .Member("unitSign", static_cast<int>(settings.Unit.Kind))
      .Member("low", settings.Rule.Minimum)
      .Member("high", settings.Rule.Maximum)
      .Member("step", settings.Rule.Step)
      .Member("summary", settings.Summary)
      .Member("follow", settings.FollowMistakes)
      .End();
}

// A misreading, or -1 for none.
int MistakeNumber(const std::optional<TMistake>& mistake) { return mistake ? static_cast<int>(*mistake) : -1; }

// Expects a number already held within -1 and kMistakeKinds - 1, as ReadFocus does; only the sign
// is tested here.
std::optional<TMistake> MistakeOf(long long number) {
  return number < 0 ? std::nullopt : std::optional<TMistake>(static_cast<TMistake>(number));
}

// The pending counts are written by position, one for each kind of misreading, so the order of
// TMistake is part of the format.
void WriteFocus(TJsonWriter& out, const TMistakeFocus& focus) {
  const TMistakeFocus::TState state = focus.State();
  out.BeginObject()
      .Member("practising", MistakeNumber(state.Practising))
      .Member("clean", state.CleanRounds)
      .Member("gone", MistakeNumber(state.Gone))
      .Member("sinceGone", state.RoundsSinceGone)
      .Key("pending")
      .BeginArray();
  for (const int count : state.Pending) out.Number(count);
  out.End().End();
}

// A whole number of a member within [low, high].
std::optional<long long> Within(const TJson& object, const std::string& key, long long low, long long high) {
  const TJson* value = object.Find(key);
  const std::optional<long long> number = value ? value->Integer() : std::nullopt;
  if (!number || *number < low || *number > high) return std::nullopt;
  return number;
}

const std::string* Text(const TJson& object, const std::string& key) {
  const TJson* value = object.Find(key);
  return value ? value->String() : nullptr;
}

// Needs exactly three whole numbers. The upper bound of 1,000,000,000 is below the 2,147,483,647
// of a 32-bit int, so the cast loses nothing.
std::optional<TTally> ReadTally(const TJson* value) {
  const std::vector<TJson>* items = value ? value->Array() : nullptr;
  if (!items || items->size() != 3) return std::nullopt;
  int numbers[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<long long> number = (*items)[i].Integer();
    if (!number || *number < 0 || *number > 1'000'000'000) return std::nullopt;
    numbers[i] = static_cast<int>(*number);
  }
  return TTally{numbers[0], numbers[1], numbers[2]};
}

// All or nothing: one member missing or out of range gives none, with no default put in its place.
// The ranges of the enumerations run from their first to their last enumerator, so a value added
// outside those ends would be refused here until the bounds follow.
std::optional<TSheetSettings> ReadSettings(const TJson* value) {
  if (!value) return std::nullopt;
  const auto min = Within(*value, "min", -1'000'000, 1'000'000),
             max = Within(*value, "max", -1'000'000, 1'000'000);
  const auto numbers = Within(*value, "numbers", cd20, cd10), lines = Within(*value, "lines", si01, si05);
  const auto unitKind = Within(*value, "unitKind", ukJapanese, ukSign),
             unitSign = Within(*value, "unitSign", ukJapanese, ukSign);
  const auto bar = Within(*value, "bar", 0, 0xffffffffll), board = Within(*value, "board", 0, 0xffffffffll);
  const auto low = Within(*value, "low", -1'000'000, 1'000'000),
             high = Within(*value, "high", -1'000'000, 1'000'000);
  const auto step = Within(*value, "step", 1, 1'000'000);
  const std::string* unit = Text(*value, "unit");
  const std::string* summary = Text(*value, "summary");
  const TJson* follow = value->Find("follow");
  if (!follow || !follow->Bool() || !min || !max || !numbers || !lines || !unitKind || !unitSign || !bar || !board || !low || !high ||
      !step || !unit || !summary)
    return std::nullopt;
  TSheetSettings settings;
  settings.Looks = {static_cast<int>(*min),
                    static_cast<int>(*max),
                    static_cast<TTypeCharacterDegree>(*numbers),
                    static_cast<TTypeScaleInterval>(*lines),
                    static_cast<TTypeUnitKind>(*unitKind),
                    static_cast<TColor>(*bar),
                    static_cast<TColor>(*board)};
  settings.Unit = {static_cast<TTypeUnitKind>(*unitSign), *unit};
  settings.Rule = {*low, *high, static_cast<int>(*step)};
  settings.Summary = *summary;
  settings.FollowMistakes = *follow->Bool();
  return settings;
}

constexpr long long kCountBound = 1'000'000'000;

// The count of pending numbers is compared with kMistakeKinds before the loop uses their positions
// as indexes, so a text from a build with more or fewer kinds is refused rather than shifted.
std::optional<TMistakeFocus> ReadFocus(const TJson* value) {
  if (!value) return std::nullopt;
  const auto practising = Within(*value, "practising", -1, kMistakeKinds - 1),
             gone = Within(*value, "gone", -1, kMistakeKinds - 1);
  const auto clean = Within(*value, "clean", 0, kCountBound), sinceGone = Within(*value, "sinceGone", 0, kCountBound);
  const TJson* pending = value->Find("pending");
  const std::vector<TJson>* counts = pending ? pending->Array() : nullptr;
  if (!practising || !gone || !clean || !sinceGone || !counts || counts->size() != kMistakeKinds) return std::nullopt;
  TMistakeFocus::TState state{MistakeOf(*practising), static_cast<int>(*clean), {}, MistakeOf(*gone),
                              static_cast<int>(*sinceGone)};
  for (std::size_t kind = 0; kind < counts->size(); ++kind) {
    const std::optional<long long> count = (*counts)[kind].Integer();
    if (!count || *count < 0 || *count > kCountBound) return std::nullopt;
    state.Pending[kind] = static_cast<int>(*count);
  }
  return TMistakeFocus(state);
}

// An entry that cannot be read is skipped and the others are still returned, unlike a seat, where
// one fault refuses the class: each round here is a record of its own, worth keeping without its
// neighbours.
std::vector<TUnkeptRound> ReadUnkept(const TJson* value) {
  std::vector<TUnkeptRound> rounds;
  const std::vector<TJson>* items = value ? value->Array() : nullptr;
  if (!items) return rounds;
  for (const TJson& item : *items) {
    const std::string* name = Text(item, "name");
    const std::string* text = Text(item, "record");
    if (!name || !text || !IsRecordFileName(*name)) continue;
    if (std::optional<TRoundRecord> record = ReadRecord(*text)) rounds.push_back({*name, std::move(*record)});
  }
  return rounds;
}

}  // namespace

// Writes the drawn inputs of each open round and the changes made to it, not the round itself;
// TakeUpSitting makes the round again from these. The settings, exercise and weather set for the
// next rounds are not in the text, nor are the kana or the seats left.
std::string TClassroom::StateText() const {
  TJsonWriter out;
  out.BeginObject()
      .Member("version", kStateVersion)
      .Member("day", DayOf(FEnvironment.Now()))
      .Member("code", FCode)
      .Member("named", FNamed)
      .Key("names")
      .BeginArray();
  // Numbered seats leave the array empty, which TakeUp checks against "named".
  if (FNamed)
    for (const std::string& name : FNames) out.String(name);
  out.End().Key("seats").BeginArray();
  for (const auto& [seat, sitting] : FSittings) {
    out.BeginObject()
        .Member("seat", seat)
        .Member("pass", sitting->Pass)
        .Member("device", sitting->Device)
        .Member("step", sitting->Step)
        .Member("round", sitting->Round)
        .Member("marked", sitting->Marked)
        .Key("before");
    WriteTally(out, sitting->Before);
    out.Key("settings");
    WriteSettings(out, sitting->Settings);
    // The focus as it was for the draw, not as the marks left it: the changes below are applied
    // again on top of it, and a later focus would count them twice.
    out.Key("focus");
    WriteFocus(out, sitting->DrawnFocus);
    out.Member("exercise", static_cast<int>(sitting->DrawnExercise))
        .Member("weather", sitting->DrawnWeather ? static_cast<int>(*sitting->DrawnWeather) : -1)
        .Key("seeds")
        .BeginArray();
    for (const std::uint64_t seed : sitting->DrawSeeds) out.String(Hex(seed));
    out.End().Key("changes").BeginArray();
    // The member's key tells the kind of change, so each object has exactly one. The answers are
    // JSON text inside a string and are parsed a second time when read.
    for (const TChange& change : sitting->Changes)
      out.BeginObject().Member(change.Kind == scMark ? "mark" : "retry", ResponsesText(change.Responses)).End();
    out.End().End();
  }
  out.End().Key("unkept").BeginArray();
  for (const TUnkeptRound& round : FUnkept)
    out.BeginObject().Member("name", round.Name).Member("record", WriteRecord(round.Record)).End();
  return out.End().End().Text();
}

// Fills `unkept` before any test that can fail, so the caller has those rounds even when no class
// comes back and can hand them to KeepAgain.
std::unique_ptr<TClassroom> TClassroom::TakeUp(const std::string& state, TClassEnvironment environment,
                                               std::vector<TUnkeptRound>& unkept) {
  const std::optional<TJson> kept = TJson::Parse(state);
  unkept = kept ? ReadUnkept(kept->Find("unkept")) : std::vector<TUnkeptRound>{};
  if (!kept || !Within(*kept, "version", kStateVersion, kStateVersion)) return nullptr;
  const std::string* day = Text(*kept, "day");
  const std::string* code = Text(*kept, "code");
  const TJson* named = kept->Find("named");
  const TJson* names = kept->Find("names");
  const TJson* seats = kept->Find("seats");
  // The day is compared through `environment` here, before it is moved into the classroom below.
  if (!day || *day != DayOf(environment.Now()) || !code || code->empty() || !named || !named->Bool() ||
      !names || !names->Array() || !seats || !seats->Array())
    return nullptr;
  std::vector<std::string> list;
  for (const TJson& name : *names->Array()) {
    if (!name.String() || name.String()->empty()) return nullptr;
    list.push_back(*name.String());
  }
  // Two pairings pass: named with at least one name, and not named with none. Named with an empty
  // list (true, true) and numbered with names (false, false) are both refused.
  if (*named->Bool() == list.empty()) return nullptr;
  auto classroom = std::make_unique<TClassroom>(*code, list, std::move(environment));
  // One seat that cannot be taken up drops the whole class, never leaving a pupil out in silence.
  for (const TJson& seat : *seats->Array())
    if (!classroom->TakeUpSitting(seat)) return nullptr;
  // Copied, not moved, as the caller's list is promised to hold the rounds either way. They are
  // then already in the class, so passing them to KeepAgain as well would list them twice.
  classroom->FUnkept = unkept;
  return classroom;
}

// Builds the sitting apart from the class and enters it in FSittings and FPasses only at the end,
// once its round has been drawn again and its changes applied. Any false before that leaves both
// maps as they were.
bool TClassroom::TakeUpSitting(const TJson& kept) {
  const auto seat = Within(kept, "seat", 1, static_cast<long long>(FNames.size()));
  const auto step = Within(kept, "step", 0, 1'000'000'000), round = Within(kept, "round", 1, 1'000'000'000);
  const auto exercise = Within(kept, "exercise", exRead, exDay),
             weather = Within(kept, "weather", -1, kWeatherCount - 1);
  const std::string* pass = Text(kept, "pass");
  const std::string* device = Text(kept, "device");
  const TJson* marked = kept.Find("marked");
  const std::optional<TTally> before = ReadTally(kept.Find("before"));
  const std::optional<TSheetSettings> settings = ReadSettings(kept.Find("settings"));
  const std::optional<TMistakeFocus> focus = ReadFocus(kept.Find("focus"));
  const TJson* seeds = kept.Find("seeds");
  const TJson* changes = kept.Find("changes");
  // A seat or a pass that an earlier entry already took is refused, since both are keys. The seat
  // was held within 1 and the number of names, so seat - 1 is a valid index into FNames below.
  if (!seat || !step || !round || !exercise || !weather || !pass || !device || !marked || !marked->Bool() ||
      !before || !settings || !focus || !seeds || !seeds->Array() || !changes || !changes->Array() ||
      FSittings.contains(static_cast<int>(*seat)) || FPasses.contains(*pass) ||
      changes->Array()->size() > kMaxChangesPerRound)
    return false;
  auto sitting = std::make_unique<TSitting>(static_cast<int>(*seat));
  for (const TJson& seed : *seeds->Array()) {
    const std::optional<std::uint64_t> value = seed.String() ? FromHex(*seed.String()) : std::nullopt;
    if (!value) return false;
    sitting->Redrawn.push_back(*value);
  }
  // The seed function refers to the sitting it belongs to. That holds after the sitting goes into
  // FSittings, because moving the unique_ptr leaves the object at its address; a sitting copied or
  // moved by value would leave the reference behind.
  sitting->Session =
      TPracticeSession({}, {[&made = *sitting, seed = FEnvironment.Seed] { return made.NextSeed(seed); },
                            FEnvironment.Now, *device});
  sitting->Session.SetPupil(FNames[static_cast<std::size_t>(*seat - 1)]);
  sitting->Settings = *settings;
  sitting->DrawnFocus = *focus;
  sitting->DrawnExercise = static_cast<TExercise>(*exercise);
  if (*weather >= 0) sitting->DrawnWeather = static_cast<TWeather>(*weather);
  // Everything the draw depends on has to be set by now. Both tests after it are needed: with
  // three seeds kept, a draw that uses two leaves one in Redrawn, while a draw that asks for four
  // empties Redrawn but ends with four in DrawSeeds.
  Redraw(*sitting);
  // Drawn from other seeds than were kept: not the round the pupil saw.
  if (!sitting->Redrawn.empty() || sitting->DrawSeeds.size() != seeds->Array()->size()) return false;
  // Applied in the order they were made, since each mark or retry acts on what the ones before it
  // left.
  for (const TJson& change : *changes->Array()) {
    const std::string* mark = Text(change, "mark");
    const std::string* retry = Text(change, "retry");
    const std::optional<TJson> body = TJson::Parse(mark ? *mark : retry ? *retry : std::string());
    // A retry gets an empty list of answers, though its text must still parse as JSON.
    std::optional<std::vector<TResponse>> responses = mark && body ? ReadResponses(*body) : std::vector<TResponse>{};
    if (change.Keys().size() != 1 || !body || !responses) return false;
    const TChange made{mark ? scMark : scRetry, 0, std::move(*responses)};
    // Answers that the round drawn again does not accept mean that it differs from the kept one,
    // so the seat is refused.
    if (!Apply(*sitting, made)) return false;
    // Listed again so that the next StateText writes this change too.
    sitting->Changes.push_back(made);
  }
  sitting->Pass = *pass;
  sitting->Device = *device;
  // Silence is counted from the take-up: a steady clock's times mean nothing to a later run, and
  // the device gets the full kSeatHeld to be heard from again.
  sitting->Seen = Clock();
  // Step, Round and Marked are set after the redraw and the changes, so the kept values stand
  // whatever those did to them; a page still open goes on from the step it last saw.
  sitting->Step = static_cast<int>(*step);
  sitting->Round = static_cast<int>(*round);
  sitting->Marked = *marked->Bool();
  sitting->Before = *before;
  // An empty pass is not entered, so several seats may be without a device and still not clash in
  // the test for a pass already taken.
  if (!sitting->Pass.empty()) FPasses[sitting->Pass] = sitting->Seat;
  // Seat is still readable here: std::move is only a cast, and the pointer changes hands in the
  // assignment itself.
  FSittings[sitting->Seat] = std::move(sitting);
  return true;
}

// Put in front because RoundKept goes by the oldest round first: with C already waiting, A and B
// give A, B, C.
void TClassroom::KeepAgain(std::vector<TUnkeptRound> rounds) {
  FUnkept.insert(FUnkept.begin(), std::make_move_iterator(rounds.begin()),
                 std::make_move_iterator(rounds.end()));
}
