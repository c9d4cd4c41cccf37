#include "ranking/ranking_file.h"

#include <QFileInfo>

#include "platform/cp932.h"
#include "platform/file_store.h"

namespace kt {
namespace {

QString FileName() { return QString::fromUtf16(kNetRankingFileName); }

QString Refusal(int lineIndex, const QString& reason) {
  return QStringLiteral("ランキングファイル「%1」の%2行目が読めません（%3）。\n"
                        "ランキングのページからもう一度ダウンロードしてください。")
      .arg(FileName())
      .arg(lineIndex + 1)
      .arg(reason);
}

// The file's lines, CR LF or bare LF; a last line without an end counts.
std::vector<QByteArray> SplitLines(const QByteArray& bytes) {
  std::vector<QByteArray> lines;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = bytes.size();
    qsizetype len = end - start;
    if (len > 0 && bytes[end - 1] == '\r') --len;
    lines.push_back(bytes.mid(start, len));
    start = end + 1;
  }
  return lines;
}

QString TooLarge() { return QStringLiteral("ランキングファイル「%1」が大きすぎます。").arg(FileName()); }

bool IsEndLine(const QByteArray& line) { return line.startsWith("--"); }

}  // namespace

double LeadingNumber(const QString& text, bool* whole) {
  QString s = text;
  s.remove(QLatin1Char(' '));
  s.remove(QLatin1Char('\t'));
  // The longest prefix that reads as a plain decimal number.
  qsizetype i = 0;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
  const qsizetype digitsFrom = i;
  while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i;
  bool anyDigit = i > digitsFrom;
  if (i < s.size() && s[i] == u'.') {
    const qsizetype fractionFrom = ++i;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i;
    anyDigit = anyDigit || i > fractionFrom;
  }
  if (whole) *whole = anyDigit && i == s.size();
  if (!anyDigit) return 0;
  bool ok = false;
  const double value = QStringView(s).left(i).toDouble(&ok);
  return ok ? value : 0;
}

RankingParse ParseRankingFile(const QByteArray& bytes) {
  RankingParse result;
  if (bytes.size() > RankingFile::kMaxBytes) {
    result.message = TooLarge();
    return result;
  }
  const std::vector<QByteArray> lines = SplitLines(bytes);
  if (lines.empty()) {
    result.message = Refusal(0, QStringLiteral("ファイルが空です"));
    return result;
  }
  RankingFile& file = result.file;
  file.RankingDate = FromCp932(lines[0]).left(8);

  size_t next = 1;
  for (int section = 0; section < RankingFile::kSectionCount; ++section) {
    std::vector<RankingRow>& rows = file.Sections[size_t(section)];
    // The overall section sets how many rows each mode section may have.
    const size_t limit = section == 0 ? size_t(RankingFile::kMaxParticipants) : size_t(file.ParticipantCount());
    for (;;) {
      if (next >= lines.size()) {
        result.message = Refusal(int(next), QStringLiteral("ファイルが途中で終わっています"));
        return result;
      }
      const QByteArray& line = lines[next];
      if (IsEndLine(line)) break;
      if (rows.size() == limit) {
        result.message = Refusal(int(next), section == 0 ? QStringLiteral("参加者が多すぎます")
                                                         : QStringLiteral("区切りの「--」がありません"));
        return result;
      }
      const QString text = FromCp932(line);
      const qsizetype first = text.indexOf(QLatin1Char(','));
      const qsizetype second = first < 0 ? -1 : text.indexOf(QLatin1Char(','), first + 1);
      if (second < 0) {
        result.message = Refusal(int(next), QStringLiteral("区切りの「,」が足りません"));
        return result;
      }
      RankingRow row{text.left(first), text.mid(first + 1, second - first - 1), text.mid(second + 1)};
      bool whole = false;
      const double value = LeadingNumber(row.RowValue, &whole);
      // A mode's speed statistics divide by the time.
      if (!whole || (section > 0 && !(value > 0))) {
        result.message = Refusal(int(next), QStringLiteral("数値ではありません"));
        return result;
      }
      rows.push_back(std::move(row));
      ++next;
    }
    ++next;  // the end line
  }
  result.ok = true;
  return result;
}

RankingParse ReadRankingFile(const QString& programFolder) {
  const QString path = JoinPath(programFolder, FileName());
  const QFileInfo info(path);
  if (info.exists() && info.size() > RankingFile::kMaxBytes) {
    RankingParse huge;
    huge.message = TooLarge();
    return huge;
  }
  std::optional<QByteArray> bytes = ReadWholeFile(path);
  if (!bytes) {
    RankingParse missing;
    missing.message = QStringLiteral("ランキングファイル「%1」が見つかりません。").arg(FileName());
    return missing;
  }
  return ParseRankingFile(*bytes);
}

}  // namespace kt
