#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace tallivo {

// The lesson's note, in plain text: the question for the class.
class NoteDialog : public QDialog {
    Q_OBJECT

public:
    explicit NoteDialog(const QString& note, QWidget* parent = nullptr);
    QString note() const;

    QPlainTextEdit* noteEdit;
};

} // namespace tallivo
