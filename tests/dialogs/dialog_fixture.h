#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/program_logic.h"
#include "core/formula_list.h"
#include "core/memory_list_box.h"
#include "core/shared_state.h"
#include "dialogs/drives.h"
#include "dialogs/file_dialogs.h"
#include "no_main_view.h"
#include "support/fake_message_service.h"
#include "support/recording_surface.h"
#include "support/temp_dir.h"

namespace kaznel::testing {

// Drives that fail as a test plans: each Enter of a drive takes the next planned error of
// that drive (0 once the plan is used up) and records the drive.
class FakeDrives final : public DriveSystem {
 public:
  std::vector<std::string> DriveNames() const override { return {"a:", "c:", "d:"}; }
  std::string CurrentDrive() const override { return "c:"; }
  std::string FallbackDrive() const override { return "a:"; }
  DriveEntry Enter(const std::string& drive) override {
    entered.push_back(drive);
    std::vector<int>& plan = errors[drive];
    if (!plan.empty()) {
      const int error = plan.front();
      plan.erase(plan.begin());
      if (error != 0) return {error, {}};
    }
    return {0, directories.at(drive)};
  }

  std::map<std::string, std::vector<int>> errors;
  std::map<std::string, std::string> directories;
  std::vector<std::string> entered;
};

// A program directory in a fresh temporary folder, the program's logic with its formula list
// and the fakes the dialogs work on.
class DialogFixture {
 public:
  DialogFixture() {
    for (const char* drive : {"a:", "c:", "d:"}) {
      const std::string dir = Path(std::string("drive_") + drive[0]);
      std::filesystem::create_directory(dir);
      drives.directories[drive] = dir;
    }
  }

  std::string Directory() const { return temp.path(); }
  std::string Path(const std::string& name) const { return temp.File(name); }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    WriteBytes(Path(name), bytes);
  }
  std::string ReadFile(const std::string& name) const { return ReadBytes(Path(name)); }

  // One formula whose text is `text`, as the writer puts it.
  static std::string OneFormula(const std::string& text) {
    return text + "\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n";
  }

  TempDir temp;
  RecordingSurface grid;
  RecordingSurface strip{324, 49};
  MemoryLabel lblNline;
  MemoryLabel lblCood;
  MemoryLabel lblFileName{"before"};
  NoMainView view;
  FakeMessageService messages;
  ProgramLogic logic{FaceParts{grid, strip, lblNline, lblCood, lblFileName, view, messages},
                     {Directory()}};
  SharedState& state = logic.State();
  FormulaList& formulas = logic.Formulas();
  DialogMemory memory;
  FakeDrives drives;
  DialogContext ctx{logic, messages, Directory(), memory, &drives};
};

}  // namespace kaznel::testing
