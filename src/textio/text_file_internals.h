#ifndef DRAVONE_TEXTIO_TEXT_FILE_INTERNALS_H_
#define DRAVONE_TEXTIO_TEXT_FILE_INTERNALS_H_

#include "textio/text_file.h"

// The one source of characters of a file open for reading: the next byte,
// or kEndMarker at the end of the file, at a byte 26, after a failed read
// (stored) and on a file not open for reading (104 stored). Peeking leaves
// the character for the next operation.
int PeekCharacter(TextFile& file);
void TakePeekedCharacter(TextFile& file);

// Writes the bytes waiting in the buffer and empties it; gives the error
// number of a failed write, else 0.
int WriteOutWaitingBytes(TextFile& file);

#endif  // DRAVONE_TEXTIO_TEXT_FILE_INTERNALS_H_
