// The lesson's note above the charts: shown to the class while there is one,
// folded to three lines, unfolded by its button or the keyboard, in
// Presentation too, following the lesson opened.

#include "main_window_test.h"
#include "starting_lesson.h"
#include "ui/charts/chart_stack.h"
#include "ui/common/design_scale.h"
#include "ui/common/presentation.h"
#include "ui/main/form1.h"
#include "ui/main/note_bar.h"

#include <QAction>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace tallivo;

namespace {

// Breaking the note into lines puts line breaks where spaces were, and may add one inside a long
// word. Without any white space, the shown text and the note can be compared wherever the breaks
// fall.
QString WithoutSpaces(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// Repeats the 68-character sentence once more than fits, then cuts. For 1200 that is 18 times,
// 1224 characters, cut to 1200; the cut falls just after a space, which is trimmed, leaving 1199.
// For 4990 the cut is inside a word and nothing is trimmed.
QString Sentences(int characters)
{
    const QString sentence = QStringLiteral("Why does the firm keep producing at a price below its average cost? ");
    return sentence.repeated(characters / sentence.size() + 1).left(characters).trimmed();
}

// The number of text lines drawn: runs of rows with ink, rows without ink between them.
int DrawnLines(const QImage& image, QColor background)
{
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The three channel differences are added up: black on white gives 765 and is ink,
            // while a faint edge of (230, 230, 230) gives 75 and is not.
            ink = std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green())
                      + std::abs(pixel.blue() - background.blue())
                  > 96;
        }
        // Only the step from an empty row to one with ink counts, so rows of none, ink, ink, none,
        // ink make two lines.
        lines += ink && !inLine ? 1 : 0;
        inLine = ink;
    }
    return lines;
}

// Lets the layouts settle after a change: the note is broken into lines at the width they give it.
void Settle()
{
    // More than one round, since handling one layout change can post the next.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Brings widgets with different parents into the coordinates of their common window, so that their
// edges can be compared.
QRect InWindow(const QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint()), widget->size());
}

} // namespace

// The tests set the note through the document, alone or as part of a lesson, and read the result
// from the bar. Layout follows through the event loop, so sizes are waited for with QTRY or
// Settle() before they are measured.
class TestNoteBar : public testing::MainWindowTest {
    Q_OBJECT

private slots:
    void shownAboveTheChartsWhileThereIsANote();
    void foldedToThreeLinesAndUnfolded_data();
    void foldedToThreeLinesAndUnfolded();
    void followsTheLessonOpened();
};

void TestNoteBar::shownAboveTheChartsWhileThereIsANote()
{
    form->Command1->click();
    QVERIFY(!form->Note->isVisible());
    QCoreApplication::processEvents();
    // Measured while there is no note; the charts must give up some of this height to the bar and
    // get exactly this much back at the end.
    const int fullHeight = form->Charts->height();

    const QString question = QStringLiteral("At which price does the firm stop producing?");
    form->document()->setNote(question);
    QTRY_VERIFY(form->Note->isVisible());
    QTRY_VERIFY(form->Charts->height() < fullHeight);
    QCOMPARE(form->Note->noteText->text(), question);
    QVERIFY(!form->Note->noteToggle->isVisible());
    // bottom() is the last row inside the rectangle, so strictly less means that the bar and the
    // charts share no row.
    QVERIFY(InWindow(form->Note).bottom() < InWindow(form->Charts).top());
    QCOMPARE(InWindow(form->Note).left(), InWindow(form->Charts).left());
    QCOMPARE(form->Note->width(), form->Charts->width());
    QCOMPARE(form->Note->noteText->accessibleDescription(), question);
    const QImage drawn = form->Note->noteScroll->grab().toImage();
    QCOMPARE(DrawnLines(drawn, form->Note->palette().color(QPalette::Base)), 1);

    form->document()->setNote({});
    QTRY_VERIFY(!form->Note->isVisible());
    QTRY_COMPARE(form->Charts->height(), fullHeight);
}

