// The main window on a projector's screen of 1280 x 720, in Presentation: a
// lesson opened from the command line or from Open recent fills the screen
// and no more, every text of the chart stack is whole, the middle chart
// keeps its share with the decision shown, and a run of live changes leaves
// every part where it was.

#include "chart_reading.h"
#include "starting_values.h"
#include "form_driving.h"
#include "locale_run.h"
#include "starting_lesson.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/common/presentation.h"
#include "ui/common/settings.h"
#include "ui/main/form1.h"
#include "ui/sequence/window_sequence.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// The firm of the lesson: shutdown price 40.7261 at q = 14, break-even price
// 52.3456 at q = 21 at capacity 30; a large price of F and capacity 32,767
// give the readout's longest values.
Lesson FirmLesson(bool large)
{
    Lesson lesson = StartingLesson();
    for (const auto& [field, text] : ClassFirmCosts)
        lesson.texts[field] = QString::fromLatin1(text);
    if (large)
        lesson.texts[Field::FPrice] = QStringLiteral("99999999");
    lesson.texts[Field::ConstantPrice] = QStringLiteral("60");
    lesson.demandAndProfit = true;
    lesson.capacity = large ? 32767 : 30;
    lesson.view = {true, false, true, true, true};
    lesson.markerQuantity = 25;
    return lesson;
}

Form1* OpenedForm1()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form1*>(window); form && form->isVisible())
            return form;
    return nullptr;
}

// Whether the ink of a right-aligned label's text keeps off the left edge of
// its box: a text too wide for its box is cut there.
bool InkClearOfTheLeftEdge(QLabel* label)
{
    const QImage image = label->grab().toImage();
    const QRgb background = image.pixel(0, 0);
    bool ink = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(background) - 60) {
                ink = true;
                if (x == 0)
                    return false;
            }
    return ink;
}

// Whether a plot's frame runs down the column x (or a pixel beside it)
// over most of the plot's height.
bool FramedAt(const QImage& image, int x, const QRectF& plot)
{
    int framed = 0;
    const int top = int(plot.top()) + 2;
    const int bottom = int(plot.bottom()) - 2;
    for (int y = top; y < bottom; ++y) {
        int darkest = 255;
        for (int dx = -1; dx <= 1; ++dx)
            darkest = std::min(darkest, qGray(image.pixel(x + dx, y)));
        framed += darkest < 160 ? 1 : 0;
    }
    return framed >= 0.9 * (bottom - top);
}

} // namespace

class TestProjector : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lessonOpensMaximizedWithinTheScreen_data();
    void lessonOpensMaximizedWithinTheScreen();
    void nothingCutAfterALiveStep_data();
    void nothingCutAfterALiveStep();
    void middleChartKeepsItsShareWithTheDecision();
    void layoutHoldsStillThroughLiveChanges_data();
    void layoutHoldsStillThroughLiveChanges();

private:
    // A lesson written and opened as `how` opens it, the window found.
    Form1* open(const Lesson& lesson, const QString& how);
    QTemporaryDir m_folder;
};

void TestProjector::initTestCase()
{
    QVERIFY(RunsInItsLocale());
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 720));
}

void TestProjector::init()
{
    QSettings(QStringLiteral("Tallivo"), QStringLiteral("Tallivo")).clear();
    RememberFlag(Remembered::Presentation, true);
    SetPresentation(true);
}

void TestProjector::cleanup()
{
    QList<QPointer<Form1>> forms;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form1*>(window))
            forms << form;
    for (const QPointer<Form1>& form : forms)
        delete form.data();
    SetPresentation(false);
}

Form1* TestProjector::open(const Lesson& lesson, const QString& how)
{
    const QString path = m_folder.filePath(QStringLiteral("firm.tallivo"));
    if (!WriteLessonFile(path, lesson))
        return nullptr;
    if (how == QLatin1String("command line")) {
        OpenLesson(path);
    } else {
        RememberRecentLessons({path});
        OpenForm1();
        Form1* form = OpenedForm1();
        if (!form)
            return nullptr;
        form->mnurecentlesson[0]->trigger();
    }
    Form1* form = OpenedForm1();
    if (form && !QTest::qWaitForWindowExposed(form))
        return nullptr;
    return form;
}

void TestProjector::lessonOpensMaximizedWithinTheScreen_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("taxes");
    for (const char* how : {"command line", "Open recent"})
        for (bool large : {false, true})
            QTest::addRow("%s, capacity %s", how, large ? "32,767" : "30") << QString::fromLatin1(how) << large << false;
    // The taxes' group under the inputs as well.
    for (const char* how : {"command line", "Open recent"})
        for (bool large : {false, true})
            QTest::addRow("%s, capacity %s, taxes", how, large ? "32,767" : "30")
                << QString::fromLatin1(how) << large << true;
}

