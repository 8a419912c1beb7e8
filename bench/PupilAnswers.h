#pragma once

#include <string>

#include "Json.h"

// A benchmark pupil's answers to the round a sitting shows, as the page sends them: a
// reading written, a column, a point or a choice set, so that each marking counts.
inline std::string PupilAnswers(const TJson& sitting) {
  std::string responses;
  for (const TJson& question : *sitting.Find("questions")->Array()) {
    const std::string view = *question.Find("view")->String();
    std::string answer = "{\"text\":\"25\"}";
    if (view == "column")
      answer =
          "{\"set\":" + std::to_string(*sitting.Find("column")->Find("values")->Array()->front().Integer()) +
          "}";
    if (view == "point")
      answer = "{\"set\":" + std::to_string(*sitting.Find("graph")->Find("low")->Integer()) + "}";
    if (view == "choice")
      answer =
          "{\"set\":" + std::to_string(*question.Find("choices")->Array()->front().Find("value")->Integer()) +
          "}";
    responses += (responses.empty() ? "" : ",") + answer;
  }
  return "[" + responses + "]";
}
