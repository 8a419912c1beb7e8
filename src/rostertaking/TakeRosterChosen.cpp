/*
 * Leads the teacher from a roster file to a class list in the results folder: choose the file,
 * read it, choose a class, write it. Reading and writing run on a worker thread while the window
 * keeps painting. Cancelling ends it silently and a failure with a notice, both returning nothing.
 */
#include "TakeRosterChosen.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <thread>

#include "ChooseFile.h"
#include "ChooseItem.h"
#include "RosterFile.h"
#include "RosterImport.h"
#include "UiThread.h"

namespace {

// A class of a roster as the teacher chooses it.
std::string ClassChoice(const TRosterClass& listed) {
  // Pupils who left aren't counted: 30 listed with 2 gone shows 28人.
  const auto pupils = std::count_if(listed.Pupils.begin(), listed.Pupils.end(), [](const TRosterPupil& p) { return !p.Left; });
  return listed.School + "　" + listed.Year + "　" + listed.Title + "（" + std::to_string(pupils) + "人）";
}

}  // namespace

void RunAwayFromWindow(const std::function<void()>& work) {
  std::atomic<bool> done = false;
  std::thread worker([&] {
    work();
    done = true;
  });
  // The second limits one wait, not the work: the loop goes on until done is set. The join then
  // makes it certain that the worker no longer uses these locals.
  while (!WaitWhilePainting([&] { return done.load(); }, std::chrono::seconds(1))) {
  }
  worker.join();
}

std::optional<TResultStore::TClassList> TakeRosterChosen(TForm& window, const std::filesystem::path& folder) {
  const auto file = ChooseFile(window, "学校の 名簿を 選ぶ", "名簿 (*.zip *.csv);;すべての ファイル (*)");
  if (!file) return std::nullopt;
  TRosterRead roster;
  RunAwayFromWindow([&] { roster = ReadRosterFile(*file); });
  if (!roster.Why.empty()) {
    std::cerr << "vennicort02: " << roster.Why << '\n';
    window.ShowNotice("この ファイルは 名簿として 読めません。学校の システムから 書き出しなおしてください。");
    return std::nullopt;
  }
  // A roster with one class is taken without asking.
  std::size_t chosen = 0;
  if (roster.Classes.size() > 1) {
    std::vector<std::string> choices;
    for (const TRosterClass& listed : roster.Classes) choices.push_back(ClassChoice(listed));
    const auto choice = ChooseItem(window, "この フォルダの クラスを 選んでください。", choices, "よみこむ", "やめる");
    if (!choice) return std::nullopt;
    chosen = *choice;
  }
  const TRosterClass& taken = roster.Classes[chosen];
  std::string failure;
  TResultStore::TClassList list;
  RunAwayFromWindow([&] {
    failure = TakeRoster(folder, taken);
    // Read back from the folder, so the caller gets the list as the store reads it.
    if (failure.empty()) list = TResultStore(folder).ReadClassList();
  });
  if (!failure.empty()) {
    std::cerr << "vennicort02: " << failure << '\n';
    window.ShowNotice("名簿を この フォルダに 書けません。フォルダの 場所と 権限を たしかめてください。");
    return std::nullopt;
  }
  window.ShowNotice(taken.Title + "の 名簿を よみこみました。");
  return list;
}
