/*
 * Builds the ordered list of folders that may hold a lesson index, then reads each folder's index
 * into one catalog. UnitFolders adds the shipped folder and then the XDG data folders through
 * AddFolder, which compares a resolved key per folder, so a folder reached twice keeps only its
 * first place. ReadUnitCatalog reads index.ind in that order, gives each unit the full path of its
 * .dat file, and records a fault for an index that hid units or came in a form other than the
 * program's own.
 */
#include "files/unit_catalog.h"

#include <filesystem>
#include <string_view>

#include "files/formula_file.h"
#include "files/unit_index.h"

namespace kaznel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDefaultDataDirs = "/usr/local/share:/usr/share";

// The same folder however it is spelt: symbolic links resolved as far as the folder exists.
std::string FolderKey(const std::string& folder) {
  std::error_code error;
  // Symbolic links are resolved as far as the path exists; on failure the lexical form still gives
  // a key.
  fs::path key = fs::weakly_canonical(fs::path(folder), error);
  if (error) key = fs::path(folder).lexically_normal();
  std::string text = key.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

void AddFolder(const std::string& folder, std::vector<std::string>& folders,
               std::vector<std::string>& keys) {
  const std::string key = FolderKey(folder);
  for (const std::string& known : keys) {
    if (known == key) return;
  }
  keys.push_back(key);
  // The caller's spelling is what is returned; keys serve only for comparison.
  folders.push_back(folder);
}

// "kaznel" under a base folder of the XDG rules; nothing for a relative one.
void AddDataFolder(std::string_view base, std::vector<std::string>& folders,
                   std::vector<std::string>& keys) {
  // Empty pieces, as in "::/opt", and relative ones are passed over here.
  if (base.empty() || base.front() != '/') return;
  std::string folder(base);
  if (folder.back() != '/') folder += '/';
  AddFolder(folder + "kaznel", folders, keys);
}

}  // namespace

std::vector<std::string> UnitFolders(const std::string& shippedFolder,
                                     const DataEnvironment& environment) {
  std::vector<std::string> folders;
  std::vector<std::string> keys;
  AddFolder(shippedFolder, folders, keys);
  std::string_view dirs = environment.dataDirs.empty() ? kDefaultDataDirs : environment.dataDirs;
  while (true) {
    // The last entry has no colon; substr up to npos takes the whole rest, then the loop stops.
    const std::size_t colon = dirs.find(':');
    AddDataFolder(dirs.substr(0, colon), folders, keys);
    if (colon == std::string_view::npos) break;
    dirs.remove_prefix(colon + 1);
  }
  if (!environment.dataHome.empty() && environment.dataHome.front() == '/') {
    AddDataFolder(environment.dataHome, folders, keys);
  } else if (!environment.home.empty()) {
    AddDataFolder(AddBackslash(environment.home) + ".local/share", folders, keys);
  }
  return folders;
}

UnitCatalog ReadUnitCatalog(const std::vector<std::string>& folders) {
  UnitCatalog catalog;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    const std::string indexPath = AddBackslash(folders[i]) + "index.ind";
    std::error_code error;
    // The first folder is read even when its index is missing, so the miss becomes a fault. A
    // failed existence check counts as missing.
    if (i > 0 && !fs::exists(fs::path(indexPath), error)) continue;
    const UnitIndex index = ReadUnitIndex(indexPath);
    for (std::size_t k = 0; k < index.titles.size(); ++k) {
      // ReadUnitIndex adds titles and files in pairs, so index k is valid in both.
      catalog.units.push_back(
          {index.titles[k], index.files[k], AddBackslash(folders[i]) + index.files[k] + ".dat"});
    }
    const UnitIndexFault fault{indexPath,          index.complete, index.brokenLine,
                               index.outsideLines, index.leftOut,  index.form};
    if (fault.HidesUnits() || !fault.form.Usual()) catalog.faults.push_back(fault);
  }
  return catalog;
}

}  // namespace kaznel
