// Every window test keeps its settings in a folder of its own that lives as
// long as the test, so that no test reads or writes the user's settings, nor
// another test's, nor what an earlier run left.
//
// They speak English, whatever the desktop's language or the run's locale
// (German numbers with English words are a valid setting): a test that asks
// for another language remembers it and speaks it itself.

#include "ui/common/language.h"
#include "ui/common/settings.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

struct IsolatedSettings {
    IsolatedSettings() { qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit()); }
    QTemporaryDir folder;
};

const IsolatedSettings isolatedSettings;

// English remembered, then spoken as the program's start does, once the
// test's application exists.
void SpeakAsTheProgramStarts()
{
    tallivo::RememberLanguage(QStringLiteral("en"));
    tallivo::SpeakLanguage(tallivo::LanguageToSpeak());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(SpeakAsTheProgramStarts)
