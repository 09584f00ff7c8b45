#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tallivo {

// What the program remembers between runs, in the settings of the
// organisation and application "Tallivo": how it is viewed, the recent
// lessons, the folder of the last one and the language chosen. Never the inputs: a fresh start has
// the starting values.
enum class Remembered { Presentation, Compare, CostOfEachInput, AverageVariableAndFixedCost, ShortRunDecision };
bool RememberedFlag(Remembered flag);
void RememberFlag(Remembered flag, bool on);

inline constexpr int RecentLessonCount = 8;
// Most recent first.
QStringList RememberedRecentLessons();
void RememberRecentLessons(const QStringList& paths);
// The recent list once the lesson at path is opened or saved: it comes first,
// once, and the list keeps at most RecentLessonCount.
QStringList WithRecentLesson(QStringList recent, const QString& path);

// The main window's docks as QMainWindow::saveState keeps them: where the
// table stands and whether it is shown; empty before the first close.
QByteArray RememberedWindowState();
void RememberWindowState(const QByteArray& state);

// Where the open and save dialogs start: the folder of the last lesson, or the home folder.
QString RememberedLessonFolder();
void RememberLessonFolder(const QString& folder);

// The language chosen in Help, Language (a code of Languages in
// ui/common/language.h), or empty to follow the desktop's.
QString RememberedLanguage();
void RememberLanguage(const QString& code);

} // namespace tallivo
