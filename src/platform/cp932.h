#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <QList>
#include <QString>

namespace kt {

// Code page 932 as Windows writes it (not plain Shift_JIS: 〜, －, ② and the like differ).
// A character that code page 932 cannot carry becomes "?".
QByteArray ToCp932(const QString& text);
QString FromCp932(QByteArrayView bytes);

// ToCp932, appended to out: what record writers use, with no text of its own per string.
void AppendCp932(QByteArray& out, QStringView text);

// Bytes that the text takes in code page 932: what fixed-width text columns count.
int Cp932Width(const QString& text);

// The longest prefix of text that fits in width bytes, without splitting a two-byte character.
QString Cp932Left(const QString& text, int width);

// The lines of a decoded text file: cut at each LF, a CR before it dropped. The piece after the
// last LF counts (empty when the file ends with its line end). The views point into text.
QList<QStringView> TextLines(QStringView text);

}  // namespace kt
