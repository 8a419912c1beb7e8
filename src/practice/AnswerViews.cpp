/*
 * Turns each kind of answer control into the same four steps: empty it, read it as a response,
 * show the round's verdict on it, focus it. A response pairs a text with an optional number; the
 * written blank fills the text, and the other three leave that empty and fill the number. The
 * round holds each question's state, and Show copies it onto the controls, so it has to run again
 * whenever that state changes. The views keep references to controls they don't own.
 */
#include "AnswerViews.h"

#include <utility>

#include "PracticeMarks.h"
#include "PracticeTexts.h"

namespace {

// The verdict on the mark, the right answer or what to do on the line beside it, and the
// control that answers taking an answer only while its question is open.
void ShowBeside(TControl& answer, TLabel& mark, TLabel& correction, const std::string& right, const TRound& round,
                int question) {
  const TQuestionState state = round.Question(question).State;
  ShowVerdict(mark, round, question, right);
  correction.SetCaption(AnswerLine(round, question, right));
  answer.SetEnabled(state == qsOpen);
}

}  // namespace

TWrittenView::TWrittenView(TEdit& blank, TLabel& mark, TLabel& correction, TRightText right)
    : FBlank(blank), FRight(std::move(right)) {
  Mark = &mark;
  Correction = &correction;
}

void TWrittenView::Clear() { FBlank.SetText(""); }

TResponse TWrittenView::Response() const { return {FBlank.Text(), std::nullopt}; }

void TWrittenView::Show(const TRound& round, int question) {
  ShowBeside(FBlank, *Mark, *Correction, FRight(round.Asked(question)), round, question);
}

void TWrittenView::Focus() { FBlank.SetFocus(); }

TSetView::TSetView(TThermometer& gauge, TLabel& mark, TLabel& correction, TRightText right, TRightText describe)
    : FGauge(gauge), FRight(std::move(right)), FDescribe(std::move(describe)) {
  Mark = &mark;
  Correction = &correction;
  // The handler holds this view's address, so the view must stay in place as long as the gauge can
  // report input.
  FGauge.OnInput = [this](TObject*) { FSet = FGauge.Value(); };
}

void TSetView::Clear() {
  // The gauge keeps its old value under the hidden column; dropping FSet is what makes the
  // response empty again.
  FSet.reset();
  FGauge.ClearMarker();
  FGauge.SetShowColumn(false);
}

TResponse TSetView::Response() const { return {std::string(), FSet}; }

// The right height stands beside a wrong column, which stays as the pupil set it.
void TSetView::Show(const TRound& round, int question) {
  const TQuestion& asked = round.Question(question);
  ShowVerdict(*Mark, round, question, FRight(asked.Asked));
  Correction->SetCaption(AnswerLine(round, question, FRight(asked.Asked)));
  // Only Clear takes the marker away, so it must run before another try.
  if (asked.State == qsWrong) FGauge.SetMarker(asked.Asked);
  FGauge.SetInteractive(asked.State == qsOpen);
  FGauge.SetAccessibleDescription(FDescribe(asked.Asked));
}

void TSetView::Focus() { FGauge.SetFocus(); }

TPointView::TPointView(TDayGraph& graph, int hour, TLabel& hint) : FGraph(graph), FHour(hour), FHint(hint) {
  OnGraphPage = true;
}

void TPointView::Clear() { FGraph.SetPoint(FHour, std::nullopt); }

TResponse TPointView::Response() const {
  // FHour is used as an index unchecked and must be 0 to 5.
  return {std::string(), FGraph.Points()[static_cast<std::size_t>(FHour)]};
}

void TPointView::Show(const TRound& round, int question) {
  FGraph.ShowMark(FHour, round.Question(question).State, round.Asked(question));
  FHint.SetCaption(DayGraphHint(round));
}

void TPointView::Focus() {
  // Several views can share one graph, so the hour is chosen before the graph gets the focus.
  FGraph.ChooseHour(FHour);
  FGraph.SetFocus();
}

TChoiceView::TChoiceView(TRadioGroup& group, int first, TLabel& mark, TLabel& correction, TRightText right)
    : FGroup(group), FFirst(first), FRight(std::move(right)) {
  Mark = &mark;
  Correction = &correction;
  OnGraphPage = true;
}

void TChoiceView::Clear() { FGroup.SetItemIndex(-1); }

TResponse TChoiceView::Response() const {
  // With no item chosen the index is -1, which would otherwise count as an answer: with FFirst 1
  // it would give 0, while the second item gives 1 + 1 = 2.
  if (FGroup.ItemIndex() < 0) return {};
  return {std::string(), FFirst + FGroup.ItemIndex()};
}

void TChoiceView::Show(const TRound& round, int question) {
  ShowBeside(FGroup, *Mark, *Correction, FRight(round.Asked(question)), round, question);
}

void TChoiceView::Focus() { FGroup.SetFocus(); }
