// Routes a command id to its handler along view -> document -> frame ->
// application and answers whether its item is enabled or checked.
#pragma once

#include <string>

#include "app/commands/command_entry.h"

// The name a command's step has in the Undo item: its menu text without the
// mnemonic mark and a trailing "...".
std::string stepName(const char* menuText);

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
