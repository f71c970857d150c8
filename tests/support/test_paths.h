// Where tests find their fixtures and scratch space.
#pragma once

#include <string>

// A file under tests/ (fixtures and golden files).
std::string testDataPath(const std::string& relative);

// A fresh, empty folder for one test's output; removed by the caller if wanted.
std::string makeScratchDir(const std::string& tag);

// The build tree (to find programs such as quonpatch-convert).
std::string binaryDirPath(const std::string& relative);

std::string readWholeFile(const std::string& path);
void writeWholeFile(const std::string& path, const std::string& bytes);

// Removes a folder and everything in it (scratch folders after a run).
void removeTree(const std::string& path);

// Points the user's settings and data folders (QSettings, the recovery
// file) into `scratch`, so that a test run never touches the real ones.
void isolateUserFolders(const std::string& scratch);

// Makes a fresh scratch folder the working folder and the temporary folder
// (TMPDIR) of the whole test run, so that a document's quon.ini (written in
// the working folder) and its render files never reach another run or the
// user's real folders. Returns the folder, or "" when it cannot be entered.
std::string enterScratchWorkingFolder();
// Leaves the folder and removes it.
void leaveScratchWorkingFolder(const std::string& scratch);

// How many names in the folder start with a dot: the hidden temporary files
// a cut-short write would leave behind.
int hiddenEntryCount(const std::string& dir);
