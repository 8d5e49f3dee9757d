/*
 * Breaks the box's text into lines: BreakLines splits it at line ends into paragraphs and asks one
 * LineBreaker for each line of each paragraph. The breaker measures a run of characters through
 * TextMeasure, keeping each character's right edge, finds how many fit, and then backs off to a
 * blank.
 */
#include "platform/portable/box_lines.h"

#include <algorithm>

namespace platform {

namespace {

bool IsLineEnd(wchar_t c) { return c == L'\r' || c == L'\n'; }

bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

class LineBreaker {
 public:
  LineBreaker(const std::wstring& text, int width, TextMeasure& measure)
      : text_(text),
        width_(std::max(width, 1)),
        tab_width_(std::max(measure.TabWidth(), 1)),
        measure_(measure) {}

  // The line that starts at *pos in the paragraph ending at `end`; moves
  // *pos to the start of the next one.
  TextLine Next(std::size_t* pos, std::size_t end) {
    const std::size_t start = *pos;
    const std::size_t left = end - start;
    // Measures guess_ characters and doubles the run while all of them fit and the paragraph has
    // more, so a long paragraph is not measured to its end for every line.
    std::size_t count = std::min(left, guess_);
    std::size_t fit;
    for (;;) {
      MeasureRun(start, count);
      // The edges rise along the run, so fit counts the characters whose right edge lies within
      // width_.
      fit = std::upper_bound(edges_.begin(), edges_.begin() + count, width_) -
            edges_.begin();
      if (fit < count || count == left) break;
      count = std::min(left, 2 * count);
    }
    // The next line is measured about as far as this one reached.
    guess_ = std::max<std::size_t>(kLeastGuess, fit + fit / 2);
    if (fit == left) {
      *pos = end;
      return {start, left, left == 0 ? 0 : edges_[left - 1]};
    }
    // text_[start + fit] is the first character that does not fit.
    std::size_t blank = fit;
    while (blank > 0 && text_[start + blank] != L' ') --blank;
    std::size_t length = blank;
    while (length > 0 && text_[start + length - 1] == L' ') --length;
    if (length > 0) {
      *pos = start + blank;
      while (*pos < end && text_[*pos] == L' ') ++*pos;
    } else {
      // With no blank to break at, the word is cut where it stops fitting, keeping at least one
      // character so each call moves on. A cut that falls before a low surrogate moves back one,
      // or forward one when moving back would leave the line empty.
      length = std::max<std::size_t>(fit, 1);
      if (length < left && IsLowSurrogate(text_[start + length])) {
        length = length > 1 ? length - 1 : length + 1;
      }
      *pos = start + length;
    }
    return {start, length, edges_[length - 1]};
  }

 private:
  static constexpr std::size_t kLeastGuess = 64;

  // Sets edges_[k] to the right edge of text_[start + k] from the line's
  // left edge.
  void MeasureRun(std::size_t start, std::size_t count) {
    edges_.resize(count);
    int x = 0;
    for (std::size_t i = 0; i < count;) {
      if (text_[start + i] == L'\t') {
        // Goes to the next stop strictly after x: with stops every 32, both x = 10 and x = 32 move
        // on, to 32 and 64.
        x = (x / tab_width_ + 1) * tab_width_;
        edges_[i++] = x;
        continue;
      }
      std::size_t j = i;
      while (j < count && text_[start + j] != L'\t') ++j;
      measure_.Extents(text_.data() + start + i, j - i, edges_.data() + i);
      // Extents measures from the start of its run, so each edge is shifted by the width that
      // comes before the run.
      for (std::size_t k = i; k < j; ++k) edges_[k] += x;
      x = edges_[j - 1];
      i = j;
    }
  }

  const std::wstring& text_;
  const int width_;
  const int tab_width_;
  TextMeasure& measure_;
  std::size_t guess_ = kLeastGuess;
  std::vector<int> edges_;
};

}  // namespace

std::vector<TextLine> BreakLines(const std::wstring& text, int width,
                                 TextMeasure& measure) {
  LineBreaker breaker(text, width, measure);
  std::vector<TextLine> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = pos;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    // An empty paragraph, at the start of the text or between two line ends, still gives one line
    // of width 0.
    if (pos == end) lines.push_back({pos, 0, 0});
    while (pos < end) lines.push_back(breaker.Next(&pos, end));
    if (pos < text.size()) {
      const bool cr_lf =
          text[pos] == L'\r' && pos + 1 < text.size() && text[pos + 1] == L'\n';
      pos += cr_lf ? 2 : 1;
    }
  }
  return lines;
}

}  // namespace platform
