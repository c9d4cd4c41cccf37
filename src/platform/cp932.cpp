#include "platform/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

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

// The code page 932 bytes of each UTF-16 unit, asked of iconv once per unit and kept. Handing
// iconv a whole text is no faster, and at every character the code page lacks it redoes the work
// of the text converted so far: a long run of such characters took quadratic time.
constexpr uint16_t kUnknown = 0;
constexpr uint16_t kNoCode = 0xFFFF;  // no double-byte code ends in 0xFF

// One slot per UTF-16 unit or byte pair, all kUnknown. Zeroed by calloc, so the pages of units
// never asked about are never touched and cost no memory: a run asks about a few hundred.
class CodeSlots {
 public:
  CodeSlots() : slots_(static_cast<uint16_t*>(std::calloc(0x10000, sizeof(uint16_t)))) {
    static_assert(kUnknown == 0);
    if (!slots_) throw std::bad_alloc();
  }
  uint16_t& operator[](size_t i) { return slots_.get()[i]; }

 private:
  struct Free {
    void operator()(uint16_t* p) const { std::free(p); }
  };
  std::unique_ptr<uint16_t[], Free> slots_;
};

class Cp932Table {
 public:
  Cp932Table() : to_("CP932", "UTF-16LE") {}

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

  CodeSlots codes_;
  Converter to_;
};

// The text of each byte and byte pair, asked of iconv once and kept, for the same reason: corrupt
// bytes made iconv redo its work at every bad one.
class Cp932Decoder {
 public:
  Cp932Decoder() : from_("UTF-16LE", "CP932") { singles_.fill(kSingleUnknown); }

  // Written into a string of the longest length the bytes can give (one unit per byte), cut once.
  QString Decode(QByteArrayView bytes) {
    const qsizetype n = bytes.size();
    QString out(n, Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(out.data());
    char16_t* const begin = to;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < n;) {
      if (p[i] < 0x80) {
        *to++ = p[i++];
        continue;
      }
      const int32_t single = Single(p[i]);
      if (single != kLead) {
        *to++ = char16_t(single == kSingleNone ? 0xFFFD : single);
        ++i;
        continue;
      }
      const uint16_t pair = i + 1 < n ? Pair(p[i], p[i + 1]) : kNoCode;
      // A lead byte that no trail completes is one bad byte; what follows it is read on its own.
      *to++ = char16_t(pair == kNoCode ? 0xFFFD : pair);
      i += pair == kNoCode ? 1 : 2;
    }
    out.truncate(to - begin);
    return out;
  }

 private:
  static constexpr int32_t kSingleUnknown = -1;
  static constexpr int32_t kSingleNone = -2;
  static constexpr int32_t kLead = -3;

  int32_t Single(unsigned char byte) {
    int32_t& single = singles_[byte];
    if (single == kSingleUnknown) {
      const char in[1] = {char(byte)};
      const auto [result, unit] = Ask(in, 1);
      single = result == 0 ? unit : result == EINVAL ? kLead : kSingleNone;
    }
    return single;
  }

  // Code page 932 pairs stand for BMP characters other than U+0000 and U+FFFF.
  uint16_t Pair(unsigned char lead, unsigned char trail) {
    uint16_t& pair = pairs_[size_t(lead) << 8 | trail];
    if (pair == kUnknown) {
      const char in[2] = {char(lead), char(trail)};
      const auto [result, unit] = Ask(in, 2);
      pair = result == 0 && unit != 0 && unit != kNoCode ? uint16_t(unit) : kNoCode;
    }
    return pair;
  }

  // 0 and the one UTF-16 unit that all the bytes make, or the errno of the failure.
  std::pair<int, int32_t> Ask(const char* bytes, size_t size) {
    iconv(from_.cd, nullptr, nullptr, nullptr, nullptr);
    char in[2];
    std::copy(bytes, bytes + size, in);
    char out[8];
    char* src = in;
    size_t srcLeft = size;
    char* dst = out;
    size_t dstLeft = sizeof out;
    if (iconv(from_.cd, &src, &srcLeft, &dst, &dstLeft) == size_t(-1)) return {errno, 0};
    if (srcLeft != 0 || dst - out != 2) return {EILSEQ, 0};
    return {0, int32_t(static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8)};
  }

  std::array<int32_t, 256> singles_;
  CodeSlots pairs_;
  Converter from_;
};

// iconv descriptors are not thread-safe; each thread keeps its own tables.
Cp932Table& Table() {
  thread_local Cp932Table table;
  return table;
}

Cp932Decoder& Decoder() {
  thread_local Cp932Decoder decoder;
  return decoder;
}

}  // namespace

QByteArray ToCp932(const QString& text) {
  QByteArray out;
  AppendCp932(out, text);
  return out;
}

QString FromCp932(QByteArrayView bytes) {
  // Record files hold thousands of one-letter strings (keys, pattern codes): they point at one
  // static copy each instead of taking an allocation apiece.
  static constexpr auto kAscii = [] {
    std::array<char16_t, 128> letters{};
    for (size_t c = 0; c < letters.size(); ++c) letters[c] = char16_t(c);
    return letters;
  }();
  if (bytes.isEmpty()) return {};
  const auto first = static_cast<unsigned char>(bytes.front());
  if (bytes.size() == 1 && first < 0x80) return QString::fromRawData(reinterpret_cast<const QChar*>(&kAscii[first]), 1);
  return Decoder().Decode(bytes);
}

void AppendCp932(QByteArray& out, QStringView text) {
  // Room for two bytes a unit, written in place, cut once.
  const qsizetype at = out.size();
  out.resize(at + 2 * text.size());
  char* const begin = out.data() + at;
  char* to = begin;
  Cp932Table* table = nullptr;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x80) {
      *to++ = char(u);
      continue;
    }
    if (!table) table = &Table();
    const uint16_t code = table->Code(u);
    if (code == kNoCode) {
      *to++ = '?';
    } else if (code < 0x200) {  // a single byte
      *to++ = char(code & 0xFF);
    } else {
      *to++ = char(code >> 8);
      *to++ = char(code & 0xFF);
    }
  }
  out.truncate(at + (to - begin));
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

QList<QStringView> TextLines(QStringView text) {
  QList<QStringView> lines = text.split(u'\n');
  for (QStringView& line : lines)
    if (line.endsWith(u'\r')) line.chop(1);
  return lines;
}

}  // namespace kt
