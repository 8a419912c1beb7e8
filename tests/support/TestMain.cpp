#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "Application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // What the windows under test keep of a pupil or a class stays in the run's own folder,
  // never in the user's.
  const QTemporaryDir ownData;
  qputenv("XDG_DATA_HOME", ownData.path().toUtf8());
  QApplication app(argc, argv);
  TApplication application;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
