#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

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

// The code page 932 bytes of each UTF-16 unit, asked of iconv once per unit and kept. Handing
// iconv a whole text is no faster, and at every character the code page lacks it redoes the work
// of the text converted so far: a long run of such characters took quadratic time.
constexpr uint16_t kUnknown = 0;
constexpr uint16_t kNoCode = 0xFFFF;  // no double-byte code ends in 0xFF

class Cp932Table {
 public:
  Cp932Table() : codes_(0x10000, kUnknown), to_("CP932", "UTF-16LE") {}

  // ASCII as itself, a single byte b as 0x100 | b (0x00 must differ from "unknown"), a byte pair
  // as lead << 8 | trail, kNoCode when the code page lacks the unit (every lone surrogate half).
  uint16_t Code(char16_t unit) {
    if (unit < 0x80) return unit;
    uint16_t& code = codes_[unit];
    if (code == kUnknown) code = Ask(unit);
    return code;
  }

 private:
  uint16_t Ask(char16_t unit) {
    if (unit >= 0xD800 && unit <= 0xDFFF) return kNoCode;
    iconv(to_.cd, nullptr, nullptr, nullptr, nullptr);
    char in[2] = {char(unit & 0xFF), char(unit >> 8)};
    char out[8];
    char* src = in;
    size_t srcLeft = sizeof in;
    char* dst = out;
    size_t dstLeft = sizeof out;
    if (iconv(to_.cd, &src, &srcLeft, &dst, &dstLeft) == size_t(-1)) return kNoCode;
    const auto byte = [&](int i) { return uint16_t(static_cast<unsigned char>(out[i])); };
    switch (dst - out) {
      case 1: return uint16_t(0x100 | byte(0));
      case 2: return uint16_t(byte(0) << 8 | byte(1));
      default: return kNoCode;
    }
  }

  std::vector<uint16_t> codes_;
  Converter to_;
};

// iconv descriptors are not thread-safe; each thread keeps its own table.
Cp932Table& Table() {
  thread_local Cp932Table table;
  return table;
}

}  // namespace

QByteArray ToCp932(const QString& text) {
  if (IsAscii(text)) return text.toLatin1();
  Cp932Table& table = Table();
  QByteArray out;
  out.reserve(text.size() * 2);
  for (QChar c : text) {
    const uint16_t code = table.Code(c.unicode());
    if (code == kNoCode) out.append('?');
    else if (code < 0x200) out.append(char(code & 0xFF));  // ASCII or a single byte
    else out.append(char(code >> 8)).append(char(code & 0xFF));
  }
  return out;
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
