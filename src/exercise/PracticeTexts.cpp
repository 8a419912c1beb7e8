/*
 * Words the titles, scores, verdicts and reminders that a pupil reads. The verdict texts go by the
 * question's state, and an open question falls back on HintFor, so spoken and written forms ask
 * for the same thing. AimHint depends only on the misreading aimed at.
 */
#include "PracticeTexts.h"

#include "Hint.h"

const char* const kDayRefusedNotice =
    "いまの せっていでは 1日の 気温の もんだいが つくれません。せんせいに しらせてね。";

std::string PracticeTitle(TExercise exercise, bool graphPage) {
  switch (exercise) {
    case exSet: return "おんどけいに あらわしましょう";
    // Only the day has two pages, so graphPage changes nothing for the other exercises.
    case exDay: return graphPage ? "グラフに かいて、しつもんに こたえましょう" : "おんどけいを よんで、きおんを かきましょう";
    case exRead: break;
  }
  return "おんどけいを よみましょう";
}

std::string ScoreLine(const TRound& round) {
  if (round.AllRight()) return "ぜんぶ せいかい！";
  return std::to_string(round.Count()) + "もんちゅう " + std::to_string(round.RightCount()) + "もん せいかい";
}

std::string TallyLine(const TTally& tally) {
  return "これまで " + std::to_string(tally.Rounds) + "かい　" + std::to_string(tally.Asked) + "もんちゅう " +
         std::to_string(tally.Right) + "もん せいかい";
}

// The caller passes the right answer already worded; it is used for a wrong question only.
std::string VerdictSaid(const TRound& round, int question, const std::string& right) {
  switch (round.Question(question).State) {
    case qsRight: return "せいかい";
    case qsWrong: return "ちがいます。" + right;
    case qsOpen: break;
  }
  return HintFor(round, question);
}

std::string VerdictMark(const TRound& round, int question) {
  const TQuestionState state = round.Question(question).State;
  return state == qsRight ? "○" : state == qsWrong ? "×" : "";
}

std::string AnswerLine(const TRound& round, int question, const std::string& right) {
  // A right question also takes this way and gets an empty line, since HintFor speaks only for
  // open ones.
  if (round.Question(question).State != qsWrong) return HintFor(round, question);
  const bool shownInPicture =
      round.Exercise() == exSet || (round.Exercise() == exDay && DayPartOf(question) == dpPoint);
  return shownInPicture ? std::string() : right;
}

std::string AimHint(std::optional<TMistake> aimedAt) {
  if (!aimedAt) return {};
  switch (*aimedAt) {
    case msEachLineOne:
      return "1目もりが 何度か たしかめてから よもう";
    case msNearestNumber:
      return "すうじの あいだの 目もりを かぞえて よもう";
    case msBelowZeroWrongEnd:
      return "0より したは、0から したへ かぞえよう";
    case msSignMissed:
      return "0より したなら マイナスを つけよう";
    case msOneLineOff:
      return "目もりと 目もりの あいだを かぞえよう";
    // The slips have no reminder, so they give an empty text like a round without an aim.
    default:
      return {};
  }
}
