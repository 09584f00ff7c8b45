#pragma once

#include <QString>

#include <array>

namespace tallivo {

// A language the program speaks: its code ("de"), and its name as it calls
// itself ("Deutsch"), which no translation changes.
struct Language {
    const char* code;
    const char* name;
};

// English first: the language of the program's own texts.
inline constexpr std::array<Language, 4> Languages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00e7ais"},
    {"es", "Espa\u00f1ol"},
}};

// The first of the desktop's languages that the program speaks, or English.
QString DesktopLanguage();
// The language to speak: the one chosen, or the desktop's.
QString LanguageToSpeak();
// Its name among Languages, or empty for a code that is not one of them.
QString LanguageName(const QString& code);

// Speaks the language from now on: the program's translation and Qt's own
// (its dialogs' buttons), in place of any installed before. English takes
// the program's English file, which holds the forms of its counts.
void SpeakLanguage(const QString& code);
// The language SpeakLanguage installed last, empty before it ran.
QString LanguageSpoken();

// A sentence in the given language: the program's source text translated
// there, with its %n, as tr() would give it were that language spoken.
QString TranslatedInto(const QString& code, const char* context, const char* sourceText, int n = -1);

} // namespace tallivo
