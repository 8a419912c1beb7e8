/*
 * Checks which control each question is answered with, and that a response counts as given only if
 * that control could have produced it. GivenByControl gets the response together with the scale
 * and the graph range, because the values allowed depend on the question: a line of the scale, a
 * degree within the graph, an hour or a weather.
 */
#include <gtest/gtest.h>

#include "ChosenAnswers.h"

namespace {

struct TGivenCase {
  const char* Name;
  TExercise Exercise;
  int Question;
  // The written text comes first, then the chosen number; a control fills one of them, and an
  // untouched one leaves both empty.
  TResponse Response;
  bool Given;
};

// On a scale of -20 to 50 lined every 2, and a day's graph from 10 to 20.
TEST(ChosenAnswers, AResponseIsTakenOnlyAsItsQuestionsControlGivesIt) {
  // With lines every 2 degrees from -20, 4 and 50 lie on lines and 3 lies between two. 52 would
  // also fit the step, so only the upper limit rules it out.
  const TScale scale{-20, 50, 2};
  const TDayGraphRange graph{10, 20, true};
  const TGivenCase cases[] = {
      {"a reading written", exRead, 1, {"25", std::nullopt}, true},
      {"a reading left empty", exRead, 6, {}, true},
      {"a reading chosen", exRead, 1, {"", 4}, false},
      {"a column on a line", exSet, 1, {"", 4}, true},
      {"a column between lines", exSet, 1, {"", 3}, false},
      {"a column at the scale's top", exSet, 6, {"", 50}, true},
      {"a column above the scale", exSet, 6, {"", 52}, false},
      {"a column written", exSet, 1, {"4", std::nullopt}, false},
      {"a column not set", exSet, 1, {}, true},
      {"a day's reading written", exDay, 6, {"12", std::nullopt}, true},
      {"a point at the graph's foot", exDay, kDayFirstPoint, {"", 10}, true},
      {"a point below the graph", exDay, kDayFirstPoint, {"", 9}, false},
      {"a point above the graph", exDay, kDayHottestQuestion - 1, {"", 21}, false},
      {"the first hour", exDay, kDayHottestQuestion, {"", kFirstHour}, true},
      {"the last hour", exDay, kDayHottestQuestion, {"", kFirstHour + kGaugeCount - 1}, true},
      {"an hour before school", exDay, kDayHottestQuestion, {"", kFirstHour - 1}, false},
      {"an hour after the last", exDay, kDayHottestQuestion, {"", kFirstHour + kGaugeCount}, false},
      {"the change written", exDay, kDayChangeQuestion, {"3", std::nullopt}, true},
      {"the change chosen", exDay, kDayChangeQuestion, {"", 3}, false},
      {"the last weather", exDay, kDayWeatherQuestion, {"", kWeatherCount - 1}, true},
      {"a weather past the last", exDay, kDayWeatherQuestion, {"", kWeatherCount}, false},
      {"a weather below the first", exDay, kDayWeatherQuestion, {"", -1}, false},
  };
  for (const TGivenCase& c : cases)
    EXPECT_EQ(GivenByControl(c.Exercise, c.Question, c.Response, scale, graph), c.Given) << c.Name;
}

TEST(ChosenAnswers, EachQuestionOfADayHasTheControlThatAsksIt) {
  for (int question = 1; question <= kDayQuestionCount; ++question) {
    // The change question comes after the hottest hour but is written, so it is picked out first;
    // otherwise it would fall through to acChoice.
    const TAnswerControl expected = question <= kGaugeCount || question == kDayChangeQuestion ? acBlank
                                    : question < kDayHottestQuestion                         ? acPoint
                                                                                             : acChoice;
    EXPECT_EQ(AnswerControlOf(exDay, question), expected) << question;
  }
  EXPECT_EQ(AnswerControlOf(exRead, 3), acBlank);
  EXPECT_EQ(AnswerControlOf(exSet, 3), acColumn);
}

}  // namespace
