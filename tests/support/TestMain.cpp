#include <gtest/gtest.h>

#include <QApplication>

#include "Application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TApplication application;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
