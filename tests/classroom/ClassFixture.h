#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClassProtocol.h"
#include "Classroom.h"
#include "Json.h"

// A class of three on a pinned clock and pinned seeds, asked as a pupil's page asks it.
class ClassFixture : public ::testing::Test {
 public:
  static TSheetSettings Settings(int low = -20, int high = 50, TTypeScaleInterval lines = si01) {
    TSheetSettings settings;
    settings.Looks.ValueMin = low;
    settings.Looks.ValueMax = high;
    settings.Looks.TypeScaleInterval = lines;
    settings.Rule = {low, high, 1};
    settings.Summary = "目盛 " + std::to_string(low) + "～" + std::to_string(high);
    return settings;
  }

 protected:
  ClassFixture() : Class("k7m2p9x3", {"あべ ゆうと", "いとう はな", "うえだ れん"}, Environment()) {
    Class.SetSettings(Settings());
    Class.OnRecord = [this](const TUnkeptRound& round) { Records.push_back(round.Record); };
  }

  TClassEnvironment Environment() {
    return {[this] { return ++Seeds; }, [] { return std::string("2026-12-17T10:00:00+09:00"); },
            [this] { return "pass" + std::to_string(++Passes); }, [this] { return Time; }};
  }

  static THttpRequest Get(const std::string& path, const std::string& pass = {}) {
    THttpRequest request;
    request.Method = "GET";
    request.Target = path;
    request.Pupil = pass;
    request.Peer = "192.168.1.40";
    request.UserAgent = "Mozilla/5.0 (X11; CrOS x86_64 14541.0.0) AppleWebKit/537.36 Chrome/120.0 Safari/537.36";
    return request;
  }
  static THttpRequest Post(const std::string& path, const std::string& body, const std::string& pass = {}) {
    THttpRequest request = Get(path, pass);
    request.Method = "POST";
    request.ContentType = "application/json";
    request.Body = body;
    return request;
  }

  // A device's tap on a seat, from its address, leaving the seat of `leaving` if any.
  TJoined TryJoin(int seat, const std::string& peer = "192.168.1.40", const std::string& leaving = {}) {
    return Class.Join(seat, {leaving, peer, Get({}).UserAgent});
  }
  // The pass of a pupil who tapped their seat.
  std::string Join(int seat, const std::string& peer = "192.168.1.40", const std::string& leaving = {}) {
    const TJoined joined = TryJoin(seat, peer, leaving);
    EXPECT_EQ(joined.Refused, cfNone) << seat;
    return joined.Pass;
  }
  TJson Sitting(const std::string& pass) {
    const THttpResponse shown = Protocol.Answer(Get("/k7m2p9x3/api/sitting", pass));
    EXPECT_EQ(shown.Status, 200) << shown.Body;
    return *TJson::Parse(shown.Body);
  }
  // A picture as the page fetches it, by its address under the class's page.
  THttpResponse Picture(const std::string& address) { return Protocol.Answer(Get("/k7m2p9x3/" + address)); }
  static long long Step(const TJson& sitting) { return *sitting.Find("step")->Integer(); }
  static const TJson& Question(const TJson& sitting, int question) {
    return sitting.Find("questions")->Array()->at(static_cast<std::size_t>(question - 1));
  }
  static std::string Text(const TJson& json, const std::string& key) { return *json.Find(key)->String(); }

  // A change sent as the page sends it.
  THttpResponse Send(const std::string& action, const std::string& pass, long long step, const std::string& more = {}) {
    return Protocol.Answer(Post("/k7m2p9x3/api/" + action, "{\"step\":" + std::to_string(step) + more + "}", pass));
  }
  // A written answer as a page sends it.
  static std::string Written(const std::string& text) { return "{\"text\":\"" + text + "\"}"; }
  // The answers as a page sends them: texts for written questions, values for chosen ones.
  static std::string Answers(const std::vector<std::string>& answers) {
    std::string list;
    for (const std::string& answer : answers) list += std::string(list.empty() ? "" : ",") + answer;
    return ",\"responses\":[" + list + "]";
  }

  std::chrono::steady_clock::time_point Time{std::chrono::hours(1)};
  std::uint64_t Seeds = 0;
  int Passes = 0;
  TClassroom Class;
  TClassProtocol Protocol{Class};
  std::vector<TRoundRecord> Records;
};