void TestNoteBar::foldedToThreeLinesAndUnfolded_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("lines"); // at the width of 1,280 × 720, or -1: more than ten
    QTest::addColumn<bool>("presentation");
    QTest::addColumn<QSize>("window");

    // Two views and two window sizes give four combinations, each with the same six notes. A 0 in
    // "lines" sets no count, because the sentences wrap differently with each font and width.
    for (const bool presentation : {false, true}) {
        const char* view = presentation ? "Presentation" : "plain";
        for (const QSize window : {QSize(1280, 720), QSize(1920, 1080)}) {
            const QByteArray size = QByteArray::number(window.width()) + " x " + QByteArray::number(window.height());
            QTest::addRow("two lines, %s, %s", view, size.constData())
                << "Costs rise.\nWhy?" << 2 << presentation << window;
            QTest::addRow("three lines, %s, %s", view, size.constData())
                << "What is F?\nWhat is X?\nWhat is Y?" << 3 << presentation << window;
            QTest::addRow("four lines, %s, %s", view, size.constData())
                << "What is F?\nWhat is X?\nWhat is Y?\nWhat is Z?" << 4 << presentation << window;
            QTest::addRow("1,200 characters, %s, %s", view, size.constData())
                << Sentences(1200) << 0 << presentation << window;
            QTest::addRow("4,990 characters, %s, %s", view, size.constData())
                << Sentences(4990) << -1 << presentation << window;
            // One word with no space to break at: it has to be divided inside, or it would run
            // past the edge.
            QTest::addRow("a word of 6,000 characters, %s, %s", view, size.constData())
                << QString(6000, QLatin1Char('W')) << -1 << presentation << window;
        }
    }
}

