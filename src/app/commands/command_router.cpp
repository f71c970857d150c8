/*
 * Decides whether a command can run and runs it. Both query() and dispatch() start from route(),
 * which finds the table entry and checks that it has a handler and that the object of its level
 * exists in the context. dispatch() also asks query() first, so a command disabled by its update
 * rule does not run, even when called directly by id.
 */
#include "app/commands/command_router.h"

#include "app/commands/command_table.h"
#include "document/quon_doc.h"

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

const CommandEntry* CommandRouter::route(int id) const
{
    static const CommandLevel chain[] = {CommandLevel::View, CommandLevel::Document, CommandLevel::Frame,
                                         CommandLevel::App};
    const CommandEntry* entry = findCommand(id);
    if (!entry || !entry->run)
        return nullptr;
    for (CommandLevel level : chain) {
        if (entry->level == level)
            return targetPresent(level) ? entry : nullptr;
    }
    // Reached only when an entry's level is absent from the chain, so a new level must be added
    // there and in targetPresent().
    return nullptr;
}

CommandState CommandRouter::query(int id) const
{
    CommandState state;
    const CommandEntry* entry = route(id);
    if (!entry) {
        state.enabled = false;
        return state;
    }
    if (entry->update)
        entry->update(context_, state);
    return state;
}

bool CommandRouter::dispatch(int id)
{
    const CommandEntry* entry = route(id);
    if (!entry || !query(id).enabled)
        return false;
    if (entry->recordsStep && context_.doc) {
        // The step is a local, so it spans exactly the handler's run and ends when this block is
        // left.
        EditStep step(*context_.doc, stepName(entry->text));
        entry->run(context_);
    } else {
        entry->run(context_);
    }
    return true;
}

std::string stepName(const char* menuText)
{
    // "Cu&t" becomes "Cut", and "Open..." loses its three dots in the loop from the end. Text
    // after a tab is dropped.
    std::string name;
    for (const char* c = menuText; *c && *c != '\t'; ++c) {
        if (*c != '&')
            name.push_back(*c);
    }
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
        name.pop_back();
    return name;
}
