/*
 * Reads a list one line at a time through a TextFile, in pieces of at most kPieceSize. NextLine
 * first drains any unfinished line through EndLine, then checks for the end of file before it
 * counts the line and hands back its first piece. The error of each file call is taken right after
 * the call and kept in error_, and once set it stops all further reading. FindEndMarker runs once
 * the lines run out, and counts what is left after a byte 26.
 */
#include "check/list_reader.h"

#include "textio/io_error.h"

ListReader::ListReader(platform::Files& files) : file_(files) {}

ListReader::~ListReader() {
  if (StateOf(file_) != TextFileState::kClosed) CloseTextFile(file_);
  TakeIoError();
}

int ListReader::Open(const std::string& name) {
  OpenForReading(file_, name);
  const int error = TakeIoError();
  if (error == 0) ReadByByteOrderMark(file_);
  return error;
}

bool ListReader::NextLine(std::string_view* first_piece) {
  if (in_line_ && !EndLine()) return false;
  if (error_ != 0) return false;
  const bool at_end = AtEndOfFile(file_);
  error_ = TakeIoError();
  if (at_end || error_ != 0) return false;
  ++line_number_;
  in_line_ = true;
  *first_piece = ReadTextLine(file_, gathered_, kPieceSize);
  return true;
}

std::string_view ListReader::NextPiece() {
  return ReadTextLine(file_, gathered_, kPieceSize);
}

bool ListReader::EndLine() {
  while (!NextPiece().empty()) {
  }
  last_line_unended_ = AtEndOfFile(file_);
  SkipLineEnd(file_);
  error_ = TakeIoError();
  in_line_ = false;
  return error_ == 0;
}

ListReader::EndMarker ListReader::FindEndMarker() {
  EndMarker marker;
  if (error_ != 0 || !PassEndMarker(file_)) return marker;
  marker.line = line_number_ == 0 || !last_line_unended_ ? line_number_ + 1
                                                         : line_number_;
  bool line_holds_bytes = false;
  for (;;) {
    while (!NextPiece().empty()) line_holds_bytes = true;
    if (AtEndOfFile(file_)) {
      // Another byte 26 is one more byte of the line.
      if (PassEndMarker(file_)) {
        line_holds_bytes = true;
        continue;
      }
      break;
    }
    SkipLineEnd(file_);
    if (line_holds_bytes) ++marker.lines_after;
    line_holds_bytes = false;
  }
  if (line_holds_bytes) ++marker.lines_after;
  error_ = TakeIoError();
  return marker;
}
