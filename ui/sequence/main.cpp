#include "ui/sequence/window_sequence.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallivo"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    tallivo::OpenForm2();
    return app.exec();
}
