#pragma once

// Reads a PDF back through poppler-utils: its text and its page count.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace tallivo::testing {

// What a program printed, or nothing when it failed.
inline QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPages(const QString& path)
{
    const auto match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Run(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace tallivo::testing
