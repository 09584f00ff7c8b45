#pragma once

// The window tests run in C, German and French (see CMakeLists.txt). These
// check that the run is in the locale it was started in, and write or read
// numbers the one way the program writes them in that locale.

#include "model/number_reading.h"
#include "model/number_text.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <expected>
#include <vector>

namespace tallivo::testing {

// The locale LC_ALL names ("de_DE.UTF-8" as de_DE) is the one Qt reads; no
// test forces a locale of its own.
inline bool RunsInItsLocale()
{
    const QString asked = qEnvironmentVariable("LC_ALL").section(QLatin1Char('.'), 0, 0);
    if (asked.isEmpty() || asked == QLatin1String("C") || asked == QLatin1String("POSIX"))
        return QLocale().language() == QLocale::C || asked.isEmpty();
    return QLocale().name() == asked;
}

// A text written as in C ("1,640.7948"), with the digit groups as the run's
// locale separates them: "1\u202f640.7948" in German and French. Only a ","
// between digits with three digits after it is a group's.
inline QString InLocale(QString text)
{
    static const QRegularExpression group(QStringLiteral("(?<=\\d),(?=\\d{3}(?!\\d))"));
    return text.replace(group, GroupSeparator());
}

inline QStringList InLocale(QStringList texts)
{
    for (QString& text : texts)
        text = InLocale(text);
    return texts;
}

// A number as the program writes it, its groups taken out and read by the
// fields' reader: the value the student would type back.
inline double ReadBack(const QString& text)
{
    const auto value = ReadLeadingNumber(QString(text).remove(GroupSeparator()).toStdString());
    return value ? *value : std::nan("");
}

// The values of every number in a text, each read back as above, provided
// each is written the one way: an optional "-", one to three digits, groups
// of three after the run's separator, and decimals after a full stop. A
// number written another way ("1000.0000", "1.000,0000", "1,000" in German)
// is told as the failure, with the text around it.
inline std::expected<std::vector<double>, QString> NumbersIn(const QString& text)
{
    const QString separator = QRegularExpression::escape(GroupSeparator());
    const QRegularExpression number(QStringLiteral("-?\\d{1,3}(?:%1\\d{3})*(?:\\.\\d+)?").arg(separator));
    // A digit, or a separator of some locale with a digit after it, right
    // after a number means it was cut short: written another way.
    static const QRegularExpression runOn(QStringLiteral("\\d|[,.\\x{202f}\\x{a0}\\x{2009}\\x{2019}' ]\\d"));
    const auto anchored = QRegularExpression::AnchorAtOffsetMatchOption;
    std::vector<double> values;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool sign = text[i] == QLatin1Char('-') && i + 1 < text.size() && text[i + 1].isDigit();
        if (!(text[i].isDigit() || sign) || (i > 0 && (text[i - 1].isLetterOrNumber() || text[i - 1] == '.')))
            continue;
        const auto match = number.match(text, i, QRegularExpression::NormalMatch, anchored);
        const qsizetype end = i + match.capturedLength();
        if (!match.hasMatch() || runOn.match(text, end, QRegularExpression::NormalMatch, anchored).hasMatch())
            return std::unexpected(text.mid(std::max<qsizetype>(0, i - 20), 50));
        values.push_back(ReadBack(match.captured()));
        i = end - 1;
    }
    return values;
}

// What NumbersIn tells of a number written another way; empty when each is
// written the one way.
inline QString NumbersFailure(const QString& text)
{
    const auto values = NumbersIn(text);
    return values ? QString() : QStringLiteral("written another way: ") + values.error();
}

} // namespace tallivo::testing
