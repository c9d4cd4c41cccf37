// The settings file is read at every start and may have been edited by hand: any bytes must read
// into values within their ranges, and what was read must write and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/settings_file.h"
#include "core/shared_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  kt::SharedState first;
  kt::DecodeSettings(bytes, kt::kSettingsLineCount, first);
  const QByteArray written = kt::EncodeSettings(first);
  kt::SharedState second;
  kt::DecodeSettings(written, kt::kSettingsLineCount, second);
  if (kt::EncodeSettings(second) != written) std::abort();
  return 0;
}
