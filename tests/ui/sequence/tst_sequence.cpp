/*
 * Drives the windows of the sequence with simulated clicks, keys and timers: Form2, then Form3,
 * then Form1, the main window, and Form4 after its exit. Some tests build a window alone and pass
 * it a callback that counts its advances; others begin at OpenForm2() and find each next window
 * among the visible top-level widgets. The layout test compares what a window shows with a table
 * of its design, both by geometry and by pixels. The tests share the process's windows and the
 * double-click interval that follows a click, so each one starts after a wait and ends with the
 * windows closed.
 */
#include "desktop_font.h"
#include "ui/common/design_scale.h"
#include "ui/common/presentation.h"
#include "ui/charts/cost_chart.h"
#include "ui/main/form1.h"
#include "ui/sequence/sequence_windows.h"
#include "ui/sequence/window_sequence.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tallivo;

namespace {

// The first visible top-level widget of this type, or null when there is none. A window that is
// closed but not yet deleted does not count as open. The caller does not own the result, and since
// a window goes away after it has moved on, look it up again after each step.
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
    // A QMenu is a window of its own in Qt, so a menu that happens to be showing is left out; what
    // remains are the windows a student would count.
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->isVisible() && widget->isWindow() && !widget->inherits("QMenu") ? 1 : 0;
    return count;
}

// A window of the sequence as it opens, with its design rectangle; the texts
// with their colours and design sizes in points; and which of its parts stand
// above which and to the left of which in the design.
struct SequenceDesign {
    // Created with new and not yet shown; whoever calls OpenDesign must delete it.
    SequenceWindow* window;
    QRect designTwips;
    // Object name of the label, its colour, and its size in points before DesignScale() is
    // applied.
    std::vector<std::tuple<QString, QColor, double>> texts;
    // Pairs of object names, the upper part first.
    std::vector<std::pair<QString, QString>> above;
    // Pairs of object names, the left part first.
    std::vector<std::pair<QString, QString>> leftOf;
};

// Builds the window named and the table of what its layout must keep. A name other than Form2 and
// Form3 gives Form4, so a new window needs a branch of its own here.
SequenceDesign OpenDesign(const QString& name)
{
    const QColor gold(251, 204, 17);
    if (name == "Form2")
        return {new Form2({}), Form2::DesignTwips,
                {{"Label1", Qt::black, 36}, {"Label2", Qt::black, 26.25}},
                {{"Picture1", "Label2"}, {"Label1", "Label2"}},
                {{"Picture1", "Label1"}}};
    if (name == "Form3") {
        const QStringList left = {"Label6", "Label1", "Label2"};
        const QStringList right = {"Label5", "Label3", "Label7", "Label4"};
        // The one pair that the columns below do not give: the button stands to the right of
        // Label4, itself in the right column.
        SequenceDesign design{new Form3({}), Form3::DesignTwips, {}, {}, {{"Label4", "Command1"}}};
        // Label1, Label5 and Label7 are gold and the other four white, all at 13.5 points.
        for (const QString& label : left + right)
            design.texts.emplace_back(label, QStringList{"Label1", "Label5", "Label7"}.contains(label) ? gold : Qt::white, 13.5);
        // Neighbours are enough, as being above carries over: Label6 over Label1 and Label1 over
        // Label2 also put Label6 over Label2.
        for (const QStringList& column : {left, right})
            for (qsizetype i = 1; i < column.size(); ++i)
                design.above.emplace_back(column[i - 1], column[i]);
        // Each of the three left labels against each of the four right ones, 12 pairs, so that no
        // row of one column may reach into the other.
        for (const QString& a : left)
            for (const QString& b : right)
                design.leftOf.emplace_back(a, b);
        return design;
    }
    // Form4 has no texts listed, so only its geometry is checked and the loop over the texts does
    // nothing.
    return {new Form4({}), Form4::DesignTwips, {}, {{"Picture1", "Picture2"}}, {}};
}

// A label's text drawn alone, as the label draws it, with nothing to stop it
// at the label's bottom edge.
QImage TextAlone(const QLabel* label, const QColor& background, int height)
{
    // As wide as the label, so that the lines break at the same words, but as high as the caller
    // asks, so that a line the label would cut off still gets drawn.
    QImage image(label->width(), height, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(QPalette::WindowText));
    painter.drawText(image.rect(), int(label->alignment()) | Qt::TextWordWrap, label->text());
    return image;
}

