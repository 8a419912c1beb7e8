#include "ClassFixture.h"
#include "Questions.h"

namespace {

// A class taken up from what it kept, on the fixture's clock and seeds.
class ClassStateTest : public ClassFixture {
 protected:
  std::unique_ptr<TClassroom> TakeUp(const std::string& state,
                                     const std::string& now = "2026-12-17T13:30:00+09:00") {
    TClassEnvironment environment = Environment();
    environment.Now = [now] { return now; };
    Unkept.clear();
    return TClassroom::TakeUp(state, environment, Unkept);
  }
  static TJson SittingOf(TClassroom& classroom, const std::string& pass) {
    THttpResponse shown = TClassProtocol(classroom).Answer(Get("/k7m2p9x3/api/sitting", pass));
    EXPECT_EQ(shown.Status, 200) << shown.Body;
    return *TJson::Parse(shown.Body);
  }
  std::vector<TUnkeptRound> Unkept;
};

// Every seat with its pass, device and tally, and each round open as the page saw it: the
// answers marked, those asked again, the step; a change sent again is taken once.
TEST_F(ClassStateTest, AClassTakenUpTheSameDayGoesOnAsItStood) {
  const TAskedValues asked = DrawQuestions(1, Settings().Rule, Settings().Looks.Scale());
  std::vector<std::string> answers(6, Written("999"));
  answers[0] = Written(std::to_string(asked[0]));
  const std::string first = Join(1, "192.168.1.40");
  ASSERT_EQ(Send("mark", first, 0, Answers(answers)).Status, 200);
  ASSERT_EQ(Send("retry", first, 1).Status, 200);
  const std::string second = Join(2, "192.168.1.41");
  ASSERT_EQ(Send("next", second, 0).Status, 200);
  const THttpResponse markedBefore = Send("mark", second, 1, Answers(answers));
  ASSERT_EQ(markedBefore.Status, 200);
  Join(3, "192.168.1.42");
  ASSERT_TRUE(Class.FreeSeat(3));
  Class.RoundKept();
  const std::string before1 = Protocol.Answer(Get("/k7m2p9x3/api/sitting", first)).Body;
  const std::string before2 = Protocol.Answer(Get("/k7m2p9x3/api/sitting", second)).Body;

  const std::unique_ptr<TClassroom> again = TakeUp(Class.StateText());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Code(), "k7m2p9x3");
  EXPECT_EQ(TClassProtocol(*again).Answer(Get("/k7m2p9x3/api/sitting", first)).Body, before1);
  EXPECT_EQ(TClassProtocol(*again).Answer(Get("/k7m2p9x3/api/sitting", second)).Body, before2);
  const std::vector<TClassStanding> standings = again->Standings();
  EXPECT_EQ(standings[0].Device, "192.168.1.40 Chrome (ChromeOS)");
  EXPECT_EQ(standings[1].Tally, Class.Standings()[1].Tally);
  EXPECT_FALSE(standings[2].Joined) << "a seat freed stays free";
  EXPECT_TRUE(standings[2].Sat);
  EXPECT_EQ(TClassProtocol(*again).Answer(Get("/k7m2p9x3/api/sitting", "pass3")).Status, 401);
  ASSERT_EQ(Unkept.size(), 1u) << "the second mark's round, not known to be kept";
  EXPECT_EQ(Unkept[0].Record.Pupil, "いとう はな");
  EXPECT_EQ(Unkept[0].Name, Class.Unkept()[0].Name);
  ASSERT_EQ(again->Unkept().size(), 1u);

