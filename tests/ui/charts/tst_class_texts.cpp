// What the class reads, from a calculation and the view alone: the readout's
// columns and values, and the key points in sentences.

#include "calculation_records.h"
#include "ui/charts/class_texts.h"
#include "ui/charts/overlays.h"

#include <QTest>

using namespace tallivo;
using namespace tallivo::testing;

Q_DECLARE_METATYPE(InputChange)
Q_DECLARE_METATYPE(Lesson::View)

class TestClassTexts : public QObject {
    Q_OBJECT

private slots:
    void readoutColumns_data();
    void readoutColumns();
    void readoutValuesAtTheMarker();
    void findings_data();
    void findings();
};

namespace {

// Leaves the inputs as Record hands them over.
const InputChange Starting = [](CalculationInputs&) {};
const InputChange WithProfit = [](CalculationInputs& in) { in.profitMode = true; };

Lesson::View Averages()
{
    Lesson::View view;
    view.averageVariableAndFixedCost = true;
    return view;
}

} // namespace

void TestClassTexts::readoutColumns_data()
{
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<Lesson::View>("view");
    QTest::addColumn<QStringList>("names");
    // The columns every row expects. The parts and the profit are appended to them, while the
    // averages go in before the marginal cost and so need a list of their own.
    const QStringList costs{"q", "Total cost", "Average cost", "Marginal cost"};
    QTest::addRow("costs") << Starting << Lesson::View{} << costs;
    // The averages right after the average cost, as the copied table has them.
    QTest::addRow("the averages") << Starting << Averages()
                                  << QStringList{"q", "Total cost", "Average cost", "Average variable cost",
                                                 "Average fixed cost", "Marginal cost"};
    Lesson::View parts;
    parts.costOfEachInput = true;
    QTest::addRow("the parts of the total") << Starting << parts << costs + QStringList{"Fixed cost F", "Cost of X", "Cost of Y", "Cost of Z"};
    QTest::addRow("profit") << WithProfit << Lesson::View{} << costs + QStringList{"Price", "Profit"};
}

// With no marker every value has to be blank, so this checks the layout alone: names, order and
// column numbers.
void TestClassTexts::readoutColumns()
{
    QFETCH(InputChange, change);
    QFETCH(Lesson::View, view);
    QFETCH(QStringList, names);
    const auto record = Record(change);
    QStringList shown;
    int last = -1;
    for (const ReadoutEntry& entry : ReadoutEntries(*record, nullptr, view, std::nullopt)) {
        shown << entry.name;
        QCOMPARE(entry.value, BlankText());
        // Starting from -1 lets the first entry take column 0. After that each column has to be
        // greater than the one before, gaps allowed, and below the count.
        QVERIFY(entry.column > last && entry.column < ReadoutColumnCount());
        last = entry.column;
    }
    // Names as the readout writes them, in its order.
    for (qsizetype i = 0; i < std::min(shown.size(), names.size()); ++i)
        QVERIFY2(shown[i].startsWith(names[i]), qPrintable(shown.join(", ")));
    // The loop above stops at the shorter list to stay in range, so a missing or extra column at
    // the end shows up here.
    QCOMPARE(shown.size(), names.size());
}

void TestClassTexts::readoutValuesAtTheMarker()
{
    const auto record = Record(WithProfit);
    const auto entries = ReadoutEntries(*record, nullptr, Averages(), 10);
    // The first entry is q, so its value is the marker itself.
    QCOMPARE(entries.front().value, "10");
    for (const ReadoutEntry& entry : entries)
        QVERIFY2(entry.value != BlankText(), qPrintable(entry.name));
    // Compared, each value says what it was and the change.
    const auto before = Record([](CalculationInputs& in) {
        in.profitMode = true;
        in.texts[Field::FPrice] = "800";
    });
    // The earlier record goes in as a plain pointer and stays owned by before. Entry 1 comes right
    // after q, so it is the total cost.
    const auto compared = ReadoutEntries(*record, before.get(), {}, 10);
    QVERIFY2(compared[1].value.contains("was"), qPrintable(compared[1].value));
}

void TestClassTexts::findings_data()
{
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<bool>("decision");
    QTest::addColumn<bool>("profitShown");
    QTest::addColumn<QStringList>("starts");
    // Each start is only the opening words of a line, so the quantities after "q = " are not
    // pinned.
    QTest::addRow("costs") << Starting << false << false << QStringList{"lowest average cost at q = "};
    QTest::addRow("profit analysed, not shown") << WithProfit << false << false
                                                << QStringList{"lowest average cost at q = "};
    QTest::addRow("profit shown")
        << WithProfit << false << true
        << QStringList{"lowest average cost at q = ", "highest profit at q = ", "break-even from q = "};
    QTest::addRow("with the decision")
        << WithProfit << true << true
        << QStringList{"lowest average cost at q = ", "highest profit at q = ", "break-even from q = ", "Best quantity"};
}

void TestClassTexts::findings()
{
    QFETCH(InputChange, change);
    QFETCH(bool, decision);
    QFETCH(bool, profitShown);
    QFETCH(QStringList, starts);
    const auto record = Record(change);
    // The averages are on in every row; only the decision and the profit flag vary.
    Lesson::View view = Averages();
    view.shortRunDecision = decision;
    const QStringList lines = Findings(*record, view, profitShown);
    // Guards the indexing below. The starts are matched line by line from the top, so their order
    // counts, and further lines may follow.
    QVERIFY2(lines.size() >= starts.size(), qPrintable(lines.join('\n')));
    for (qsizetype i = 0; i < starts.size(); ++i)
        QVERIFY2(lines[i].startsWith(starts[i]), qPrintable(lines.join('\n')));
    // The record's verdict has to be in the text when the decision is on and absent when it is
    // off, whichever line it stands on.
    QCOMPARE(lines.join('\n').contains(record->verdict), decision);
}

QTEST_MAIN(TestClassTexts)
#include "tst_class_texts.moc"
