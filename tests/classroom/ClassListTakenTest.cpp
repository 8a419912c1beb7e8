#include <algorithm>

#include "ClassFixture.h"
#include "Thermometer.h"

// The class list that the class takes: the kana its pages may show, and a new list taken
// while the class runs.

namespace {

TRosterPupil Listed(const std::string& name, const std::string& kana = {}, bool left = false) {
  return {0, name, kana, {}, left};
}

using TOffered = std::vector<std::pair<int, std::string>>;

// A class of two named in kanji, asked as a page asks it.
class ClassListFixture : public ClassFixture {
 protected:
  // Seats and names as the page is offered them.
  static TOffered Offered(TClassProtocol& protocol) {
    const TJson list = *TJson::Parse(protocol.Answer(Get("/k7m2p9x3/api/class")).Body);
    TOffered offered;
    for (const TJson& pupil : *list.Find("pupils")->Array())
      offered.emplace_back(static_cast<int>(*pupil.Find("seat")->Integer()), *pupil.Find("name")->String());
    return offered;
  }
  ClassListFixture() { Named.OnRecord = [this](const TUnkeptRound& round) { Records.push_back(round.Record); }; }

  std::string SittingName(const std::string& pass) {
    const THttpResponse shown = NamedProtocol.Answer(Get("/k7m2p9x3/api/sitting", pass));
    EXPECT_EQ(shown.Status, 200) << shown.Body;
    return Text(*TJson::Parse(shown.Body), "pupil");
  }
  // Marks the pupil's first round, every answer written, so that it is kept.
  void MarkFirstRound(const std::string& pass) {
    const std::vector<std::string> answers(kGaugeCount, Written("0"));
    const THttpResponse marked = NamedProtocol.Answer(
        Post("/k7m2p9x3/api/mark", "{\"step\":0" + Answers(answers) + "}", pass));
    ASSERT_EQ(marked.Status, 200) << marked.Body;
  }
  std::string JoinNamed(int seat) {
    const TJoined joined = Named.Join(seat, {{}, "192.168.1.41", Get({}).UserAgent});
    EXPECT_EQ(joined.Refused, cfNone) << seat;
    return joined.Pass;
  }

