/*
 * Shows the program's modal message, and gives a message box's buttons access keys by gathering
 * the keys already set and then marking free letters.
 */
#include "ui/common/message_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

namespace tallivo {

namespace {

// The character after a single "&" of a button's text, in lower case; none
// where the text has no access key ("&&" is an ampersand shown).
QChar AccessKeyOf(const QString& text)
{
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != QLatin1Char('&'))
            continue;
        if (text[at + 1] != QLatin1Char('&'))
            return text[at + 1].toLower();
        // Steps past both characters of the pair, so that A&&&B gives b.
        ++at;
    }
    return {};
}

} // namespace

void ShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("MessageBox", "Tallivo"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("TallivoMessage"));
    box.exec();
}

void GiveButtonsAccessKeys(QMessageBox& box)
{
    const QList<QAbstractButton*> buttons = box.buttons();
    QString taken;
    // Gathered from all buttons before any is changed, so that a later button's own key is not
    // given to an earlier one.
    for (const QAbstractButton* button : buttons)
        if (const QChar key = AccessKeyOf(button->text()); !key.isNull())
            taken += key;
    for (QAbstractButton* button : buttons) {
        QString text = button->text();
        if (!AccessKeyOf(text).isNull())
            continue;
        // With s taken by &Save, Cancel becomes &Cancel and Close then C&lose; a button with no
        // free letter or digit keeps its text.
        for (qsizetype at = 0; at < text.size(); ++at)
            if (text[at].isLetterOrNumber() && !taken.contains(text[at].toLower())) {
                taken += text[at].toLower();
                text.insert(at, QLatin1Char('&'));
                button->setText(text);
                break;
            }
    }
}

} // namespace tallivo
