/*
 * Lays out a framed message box for a text terminal as strings of exact column width. The text is
 * decoded and split into lines. AppendCells turns each line into cells, one per character, each
 * with its column count and underline mark. Wrap then breaks the cells into rows, and FramedRow
 * renders each row. LayOutTerminalBox does all of this once for a terminal width.
 * TerminalBoxTextRows and TerminalBoxRows then cut that layout to a height, so scrolling only
 * needs another call with a new first row. Every framed row is inner_width + 6 columns: "|  ", the
 * padded content, then "  |".
 */
#include "platform/posix/console/terminal_layout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/portable/display_text.h"
#include "platform/portable/utf8.h"
#include "platform/posix/console/caret_form.h"
#include "platform/posix/console/character_width.h"

namespace platform {

namespace {

constexpr char kUnderlineOn[] = "\x1b[4m";
constexpr char kUnderlineOff[] = "\x1b[24m";
constexpr char kButton[] = "[ OK ]";
// sizeof counts the terminating null, hence the minus one.
constexpr std::size_t kButtonWidth = sizeof kButton - 1;
constexpr std::size_t kTabStop = 8;
// The top edge, the button's row and the bottom edge.
constexpr std::size_t kFrameRows = 3;
// Those, and a blank row above and below the text.
constexpr std::size_t kRowsBesideText = kFrameRows + 2;

// One character as the terminal shows it, with the marks that sit on it.
struct Cell {
  std::string text;
  std::size_t columns = 1;
  bool underlined = false;
};
using Row = std::vector<Cell>;

std::size_t Columns(Row::const_iterator begin, Row::const_iterator end) {
  std::size_t columns = 0;
  for (; begin != end; ++begin) columns += begin->columns;
  return columns;
}

std::size_t Columns(const Row& row) { return Columns(row.begin(), row.end()); }

// Appends the UTF-8 `text` to `row`, a cell per character as wide as the
// terminal shows it; `columns` counts the row's columns.
void AppendCells(const std::string& text, bool underlined, Row* row,
                 std::size_t* columns) {
  // Each cell adds its width to the running count, which tab stops are measured from.
  const auto push = [&](const std::string& s, std::size_t width) {
    row->push_back({s, width, underlined});
    *columns += width;
  };
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Character character = Utf8CharacterAt(text, i);
    const std::string bytes = text.substr(i, character.length);
    i += character.length;
    const std::string caret = CaretForm(character.code);
    const std::size_t width = CharacterColumns(character.code);
    if (character.code == '\t') {
      // A tab always gives at least one blank: at column 3 it adds 5, at column 8 a full 8. The
      // count runs on across LineCells' runs, so stops stay right after an underlined run.
      do push(" ", 1);
      while (*columns % kTabStop != 0);
    } else if (!caret.empty()) {
      for (const char c : caret) push(std::string(1, c), 1);
    } else if (width == 0 && !row->empty()) {
      row->back().text += bytes;
    } else {
      push(bytes, width);
    }
  }
}

std::vector<std::string> SplitLines(const std::string& text) {
  // Starts with one line, so empty text gives one empty line, and a trailing break gives a last
  // empty one: "a\r\nb\n" gives "a", "b", "".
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
  std::size_t columns = 0;
  if (!ampersand_rule) {
    AppendCells(line, false, &row, &columns);
    return row;
  }
  for (const TextRun& run : ApplyAmpersandRule(line)) {
    AppendCells(run.text, run.underlined, &row, &columns);
  }
  return row;
}

bool IsBlank(const Cell& cell) { return cell.text == " "; }

Row Trimmed(Row::const_iterator begin, Row::const_iterator end) {
  while (end != begin && IsBlank(*(end - 1))) --end;
  return Row(begin, end);
}

// Breaks `row` after its last blank that fits in `width` columns, or at
// `width` when a word is longer (a character wider than that gets a row of
// its own); blanks at a break are dropped.
void Wrap(const Row& row, std::size_t width, std::vector<Row>* rows) {
  auto start = row.begin();
  std::size_t left = Columns(row);
  // Take width 10 and "hello world again" (17 columns). Fit stops at the "d", and the scan back
  // finds the blank, so "hello" goes out. The blank is skipped, leaving 11 columns, and the next
  // pass breaks before "again".
  while (left > width) {
    auto fit = start;
    // Cannot run off the row: the columns left exceed width, so some cell stops the loop.
    for (std::size_t used = 0; used + fit->columns <= width; ++fit) {
      used += fit->columns;
    }
    auto blank = fit;
    while (blank != start && !IsBlank(*blank)) --blank;
    auto end = blank != start ? blank : fit;
    // Only when the first cell is wider than width: it takes a row alone, so the loop still moves
    // on.
    if (end == start) ++end;
    rows->push_back(Trimmed(start, end));
    while (end != row.end() && IsBlank(*end)) ++end;
    left -= Columns(start, end);
    start = end;
  }
  // The rest is no wider than width; an empty line gives an empty row, so blank lines stay.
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
  // Closed at the row's end, so the frame's right edge is never underlined.
  if (underlined) out += kUnderlineOff;
  return out;
}

std::string FramedRow(const Row& row, std::size_t width) {
  // The row must be at most width columns, or the padding count wraps around.
  return "|  " + Rendered(row) + std::string(width - Columns(row), ' ') + "  |";
}

}  // namespace

