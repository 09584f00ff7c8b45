#pragma once

#include "model/number_stepping.h"

#include <QObject>
#include <QString>

class QLineEdit;
class QWidget;

namespace tallivo {

// Steps the number in a field: Up and Down add or take away one unit of the
// digit left of the caret, Page Up and Page Down ten, the mouse wheel over the
// field one a notch. The new text is put in the field as an edit, so that the
// field's change handling runs and each step can be undone on its own. A text
// that does not read as a number, or whose step would not fit the field, is
// left as it was. The stepper belongs to the field.
class NumberStepper : public QObject {
    Q_OBJECT

public:
    NumberStepper(QLineEdit* field, StepStop stop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool step(int units);

    QLineEdit* m_field;
    StepStop m_stop;
    // What the wheel turned short of a whole notch.
    int m_wheelAngle = 0;
};

// Makes `field` a number field: the length limit and a stepper.
void MakeNumberField(QLineEdit* field, StepStop stop);

// As QInputDialog::getText, with the answer field a number field. Returns the
// answer, or empty text when the box is cancelled.
QString GetNumberText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                      StepStop stop, bool* accepted);

} // namespace tallivo
