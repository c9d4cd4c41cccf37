#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

namespace kt {

inline constexpr char16_t kNetRankingFileName[] = u"QZlkg.csv";

// One line of a ranking section, its three fields as the site wrote them (never trimmed).
struct RankingRow {
  QString RowName;
  QString RowValue;
  QString RowLevel;  // everything after the second comma
  double Value = 0;  // LeadingNumber of RowValue, read once
};

// The downloaded national ranking: the overall section by points, then one section per mode by
// best time, each best first.
struct RankingFile {
  static constexpr int kSectionCount = 5;
  // Each table holds 19999 rows with the user's two among them.
  static constexpr int kMaxParticipants = 19997;
  // Far above what the site writes (five sections of 19997 short lines); a bigger file is refused
  // before anything is decoded.
  static constexpr qsizetype kMaxBytes = 32 * 1024 * 1024;

  QString RankingDate;  // the header line's first 8 characters
  std::array<std::vector<RankingRow>, kSectionCount> Sections;

  int ParticipantCount() const { return int(Sections[0].size()); }
};

struct RankingParse {
  bool ok = false;
  QString message;  // for the user when !ok
  RankingFile file;
};

// The numeric value of a text's leading number, blanks ignored; 0 for a text without one. `whole`
// receives whether the text is nothing but that number.
double LeadingNumber(const QString& text, bool* whole = nullptr);

// Reads the file's bytes (code page 932, CR LF). Each section must end with a "--" line within the
// participants it may hold, every row must have two commas and a number as its value (a positive
// one in a mode section); otherwise the whole file is refused with a message naming the line, so
// that no row lands in the wrong section.
RankingParse ParseRankingFile(const QByteArray& bytes);

// Reads "QZlkg.csv" from the folder; a missing one and one that is there but cannot be read are
// told apart in the message.
RankingParse ReadRankingFile(const QString& programFolder);

}  // namespace kt
