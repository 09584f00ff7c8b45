#include "ui/main/design_scale.h"
#include "ui/main/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    auto* form1 = new tallivo::Form1;
    tallivo::ShowMaximized(form1);
    return app.exec();
}
