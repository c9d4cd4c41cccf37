// Turns the word-list block tables (UTF-8 text, one row per index) into a C++ source file, so that
// the program carries its lists and a lookup is a plain array access. Refuses malformed rows with
// the file and line, which fails the build.
//
// Usage: word_table_gen OUTPUT.cpp {NAME MODE FIRST LAST TABLE.tsv}...
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One table line; without the two SpellCha columns, romaji[1] and romaji[2] are copies of
// romaji[0] and followsSpellCha is false.
struct Row {
  long index = 0;
  std::u16string text, romaji[3], pattern;
  bool followsSpellCha = false;
};

// One NAME MODE FIRST LAST TABLE group from the command line; first and last are inclusive, and
// rows end up in strictly rising index order.
struct Block {
  std::string name;
  int mode = 0;
  long first = 0, last = 0;
  std::string path;
  std::vector<Row> rows;
};

// Exits with status 1, so the build step that runs the generator fails.
[[noreturn]] void Fail(const std::string& where, const std::string& message) {
  std::cerr << where << ": " << message << "\n";
  std::exit(1);
}

// Strict UTF-8 to UTF-16; false on a malformed or overlong sequence.
bool DecodeUtf8(const std::string& in, std::u16string& out) {
  out.clear();
  for (size_t i = 0; i < in.size();) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    char32_t cp;
    int extra;
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
    else return false;
    for (int k = 1; k <= extra; ++k) {
      // A lead byte whose continuation bytes run past the end of the string is refused.
      if (i + k >= in.size()) return false;
      unsigned char d = static_cast<unsigned char>(in[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // The smallest code point each length may carry: C0 80 decodes to 0, below 0x80, and is
    // refused as overlong. Lone surrogates and values above 0x10FFFF are refused too.
    static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    // Example: U+1F600 leaves 0xF600, giving the pair D83D DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(char16_t(0xD800 + (cp >> 10)));
      out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(char16_t(cp));
    }
    i += size_t(extra) + 1;
  }
  return true;
}

// Always returns at least one cell: an empty line gives one empty cell, and a trailing or doubled
// tab gives an empty cell, which ReadBlock refuses.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return cells;
}

std::string Literal(const std::u16string& s) {
  std::string out = "u\"";
  char buffer[16];
  for (size_t i = 0; i < s.size(); ++i) {
    char16_t c = s[i];
    if (c == u'"' || c == u'\\') {
      out.push_back('\\');
      out.push_back(char(c));
    } else if (c < 0x80) {
      out.push_back(char(c));
    } else if (c >= 0xD800 && c <= 0xDBFF) {
      // Reads the next unit as the low surrogate; DecodeUtf8 only ever emits high surrogates in
      // pairs.
      char32_t cp = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(s[++i]) - 0xDC00);
      std::snprintf(buffer, sizeof buffer, "\\U%08X", unsigned(cp));
      out += buffer;
    } else {
      std::snprintf(buffer, sizeof buffer, "\\u%04X", unsigned(c));
      out += buffer;
    }
  }
  out += "\"";
  return out;
}

// C0 controls, DEL and the C1 range 0x80 to 0x9F.
bool HasControlCharacter(const std::u16string& s) {
  for (char16_t c : s)
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return true;
  return false;
}

