#include "ui/common/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace tallivo {

void ShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("MessageBox", "Tallivo"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("TallivoMessage"));
    box.exec();
}

} // namespace tallivo
