#include "main_window_test.h"
#include "modal_answer.h"
#include "pdf_reading.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/main/form1.h"
#include "ui/main/note_dialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

void WriteNote(Form1& form, const QString& note)
{
    AnswerNextModal<NoteDialog>([note](NoteDialog* dialog) {
        dialog->noteEdit->setPlainText(note);
        dialog->accept();
    });
    form.mnunote->trigger();
}

} // namespace

class TestForm1Handout : public MainWindowTest {
    Q_OBJECT

private slots:
    void printTakesTheStandardShortcut();
    void pdfOfTheWindow_data();
    void pdfOfTheWindow();
    void factsWriteEveryNumberOneWay();
    void pdfCalculatesWhenNothingIsShown();
    void unwritablePdfIsToldAndLeavesNoFile();
    void printPreviewShowsTheSamePages();
    void presentationThickensTheCharts();

private:
    QTemporaryDir m_dir;
};

void TestForm1Handout::printTakesTheStandardShortcut()
{
    QCOMPARE(form->mnuprint->shortcut(), QKeySequence(QKeySequence::Print));
    QVERIFY(form->mnupdf->shortcut().isEmpty());
}

void TestForm1Handout::pdfOfTheWindow_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("heading");
    QTest::newRow("capacity 20") << 20 << 2 << "every quantity from 0 to 20";
    QTest::newRow("capacity 32767") << 32767 << 2 << "50 evenly spaced quantities from 0 to 32,767";
}

void TestForm1Handout::pdfOfTheWindow()
{
    QFETCH(int, capacity);
    QFETCH(int, pages);
    QFETCH(QString, heading);
    form->mnuprofit->trigger();
    SetCapacity(*form, QString::number(capacity));
    form->Command1->click();
    form->Charts->setMarker(10);
    WriteNote(*form, QStringLiteral("At what price does the firm stop producing?"));

    const QString path = m_dir.filePath(QStringLiteral("window-%1.pdf").arg(capacity));
    QVERIFY(form->exportHandout(path));
    QCOMPARE(PdfPages(path), pages);
    const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    const QStringList pageTexts = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QVERIFY(pageTexts.size() >= 2);
    const QString first = pageTexts[0];
    // The lesson: the note, the captions, the price model and the capacity.
    QVERIFY(first.contains(QStringLiteral("At what price does the firm stop producing?")));
    QVERIFY(first.contains(QStringLiteral("Fixed costs = 1*500")));
    QVERIFY(first.contains(QStringLiteral("Cost of using Z = 11*(q^1.6)*6")));
    QVERIFY(first.contains(QStringLiteral("Constant selling price P = 500.")));
    // The charts' own texts, painted as text: the captions and the readout at q = 10.
    QVERIFY(first.contains(QStringLiteral("Total costs")));
    // pdftotext gives a narrow no-break space back as a blank.
    const auto asRead = [](QString text) { return text.replace(QChar(0x202f), QLatin1Char(' ')); };
    QVERIFY(first.contains(asRead(InLocale(QStringLiteral("Total cost: 3,359.2052")))));
    QVERIFY(first.contains(QStringLiteral("lowest average cost at q =")));
    // The table, with its header on its page.
    QVERIFY(pageTexts[1].contains(asRead(InLocale(heading))));
    QVERIFY(pageTexts[1].contains(QRegularExpression(QStringLiteral("q\\s+Total cost\\s+Average cost"))));
    QVERIFY(pageTexts[1].contains(QRegularExpression(QStringLiteral("\\n\\s*10\\s+3359\\.2052"))));
    QVERIFY(pageTexts[1].contains(QRegularExpression(QStringLiteral("\\n\\s*%1\\s").arg(capacity))));
    // The charts reach the PDF as vectors, not as a picture.
    QCOMPARE(Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).trimmed().split('\n').size(), 2);
}

