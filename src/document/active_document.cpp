#include "document/active_document.h"

namespace {
CQuonDoc* g_activeDocument = nullptr;  // the program's only global state
}

CQuonDoc* ActiveDocument()
{
    return g_activeDocument;
}

void setActiveDocument(CQuonDoc* document)
{
    g_activeDocument = document;
}
