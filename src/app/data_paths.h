// Where the program finds its data: the shape folder "Clip Shapes" and the
// help page. The start-up folder comes first; when it has none, the data
// folder installed beside the program is used.
#pragma once

#include <QString>

// The path of `relative` ("Clip Shapes/cube", "help.html") under the
// start-up folder when it exists there, else under the installed data
// folder when it exists there, else under the start-up folder.
QString findDataFile(const QString& programFolder, const QString& relative, const QStringList& dataFolders);
QString findDataFile(const QString& programFolder, const QString& relative);

// The installed data folders, in the order they are tried: the share folder
// beside the program, then the source tree's data folder.
QStringList installedDataFolders();
