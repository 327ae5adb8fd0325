#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/paper_options.h"

class QDialog;
class QPrinter;
class QWidget;

namespace kaznel {

// The paper commands' questions; each is one modal step, and nullopt (or false) means it was
// cancelled. The program shows real dialogs; tests answer with a fake.
class PaperDialogs {
 public:
  virtual ~PaperDialogs() = default;
  // The options of `question`, starting from `initial`.
  virtual std::optional<PaperChoice> AskOptions(PaperQuestion question,
                                                const PaperChoice& initial) = 0;
  // A file to write, through the platform's standard dialog opened in `folder`; `filter`
  // names the types.
  virtual std::optional<std::string> AskSaveFile(const std::string& caption,
                                                 const std::string& filter,
                                                 const std::string& folder) = 0;
  // Shows the print preview; `paint` draws the pages on the printer it is given, for the
  // preview and again for printing.
  virtual void PrintWithPreview(const std::function<void(QPrinter&)>& paint) = 0;
};

// Sizes the print preview `preview` (polished, so zoomed with the program) so that its tool
// bar shows whole, and the page large, within its screen.
void FitPrintPreview(QDialog& preview);

// The real dialogs, modal to `parent`.
class QtPaperDialogs final : public PaperDialogs {
 public:
  explicit QtPaperDialogs(QWidget* parent) : parent_(parent) {}
  std::optional<PaperChoice> AskOptions(PaperQuestion question,
                                        const PaperChoice& initial) override;
  std::optional<std::string> AskSaveFile(const std::string& caption, const std::string& filter,
                                         const std::string& folder) override;
  void PrintWithPreview(const std::function<void(QPrinter&)>& paint) override;

 private:
  QWidget* parent_;
};

}  // namespace kaznel
