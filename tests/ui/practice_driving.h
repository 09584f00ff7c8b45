#pragma once

// Answers practice questions in the main window, as a student does.

#include "modal_answer.h"
#include "model/practice_code.h"
#include "model/practice_exercise.h"
#include "ui/document/practice_session.h"
#include "ui/main/form1.h"
#include "ui/main/practice_dialogs.h"
#include "ui/main/question_bar.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <cmath>

namespace tallivo::testing {

// An exercise of every way of answering: typed, marker, price line (of a
// firm on a linear demand, shown at a constant price), choice.
inline const QString EveryWayCode = QStringLiteral("22229P");

// A number as a student types it: four decimals at most, no trailing zeros.
inline QString TypedNumber(double value)
{
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// The right answer to type: the value or the first quantity accepted.
inline QString RightText(const Question& question)
{
    if (const auto* value = std::get_if<ExactValue>(&question.answer))
        return TypedNumber(value->toDouble());
    return QString::number(std::get<QuantityAnswer>(question.answer).accepted.front());
}

inline double RightValue(const Question& question)
{
    return std::get<ExactValue>(question.answer).toDouble();
}

inline int RightQuantity(const Question& question)
{
    return std::get<QuantityAnswer>(question.answer).accepted.front();
}

inline int RightOption(const Question& question)
{
    return std::get<ChoiceAnswer>(question.answer).accepted.front();
}

// Starts the exercise of a code through Enter a code…, the code typed and
// Enter pressed in the dialog.
inline void EnterCode(Form1& form, const QString& code)
{
    AnswerNextModal<CodeDialog>([code](CodeDialog* dialog) {
        QTest::keyClicks(dialog->codeField, code);
        QTest::keyClick(dialog->codeField, Qt::Key_Return);
    });
    form.mnuentercode->trigger();
}

} // namespace tallivo::testing
