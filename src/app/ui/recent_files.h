// The File menu's recent files: the last four scene or sPatch files opened,
// imported or saved, newest first. The program keeps them in the platform's
// settings store (QSettings), not in quon.ini; the store is read once, when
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

    explicit RecentFiles(Store store = Store::Memory);

    const QStringList& files() const { return files_; }
    // `path` goes to the top of the list (once, as a full path), the fifth falls off.
    void remember(const QString& path);
    void forget(const QString& path);

private:
    void keep();

    Store store_;
    QStringList files_;
};
