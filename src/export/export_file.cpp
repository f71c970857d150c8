#include "export/export_file.h"

#include "document/quon_doc.h"
#include "io/text/file_io.h"
#include "io/text/text_out.h"

bool canExportScene(const CQuonDoc& doc)
{
    return !doc.objects.empty();
}

std::vector<const CSpatchObj*> exportedObjects(const CQuonDoc& doc)
{
    std::vector<const CSpatchObj*> result;
    for (const auto& object : doc.objects)
        if (isExported(*object))
            result.push_back(object.get());
    return result;
}

bool writeExportFile(const std::string& path, const TextOut& out, std::string& message)
{
    std::string error;
    if (writeTextFileAtomic(path, out.text, error))
        return true;
    message = "The file could not be written.\n" + error;
    return false;
}
