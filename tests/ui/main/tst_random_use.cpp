// Thirty students at once: a long run of random actions on the main window,
// from a fixed seed. After every calculation the charts hold exactly what the
// model gives for the same fields, or a message said why not and the charts
// kept what they had.

#include "form_driving.h"
#include "locale_run.h"
#include "modal_answer.h"
#include "model/calculation.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/main/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <random>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// Closes every message box that opens while it lives, and keeps the last text.
class MessageCloser {
public:
    // Clicking Command1 does not return while a modal box is open, so the test cannot answer the
    // box itself. The timer fires inside the box's own event loop and presses Ok there, which lets
    // the click return. An instance must therefore exist before the action that may open a box.
    MessageCloser()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            // Only a QMessageBox is answered; any other modal window is left alone. The text is
            // read before the click, while the box is certain to exist.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_text = box->text();
                ++m_count;
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_poll.start(1);
    }
    int count() const { return m_count; }
    QString text() const { return m_text; }

private:
    QTimer m_poll;
    int m_count = 0;
    QString m_text;
};

} // namespace

// One window lives through the whole run, so each action meets the state that all earlier ones
// left behind. The model is the reference: expected results are computed from the fields just
// before each click and compared with what the charts then hold.
class TestRandomUse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomActions();

private:
    QString randomText();
    void typeRandomText();
    void answerCapacity();
    void calculateAndCheck();

    std::unique_ptr<Form1> form;
    // Every choice draws from this one generator, so adding, removing or reordering a draw changes
    // all actions after it. The distributions are left to the standard library's implementation,
    // so another library may give another run from the same seed.
    std::mt19937 random{20261218};
    int calculations = 0;
    int failures = 0;
    qint64 slowest = 0;
    QString slowestAction;
};

void TestRandomUse::initTestCase()
{
    QVERIFY(RunsInItsLocale());
    form = ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

// Of twelve equal chances, one gives digits, one a paragraph, one a number of any size, five an
// ordinary number and the remaining four an entry of the list.
QString TestRandomUse::randomText()
{
    static const QStringList typed = {
        "1E400", "9999999999999999", "-0.5", "1e-400", "0", "", "abc", "1,5", "12abc", ".5", "-3", "2.5",
        "32767", "1E15", "900000000000000", "0.2", "1.6", " 7 ", "-1E308", "1E308", "0.00005", "500", "10",
        QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("1E400\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                                                               "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"),
        "+4", "1e", "--1", "0x10", "1D5", "6.02214076e23",
    };
    switch (std::uniform_int_distribution<int>(0, 11)(random)) {
    case 0: // a page of digits
        return QString(10000, QChar('9'));
    case 1: // a pasted paragraph
        return QString("The firm makes 12 units at 3.5 each; ").repeated(270).left(10000);
    case 2: { // a number of any size
        std::uniform_real_distribution<double> mantissa(-10, 10);
        return QString::number(mantissa(random), 'g', 6) + "E" + QString::number(std::uniform_int_distribution<int>(-20, 20)(random));
    }
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: // what a student means to type
        // Whole hundredths from 0 to 50: a draw of 1234 gives 12.34.
        return QString::number(std::uniform_int_distribution<int>(0, 5000)(random) / 100.0);
    default:
        return typed[std::uniform_int_distribution<qsizetype>(0, typed.size() - 1)(random)];
    }
}

void TestRandomUse::typeRandomText()
{
    QList<QLineEdit*> fields{form->Text1[0], form->Text1[1], form->Text3, form->Text4};
    for (QLineEdit* field : form->Text2)
        fields << field;
    // Hidden fields cannot take the focus or keys, so these three join the draw only while their
    // frame is shown.
    if (form->Frame1->isVisible())
        fields << form->Text5 << form->Text6 << form->Text7;
    QLineEdit* field = fields[std::uniform_int_distribution<qsizetype>(0, fields.size() - 1)(random)];
    const QString text = randomText();
    // Both halves of a surrogate pair are above 127, so a character outside the basic plane also
    // counts as not ASCII and is pasted.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
    if (text.size() > 40 || !ascii) {
        // Long texts arrive by pasting, as they would; so do those the test
        // cannot type key by key.
        QApplication::clipboard()->setText(text);
        field->setFocus();
        // The paste then replaces the old text instead of being inserted into it.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        Type(field, text);
    }
}

void TestRandomUse::answerCapacity()
{
    static const QStringList answers = {"20", "1", "0", "-7", "2.5", "abc", "", "32767", "32766", "40000", "1000",
                                        "5", "3.5", "-0.4", "100"};
    // The upper bound is the size itself, not size - 1: with 15 answers the pick runs from 0 to
    // 15, and 15 stands for Cancel.
    const qsizetype pick = std::uniform_int_distribution<qsizetype>(0, answers.size())(random);
    // Past the end of the list: Cancel.
    SetCapacity(*form, pick < answers.size() ? std::optional<QString>(answers[pick]) : std::nullopt);
}

void TestRandomUse::calculateAndCheck()
{
    const auto text = [](const QLineEdit* field) { return field->text().toStdString(); };
    ParameterTexts texts;
    // The texts are read back from the widgets rather than remembered from typing, so the model
    // gets what each field really holds.
    for (const InputRow& input : Inputs)
        texts[input.field] = text(form->findChild<QLineEdit*>(QLatin1String(input.objectName)));
    const auto expected = CalculateTables({
        .texts = texts,
        .constantPrice = ReadFieldNumber(text(form->Text5)),
        .capacity = form->document()->capacity(),
        .profitMode = form->mnuprofit->isChecked(),
        .linear = form->Option2->isChecked(),
        .showMR = form->Check1->isChecked(),
    });
    // Taken before the click, since a failed calculation must leave exactly this one in place.
    const auto before = form->Charts->calculation();
    int shown = 0;
    QString message;
    {
        // The inner block ends the closer's life right after the click, so its count covers this
        // calculation alone.
        MessageCloser closer;
        form->Command1->click();
        shown = closer.count();
        message = closer.text();
    }
    ++calculations;
    if (!expected) {
        ++failures;
        QCOMPARE(shown, 1);
        QCOMPARE(message, expected.error().message);
        QVERIFY(!message.isEmpty());
        // The charts keep the calculation they had.
        QCOMPARE(form->Charts->calculation(), before);
        for (const CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3})
            QCOMPARE(chart->scene().calculation, before);
        // The field at fault has the focus; most students retype it.
        if (expected.error().field) {
            auto* field = qobject_cast<QLineEdit*>(form->focusWidget());
            QVERIFY(field);
            // The whole text is selected, so the next key typed replaces it.
            QCOMPARE(field->selectedText(), field->text());
            // Seven times in ten the faulty field gets a number from 0 to 3. Otherwise the fault
            // stays, and later calculations meet it again until something overwrites the field.
            if (std::uniform_int_distribution<int>(0, 9)(random) < 7)
                Type(field, QString::number(std::uniform_int_distribution<int>(0, 300)(random) / 100.0));
        }
        return;
    }
    QCOMPARE(shown, 0);
    const auto drawn = form->Charts->calculation();
    for (const CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3})
        QCOMPARE(chart->scene().calculation, drawn);
    // Wrapped with two empty members so that the same accessors read both the expected and the
    // drawn tables.
    const CalculationTables tables{*expected, {}, {}};
    for (Series series : {Series::TotalCost, Series::AverageCost, Series::MarginalCost, Series::Price,
                          Series::MarginalRevenue, Series::Profit}) {
        const CostGrid& grid = GridOf(tables, series);
        // Row counts must agree before the loop below, which uses one q for both grids.
        QCOMPARE(GridOf(drawn->tables, series).rowCount(), grid.rowCount());
        QCOMPARE(HasSeries(drawn->tables, series), HasSeries(tables, series));
        // Values are compared without tolerance: the same inputs must give identical numbers.
        for (int q = 0; q < grid.rowCount(); ++q)
            if (ValueAt(drawn->tables, series, q) != ValueAt(tables, series, q)
                || ExactAt(drawn->tables, series, q) != ExactAt(tables, series, q))
                QFAIL(qPrintable(QString("series %1 at q = %2").arg(int(series)).arg(q)));
    }
    QVERIFY(form->MSChart1->isVisible());
}

