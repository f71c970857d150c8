// The File menu's recent files: the last four scene or sPatch files opened,
// imported or saved, newest first. The program keeps them in a settings
// store (QSettings) of their own beside quon.ini, not in it (the platform's
// store when no file is named); the store is read once, when
// the list is made, and written whenever the list changes, so that the menu
// can show the list at every input event without touching a file.
#pragma once

#include <QStringList>

inline constexpr int kRecentFileCount = 4;

class RecentFiles {
public:
    // Settings: the program's own list, read from the store here. Memory:
    // a list of this run only (tests, tools).
    enum class Store { Memory, Settings };

    // `storeFile` names the Settings store's file (an ini file).
    explicit RecentFiles(Store store = Store::Memory, const QString& storeFile = QString());

    const QStringList& files() const { return files_; }
    // `path` goes to the top of the list (once, as a full path), the fifth falls off.
    void remember(const QString& path);
    void forget(const QString& path);

private:
    void keep();

    Store store_;
    QString storeFile_;
    QStringList files_;
};
