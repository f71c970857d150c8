#include "export/export_file.h"

#include "document/quon_doc.h"
#include "io/text/atomic_file_writer.h"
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

void prepareExportedNets(CQuonDoc& doc)
{
    for (const auto& object : doc.objects)
        if (isExported(*object))
            object->prepareNets(doc.quadSearchSwitches);
}

namespace {

bool writeFailure(const std::string& error, std::string& message)
{
    message = "The file could not be written.\n" + error;
    return false;
}

}  // namespace

bool streamExportFile(const std::string& path, const ExportTextProducer& produce, std::string& message)
{
    StreamingTextFile file;
    std::string error;
    if (!file.open(path, error))
        return writeFailure(error, message);
    produce(file.text());
    return file.commit(error) || writeFailure(error, message);
}
