// File > New: the scene is emptied and the four window cameras reset.
#pragma once

class CQuonDoc;

void newDocument(CQuonDoc& doc);
