// File > Open, Save and Save As of the scene file, the question before a
// scene with unsaved changes goes, and the window title that shows the
// file and its modified mark.
#pragma once

#include <QString>

#include <string>

class CQuonDoc;
struct SceneFileContents;
class QWidget;
class UiServices;

// The scene's file name; without one, the name of the file it came from
// ("model.spt", "scene1.qps (recovered)"), or "Untitled".
QString sceneDisplayName(const CQuonDoc& doc);
// "NAME[*] - quonPatch": Qt shows the mark while the window is modified.
QString sceneWindowTitle(const CQuonDoc& doc);

// Puts the read contents in place of the scene, with a fresh undo history
// and filePath ("" for none) as the scene's file, and shows the new scene in
// every panel and window.
void replaceScene(CQuonDoc& doc, const SceneFileContents& contents, const std::string& filePath);
// Opens a scene file in place of the scene (after the unsaved-changes
// question), or imports an sPatch file as File > Import does. A file that
// cannot be read is refused with a message and changes nothing.
bool openSceneOrImport(CQuonDoc& doc, UiServices& ui, QWidget* parent, const QString& path);
// File > Open: the chooser, then as above.
bool runOpen(CQuonDoc& doc, UiServices& ui, QWidget* parent);
// Save: to the scene's file; a recovered scene to the file it was kept for,
// after the overwrite question; otherwise as Save As (which proposes
// NAME.qps beside a scene's sPatch file).
bool runSave(CQuonDoc& doc, UiServices& ui, QWidget* parent);
bool runSaveAs(CQuonDoc& doc, UiServices& ui, QWidget* parent);

// The program started with one sPatch file, now imported: the scene is
// named after it and holds nothing the file does not, so closing asks
// nothing.
void adoptStartupSpatch(CQuonDoc& doc, const QString& path);

// "Save As OK？" when path names a file that exists: true when it does not,
// or the user agrees to write over it.
bool mayWriteOver(UiServices& ui, QWidget* parent, const QString& path);

// "Save changes to NAME?" when the scene has unsaved changes. True when the
// scene may go: nothing to save, saved, or discarded; false on Cancel or
// when the save failed or was cancelled.
bool mayDiscardScene(CQuonDoc& doc, UiServices& ui, QWidget* parent);
