/*
 * Collects four answers from a sitting of each of three exercises, then passes every one through
 * Delivered as asked for by browsers accepting no coding, several codings or gzip alone. Decoding
 * must give back the original body, whether or not it was coded.
 */
#include "ClassFixture.h"
#include "Compression.h"
#include "Decoded.h"

namespace {

// A sitting's answers and its pictures as they go to a browser: whole again once decoded,
// and smaller, where they are large enough to gain from it.
TEST_F(ClassFixture, EveryAnswerOfASittingComesBackWholeFromEitherCoding) {
  std::vector<std::pair<std::string, THttpResponse>> answers;
  for (const TExercise exercise : {exRead, exSet, exDay}) {
    Class.SetExercise(exercise);
    // Each round adds four answers, so the sizes 0, 4 and 8 give seats 1, 2 and 3: a fresh pupil
    // for each exercise.
    const std::string pass = Join(static_cast<int>(answers.size() / 3 + 1));
    answers.emplace_back("sitting", Protocol.Answer(Get("/k7m2p9x3/api/sitting", pass)));
    const TJson sitting = *TJson::Parse(answers.back().second.Body);
    answers.emplace_back("picture", Picture(Text(sitting.Find("gauges")->Array()->at(0), "picture")));
    // Every blank left empty: the answer carries every question's hint.
    const std::vector<std::string> empty(sitting.Find("questions")->Array()->size(), "{}");
    answers.emplace_back("mark", Send("mark", pass, Step(sitting), Answers(empty)));
    // Marking has moved the sitting on by one step, so the next change carries the step after it.
    answers.emplace_back("next", Send("next", pass, Step(sitting) + 1));
  }
  for (const auto& [action, answer] : answers) {
    ASSERT_EQ(answer.Status, 200) << action << ": " << answer.Body;
    EXPECT_EQ(Delivered(answer, Get("/k7m2p9x3/api/sitting")).ContentEncoding, "")
        << "a browser that says nothing takes nothing";
    // When both are offered, br is expected although gzip is named first.
    for (const auto& [accepted, coding] :
         {std::pair{"gzip, deflate, br, zstd", "br"}, std::pair{"gzip", "gzip"}}) {
      THttpRequest asked = Get("/k7m2p9x3/api/sitting");
      asked.AcceptEncoding = accepted;
      const THttpResponse coded = Delivered(answer, asked);
      const bool large = answer.Body.size() >= 1024;
      EXPECT_EQ(coded.ContentEncoding, large ? coding : "") << action << ", " << answer.Body.size() << " bytes";
      // Expected on small, uncoded answers too, since a cache must know that the choice depends on
      // the request's header.
      EXPECT_EQ(coded.Vary, "Accept-Encoding");
      EXPECT_EQ(coded.CacheControl, answer.CacheControl) << "kept as the class says, coded or not";
      EXPECT_EQ(Decoded(coded.Body, coded.ContentEncoding), answer.Body)
          << action << " in " << coded.ContentEncoding;
      if (large) {
        EXPECT_LT(coded.Body.size(), answer.Body.size()) << action;
      }
    }
  }
}

}  // namespace