  std::vector<TRoundRecord> records;
  again->OnRecord = [&](const TUnkeptRound& round) { records.push_back(round.Record); };
  // The mark that the page sent before the restart and sends again: taken once.
  EXPECT_EQ(TClassProtocol(*again).Answer(Post("/k7m2p9x3/api/mark", "{\"step\":1" + Answers(answers) + "}", second)).Body,
            markedBefore.Body);
  EXPECT_TRUE(records.empty());
  // And the seats stay their devices': another device is refused.
  THttpRequest thief = Post("/k7m2p9x3/api/join", R"({"seat":1})");
  thief.Peer = "192.168.1.99";
  EXPECT_EQ(TClassProtocol(*again).Answer(thief).Status, 409);
  // The round asked again goes on: marked, it is counted and kept.
  const THttpResponse marked =
      TClassProtocol(*again).Answer(Post("/k7m2p9x3/api/mark", "{\"step\":2" + Answers(answers) + "}", first));
  ASSERT_EQ(marked.Status, 200) << marked.Body;
  EXPECT_EQ(records.size(), 1u);
  EXPECT_EQ(again->Standings()[0].Tally.Rounds, 2);
}

// A round drawn for a misreading is drawn again as it was, and what the pupil practises
// goes on after the restart.
TEST_F(ClassStateTest, ARoundAimedAtAMisreadingIsTakenUpAsDrawn) {
  const std::string pass = Join(1);
  std::vector<std::string> answers;
  for (const int value : DrawQuestions(1, Settings().Rule, Settings().Looks.Scale()))
    answers.push_back(Written(std::to_string(value == 0 ? 1 : -value)));
  ASSERT_EQ(Send("mark", pass, 0, Answers(answers)).Status, 200);
  ASSERT_EQ(Send("next", pass, 1).Status, 200);
  const std::string aimed = Protocol.Answer(Get("/k7m2p9x3/api/sitting", pass)).Body;

  const std::unique_ptr<TClassroom> again = TakeUp(Class.StateText());
  ASSERT_TRUE(again);
  EXPECT_EQ(TClassProtocol(*again).Answer(Get("/k7m2p9x3/api/sitting", pass)).Body, aimed);
  EXPECT_EQ(again->Standings()[0].Practising, msSignMissed);
}

TEST_F(ClassStateTest, WithoutAClassListTheSeatsAreTakenUpNumbered) {
  TClassroom seats("k7m2p9x3", {}, Environment());
  THttpRequest join = Post("/k7m2p9x3/api/join", R"({"seat":7})");
  const std::string pass = *TJson::Parse(TClassProtocol(seats).Answer(join).Body)->Find("pass")->String();
  const std::unique_ptr<TClassroom> again = TakeUp(seats.StateText());
  ASSERT_TRUE(again);
  EXPECT_EQ(Text(SittingOf(*again, pass), "pupil"), "7番");
  EXPECT_EQ(again->Standings().size(), static_cast<std::size_t>(TClassroom::kSeats));
}

// Another day, or what is no class kept by this program: a new class, whose rounds not
// known to be kept are still kept.
TEST_F(ClassStateTest, WhatIsNotTheSameDaysClassIsNotTakenUp) {
  const std::string pass = Join(1);
  ASSERT_EQ(Send("mark", pass, 0, Answers(std::vector<std::string>(6, Written("999")))).Status, 200);
  const std::string state = Class.StateText();
  EXPECT_FALSE(TakeUp(state, "2026-12-18T08:00:00+09:00"));
  EXPECT_EQ(Unkept.size(), 1u);
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string changed = state;
    const std::size_t at = changed.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? changed : changed.replace(at, from.size(), to);
  };
  const std::pair<const char*, std::string> damaged[] = {
      {"empty", ""},
      {"cut off", state.substr(0, state.size() / 2)},
      {"a later version", replaced("\"version\":2", "\"version\":3")},
      {"a seat past the list", replaced("\"seat\":1", "\"seat\":4")},
      {"an exercise unknown", replaced("\"exercise\":0", "\"exercise\":7")},
      {"a seed that is no number", replaced("\"seeds\":[\"", "\"seeds\":[\"x")},
      {"a mark no view gives", replaced("{\\\"text\\\":\\\"999\\\"}", "{\\\"set\\\":3}")},
  };
  for (const auto& [name, text] : damaged) EXPECT_FALSE(TakeUp(text)) << name;
}

}  // namespace
