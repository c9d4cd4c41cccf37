#include <gtest/gtest.h>

#include <QApplication>

#include "platform/fonts.h"
#include "stand_in_opener.h"

// Every test binary runs with a QApplication on the offscreen platform, so window tests can build
// real widgets and logic tests lose nothing. Its desktop opens nothing, as one without a browser
// or a program for text files: no test starts the real desktop's programs.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kt::InstallFontSubstitutions();
  const kt::testing_fixture::StandInOpener opensNothing(4);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