void TestProjector::lessonOpensMaximizedWithinTheScreen()
{
    QFETCH(QString, how);
    QFETCH(bool, large);
    QFETCH(bool, taxes);
    Lesson lesson = FirmLesson(large);
    if (taxes) {
        lesson.taxes = true;
        lesson.texts[Field::LumpSumTax] = QStringLiteral("100");
        lesson.texts[Field::PerUnitTax] = QStringLiteral("5");
    }
    Form1* form = open(lesson, how);
    QVERIFY(form);
    QVERIFY(form->presentation());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The first live step brings the lines on the earlier calculation.
    Type(form->Text5, "61");
    Settle();
    QTRY_VERIFY(form->Charts->compared());
    QTRY_VERIFY(form->isMaximized());
    QVERIFY2(form->minimumSize().height() <= screen.height(), qPrintable(QString::number(form->minimumSize().height())));
    QTRY_COMPARE(form->frameGeometry(), screen);
    // Every part of the stack in the window, and so on the screen.
    for (QWidget* part : form->Charts->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (part->isVisible())
            QVERIFY2(form->rect().contains(QRect(part->mapTo(form, QPoint()), part->size())),
                     qPrintable(part->objectName()));
    // And the whole panel of the inputs, with the taxes' group when they are on.
    QCOMPARE(form->Frame2->isVisible(), taxes);
    QWidget* panel = form->Label1->parentWidget();
    QVERIFY(form->rect().contains(QRect(panel->mapTo(form, QPoint()), panel->size())));
    QCOMPARE(panel->height(), panel->minimumSizeHint().height());
}

void TestProjector::nothingCutAfterALiveStep_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("switchedOn");
    for (bool large : {false, true})
        for (bool switchedOn : {false, true})
            QTest::addRow("capacity %s, Presentation %s", large ? "32,767" : "30",
                          switchedOn ? "turned on over the lesson" : "remembered")
                << large << switchedOn;
}

void TestProjector::nothingCutAfterALiveStep()
{
    QFETCH(bool, large);
    QFETCH(bool, switchedOn);
    if (switchedOn) {
        RememberFlag(Remembered::Presentation, false);
        SetPresentation(false);
    }
    Form1* form = open(FirmLesson(large), QStringLiteral("command line"));
    QVERIFY(form);
    ChartStack* stack = form->Charts;
    auto* readout = stack->findChild<QScrollArea*>("Readout");
    QWidget* seen = readout->viewport();
    // Every name and value in sight is whole in its box, ink clear of the
    // edge it would be cut at, and no band shows in part.
    const auto wholeInSight = [&] {
        QTRY_VERIFY(readout->widget()->width() == seen->width());
        int inSight = 0;
        for (QLabel* label : readout->widget()->findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            const QRect box(label->mapTo(seen, QPoint()), label->size());
            QVERIFY2(seen->rect().contains(box) || !seen->rect().intersects(box), qPrintable(label->text()));
            if (!seen->rect().contains(box))
                continue;
            ++inSight;
            const QSize text = label->fontMetrics().size(0, label->text());
            QVERIFY2(text.width() <= label->contentsRect().width() && text.height() <= label->contentsRect().height(),
                     qPrintable(label->text()));
            QVERIFY2(InkClearOfTheLeftEdge(label), qPrintable(label->text()));
        }
        QVERIFY(inSight >= 4);
    };
    if (switchedOn) {
        form->mnupresentation->trigger();
        QVERIFY(form->presentation());
        Settle();
        wholeInSight();
    }
    Type(form->Text5, "61");
    Settle();
    QTRY_VERIFY(form->Charts->compared());
    wholeInSight();
    // The lines on the earlier calculation are in sight, whole.
    QVERIFY(stack->readoutValues().join(QString()).contains(QStringLiteral("\n")));
    // The texts under the charts at their height, inside the stack.
    for (QLabel* text : {stack->verdictLine, stack->compareNote, stack->keyPointNote, stack->Label9})
        if (text->isVisible()) {
            QVERIFY2(text->height() >= text->heightForWidth(text->width()), qPrintable(text->objectName()));
            QVERIFY2(stack->rect().contains(text->geometry()), qPrintable(text->objectName()));
        }
    QVERIFY(stack->rect().contains(readout->geometry()));
}

