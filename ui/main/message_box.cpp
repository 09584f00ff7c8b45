/*
 * Shows a text in a modal box with one OK button, returning once it is closed.
 */
#include "ui/main/message_box.h"

#include <QMessageBox>

namespace tallivo {

void ShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tallivo"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("TallivoMessage"));
    box.exec();
}

} // namespace tallivo
