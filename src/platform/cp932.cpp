#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace kt {
namespace {

// iconv descriptors are not thread-safe; each thread keeps its own pair.
struct Converter {
  iconv_t cd;
  Converter(const char* to, const char* from) : cd(iconv_open(to, from)) {
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert to/from CP932");
  }
  ~Converter() { iconv_close(cd); }
};

// Converts one buffer; an unconvertible or broken sequence is replaced by `bad` and skipped by `skip` bytes.
QByteArray Convert(iconv_t cd, const QByteArray& in, const QByteArray& bad, int skip) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  QByteArray out;
  out.reserve(in.size() * 2 + 8);
  char* src = const_cast<char*>(in.constData());
  size_t srcLeft = size_t(in.size());
  char buffer[1024];
  while (srcLeft > 0) {
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, int(dst - buffer));
    if (r == size_t(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL (truncated input): replace and step over the bad unit.
      out.append(bad);
      size_t step = std::min<size_t>(size_t(skip), srcLeft);
      src += step;
      srcLeft -= step;
    }
  }
  char* dst = buffer;
  size_t dstLeft = sizeof buffer;
  iconv(cd, nullptr, nullptr, &dst, &dstLeft);
  out.append(buffer, int(dst - buffer));
  return out;
}

// Code page 932 keeps 0x00..0x7F as ASCII; most record strings (letters, codes, dates) are that.
bool IsAscii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x80) return false;
  return true;
}

bool IsAscii(const QByteArray& bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

QByteArray ToCp932(const QString& text) {
  if (IsAscii(text)) return text.toLatin1();
  thread_local Converter to("CP932", "UTF-16LE");
  QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return Convert(to.cd, utf16, QByteArray("?"), 2);
}

QString FromCp932(const QByteArray& bytes) {
  if (IsAscii(bytes)) return QString::fromLatin1(bytes);
  thread_local Converter from("UTF-16LE", "CP932");
  QByteArray utf16 = Convert(from.cd, bytes, QByteArray("\xFD\xFF", 2), 1);  // U+FFFD
  return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
}

int Cp932Width(const QString& text) { return int(ToCp932(text).size()); }

QString Cp932Left(const QString& text, int width) {
  int used = 0;
  int i = 0;
  for (; i < text.size(); ++i) {
    int n = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
    int w = Cp932Width(text.mid(i, n));
    if (used + w > width) break;
    used += w;
    i += n - 1;
  }
  return text.left(i);
}

}  // namespace kt
