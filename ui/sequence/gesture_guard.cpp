/*
 * An application-wide event filter swallows mouse presses for one double-click interval after
 * Start, along with the release that follows a swallowed press. The timer or that release,
 * whichever comes last, removes the filter and deletes the guard.
 */
#include "ui/sequence/gesture_guard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace tallivo {

namespace {

QPointer<GestureGuard> activeGuard;

} // namespace

GestureGuard::GestureGuard()
    : QObject(QCoreApplication::instance())
{
    m_started.start();
    QCoreApplication::instance()->installEventFilter(this);
}

void GestureGuard::Start()
{
    if (activeGuard) {
        activeGuard->m_started.restart();
    } else {
        activeGuard = new GestureGuard;
    }
    QTimer::singleShot(QApplication::doubleClickInterval(), activeGuard.data(), &GestureGuard::finishIfDone);
}

bool GestureGuard::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_started.elapsed() >= QApplication::doubleClickInterval())
            return false;
        m_releasePending = true;
        return true;
    case QEvent::MouseButtonRelease:
        if (!m_releasePending)
            return false;
        m_releasePending = false;
        finishIfDone();
        return true;
    default:
        return false;
    }
}

void GestureGuard::finishIfDone()
{
    // A restart leaves the earlier timer running: with a 400 ms interval and a second Start at 300
    // ms, the timer firing at 400 finds only 100 elapsed and leaves the guard in place.
    if (m_releasePending || m_started.elapsed() < QApplication::doubleClickInterval())
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    deleteLater();
}

} // namespace tallivo
