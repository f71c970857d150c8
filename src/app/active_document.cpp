/*
 * Holds one unowned document pointer, null until a document is recorded.
 */
#include "app/active_document.h"

static CQuonDoc* recordedDocument = nullptr;

CQuonDoc* ActiveDocument()
{
    return recordedDocument;
}

void recordActiveDocument(CQuonDoc* doc)
{
    recordedDocument = doc;
}
