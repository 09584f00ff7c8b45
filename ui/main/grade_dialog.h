#pragma once

#include "model/practice_result.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

namespace tallivo {

// A student's result graded again from its code, in words for the teacher:
// per question its text, each try as given with right or wrong, and how the
// question ended; the score as graded now; and, where the file's own score
// differs, that it was changed.
struct GradeReport {
    QString code;
    QStringList questions;
    QString score;
    QString edited; // empty when the file's score is the one earned
};

GradeReport GradeReportOf(const Exercise& exercise, const PracticeResult& result, const Regrade& regrade);

// Grade a result…: the report of one result file. It changes nothing.
class GradeDialog : public QDialog {
    Q_OBJECT

public:
    GradeDialog(const QString& path, const GradeReport& report, QWidget* parent = nullptr);

    QLabel* codeLabel;
    QPlainTextEdit* questionsView;
    QLabel* scoreLabel;
    QLabel* editedLabel; // hidden when the score was not changed
};

} // namespace tallivo
