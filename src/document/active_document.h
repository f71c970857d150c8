// The one document of the running program, reached from every part.
#pragma once

class CQuonDoc;

// The document the desktop program recorded, or none.
CQuonDoc* ActiveDocument();
void setActiveDocument(CQuonDoc* document);
