#pragma once

// The base of the tests that drive the main window: a fresh window, shown,
// before each test function and gone after it, in the locale the run was
// started in; no settings kept from before.

#include "form_driving.h"
#include "locale_run.h"

#include <QObject>
#include <QSettings>
#include <QTest>

#include <memory>

namespace tallivo::testing {

class MainWindowTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<Form1> form;

private slots:
    void initTestCase() { QVERIFY(RunsInItsLocale()); }
    void init()
    {
        // Each test starts as a fresh installation would: nothing remembered
        // from the view an earlier test left on.
        QSettings(QStringLiteral("Tallivo"), QStringLiteral("Tallivo")).clear();
        form = ShowMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }
};

} // namespace tallivo::testing