void TestRandomUse::randomActions()
{
    constexpr int actions = 2000;
    for (int i = 0; i < actions; ++i) {
        // One draw picks the action and, in places, its variant: 40 in 100 type, 30 calculate, and
        // the other 30 are shared by the rest.
        const int kind = std::uniform_int_distribution<int>(0, 99)(random);
        QElapsedTimer timer;
        timer.start();
        QString action;
        if (kind < 40) {
            action = "typing";
            typeRandomText();
        } else if (kind < 48) {
            action = "an option";
            if (form->Frame1->isVisible())
                QTest::mouseClick(kind % 2 ? form->Option1 : form->Option2, Qt::LeftButton);
        } else if (kind < 53) {
            action = "the check box";
            if (form->Frame1->isVisible())
                QTest::mouseClick(form->Check1, Qt::LeftButton);
        } else if (kind < 58) {
            action = "the profit item";
            form->mnuprofit->trigger();
        } else if (kind < 62) {
            action = "an example";
            QAction* examples[] = {form->mnufix, form->mnuprop, form->mnunormal, form->mnueconomies};
            // Kinds 58 to 61 leave remainders 2, 3, 0 and 1, so each example is equally likely.
            QAction* example = examples[kind % 4];
            MessageCloser closer;
            example->trigger();
        } else if (kind < 70) {
            action = "the capacity";
            answerCapacity();
        } else {
            action = "a calculation";
            calculateAndCheck();
            // A failed check returns only from calculateAndCheck, so the loop has to ask and stop
            // here, naming the action.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QString("after action %1").arg(i)));
        }
        // Pending events run before the clock is read, so the time includes the work an action
        // queued.
        QApplication::processEvents();
        if (timer.elapsed() > slowest) {
            slowest = timer.elapsed();
            slowestAction = action;
        }
    }
    qInfo("%d actions, %d calculations, %d of them failed with a message; the slowest action (%s) took %lld ms",
          actions, calculations, failures, qPrintable(slowestAction), slowest);
    // About 600 of the 2000 actions should calculate. These bounds make sure that both successes
    // and failures were checked often enough for the run to mean something.
    QVERIFY(calculations > 400);
    QVERIFY(failures > 20 && failures < calculations - 20);
}

QTEST_MAIN(TestRandomUse)
#include "tst_random_use.moc"
