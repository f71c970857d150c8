// The command table: one entry per command id, gathered from the groups
// below (each group lists its commands with their handlers side by side).
#pragma once

#include <vector>

#include "app/commands/command_entry.h"

// Every command of the program, in menu order within each group.
const std::vector<CommandEntry>& commandTable();

// The entry of an id, or null for an id the program does not know.
const CommandEntry* findCommand(int id);

// The groups, one per routing level and subject.
void addAppCommands(std::vector<CommandEntry>& table);
void addDocumentCommands(std::vector<CommandEntry>& table);
void addViewCommands(std::vector<CommandEntry>& table);
void addViewConstructionCommands(std::vector<CommandEntry>& table);
void addMirrorCommands(std::vector<CommandEntry>& table);
void addToolCommands(std::vector<CommandEntry>& table);
void addFrameWindowCommands(std::vector<CommandEntry>& table);
void addFrameMouseCommands(std::vector<CommandEntry>& table);
void addFrameCameraCommands(std::vector<CommandEntry>& table);
void addFrameObjectSetCommands(std::vector<CommandEntry>& table);
void addFrameRenderCommands(std::vector<CommandEntry>& table);
