// The practice window's table of questions: which view asks each question of each
// exercise, in the order of the round's questions.
#include "ChosenAnswers.h"
#include "DayRound.h"
#include "PracticeAnswers.h"
#include "UnitPractice.h"

// Runs once, after the controls are loaded, because the views hold references to them, and before
// the first round is chosen, because showing a round needs its views. A second call would append
// the views again.
void TFormPractice::BuildAnswerViews() {
  // Captures the window, not a copy of its settings, so a correction uses the settings that the
  // current round took.
  const auto right = [this](TExercise exercise, int question) -> TRightText {
    return [this, exercise, question](int asked) { return RightAnswerText(FSettings, exercise, question, asked); };
  };
  const TRightText toShow = [this](int asked) { return SetTargetSaid(FSettings, asked); };
  const auto view = [&](TExercise exercise, int question) -> std::unique_ptr<TAnswerView> {
    switch (AnswerControlOf(exercise, question)) {
      case acColumn:
        return std::make_unique<TSetView>(*Gauge(question), *GaugeMark(question), *GaugeCorrection(question),
                                          right(exercise, question), toShow);
      // Turns the question's number into a point counted from 0.
      case acPoint:
        return std::make_unique<TPointView>(*DayGraph, question - kDayFirstPoint, *LabelGraphHint);
      case acChoice: {
        const bool hottest = question == kDayHottestQuestion;
        const int first = ChosenRange(exercise, question, {}, {}).Low;
        auto choice = hottest ? std::make_unique<TChoiceView>(*RadioGroupHottest, first, *LabelMarkHottest,
                                                              *LabelCorrectionHottest, right(exercise, question))
                              : std::make_unique<TChoiceView>(*RadioGroupWeather, first, *LabelMarkWeather,
                                                              *LabelCorrectionWeather, right(exercise, question));
        choice->Question = hottest ? LabelQuestionHottest : LabelQuestionWeather;
        return choice;
      }
      // Blanks are built below, where those under the gauges part from the graph page's single
      // one.
      case acBlank:
        break;
    }
    // Answer(question) is null beyond 6, so a later blank has to be the change in temperature.
    if (question <= kGaugeCount)
      return std::make_unique<TWrittenView>(*Answer(question), *GaugeMark(question), *GaugeCorrection(question),
                                            right(exercise, question));
    auto change = std::make_unique<TWrittenView>(*EditChange, *LabelMarkChange, *LabelCorrectionChange,
                                                 right(exercise, question));
    change->Question = LabelQuestionChange;
    // Makes FocusQuestion turn to the graph before it focuses the blank.
    change->OnGraphPage = true;
    return change;
  };
  // Questions are added in rising order because View looks up question q at index q - 1.
  for (const TExercise exercise : {exRead, exSet, exDay})
    for (int question = 1; question <= QuestionCount(exercise); ++question)
      FViews[exercise].push_back(view(exercise, question));
}
