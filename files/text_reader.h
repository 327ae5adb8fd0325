#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "files/text_codec.h"

namespace kaznel {

// How the line ends of a text were written.
enum class LineEnds {
  CrLf,   // CR LF throughout (also a text without any line end)
  Lf,     // LF alone throughout
  Cr,     // CR alone throughout
  Mixed,  // more than one of these
};

// The form a text file came in. The program writes Shift-JIS with CR LF and no byte order
// mark; it reads the others as well, and a reader reports them so that the user can be told.
struct TextForm {
  TextEncoding encoding = TextEncoding::ShiftJis;
  bool byteOrderMark = false;
  LineEnds lineEnds = LineEnds::CrLf;

  // The form the program itself writes.
  bool Usual() const {
    return encoding == TextEncoding::ShiftJis && !byteOrderMark && lineEnds == LineEnds::CrLf;
  }
  friend bool operator==(const TextForm&, const TextForm&) = default;
};

// A text file opened for reading, read through a buffer byte by byte; closed by the
// destructor on every path. Shared by the readers of formula files, the lesson index and the
// help texts. Works on the raw (Shift-JIS) bytes: CR, LF, comma, quote and blanks are below
// 0x40 and so never occur as the second byte of a two-byte character.
class TextReader {
 public:
  TextReader() = default;
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Opens `path` for reading. Returns kNone or the program's error number (file_errors.h).
  // A FIFO is opened without blocking, so a reader never waits for a writer.
  int Open(const std::string& path);
  // Reads `bytes` instead of a file (text kept elsewhere, such as a recovery copy).
  void OpenBytes(std::string bytes) {
    buffer_ = std::move(bytes);
    size_ = buffer_.size();
    pos_ = 0;
    eof_ = true;
  }
  // Finds the encoding from the first buffer of the text (text_codec.h, DetectEncoding) and
  // skips a UTF-8 byte order mark. Called once, before the first byte is read.
  void DetectForm();
  // The encoding found by DetectForm, and the line ends consumed so far.
  TextForm Form() const;

  // Closes the file now rather than in the destructor: kNone or the error number of a failed
  // close.
  int Close();

  // The next byte (0..255) without consuming it; -1 at the end of the file or after a read
  // failure (then error() is non-zero).
  int Peek();
  // Consumes the byte that Peek() returned.
  void Skip() {
    if (pos_ < size_) {
      const char c = buffer_[pos_];
      if (c == '\r') {
        ++lineEnds_;
        ++carriageReturns_;
      } else if (c == '\n') {
        if (previous_ == '\r') {
          ++crLfs_;
        } else {
          ++lineEnds_;
          ++lineFeedsAlone_;
        }
      }
      previous_ = c;
    }
    ++pos_;
  }
  // How many line ends (CR, CR LF or LF) have been consumed: the number of the current line,
  // counted from 0.
  int LineEndsPassed() const { return lineEnds_; }
  // True at the end of the file, and after a read failure.
  bool AtEnd() { return Peek() < 0; }

  // Error number of a failed read, kNone when none failed.
  int error() const { return error_; }

 private:
  bool Fill();

  int fd_ = -1;
  std::string path_;
  std::string buffer_;
  std::size_t pos_ = 0;
  std::size_t size_ = 0;
  bool eof_ = false;
  int error_ = 0;
  int lineEnds_ = 0;
  int carriageReturns_ = 0;  // every CR, also those of CR LF
  int crLfs_ = 0;
  int lineFeedsAlone_ = 0;
  char previous_ = '\0';
  TextEncoding encoding_ = TextEncoding::ShiftJis;
  bool byteOrderMark_ = false;
};

enum class ReadStatus {
  kOk,
  kEndOfFile,  // nothing left where a line or field was expected
  kBroken,     // a NUL byte, a line over the cap, an unclosed quotation mark
  kReadError,  // the system failed to read; TextReader::error() has the number
};

// Every byte up to the next line end (CR, CR LF or LF), which is consumed. At most
// `maxBytes` bytes (longer is kBroken); a NUL byte is kBroken. kEndOfFile only when nothing
// at all is left.
ReadStatus ReadLineBytes(TextReader& reader, std::string& out, std::size_t maxBytes);

// One field: blanks (spaces, tabs) before it are skipped; it runs to the next comma or line
// end (CR, CR LF or LF) or the end of the file, and the comma or line end is consumed with it.
// With `allowQuotes` a field that starts with a double quotation mark runs to the next one
// and may hold commas; what follows the closing mark up to the comma or line end is dropped.
// kEndOfFile when the file ends before the field starts.
ReadStatus ReadFieldBytes(TextReader& reader, std::string& out, bool allowQuotes,
                          std::size_t maxBytes);

}  // namespace kaznel
