/*
 * Reads the downloaded ranking file from the program folder and parses it into a header date and
 * five sections of rows. ParseRankingFile splits the bytes into lines kept as views and cuts each
 * row at its first two commas. It decodes each field from code page 932 on its own and reads the
 * value with LeadingNumber. Any bad line stops the parse with a message naming that line, and ok
 * stays false.
 */
#include "ranking/ranking_file.h"

#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <string>

#include "platform/cp932.h"
#include "platform/file_store.h"

namespace kt {
namespace {

QString FileName() { return QString::fromUtf16(kNetRankingFileName); }

QString Refusal(int lineIndex, const QString& reason) {
  // lineIndex counts from 0; the message shows it counted from 1.
  return QStringLiteral("ランキングファイル「%1」の%2行目が読めません（%3）。\n"
                        "ランキングのページからもう一度ダウンロードしてください。")
      .arg(FileName())
      .arg(lineIndex + 1)
      .arg(reason);
}

// The file's lines, CR LF or bare LF; a last line without an end counts. The lines stay views
// into the file's bytes.
std::vector<QByteArrayView> SplitLines(const QByteArray& bytes) {
  std::vector<QByteArrayView> lines;
  lines.reserve(size_t(bytes.count('\n')) + 1);
  const QByteArrayView all(bytes);
  qsizetype start = 0;
  // Empty bytes give no lines, and a final LF adds no empty line after it; a blank line within the
  // file gives an empty view.
  while (start < all.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = all.size();
    qsizetype len = end - start;
    // A CR just before the line end is dropped, also on a last line without an LF.
    if (len > 0 && all[end - 1] == '\r') --len;
    lines.push_back(all.sliced(start, len));
    start = end + 1;
  }
  return lines;
}

// Comma and line end are single bytes that code page 932 never uses inside a two-byte
// character, so a field can be cut from the bytes and decoded on its own.
QString Decode(QByteArrayView bytes) { return FromCp932(QByteArray::fromRawData(bytes.data(), bytes.size())); }

QString TooLarge() { return QStringLiteral("ランキングファイル「%1」が大きすぎます。").arg(FileName()); }

bool IsEndLine(QByteArrayView line) { return line.startsWith("--"); }

}  // namespace

double LeadingNumber(const QString& text, bool* whole) {
  // Blanks are ignored wherever they stand; the longest prefix that reads as a plain decimal
  // number counts.
  std::string number;
  qsizetype i = 0;
  const qsizetype n = text.size();
  const auto peek = [&]() -> char16_t {
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    return i < n ? text[i].unicode() : u'\0';
  };
  const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  const auto takeDigits = [&] {
    bool any = false;
    for (char16_t c = peek(); isDigit(c); c = peek(), any = true) {
      number += char(c);
      ++i;
    }
    return any;
  };
  bool negative = false;
  if (const char16_t c = peek(); c == u'+' || c == u'-') {
    negative = c == u'-';
    ++i;
  }
  bool anyDigit = takeDigits();
  if (peek() == u'.') {
    number += '.';
    ++i;
    anyDigit = takeDigits() || anyDigit;
  }
  // whole needs a digit and nothing but blanks after the number: "12.5x" returns 12.5 with whole
  // false, and "." returns 0 with whole false.
  if (whole) *whole = anyDigit && peek() == u'\0' && i == n;
  if (!anyDigit) return 0;
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // A number outside double's range also returns 0.
  if (error != std::errc() || end != number.data() + number.size()) return 0;
  return negative ? -value : value;
}

RankingParse ParseRankingFile(const QByteArray& bytes) {
  RankingParse result;
  // The size is checked before the bytes are split or decoded.
  if (bytes.size() > RankingFile::kMaxBytes) {
    result.message = TooLarge();
    return result;
  }
  const std::vector<QByteArrayView> lines = SplitLines(bytes);
  if (lines.empty()) {
    result.message = Refusal(0, QStringLiteral("ファイルが空です"));
    return result;
  }
  RankingFile& file = result.file;
  file.RankingDate = Decode(lines[0]).left(8);

  size_t next = 1;
  for (int section = 0; section < RankingFile::kSectionCount; ++section) {
    std::vector<RankingRow>& rows = file.Sections[size_t(section)];
    // The overall section sets how many rows each mode section may have.
    const size_t limit = section == 0 ? size_t(RankingFile::kMaxParticipants) : size_t(file.ParticipantCount());
    // Reserving no more than the number of lines keeps the allocation bounded by the file itself.
    rows.reserve(std::min(limit, lines.size()));
    for (;;) {
      // Running out of lines before a "--" is refused, naming the line after the last.
      if (next >= lines.size()) {
        result.message = Refusal(int(next), QStringLiteral("ファイルが途中で終わっています"));
        return result;
      }
      const QByteArrayView line = lines[next];
      if (IsEndLine(line)) break;
      // The end line is tested before the limit, so a section of exactly limit rows closed by "--"
      // passes.
      if (rows.size() == limit) {
        result.message = Refusal(int(next), section == 0 ? QStringLiteral("参加者が多すぎます")
                                                         : QStringLiteral("区切りの「--」がありません"));
        return result;
      }
      const qsizetype first = line.indexOf(',');
      const qsizetype second = first < 0 ? -1 : line.indexOf(',', first + 1);
      if (second < 0) {
        result.message = Refusal(int(next), QStringLiteral("区切りの「,」が足りません"));
        return result;
      }
      // The third field takes the rest of the line, further commas included.
      RankingRow row{Decode(line.first(first)), Decode(line.sliced(first + 1, second - first - 1)),
                     Decode(line.sliced(second + 1))};
      bool whole = false;
      row.Value = LeadingNumber(row.RowValue, &whole);
      // A mode's speed statistics divide by the time.
      if (!whole || (section > 0 && !(row.Value > 0))) {
        result.message = Refusal(int(next), QStringLiteral("数値ではありません"));
        return result;
      }
      rows.push_back(std::move(row));
      ++next;
    }
    ++next;  // the end line
  }
  // Lines after the fifth end line are not read.
  result.ok = true;
  return result;
}

RankingParse ReadRankingFile(const QString& programFolder) {
  const QString path = JoinPath(programFolder, FileName());
  const QFileInfo info(path);
  // Checking the size on disk first keeps an oversized file from being loaded at all.
  if (info.exists() && info.size() > RankingFile::kMaxBytes) {
    RankingParse huge;
    huge.message = TooLarge();
    return huge;
  }
  std::optional<QByteArray> bytes = ReadWholeFile(path);
  if (!bytes) {
    RankingParse missing;
    // NameIsTaken tells a path that is there but could not be read from one that is absent.
    missing.message = NameIsTaken(path) ? UnreadableFileMessage(path)
                                        : QStringLiteral("ランキングファイル「%1」が見つかりません。").arg(FileName());
    return missing;
  }
  return ParseRankingFile(*bytes);
}

}  // namespace kt
