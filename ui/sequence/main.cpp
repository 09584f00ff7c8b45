#include "ui/common/allocation.h"
#include "ui/common/design_scale.h"
#include "ui/sequence/window_sequence.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    tallivo::ReturnLargeBlocksToTheSystem();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallivo"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    tallivo::SetSystemFontSize(QApplication::font().pointSizeF());
    // Dialogs and menus grow with the screen like the windows' own text.
    QApplication::setFont(tallivo::SansFont(8.25, false));
    tallivo::OpenForm2();
    return app.exec();
}