void TestProjector::middleChartKeepsItsShareWithTheDecision()
{
    Form1* form = open(FirmLesson(false), QStringLiteral("command line"));
    QVERIFY(form);
    Type(form->Text5, "61");
    Settle();
    QTRY_VERIFY(form->Charts->compared());
    ChartStack* stack = form->Charts;
    const int charts = form->MSChart1->height() + form->MSChart2->height() + form->MSChart3->height();
    QVERIFY2(form->MSChart2->painter().plotArea().height() >= 0.45 * charts,
             qPrintable(QString("%1 of %2").arg(form->MSChart2->painter().plotArea().height()).arg(charts)));
    // And more than the other two: the room the texts leave goes to it first.
    QVERIFY(form->MSChart2->height() > 2 * std::max(form->MSChart1->height(), form->MSChart3->height()));
    // Drawn so: the plot's frame runs down both its edges over that height.
    const QImage picture = Picture(form->MSChart2);
    const QRectF plot = form->MSChart2->painter().plotArea();
    for (double edge : {plot.left(), plot.right()})
        QVERIFY(FramedAt(picture, int(std::lround(edge)), plot));
    // The readout scrolls rather than take that room: a band at a time.
    auto* readout = stack->findChild<QScrollArea*>("Readout");
    QVERIFY(readout->verticalScrollBar()->maximum() > 0);
    readout->verticalScrollBar()->setValue(readout->verticalScrollBar()->singleStep() / 2 + 1);
    QCOMPARE(readout->verticalScrollBar()->value() % readout->verticalScrollBar()->singleStep(), 0);
}

void TestProjector::layoutHoldsStillThroughLiveChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("large");
    for (const char* change : {"steps", "drag", "Shift-drag"})
        for (bool large : {false, true})
            QTest::addRow("%s, capacity %s", change, large ? "32,767" : "30") << QString::fromLatin1(change) << large;
}

void TestProjector::layoutHoldsStillThroughLiveChanges()
{
    QFETCH(QString, change);
    QFETCH(bool, large);
    Lesson lesson = FirmLesson(large);
    if (change == QLatin1String("Shift-drag")) {
        lesson.priceModel = Lesson::PriceModel::Linear;
        lesson.texts[Field::Intercept] = QStringLiteral("100");
        lesson.texts[Field::Slope] = QStringLiteral("1");
    }
    Form1* form = open(lesson, QStringLiteral("command line"));
    QVERIFY(form);
    ChartStack* stack = form->Charts;
    Settle();
    // Where every part and plot stands before the first live change.
    const auto where = [&] {
        QList<QRect> places;
        for (QWidget* part : {static_cast<QWidget*>(form->MSChart1), static_cast<QWidget*>(form->MSChart2),
                              static_cast<QWidget*>(form->MSChart3), static_cast<QWidget*>(stack->verdictLine),
                              stack->findChild<QWidget*>("Readout")})
            places << part->geometry();
        for (CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3})
            places << chart->painter().plotArea().toAlignedRect();
        return places;
    };
    const QList<QRect> before = where();
    const QImage drawnBefore = Picture(form->MSChart3);
    CostChart* middle = form->MSChart2;
    const auto onPrice = [&](int q) {
        return PixelOf(middle, q, *ValueOf(middle, Series::Price, q));
    };
    const QPointF taken = onPrice(large ? 20000 : 20);
    const Qt::KeyboardModifiers modifiers = change == QLatin1String("Shift-drag") ? Qt::ShiftModifier : Qt::NoModifier;
    if (change != QLatin1String("steps"))
        SendMouse(middle, QEvent::MouseButtonPress, taken, Qt::LeftButton, modifiers);
    for (int step = 1; step <= 12; ++step) {
        if (change == QLatin1String("steps")) {
            form->Text5->setFocus();
            QTest::keyClick(form->Text5, step <= 6 ? Qt::Key_Up : Qt::Key_Down);
        } else {
            // Across the thresholds and back: the price from above the
            // break-even price to below the shutdown price (from its floor
            // up across both at capacity 32,767), or the demand turned steeply.
            const double dy = (large ? -1 : 1) * (step <= 6 ? step : 12 - step) * middle->painter().plotArea().height() / 40;
            SendMouse(middle, QEvent::MouseMove, taken + QPointF(0, dy), Qt::LeftButton, modifiers);
        }
        Settle();
        QTRY_VERIFY(!form->document()->liveRedrawPending());
        Settle();
        const QList<QRect> now = where();
        QCOMPARE(now, before);
        // Drawn so: the profit plot's frame stands where it stood.
        const QImage drawn = Picture(form->MSChart3);
        const QRectF plot = form->MSChart3->painter().plotArea();
        for (const QImage* image : {&drawn, &drawnBefore})
            for (double edge : {plot.left(), plot.right()})
                QVERIFY2(FramedAt(*image, int(std::lround(edge)), plot),
                         qPrintable(QString("step %1 at x = %2").arg(step).arg(edge)));
    }
    if (change != QLatin1String("steps"))
        SendMouse(middle, QEvent::MouseButtonRelease, taken, Qt::NoButton, modifiers);
    QVERIFY(form->Charts->compared());
}

QTEST_MAIN(TestProjector)
#include "tst_projector.moc"
