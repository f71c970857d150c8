/*
 * Joins the command lists of all areas into one table, built on first use and unchanged
 * afterwards, and finds its entries by id.
 */
#include "app/commands/command_table.h"

#include <unordered_map>

const std::vector<CommandEntry>& commandTable()
{
    static const std::vector<CommandEntry> table = [] {
        std::vector<CommandEntry> t;
        addAppCommands(t);
        addDocumentCommands(t);
        addViewCommands(t);
        addViewConstructionCommands(t);
        addMirrorCommands(t);
        addToolCommands(t);
        addFrameWindowCommands(t);
        addFrameMouseCommands(t);
        addFrameCameraCommands(t);
        addFrameObjectSetCommands(t);
        addFrameRenderCommands(t);
        return t;
    }();
    return table;
}

const CommandEntry* findCommand(int id)
{
    // The map points into the table instead of copying entries. That holds because the table is a
    // static vector that is complete before commandTable returns and const from then on.
    static const std::unordered_map<int, const CommandEntry*> byId = [] {
        std::unordered_map<int, const CommandEntry*> m;
        for (const CommandEntry& entry : commandTable())
            m.emplace(entry.id, &entry);  // the first entry of an id wins; tests forbid duplicates
        return m;
    }();
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}
