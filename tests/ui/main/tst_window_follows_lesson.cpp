// The main window follows its lesson: what the charts, the fields and the
// marker show after the changes that used to leave stale state on screen.

#include "main_window_test.h"
#include "modal_answer.h"
#include "model/calculation.h"
#include "starting_lesson.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/main/form1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tallivo;
using namespace tallivo::testing;


// Changes the lesson through the fields, menu items, mouse, keyboard and lesson files, then checks
// that the window shows that lesson and nothing left from the one before. The calculation held by
// Charts is the main witness: its parameters tell which inputs were last drawn, and its absence
// that nothing is. Redraws that wait for events are the delicate part, so whether a test lets
// events run between two steps is often the very thing it tests.
class TestWindowFollowsLesson : public MainWindowTest {
    Q_OBJECT

private slots:
    void redrawTurnedOnDrawsTheEditAtOnce();
    void theMarginalRevenueBoxAloneRedrawsLive();
    void aPendingRedrawDiesWithTheItem();
    void aLessonThatDoesNotCalculateOpensWithItsMarkerAndNoOtherCharts();
    void openingALessonStartsANewComparisonRun();
    void aPressThatTakesALineLeavesTheMarker_data();
    void aPressThatTakesALineLeavesTheMarker();
    void aMarkerAtTheCapacityIsSaved();
    void theFieldsAreTheTableOfInputs();

private:
    // One directory for the whole run, since the tests share this object; the files written into
    // it therefore have different names.
    std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    QString write(const QString& name, const Lesson& lesson)
    {
        const QString file = dir->filePath(name);
        // QVERIFY returns without a value and so cannot stand in a function that returns a string;
        // a failed write ends the run instead.
        if (!WriteLessonFile(file, lesson))
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }
    // The point of the price line at a quantity, in the chart's coordinates. Needs a drawn
    // calculation, whose price it reads, so it has to be asked again after the price changes.
    QPointF onPriceAt(int q)
    {
        const auto& painter = form->MSChart2->painter();
        return QPointF(painter.mapping().x(q), painter.mapping().y(form->Charts->calculation()->parameters.P));
    }
};

void TestWindowFollowsLesson::redrawTurnedOnDrawsTheEditAtOnce()
{
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    Type(form->Text1[1], QStringLiteral("800"));
    // With the redraw item off, typing leaves the drawn fixed cost at 500.
    QCOMPARE(form->Charts->calculation()->parameters.F, 500.0);
    form->mnuredraw->trigger();
    // Before any event: the charts show the fields from the moment the item is on.
    QCOMPARE(form->Charts->calculation()->parameters.F, 800.0);
    QCOMPARE(form->Charts->calculation()->inputs.texts[Field::FPrice], "800");
}

void TestWindowFollowsLesson::theMarginalRevenueBoxAloneRedrawsLive()
{
    form->mnuprofit->trigger();
    QTest::mouseClick(form->Option2, Qt::LeftButton);
    form->mnuredraw->trigger();
    Settle();
    // Settled first, so that there is a calculation to read; it must lack marginal revenue, or the
    // click below would prove nothing.
    QVERIFY(!form->Charts->calculation()->inputs.showMR);
    QTest::mouseClick(form->Check1, Qt::LeftButton);
    QVERIFY(form->Check1->isChecked());
    QTRY_VERIFY(form->Charts->calculation()->inputs.showMR);
    QCOMPARE(form->Charts->calculation()->tables.unitgrid.seriesCount(), 4);
}

void TestWindowFollowsLesson::aPendingRedrawDiesWithTheItem()
{
    form->mnuredraw->trigger();
    Settle();
    // Kept to show that the very same calculation is still there at the end.
    const auto before = form->Charts->calculation();
    QVERIFY(before);
    // Typed, and the item turned off before the change is drawn.
    form->Text1[1]->setText(QStringLiteral("900"));
    form->mnuredraw->trigger();
    // Long enough for a redraw still waiting to run and replace the calculation.
    QTest::qWait(30);
    QCOMPARE(form->Charts->calculation(), before);
}

void TestWindowFollowsLesson::aLessonThatDoesNotCalculateOpensWithItsMarkerAndNoOtherCharts()
{
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QVERIFY(form->MSChart1->isVisible());
    // A cost of 1E300 can be read as a number, yet the calculation fails on it. The marker at 33
    // fits this lesson's capacity of 40 but lies beyond the 20 of the firm now drawn, so it cannot
    // be a leftover.
    Lesson broken = StartingLesson();
    broken.texts[Field::ZPrice] = QStringLiteral("1E300");
    broken.capacity = 40;
    broken.markerQuantity = 33;
    const QString file = write(QStringLiteral("broken.tallivo"), broken);
    const auto message = AcceptNextMessage();
    // Opening succeeds although the calculation fails: the message is shown and answered before
    // the call returns, so it is checked without waiting.
    QVERIFY(form->openLesson(file));
    QVERIFY(message->seen);
    QCOMPARE(form->Text2[5]->text(), "1E300");
    // The charts of the firm before are not left under this lesson's fields.
    QVERIFY(!form->Charts->calculation());
    QVERIFY(!form->MSChart1->isVisible());
    QVERIFY(!form->MSChart2->isVisible());
    QVERIFY(!form->Label7->isVisible());
    QCOMPARE(form->Charts->marker(), std::optional(33));
    // Saved again unchanged, it is the lesson that was opened.
    QVERIFY(form->saveLesson(file));
    QCOMPARE(*ReadLessonFile(file), broken);
    // Mended and calculated, its marker is on its charts.
    Type(form->Text2[5], QStringLiteral("6"));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(form->Charts->marker(), std::optional(33));
    // The marker has to reach the chart's own overlay as well as the stack that holds it.
    QCOMPARE(form->MSChart1->overlay().marker, std::optional(33));
}

