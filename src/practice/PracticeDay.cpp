// The practice window's day: the thermometers over the table on one page, the graph and
// the questions over the same table on the other.
#include <cstdlib>

#include "DayRound.h"
#include "DaySheet.h"
#include "PracticeMarks.h"
#include "UnitPractice.h"

namespace {

// Where the hours stand: over their thermometers, or as the table's heads over the blanks.
constexpr int kHourOverGaugeTop = 44, kHourOverBlankTop = 600, kHourOverBlankIndent = 40;

}  // namespace

void TFormPractice::ShowDayControls(bool day) {
  for (TControl* control :
       std::initializer_list<TControl*>{ButtonPage, LabelHour1, LabelHour2, LabelHour3, LabelHour4, LabelHour5, LabelHour6})
    control->SetVisible(day);
  if (!day) ShowPage(false);
}

bool TFormPractice::NewDay() {
  const std::optional<TDay> day = DrawDayOfWeather(RandomClock(), FWeather, FSettings.Rule, FSettings.Scale());
  if (!day) return false;
  FDay = *day;
  FRound = DayRound(FDay);
  DayGraph->SetRange(DayGraphRange(FDay));
  LabelQuestionHottest->SetCaption(DayQuestion(kDayHottestQuestion, FDay));
  LabelQuestionChange->SetCaption(DayQuestion(kDayChangeQuestion, FDay));
  LabelQuestionWeather->SetCaption(DayQuestion(kDayWeatherQuestion, FDay));
  RadioGroupHottest->SetAccessibleName(LabelQuestionHottest->Caption());
  EditChange->SetAccessibleName(LabelQuestionChange->Caption());
  RadioGroupWeather->SetAccessibleName(LabelQuestionWeather->Caption());
  ShowPage(false);
  return true;
}

void TFormPractice::ShowPage(bool graph) {
  FGraphPage = graph;
  if (Exercise() == exDay)
    LabelTitle->SetCaption(graph ? "グラフに かいて、しつもんに こたえましょう" : "おんどけいを よんで、ひょうに かきましょう");
  for (int i = 1; i <= kGaugeCount; ++i) {
    Gauge(i)->SetVisible(!graph);
    Mark(i)->SetVisible(!graph);
    TLabel& hour = *Hour(i);
    hour.SetLeft(Gauge(i)->Left() + (graph ? kHourOverBlankIndent : 0));
    hour.SetTop(graph ? kHourOverBlankTop : kHourOverGaugeTop);
  }
  for (TControl* control : std::initializer_list<TControl*>{
           DayGraph, LabelGraphHint, LabelQuestionHottest, RadioGroupHottest, LabelMarkHottest,
           LabelCorrectionHottest, LabelQuestionChange, EditChange, LabelChangeUnit, LabelMarkChange,
           LabelCorrectionChange, LabelQuestionWeather, RadioGroupWeather, LabelMarkWeather, LabelCorrectionWeather})
    control->SetVisible(graph);
  ButtonPage->SetCaption(graph ? "おんどけいへ(&T)" : "グラフへ(&G)");
}

void TFormPractice::ShowDayQuestion(int index) {
  const TQuestion& question = FRound.Question(index);
  const bool open = question.State == qsOpen;
  if (index < kDayHottestQuestion) {
    DayGraph->ShowMark(index - kDayFirstPoint, question.State, question.Asked);
    std::string hint;
    for (int point = kDayFirstPoint; point < kDayHottestQuestion; ++point)
      if (!HintFor(FRound, point).empty()) hint = HintFor(FRound, point);
    LabelGraphHint->SetCaption(hint);
    return;
  }
  struct TShown {
    TLabel* Mark;
    TLabel* Correction;
    TControl* Answer;
    std::string Right;
  };
  const TShown shown = index == kDayHottestQuestion
                           ? TShown{LabelMarkHottest, LabelCorrectionHottest, RadioGroupHottest,
                                    "こたえ " + std::to_string(question.Asked) + "時"}
                       : index == kDayChangeQuestion
                           ? TShown{LabelMarkChange, LabelCorrectionChange, EditChange,
                                    "こたえ " + std::to_string(question.Asked) + "度"}
                           : TShown{LabelMarkWeather, LabelCorrectionWeather, RadioGroupWeather,
                                    std::string("こたえ ") + WeatherName(static_cast<TWeather>(question.Asked))};
  ShowVerdict(*shown.Mark, FRound, index, shown.Right);
  shown.Correction->SetCaption(question.State == qsWrong ? shown.Right : HintFor(FRound, index));
  shown.Answer->SetEnabled(open);
}

TControl* TFormPractice::FirstOpenAnswer() {
  for (int i = 1; i <= FRound.Count(); ++i) {
    if (FRound.Question(i).State != qsOpen) continue;
    if (FRound.Exercise() == exSet) return Gauge(i);
    if (i <= kGaugeCount) return Answer(i);
    ShowPage(true);
    if (i < kDayHottestQuestion) {
      DayGraph->ChooseHour(i - kDayFirstPoint);
      return DayGraph;
    }
    if (i == kDayHottestQuestion) return RadioGroupHottest;
    return i == kDayChangeQuestion ? static_cast<TControl*>(EditChange) : RadioGroupWeather;
  }
  return nullptr;
}

void TFormPractice::ButtonPageClick(TObject*) {
  ShowPage(!FGraphPage);
  if (FGraphPage) DayGraph->SetFocus();
  else Answer(1)->SetFocus();
}

// Enter goes on through the graph and the questions to the next one still open; after the
// last it marks.
void TFormPractice::DayAnswerReturn(TObject* Sender) {
  struct TStep {
    TControl* Control;
    int First, Last;  // the questions that it answers
  };
  const TStep steps[] = {{DayGraph, kDayFirstPoint, kDayHottestQuestion - 1},
                         {RadioGroupHottest, kDayHottestQuestion, kDayHottestQuestion},
                         {EditChange, kDayChangeQuestion, kDayChangeQuestion},
                         {RadioGroupWeather, kDayWeatherQuestion, kDayWeatherQuestion}};
  bool after = true;
  for (const TStep& step : steps)
    if (step.Control == Sender) after = false;
  for (const TStep& step : steps) {
    if (!after) {
      after = step.Control == Sender;
      continue;
    }
    for (int question = step.First; question <= step.Last; ++question)
      if (FRound.Question(question).State == qsOpen) {
        ShowPage(true);
        step.Control->SetFocus();
        return;
      }
  }
  ButtonMarkClick(Sender);
}
