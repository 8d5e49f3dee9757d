#ifndef DRAVONE_TEXTIO_LINE_SCAN_H_
#define DRAVONE_TEXTIO_LINE_SCAN_H_

// The first CR, LF or byte 26 in [begin, end), or `end` when there is none.
const char* FindLineStop(const char* begin, const char* end);

#endif  // DRAVONE_TEXTIO_LINE_SCAN_H_
