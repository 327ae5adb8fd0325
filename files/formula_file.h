#pragma once

#include <functional>
#include <string>

#include "core/list_box.h"
#include "core/message_service.h"
#include "core/shared_state.h"

namespace kaznel {

// Result of ProbeFile: 1 present and readable, 0 absent (error 53, no box), -1 any other
// failure (a box has been shown). `error` is the error number of the failure (0 for 1).
struct ProbeResult {
  int result = 0;
  int error = 0;
};

// Opens and closes the file to classify its accessibility; reports failures other than
// "file not found" in a box.
ProbeResult ProbeFile(const std::string& path, MessageService& messages);

// The step that ProbeFile tries (and retries after "disk not ready"): returns kNone or the
// program's error number (file_errors.h).
using ProbeStep = std::function<int()>;

// ProbeFile with its open-and-close step given, so that failures the machine cannot produce
// on demand (a disk that is not ready) can be played through. `path` only names the file in
// the boxes.
ProbeResult ProbeFile(const std::string& path, MessageService& messages,
                      const ProbeStep& openAndClose);

// Opens `path` for reading and closes it again: kNone, or the error number of the failure.
// A directory is not a readable file (75).
int OpenAndCloseForReading(const std::string& path);

// The box "ファイル" + path + "がありません".
void ShowMissingFile(const std::string& path, MessageService& messages);

// A directory path with the platform's separator at its end (added unless already there).
std::string AddBackslash(const std::string& path);

// Reads a formula file (Shift-JIS, CR LF, four lines a formula, at most 45 formulas) into
// lstShiki and state.FormulaStore. 1 loaded; 2 not loaded (probe failed, boxes shown, list
// untouched); 0 broke off (box shown, the formulas before the fault kept). A file breaks off
// where it ends inside a formula, where a number field is not a number, where a text is not
// Shift-JIS or holds a NUL byte, and at a line over 64 KiB (read no further). The selection,
// lblNline and Modified are left alone; redrawing is the caller's step.
int LoadFormulaFile(const std::string& path, SharedState& state, ListBox& lstShiki,
                    MessageService& messages);

// LoadFormulaFile whose probe runs `probeStep` in place of opening the file.
int LoadFormulaFile(const std::string& path, SharedState& state, ListBox& lstShiki,
                    MessageService& messages, const ProbeStep& probeStep);

// Writes every entry of lstShiki with its record. 1 written; 0 failed (box shown). The file is
// replaced as ReplaceFileContent (file_replace.h) says: a failure never damages the earlier
// content, and a file the user may not write is refused (70). A text that does not survive
// Shift-JIS unchanged is refused (75) and nothing is written.
int SaveFormulaFile(const std::string& path, const SharedState& state, const ListBox& lstShiki,
                    MessageService& messages);

}  // namespace kaznel
