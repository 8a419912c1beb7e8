#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <future>

#include "ClassKeeping.h"
#include "SmallFile.h"

namespace {

std::string Read(const std::filesystem::path& file) {
  std::string text;
  return ReadSmallFile(file, 1 << 20, text) == frText ? text : "(none)";
}

// What waits for the class to be kept goes on only once the file holds every text given
// before it; the last text given is the one kept.
TEST(ClassKeeping, WhatWaitsGoesOnOnceTheTextIsOnTheDisk) {
  QTemporaryDir data;
  const std::filesystem::path file = data.path().toStdString() + "/classes/k.json";
  TClassKeeping keeping(file);
  std::promise<std::string> seen;
  keeping.AfterKept([] {});  // nothing given: at once
  for (int i = 1; i <= 50; ++i) keeping.Keep("state " + std::to_string(i));
  keeping.AfterKept([&] { seen.set_value(Read(file)); });
  EXPECT_EQ(seen.get_future().get(), "state 50");
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(std::filesystem::status(file.parent_path()).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
}

TEST(ClassKeeping, AClassForgottenLeavesNothingAndIsNotWrittenAgain) {
  QTemporaryDir data;
  const std::filesystem::path file = data.path().toStdString() + "/classes/k.json";
  {
    TClassKeeping keeping(file);
    keeping.Keep("state 1");
    std::promise<void> kept;
    keeping.AfterKept([&] { kept.set_value(); });
    kept.get_future().get();
    keeping.Keep("state 2");
    keeping.Forget();
    keeping.Keep("state 3");
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(std::filesystem::is_empty(file.parent_path()));
}

// Where the folder cannot be made, the failure is told and what waits still goes on.
TEST(ClassKeeping, AWriteThatFailsIsToldAndHoldsNothingUp) {
  QTemporaryDir data;
  const std::filesystem::path blocked = data.path().toStdString() + "/classes";
  {
    std::FILE* stand = std::fopen(blocked.c_str(), "w");
    std::fclose(stand);
  }
  TClassKeeping keeping(blocked / "k.json");
  std::promise<std::string> told;
  keeping.OnFailure = [&](const std::string& why) { told.set_value(why); };
  keeping.Keep("state");
  std::promise<void> went;
  keeping.AfterKept([&] { went.set_value(); });
  went.get_future().get();
  EXPECT_EQ(told.get_future().get().rfind("cannot make ", 0), 0u);
}

}  // namespace
