// The ranking file is downloaded: any bytes reach its reader. A refusal must carry a message; an
// accepted file must hold no section larger than the overall one allows and only values the view
// can divide by and draw (finite, and above zero in a mode section).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ranking/ranking_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const kt::RankingParse parse = kt::ParseRankingFile(bytes);
  if (!parse.ok) {
    if (parse.message.isEmpty()) std::abort();
    return 0;
  }
  const kt::RankingFile& file = parse.file;
  if (file.RankingDate.size() > 8 || file.ParticipantCount() > kt::RankingFile::kMaxParticipants) std::abort();
  for (size_t section = 0; section < file.Sections.size(); ++section) {
    if (file.Sections[section].size() > size_t(file.ParticipantCount())) std::abort();
    for (const kt::RankingRow& row : file.Sections[section]) {
      if (!std::isfinite(row.Value) || (section > 0 && !(row.Value > 0))) std::abort();
    }
  }
  return 0;
}
