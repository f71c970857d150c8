// The private folders that hold the temporary render files: one per user
// ("quonpatch-<uid>" in the system temporary folder), and inside it one per
// running program, so that two programs never overwrite or delete each
// other's files.
#pragma once

#include <string>

// Creates (mode 0700) or checks the per-user folder. It must be a real
// folder (not a symbolic link), owned by us and closed to others. Returns
// false with a message when it is not.
bool privateTempFolder(std::string& folder, std::string& error);

// Names of the temporary render files inside a program's folder.
extern const char* const kRenderPovFileName;  // "quon_pov.pov"
extern const char* const kRenderIniFileName;  // "quon_ini.ini"
extern const char* const kRenderRibFileName;  // "quon_rib.rib"

// One program's own render folder, made (0700, by mkdtemp) on first use
// inside the per-user folder. When the per-user folder is not a private
// folder of ours (another user made it first, or it is a link), a fresh one
// beside it is used instead, so that rendering still works. Removed with
// its files when the object goes. Folders left by programs that no longer
// run (a crash, a kill) are removed when a new one is made.
class InstanceTempFolder {
public:
    InstanceTempFolder() = default;
    ~InstanceTempFolder() { remove(); }
    InstanceTempFolder(const InstanceTempFolder&) = delete;
    InstanceTempFolder& operator=(const InstanceTempFolder&) = delete;

    // The folder, made if need be; false with a message when it cannot be.
    bool path(std::string& folder, std::string& error);
    // "" until the first successful path().
    const std::string& made() const { return folder_; }
    // Deletes the files in the folder and the folder; a later path() makes a new one.
    void remove();

private:
    std::string folder_;
};
