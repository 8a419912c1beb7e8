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
  // Each question is read aloud as the name of the control that answers it.
  for (int question = kDayHottestQuestion; question <= kDayWeatherQuestion; ++question) {
    const std::string asked = DayQuestion(question, FDay);
    QuestionLabel(question)->SetCaption(asked);
    AnswerControl(question)->SetAccessibleName(asked);
  }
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
  const std::string right = "こたえ " + DayAnswerText(index, question.Asked);
  ShowVerdict(*Mark(index), FRound, index, right);
  Correction(index)->SetCaption(question.State == qsWrong ? right : HintFor(FRound, index));
  AnswerControl(index)->SetEnabled(open);
}

void TFormPractice::FocusQuestion(int index) {
  if (FRound.Exercise() == exDay && index > kGaugeCount) ShowPage(true);
  if (index >= kDayFirstPoint && index < kDayHottestQuestion) DayGraph->ChooseHour(index - kDayFirstPoint);
  AnswerControl(index)->SetFocus();
}

void TFormPractice::GoOnFrom(int index) {
  for (int next = index + 1; next <= FRound.Count(); ++next)
    if (FRound.Question(next).State == qsOpen) {
      FocusQuestion(next);
      return;
    }
  ButtonMarkClick(nullptr);
}

void TFormPractice::ButtonPageClick(TObject*) {
  ShowPage(!FGraphPage);
  if (FGraphPage) DayGraph->SetFocus();
  else Answer(1)->SetFocus();
}

// Enter goes on past the questions that the control answers (the graph all six points)
// to the next one still open; after the last it marks.
void TFormPractice::DayAnswerReturn(TObject* Sender) {
  int last = kGaugeCount;
  for (int question = kDayFirstPoint; question <= kDayQuestionCount; ++question)
    if (AnswerControl(question) == Sender) last = question;
  GoOnFrom(last);
}
