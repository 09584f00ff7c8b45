/*
 * Writes the remembered values to QSettings and reads them back. Each call opens a short-lived
 * object on the same store, so the functions share only the keys. A value never written reads as
 * false or empty, or as the home folder for lessons. WithRecentLesson only works out a list, which
 * lasts once it is passed to RememberRecentLessons.
 */
#include "ui/common/settings.h"

#include <QDir>
#include <QSettings>

namespace tallivo {

namespace {

QString KeyOf(Remembered flag)
{
    // Earlier runs stored values under these strings, so changing one loses that setting.
    switch (flag) {
    case Remembered::Presentation: return QStringLiteral("view/presentation");
    case Remembered::Compare: return QStringLiteral("view/compare");
    case Remembered::CostOfEachInput: return QStringLiteral("view/costOfEachInput");
    case Remembered::AverageVariableAndFixedCost: return QStringLiteral("view/averageVariableAndFixedCost");
    case Remembered::ShortRunDecision: return QStringLiteral("view/shortRunDecision");
    }
    return {};
}

QSettings Settings()
{
    return QSettings(QStringLiteral("Tallivo"), QStringLiteral("Tallivo"));
}

const QString RecentKey = QStringLiteral("lessons/recent");
const QString FolderKey = QStringLiteral("lessons/folder");
const QString WindowStateKey = QStringLiteral("window/state");
const QString LanguageKey = QStringLiteral("ui/language");

} // namespace

bool RememberedFlag(Remembered flag)
{
    return Settings().value(KeyOf(flag), false).toBool();
}

void RememberFlag(Remembered flag, bool on)
{
    Settings().setValue(KeyOf(flag), on);
}

QStringList RememberedRecentLessons()
{
    // Cut on reading too, since RememberRecentLessons writes whatever list it is given.
    return Settings().value(RecentKey).toStringList().mid(0, RecentLessonCount);
}

void RememberRecentLessons(const QStringList& paths)
{
    Settings().setValue(RecentKey, paths);
}

QStringList WithRecentLesson(QStringList recent, const QString& path)
{
    // Removed first, so that a listed path moves up: A, B, C with B gives B, A, C.
    recent.removeAll(path);
    recent.prepend(path);
    return recent.mid(0, RecentLessonCount);
}

QByteArray RememberedWindowState()
{
    return Settings().value(WindowStateKey).toByteArray();
}

void RememberWindowState(const QByteArray& state)
{
    Settings().setValue(WindowStateKey, state);
}

QString RememberedLessonFolder()
{
    const QString folder = Settings().value(FolderKey).toString();
    // The folder may have gone since it was stored. Empty is tested apart because QDir takes it
    // for the current folder.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

void RememberLessonFolder(const QString& folder)
{
    Settings().setValue(FolderKey, folder);
}

QString RememberedLanguage()
{
    return Settings().value(LanguageKey).toString();
}

void RememberLanguage(const QString& code)
{
    Settings().setValue(LanguageKey, code);
}

} // namespace tallivo
