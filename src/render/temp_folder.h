// The private per-user folder that holds the temporary render files.
#pragma once

#include <string>

// Creates (mode 0700) or checks the folder "quonpatch-<uid>" inside the
// system temporary folder ($TMPDIR, else /tmp). It must be a real folder
// (not a symbolic link), owned by us and closed to others. Returns false
// with a message when it is not.
bool privateTempFolder(std::string& folder, std::string& error);

// Names of the temporary render files inside that folder.
extern const char* const kRenderPovFileName;  // "quon_pov.pov"
extern const char* const kRenderIniFileName;  // "quon_ini.ini"
extern const char* const kRenderRibFileName;  // "quon_rib.rib"

// Deletes the temporary render files if they exist (at program exit).
void removeTemporaryRenderFiles();
