#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Answers.h"
#include "MadeUpClass.h"
#include "Printer.h"
#include "ResultStore.h"
#include "UiThread.h"
#include "UnitResults.h"

// The pupils' table's columns.
enum PupilColumn { kNumber, kName, kRounds, kQuestions, kRight, kPercent };

// The results view over a folder of the test's own.
class ResultsFixture : public ::testing::Test {
 protected:
  ~ResultsFixture() override { ReleasePrinter(); }
  TResultStore Store() const { return TResultStore(Folder.path().toStdString()); }
  std::string PathOf(const std::string& name) const {
    return Folder.filePath(QString::fromStdString(name)).toStdString();
  }
  TFormResults& Open() { return Open(Store().Folder()); }
  TFormResults& Open(const std::filesystem::path& folder) {
    View = std::make_unique<TFormResults>(nullptr, folder);
    View->Show();
    Loaded(*View);
    return *View;
  }
  // Lets the view read its folder in the background to the end.
  static void Loaded(const TFormResults& view) {
    using namespace std::chrono_literals;
    EXPECT_TRUE(WaitWhilePainting([&] { return !view.Loading(); }, 30s)) << "loaded in time";
  }
  // Answers the question that the next step asks, going on or staying.
  static void Answer(bool goOn) {
    QTimer::singleShot(0, [goOn] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_TRUE(box) << "a question is asked";
      for (QAbstractButton* button : box->buttons())
        if ((box->buttonRole(button) == QMessageBox::AcceptRole) == goOn) button->click();
    });
  }
  // Clicks as the teacher does, and lets a reload that the click started end.
  static void Click(TButton* button) {
    static_cast<QPushButton*>(button->Widget())->click();
    if (const auto* view = dynamic_cast<const TFormResults*>(button->Owner())) Loaded(*view);
  }
  // Clicks, and names the file that the click asks for, in the test's folder; the title
  // of the dialog that asked. With no printer at all, printing asks for a PDF file.
  std::string SaveBy(TButton* button, const std::string& name, std::string* title = nullptr) {
    const std::string path = PathOf(name);
    const auto choose = AnswerFileDialog(QString::fromStdString(path));
    Answers answers({[title, choose] {
      const auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog && title) *title = dialog->windowTitle().toStdString();
      return choose();
    }});
    Click(button);
    EXPECT_TRUE(answers.AllGiven()) << "a file was asked for";
    return path;
  }
  // What the view says at its foot for a while.
  std::string Notice() const {
    const auto* notice = View->Widget()->findChild<QLabel*>("Notice");
    return notice && notice->isVisible() ? notice->text().toStdString() : std::string();
  }

  QTemporaryDir Folder;
  std::unique_ptr<TFormResults> View;
};

// The same over a made-up class of 30 who practised four rounds each.
class ResultsView : public ResultsFixture {
 protected:
  ResultsView() {
    const int pupils = 30, rounds = 4;
    for (const TRoundRecord& record : MadeUpClass(pupils, rounds)) EXPECT_EQ(Store().Record(record), "");
  }
};
