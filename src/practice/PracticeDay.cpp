// The practice window's day: the thermometers over the table on one page, the graph and
// the questions over the same table on the other.
#include "DaySheet.h"
#include "PracticeTexts.h"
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

// Each question with words of its own is read aloud as the name of the control that
// answers it.
void TFormPractice::ShowDay() {
  DayGraph->SetRange(DayGraphRange(Day()));
  for (int question = 1; question <= Round().Count(); ++question) {
    TAnswerView& view = View(question);
    if (!view.Question) continue;
    const std::string asked = DayQuestion(question, Day(), FSettings.Unit.Text);
    view.Question->SetCaption(asked);
    view.Control().SetAccessibleName(asked);
  }
  ShowPage(false);
}

void TFormPractice::ShowPage(bool graph) {
  FGraphPage = graph;
  if (Exercise() == exDay)
    LabelTitle->SetCaption(PracticeTitle(exDay, graph));
  for (int i = 1; i <= kGaugeCount; ++i) {
    Gauge(i)->SetVisible(!graph);
    GaugeMark(i)->SetVisible(!graph);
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

void TFormPractice::ButtonPageClick(TObject*) {
  ShowPage(!FGraphPage);
  if (FGraphPage) DayGraph->SetFocus();
  else Answer(1)->SetFocus();
}
