#include "ui/common/design_scale.h"
#include "ui/charts/cost_chart.h"
#include "ui/main/form1.h"
#include "ui/sequence/sequence_windows.h"
#include "ui/sequence/window_sequence.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace tallivo;

namespace {

template <typename Window>
Window* OpenWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

int VisibleTopLevelCount()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->isVisible() && widget->isWindow() && !widget->inherits("QMenu") ? 1 : 0;
    return count;
}

} // namespace

class TestSequence : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void timersAndCaptions();
    void titleAdvancesOnceOnClickAndDoubleClick_data();
    void titleAdvancesOnceOnClickAndDoubleClick();
    void instructionsAdvanceOnEnterEscAndButton_data();
    void instructionsAdvanceOnEnterEscAndButton();
    void pressAndReleaseMustMeetOnTheWindow();
    void restOfADoubleClickActsOnNoLaterWindow();
    void windowsOpenMaximizedAndRestoreToTheirDesign();
    void farewellEndsOnItsTimer();
    void wholeRunFromTitleToFarewell();
};

void TestSequence::init()
{
    // A click that moved a window on makes the next double-click interval deaf
    // to the mouse; each test starts after it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
}

void TestSequence::cleanup()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSequence::timersAndCaptions()
{
    Form2 form2({});
    Form3 form3({});
    Form4 form4({});
    QCOMPARE(form2.Timer1->interval(), 6000);
    QCOMPARE(form3.Timer1->interval(), 60000);
    QCOMPARE(form4.Timer1->interval(), 8000);
    for (SequenceWindow* window : {static_cast<SequenceWindow*>(&form2), static_cast<SequenceWindow*>(&form3),
                                   static_cast<SequenceWindow*>(&form4)}) {
        QVERIFY(window->Timer1->isActive());
        QVERIFY(window->Timer1->isSingleShot());
        QVERIFY(!window->windowIcon().isNull());
    }
    QCOMPARE(form2.windowTitle(), "Tallivo");
    QCOMPARE(form3.windowTitle(), "Instructions");
    QCOMPARE(form4.windowTitle(), "Exit");
    QCOMPARE(form2.palette().color(QPalette::Window), QColor(0, 192, 192));
    QCOMPARE(form2.Label2->text(), "A graphic representation of firms' costs");
    QCOMPARE(form3.Label7->text(), "Instead, the use of Z is subject to dis-economies of scale.");
    QCOMPARE(form3.Label1->palette().color(QPalette::WindowText), QColor(251, 204, 17));
}

void TestSequence::titleAdvancesOnceOnClickAndDoubleClick_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("doubleClick");

    QTest::addRow("click on the window") << "Form2" << false;
    QTest::addRow("click on the title") << "Label1" << false;
    QTest::addRow("click on the subtitle") << "Label2" << false;
    QTest::addRow("click on the logo") << "Picture1" << false;
    QTest::addRow("double-click on the window") << "Form2" << true;
}

void TestSequence::titleAdvancesOnceOnClickAndDoubleClick()
{
    QFETCH(QString, target);
    QFETCH(bool, doubleClick);

    int advances = 0;
    auto* form2 = new Form2([&] { advances += 1; });
    QPointer<Form2> guard(form2);
    form2->resize(1200, 800);
    form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    QWidget* widget = target == "Form2" ? form2 : form2->findChild<QWidget*>(target);
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
    if (doubleClick) {
        QTest::mouseDClick(widget, Qt::LeftButton);
        QTest::mouseRelease(widget, Qt::LeftButton);
    }
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(advances, 1);
}

void TestSequence::instructionsAdvanceOnEnterEscAndButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addRow("Enter") << int(Qt::Key_Return);
    QTest::addRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::addRow("Esc") << int(Qt::Key_Escape);
    QTest::addRow("button click") << 0;
}

void TestSequence::instructionsAdvanceOnEnterEscAndButton()
{
    QFETCH(int, key);

    int advances = 0;
    auto* form3 = new Form3([&] { advances += 1; });
    QPointer<Form3> guard(form3);
    form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(form3));
    if (key)
        QTest::keyClick(form3, Qt::Key(key));
    else
        QTest::mouseClick(form3->Command1, Qt::LeftButton);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(advances, 1);
}

