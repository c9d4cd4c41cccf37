#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/file_store.h"

namespace kt::testing_fixture {

// A file of tests/data/records/, whole; a missing fixture fails the test that asked for it.
inline QByteArray RecordFixture(const char* name) {
  auto bytes = ReadWholeFile(QStringLiteral(KT_TEST_DATA_DIR "/records/") + QLatin1String(name));
  EXPECT_TRUE(bytes.has_value()) << name;
  return bytes.value_or(QByteArray());
}

// The state of a program whose folder is `folder`, every option as at a first start.
inline SharedState StateIn(const QString& folder) {
  SharedState state;
  state.ProgramFolder = folder;
  return state;
}

// The lines of a CP932 text file written with CR LF.
inline QStringList Cp932Lines(const QByteArray& bytes) { return FromCp932(bytes).split(QStringLiteral("\r\n")); }

}  // namespace kt::testing_fixture
