#include "platform/console/terminal_layout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/display/display_text.h"

namespace platform {

namespace {

constexpr char kUnderlineOn[] = "\x1b[4m";
constexpr char kUnderlineOff[] = "\x1b[24m";
constexpr char kButton[] = "[ OK ]";
constexpr std::size_t kButtonWidth = sizeof kButton - 1;
constexpr std::size_t kTabStop = 8;

// One column of the terminal.
struct Cell {
  std::string text;
  bool underlined = false;
};
using Row = std::vector<Cell>;

std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::uint32_t CodePoint(const std::string& s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  if (s.size() == 1) return lead;
  std::uint32_t code = lead & (0x7F >> s.size());
  for (std::size_t k = 1; k < s.size(); ++k) {
    code = (code << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
  }
  return code;
}

bool IsCombining(std::uint32_t code) { return code >= 0x300 && code < 0x370; }

// Appends the UTF-8 `text` to `row`, one cell per character.
void AppendCells(const std::string& text, bool underlined, Row* row) {
  const auto push = [&](const std::string& s) {
    row->push_back({s, underlined});
  };
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = std::min(
        SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    const std::string character = text.substr(i, length);
    i += length;
    const std::uint32_t code = CodePoint(character);
    if (code == '\t') {
      do push(" ");
      while (row->size() % kTabStop != 0);
    } else if (code < 0x20 || code == 0x7F) {
      push("^");
      push(std::string(1, static_cast<char>(code ^ 0x40)));
    } else if (code >= 0x80 && code < 0xA0) {
      for (const char c : {'M', '-', '^'}) push(std::string(1, c));
      push(std::string(1, static_cast<char>(code - 0x80 + 0x40)));
    } else if (IsCombining(code) && !row->empty()) {
      row->back().text += character;
    } else {
      push(character);
    }
  }
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back().push_back(text[i]);
    }
  }
  return lines;
}

Row LineCells(const std::string& line, bool ampersand_rule) {
  Row row;
  if (!ampersand_rule) {
    AppendCells(line, false, &row);
    return row;
  }
  for (const TextRun& run : ApplyAmpersandRule(line)) {
    AppendCells(run.text, run.underlined, &row);
  }
  return row;
}

bool IsBlank(const Cell& cell) { return cell.text == " "; }

Row Trimmed(Row::const_iterator begin, Row::const_iterator end) {
  while (end != begin && IsBlank(*(end - 1))) --end;
  return Row(begin, end);
}

// Breaks `row` after its last blank that fits in `width`, or at `width`
// when a word is longer; blanks at a break are dropped.
void Wrap(const Row& row, std::size_t width, std::vector<Row>* rows) {
  auto start = row.begin();
  while (static_cast<std::size_t>(row.end() - start) > width) {
    auto limit = start + width;
    auto blank = limit;
    while (blank != start && !IsBlank(*blank)) --blank;
    const auto end = blank == start ? limit : blank;
    rows->push_back(Trimmed(start, end));
    start = end;
    while (start != row.end() && IsBlank(*start)) ++start;
  }
  rows->push_back(Row(start, row.end()));
}

std::string Rendered(const Row& row) {
  std::string out;
  bool underlined = false;
  for (const Cell& cell : row) {
    if (cell.underlined != underlined) {
      out += cell.underlined ? kUnderlineOn : kUnderlineOff;
      underlined = cell.underlined;
    }
    out += cell.text;
  }
  if (underlined) out += kUnderlineOff;
  return out;
}

std::string FramedRow(const Row& row, std::size_t width) {
  return "|  " + Rendered(row) + std::string(width - row.size(), ' ') + "  |";
}

}  // namespace

std::vector<std::string> TerminalBoxRows(const std::string& caption,
                                         const std::string& text,
                                         bool ampersand_rule, int columns) {
  const std::size_t wrap_width =
      static_cast<std::size_t>(std::max(columns / 2, 1));
  std::vector<Row> text_rows;
  for (const std::string& line : SplitLines(DecodeToUtf8(text))) {
    Wrap(LineCells(line, ampersand_rule), wrap_width, &text_rows);
  }
  Row title;
  AppendCells(DecodeToUtf8(caption), false, &title);

  std::size_t width = std::max(kButtonWidth, title.size());
  for (const Row& row : text_rows) width = std::max(width, row.size());

  const std::size_t inner = width + 4;
  std::vector<std::string> out;
  out.push_back("+- " + Rendered(title) + " " +
                std::string(inner - title.size() - 3, '-') + "+");
  out.push_back(FramedRow({}, width));
  for (const Row& row : text_rows) out.push_back(FramedRow(row, width));
  out.push_back(FramedRow({}, width));
  const std::size_t left = (width - kButtonWidth) / 2;
  out.push_back("|  " + std::string(left, ' ') + kButton +
                std::string(width - kButtonWidth - left, ' ') + "  |");
  out.push_back("+" + std::string(inner, '-') + "+");
  return out;
}

}  // namespace platform
