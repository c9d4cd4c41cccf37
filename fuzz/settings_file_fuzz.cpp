// The settings file is read at every start and may have been edited by hand: any bytes must read
// into values within their ranges, and what was read must write and read back the same. A file
// taken as well formed must give a file that is well formed again, or the next start would refuse
// what the program itself wrote.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/settings_file.h"
#include "core/shared_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  kt::SharedState first;
  kt::DecodeSettings(bytes, kt::kSettingsLineCount, first);
  const QByteArray written = kt::EncodeSettings(first);
  kt::SharedState second;
  kt::DecodeSettings(written, kt::kSettingsLineCount, second);
  if (kt::EncodeSettings(second) != written) std::abort();
  if (kt::WellFormedSettings(bytes, kt::kSettingsLineCount) && !kt::WellFormedSettings(written, kt::kSettingsLineCount))
    std::abort();
  return 0;
}
