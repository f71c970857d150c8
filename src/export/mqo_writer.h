// Metasequoia MQO: every exported object's control cage as its own mesh
// object, one face per surface through its corner vertices.
#pragma once

#include <string>

class CQuonDoc;
class CSpatchObj;
class TextOut;

// One "Object" chunk.
void writeMqoObject(TextOut& out, const CSpatchObj& object);

// The whole file: fixed scene header, the exported objects, "Eof".
void writeMqoScene(TextOut& out, const CQuonDoc& doc);
std::string mqoText(const CQuonDoc& doc);

// The file written to `path`; on failure any existing file is left as it was.
bool exportMqoFile(const std::string& path, CQuonDoc& doc, std::string& message);
