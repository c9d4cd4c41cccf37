/*
 * Builds and appends the ranking memo. MemoHeader formats the dated header line. PlanMemo compares
 * the two summary lines with the ones last written and decides which lines to append. WriteMemo
 * appends those bytes and only then updates the caller's last-written cells. PlanMemo must run
 * before WriteMemo with the same summaries, since the plan's flags say which cells WriteMemo
 * copies.
 */
#include "ranking/ranking_memo.h"

#include <QDateTime>
#include <QFileInfo>

#include "platform/cp932.h"
#include "platform/date_format.h"

namespace kt {
namespace {

// Each memo line is CP932 bytes ended by CR LF, whatever the platform's own encoding and line
// ends.
QByteArray Line(const QString& text) { return ToCp932(text) + "\r\n"; }

}  // namespace

QString RankingMemoPath(const QString& programFolder) {
  return JoinPath(programFolder, QString::fromUtf16(kRankingMemoName));
}

QString MemoHeader(const QString& rankingDate, int participantCount, const QDate& today) {
  return QStringLiteral("-------- ランキング更新日：") + rankingDate + QStringLiteral("、参加者：") +
         QString::number(participantCount).rightJustified(4, QLatin1Char(' ')) + QStringLiteral("名、出力日：") +
         FormatStamp(QDateTime(today, QTime(0, 0)), u"yy.mm.dd") + u' ' + QString(45, QLatin1Char('-'));
}

MemoPlan PlanMemo(const QString& header, const QString& currentText, const QString& attainableText,
                  const QString& lastCurrent, const QString& lastAttainable, bool memoExists) {
  MemoPlan plan;
  plan.setCurrent = currentText != lastCurrent;
  plan.setAttainable = attainableText != lastAttainable;
  // whole covers the case where nothing changed but the memo file is gone: the header and both
  // lines are written again.
  const bool whole = !plan.setCurrent && !plan.setAttainable && !memoExists;
  // Unchanged summaries with the file present leave bytes empty, which WriteMemo reads as nothing
  // to write.
  if (!plan.setCurrent && !plan.setAttainable && !whole) return plan;
  plan.bytes = Line(QString()) + Line(header);
  if (plan.setCurrent || whole) plan.bytes += Line(QStringLiteral("カレント") + currentText);
  if (plan.setAttainable || whole) plan.bytes += Line(QStringLiteral("到達可能") + attainableText);
  return plan;
}

SaveResult WriteMemo(const QString& path, const MemoPlan& plan, const QString& currentText,
                     const QString& attainableText, QString& lastCurrent, QString& lastAttainable) {
  if (plan.bytes.isEmpty()) return {};
  SaveResult result = AppendToFile(path, plan.bytes);
  // On a failed append both cells keep their old values, so the next plan yields the same lines
  // again.
  if (!result.ok) return result;
  // On a whole rewrite both flags are false, so neither cell changes; the summaries already equal
  // them.
  if (plan.setCurrent) lastCurrent = currentText;
  if (plan.setAttainable) lastAttainable = attainableText;
  return result;
}

}  // namespace kt
