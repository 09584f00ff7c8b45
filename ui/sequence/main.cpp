#include "ui/common/allocation.h"
#include "ui/common/design_scale.h"
#include "ui/common/language.h"
#include "ui/common/presentation.h"
#include "ui/common/settings.h"
#include "ui/sequence/window_sequence.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    tallivo::KeepLargeBlocksForReuse();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallivo"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Before any text is made, --help's included.
    tallivo::SpeakLanguage(tallivo::LanguageToSpeak());
    tallivo::SetSystemFontSize(QApplication::font().pointSizeF());
    // Dialogs and menus grow with the screen like the windows' own text.
    QApplication::setFont(tallivo::SansFont(8.25, false));
    tallivo::SetPresentation(tallivo::RememberedFlag(tallivo::Remembered::Presentation));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main", "Cost analysis for microeconomics classes."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("lesson"),
                                 QCoreApplication::translate("main", "A lesson (.tallivo) to open in the main window."),
                                 QStringLiteral("[lesson]"));
    parser.process(app);
    const QStringList lessons = parser.positionalArguments();
    if (lessons.isEmpty())
        tallivo::OpenForm2();
    else
        tallivo::OpenLesson(lessons.first());
    return app.exec();
}