  TClassroom Named{"k7m2p9x3", {"安部 悠斗", "伊藤 花"}, Environment()};
  TClassProtocol NamedProtocol{Named};
};

struct TKanaCase {
  const char* Kana;  // the first pupil's kana on the list; the second has none
  bool KanaNames;
  const char* Shown;  // the first pupil's name on the pages
};

class KanaNamesTest : public ClassListFixture, public ::testing::WithParamInterface<TKanaCase> {};

TEST_P(KanaNamesTest, ThePagesShowTheKanaWhereAskedAndTheRecordsKeepTheName) {
  const TKanaCase& given = GetParam();
  Named.TakeClassList({Listed("安部 悠斗", given.Kana), Listed("伊藤 花")});
  TSheetSettings settings = Settings();
  settings.KanaNames = given.KanaNames;
  Named.SetSettings(settings);

  const TOffered expected{{1, given.Shown}, {2, "伊藤 花"}};
  EXPECT_EQ(Offered(NamedProtocol), expected);
  const std::string pass = JoinNamed(1);
  EXPECT_EQ(SittingName(pass), given.Shown);
  EXPECT_EQ(Named.Standings()[0].Name, "安部 悠斗");
  MarkFirstRound(pass);
  ASSERT_EQ(Records.size(), 1u);
  EXPECT_EQ(Records[0].Pupil, "安部 悠斗");
}

INSTANTIATE_TEST_SUITE_P(ListAndSetting, KanaNamesTest,
                         ::testing::Values(TKanaCase{"あべ ゆうと", true, "あべ ゆうと"},
                                           TKanaCase{"アベ ユウト", true, "あべ ゆうと"},
                                           TKanaCase{"あべ ゆうと", false, "安部 悠斗"},
                                           TKanaCase{"", true, "安部 悠斗"}));

// Two buttons that read the same could not be told apart: both keep the name.
TEST_F(ClassListFixture, PupilsWhoReadAlikeKeepTheirNames) {
  Named.TakeClassList({Listed("安部 悠斗", "いとう はな"), Listed("伊藤 花", "イトウ ハナ")});
  TSheetSettings settings = Settings();
  settings.KanaNames = true;
  Named.SetSettings(settings);
  EXPECT_EQ(Offered(NamedProtocol), (TOffered{{1, "安部 悠斗"}, {2, "伊藤 花"}}));
}

TEST_F(ClassListFixture, TheSettingReachesAPupilAlreadySeated) {
  Named.TakeClassList({Listed("安部 悠斗", "あべ ゆうと"), Listed("伊藤 花", "いとう はな")});
  const std::string pass = JoinNamed(2);
  EXPECT_EQ(SittingName(pass), "伊藤 花");
  TSheetSettings settings = Settings();
  settings.KanaNames = true;
  Named.SetSettings(settings);
  EXPECT_EQ(SittingName(pass), "いとう はな");
}

TEST_F(ClassListFixture, ANewListMidClassKeepsTheSeatedAddsTheNewAndMarksWhoLeft) {
  const std::string abe = JoinNamed(1);
  const std::string ito = JoinNamed(2);
  MarkFirstRound(ito);
  const long long itoStep = *TJson::Parse(NamedProtocol.Answer(Get("/k7m2p9x3/api/sitting", ito)).Body)
                                 ->Find("step")
                                 ->Integer();

  // 安部 left; 上田 is new and stands first by number.
  Named.TakeClassList({Listed("上田 蓮", "うえだ れん"), Listed("伊藤 花", "いとう はな"), Listed("安部 悠斗", "", true)});

  const TOffered offered{{3, "上田 蓮"}, {2, "伊藤 花"}};
  EXPECT_EQ(Offered(NamedProtocol), offered);
  // The seated keep their sittings, the one who left among them, until the class ends.
  EXPECT_EQ(*TJson::Parse(NamedProtocol.Answer(Get("/k7m2p9x3/api/sitting", ito)).Body)->Find("step")->Integer(),
            itoStep);
  EXPECT_EQ(SittingName(abe), "安部 悠斗");
  const std::vector<TClassStanding> standings = Named.Standings();
  ASSERT_EQ(standings.size(), 3u);
  EXPECT_TRUE(standings[0].Left);
  EXPECT_TRUE(standings[0].Joined);
  EXPECT_FALSE(standings[1].Left);
  EXPECT_EQ(standings[1].Tally.Rounds, 1);
  EXPECT_EQ(standings[2].Name, "上田 蓮");
  EXPECT_FALSE(standings[2].Left);

  // No other device joins as the one who left; their own device still may.
  EXPECT_EQ(Named.Join(1, {{}, "192.168.1.42", Get({}).UserAgent}).Refused, cfSeat);
  EXPECT_EQ(Named.Join(1, {abe, "192.168.1.41", Get({}).UserAgent}).Refused, cfNone);
  // The new pupil joins and their rounds are kept under their name.
  MarkFirstRound(JoinNamed(3));
  ASSERT_EQ(Records.size(), 2u);
  EXPECT_EQ(Records[1].Pupil, "上田 蓮");
}

TEST_F(ClassListFixture, APupilWhoComesBackIsOfferedAgainAtTheirOwnSeat) {
  Named.TakeClassList({Listed("伊藤 花")});
  EXPECT_EQ(Offered(NamedProtocol), (TOffered{{2, "伊藤 花"}}));
  Named.TakeClassList({Listed("安部 悠斗"), Listed("伊藤 花")});
  EXPECT_EQ(Offered(NamedProtocol), (TOffered{{1, "安部 悠斗"}, {2, "伊藤 花"}}));
  EXPECT_FALSE(Named.Standings()[0].Left);
}

TEST_F(ClassListFixture, AListWithNobodyInItChangesNothing) {
  Named.TakeClassList({});
  Named.TakeClassList({Listed("安部 悠斗", "", true)});
  EXPECT_EQ(Offered(NamedProtocol), (TOffered{{1, "安部 悠斗"}, {2, "伊藤 花"}}));
}

TEST_F(ClassListFixture, NumberedSeatsGiveWayToAListAndOneSatInStaysAsLeft) {
  TClassroom seats("k7m2p9x3", {}, Environment());
  TClassProtocol protocol(seats);
  const std::string third = seats.Join(3, {{}, "192.168.1.41", Get({}).UserAgent}).Pass;
  seats.TakeClassList({Listed("安部 悠斗"), Listed("伊藤 花")});

  const TJson list = *TJson::Parse(protocol.Answer(Get("/k7m2p9x3/api/class")).Body);
  EXPECT_EQ(list.Find("named")->Bool(), true);
  const int first = TClassroom::kSeats + 1;
  EXPECT_EQ(Offered(protocol), (TOffered{{first, "安部 悠斗"}, {first + 1, "伊藤 花"}}));
  EXPECT_TRUE(seats.Seen(third));
  EXPECT_TRUE(seats.Standings()[2].Left);
}

TEST_F(ClassListFixture, AClassTakenUpAgainTakesTheListAgainAsItWas) {
  Named.TakeClassList({Listed("上田 蓮", "うえだ れん"), Listed("伊藤 花")});
  std::vector<TUnkeptRound> unkept;
  const auto again = TClassroom::TakeUp(Named.StateText(), Environment(), unkept);
  ASSERT_TRUE(again);
  again->TakeClassList({Listed("上田 蓮", "うえだ れん"), Listed("伊藤 花")});
  TClassProtocol protocol(*again);
  EXPECT_EQ(Offered(protocol), Offered(NamedProtocol));
  EXPECT_EQ(again->Names(), Named.Names());
}

}  // namespace
