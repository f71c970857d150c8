// The command table: one entry per command id, gathered from the groups
// below (each group lists its commands with their handlers side by side).
#pragma once

#include <vector>

#include "app/commands/command_spec.h"

// Every command of the program, in menu order within each group.
const std::vector<CommandSpec>& commandTable();

// The entry of an id, or null for an id the program does not know.
const CommandSpec* findCommand(int id);

// The groups, one per routing level and subject.
void addAppCommands(std::vector<CommandSpec>& table);
void addDocumentCommands(std::vector<CommandSpec>& table);
void addViewCommands(std::vector<CommandSpec>& table);
void addFrameWindowCommands(std::vector<CommandSpec>& table);
void addFrameMouseCommands(std::vector<CommandSpec>& table);
void addFrameCameraCommands(std::vector<CommandSpec>& table);
void addFrameObjectSetCommands(std::vector<CommandSpec>& table);
void addFrameRenderCommands(std::vector<CommandSpec>& table);
