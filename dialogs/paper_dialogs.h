#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/paper_flow.h"

class QPagedPaintDevice;
class QWidget;

namespace kaznel {

// The paper commands' questions; each is one modal step, and nullopt (or false) means it was
// cancelled. The program shows real dialogs; tests answer with a fake.
class PaperDialogs {
 public:
  virtual ~PaperDialogs() = default;
  // Shows the options dialog `form` and gives what its controls held at OK.
  virtual std::optional<PaperAnswer> AskOptions(const PaperForm& form) = 0;
  // A file to write, through the platform's standard dialog opened in `folder`; `filter`
  // names the types.
  virtual std::optional<std::string> AskSaveFile(const std::string& caption,
                                                 const std::string& filter,
                                                 const std::string& folder) = 0;
  // Shows the print preview; `paint` draws the pages on the printer it is given, for the
  // preview and again for printing. False where printing is not available (its module is
  // missing).
  virtual bool PrintWithPreview(const std::function<void(QPagedPaintDevice&)>& paint) = 0;
};

// The real dialogs, modal to `parent`.
class QtPaperDialogs final : public PaperDialogs {
 public:
  explicit QtPaperDialogs(QWidget* parent) : parent_(parent) {}
  std::optional<PaperAnswer> AskOptions(const PaperForm& form) override;
  std::optional<std::string> AskSaveFile(const std::string& caption, const std::string& filter,
                                         const std::string& folder) override;
  bool PrintWithPreview(const std::function<void(QPagedPaintDevice&)>& paint) override;

 private:
  QWidget* parent_;
};

}  // namespace kaznel
