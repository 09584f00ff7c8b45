#include "ui/common/number_stepper.h"

#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWheelEvent>

namespace tallivo {

namespace {

// One notch of an ordinary mouse wheel, in eighths of a degree.
constexpr int NotchAngle = 120;

int UnitsOfKey(const QKeyEvent& event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return 0;
    switch (event.key()) {
    case Qt::Key_Up: return 1;
    case Qt::Key_Down: return -1;
    case Qt::Key_PageUp: return 10;
    case Qt::Key_PageDown: return -10;
    default: return 0;
    }
}

} // namespace

NumberStepper::NumberStepper(QLineEdit* field, StepStop stop)
    : QObject(field)
    , m_field(field)
    , m_stop(stop)
{
    field->installEventFilter(this);
}

bool NumberStepper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_field)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const int units = UnitsOfKey(*static_cast<QKeyEvent*>(event));
        return units != 0 && step(units);
    }
    if (event->type() == QEvent::Wheel) {
        m_wheelAngle += static_cast<QWheelEvent*>(event)->angleDelta().y();
        const int notches = m_wheelAngle / NotchAngle;
        m_wheelAngle -= notches * NotchAngle;
        return notches == 0 || step(notches);
    }
    return false;
}

bool NumberStepper::step(int units)
{
    if (m_field->isReadOnly())
        return false;
    const auto stepped = StepNumber(m_field->text(), m_field->cursorPosition(), units, m_stop);
    if (!stepped)
        return false;
    // A step that the length limit would cut is not taken.
    if (stepped->text.size() > m_field->maxLength())
        return true;
    if (stepped->text != m_field->text()) {
        // An edit, unlike setText, keeps the undo history and adds this step to it.
        m_field->selectAll();
        m_field->insert(stepped->text);
    }
    m_field->setCursorPosition(int(stepped->caret));
    return true;
}

void MakeNumberField(QLineEdit* field, StepStop stop)
{
    field->setMaxLength(NumberFieldLength);
    new NumberStepper(field, stop);
}

QString GetNumberText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                      StepStop stop, bool* accepted)
{
    // On the heap and guarded, as QInputDialog::getText does: closing the
    // parent while the box is open deletes the box.
    QPointer<QInputDialog> dialog = new QInputDialog(parent);
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setTextValue(text);
    // The box builds its answer field for the text mode.
    if (auto* field = dialog->findChild<QLineEdit*>())
        MakeNumberField(field, stop);
    const bool answered = dialog->exec() == QDialog::Accepted;
    if (accepted)
        *accepted = answered;
    const QString answer = answered ? dialog->textValue() : QString();
    delete dialog;
    return answer;
}

} // namespace tallivo
