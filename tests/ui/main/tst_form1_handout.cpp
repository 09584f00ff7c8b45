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
