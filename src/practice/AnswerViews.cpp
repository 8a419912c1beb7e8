#include "AnswerViews.h"

#include <utility>

#include "PracticeMarks.h"

namespace {

// A wrong answer's line says the right one; an open one's what to do.
void ShowCorrection(TLabel& correction, const TRound& round, int question, const std::string& right) {
  correction.SetCaption(round.Question(question).State == qsWrong ? right : HintFor(round, question));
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
  const std::string right = FRight(round.Asked(question));
  ShowVerdict(*Mark, round, question, right);
  ShowCorrection(*Correction, round, question, right);
  FBlank.SetEnabled(round.Question(question).State == qsOpen);
}

void TWrittenView::Focus() { FBlank.SetFocus(); }

TSetView::TSetView(TThermometer& gauge, TLabel& mark, TLabel& correction, TRightText right, TRightText describe)
    : FGauge(gauge), FRight(std::move(right)), FDescribe(std::move(describe)) {
  Mark = &mark;
  Correction = &correction;
  FGauge.OnInput = [this](TObject*) { FSet = FGauge.Value(); };
}

void TSetView::Clear() {
  FSet.reset();
  FGauge.ClearMarker();
  FGauge.SetShowColumn(false);
}

TResponse TSetView::Response() const { return {std::string(), FSet}; }

// The right height stands beside a wrong column, which stays as the pupil set it.
void TSetView::Show(const TRound& round, int question) {
  const TQuestion& asked = round.Question(question);
  ShowVerdict(*Mark, round, question, FRight(asked.Asked));
  Correction->SetCaption(HintFor(round, question));
  if (asked.State == qsWrong) FGauge.SetMarker(asked.Asked);
  FGauge.SetInteractive(asked.State == qsOpen);
  FGauge.SetAccessibleDescription(FDescribe(asked.Asked));
}

void TSetView::Focus() { FGauge.SetFocus(); }

void TGraphHint::Set(int hour, const std::string& hint) {
  FHints.at(static_cast<std::size_t>(hour)) = hint;
  std::string shown;
  for (const std::string& each : FHints)
    if (!each.empty()) shown = each;
  FLabel.SetCaption(shown);
}

TPointView::TPointView(TDayGraph& graph, int hour, TGraphHint& hint) : FGraph(graph), FHour(hour), FHint(hint) {
  OnGraphPage = true;
}

void TPointView::Clear() { FGraph.SetPoint(FHour, std::nullopt); }

TResponse TPointView::Response() const {
  return {std::string(), FGraph.Points()[static_cast<std::size_t>(FHour)]};
}

void TPointView::Show(const TRound& round, int question) {
  FGraph.ShowMark(FHour, round.Question(question).State, round.Asked(question));
  FHint.Set(FHour, HintFor(round, question));
}

void TPointView::Focus() {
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
  if (FGroup.ItemIndex() < 0) return {};
  return {std::string(), FFirst + FGroup.ItemIndex()};
}

void TChoiceView::Show(const TRound& round, int question) {
  const std::string right = FRight(round.Asked(question));
  ShowVerdict(*Mark, round, question, right);
  ShowCorrection(*Correction, round, question, right);
  FGroup.SetEnabled(round.Question(question).State == qsOpen);
}

void TChoiceView::Focus() { FGroup.SetFocus(); }