void TestSequence::pressAndReleaseMustMeetOnTheWindow()
{
    int advances = 0;
    auto* form2 = new Form2([&] { advances += 1; });
    form2->resize(1200, 800);
    form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    // A press alone, a release alone, the right button, and a press dragged
    // off the window: none of them is a click.
    QTest::mousePress(form2, Qt::LeftButton);
    QTest::qWait(20);
    QCOMPARE(advances, 0);
    QTest::mouseRelease(form2, Qt::LeftButton, {}, QPoint(-10, -10));
    QTest::mouseRelease(form2, Qt::LeftButton);
    QTest::mouseClick(form2, Qt::RightButton);
    QTest::qWait(20);
    QCOMPARE(advances, 0);
    QTest::mouseClick(form2, Qt::LeftButton);
    QCOMPARE(advances, 1);
    delete form2;
}

void TestSequence::restOfADoubleClickActsOnNoLaterWindow()
{
    OpenForm2();
    Form2* form2 = OpenWindow<Form2>();
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    // The first click of a double-click opens the instructions; the second
    // lands on them and leaves them open.
    QTest::mouseClick(form2, Qt::LeftButton);
    QTRY_VERIFY(OpenWindow<Form3>());
    Form3* form3 = OpenWindow<Form3>();
    QTest::mouseDClick(form3, Qt::LeftButton);
    QTest::mouseRelease(form3, Qt::LeftButton);
    QTest::qWait(50);
    QCOMPARE(OpenWindow<Form3>(), form3);
    QVERIFY(!OpenWindow<Form1>());

    // A click of its own moves on, and the rest of its double-click does not
    // press Calculate, which stands where the student clicked.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(form3, Qt::LeftButton);
    QTRY_VERIFY(OpenWindow<Form1>());
    Form1* form1 = OpenWindow<Form1>();
    QTest::mouseDClick(form1->Command1, Qt::LeftButton);
    QTest::mouseRelease(form1->Command1, Qt::LeftButton);
    QVERIFY(!form1->MSChart1->isVisible());
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(form1->Command1, Qt::LeftButton);
    QVERIFY(form1->MSChart1->isVisible());
}

void TestSequence::windowsOpenMaximizedAndRestoreToTheirDesign()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    std::pair<SequenceWindow*, QRect> windows[] = {
        {new Form2({}), Form2::DesignTwips}, {new Form3({}), Form3::DesignTwips}, {new Form4({}), Form4::DesignTwips}};
    for (auto& [window, design] : windows) {
        ShowMaximized(window, design);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(window->isMaximized());
        QTRY_COMPARE(window->frameGeometry().size(), screen.size());
        window->showNormal();
        QTRY_COMPARE(window->size(), TwipsRect(design).size());
        QCOMPARE(window->pos(), screen.topLeft() + TwipsRect(design).topLeft());
        delete window;
    }
}

void TestSequence::farewellEndsOnItsTimer()
{
    int ends = 0;
    auto* form4 = new Form4([&] { ends += 1; });
    form4->show();
    // Elapse the timer now rather than in eight seconds, and click as it does.
    form4->Timer1->start(0);
    QTRY_COMPARE(ends, 1);
    QTest::qWait(20);
    QCOMPARE(ends, 1);
}

void TestSequence::wholeRunFromTitleToFarewell()
{
    OpenForm2();
    Form2* form2 = OpenWindow<Form2>();
    QVERIFY(form2);
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    QTest::mouseClick(form2, Qt::LeftButton);
    QTRY_VERIFY(OpenWindow<Form3>());
    QTRY_VERIFY(!OpenWindow<Form2>());

    Form3* form3 = OpenWindow<Form3>();
    QVERIFY(QTest::qWaitForWindowExposed(form3));
    QTest::keyClick(form3, Qt::Key_Escape);
    QTRY_VERIFY(OpenWindow<Form1>());
    QTRY_VERIFY(!OpenWindow<Form3>());
    QCOMPARE(VisibleTopLevelCount(), 1);

    Form1* form1 = OpenWindow<Form1>();
    QCOMPARE(form1->document()->capacity(), 20);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(form1->Command1, Qt::LeftButton);
    QVERIFY(form1->MSChart1->isVisible());
    QPointer<Form1> guard(form1);
    form1->mnuexit->trigger();
    QTRY_VERIFY(guard.isNull());
    Form4* form4 = OpenWindow<Form4>();
    QVERIFY(form4);
    QCOMPARE(VisibleTopLevelCount(), 1);
}

QTEST_MAIN(TestSequence)
#include "tst_sequence.moc"
