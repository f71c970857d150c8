#include "app/commands/command_table.h"

#include <unordered_map>

const std::vector<CommandSpec>& commandTable()
{
    static const std::vector<CommandSpec> table = [] {
        std::vector<CommandSpec> t;
        addAppCommands(t);
        addDocumentCommands(t);
        addViewCommands(t);
        addFrameWindowCommands(t);
        addFrameMouseCommands(t);
        addFrameCameraCommands(t);
        addFrameObjectSetCommands(t);
        addFrameRenderCommands(t);
        return t;
    }();
    return table;
}

const CommandSpec* findCommand(int id)
{
    static const std::unordered_map<int, const CommandSpec*> byId = [] {
        std::unordered_map<int, const CommandSpec*> m;
        for (const CommandSpec& spec : commandTable())
            m.emplace(spec.id, &spec);  // the first entry of an id wins; tests forbid duplicates
        return m;
    }();
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}
