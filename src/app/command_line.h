// What `quonpatch --help` and `quonpatch --version` print. Both are
// answered before any window opens, so they work without a display.
#pragma once

#include <QString>
#include <QStringList>

enum class StartAction { Run, Help, Version };

// --help or -h, else --version, else Run (a file and Qt's options are the
// program's business). Nothing after "--" counts.
StartAction startAction(const QStringList& arguments);

// The usage text; `dataFolder` is where the shapes and the guide come from
// when the start-up folder has none.
QString programUsage(const QString& dataFolder);
QString programVersion();

// The first of the installed data folders that exists (empty if none).
QString existingDataFolder();
