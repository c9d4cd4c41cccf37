#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>

#include "platform/file_store.h"

namespace kt {

inline constexpr char16_t kRankingMemoName[] = u"QZmemo.txt";

QString RankingMemoPath(const QString& programFolder);

// "-------- ランキング更新日：<date>、参加者：<count>名、出力日：<yy.mm.dd> ----...".
QString MemoHeader(const QString& rankingDate, int participantCount, const QDate& today);

// What F1 writes: a block when a summary moved since it was last written, or a whole block when
// the memo has gone; the cells take the written summaries only once the bytes are on disk.
struct MemoPlan {
  QByteArray bytes;  // empty: nothing to write
  bool setCurrent = false;
  bool setAttainable = false;
};

MemoPlan PlanMemo(const QString& header, const QString& currentText, const QString& attainableText,
                  const QString& lastCurrent, const QString& lastAttainable, bool memoExists);

// Appends the plan's bytes and, on success, copies the summaries into the two cells.
SaveResult WriteMemo(const QString& path, const MemoPlan& plan, const QString& currentText,
                     const QString& attainableText, QString& lastCurrent, QString& lastAttainable);

}  // namespace kt
