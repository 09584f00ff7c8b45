// The question bar on a projector's screen of 1280 x 720, as designed, in
// Presentation and with a 14 pt desktop font: through every question of an
// exercise, with its longest feedback, and the score, no text of the bar is
// cut, every button and option stands whole inside it, and the bar keeps
// clear of the charts.

#include "desktop_font.h"
#include "form_driving.h"
#include "locale_run.h"
#include "practice_driving.h"
#include "ui/charts/chart_stack.h"
#include "ui/common/presentation.h"
#include "ui/common/settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <memory>
#include <optional>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// Why a label's text does not fit its box, or empty when it fits: a wrapped
// one in its height at its width, one on a line in its width.
QString Cut(const QLabel* label)
{
    if (!label->isVisible() || label->text().isEmpty())
        return {};
    const QRect box = label->contentsRect();
    const QFontMetrics metrics(label->font());
    QString text = label->text();
    if (label->buddy())
        text.remove(QLatin1Char('&'));
    const QRect needed = label->wordWrap()
        ? metrics.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap | int(label->alignment()), text)
        : QRect(0, 0, metrics.horizontalAdvance(text), metrics.height());
    if (needed.width() <= box.width() && needed.height() <= box.height())
        return {};
    return QStringLiteral("%1 needs %2 x %3 in %4 x %5: %6")
        .arg(label->objectName())
        .arg(needed.width())
        .arg(needed.height())
        .arg(box.width())
        .arg(box.height())
        .arg(label->text());
}

} // namespace

class TestQuestionBar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void nothingInTheBarIsCut_data();
    void nothingInTheBarIsCut();

private:
    // Every text, button and option of the bar as it stands now.
    void checkWhole(const QString& step);
    std::unique_ptr<Form1> m_form;
};

void TestQuestionBar::initTestCase()
{
    QVERIFY(RunsInItsLocale());
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 720));
}

void TestQuestionBar::cleanup()
{
    m_form.reset();
    SetPresentation(false);
}

void TestQuestionBar::nothingInTheBarIsCut_data()
{
    QTest::addColumn<bool>("presentation");
    QTest::addColumn<double>("desktopPoints");
    QTest::addRow("as designed") << false << 0.0;
    QTest::addRow("Presentation") << true << 0.0;
    QTest::addRow("14 pt desktop font") << false << 14.0;
}

void TestQuestionBar::checkWhole(const QString& step)
{
    Settle();
    QuestionBar* bar = m_form->Quiz;
    const QRect inside = bar->contentsRect();
    for (const QLabel* label : bar->findChildren<QLabel*>()) {
        const QString cut = Cut(label);
        QVERIFY2(cut.isEmpty(), qPrintable(step + ": " + cut));
    }
    std::vector<QWidget*> parts;
    for (QWidget* widget : bar->findChildren<QWidget*>())
        if (widget->isVisible() && (qobject_cast<QAbstractButton*>(widget) || widget == bar->answerField))
            parts.push_back(widget);
    for (QWidget* part : parts) {
        const QRect at(part->mapTo(bar, QPoint(0, 0)), part->size());
        QVERIFY2(inside.contains(at), qPrintable(QString("%1: %2 at %3,%4 %5 x %6 outside the bar's %7 x %8")
                                                     .arg(step, part->objectName())
                                                     .arg(at.x())
                                                     .arg(at.y())
                                                     .arg(at.width())
                                                     .arg(at.height())
                                                     .arg(inside.width())
                                                     .arg(inside.height())));
        // A button or option as wide as its text needs.
        if (auto* button = qobject_cast<QAbstractButton*>(part))
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(step + ": " + button->text()));
        for (QWidget* other : parts)
            if (other != part)
                QVERIFY2(!at.intersects(QRect(other->mapTo(bar, QPoint(0, 0)), other->size())),
                         qPrintable(step + ": " + part->objectName() + " over " + other->objectName()));
    }
    // The lines of text keep off the row of the field and the buttons.
    for (const QLabel* label : {bar->progressText, bar->questionText, bar->feedbackText})
        for (QWidget* part : parts)
            QVERIFY2(!label->geometry().intersects(QRect(part->mapTo(bar, QPoint(0, 0)), part->size())),
                     qPrintable(step + ": " + label->objectName() + " under " + part->objectName()));
    // The bar as high as it needs, above the charts, and the window within the screen.
    QVERIFY2(bar->height() >= bar->heightForWidth(bar->width()),
             qPrintable(QString("%1: %2 of %3").arg(step).arg(bar->height()).arg(bar->heightForWidth(bar->width()))));
    QVERIFY2(bar->geometry().bottom() < m_form->Charts->geometry().top(), qPrintable(step));
    QVERIFY(m_form->frameGeometry().height() <= 720);
}

void TestQuestionBar::nothingInTheBarIsCut()
{
    QFETCH(bool, presentation);
    QFETCH(double, desktopPoints);
    QSettings(QStringLiteral("Tallivo"), QStringLiteral("Tallivo")).clear();
    std::optional<DesktopFont> font;
    if (desktopPoints > 0)
        font.emplace(desktopPoints);
    SetPresentation(presentation);
    m_form = std::make_unique<Form1>();
    m_form->setAttribute(Qt::WA_DeleteOnClose, false);
    m_form->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    EnterCode(*m_form, EveryWayCode);
    PracticeSession* session = m_form->practice();
    for (int i = 0; i < 8; ++i) {
        const QString step = QStringLiteral("question %1").arg(i + 1);
        checkWhole(step + ", asked");
        // The longest feedback: the answer and why.
        session->showSolution();
        checkWhole(step + ", its solution");
        session->next();
    }
    checkWhole(QStringLiteral("the score"));
}

QTEST_MAIN(TestQuestionBar)
#include "tst_question_bar.moc"
