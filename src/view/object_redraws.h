// Which editing windows redraw what after an object panel edit. Each window
// gets either a full repaint or one of its partial redraws, by its switches.
#pragma once

class CQuonDoc;
class CSpatchObj;

// A new current object chosen by the user: windows that show vertices are
// repainted, the others redraw their curves.
void redrawAfterCurrentChange(CQuonDoc& doc);
// A new colour: windows that show surfaces redraw the object's surfaces.
void redrawAfterColourChange(CQuonDoc& doc, const CSpatchObj& object);
// "Show" ticked: each window draws the object over its image; cleared:
// each window is repainted without it.
void redrawAfterShowChange(CQuonDoc& doc, const CSpatchObj& object);
