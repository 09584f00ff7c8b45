#pragma once

// Drives the main window the way a student does.

#include "modal_answer.h"
#include "ui/main/form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <memory>
#include <optional>

namespace tallivo::testing {

// The main window alone, shown at a size that holds all of it; the test owns it.
inline std::unique_ptr<Form1> ShowMainWindow()
{
    auto form = std::make_unique<Form1>();
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    form->resize(1600, 1000);
    form->show();
    return form;
}

// A field of the panel by its object name ("Text2_4").
inline QLineEdit* FieldNamed(Form1& form, const QString& name)
{
    auto* field = form.findChild<QLineEdit*>(name);
    Q_ASSERT(field);
    return field;
}

// Replaces a field's text: select everything, type.
inline void Type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

// Answers the capacity box with `answer` (or Cancel, when null).
inline void SetCapacity(Form1& form, const std::optional<QString>& answer)
{
    AnswerNextModal<QInputDialog>([answer](QInputDialog* box) {
        if (answer) {
            box->setTextValue(*answer);
            box->accept();
        } else {
            box->reject();
        }
    });
    form.mnuquantity->trigger();
}

// A mouse event sent straight to a widget, as the pointer makes it there.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// Handles the events that a live change leaves, so that its calculation is on screen.
inline void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace tallivo::testing
