/*
 * Turns a pupil's sitting into the JSON that the page draws from. SittingJson and MarksJson both
 * run Shown; its flag `whole` adds what stays fixed for the round, such as names, sizes and
 * places, to the states, picture addresses and score that marking changes. The helpers append to
 * one TJsonWriter in turn, so each must close what it opens before the next one writes. Pictures
 * are asked of TClassPictures and go out as addresses.
 */
#include "SittingJson.h"

#include "ChosenAnswers.h"
#include "ClassRoutes.h"
#include "DayRound.h"
#include "DaySheet.h"
#include "Hint.h"
#include "Json.h"
#include "PracticeAnswers.h"
#include "PracticeTexts.h"

namespace {

const char* StateWord(TQuestionState state) {
  return state == qsRight ? "right" : state == qsWrong ? "wrong" : "open";
}

// An exercise that the catalogue does not list gives an empty word.
std::string ExerciseWord(TExercise exercise) {
  for (const auto& item : Settings::Exercise.Items)
    if (item.Value.Kind == exercise) return item.Word;
  return {};
}

// Red is the low byte of the number and comes first in the text: 0x0000FF gives "#ff0000",
// 0xFF8000 gives "#0080ff".
std::string Color(TColor color) {
  static constexpr char kHex[] = "0123456789abcdef";
  const unsigned rgb[] = {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
  std::string text = "#";
  for (unsigned part : rgb) {
    text += kHex[part >> 4];
    text += kHex[part & 0xF];
  }
  return text;
}

void Numbers(TJsonWriter& out, std::string_view key, const std::vector<int>& numbers) {
  out.Key(key).BeginArray();
  for (int number : numbers) out.Number(number);
  out.End();
}

// Each band goes out as a bare triple in the order from, to, place, such as [10,14,3].
void Bands(TJsonWriter& out, std::string_view key, const std::vector<TBand>& bands) {
  out.Key(key).BeginArray();
  for (const TBand& band : bands) out.BeginArray().Number(band.From).Number(band.To).Number(band.Place).End();
  out.End();
}

// The same shape as ResponsesText writes: an empty text counts as no answer, and an unanswered
// question gives {}.
void Response(TJsonWriter& out, const TResponse& response) {
  out.Key("response").BeginObject();
  if (!response.Text.empty()) out.Member("text", response.Text);
  if (response.Set) out.Member("set", *response.Set);
  out.End();
}

// How a question is answered on the page, where, and its words.
void QuestionView(TJsonWriter& out, const TSittingShown& shown, int question) {
  const TExercise exercise = shown.Session.Exercise();
  const TAnswerControl control = AnswerControlOf(exercise, question);
  const std::string gauge = "温度計 " + std::to_string(question);
  // A column's or a point's unit, for the temperature that a screen reader says it shows.
  if (control == acColumn) {
    out.Member("view", "column").Member("at", question - 1).Member("page", 0).Member("name", gauge);
    out.Member("unit", shown.Settings.UnitText(utAlone));
    return;
  }
  // Only blanks that belong to a gauge end here; those with higher numbers fall through to the
  // second page's sentences below. "at" counts from 0, so question 1 is gauge 0.
  if (control == acBlank && question <= kGaugeCount) {
    out.Member("view", "blank").Member("at", question - 1).Member("page", 0).Member("name", gauge + " の こたえ");
    out.Member("unit", shown.Settings.UnitText(utAlone));
    return;
  }
  if (control == acPoint) {
    // Points are numbered from kDayFirstPoint, so that question is hour 0 and the next one hour 1.
    const int hour = question - kDayFirstPoint;
    out.Member("view", "point").Member("at", hour).Member("page", 1).Member("name", HourName(hour) + "の てん");
    out.Member("unit", shown.Settings.UnitText(utAlone));
    return;
  }
  const std::string asked = DayQuestion(question, shown.Session.Day(), shown.Settings.Unit.Text);
  out.Member("page", 1).Member("name", asked).Member("ask", asked);
  if (control == acBlank) {
    out.Member("view", "blank").Member("unit", shown.Settings.UnitText(utAlone));
    return;
  }
  out.Member("view", "choice").Key("choices").BeginArray();
  const TChosenRange range = ChosenRange(exercise, question, {}, {});
  for (int value = range.Low; value <= range.High; ++value) {
    // Hours in the range start at kFirstHour, while HourName counts from 0, so only the label is
    // shifted; the value goes out as the range has it.
    const std::string text = question == kDayHottestQuestion ? HourName(value - kFirstHour)
                                                             : WeatherName(static_cast<TWeather>(value));
    out.BeginObject().Member("value", value).Member("text", text).End();
  }
  out.End();
}

// As the practice window's views show it: the mark, its words, and the line beside it
// (the right answer under a wrong one, or a hint); a set column's right height and a
// point's marks stand in the pictures instead.
void QuestionState(TJsonWriter& out, const TSittingShown& shown, int question) {
  const TRound& round = shown.Session.Round();
  const TQuestion& asked = round.Question(question);
  const std::string right = RightAnswerText(shown.Settings, round.Exercise(), question, asked.Asked);
  out.Member("state", StateWord(asked.State))
      .Member("mark", VerdictMark(round, question))
      .Member("said", VerdictSaid(round, question, right))
      .Member("line", AnswerLine(round, question, right));
  // The answer comes from the session, while the pictures use the one stored in the round's
  // question.
  Response(out, shown.Session.Response(question));
}

// `whole`: also what stands for the round: each gauge's hour or target, the places of a column.
void Gauges(TJsonWriter& out, const TSittingShown& shown, TClassPictures& pictures, bool whole) {
  const TRound& round = shown.Session.Round();
  const bool day = round.Exercise() == exDay, set = round.Exercise() == exSet;
  const TThermometerLooks looks = day ? DayGaugeLooks(shown.Settings.Looks, shown.Session.Day()) : shown.Settings.Looks;
  out.Key("gauges").BeginArray();
  for (int i = 1; i <= kGaugeCount; ++i) {
    const TQuestion& asked = round.Question(i);
    // Outside the set exercise the column shows the asked temperature. In it, an open question
    // gets no column, a marked one gets the pupil's, and a wrong one also a marker at the right
    // height. Asked 23 and set to 25, it has the column at 25 and the marker at 23; set to 23, it
    // has no marker.
    std::optional<int> column = asked.Asked, marker;
    if (set) {
      column = asked.State == qsOpen ? std::nullopt : asked.Response.Set;
      if (asked.State == qsWrong) marker = asked.Asked;
    }
    out.BeginObject().Member("picture", PictureAddress(pictures.Gauge(looks, column, marker)));
    if (whole && day) out.Member("hour", HourName(i - 1));
    if (whole && set) {
      out.Member("target", shown.Settings.UnitText(utReading, asked.Asked));
      out.Member("said", SetTargetSaid(shown.Settings, asked.Asked));
    }
    out.End();
  }
  out.End();
  // Marking does not change the sizes and places below, so they go out only with the whole
  // sitting.
  if (!whole) return;
  out.Key("gaugeSize").BeginArray().Number(pictures.GaugeWidth()).Number(pictures.GaugeHeight()).End();
  // Only the set exercise has the pupil set a column, so only it needs the column's places.
  if (!set) return;
  const TColumnPlaces places = pictures.ColumnPlaces(looks);
  out.Key("column").BeginObject().Member("left", places.Left).Member("right", places.Right).Member("foot", places.Foot);
  out.Member("color", Color(places.Color));
  Numbers(out, "values", places.Values);
  Numbers(out, "tops", places.Tops);
  Bands(out, "rows", places.Rows);
  out.Member("first", places.First);
  Numbers(out, "up", places.Up);
  Numbers(out, "down", places.Down);
  Numbers(out, "pageUp", places.PageUp);
  Numbers(out, "pageDown", places.PageDown);
  out.End();
}

void Graph(TJsonWriter& out, const TSittingShown& shown, TClassPictures& pictures, bool whole) {
  const TRound& round = shown.Session.Round();
  const TDayGraphRange range = DayGraphRange(shown.Session.Day());
  TDayPoints points{};
  std::array<TGraphMark, kGaugeCount> marks{};
  for (int hour = 0; hour < kGaugeCount; ++hour) {
    const TQuestion& asked = round.Question(kDayFirstPoint + hour);
    // An open question keeps its empty entry in both arrays, so the picture is asked for with
    // marked points only.
    if (asked.State == qsOpen) continue;
    points[static_cast<std::size_t>(hour)] = asked.Response.Set;
    marks[static_cast<std::size_t>(hour)] = {asked.State, asked.Asked};
  }
  out.Key("graph").BeginObject().Member("picture", PictureAddress(pictures.Graph(range, shown.Settings.Unit.Text, points, marks)));
  out.Member("hint", DayGraphHint(round));
  if (!whole) {
    // The graph object must be closed on this path too, or the members that Shown writes next
    // would land inside it.
    out.End();
    return;
  }
  const TGraphPlaces places = pictures.GraphPlaces(range);
  out.Key("size").BeginArray().Number(pictures.GraphWidth()).Number(pictures.GraphHeight()).End();
  out.Key("hourX").BeginArray();
  for (int x : places.HourX) out.Number(x);
  out.End();
  Numbers(out, "valueY", places.ValueY);
  out.Member("low", places.Low).Member("high", places.High).Member("start", places.Start);
  Bands(out, "columns", places.Columns);
  Bands(out, "rows", places.Rows);
  out.Member("dot", places.DotRadius).Member("line", places.LineWidth);
  out.Key("hours").BeginArray();
  for (int hour = 0; hour < kGaugeCount; ++hour) out.String(HourName(hour));
  // Closes the hours, then the graph.
  out.End().End();
}

std::string Shown(const TSittingShown& shown, TClassPictures& pictures, bool whole) {
  const TPracticeSession& session = shown.Session;
  const TRound& round = session.Round();
  TJsonWriter out;
  out.BeginObject().Member("step", shown.Step).Member("round", shown.Round);
  if (whole) {
    out.Member("pupil", shown.Name).Member("exercise", ExerciseWord(round.Exercise())).Member("notice", shown.Notice);
    out.Key("titles").BeginArray().String(PracticeTitle(round.Exercise()));
    // The day exercise has two pages; the titles stand in the order of the page numbers 0 and 1
    // that QuestionView gives.
    if (round.Exercise() == exDay) out.String(PracticeTitle(exDay, true));
    out.End();
  }
  Gauges(out, shown, pictures, whole);
  if (round.Exercise() == exDay) Graph(out, shown, pictures, whole);
  out.Key("questions").BeginArray();
  // Without `whole` an entry carries no question number, so its place in the array tells it: the
  // third entry is question 3.
  for (int question = 1; question <= round.Count(); ++question) {
    out.BeginObject();
    if (whole) QuestionView(out, shown, question);
    QuestionState(out, shown, question);
    out.End();
  }
  out.End();
  // Before marking, the score's place holds the round's hint.
  out.Member("score", shown.Marked ? ScoreLine(round) : session.RoundHint())
      .Member("tally", TallyLine(shown.Tally))
      .Member("canMark", round.AnyOpen())
      .Member("canRetry", round.AnyWrong())
      .Member("allRight", round.AllRight());
  return out.End().Text();
}

}  // namespace

std::string SittingJson(const TSittingShown& shown, TClassPictures& pictures) { return Shown(shown, pictures, true); }

std::string MarksJson(const TSittingShown& shown, TClassPictures& pictures) { return Shown(shown, pictures, false); }
