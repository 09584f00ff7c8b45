#pragma once

// Answers the modal dialogs that the windows open, from inside the test.

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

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

// While it lives, hands every dialog of type Dialog that opens to `answer`,
// which must close it, and counts them: a dialog where none should come
// fails the test rather than waits, and nothing polls after the test.
template <typename Dialog>
class ModalCatcher {
public:
    explicit ModalCatcher(std::function<void(Dialog*)> answer)
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this, answer] {
            if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                ++count;
                answer(dialog);
            }
        });
        m_poll.start();
    }
    int count = 0;

private:
    QTimer m_poll;
};

// Closes every message box with its OK button while it lives, keeping what each said.
class MessageCatcher : public ModalCatcher<QMessageBox> {
public:
    MessageCatcher()
        : ModalCatcher<QMessageBox>([this](QMessageBox* box) {
            said << box->text();
            box->button(QMessageBox::Ok)->click();
        })
    {
    }
    QStringList said;
};

} // namespace tallivo::testing
