#pragma once

#include <QByteArray>
#include <string>
#include <vector>

#include "app/paper_requests.h"
#include "core/formula_list.h"
#include "core/list_box.h"
#include "render/paper_renderer.h"

namespace kaznel {

// Writes `bytes` as the whole new content of `path` through the same careful replacement as
// formula files, so a failure leaves the old file or no file, never a part, and links, owner
// and mode of an existing file stay. Returns the program's file error number (kNone on
// success); output that could not be made (no bytes) is not written and counts as 75.
int WriteWholeFile(const std::string& path, const QByteArray& bytes);

}  // namespace kaznel
