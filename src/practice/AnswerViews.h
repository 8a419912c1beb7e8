#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "DayGraph.h"
#include "Edit.h"
#include "Label.h"
#include "RadioGroup.h"
#include "Round.h"
#include "Thermometer.h"

// How the practice window shows one question of a round and takes its answer: a written
// blank, a column to set, a point of the day's graph, or a choice. The window holds one
// per question.
class TAnswerView {
 public:
  virtual ~TAnswerView() = default;
  // Empties the answer, for a new round or another try.
  virtual void Clear() = 0;
  // The answer as the pupil gave it.
  virtual TResponse Response() const = 0;
  // Shows question i as the round has it: its verdict, hint or correction, and whether
  // it takes an answer.
  virtual void Show(const TRound& round, int question) = 0;
  virtual void Focus() = 0;
  // The control that answers: Enter in it goes on, and a screen reader names it.
  virtual TControl& Control() const = 0;

  // The mark (○ or ×) and the line beside it; none where the control shows the verdict.
  TLabel* Mark = nullptr;
  TLabel* Correction = nullptr;
  // The question as the window asks it, where it has words of its own.
  TLabel* Question = nullptr;
  // A day's question that stands with the graph, on the second page.
  bool OnGraphPage = false;
};

// The right answer as a wrong one's correction gives it ("こたえ 25度").
using TRightText = std::function<std::string(int asked)>;

class TWrittenView : public TAnswerView {
 public:
  TWrittenView(TEdit& blank, TLabel& mark, TLabel& correction, TRightText right);
  void Clear() override;
  TResponse Response() const override;
  void Show(const TRound& round, int question) override;
  void Focus() override;
  TControl& Control() const override { return FBlank; }

 private:
  TEdit& FBlank;
  TRightText FRight;
};

class TSetView : public TAnswerView {
 public:
  // `describe`: the temperature to show, as a screen reader says it.
  TSetView(TThermometer& gauge, TLabel& mark, TLabel& correction, TRightText right, TRightText describe);
  void Clear() override;
  TResponse Response() const override;
  void Show(const TRound& round, int question) override;
  void Focus() override;
  TControl& Control() const override { return FGauge; }

 private:
  TThermometer& FGauge;
  TRightText FRight;
  TRightText FDescribe;
  // The height set by the pupil; none while the tube is untouched.
  std::optional<int> FSet;
};

class TPointView : public TAnswerView {
 public:
  // Hour 0 (9時) to 5; `hint`: the line that the graph's six points share.
  TPointView(TDayGraph& graph, int hour, TLabel& hint);
  void Clear() override;
  TResponse Response() const override;
  void Show(const TRound& round, int question) override;
  void Focus() override;
  TControl& Control() const override { return FGraph; }

 private:
  TDayGraph& FGraph;
  int FHour;
  TLabel& FHint;
};

class TChoiceView : public TAnswerView {
 public:
  // `first`: the value that the group's first item answers.
  TChoiceView(TRadioGroup& group, int first, TLabel& mark, TLabel& correction, TRightText right);
  void Clear() override;
  TResponse Response() const override;
  void Show(const TRound& round, int question) override;
  void Focus() override;
  TControl& Control() const override { return FGroup; }

 private:
  TRadioGroup& FGroup;
  int FFirst;
  TRightText FRight;
};
