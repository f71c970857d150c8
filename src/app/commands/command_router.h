// Routes a command id to its handler along view -> document -> frame ->
// application and answers whether its item is enabled or checked.
#pragma once

#include "app/commands/command_entry.h"

class CommandRouter {
public:
    explicit CommandRouter(CommandContext& context) : context_(context) {}

    // The entry whose target takes the id, or null when nobody handles it.
    const CommandEntry* route(int id) const;
    // The state of the id's items: disabled when nobody handles it.
    CommandState query(int id) const;
    // Runs the command when it is handled and enabled; returns whether it ran.
    bool dispatch(int id);

    CommandContext& context() { return context_; }

private:
    bool targetPresent(CommandLevel level) const;

    CommandContext& context_;
};