// Whether two colours differ clearly: the differences of red, green and blue are added up and must
// exceed 48, which lets faint smoothing at the edges of letters pass. Against (0, 192, 192), the
// pixel (16, 208, 208) adds up to 48 and is not ink; (17, 208, 208) makes 49 and is. Alpha is
// ignored.
bool Inked(QRgb pixel, QRgb background)
{
    return std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background))
               + std::abs(qBlue(pixel) - qBlue(background))
           > 48;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and around each row where a
// function of the same name ending in _data supplies rows.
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
    void textsWholeAndApartAtAnyFontScale_data();
    void textsWholeAndApartAtAnyFontScale();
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
    // Also takes away what a test left open when a check failed and returned early.
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->close();
    // A window that deletes itself on closing only posts its deletion. Carrying it out here keeps
    // it from still being around in the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSequence::timersAndCaptions()
{
    // These live on the stack and are not shown. The function does not return to the event loop,
    // so none of the timers, though running, can elapse and move a window on.
    Form2 form2({});
    Form3 form3({});
    Form4 form4({});
    // In milliseconds: 6 seconds for the title, a minute for the instructions, 8 seconds for the
    // farewell.
    QCOMPARE(form2.Timer1->interval(), 6000);
    QCOMPARE(form3.Timer1->interval(), 60000);
    QCOMPARE(form4.Timer1->interval(), 8000);
    for (SequenceWindow* window : {static_cast<SequenceWindow*>(&form2), static_cast<SequenceWindow*>(&form3),
                                   static_cast<SequenceWindow*>(&form4)}) {
        QVERIFY(window->Timer1->isActive());
        // A repeating timer could ask the window to move on a second time.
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
    // The object name of the widget clicked; "Form2" stands for the window itself.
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
    // Nothing here deletes the window: it must do so itself after moving on, and the guard turns
    // null when it has.
    auto* form2 = new Form2([&] { advances += 1; });
    QPointer<Form2> guard(form2);
    form2->resize(1200, 800);
    form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    // findChild looks only among descendants, so the window itself needs its own case.
    QWidget* widget = target == "Form2" ? form2 : form2->findChild<QWidget*>(target);
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
    if (doubleClick) {
        // Sent to the same widget right after the first click, so the window must still exist
        // then, and must ignore what arrives once it has moved on.
        QTest::mouseDClick(widget, Qt::LeftButton);
        QTest::mouseRelease(widget, Qt::LeftButton);
    }
    QTRY_VERIFY(guard.isNull());
    // Counted only after the window is gone, so that a second advance made before its deletion
    // would show.
    QCOMPARE(advances, 1);
}

void TestSequence::instructionsAdvanceOnEnterEscAndButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addRow("Enter") << int(Qt::Key_Return);
    QTest::addRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::addRow("Esc") << int(Qt::Key_Escape);
    // Zero is no key: it tells the test to click the button instead.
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
    // Keys go to the window and not to the button, which must not need the focus for them to work.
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
    // Ends the press above at a point outside the window. The release that follows is inside, but
    // has no press of its own.
    QTest::mouseRelease(form2, Qt::LeftButton, {}, QPoint(-10, -10));
    QTest::mouseRelease(form2, Qt::LeftButton);
    QTest::mouseClick(form2, Qt::RightButton);
    QTest::qWait(20);
    QCOMPARE(advances, 0);
    QTest::mouseClick(form2, Qt::LeftButton);
    // Read without a wait, so the callback must have run while the release was being handled.
    QCOMPARE(advances, 1);
    delete form2;
}

