/*
 * Looks up each line on its own; one without a translation stays as it was, because translate()
 * then returns its source text.
 */
#include "app/ui/core_text.h"

#include <QCoreApplication>
#include <QStringList>

QString coreText(const std::string& text)
{
    QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        const QByteArray utf8 = line.toUtf8();
        line = QCoreApplication::translate("Core", utf8.constData());
    }
    return lines.join(QLatin1Char('\n'));
}