void TestNoteBar::foldedToThreeLinesAndUnfolded()
{
    QFETCH(QString, note);
    QFETCH(int, lines);
    QFETCH(bool, presentation);
    QFETCH(QSize, window);

    // A failing check leaves the test at once; the guard turns Presentation off on that way out
    // too.
    const auto withoutPresentation = qScopeGuard([this] {
        if (form->mnupresentation->isChecked())
            form->mnupresentation->trigger();
    });
    const double plainPoints = form->Note->font().pointSizeF();
    if (presentation)
        form->mnupresentation->trigger();
    QCOMPARE(form->Note->font().pointSizeF(), plainPoints * (presentation ? PresentationEnlargement : 1.0));
    form->resize(window);
    QTRY_COMPARE(form->size(), window);
    form->Command1->click();
    // From a note of one line, as when the teacher writes more of it.
    form->document()->setNote(QStringLiteral("Why?"));
    QTRY_VERIFY(form->Note->isVisible());
    Settle();
    form->document()->setNote(note);
    Settle();

    NoteBar* bar = form->Note;
    const QFontMetrics metrics(bar->noteText->font());
    // The width left for text, read after the layouts have settled. The lines expected below are
    // worked out for it.
    const int width = bar->noteScroll->viewport()->width();
    const QColor background = bar->palette().color(QPalette::Base);
    // The bar writes its own line breaks into the label, so splitting the text there gives the
    // lines as laid out.
    const auto shownLines = [bar] { return bar->noteText->text().split(QLatin1Char('\n')); };
    const auto checkLinesFit = [&] {
        for (const QString& line : shownLines())
            QVERIFY2(metrics.horizontalAdvance(line) <= bar->noteScroll->viewport()->width(), qPrintable(line));
    };
    // Whole, or as much as three lines hold, and the picture has as many lines.
    const QStringList folded = shownLines();
    // How many lines the whole note takes with this font and width, whatever the bar shows of them
    // now.
    const int wrapped = int(WrappedNoteLines(note, bar->noteText->font(), width).size());
    // The exact counts hold for the plain view at 1280 wide; elsewhere only the lower bound below
    // is asked for.
    if (lines > 0 && !presentation && window.width() == 1280)
        QCOMPARE(wrapped, lines);
    QVERIFY(wrapped >= (lines < 0 ? NoteBar::UnfoldedLines + 1 : lines));
    // A note of two lines shows both, a note of four shows three.
    QCOMPARE(folded.size(), std::min(wrapped, NoteBar::FoldedLines));
    checkLinesFit();
    QCOMPARE(DrawnLines(bar->noteScroll->grab().toImage(), background), folded.size());
    // Together these two bound the height: room for every shown line, but not for one more.
    QVERIFY(bar->noteScroll->height() >= folded.size() * metrics.height());
    QVERIFY(bar->noteScroll->height() < (folded.size() + 1) * metrics.height());
    QVERIFY(bar->isVisible() && form->Charts->isVisible());
    QVERIFY(InWindow(bar).bottom() < InWindow(form->Charts).top());
    QVERIFY(form->rect().contains(InWindow(form->Charts)));
    // A note that fits has nothing to unfold, so it must be there whole and without the button,
    // and the row ends here.
    if (wrapped <= NoteBar::FoldedLines) {
        QCOMPARE(WithoutSpaces(folded.join(QString())), WithoutSpaces(note));
        QVERIFY(!bar->noteToggle->isVisible());
        return;
    }
    // 0x2026 is the ellipsis that marks the cut. It is not part of the note, so the next check
    // takes it off before asking that the rest be the note's beginning.
    QVERIFY(folded.back().endsWith(QChar(0x2026)));
    QVERIFY(WithoutSpaces(note).startsWith(WithoutSpaces(folded.join(QString()).chopped(1))));
    QVERIFY(bar->noteToggle->isVisible());
    QCOMPARE(bar->noteToggle->accessibleName(), "Unfold the note");

    // Alt+N unfolds the rest: the whole note, in lines that fit, scrolling beyond ten.
    form->activateWindow();
    // The shortcut is delivered only to an active window.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(!bar->folded());
    Settle();
    checkLinesFit();
    QCOMPARE(WithoutSpaces(shownLines().join(QString())), WithoutSpaces(note));
    QCOMPARE(bar->noteToggle->accessibleName(), "Fold the note");
    // Ten lines at most, and no more than a quarter of the window beyond the folded three.
    const int room = std::clamp(form->height() / 4 / metrics.lineSpacing(), NoteBar::FoldedLines, NoteBar::UnfoldedLines);
    const int visible = std::min<int>(int(shownLines().size()), room);
    // The viewport is grabbed here, not the whole scroll area, because a visible scroll bar would
    // count as ink in every row.
    QCOMPARE(DrawnLines(bar->noteScroll->viewport()->grab().toImage(), background), visible);
    QCOMPARE(bar->noteScroll->verticalScrollBar()->isVisible(), shownLines().size() > room);
    QVERIFY(bar->noteScroll->height() < (visible + 1) * metrics.height());
    QVERIFY(bar->noteScroll->height() <= std::max(NoteBar::FoldedLines * metrics.lineSpacing(), form->height() / 4));
    QVERIFY(form->rect().contains(InWindow(form->Charts)));

    // The button folds it again, from the keyboard too.
    bar->noteToggle->setFocus();
    QTest::keyClick(bar->noteToggle, Qt::Key_Space);
    QTRY_VERIFY(bar->folded());
    Settle();
    // The same lines as before unfolding, ellipsis included, so a round trip changes nothing.
    QCOMPARE(shownLines(), folded);
}

void TestNoteBar::followsTheLessonOpened()
{
    Lesson lesson = testing::StartingLesson();
    lesson.note = Sentences(1200);
    QVERIFY(form->document()->setLesson(lesson));
    QTRY_VERIFY(form->Note->isVisible());
    QVERIFY(form->Note->folded());
    // Unfolded on purpose: only from this state does the next opening show that a lesson folds the
    // bar again, even when its note is the same.
    form->Note->noteToggle->click();
    QVERIFY(!form->Note->folded());

    // Another lesson opens folded, and one without a note hides the bar.
    QVERIFY(form->document()->setLesson(lesson));
    QVERIFY(form->Note->folded());
    // Three lines are separated by two breaks.
    QCOMPARE(form->Note->noteText->text().count(QLatin1Char('\n')), NoteBar::FoldedLines - 1);
    lesson.note.clear();
    QVERIFY(form->document()->setLesson(lesson));
    // Checked without waiting: the bar is hidden by the time setLesson returns.
    QVERIFY(!form->Note->isVisible());
}

QTEST_MAIN(TestNoteBar)
#include "tst_note_bar.moc"