void TestSequence::restOfADoubleClickActsOnNoLaterWindow()
{
    // The program's own way in, with the windows linked to one another, unlike the lone windows of
    // the tests above.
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
    // Leaves time for a wrongly accepted click to open the main window before the checks look for
    // it.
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
    // The chart tells whether Calculate was pressed: it stays hidden until then.
    QVERIFY(!form1->MSChart1->isVisible());
    // Once the interval has passed, the same button must work, so the deafness is shown to end.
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
        // The frame is compared, not the client area, since the title bar takes part of the
        // screen.
        QTRY_COMPARE(window->frameGeometry().size(), screen.size());
        window->showNormal();
        QTRY_COMPARE(window->size(), TwipsRect(design).size());
        // The design's position counts from the corner of the available area: with a panel 30
        // pixels high at the top, a window designed at y = 100 pixels restores to y = 130.
        QCOMPARE(window->pos(), screen.topLeft() + TwipsRect(design).topLeft());
        delete window;
    }
}

void TestSequence::textsWholeAndApartAtAnyFontScale_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("presentation");
    QTest::addColumn<double>("desktopPoints");
    // Three windows in four settings each, 12 rows. A 9-point desktop font without Presentation is
    // the size at which nothing grows.
    for (const char* window : {"Form2", "Form3", "Form4"}) {
        QTest::addRow("%s", window) << QString::fromLatin1(window) << false << 9.0;
        QTest::addRow("%s, Presentation", window) << QString::fromLatin1(window) << true << 9.0;
        QTest::addRow("%s, a 14 pt desktop font", window) << QString::fromLatin1(window) << false << 14.0;
        QTest::addRow("%s, both", window) << QString::fromLatin1(window) << true << 14.0;
    }
}