void TestWindowFollowsLesson::openingALessonStartsANewComparisonRun()
{
    form->Charts->compareAction->trigger();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    Type(form->Text1[1], QStringLiteral("800"));
    // A second calculation with another fixed cost, 800 after 500, gives the comparison something
    // to hold.
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QVERIFY(form->Charts->compared());
    QVERIFY(form->Charts->compareNote->isVisible());

    Lesson other = StartingLesson();
    other.texts[Field::FPrice] = QStringLiteral("200");
    // The opened lesson compares too, so an empty comparison below means a new run and not that
    // comparing was turned off.
    other.view.compare = true;
    QVERIFY(form->openLesson(write(QStringLiteral("other.tallivo"), other)));
    QVERIFY(!form->Charts->compared());
    QVERIFY(!form->Charts->compareNote->isVisible());
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // The run now compares with the opened lesson's own 200, not with the 500 or 800 of the firm
    // before.
    QCOMPARE(form->Charts->compared()->parameters.F, 200.0);
}

void TestWindowFollowsLesson::aPressThatTakesALineLeavesTheMarker_data()
{
    QTest::addColumn<bool>("pinned");
    QTest::addRow("marker following the pointer") << false;
    QTest::addRow("marker pinned") << true;
}

void TestWindowFollowsLesson::aPressThatTakesALineLeavesTheMarker()
{
    QFETCH(bool, pinned);
    form->mnuprofit->trigger();
    form->mnuredraw->trigger();
    Settle();
    CostChart* chart = form->MSChart2;
    const auto& mapping = chart->painter().mapping();
    // Low in the plot, away from the price line.
    const QPoint atThree = QPointF(mapping.x(3), chart->painter().plotArea().bottom() - 3).toPoint();
    SendMouse(chart, QEvent::MouseMove, atThree, Qt::NoButton);
    // A press and release on the same spot pins the marker; without them it stays where the
    // pointer's move put it, at 3 in both cases.
    if (pinned) {
        SendMouse(chart, QEvent::MouseButtonPress, atThree, Qt::LeftButton);
        SendMouse(chart, QEvent::MouseButtonRelease, atThree, Qt::NoButton);
    }
    QCOMPARE(form->Charts->markerPinned(), pinned);
    QCOMPARE(form->Charts->marker(), std::optional(3));
    // Onto the line and pressed: the pointer over it is about to take it,
    // not to read a quantity.
    const QPoint line = onPriceAt(12).toPoint();
    SendMouse(chart, QEvent::MouseMove, line, Qt::NoButton);
    // A cursor other than the arrow shows that the pointer has found the line. An unpinned marker
    // would otherwise have followed it to 12.
    QVERIFY(chart->cursor().shape() != Qt::ArrowCursor);
    QCOMPARE(form->Charts->marker(), std::optional(3));
    SendMouse(chart, QEvent::MouseButtonPress, line, Qt::LeftButton);
    QVERIFY(chart->isDraggingLine());
    QCOMPARE(form->Charts->marker(), std::optional(3));
    // Up is a smaller y, so 25 pixels less drags the line to a higher price.
    SendMouse(chart, QEvent::MouseMove, line - QPoint(0, 25), Qt::LeftButton);
    Settle();
    QCOMPARE(form->Charts->marker(), std::optional(3));
    SendMouse(chart, QEvent::MouseButtonRelease, line - QPoint(0, 25), Qt::NoButton);
    // Shows that the drag did change the price, so the marker did not stay at 3 merely because
    // nothing happened.
    QVERIFY(form->Text5->text() != "500");
    QCOMPARE(form->Charts->marker(), std::optional(3));
}

void TestWindowFollowsLesson::aMarkerAtTheCapacityIsSaved()
{
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    form->MSChart1->setFocus();
    // End goes to the last quantity, here the capacity of 20.
    QTest::keyClick(form->MSChart1, Qt::Key_End);
    QCOMPARE(form->Charts->marker(), std::optional(20));
    const QString file = dir->filePath(QStringLiteral("end.tallivo"));
    QVERIFY(form->saveLesson(file));
    QCOMPARE(ReadLessonFile(file)->markerQuantity, std::optional(20));
    // Moves the marker away from 20 before opening, so that the 20 found afterwards comes from the
    // file.
    QTest::keyClick(form->MSChart1, Qt::Key_Home);
    QVERIFY(form->openLesson(file));
    QCOMPARE(form->Charts->marker(), std::optional(20));
}

void TestWindowFollowsLesson::theFieldsAreTheTableOfInputs()
{
    // Each row of the table is a field of the window, with its starting text and
    // spoken name, its text in the lesson and in the calculation, by its name.
    for (const InputRow& input : Inputs) {
        auto* field = form->findChild<QLineEdit*>(QLatin1String(input.objectName));
        QVERIFY2(field, input.objectName);
        QCOMPARE(field->text(), QLatin1String(input.startingText));
        QCOMPARE(field->accessibleName(), QCoreApplication::translate("Inputs", input.spokenName));
        // Reaches the lesson and the document's inputs without a calculation, as the next checks
        // read them at once.
        field->setText(QStringLiteral("7.25"));
        QCOMPARE(form->lesson().texts[input.field], "7.25");
        QCOMPARE(form->document()->inputs().texts[input.field], "7.25");
        QVERIFY(WriteLesson(form->lesson())->contains(QByteArray("\"") + input.lessonName + "\": \"7.25\""));
        // Put back so that the next row begins with its own field alone changed, and a 7.25 found
        // there cannot come from this one.
        field->setText(QLatin1String(input.startingText));
    }
}

QTEST_MAIN(TestWindowFollowsLesson)
#include "tst_window_follows_lesson.moc"
