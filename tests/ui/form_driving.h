#pragma once

// Drives the main window the way a student does.

#include "modal_answer.h"
#include "ui/main/form1.h"

#include <QLineEdit>
#include <QTest>

#include <optional>

namespace tallivo::testing {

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

} // namespace tallivo::testing
