/*
 * Lays out a box for a terminal. The text is decoded and split into lines, and each line becomes a
 * row of one-column cells, with ampersand underlines, caret forms and tab stops applied. The rows
 * are wrapped and framed, and the caption goes into the top edge. LayOutTerminalBox does this
 * once. TerminalBoxRows then cuts a window out of the framed rows and adds blank padding rows, the
 * centred button and a bottom edge that tells the shown range.
 */
#include "platform/console/terminal_layout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/console/caret_form.h"
#include "platform/display/display_text.h"

namespace platform {

namespace {

constexpr char kUnderlineOn[] = "\x1b[4m";
constexpr char kUnderlineOff[] = "\x1b[24m";
constexpr char kButton[] = "[ OK ]";
// sizeof counts the terminating null, so the button is 6 columns.
constexpr std::size_t kButtonWidth = sizeof kButton - 1;
constexpr std::size_t kTabStop = 8;

// One column of the terminal.
struct Cell {
  // The bytes printed in this column: one character, or a base character with its combining marks.
  std::string text;
  bool underlined = false;
};
using Row = std::vector<Cell>;

// The byte count of a UTF-8 sequence from its lead byte; ASCII and stray continuation bytes count
// as one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::uint32_t CodePoint(const std::string& s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  if (s.size() == 1) return lead;
  // The lead byte keeps 7 minus the length in bits: for "é" (C3 A9), 0xC3 & 0x1F is 3, and (3 <<
  // 6) | 0x29 is 0xE9.
  std::uint32_t code = lead & (0x7F >> s.size());
  for (std::size_t k = 1; k < s.size(); ++k) {
    code = (code << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
  }
  return code;
}

// Only the block U+0300 to U+036F counts as combining.
bool IsCombining(std::uint32_t code) { return code >= 0x300 && code < 0x370; }

// Appends the UTF-8 `text` to `row`, one cell per character.
void AppendCells(const std::string& text, bool underlined, Row* row) {
  const auto push = [&](const std::string& s) {
    row->push_back({s, underlined});
  };
  for (std::size_t i = 0; i < text.size();) {
    // Capped at the bytes left, so a sequence cut short at the end is not read past the string.
    const std::size_t length = std::min(
        SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    const std::string character = text.substr(i, length);
    i += length;
    const std::uint32_t code = CodePoint(character);
    const std::string caret = CaretForm(code);
    if (code == '\t') {
      // Pads with blanks to the next multiple of 8 cells in the row: at column 3 it adds 5, and at
      // column 8 a full 8, since the loop pushes at least once.
      do push(" ");
      while (row->size() % kTabStop != 0);
    } else if (!caret.empty()) {
      for (const char c : caret) push(std::string(1, c));
    } else if (IsCombining(code) && !row->empty()) {
      // A combining mark joins the previous cell and takes no column of its own; at a row's start
      // it gets its own cell.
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
      // CR LF counts as one line end. The list starts with one line, so empty text gives one empty
      // line.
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
  // Example, width 5 and "abc def": limit falls on "e", the search goes back to the blank at index
  // 3, "abc" is one row, and after the blank is skipped "def" fits.
  while (static_cast<std::size_t>(row.end() - start) > width) {
    auto limit = start + width;
    auto blank = limit;
    while (blank != start && !IsBlank(*blank)) --blank;
    // A word with no blank before the limit is cut hard at the width.
    const auto end = blank == start ? limit : blank;
    rows->push_back(Trimmed(start, end));
    start = end;
    while (start != row.end() && IsBlank(*start)) ++start;
  }
  // The remainder is pushed even when it is empty, so a blank line still gives one row.
  rows->push_back(Row(start, row.end()));
}

std::string Rendered(const Row& row) {
  std::string out;
  bool underlined = false;
  for (const Cell& cell : row) {
    // Escape codes go out only where the underline state changes, and one closes at the end so the
    // frame is never underlined.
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
  // Padding counts cells, not bytes, because Rendered adds escape codes and multibyte characters.
  // Every row is at most the width, since wrap_width is no more than max_width.
  return "|  " + Rendered(row) + std::string(width - row.size(), ' ') + "  |";
}

}  // namespace

TerminalBoxLayout LayOutTerminalBox(const std::string& caption,
                                    const std::string& text,
                                    bool ampersand_rule, int columns) {
  // Room for the frame and its paddings, but never less than the button.
  const std::size_t max_width = static_cast<std::size_t>(
      std::max(columns - 6, static_cast<int>(kButtonWidth)));
  // Half the terminal, at least 1, and no more than max_width: 80 columns give max_width 74 and
  // wrap at 40.
  const std::size_t wrap_width =
      std::min(static_cast<std::size_t>(std::max(columns / 2, 1)), max_width);
  std::vector<Row> text_rows;
  for (const std::string& line : SplitLines(DecodeToUtf8(text))) {
    Wrap(LineCells(line, ampersand_rule), wrap_width, &text_rows);
  }
  Row title;
  AppendCells(DecodeToUtf8(caption), false, &title);

  // The box is as wide as the widest of the button, the caption and the text rows, capped at
  // max_width.
  std::size_t width = std::max(kButtonWidth, title.size());
  for (const Row& row : text_rows) width = std::max(width, row.size());
  width = std::min(width, max_width);
  // The top edge holds "+- ", the caption, a blank and at least "+".
  if (title.size() > width + 1) title.resize(width + 1);

  TerminalBoxLayout layout;
  layout.inner_width = width;
  // The top edge, the framed rows and the bottom edge are all width + 6 columns, so with 80
  // columns the box is at most 80 wide.
  layout.top_edge = "+- " + Rendered(title) + " " +
                    std::string(width + 1 - title.size(), '-') + "+";
  layout.text_rows.reserve(text_rows.size());
  for (const Row& row : text_rows) {
    layout.text_rows.push_back(FramedRow(row, width));
  }
  return layout;
}

std::vector<std::string> TerminalBoxRows(const TerminalBoxLayout& layout,
                                         std::size_t first, std::size_t count) {
  const std::size_t width = layout.inner_width;
  const std::size_t total = layout.text_rows.size();
  // Both are clamped, so the slice below stays inside text_rows.
  first = std::min(first, total);
  count = std::min(count, total - first);

  std::vector<std::string> out;
  out.push_back(layout.top_edge);
  out.push_back(FramedRow({}, width));
  out.insert(out.end(), layout.text_rows.begin() + first,
             layout.text_rows.begin() + first + count);
  out.push_back(FramedRow({}, width));
  // Centres the button, with an odd spare column on the right: a width of 9 gives 1 blank before
  // it and 2 after.
  const std::size_t left = (width - kButtonWidth) / 2;
  out.push_back("|  " + std::string(left, ' ') + kButton +
                std::string(width - kButtonWidth - left, ' ') + "  |");

  std::string bottom = "+" + std::string(width + 4, '-') + "+";
  // With rows 11 to 30 of 42 shown, the edge carries " 11-30/42 ", ending two dashes before the
  // corner; it is left out when the edge is too short to hold it.
  if (count < total) {
    const std::string where = " " + std::to_string(first + 1) + "-" +
                              std::to_string(first + count) + "/" +
                              std::to_string(total) + " ";
    if (where.size() + 4 <= bottom.size()) {
      bottom.replace(bottom.size() - 2 - where.size(), where.size(), where);
    }
  }
  out.push_back(bottom);
  return out;
}

}  // namespace platform
