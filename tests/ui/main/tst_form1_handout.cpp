#include "main_window_test.h"
#include "model/number_text.h"
#include "modal_answer.h"
#include "pdf_reading.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/main/form1.h"
#include "ui/main/formula_caption.h"
#include "ui/main/note_dialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

using namespace tallivo;
using namespace tallivo::testing;

Q_DECLARE_METATYPE(std::function<void(tallivo::Form1&)>)

namespace {

// The text of a handout's pages, as pdftotext reads them.
QStringList PdfPageTexts(const QString& path)
{
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
        .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

using WindowChange = std::function<void(Form1&)>;

// The handout of the window as it stands, page by page.
QStringList HandoutPages(Form1& form, const QString& path)
{
    if (!form.exportHandout(path))
        return {};
    return PdfPageTexts(path);
}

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
    void inputsAreThoseOfTheCalculationShown_data();
    void inputsAreThoseOfTheCalculationShown();
    void captionsKeepTheirWordingAtTheCalculation_data();
    void captionsKeepTheirWordingAtTheCalculation();
    void breakEvenFindingGivesTheProfitAtBothEnds();
    void chartsAreTallerThanWide();
    void longNoteLeavesPageOneTheLesson_data();
    void longNoteLeavesPageOneTheLesson();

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
    // Its numbers grouped as the readout's.
    const QString total = QRegularExpression::escape(asRead(InLocale(QStringLiteral("3,359.2052"))));
    QVERIFY(pageTexts[1].contains(QRegularExpression(QStringLiteral("\\n\\s*10\\s+%1").arg(total))));
    const QString last = QRegularExpression::escape(asRead(GroupedInteger(capacity)));
    QVERIFY(pageTexts[1].contains(QRegularExpression(QStringLiteral("\\n\\s*%1\\s").arg(last))));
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
    QVERIFY2(message->text.contains(QStringLiteral("'%1'").arg(QDir::toNativeSeparators(path))), qPrintable(message->text));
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

void TestForm1Handout::inputsAreThoseOfTheCalculationShown_data()
{
    QTest::addColumn<WindowChange>("change");
    QTest::addColumn<QString>("now");      // what the window holds after the change
    QTest::addColumn<QString>("printed");  // what the handout prints of the calculation

    const auto type = [](const char* field, const char* text) {
        return WindowChange([field, text](Form1& f) { Type(FieldNamed(f, QString::fromLatin1(field)), text); });
    };
    QTest::newRow("price of F") << type("Text1_1", "800") << "Fixed costs = 1*800" << "Fixed costs = 1*500";
    QTest::newRow("quantity of X") << type("Text2_0", "3") << "q*3*5" << "Cost of using X = q*4*5";
    QTest::newRow("exponent of Y") << type("Text3", "0.25") << "=2*q^0.25*10" << "Cost of using Y = 2*(q^0.2)*10";
    QTest::newRow("price of Z") << type("Text2_5", "7") << "= 11*(q^1.6)*7" << "Cost of using Z = 11*(q^1.6)*6";
    QTest::newRow("constant price") << type("Text5", "450") << "450" << "Constant selling price P = 500.";
    QTest::newRow("linear demand") << WindowChange([](Form1& f) { QTest::mouseClick(f.Option2, Qt::LeftButton); })
                                   << "linear" << "Constant selling price P = 500.";
    QTest::newRow("capacity") << WindowChange([](Form1& f) { SetCapacity(f, QStringLiteral("30")); }) << "30"
                              << "Production capacity: 20.";
}

void TestForm1Handout::inputsAreThoseOfTheCalculationShown()
{
    QFETCH(WindowChange, change);
    QFETCH(QString, now);
    QFETCH(QString, printed);
    form->mnuprofit->trigger();
    form->Command1->click();
    // All but the first line, which has the day.
    const auto undated = [](QStringList pages) {
        if (!pages.isEmpty())
            pages[0] = pages[0].section(QLatin1Char('\n'), 1);
        return pages;
    };
    const QStringList before = undated(HandoutPages(*form, m_dir.filePath(QStringLiteral("before.pdf"))));
    QVERIFY(before.size() >= 2);
    QVERIFY(before[0].contains(printed));

    // Redraw while editing is off: the charts stay those of the calculation.
    QVERIFY(!form->mnuredraw->isChecked());
    change(*form);
    const QString window = QStringList{form->Label8->caption(), form->Label20->caption(), form->Label21->caption(),
                                       form->Label22->caption(), form->Text5->text(),
                                       form->Option2->isChecked() ? QStringLiteral("linear") : QString(),
                                       QString::number(form->document()->capacity())}
                               .join(QLatin1Char('\n'));
    QVERIFY2(window.contains(now), qPrintable(window));

    // The handout reads as it did before the change: its inputs, charts and
    // table are those of one calculation.
    const QStringList pages = undated(HandoutPages(*form, m_dir.filePath(QStringLiteral("after.pdf"))));
    QCOMPARE(pages, before);
    QVERIFY(!pages[0].contains(now));
}

void TestForm1Handout::captionsKeepTheirWordingAtTheCalculation_data()
{
    QTest::addColumn<WindowChange>("edits");       // made, then calculated
    QTest::addColumn<WindowChange>("later");       // made after the calculation, not calculated
    QTest::addColumn<QStringList>("printed");

    const auto typing = [](QList<std::pair<const char*, const char*>> edits) {
        return WindowChange([edits](Form1& f) {
            for (const auto& [field, text] : edits)
                Type(FieldNamed(f, QString::fromLatin1(field)), QString::fromLatin1(text));
        });
    };
    QTest::newRow("load wording, Y's exponent typed later")
        << typing({}) << typing({{"Text3", "0.3"}})
        << QStringList{"Fixed costs = 1*500", "Cost of using X = q*4*5", "Cost of using Y = 2*(q^0.2)*10",
                       "Cost of using Z = 11*(q^1.6)*6"};
    QTest::newRow("after X's quantity, the exponents typed later")
        << typing({{"Text2_0", "3"}}) << typing({{"Text3", "0.3"}, {"Text4", "1.5"}})
        << QStringList{"Cost of using X for producing q unit of output = q*3*5",
                       "Cost of using Y for producing q unit of output =2*(q^0.2)*10",
                       "Cost of using Z for producing q unit of output = 11*(q^1.6)*6"};
    QTest::newRow("after the exponents, Y's price typed later")
        << typing({{"Text3", "0.25"}, {"Text4", "1.7"}}) << typing({{"Text2_3", "12"}})
        << QStringList{"Cost of using X = q*4*5", "Cost of using Y for producing q unit of output =2*q^0.25*10",
                       "Cost of using Z for producing q unit of output = (11*q^1.7)*6"};
    QTest::newRow("redraw while editing calculates the later edit")
        << WindowChange([](Form1& f) { f.mnuredraw->trigger(); }) << typing({{"Text3", "0.3"}})
        << QStringList{"Cost of using Y for producing q unit of output =2*q^0.3*10"};
    // The live change fails, so the charts keep the calculation before it.
    QTest::newRow("redraw while editing, an exponent that does not calculate")
        << WindowChange([](Form1& f) { f.mnuredraw->trigger(); }) << typing({{"Text3", "-1"}})
        << QStringList{"Cost of using Y = 2*(q^0.2)*10"};
}

void TestForm1Handout::captionsKeepTheirWordingAtTheCalculation()
{
    QFETCH(WindowChange, edits);
    QFETCH(WindowChange, later);
    QFETCH(QStringList, printed);
    edits(*form);
    form->Command1->click();
    // Right after a calculation, the handout prints the captions on screen.
    const QStringList onScreen{form->Label8->caption(), form->Label20->caption(), form->Label21->caption(),
                               form->Label22->caption()};
    QString first = HandoutPages(*form, m_dir.filePath(QStringLiteral("calculated.pdf"))).value(0);
    for (const QString& caption : onScreen)
        QVERIFY2(first.contains(caption), qPrintable(caption));

    later(*form);
    // A live change is calculated once the events before it are handled.
    QCoreApplication::processEvents();
    first = HandoutPages(*form, m_dir.filePath(QStringLiteral("later.pdf"))).value(0);
    for (const QString& caption : printed)
        QVERIFY2(first.contains(caption), qPrintable(first));
}

void TestForm1Handout::breakEvenFindingGivesTheProfitAtBothEnds()
{
    // The starting firm breaks even from q = 2 to 20, with a profit at each
    // end of its own.
    form->mnuprofit->trigger();
    form->Command1->click();
    const QStringList pages = HandoutPages(*form, m_dir.filePath(QStringLiteral("break-even.pdf")));
    QVERIFY(pages.size() >= 2);
    // pdftotext gives a narrow no-break space back as a blank.
    const QString number = QStringLiteral("([-\\d.%1 ]+)").arg(QRegularExpression::escape(GroupSeparator()));
    const auto ungrouped = [](QString text) { return text.remove(GroupSeparator()).remove(QLatin1Char(' ')); };
    const auto finding = QRegularExpression(QStringLiteral("break-even from q = (\\d+) to (\\d+): profit %1 "
                                                           "at q = \\1, %1 at q = \\2")
                                                .arg(number))
                             .match(pages[0]);
    QVERIFY2(finding.hasMatch(), qPrintable(pages[0]));
    QCOMPARE(finding.captured(1), "2");
    QCOMPARE(finding.captured(2), "20");

    // Each end's profit is that of its row in the table.
    const QStringList table = form->Charts->tableText().split(QLatin1Char('\n'));
    const qsizetype profit = table[0].split(QLatin1Char('\t')).indexOf(QStringLiteral("Profit"));
    QVERIFY(profit > 0);
    const auto profitAt = [&](int q) { return table[q + 1].split(QLatin1Char('\t')).value(profit); };
    QCOMPARE(ungrouped(finding.captured(3)), profitAt(2));
    QCOMPARE(ungrouped(finding.captured(4)), profitAt(20));
    QVERIFY(profitAt(2) != profitAt(20));
}

void TestForm1Handout::chartsAreTallerThanWide()
{
    form->mnuprofit->trigger();
    form->Command1->click();
    const QString path = m_dir.filePath(QStringLiteral("charts.pdf"));
    QVERIFY(form->exportHandout(path));

    // The charts stand between the capacity, last of the inputs, and the
    // first finding, under them.
    double top = -1;
    double bottom = -1;
    for (const PdfWord& word : PdfWords(path, 1)) {
        if (word.text == QStringLiteral("capacity:"))
            top = word.box.bottom();
        if (word.text == QStringLiteral("lowest"))
            bottom = std::max(bottom, word.box.top());
    }
    QVERIFY(top > 0 && bottom > top);

    constexpr int dpi = 100;
    const QImage page = PdfPageImage(path, 1, dpi);
    QVERIFY(!page.isNull());
    QRect ink;
    for (int y = int((top + 1) * dpi / 72); y < int((bottom - 1) * dpi / 72); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    // A little taller than wide, as 11 to 10, whatever the charts draw near
    // the block's edges.
    const double aspect = double(ink.height()) / ink.width();
    QVERIFY2(aspect > 1.04 && aspect < 1.16, qPrintable(QString::number(aspect)));
}


void TestForm1Handout::longNoteLeavesPageOneTheLesson_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("1,200 characters") << 1200;
    QTest::newRow("4,990 characters, about the longest a lesson keeps") << 4990;
}

void TestForm1Handout::longNoteLeavesPageOneTheLesson()
{
    QFETCH(int, length);
    // The class's firm, with the decision shown.
    form->mnuprofit->trigger();
    for (const auto& [field, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Text1_1", "200"}, {"Text2_0", "0"}, {"Text2_2", "100"}, {"Text3", "0.5"}, {"Text2_3", "1"},
             {"Text2_4", "1"}, {"Text4", "2"}, {"Text2_5", "1"}, {"Text5", "60"}})
        Type(FieldNamed(*form, QString::fromLatin1(field)), QString::fromLatin1(text));
    SetCapacity(*form, QStringLiteral("30"));
    form->Command1->click();
    form->Charts->decisionAction->trigger();
    form->Charts->setMarker(25);

    // The charts' ink between the capacity, last of the inputs, and the
    // first finding under them.
    const auto chartsOf = [&](const QString& path) {
        double top = -1;
        double bottom = -1;
        std::vector<QRectF> labels;
        for (const PdfWord& word : PdfWords(path, 1)) {
            if (word.text == QStringLiteral("capacity:"))
                top = word.box.bottom();
            if (word.text == QStringLiteral("lowest"))
                bottom = std::max(bottom, word.box.top());
        }
        for (const PdfWord& word : PdfWords(path, 1))
            if (word.box.top() > top && word.box.bottom() < bottom)
                labels.push_back(word.box);
        return std::pair{QRectF(QPointF(0, top), QPointF(1, bottom)), labels};
    };
    const QString plain = m_dir.filePath(QStringLiteral("plain.pdf"));
    QVERIFY(form->exportHandout(plain));
    const QRectF unnoted = chartsOf(plain).first;

    WriteNote(*form, QStringLiteral("Why does the firm go on producing at a loss? ").repeated(110).left(length));
    // Kept whole, or to the longest a lesson file holds (its limit is in
    // bytes of the file).
    QVERIFY(form->document()->note().size() >= std::min(length, 4900));
    const QString path = m_dir.filePath(QStringLiteral("noted.pdf"));
    QVERIFY(form->exportHandout(path));
    const QStringList pages = PdfPageTexts(path);
    QVERIFY(pages.size() >= 3);
    // Page 1 holds the inputs, the charts, the readout and the verdict; the
    // note goes on on page 2, and the table follows.
    for (const char* text : {"Fixed costs = 1*200", "Production capacity: 30.", "Total costs", "Profits", "q: 25",
                             "Shutdown price", "The note continues on page 2."})
        QVERIFY2(pages[0].contains(QLatin1String(text)), text);
    QVERIFY(pages[1].contains(QStringLiteral("The note, continued")));
    QVERIFY(pages[2].contains(QStringLiteral("The table:")));
    // The charts keep four fifths of their height at least, and no two of
    // their words run into each other.
    const auto [charts, labels] = chartsOf(path);
    QVERIFY2(charts.height() >= 0.8 * unnoted.height(),
             qPrintable(QStringLiteral("%1 pt against %2 pt").arg(charts.height()).arg(unnoted.height())));
    QVERIFY(labels.size() > 10);
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            QVERIFY2(!labels[i].adjusted(0.3, 0.3, -0.3, -0.3).intersects(labels[j].adjusted(0.3, 0.3, -0.3, -0.3)),
                     qPrintable(QStringLiteral("words at (%1, %2) and (%3, %4) pt")
                                    .arg(labels[i].left()).arg(labels[i].top()).arg(labels[j].left()).arg(labels[j].top())));
}

QTEST_MAIN(TestForm1Handout)
#include "tst_form1_handout.moc"
