/*
 * Reads a text file through one buffer that Fill refills from the descriptor, while Peek and Skip
 * hand out single bytes and count the CR, LF and CR LF line ends as they are consumed. DetectForm
 * must run before the first byte is consumed: it judges the encoding from the bytes buffered so
 * far and steps past a UTF-8 byte order mark. ReadLineBytes and ReadFieldBytes build lines and
 * comma-separated fields from Peek and Skip, keep to a byte cap, and tell end of file, broken text
 * and read failure apart through the reader's error state.
 */
#include "files/text_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "files/file_errors.h"

namespace kaznel {
namespace {

// Also the most that DetectForm gets to judge the encoding by, since it looks only at the first
// filled buffer.
constexpr std::size_t kBufferBytes = 64 * 1024;

bool IsBlank(int c) { return c == ' ' || c == '\t'; }

// Consumes a line end (CR, CR LF or LF) or a comma if one is next.
void ConsumeTerminator(TextReader& reader) {
  // At the end of the file Peek gives -1 and nothing is consumed.
  const int c = reader.Peek();
  if (c == ',' || c == '\n') {
    reader.Skip();
  } else if (c == '\r') {
    reader.Skip();
    if (reader.Peek() == '\n') reader.Skip();
  }
}

ReadStatus EndStatus(const TextReader& reader) {
  return reader.error() != 0 ? ReadStatus::kReadError : ReadStatus::kEndOfFile;
}

}  // namespace

TextReader::~TextReader() {
  if (fd_ >= 0) ::close(fd_);
}

int TextReader::Open(const std::string& path) {
  if (const int bad = CheckFileName(path); bad != file_error::kNone) return bad;
  path_ = path;
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) return FileErrorNumber(errno, path);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return FileErrorNumber(errno, path);
  // Opening a folder read-only succeeds, so it is refused here rather than at the first read.
  if (S_ISDIR(st.st_mode)) return FileErrorNumber(EISDIR, path);
  return file_error::kNone;
}

int TextReader::Close() {
  if (fd_ < 0) return file_error::kNone;
  const int result = ::close(fd_);
  // Set even when close fails, so the destructor never closes the number a second time.
  fd_ = -1;
  return result == 0 ? file_error::kNone : FileErrorNumber(errno, path_);
}

bool TextReader::Fill() {
  // Once the end or an error is met, no further read is tried; OpenBytes sets eof_, so its bytes
  // are never overwritten.
  if (eof_ || error_ != 0 || fd_ < 0) return false;
  // The buffer is made on the first read, so a file that is only probed costs nothing.
  if (buffer_.empty()) buffer_.resize(kBufferBytes);
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    if (n > 0) {
      pos_ = 0;
      size_ = static_cast<std::size_t>(n);
      return true;
    }
    if (n == 0) {
      eof_ = true;
      return false;
    }
    if (errno == EINTR) continue;
    // The error stays set, so every later Peek gives -1 and callers see kReadError.
    error_ = FileErrorNumber(errno, path_);
    return false;
  }
}

void TextReader::DetectForm() {
  if (Peek() < 0) return;
  std::string_view window(buffer_.data() + pos_, size_ - pos_);
  if (window.starts_with(kUtf8ByteOrderMark)) {
    byteOrderMark_ = true;
    encoding_ = TextEncoding::Utf8;
    pos_ += kUtf8ByteOrderMark.size();
    return;
  }
  // A read that filled the whole buffer may have stopped inside a character.
  encoding_ = DetectEncoding(window, !eof_ && size_ == buffer_.size());
}

TextForm TextReader::Form() const {
  // Every CR is counted and CR LF is counted apart, so the difference is the lone CRs. For
  // "a\r\nb\rc" that is 2 - 1 = 1, and with a CR LF also present the result is Mixed. A text
  // without line ends stays CrLf.
  const int crAlone = carriageReturns_ - crLfs_;
  LineEnds ends = LineEnds::Mixed;
  if (lineFeedsAlone_ == 0 && crAlone == 0) {
    ends = LineEnds::CrLf;
  } else if (crLfs_ == 0 && crAlone == 0) {
    ends = LineEnds::Lf;
  } else if (crLfs_ == 0 && lineFeedsAlone_ == 0) {
    ends = LineEnds::Cr;
  }
  return {encoding_, byteOrderMark_, ends};
}

int TextReader::Peek() {
  if (pos_ >= size_ && !Fill()) return -1;
  return static_cast<unsigned char>(buffer_[pos_]);
}

ReadStatus ReadLineBytes(TextReader& reader, std::string& out, std::size_t maxBytes) {
  out.clear();
  // A last line without a line end still gives kOk below; only a reader with nothing left gives
  // kEndOfFile.
  if (reader.AtEnd()) return EndStatus(reader);
  for (;;) {
    const int c = reader.Peek();
    if (c < 0) return reader.error() != 0 ? ReadStatus::kReadError : ReadStatus::kOk;
    reader.Skip();
    if (c == '\r' || c == '\n') {
      if (c == '\r' && reader.Peek() == '\n') reader.Skip();
      return reader.error() != 0 ? ReadStatus::kReadError : ReadStatus::kOk;
    }
    // The cap is checked before a byte is added, so a line of exactly maxBytes bytes passes and
    // one more byte breaks it.
    if (c == '\0' || out.size() >= maxBytes) return ReadStatus::kBroken;
    out.push_back(static_cast<char>(c));
  }
}

ReadStatus ReadFieldBytes(TextReader& reader, std::string& out, bool allowQuotes,
                          std::size_t maxBytes) {
  out.clear();
  while (IsBlank(reader.Peek())) reader.Skip();
  // Blanks are skipped first, so blanks at the very end give kEndOfFile, not an empty field.
  if (reader.AtEnd()) return EndStatus(reader);
  if (allowQuotes && reader.Peek() == '"') {
    reader.Skip();
    for (;;) {
      const int c = reader.Peek();
      if (c < 0 || c == '\r' || c == '\n') {
        return reader.error() != 0 ? ReadStatus::kReadError : ReadStatus::kBroken;
      }
      reader.Skip();
      // The first quotation mark after the opening one always ends the field; a quotation mark
      // cannot be held inside it.
      if (c == '"') break;
      if (c == '\0' || out.size() >= maxBytes) return ReadStatus::kBroken;
      out.push_back(static_cast<char>(c));
    }
    // For "\"ab\" x," the field is "ab" and " x" is dropped; the cap keeps a long tail from
    // passing unnoticed.
    std::size_t dropped = 0;
    for (int c = reader.Peek(); c >= 0 && c != ',' && c != '\r' && c != '\n'; c = reader.Peek()) {
      if (c == '\0' || ++dropped > maxBytes) return ReadStatus::kBroken;
      reader.Skip();
    }
  } else {
    // Blanks before the comma stay in the field: "ab ," gives "ab ".
    for (int c = reader.Peek(); c >= 0 && c != ',' && c != '\r' && c != '\n'; c = reader.Peek()) {
      if (c == '\0' || out.size() >= maxBytes) return ReadStatus::kBroken;
      out.push_back(static_cast<char>(c));
      reader.Skip();
    }
  }
  if (reader.error() != 0) return ReadStatus::kReadError;
  // Only one comma or line end is consumed, so "a,,b" gives an empty middle field.
  ConsumeTerminator(reader);
  return reader.error() != 0 ? ReadStatus::kReadError : ReadStatus::kOk;
}

}  // namespace kaznel
