#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace tallivo {

// The program's one message box: the text, an OK button, no icon, titled
// "Tallivo". Returns when the student closes it.
void ShowMessage(QWidget* parent, const QString& text);

// Gives every button of `box` that has no access key one: the first letter
// of its text that no other button of the box has taken, so that each key
// is unique in the box whatever the translation of the buttons.
void GiveButtonsAccessKeys(QMessageBox& box);

} // namespace tallivo
