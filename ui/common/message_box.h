#pragma once

#include <QString>

class QWidget;

namespace tallivo {

// The program's one message box: the text, an OK button, no icon, titled
// "Tallivo". Returns when the student closes it.
void ShowMessage(QWidget* parent, const QString& text);

} // namespace tallivo
