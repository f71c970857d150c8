// Where the desktop program keeps quon.ini and its recent files.
#pragma once

#include <QProcessEnvironment>
#include <QString>

struct SettingsLocation {
    QString folder;
    // For the user, once: an earlier version's ~/quon.ini was moved to the
    // folder, or could not be (empty otherwise).
    QString note;
};

// In order: the folder QUONPATCH_CONFIG_DIR names (scripts/run.sh names
// its run folder); the program's own folder when a quon.ini lies beside
// the program (a portable set-up); else $XDG_CONFIG_HOME/quonpatch
// (~/.config/quonpatch when unset), made when missing. An existing
// ~/quon.ini is moved there when the folder has none yet.
SettingsLocation chooseSettingsLocation(const QString& programDir, const QProcessEnvironment& environment);
