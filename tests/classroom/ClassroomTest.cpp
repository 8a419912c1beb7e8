/*
 * Drives a classroom through its HTTP protocol, as pupils' pages would, and checks the answers
 * beside what the teacher's side shows. Most tests join a seat to get a pass, read the sitting
 * with it, then send mark, retry or next together with the step the page last saw. An accepted
 * change moves the step on by one, so the order of calls and the step numbers in a test belong
 * together. The class, its clock and the records it hands out come from the fixture and are shared
 * by the helpers within a test. Answers are built from the same draw that the sitting makes, so
 * right and wrong ones are known beforehand.
 */
#include <algorithm>

#include "ClassFixture.h"
#include "DayRound.h"
#include "DayTemperatures.h"
#include "Questions.h"

namespace {

// The readings that the class's first draw asks, drawn as the sitting draws them.
TAskedValues FirstAsked() { return DrawQuestions(1, ClassFixture::Settings().Rule, ClassFixture::Settings().Looks.Scale()); }

// The answer to a question that is set or chosen rather than written: Chosen(4) gives {"set":4}.
// Blanks take a text instead, and either kind sent to the wrong view is refused with 400.
std::string Chosen(int value) { return "{\"set\":" + std::to_string(value) + "}"; }

// Seats and questions count from 1, while the lists in JSON and Standings() count from 0. Joining
// seat 2 therefore gives the pupil at index 1 of the list and sets Joined at index 1 of the
// standings.
TEST_F(ClassFixture, APupilJoinsFromTheClassListAndSeesTheRoundOfTheirSitting) {
  const THttpResponse list = Protocol.Answer(Get("/k7m2p9x3/api/class"));
  ASSERT_EQ(list.Status, 200);
  const TJson pupils = *TJson::Parse(list.Body);
  EXPECT_EQ(pupils.Find("named")->Bool(), true);
  ASSERT_EQ(pupils.Find("pupils")->Array()->size(), 3u);
  EXPECT_EQ(Text(pupils.Find("pupils")->Array()->at(1), "name"), "いとう はな");

  const TJson sitting = Sitting(Join(2));
  EXPECT_EQ(Text(sitting, "pupil"), "いとう はな");
  EXPECT_EQ(Text(sitting, "exercise"), "read");
  EXPECT_EQ(*sitting.Find("titles")->Array()->at(0).String(), "おんどけいを よみましょう");
  const auto& gauges = *sitting.Find("gauges")->Array();
  ASSERT_EQ(gauges.size(), 6u);
  // The sitting carries only an address for each thermometer, so the drawing has to be fetched
  // separately to see that the address leads to an SVG.
  for (const TJson& gauge : gauges) EXPECT_NE(Picture(Text(gauge, "picture")).Body.find("<svg"), std::string::npos);
  EXPECT_EQ(Text(Question(sitting, 1), "view"), "blank");
  EXPECT_EQ(Text(Question(sitting, 1), "name"), "温度計 1 の こたえ");
  EXPECT_EQ(Text(Question(sitting, 6), "state"), "open");
  EXPECT_EQ(Text(sitting, "tally"), "これまで 0かい　0もんちゅう 0もん せいかい");
  EXPECT_EQ(Text(sitting, "score"), "");
  EXPECT_EQ(sitting.Find("canMark")->Bool(), true);

  const std::vector<TClassStanding> standings = Class.Standings();
  ASSERT_EQ(standings.size(), 3u);
  EXPECT_FALSE(standings[0].Joined);
  EXPECT_TRUE(standings[1].Joined);
}

TEST_F(ClassFixture, WithoutAClassListTheSeatsAreNumbered) {
  // An empty list, not a missing one, is what asks for numbered seats. This class is separate from
  // the fixture's own but runs on the same environment.
  TClassroom seats("k7m2p9x3", {}, Environment());
  const TJson list = *TJson::Parse(TClassProtocol(seats).Answer(Get("/k7m2p9x3/api/class")).Body);
  EXPECT_EQ(list.Find("named")->Bool(), false);
  ASSERT_EQ(list.Find("pupils")->Array()->size(), static_cast<std::size_t>(TClassroom::kSeats));
  EXPECT_EQ(Text(list.Find("pupils")->Array()->at(2), "name"), "3番");
}

// Four answers are right, the fifth is wrong and the sixth is empty. The two counts differ on
// purpose: the score speaks of all six questions with four right, while the tally counts the five
// that were answered. The empty question stays open and gets a prompt instead of a mark.
TEST_F(ClassFixture, MarkingMarksAsTheWindowDoesAndKeepsOneRecord) {
  const std::string pass = Join(1);
  const TAskedValues asked = FirstAsked();
  std::vector<std::string> answers;
  for (int i = 0; i < 4; ++i) answers.push_back(Written(std::to_string(asked[static_cast<std::size_t>(i)])));
  // One more than the asked value is wrong whatever was drawn, so the test does not hang on the
  // seed.
  answers.push_back(Written(std::to_string(asked[4] + 1)));
  answers.push_back("{}");
  const THttpResponse marked = Send("mark", pass, 0, Answers(answers));
  ASSERT_EQ(marked.Status, 200) << marked.Body;
  const TJson sitting = *TJson::Parse(marked.Body);
  EXPECT_EQ(Step(sitting), 1);
  EXPECT_EQ(Text(Question(sitting, 1), "mark"), "○");
  EXPECT_EQ(Text(Question(sitting, 1), "said"), "せいかい");
  EXPECT_EQ(Text(Question(sitting, 5), "mark"), "×");
  EXPECT_EQ(Text(Question(sitting, 5), "line"), "こたえ " + std::to_string(asked[4]) + "度");
  EXPECT_EQ(Text(Question(sitting, 5), "said"), "ちがいます。こたえ " + std::to_string(asked[4]) + "度");
  EXPECT_EQ(Text(Question(sitting, 6), "state"), "open");
  EXPECT_EQ(Text(Question(sitting, 6), "line"), "こたえを かきましょう");
  EXPECT_EQ(Text(sitting, "score"), "6もんちゅう 4もん せいかい");
  EXPECT_EQ(Text(sitting, "tally"), "これまで 1かい　5もんちゅう 4もん せいかい");
  EXPECT_EQ(sitting.Find("canRetry")->Bool(), true);
  ASSERT_EQ(Records.size(), 1u);
  EXPECT_EQ(Records[0].Pupil, "あべ ゆうと");
  EXPECT_EQ(Records[0].Time, "2026-12-17T10:00:00+09:00");
  EXPECT_EQ(Records[0].Machine, "192.168.1.40 Chrome (ChromeOS)");
  EXPECT_EQ(Records[0].Answers.size(), 6u);
  EXPECT_EQ(Class.Standings()[0].Tally.Right, 4);

  // Sent again, as a page does when its answer was lost: nothing is marked twice.
  const THttpResponse again = Send("mark", pass, 0, Answers(answers));
  // The sitting is at step 1 by now and this request still names step 0. It is recognised as the
  // change already taken, so the earlier body comes back and no second record is made.
  EXPECT_EQ(again.Status, 200);
  EXPECT_EQ(again.Body, marked.Body);
  EXPECT_EQ(Records.size(), 1u);
  // From a step the sitting never reached.
  EXPECT_EQ(Send("mark", pass, 5, Answers(answers)).Status, 409);
}

// The same sitting decides for the page as for the window: after the sign was left out, the
// teacher's window shows it beside the pupil, and the next round's page its reminder.
TEST_F(ClassFixture, APupilsMisreadingShowsForTheTeacherAndTheNextRoundReminds) {
  // Seat 2 is used so that the standings can show the misreading at index 1 and nothing at index
  // 0: what is practised belongs to one pupil, not to the class.
  const std::string pass = Join(2);
  std::vector<std::string> answers;
  // Turning the sign makes 12 into -12, but 0 would stay 0 and be right. It is answered with 1 so
  // that every answer is wrong.
  for (const int value : FirstAsked()) answers.push_back(Written(std::to_string(value == 0 ? 1 : -value)));
  ASSERT_EQ(Send("mark", pass, 0, Answers(answers)).Status, 200);
  EXPECT_EQ(Class.Standings()[1].Practising, msSignMissed);
  EXPECT_EQ(Class.Standings()[0].Practising, std::nullopt);
  const TJson next = *TJson::Parse(Send("next", pass, 1).Body);
  EXPECT_EQ(Text(next, "score"), "0より したなら マイナスを つけよう");
  // Each round is a sitting of its own in the class: what the pupil practises goes on.
  EXPECT_EQ(Class.Standings()[1].Practising, msSignMissed);
}

// A mark is answered with what it changed: the marks and their words, the score, the
// tally and the pictures' addresses, no picture and nothing that stands for the round.
TEST_F(ClassFixture, AMarksAnswerCarriesTheMarksAndThePicturesAddressesOnly) {
  const std::string pass = Join(1);
  const TJson whole = Sitting(pass);
  const TAskedValues asked = FirstAsked();
  // One right answer and five wrong ones leave something to try again. With all six right the
  // retry in the loop would be refused with 409.
  std::vector<std::string> answers(6, Written("999"));
  answers[0] = Written(std::to_string(asked[0]));
  // The steps follow from the order: the mark is sent from step 0 and brings the sitting to 1,
  // where the retry starts. Only the mark has answers to send.
  for (const auto& [action, step] : {std::pair{"mark", 0}, std::pair{"retry", 1}}) {
    const THttpResponse changed = Send(action, pass, step, step == 0 ? Answers(answers) : std::string());
    ASSERT_EQ(changed.Status, 200) << changed.Body;
    // The size is checked besides the missing "<svg", since a body could also grow by repeating
    // other parts of the sitting.
    EXPECT_LT(changed.Body.size(), 1536u) << action << ": " << changed.Body;
    EXPECT_EQ(changed.Body.find("<svg"), std::string::npos) << action;
    const TJson shown = *TJson::Parse(changed.Body);
    EXPECT_EQ(shown.Find("titles"), nullptr) << action;
    EXPECT_EQ(Question(shown, 1).Find("view"), nullptr) << action;
    // The first question was answered rightly, so it is still "right" after the retry, which opens
    // the wrong ones again.
    EXPECT_EQ(Text(Question(shown, 1), "state"), "right") << action;
    EXPECT_EQ(*shown.Find("round")->Integer(), 1);
    const auto& gauges = *shown.Find("gauges")->Array();
    ASSERT_EQ(gauges.size(), 6u);
    for (std::size_t i = 0; i < gauges.size(); ++i) {
      EXPECT_EQ(gauges[i].Keys(), std::vector<std::string>{"picture"});
      // A reading's thermometer does not change when it is marked.
      EXPECT_EQ(Text(gauges[i], "picture"), Text(whole.Find("gauges")->Array()->at(i), "picture"));
    }
  }
  EXPECT_EQ(Text(Question(Sitting(pass), 2), "view"), "blank") << "the whole sitting is still asked for";
}

// A picture travels once: at an address named by its content, served to be kept for good;
// equal pictures share one address, so that a round of empty tubes costs one picture.
TEST_F(ClassFixture, APictureIsServedAtTheAddressOfItsContent) {
  // The exercise is chosen before the pupil joins, because a sitting already begun keeps its
  // exercise until the next round.
  Class.SetExercise(exSet);
  const std::string pass = Join(1);
  const TJson first = Sitting(pass);
  const auto& gauges = *first.Find("gauges")->Array();
  const std::string address = Text(gauges.at(0), "picture");
  for (const TJson& gauge : gauges) EXPECT_EQ(Text(gauge, "picture"), address) << "six empty tubes, one picture";
  // rfind with position 0 looks at the start of the text alone, so this asks whether the address
  // begins with "picture/". It has no leading slash: the page resolves it below the class's code.
  EXPECT_EQ(address.rfind("picture/", 0), 0u);
  const THttpResponse picture = Picture(address);
  EXPECT_EQ(picture.Status, 200);
  EXPECT_EQ(picture.ContentType, "image/svg+xml");
  EXPECT_EQ(picture.CacheControl, "private, max-age=31536000, immutable");
  EXPECT_NE(picture.Body.find("<svg"), std::string::npos);
  // The sitting changes with every step and must be fetched anew, unlike a picture, whose address
  // changes when its content does.
  EXPECT_EQ(Protocol.Answer(Get("/k7m2p9x3/api/sitting", pass)).CacheControl, "no-store");
  const TJson next = *TJson::Parse(Send("next", pass, 0).Body);
  EXPECT_EQ(Text(next.Find("gauges")->Array()->at(3), "picture"), address) << "the same settings, the same picture";

  // "picture/" is 8 characters long, and the 32 after it are the name without ".svg". The cases
  // below bend this known name one part at a time, so that a refusal comes from the part changed.
  const std::string name = address.substr(8, 32);
  THttpRequest posted = Post("/k7m2p9x3/" + address, "{}");
  const struct {
    const char* Name;
    THttpRequest Request;
    int Status;
  } refused[] = {
      {"a name the class did not make", Get("/k7m2p9x3/picture/" + std::string(32, '0') + ".svg"), 404},
      {"under another class's code", Get("/k7m2p9x4/" + address), 404},
      {"in capitals", Get("/k7m2p9x3/picture/" + std::string(32, 'A') + ".svg"), 404},
      {"a name too short", Get("/k7m2p9x3/picture/" + name.substr(1) + ".svg"), 404},
      {"another type", Get("/k7m2p9x3/picture/" + name + ".png"), 404},
      {"a path past it", Get("/k7m2p9x3/picture/" + name + ".svg/x"), 404},
      {"posted", posted, 405},
  };
  // An address that is wrong gives 404, while the right address with the wrong method gives 405.
  for (const auto& c : refused) EXPECT_EQ(Protocol.Answer(c.Request).Status, c.Status) << c.Name;
}

// The steps run from 0 to the mark at 1, the retry at 2 and the next round after it. The retry
// empties the wrong answers and the score but is not counted by itself: the tally still shows one
// round, six answered and one right, once the next round is open.
TEST_F(ClassFixture, AnotherTryAndTheNextRoundGoOnFromTheStepShown) {
  const std::string pass = Join(3);
  const TAskedValues asked = FirstAsked();
  std::vector<std::string> answers(6, Written("999"));
  answers[0] = Written(std::to_string(asked[0]));
  ASSERT_EQ(Send("mark", pass, 0, Answers(answers)).Status, 200);
  const TJson retried = *TJson::Parse(Send("retry", pass, 1).Body);
  EXPECT_EQ(Step(retried), 2);
  EXPECT_EQ(Text(Question(retried, 1), "state"), "right");
  EXPECT_EQ(Text(Question(retried, 2), "state"), "open");
  // An object without keys is an empty response: the wrong 999 must not come back into the field.
  EXPECT_EQ(Question(retried, 2).Find("response")->Keys().size(), 0u);
  EXPECT_EQ(Text(retried, "score"), "");
  EXPECT_EQ(retried.Find("canRetry")->Bool(), false);
  const TJson next = *TJson::Parse(Send("next", pass, 2).Body);
  EXPECT_EQ(*next.Find("round")->Integer(), 2);
  EXPECT_EQ(Text(Question(next, 1), "state"), "open");
  EXPECT_EQ(Text(next, "tally"), "これまで 1かい　6もんちゅう 1もん せいかい");
}

// The pass alone decides whose sitting is shown, as the address is the same for both pupils. A
// missing pass and one that was never given out are both answered with 401.
TEST_F(ClassFixture, APassReadsItsOwnSittingOnly) {
  const std::string first = Join(1);
  const std::string second = Join(2);
  EXPECT_EQ(Text(Sitting(first), "pupil"), "あべ ゆうと");
  EXPECT_EQ(Text(Sitting(second), "pupil"), "いとう はな");
  EXPECT_EQ(Protocol.Answer(Get("/k7m2p9x3/api/sitting")).Status, 401);
  EXPECT_EQ(Protocol.Answer(Get("/k7m2p9x3/api/sitting", "pass99")).Status, 401);
}

// Takes the refusal out of a join's outcome, for the tests that expect a join to fail or do not
// need its pass. cfNone stands for a join that was accepted.
TClassRefusal Refused(const TJoined& joined) { return joined.Refused; }

TEST_F(ClassFixture, ASeatHeldByADeviceHeardFromIsRefusedToAnother) {
  using namespace std::chrono_literals;
  const std::string held = Join(1, "192.168.1.40");
  // Each wait is a minute short of kSeatHeld, and the waits add up. The seat is still held at the
  // end only because reading the sitting, and then Seen, each start the time anew.
  Time += TClassroom::kSeatHeld - 1min;
  Sitting(held);
  Time += TClassroom::kSeatHeld - 1min;
  // The wait for the class's end counts as heard from.
  Class.Seen(held);
  Time += TClassroom::kSeatHeld - 1min;
  EXPECT_EQ(Refused(TryJoin(1, "192.168.1.41")), cfTaken);
  EXPECT_EQ(Text(Sitting(held), "pupil"), "あべ ゆうと");
  EXPECT_EQ(Class.Standings()[0].Device, "192.168.1.40 Chrome (ChromeOS)");
  // The same device tapping its name again keeps its pass.
  EXPECT_EQ(Join(1, "192.168.1.40", held), held);
}

// Freeing a seat takes the pass from the device but leaves the sitting with the seat. Joined turns
// false while Sat stays true, and whoever joins next goes on from step 1 with the one round
// already counted.
TEST_F(ClassFixture, ASeatIsFreedByTheTeacherOrByLongSilence) {
  using namespace std::chrono_literals;
  const std::vector<std::string> wrong(6, Written("999"));
  const std::string old = Join(1, "192.168.1.40");
  ASSERT_EQ(Send("mark", old, 0, Answers(wrong)).Status, 200);
  EXPECT_FALSE(Class.FreeSeat(2)) << "no device holds it";
  EXPECT_TRUE(Class.FreeSeat(1));
  EXPECT_FALSE(Class.Standings()[0].Joined);
  EXPECT_TRUE(Class.Standings()[0].Sat);
  EXPECT_EQ(Protocol.Answer(Get("/k7m2p9x3/api/sitting", old)).Status, 401);
  const std::string moved = Join(1, "192.168.1.41");
  EXPECT_NE(moved, old);
  const TJson sitting = Sitting(moved);
  EXPECT_EQ(Step(sitting), 1) << "the sitting and its tally stay the pupil's";
  EXPECT_EQ(Class.Standings()[0].Tally.Rounds, 1);
  EXPECT_EQ(Class.Standings()[0].Device, "192.168.1.41 Chrome (ChromeOS)");

  // The seat was last heard from when its sitting was read just above, so exactly kSeatHeld has
  // passed. That is already long enough for another device to take it, and the pass held until
  // then stops working.
  Time += TClassroom::kSeatHeld;
  const std::string taken = Join(1, "192.168.1.42");
  EXPECT_EQ(Protocol.Answer(Get("/k7m2p9x3/api/sitting", moved)).Status, 401);
  EXPECT_EQ(Step(Sitting(taken)), 1);
}

// The last argument of Join and TryJoin is the pass that the device held before. Taking seat 2
// with the pass of seat 1 gives up seat 1 at once, without waiting for kSeatHeld.
TEST_F(ClassFixture, ADeviceThatChoosesAnotherNameLeavesItsSeat) {
  const std::string first = Join(1, "192.168.1.40");
  const std::string second = Join(2, "192.168.1.40", first);
  EXPECT_EQ(Protocol.Answer(Get("/k7m2p9x3/api/sitting", first)).Status, 401);
  EXPECT_EQ(Text(Sitting(second), "pupil"), "いとう はな");
  EXPECT_EQ(Refused(TryJoin(1, "192.168.1.41")), cfNone) << "the seat left is free at once";
  EXPECT_EQ(Refused(TryJoin(3, "192.168.1.40", "{")), cfNone) << "a pass that holds nothing leaves nothing";
  // The address is that of the device holding seat 2, yet without its pass the join is refused.
  // Devices behind one address can look alike, so the address is no proof of holding a seat.
  EXPECT_EQ(Refused(TryJoin(2, "192.168.1.40", "")), cfTaken);
}

TEST_F(ClassFixture, JoinsFromOneAddressAreBoundedWithRoomForAWholeClass) {
  using namespace std::chrono_literals;
  // A class without a list has kSeats seats, enough to try a whole class joining; the fixture's
  // own list has three names.
  TClassroom seats("k7m2p9x3", {}, Environment());
  // Leaves the pass out of the body when there is none, so a first join and a repeated one are
  // told apart as the page's requests are.
  const auto join = [&](int seat, const std::string& peer, const std::string& leaving = {}) {
    THttpRequest request = Post("/k7m2p9x3/api/join", "{\"seat\":" + std::to_string(seat) +
                                                           (leaving.empty() ? "" : ",\"pass\":\"" + leaving + "\"") + "}");
    request.Peer = peer;
    return TClassProtocol(seats).Answer(request);
  };
  // A class of forty behind one address, each joining twice (a reload, a wrong name).
  std::vector<std::string> passes;
  // Every seat is joined twice, the second time with the pass just given, which makes 2 * kSeats
  // accepted joins from one address. None of them may meet the bound.
  for (int seat = 1; seat <= TClassroom::kSeats; ++seat) {
    const THttpResponse first = join(seat, "10.0.0.1");
    ASSERT_EQ(first.Status, 200) << seat;
    const std::string pass = *TJson::Parse(first.Body)->Find("pass")->String();
    ASSERT_EQ(join(seat, "10.0.0.1", pass).Status, 200) << seat;
  }
  // Refused ones count too: a device tapping a taken name is held up as well.
  for (int joins = 2 * TClassroom::kSeats; joins < static_cast<int>(TClassroom::kJoinBurst); ++joins)
    ASSERT_EQ(join(1, "10.0.0.1").Status, 409) << joins;
  const THttpResponse bounded = join(1, "10.0.0.1");
  EXPECT_EQ(bounded.Status, 429);
  EXPECT_GT(bounded.RetryAfterSeconds, 0);
  // Here 409 is the good outcome: the request got past the bound on joins and was refused for the
  // taken seat alone.
  EXPECT_EQ(join(1, "10.0.0.2").Status, 409) << "another address is not held up";
  // A second gives back room for one join but not for two: the first request reaches the seat and
  // gets 409, the second is held up again with 429.
  Time += 1s;
  EXPECT_EQ(join(1, "10.0.0.1").Status, 409);
  EXPECT_EQ(join(1, "10.0.0.1").Status, 429);
}

// A change that the page offers no button for, from where the pupil stands after the
// changes before it.
struct TNoButtonCase {
  // Becomes part of the test's name in GoogleTest, which takes only letters, digits and
  // underscores there, so no spaces.
  const char* Name;
  // Changes sent first, in this order from step 0, and each of them must be accepted. Empty means
  // the pupil has just joined.
  std::vector<std::string> Before;
  // The change that must be refused. The first word is the action in the request, and a second
  // word, as in "mark right", picks the answers sent with it.
  std::string Action;
};

// Joins the fixture's class and helpers with a case as the parameter, so each case starts from a
// fresh class.
class NoButtonTest : public ClassFixture, public ::testing::WithParamInterface<TNoButtonCase> {};

// Refused, and the sitting, its step and the records stay as they were; the next round,
// which the page always offers, is still taken.
TEST_P(NoButtonTest, IsRefusedAndChangesNothing) {
  const TAskedValues asked = FirstAsked();
  std::vector<std::string> allRight, allWrong(6, Written("999"));
  for (int value : asked) allRight.push_back(Written(std::to_string(value)));
  // Compares the whole text, not just the first word. A retry or next matches neither and goes
  // without answers.
  const auto more = [&](const std::string& action) {
    if (action == "mark right") return Answers(allRight);
    if (action == "mark wrong") return Answers(allWrong);
    return std::string();
  };
  // "mark wrong" becomes "mark". For "retry" find gives npos, and substr then takes the whole
  // text, so no case of its own is needed.
  const auto sent = [](const std::string& action) { return action.substr(0, action.find(' ')); };
  const std::string pass = Join(1);
  // Counts the accepted changes and so equals the sitting's step. After "mark wrong" and "retry",
  // sent from 0 and 1, it is 2.
  long long step = 0;
  for (const std::string& action : GetParam().Before) ASSERT_EQ(Send(sent(action), pass, step++, more(action)).Status, 200);
  const std::string before = Protocol.Answer(Get("/k7m2p9x3/api/sitting", pass)).Body;
  const std::size_t records = Records.size();
  // Sent from the step the sitting is at, so the 409 comes from the change itself and not from an
  // outdated step.
  EXPECT_EQ(Send(sent(GetParam().Action), pass, step, more(GetParam().Action)).Status, 409);
  EXPECT_EQ(Protocol.Answer(Get("/k7m2p9x3/api/sitting", pass)).Body, before);
  EXPECT_EQ(Records.size(), records);
  // Uses the same step as the refused change. It would not be accepted as a new change if the
  // refusal had moved the sitting on.
  EXPECT_EQ(Send("next", pass, step).Status, 200);
}

// The lambda names each test after its case instead of its index, so a failure says which
// situation it was.
INSTANTIATE_TEST_SUITE_P(
    ChangesNoButtonGives, NoButtonTest,
    ::testing::Values(TNoButtonCase{"RetryBeforeMarking", {}, "retry"},
                      TNoButtonCase{"RetryWithAllRight", {"mark right"}, "retry"},
                      TNoButtonCase{"RetryTwice", {"mark wrong", "retry"}, "retry"},
                      TNoButtonCase{"MarkWithAllRight", {"mark right"}, "mark right"},
                      TNoButtonCase{"MarkWithAllWrong", {"mark wrong"}, "mark wrong"}),
    [](const auto& info) { return std::string(info.param.Name); });

// One request and the status it must get. The name is printed when the check fails, as all cases
// run in one test.
struct TBadCase {
  const char* Name;
  THttpRequest Request;
  int Status;
};

TEST_F(ClassFixture, EveryBadRequestIsRefusedAndChangesNothing) {
  const std::string pass = Join(1);
  const std::string before = Protocol.Answer(Get("/k7m2p9x3/api/sitting", pass)).Body;
  // Sends the pupil's valid pass, so that these cases are refused for their path, body or type and
  // not with 401 for the pass.
  const auto post = [&](const std::string& path, const std::string& body) { return Post(path, body, pass); };
  THttpRequest notJson = post("/k7m2p9x3/api/mark", "{\"step\":0}");
  notJson.ContentType = "text/plain";
  // Six empty answers are the right number for a reading round. In the case that uses them nothing
  // but the pass is wrong.
  const std::string six = Answers({"{}", "{}", "{}", "{}", "{}", "{}"});
  const std::string longText(65, '1');
  // Each request is meant to have one fault, and the status tells which check caught it: 404 for
  // the address, 405 for the method, 415 for the type, 401 for the pass and 400 for the content.
  // The largest seat has twenty digits and does not fit a 64-bit integer, so it must be refused as
  // a number too, not cut down to some seat.
  const TBadCase cases[] = {
      {"no code", Get("/api/sitting", pass), 404},
      {"a wrong code", Get("/k7m2p9x4/api/sitting", pass), 404},
      {"a code too short", Get("/k7m2p9x/", pass), 404},
      {"another file", Get("/k7m2p9x3/../../etc/passwd", pass), 404},
      {"a path past a file", Get("/k7m2p9x3/page.js/../../x", pass), 404},
      {"an encoded path", Get("/k7m2p9x3/%2e%2e/api/sitting", pass), 404},
      {"a file not served", Get("/k7m2p9x3/favicon.ico", pass), 404},
      {"a wrong method", Get("/k7m2p9x3/api/mark", pass), 405},
      {"posting the page", post("/k7m2p9x3/", ""), 405},
      {"not JSON", notJson, 415},
      {"malformed JSON", post("/k7m2p9x3/api/mark", "{\"step\":0,"), 400},
      {"no step", post("/k7m2p9x3/api/mark", "{}" ), 400},
      {"a step as text", post("/k7m2p9x3/api/mark", "{\"step\":\"0\"}"), 400},
      {"no answers", post("/k7m2p9x3/api/mark", "{\"step\":0}"), 400},
      {"five answers", post("/k7m2p9x3/api/mark", "{\"step\":0" + Answers({"{}", "{}", "{}", "{}", "{}"}) + "}"), 400},
      {"a chosen reading", post("/k7m2p9x3/api/mark", "{\"step\":0" + Answers({Chosen(3), "{}", "{}", "{}", "{}", "{}"}) + "}"), 400},
      {"an answer too long", post("/k7m2p9x3/api/mark", "{\"step\":0" + Answers({Written(longText), "{}", "{}", "{}", "{}", "{}"}) + "}"), 400},
      {"an answer as a number", post("/k7m2p9x3/api/mark", "{\"step\":0" + Answers({"{\"text\":5}", "{}", "{}", "{}", "{}", "{}"}) + "}"), 400},
      {"a word of its own", post("/k7m2p9x3/api/mark", "{\"step\":0" + Answers({"{\"x\":1}", "{}", "{}", "{}", "{}", "{}"}) + "}"), 400},
      {"an answer that is no object", post("/k7m2p9x3/api/mark", "{\"step\":0" + Answers({"[]", "{}", "{}", "{}", "{}", "{}"}) + "}"), 400},
      {"another pupil's pass", Post("/k7m2p9x3/api/mark", "{\"step\":0" + six + "}", "pass7"), 401},
      {"no pass", Post("/k7m2p9x3/api/next", "{\"step\":0}", ""), 401},
      {"seat 0", post("/k7m2p9x3/api/join", "{\"seat\":0}"), 400},
      {"seat 4 of three", post("/k7m2p9x3/api/join", "{\"seat\":4}"), 400},
      {"a seat as text", post("/k7m2p9x3/api/join", "{\"seat\":\"1\"}"), 400},
      {"a seat too large", post("/k7m2p9x3/api/join", "{\"seat\":99999999999999999999}"), 400},
  };
  // The body must be JSON for every refusal, even for addresses that would otherwise give a page
  // or a file.
  for (const TBadCase& c : cases) {
    const THttpResponse refused = Protocol.Answer(c.Request);
    EXPECT_EQ(refused.Status, c.Status) << c.Name << ": " << refused.Body;
    EXPECT_EQ(refused.ContentType.rfind("application/json", 0), 0u) << c.Name;
  }
  // Checked once after all cases: a change wrongly taken by any of them would show in the sitting,
  // which is still compared with its state right after joining.
  EXPECT_EQ(Protocol.Answer(Get("/k7m2p9x3/api/sitting", pass)).Body, before);
  EXPECT_TRUE(Records.empty());
}

// The closing slash matters because the page names its pictures by relative addresses. From
// "/k7m2p9x3" a browser would look for them beside the code, from "/k7m2p9x3/" below it.
TEST_F(ClassFixture, TheBareAddressLeadsToThePageAndThePageIsTheProgramsOwn) {
  const THttpResponse bare = Protocol.Answer(Get("/k7m2p9x3"));
  EXPECT_EQ(bare.Status, 308);
  EXPECT_EQ(bare.Location, "/k7m2p9x3/");
  const THttpResponse page = Protocol.Answer(Get("/k7m2p9x3/"));
  EXPECT_EQ(page.Status, 200);
  EXPECT_EQ(page.ContentType, "text/html; charset=utf-8");
  EXPECT_NE(page.Body.find("page.js"), std::string::npos);
  // What follows the question mark plays no part in finding the file.
  EXPECT_EQ(Protocol.Answer(Get("/k7m2p9x3/page.js?v=2")).ContentType, "text/javascript; charset=utf-8");
}

// Both choices are made after the pupil has joined. The open round stays a reading one, and the
// new exercise, scale and unit appear together when the next round is drawn.
TEST_F(ClassFixture, TheTeachersChoicesReachEachPupilAtTheirNextRound) {
  const std::string pass = Join(1);
  TSheetSettings celsius = Settings(-20, 50, si02);
  celsius.Unit = {ukSign, "℃"};
  Class.SetSettings(celsius);
  Class.SetExercise(exSet);
  EXPECT_EQ(Text(Sitting(pass), "exercise"), "read");
  const TJson next = *TJson::Parse(Send("next", pass, 0).Body);
  EXPECT_EQ(Text(next, "exercise"), "set");
  EXPECT_EQ(Text(Question(next, 1), "view"), "column");
  EXPECT_EQ(Text(Question(next, 1), "unit"), "℃") << "the page says the column's temperature";
  EXPECT_NE(Text(next.Find("gauges")->Array()->at(0), "target").find("℃"), std::string::npos);
  // The values are copied out of the JSON first, and the loop keeps that vector alive while it
  // runs. An odd value below zero is caught too: -3 % 2 is -1 in C++, which is not 0.
  for (long long value : [&] {
         std::vector<long long> values;
         for (const TJson& v : *next.Find("column")->Find("values")->Array()) values.push_back(*v.Integer());
         return values;
       }())
    EXPECT_EQ(value % 2, 0) << "every place is on a line two degrees apart";
}

// On a scale from -20 to 50 in steps of two, 3 lies between two lines and 52 lies above the top
// though it is even. A written 4 is the wrong kind of answer, and a chosen 4 is taken. All four
// requests name step 0, so the last one also shows that the refused ones did not move the sitting.
TEST_F(ClassFixture, ASetColumnIsTakenOnlyOnALineOfItsScale) {
  Class.SetExercise(exSet);
  Class.SetSettings(Settings(-20, 50, si02));
  const std::string pass = Join(1);
  ASSERT_EQ(Text(Sitting(pass), "exercise"), "set");
  EXPECT_EQ(Send("mark", pass, 0, Answers({Chosen(3), "{}", "{}", "{}", "{}", "{}"})).Status, 400);
  EXPECT_EQ(Send("mark", pass, 0, Answers({Chosen(52), "{}", "{}", "{}", "{}", "{}"})).Status, 400);
  EXPECT_EQ(Send("mark", pass, 0, Answers({Written("4"), "{}", "{}", "{}", "{}", "{}"})).Status, 400);
  const TJson marked = *TJson::Parse(Send("mark", pass, 0, Answers({Chosen(4), "{}", "{}", "{}", "{}", "{}"})).Body);
  EXPECT_NE(Text(Question(marked, 1), "state"), "open");
  EXPECT_EQ(Text(Question(marked, 2), "line"), "ぼうを うごかしましょう");
}

// The seven kinds of answers sent here try the limits one at a time. A point must lie within the
// graph's low and high, the hottest choice runs from 9 to 14, which makes the six choices shown,
// and the weather runs from 0 to 2.
TEST_F(ClassFixture, ADayIsAskedOnTwoPagesAndItsChoicesAreBounded) {
  Class.SetExercise(exDay);
  const std::string pass = Join(1);
  const TJson day = Sitting(pass);
  ASSERT_EQ(Text(day, "exercise"), "day");
  EXPECT_EQ(day.Find("titles")->Array()->size(), 2u);
  EXPECT_EQ(Text(Question(day, 7), "view"), "point");
  // Pages count from 0, so question 7 stands on the second of the two.
  EXPECT_EQ(*Question(day, 7).Find("page")->Integer(), 1);
  EXPECT_EQ(Text(Question(day, 7), "unit"), "度") << "the page says the point's temperature";
  EXPECT_EQ(Text(Question(day, kDayHottestQuestion), "view"), "choice");
  EXPECT_EQ(Question(day, kDayHottestQuestion).Find("choices")->Array()->size(), 6u);
  EXPECT_EQ(Text(Question(day, kDayChangeQuestion), "view"), "blank");
  EXPECT_EQ(Question(day, kDayWeatherQuestion).Find("choices")->Array()->size(), 3u);
  // The graph's limits are read from the sitting, since they belong to the day served, and the
  // points tried are placed just outside and on them.
  const long long low = *day.Find("graph")->Find("low")->Integer(), high = *day.Find("graph")->Find("high")->Integer();
  // Fills three questions and leaves the others empty. The question constants count from 1 and the
  // vector from 0, hence the - 1 at each place.
  const auto answers = [&](int point, int hottest, int weather) {
    std::vector<std::string> all(kDayQuestionCount, "{}");
    all[kDayFirstPoint - 1] = Chosen(point);
    all[kDayHottestQuestion - 1] = Chosen(hottest);
    all[kDayWeatherQuestion - 1] = Chosen(weather);
    return Answers(all);
  };
  const int lowPoint = static_cast<int>(low), highPoint = static_cast<int>(high);
  EXPECT_EQ(Send("mark", pass, 0, answers(lowPoint - 1, 9, 0)).Status, 400);
  EXPECT_EQ(Send("mark", pass, 0, answers(highPoint + 1, 9, 0)).Status, 400);
  EXPECT_EQ(Send("mark", pass, 0, answers(lowPoint, 8, 0)).Status, 400);
  EXPECT_EQ(Send("mark", pass, 0, answers(lowPoint, 15, 0)).Status, 400);
  EXPECT_EQ(Send("mark", pass, 0, answers(lowPoint, 14, 3)).Status, 400);
  EXPECT_EQ(Send("mark", pass, 0, answers(lowPoint, 14, -1)).Status, 400);
  // Every value lies on a limit that is still allowed: the lowest point, 14 and 2. The refused
  // requests left the step at 0, so this mark is taken, and the questions left empty stay open
  // with their prompts.
  const TJson marked = *TJson::Parse(Send("mark", pass, 0, answers(lowPoint, 14, 2)).Body);
  EXPECT_NE(Text(Question(marked, kDayFirstPoint), "state"), "open");
  EXPECT_EQ(Text(Question(marked, kDayFirstPoint + 1), "state"), "open");
  EXPECT_EQ(Text(*marked.Find("graph"), "hint"), "グラフに てんを おきましょう");
  EXPECT_EQ(Text(Question(marked, 1), "line"), "こたえを かきましょう");
}

// With a scale from 100 to 200 no day can be drawn, so the pupil gets a reading round instead of
// an error. The notice tells the pupil to let the teacher know, who can change the settings.
TEST_F(ClassFixture, SettingsThatCannotHoldADayDrawReadingAndSaySo) {
  Class.SetExercise(exDay);
  Class.SetSettings(Settings(100, 200));
  const TJson sitting = Sitting(Join(1));
  EXPECT_EQ(Text(sitting, "exercise"), "read");
  EXPECT_EQ(Text(sitting, "notice"), "いまの せっていでは 1日の 気温の もんだいが つくれません。せんせいに しらせてね。");
}

}  // namespace
