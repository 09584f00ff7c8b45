#include "ui/common/allocation.h"
#include "ui/common/design_scale.h"
#include "ui/common/language.h"
#include "ui/common/presentation.h"
#include "ui/common/settings.h"
#include "ui/common/version.h"
#include "ui/sequence/window_sequence.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

namespace {

void NameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tallivo"));
    QCoreApplication::setApplicationVersion(QLatin1StringView(tallivo::ProgramVersion));
}

// The lesson named on the command line, if any. The command line is read
// before there is a window system, so that --help, --version and a fault
// answer on a terminal with no display too. Unknown options, --help and
// --version end here, as Qt's parser has them: help and version on standard
// output with status 0, a fault on standard error with status 1.
QStringList LessonsOnCommandLine(int argc, char* argv[])
{
    QCoreApplication reading(argc, argv);
    NameTheProgram();
    tallivo::SpeakLanguage(tallivo::LanguageToSpeak());
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main", "Cost analysis for microeconomics classes."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("lesson"),
                                 QCoreApplication::translate("main", "A lesson (.tallivo) to open in the main window."),
                                 QStringLiteral("[lesson]"));
    parser.process(reading);
    const QStringList lessons = parser.positionalArguments();
    if (lessons.size() > 1) {
        // Worded and sent as the parser's own faults are.
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate("main", "%1: one lesson opens at a time, and %n were given.",
                                                            nullptr, int(lessons.size()))
                                    .arg(QCoreApplication::applicationName())));
        std::exit(EXIT_FAILURE);
    }
    return lessons;
}

} // namespace

int main(int argc, char* argv[])
{
    tallivo::KeepLargeBlocksForReuse();
    const QStringList lessons = LessonsOnCommandLine(argc, argv);
    QApplication app(argc, argv);
    NameTheProgram();
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Before any window's text is made.
    tallivo::SpeakLanguage(tallivo::LanguageToSpeak());
    tallivo::SetSystemFontSize(QApplication::font().pointSizeF());
    // Dialogs and menus grow with the screen like the windows' own text.
    QApplication::setFont(tallivo::SansFont(8.25, false));
    tallivo::SetPresentation(tallivo::RememberedFlag(tallivo::Remembered::Presentation));

    if (lessons.isEmpty())
        tallivo::OpenForm2();
    else
        tallivo::OpenLesson(lessons.first());
    return app.exec();
}
