#pragma once

#include "dialogs/kept_window.h"

namespace kaznel {

// The version window frmAbout: title, version and maker line. Command1 only hides it, so a
// later exec() shows it where it was; its close box destroys it (deleteLater once closed).
class AboutWindow : public KeptWindow {
  Q_OBJECT

 public:
  // Start-up: centred on the screen without the lift of CenterForm.
  explicit AboutWindow(QWidget* parent = nullptr);
};

}  // namespace kaznel
