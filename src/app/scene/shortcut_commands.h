// The frame's key commands on the current object's points: C (select
// connected), Enter (unselect all) and Delete (delete the selected points).
#pragma once

class CQuonDoc;
class UiServices;

enum class PointCommand { SelectConnected, UnselectAll, DeleteSelected };

// Without a current object: "オブジェクトが選択されていません" / "エラー",
// shown over pane A. Without selected points: nothing. Otherwise the
// operation, then the four editing windows are redrawn.
void runPointCommand(CQuonDoc& doc, UiServices& ui, PointCommand command);
