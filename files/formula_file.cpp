#include "files/formula_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/number_format.h"
#include "core/number_parse.h"
#include "files/file_errors.h"
#include "files/file_replace.h"
#include "files/text_codec.h"
#include "files/text_reader.h"

namespace kaznel {
namespace {

// No line that the program writes comes near this; a longer one is not a formula file, and
// the cap keeps a huge file without line breaks from being read whole.
constexpr std::size_t kMaxLineBytes = 64 * 1024;

constexpr char kPathSeparator = '/';
constexpr const char* kConfirmTitle = "確認";

// A number field as FormatNumber writes it (" 3", "-.25", " 1.234568E+07", " NaN", "-Inf"),
// read in the "C" conventions whatever the locale. Blanks after the number and one "+" before
// it are accepted as well; anything else that is not wholly a number gives nullopt.
std::optional<float> ParseNumber(std::string_view field) {
  while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
  if (field.size() >= 2 && field.front() == '+' && field[1] != '-') field.remove_prefix(1);
  if (field.empty()) return std::nullopt;
  return ParseFloat(field);
}

// Reads one formula (text line and six numbers); false when the file breaks off or a field
// is not what the format asks for.
bool ReadFormula(TextReader& reader, std::string& text, FormulaRecord& record) {
  std::string bytes;
  if (ReadLineBytes(reader, bytes, kMaxLineBytes) != ReadStatus::kOk) return false;
  auto converted = Cp932ToUtf8(bytes);
  if (!converted) return false;
  text = std::move(*converted);
  std::array<float*, 6> fields = {&record.VertexX, &record.VertexY,   &record.PointX,
                                  &record.PointY,  &record.DomainLow, &record.DomainHigh};
  for (float* field : fields) {
    if (ReadFieldBytes(reader, bytes, false, kMaxLineBytes) != ReadStatus::kOk) return false;
    const auto value = ParseNumber(bytes);
    if (!value) return false;
    *field = *value;
  }
  return true;
}

std::string NumberLine(float a, float b) {
  return FormatNumber(a) + "," + FormatNumber(b) + "\r\n";
}

void ShowBrokenFile(const std::string& path, MessageService& messages) {
  messages.ShowMessage(path + "のデータ構造が異常です。", msg::kOkOnly + msg::kIconStop,
                       kConfirmTitle);
}

}  // namespace

int OpenAndCloseForReading(const std::string& path) {
  TextReader reader;
  if (const int error = reader.Open(path); error != file_error::kNone) return error;
  return reader.Close();
}

ProbeResult ProbeFile(const std::string& path, MessageService& messages) {
  return ProbeFile(path, messages, [&path] { return OpenAndCloseForReading(path); });
}

ProbeResult ProbeFile(const std::string& path, MessageService& messages,
                      const ProbeStep& openAndClose) {
  for (;;) {
    const int n = openAndClose();
    switch (n) {
      case file_error::kNone:
        return {1, 0};
      case file_error::kFileNotFound:
        return {0, n};
      case file_error::kPathNotFound:
        messages.ShowMessage(path + "　パスが見つかりません", msg::kOkOnly + msg::kIconExclamation,
                             kConfirmTitle);
        return {-1, n};
      case file_error::kDiskNotReady:
        if (messages.ShowMessage("ディスクを入れてから［ＯＫ］ボタンを押してください",
                                 msg::kOkCancel + msg::kIconExclamation, "指示") == msg::kOk) {
          continue;
        }
        return {-1, n};
      case file_error::kDeviceUnavailable:
        messages.ShowMessage(path + "　ドライブ名が不正です");
        return {-1, n};
      case file_error::kBadFileName:
        messages.ShowMessage(path + "　ファイル名が無効です。");
        return {-1, n};
      default:
        messages.ShowMessage("CODE:" + FormatNumber(static_cast<std::int32_t>(n)) +
                             "　エラーが発生しました");
        return {-1, n};
    }
  }
}

void ShowMissingFile(const std::string& path, MessageService& messages) {
  messages.ShowMessage("ファイル" + path + "がありません");
}

std::string AddBackslash(const std::string& path) {
  if (!path.empty() && path.back() == kPathSeparator) return path;
  return path + kPathSeparator;
}

int LoadFormulaFile(const std::string& path, SharedState& state, ListBox& lstShiki,
                    MessageService& messages) {
  return LoadFormulaFile(path, state, lstShiki, messages,
                         [&path] { return OpenAndCloseForReading(path); });
}

int LoadFormulaFile(const std::string& path, SharedState& state, ListBox& lstShiki,
                    MessageService& messages, const ProbeStep& probeStep) {
  if (ProbeFile(path, messages, probeStep).result != 1) {
    ShowMissingFile(path, messages);
    return 2;
  }
  TextReader reader;
  if (reader.Open(path) != file_error::kNone) {
    ShowBrokenFile(path, messages);
    return 0;
  }
  lstShiki.Clear();
  // The end-of-file test comes before each formula: a file that ends with the line end of a
  // formula's last number line is complete, anything after it starts a further formula.
  while (!reader.AtEnd() && lstShiki.Count() < kFormulaCapacity) {
    const int n = lstShiki.Count();
    std::string text;
    FormulaRecord record;
    if (!ReadFormula(reader, text, record)) {
      ShowBrokenFile(path, messages);
      return 0;
    }
    state.FormulaStore[static_cast<std::size_t>(n)] = record;
    lstShiki.Append(text);
  }
  if (reader.error() != file_error::kNone) {
    ShowBrokenFile(path, messages);
    return 0;
  }
  return 1;
}

int SaveFormulaFile(const std::string& path, const SharedState& state, const ListBox& lstShiki,
                    MessageService& messages) {
  int error = CheckFileName(path);
  std::string content;
  const int count = std::min(lstShiki.Count(), kFormulaCapacity);
  for (int i = 0; i < count && error == file_error::kNone; ++i) {
    const auto text = Utf8ToCp932(lstShiki.Text(i));
    if (!text) {
      // A text that Shift-JIS cannot hold as it is is not written at all rather than
      // written altered.
      error = file_error::kPathFileAccess;
      break;
    }
    const FormulaRecord& r = state.FormulaStore[static_cast<std::size_t>(i)];
    content += *text + "\r\n";
    content += NumberLine(r.VertexX, r.VertexY);
    content += NumberLine(r.PointX, r.PointY);
    content += NumberLine(r.DomainLow, r.DomainHigh);
  }
  if (error == file_error::kNone) error = ReplaceFileContent(path, content);
  if (error != file_error::kNone) {
    messages.ShowMessage(FormatNumber(static_cast<std::int32_t>(error)) + "書き込みエラーです");
    return 0;
  }
  return 1;
}

}  // namespace kaznel