void TestSequence::textsWholeAndApartAtAnyFontScale()
{
    QFETCH(QString, window);
    QFETCH(bool, presentation);
    QFETCH(double, desktopPoints);

    // Presentation remembered from the last run is set before the first window opens.
    const testing::DesktopFont desktop(desktopPoints);
    SetPresentation(presentation);
    // A failed check returns from the function at once, and the guard switches Presentation off
    // then too. It is declared before the window, so the window is destroyed first.
    const auto asDesigned = qScopeGuard([] { SetPresentation(false); });
    const SequenceDesign design = OpenDesign(window);
    const std::unique_ptr<SequenceWindow> form(design.window);
    // The unique_ptr owns the window, so closing it must not delete it as well.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    ShowMaximized(form.get(), design.designTwips);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTRY_VERIFY(form->isMaximized());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTRY_COMPARE(form->frameGeometry().size(), screen.size());
    QVERIFY(screen.contains(form->frameGeometry()));

    // Every part whole within the window, none over another.
    std::vector<std::pair<QString, QRect>> boxes;
    // Parts are picked by object name. Their places are mapped to the window, as a part may sit
    // inside another widget.
    for (QWidget* part : form->findChildren<QWidget*>())
        if (part->objectName().startsWith("Label") || part->objectName().startsWith("Picture") || part->objectName() == "Command1")
            boxes.emplace_back(part->objectName(), QRect(part->mapTo(form.get(), QPoint()), part->size()));
    // Without this, a window whose parts were renamed would pass the loops below with nothing
    // checked.
    QVERIFY(!boxes.empty());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QVERIFY2(form->rect().contains(boxes[i].second), qPrintable(boxes[i].first));
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            QVERIFY2(!boxes[i].second.intersects(boxes[j].second), qPrintable(boxes[i].first + " over " + boxes[j].first));
    }
    // The name must be that of a collected part, as the result of the search is used without a
    // test.
    const auto boxOf = [&boxes](const QString& name) {
        return std::ranges::find(boxes, name, &std::pair<QString, QRect>::first)->second;
    };
    // QRect's bottom() is the last row inside: a part at y = 60, 40 high, ends at 99, so one
    // starting at 100 passes and one starting at 99 fails.
    for (const auto& [upper, lower] : design.above)
        QVERIFY2(boxOf(upper).bottom() < boxOf(lower).top(), qPrintable(upper + " above " + lower));
    for (const auto& [left, right] : design.leftOf)
        QVERIFY2(boxOf(left).right() < boxOf(right).left(), qPrintable(left + " left of " + right));

    // Each text fits its label at the label's width, in its design colour,
    // and as large as designed at least: larger where the fonts are.
    const double growth = desktopPoints / 9.0 * (presentation ? PresentationEnlargement : 1.0);
    const QImage picture = form->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Equal only where one widget unit is one pixel of the picture; the comparison by coordinates
    // below relies on it.
    QCOMPARE(picture.size(), form->size());
    const QRgb background = form->palette().color(QPalette::Window).rgba();
    for (const auto& [name, colour, points] : design.texts) {
        const auto* label = form->findChild<QLabel*>(name);
        QVERIFY(label);
        // The rectangle is in effect endless downwards, so the result is the height the wrapped
        // text needs and not the height it is given.
        const QRect needed = QFontMetrics(label->font()).boundingRect(
            QRect(0, 0, label->width(), 1 << 20), int(label->alignment()) | Qt::TextWordWrap, label->text());
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(QString("%1: %2 × %3 needed in %4 × %5").arg(name).arg(needed.width()).arg(needed.height())
                                .arg(label->width()).arg(label->height())));
        // Asks the label as well, which also counts its own margins.
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        // The least size allowed. The check after it asks for more on a large screen: a 14-point
        // desktop font gives a growth of 14 / 9, about 1.56, held to 1.5, so a 36-point title
        // needs 54 points times the design scale.
        const double designPoints = points * DesignScale();
        QVERIFY2(label->font().pointSizeF() >= designPoints - 1e-9, qPrintable(name));
        // On a projector's screen or larger they grow by half at least, or as much as asked.
        if (growth > 1 && screen.width() >= 1280 && screen.height() >= 720)
            QVERIFY2(label->font().pointSizeF() >= designPoints * std::min(growth, 1.5) - 1e-9,
                     qPrintable(QString("%1 at %2 points").arg(name).arg(label->font().pointSizeF())));

        // On the picture: what the label shows is its whole text, which drawn
        // alone runs no further down than the label.
        const QImage alone = TextAlone(label, QColor::fromRgba(background), label->height() + 4 * needed.height());
        const QRect box = boxOf(name);
        int differing = 0;
        int inked = 0;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x) {
                const QRgb drawn = alone.pixel(x, y);
                // Rows below the label exist only in the text drawn alone. Ink there means that
                // the label cuts its text, and there is no pixel of the label to compare it with.
                if (y >= box.height()) {
                    QVERIFY2(!Inked(drawn, background), qPrintable(QString("%1 cut at its bottom").arg(name)));
                    continue;
                }
                inked += Inked(drawn, background) ? 1 : 0;
                // The same measure, now between the window's pixel and the one drawn alone, finds
                // both missing ink and ink that should not be there.
                differing += Inked(picture.pixel(box.topLeft() + QPoint(x, y)), drawn) ? 1 : 0;
            }
        // A label with no visible text would otherwise pass with nothing to compare.
        QVERIFY(inked > 0);
        // One differing pixel per hundred inked ones is allowed: with 2000 inked, 20 pass and 21
        // fail.
        QVERIFY2(differing * 100 <= inked, qPrintable(QString("%1: %2 of %3").arg(name).arg(differing).arg(inked)));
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
    // Still one after more turns of the event loop, so the timer and the click do not each end the
    // window.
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
    // Waited for apart from the opening above, as the old window may close a moment after the new
    // one appears.
    QTRY_VERIFY(!OpenWindow<Form2>());

    Form3* form3 = OpenWindow<Form3>();
    QVERIFY(QTest::qWaitForWindowExposed(form3));
    QTest::keyClick(form3, Qt::Key_Escape);
    QTRY_VERIFY(OpenWindow<Form1>());
    QTRY_VERIFY(!OpenWindow<Form3>());
    QCOMPARE(VisibleTopLevelCount(), 1);

    Form1* form1 = OpenWindow<Form1>();
    QCOMPARE(form1->document()->capacity(), 20);
    // The click on the title may be less than a double-click interval ago, and the main window
    // would then ignore this one.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(form1->Command1, Qt::LeftButton);
    QVERIFY(form1->MSChart1->isVisible());
    QPointer<Form1> guard(form1);
    form1->mnuexit->trigger();
    QTRY_VERIFY(guard.isNull());
    // Looked up without waiting: the farewell must already be open by the time the main window is
    // destroyed.
    Form4* form4 = OpenWindow<Form4>();
    QVERIFY(form4);
    QCOMPARE(VisibleTopLevelCount(), 1);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestSequence)
#include "tst_sequence.moc"
