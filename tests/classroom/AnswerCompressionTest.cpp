#include "ClassFixture.h"
#include "Compression.h"
#include "Decoded.h"

namespace {

// A sitting's answers as they go to a browser: whole again once decoded, and small,
// since the six pictures of a round repeat each other.
TEST_F(ClassFixture, EveryAnswerOfASittingComesBackWholeFromEitherCoding) {
  std::vector<std::pair<std::string, THttpResponse>> answers;
  for (const TExercise exercise : {exRead, exSet, exDay}) {
    Class.SetExercise(exercise);
    const std::string pass = Join(static_cast<int>(answers.size() / 3 + 1));
    answers.emplace_back("sitting", Class.Answer(Get("/k7m2p9x3/api/sitting", pass)));
    const TJson sitting = *TJson::Parse(answers.back().second.Body);
    // Every blank left empty: the answer carries every question's hint.
    const std::vector<std::string> empty(sitting.Find("questions")->Array()->size(), "{}");
    answers.emplace_back("mark", Send("mark", pass, Step(sitting), Answers(empty)));
    answers.emplace_back("next", Send("next", pass, Step(sitting) + 1));
  }
  for (const auto& [action, answer] : answers) {
    ASSERT_EQ(answer.Status, 200) << action << ": " << answer.Body;
    EXPECT_EQ(Delivered(answer, Get("/k7m2p9x3/api/sitting")).ContentEncoding, "")
        << "a browser that says nothing takes nothing";
    for (const auto& [accepted, coding] :
         {std::pair{"gzip, deflate, br, zstd", "br"}, std::pair{"gzip", "gzip"}}) {
      THttpRequest asked = Get("/k7m2p9x3/api/sitting");
      asked.AcceptEncoding = accepted;
      const THttpResponse coded = Delivered(answer, asked);
      EXPECT_EQ(coded.ContentEncoding, coding);
      EXPECT_EQ(coded.Vary, "Accept-Encoding");
      EXPECT_EQ(coded.CacheControl, "") << "a pupil's sitting is kept by nothing";
      EXPECT_EQ(Decoded(coded.Body, coded.ContentEncoding), answer.Body)
          << action << " in " << coded.ContentEncoding;
      if (coded.ContentEncoding == "br") {
        EXPECT_LT(coded.Body.size() * 10, answer.Body.size()) << action;
      }
    }
  }
}

}  // namespace
