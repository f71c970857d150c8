// Clone: a copy of every connected part of the cage that holds a selected
// vertex, appended to the same object in place and selected instead.
#pragma once

class CSpatchObj;

// Returns false (and changes nothing) when no vertex is selected.
bool cloneSelection(CSpatchObj& object);