TerminalBoxLayout LayOutTerminalBox(const std::string& caption,
                                    const std::string& text,
                                    bool ampersand_rule, int columns) {
  // Room for the frame and its paddings, but never less than the button.
  const std::size_t max_width = static_cast<std::size_t>(
      std::max(columns - 6, static_cast<int>(kButtonWidth)));
  // A terminal of 80 columns gives max_width 74 and wrap_width 40; one of 10 gives max_width 6, a
  // box 12 wide.
  const std::size_t wrap_width =
      std::min(static_cast<std::size_t>(std::max(columns / 2, 1)), max_width);
  std::vector<Row> text_rows;
  for (const std::string& line : SplitLines(DecodeToUtf8(text))) {
    Wrap(LineCells(line, ampersand_rule), wrap_width, &text_rows);
  }
  Row title;
  std::size_t title_columns = 0;
  AppendCells(DecodeToUtf8(caption), false, &title, &title_columns);

  std::size_t width = std::max(kButtonWidth, title_columns);
  for (const Row& row : text_rows) width = std::max(width, Columns(row));
  width = std::min(width, max_width);
  // The top edge holds "+- ", the caption, a blank and at least "+".
  while (title_columns > width + 1) {
    // Drops whole characters, so a 2-column last character can leave the caption one column under
    // the limit.
    title_columns -= title.back().columns;
    title.pop_back();
  }

  TerminalBoxLayout layout;
  layout.inner_width = width;
  // The width + 1 - title_columns dashes make the top edge width + 6 columns, as wide as the
  // framed rows.
  layout.top_edge = "+- " + Rendered(title) + " " +
                    std::string(width + 1 - title_columns, '-') + "+";
  layout.text_rows.reserve(text_rows.size());
  for (const Row& row : text_rows) {
    layout.text_rows.push_back(FramedRow(row, width));
  }
  return layout;
}

std::size_t TerminalBoxTextRows(const TerminalBoxLayout& layout,
                                std::size_t height) {
  const std::size_t total = layout.text_rows.size();
  // With 10 text rows, height 15 shows all with the blank rows and 14 shows all without them.
  // Height 8 shows 5, and height 3 or less shows none.
  if (height >= total + kRowsBesideText) return total;
  return height > kFrameRows ? std::min(total, height - kFrameRows) : 0;
}

std::vector<std::string> TerminalBoxRows(const TerminalBoxLayout& layout,
                                         std::size_t first,
                                         std::size_t height) {
  const std::size_t width = layout.inner_width;
  const std::size_t total = layout.text_rows.size();
  const bool padded = height >= total + kRowsBesideText;
  // A first row past the end shows no text instead of reading past text_rows.
  first = std::min(first, total);
  const std::size_t count =
      std::min(TerminalBoxTextRows(layout, height), total - first);

  std::vector<std::string> out;
  out.push_back(layout.top_edge);
  if (padded) out.push_back(FramedRow({}, width));
  out.insert(out.end(), layout.text_rows.begin() + first,
             layout.text_rows.begin() + first + count);
  if (padded) out.push_back(FramedRow({}, width));
  // An odd space goes right: width 11 gives 2 blanks left and 3 right.
  const std::size_t left = (width - kButtonWidth) / 2;
  out.push_back("|  " + std::string(left, ' ') + kButton +
                std::string(width - kButtonWidth - left, ' ') + "  |");

  std::string bottom = "+" + std::string(width + 4, '-') + "+";
  if (count < total) {
    // With 30 rows, first 5 and 10 shown, this gives " 6-15/30 "; with none shown, only the
    // position, as " 5/30 ".
    std::string where =
        " " + std::to_string(first + count) + "/" + std::to_string(total) + " ";
    if (count > 0) where.insert(1, std::to_string(first + 1) + "-");
    if (where.size() + 4 <= bottom.size()) {
      // Ends two characters before the edge's end, keeping one "-" and the corner "+".
      bottom.replace(bottom.size() - 2 - where.size(), where.size(), where);
    }
  }
  out.push_back(bottom);
  // Fewer rows than the frame itself: the bottom edge goes, then the
  // caption, and the button stays.
  if (height < kFrameRows) out.pop_back();
  // At height 1 or 0 only the button's row is left, still one row.
  if (height < kFrameRows - 1) out.erase(out.begin());
  return out;
}

}  // namespace platform
