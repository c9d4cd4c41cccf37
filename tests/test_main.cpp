#include <gtest/gtest.h>

#include <QApplication>

#include "platform/fonts.h"

// Every test binary runs with a QApplication on the offscreen platform, so window tests can build
// real widgets and logic tests lose nothing.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kt::InstallFontSubstitutions();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
