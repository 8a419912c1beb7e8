// The practice window's table of questions: which view asks each question of each
// exercise, in the order of the round's questions.
#include "DayRound.h"
#include "PracticeAnswers.h"
#include "UnitPractice.h"

void TFormPractice::BuildAnswerViews() {
  const auto right = [this](TExercise exercise, int question) -> TRightText {
    return [this, exercise, question](int asked) { return RightAnswerText(FSettings, exercise, question, asked); };
  };
  const TRightText toShow = [this](int asked) { return SetTargetSaid(FSettings, asked); };
  auto& read = FViews[exRead];
  auto& set = FViews[exSet];
  auto& day = FViews[exDay];
  for (int i = 1; i <= kGaugeCount; ++i) {
    read.push_back(std::make_unique<TWrittenView>(*Answer(i), *GaugeMark(i), *GaugeCorrection(i), right(exRead, i)));
    set.push_back(
        std::make_unique<TSetView>(*Gauge(i), *GaugeMark(i), *GaugeCorrection(i), right(exSet, i), toShow));
    day.push_back(std::make_unique<TWrittenView>(*Answer(i), *GaugeMark(i), *GaugeCorrection(i), right(exDay, i)));
  }
  for (int hour = 0; hour < kGaugeCount; ++hour) day.push_back(std::make_unique<TPointView>(*DayGraph, hour, *LabelGraphHint));

  auto hottest = std::make_unique<TChoiceView>(*RadioGroupHottest, kFirstHour, *LabelMarkHottest,
                                               *LabelCorrectionHottest, right(exDay, kDayHottestQuestion));
  hottest->Question = LabelQuestionHottest;
  day.push_back(std::move(hottest));
  auto change = std::make_unique<TWrittenView>(*EditChange, *LabelMarkChange, *LabelCorrectionChange,
                                               right(exDay, kDayChangeQuestion));
  change->Question = LabelQuestionChange;
  change->OnGraphPage = true;
  day.push_back(std::move(change));
  auto weather = std::make_unique<TChoiceView>(*RadioGroupWeather, 0, *LabelMarkWeather, *LabelCorrectionWeather,
                                               right(exDay, kDayWeatherQuestion));
  weather->Question = LabelQuestionWeather;
  day.push_back(std::move(weather));
}