void TestForm1Handout::factsWriteEveryNumberOneWay()
{
    // Numbers of four and more digits everywhere: a fixed cost of 5,000, a
    // price of 1,234.56789 and a capacity of 1,000.
    form->mnuprofit->trigger();
    Type(form->Text1[1], "5000");
    Type(form->Text5, "1234.56789");
    SetCapacity(*form, "1000");
    form->Command1->click();
    form->Charts->decisionAction->trigger();
    form->Charts->setMarker(10);
    const auto shown = form->Charts->calculation();
    QVERIFY(shown);
    const auto numbers = [](const QString& text) {
        const auto values = NumbersIn(text);
        return values ? *values : std::vector<double>{std::nan("")};
    };
    const auto rounded = [](double value) { return std::round(value * 1e4) / 1e4; };

    // The window says each number the one way of the locale ...
    const QStringList findings = form->Charts->findings();
    const QStringList values = form->Charts->readoutValues();
    for (const QString& fact : findings + values)
        QVERIFY2(NumbersFailure(fact).isEmpty(), qPrintable(NumbersFailure(fact)));
    // ... and each read back gives the value it stands for: the readout at q = 10,
    QCOMPARE(numbers(values[0]), std::vector<double>{10});
    const Fixed4 total = *ExactAt(shown->tables, Series::TotalCost, 10);
    QCOMPARE(QString(values[1]).remove(GroupSeparator()), QString::fromStdString(Fixed4Text(total)));
    QCOMPARE(numbers(values[2]).front(), rounded(*ValueAt(shown->tables, Series::AverageCost, 10)));
    // the key points,
    const KeyPoints& points = shown->keyPoints;
    QCOMPARE(numbers(findings.filter("lowest average cost at q =").value(0)),
             (std::vector<double>{double(points.lowestAverageCost->q),
                                  rounded(*ValueAt(shown->tables, Series::AverageCost, points.lowestAverageCost->q))}));
    QCOMPARE(numbers(findings.filter("highest profit at q =").value(0)),
             (std::vector<double>{double(points.highestProfit->q),
                                  ExactAt(shown->tables, Series::Profit, points.highestProfit->q)->toDouble()}));
    // and the verdict: the best quantity with its exact profit, the price,
    // and the two prices with the quantities where they are reached.
    const ShortRun& run = *shown->shortRun;
    const QStringList verdict = shown->verdict.split(QLatin1Char('\n'));
    QCOMPARE(findings.mid(findings.size() - 2), verdict);
    QCOMPARE(numbers(verdict[0]),
             (std::vector<double>{double(run.best->q), std::fabs(run.best->profit.toDouble()), 1234.5679}));
    QCOMPARE(numbers(verdict[1]), (std::vector<double>{rounded(run.shutdown.average), double(run.shutdown.q),
                                                       rounded(run.breakEven.average), double(run.breakEven.q)}));

    // The handout's facts too. pdftotext gives a narrow no-break space back
    // as a blank, so there a blank between digit groups is taken for it.
    const QString path = m_dir.filePath(QStringLiteral("facts.pdf"));
    QVERIFY(form->exportHandout(path));
    QString text = Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (GroupSeparator() == QStringLiteral("\u202f"))
        text.replace(QRegularExpression(QStringLiteral("(?<=\\d) (?=\\d{3}(?!\\d))")), GroupSeparator());
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto line = [&](const QString& start) { return lines.filter(QRegularExpression("^\\f?" + start)).value(0); };
    QCOMPARE(numbers(line(QStringLiteral("Constant selling price"))), std::vector<double>{1234.56789});
    QCOMPARE(numbers(line(QStringLiteral("Production capacity"))), std::vector<double>{1000});
    QCOMPARE(numbers(line(QStringLiteral("The table:"))), (std::vector<double>{50, 0, 1000}));
    QCOMPARE(numbers(line(QStringLiteral("highest profit at q ="))), numbers(findings.filter("highest profit").value(0)));
    const std::vector<double> readout = numbers(line(QStringLiteral("q: ")));
    QVERIFY(readout.size() >= 3);
    QCOMPARE(std::vector<double>(readout.begin(), readout.begin() + 3),
             (std::vector<double>{10, numbers(values[1]).at(0), numbers(values[2]).at(0)}));
    QCOMPARE(numbers(line(QStringLiteral("Shutdown price"))), numbers(verdict[1]));
}

void TestForm1Handout::pdfCalculatesWhenNothingIsShown()
{
    QVERIFY(!form->Charts->calculation());
    const QString path = m_dir.filePath(QStringLiteral("fresh.pdf"));
    QVERIFY(form->exportHandout(path));
    QVERIFY(form->Charts->calculation());
    QVERIFY(form->MSChart1->isVisible());
    QCOMPARE(PdfPages(path), 2);
}

void TestForm1Handout::unwritablePdfIsToldAndLeavesNoFile()
{
    form->Command1->click();
    const QString path = m_dir.filePath(QStringLiteral("missing-folder/handout.pdf"));
    const auto message = AcceptNextMessage();
    QVERIFY(!form->exportHandout(path));
    QVERIFY(message->seen);
    QVERIFY2(message->text.contains(QStringLiteral("'handout.pdf'")), qPrintable(message->text));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QDir(m_dir.filePath(QStringLiteral("missing-folder"))).exists());
}

void TestForm1Handout::printPreviewShowsTheSamePages()
{
    form->Command1->click();
    int previewPages = -1;
    AnswerNextModal<QPrintPreviewDialog>([&previewPages](QPrintPreviewDialog* dialog) {
        auto* widget = dialog->findChild<QPrintPreviewWidget*>();
        if (widget) {
            widget->updatePreview();
            previewPages = widget->pageCount();
        }
        dialog->reject();
    });
    form->mnuprint->trigger();
    QCOMPARE(previewPages, 2);
}

void TestForm1Handout::presentationThickensTheCharts()
{
    form->Command1->click();
    QCOMPARE(form->MSChart2->look().lineScale, 1.0);
    QVERIFY(!form->MSChart2->look().strongGrid);
    form->mnupresentation->trigger();
    for (const CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3}) {
        QCOMPARE(chart->look().lineScale, 2.0);
        QVERIFY(chart->look().strongGrid);
    }
    form->mnupresentation->trigger();
    QCOMPARE(form->MSChart2->look().lineScale, 1.0);
    QVERIFY(!form->MSChart2->look().strongGrid);
}

QTEST_MAIN(TestForm1Handout)
#include "tst_form1_handout.moc"
