/*
 * Picks a language, loads its translations and installs them in the application. The choice is the
 * remembered code or else the desktop's, and either counts only if LanguageName finds it among
 * Languages. SpeakLanguage then swaps in two translators, the program's and Qt's, which one shared
 * record keeps alive while they are installed. TranslatedInto loads a translator of its own and
 * leaves that record alone.
 */
#include "ui/common/language.h"

#include "ui/common/settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace tallivo {

namespace {

// Embedded by the build under this prefix, so that a program run from the
// build folder speaks as the installed one does.
const QString ProgramTranslations = QStringLiteral(":/i18n");

struct Spoken {
    QString code;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Spoken& spoken()
{
    static Spoken instance;
    return instance;
}

std::unique_ptr<QTranslator> ProgramTranslator(const QString& code)
{
    auto translator = std::make_unique<QTranslator>();
    // A file that does not load gives a null pointer, which SpeakLanguage skips and TranslatedInto
    // answers with the source text.
    if (!translator->load(QStringLiteral("tallivo_") + code, ProgramTranslations))
        return {};
    return translator;
}

std::unique_ptr<QTranslator> QtTranslator(const QString& code)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return {};
    return translator;
}

} // namespace

QString DesktopLanguage()
{
    for (const QString& tag : QLocale::system().uiLanguages()) {
        // A tag such as de-AT becomes the locale name de_AT, cut at the underscore to de.
        const QString code = QLocale(tag).name().section(QLatin1Char('_'), 0, 0);
        if (!LanguageName(code).isEmpty())
            return code;
    }
    return QString::fromLatin1(Languages.front().code);
}

QString LanguageToSpeak()
{
    const QString chosen = RememberedLanguage();
    return LanguageName(chosen).isEmpty() ? DesktopLanguage() : chosen;
}

QString LanguageName(const QString& code)
{
    for (const Language& language : Languages)
        if (code == QLatin1String(language.code))
            return QString::fromUtf8(language.name);
    return {};
}

void SpeakLanguage(const QString& code)
{
    Spoken& now = spoken();
    // Taken out before the assignment below destroys them: the application does not own its
    // translators.
    for (auto* translator : {now.program.get(), now.qt.get()})
        if (translator)
            QCoreApplication::removeTranslator(translator);
    now = Spoken{code, ProgramTranslator(code), QtTranslator(code)};
    for (auto* translator : {now.program.get(), now.qt.get()})
        if (translator)
            QCoreApplication::installTranslator(translator);
}

QString LanguageSpoken()
{
    return spoken().code;
}

QString TranslatedInto(const QString& code, const char* context, const char* sourceText, int n)
{
    const auto translator = ProgramTranslator(code);
    QString text = translator ? translator->translate(context, sourceText, nullptr, n) : QString();
    if (text.isEmpty())
        text = QString::fromUtf8(sourceText);
    // The translator picks the plural form for n but leaves %n in the text; a negative n keeps it
    // there.
    if (n >= 0)
        text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}

} // namespace tallivo