void ReadBlock(Block& block) {
  std::ifstream in(block.path, std::ios::binary);
  if (!in) Fail(block.path, "cannot be read");
  std::string line;
  long lineNumber = 0;
  // Starting one below first lets the first row sit at first itself.
  long previous = block.first - 1;
  // lineNumber counts skipped and comment lines too, so messages point at the line as an editor
  // numbers it.
  while (std::getline(in, line)) {
    ++lineNumber;
    const std::string where = block.path + ":" + std::to_string(lineNumber);
    // Strips the CR of a CRLF file.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells = SplitTabs(line);
    if (cells.size() != 4 && cells.size() != 6)
      Fail(where, "expected 4 columns (index, text, romaji, pattern) or 6 (with the romaji for SpellCha 1 and 2), found " +
                      std::to_string(cells.size()));
    for (const std::string& cell : cells)
      if (cell.empty()) Fail(where, "empty column");
    Row row;
    char* end = nullptr;
    row.index = std::strtol(cells[0].c_str(), &end, 10);
    // strtol accepts a sign, so signs are refused by hand; end must reach the cell's end.
    if (*end != '\0' || cells[0][0] == '-' || cells[0][0] == '+') Fail(where, "index \"" + cells[0] + "\" is not a number");
    if (row.index < block.first || row.index > block.last)
      Fail(where, "index " + cells[0] + " lies outside " + block.name + " (" + std::to_string(block.first) + " to " +
                      std::to_string(block.last) + ")");
    // Strictly rising indices rule out duplicates, which the walk in main relies on to place each
    // row once.
    if (row.index <= previous) Fail(where, "index " + cells[0] + " is not above the previous row's");
    previous = row.index;
    std::u16string decoded[5];  // the columns after the index
    for (size_t k = 0; k + 1 < cells.size(); ++k)
      if (!DecodeUtf8(cells[k + 1], decoded[k])) Fail(where, "column " + std::to_string(k + 2) + " is not valid UTF-8");
    row.text = decoded[0];
    row.pattern = decoded[2];
    row.romaji[0] = decoded[1];
    row.followsSpellCha = cells.size() == 6;
    row.romaji[1] = row.followsSpellCha ? decoded[3] : decoded[1];
    row.romaji[2] = row.followsSpellCha ? decoded[4] : decoded[1];
    for (const std::u16string* field : {&row.text, &row.romaji[0], &row.romaji[1], &row.romaji[2], &row.pattern}) {
      // The limit counts UTF-16 units, so a character outside the BMP counts twice.
      if (field->size() > 255) Fail(where, "a column is longer than 255 characters");
      if (HasControlCharacter(*field)) Fail(where, "a column holds a control character");
    }
    block.rows.push_back(std::move(row));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Program name, output path, then whole groups of five; anything else is a usage error with
  // status 2.
  if (argc < 2 || (argc - 2) % 5 != 0) {
    std::cerr << "usage: word_table_gen OUTPUT.cpp {NAME MODE FIRST LAST TABLE.tsv}...\n";
    return 2;
  }
  std::vector<Block> blocks;
  for (int i = 2; i < argc; i += 5) {
    Block block;
    block.name = argv[i];
    block.mode = std::atoi(argv[i + 1]);
    block.first = std::atol(argv[i + 2]);
    block.last = std::atol(argv[i + 3]);
    block.path = argv[i + 4];
    ReadBlock(block);
    blocks.push_back(std::move(block));
  }

  // One pool of every distinct string; rows keep offsets into it.
  std::map<std::u16string, size_t> offsets;
  std::vector<const std::u16string*> pool;
  size_t poolSize = 0;
  // Equal strings share one offset: "a", "bc", "a" give offsets 0, 1, 0 and a pool of 3 units. The
  // pool holds pointers to the map's keys, which stay put as std::map nodes do not move.
  auto offsetOf = [&](const std::u16string& s) {
    auto [it, added] = offsets.emplace(s, poolSize);
    if (added) {
      pool.push_back(&it->first);
      poolSize += s.size();
    }
    return it->second;
  };
  std::ostringstream rows;
  for (const Block& block : blocks) {
    // One entry per index from first to last; an index with no row gets a value-initialised {}.
    // Example: first 10, last 12, rows at 10 and 12: entry 11 is {}.
    rows << "constexpr WordRow k" << block.name << "Rows[" << (block.last - block.first + 1) << "] = {\n";
    size_t next = 0;
    for (long index = block.first; index <= block.last; ++index) {
      if (next < block.rows.size() && block.rows[next].index == index) {
        const Row& row = block.rows[next++];
        rows << "    {" << offsetOf(row.text) << ", {" << offsetOf(row.romaji[0]) << ", " << offsetOf(row.romaji[1])
             << ", " << offsetOf(row.romaji[2]) << "}, " << offsetOf(row.pattern) << ", " << row.text.size() << ", {"
             << row.romaji[0].size() << ", " << row.romaji[1].size() << ", " << row.romaji[2].size() << "}, "
             << row.pattern.size() << ", " << (row.followsSpellCha ? "true" : "false") << "},  // " << index << "\n";
      } else {
        rows << "    {},\n";
      }
    }
    rows << "};\n\n";
  }
  // Checked once every offset has been handed out.
  if (poolSize > UINT32_MAX) Fail(argv[1], "the word tables' text does not fit 32-bit offsets");

  std::ostringstream out;
  out << "// Generated by word_table_gen from src/words/data; edit the tables there instead.\n"
      << "#include \"words/word_tables.h\"\n\nnamespace kt {\n\n"
      << "const char16_t kWordTextPool[] =\n";
  // Adjacent string literals join into the single array, in the order offsets were assigned; each
  // line's comment is its starting offset.
  size_t at = 0;
  for (const std::u16string* s : pool) {
    out << "    " << Literal(*s) << "  // " << at << "\n";
    at += s->size();
  }
  // An empty pool still needs one literal to give the array an initializer.
  if (pool.empty()) out << "    u\"\"\n";
  out << "    ;\n\nnamespace {\n\n" << rows.str();
  out << "}  // namespace\n\nconst std::array<WordBlock, kWordBlockCount>& WordBlocks() {\n"
      << "  static constexpr std::array<WordBlock, kWordBlockCount> blocks = {{\n";
  for (const Block& block : blocks)
    out << "      {\"" << block.name << "\", " << block.mode << ", " << block.first << ", " << block.last << ", k"
        << block.name << "Rows},\n";
  out << "  }};\n  return blocks;\n}\n\n}  // namespace kt\n";

  const std::string text = out.str();
  std::ifstream existing(argv[1], std::ios::binary);
  std::string old((std::istreambuf_iterator<char>(existing)), std::istreambuf_iterator<char>());
  // An unchanged file is left alone, so its modification time stays and anything depending on it
  // is not rebuilt.
  if (old == text) return 0;
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << text;
  // A failed open or write returns 1, failing the build.
  if (!file) {
    std::cerr << argv[1] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
