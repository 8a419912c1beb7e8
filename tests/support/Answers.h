#pragma once

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QtTest/QTest>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

// Answers the menus and dialogs that the window opens, in order, one step each, from a
// timer that keeps running inside their event loops. A step returns false while its
// menu or dialog is not there yet. A step still waiting after ten seconds closes
// whatever is open, so that a wrong turn fails the test instead of hanging it.
class Answers {
 public:
  explicit Answers(std::vector<std::function<bool()>> steps) : FSteps(std::move(steps)) {
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Next(); });
    FTimer.start(5);
    FClock.start();
  }
  bool AllGiven() const { return FNext == FSteps.size(); }

 private:
  void Next() {
    if (FBusy || AllGiven()) return;
    FBusy = true;
    if (FSteps[FNext]()) {
      ++FNext;
      FClock.restart();
    } else if (FClock.hasExpired(10000)) {
      if (QWidget* open = QApplication::activePopupWidget()) open->close();
      if (QWidget* open = QApplication::activeModalWidget()) open->close();
    }
    FBusy = false;
  }
  std::vector<std::function<bool()>> FSteps;
  std::size_t FNext = 0;
  bool FBusy = false;
  QTimer FTimer;
  QElapsedTimer FClock;
};

// Chooses a path in the file dialog, after noting what it proposed.
inline std::function<bool()> AnswerFileDialog(const QString& path, QString* proposed = nullptr) {
  return [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return false;
    if (proposed)
      *proposed = QDir(dialog->directory()).filePath(dialog->findChild<QLineEdit*>("fileNameEdit")->text());
    dialog->selectFile(path);
    QTest::keyClick(dialog->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    return true;
  };
}
