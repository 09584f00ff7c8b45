#pragma once

#include <QElapsedTimer>
#include <QObject>

namespace tallivo {

// When a window moves on at a click, the student's gesture may not be over:
// the second click of a double-click lands on whatever window has opened in
// its place. For one double-click interval, and until the buttons pressed in
// it are released, mouse presses go nowhere, so that a press that began the
// gesture on an earlier window never acts on the next one.
class GestureGuard : public QObject {
    Q_OBJECT

public:
    static void Start();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GestureGuard();
    void finishIfDone();

    QElapsedTimer m_started;
    bool m_releasePending = false;
};

} // namespace tallivo
