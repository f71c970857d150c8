// ActiveDocument: the one scene document, reached from everywhere.
#pragma once

class CQuonDoc;

CQuonDoc* ActiveDocument();
// The application records its document when the view is created.
void recordActiveDocument(CQuonDoc* doc);
