#pragma once

// Answers the modal dialogs that the windows open, from inside the test.

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace tallivo::testing {

// Once a modal dialog of type Dialog is open, hands it to `answer`, which must close it.
template <typename Dialog>
void AnswerNextModal(std::function<void(Dialog*)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start();
}

// Closes the next message box with its OK button and keeps what it said.
struct MessageRecord {
    QString title;
    QString text;
    int buttonCount = 0;
    bool hasIcon = true;
    bool seen = false;
};

inline std::shared_ptr<MessageRecord> AcceptNextMessage()
{
    auto record = std::make_shared<MessageRecord>();
    AnswerNextModal<QMessageBox>([record](QMessageBox* box) {
        record->title = box->windowTitle();
        record->text = box->text();
        record->buttonCount = int(box->buttons().size());
        record->hasIcon = box->icon() != QMessageBox::NoIcon;
        record->seen = true;
        box->button(QMessageBox::Ok)->click();
    });
    return record;
}

} // namespace tallivo::testing
