#include "app/commands/command_router.h"

#include "app/commands/command_table.h"

bool CommandRouter::targetPresent(CommandLevel level) const
{
    switch (level) {
    case CommandLevel::View: return context_.view != nullptr;
    case CommandLevel::Document: return context_.doc != nullptr;
    case CommandLevel::Frame: return context_.frame != nullptr;
    case CommandLevel::App: return true;
    }
    return false;
}

const CommandSpec* CommandRouter::route(int id) const
{
    static const CommandLevel chain[] = {CommandLevel::View, CommandLevel::Document,
                                         CommandLevel::Frame, CommandLevel::App};
    const CommandSpec* spec = findCommand(id);
    if (!spec || !spec->run)
        return nullptr;
    for (CommandLevel level : chain) {
        if (spec->level == level)
            return targetPresent(level) ? spec : nullptr;
    }
    return nullptr;
}

CommandState CommandRouter::query(int id) const
{
    CommandState state;
    const CommandSpec* spec = route(id);
    if (!spec) {
        state.enabled = false;
        return state;
    }
    if (spec->update)
        spec->update(context_, state);
    return state;
}

bool CommandRouter::dispatch(int id)
{
    const CommandSpec* spec = route(id);
    if (!spec || !query(id).enabled)
        return false;
    spec->run(context_);
    return true;
}
