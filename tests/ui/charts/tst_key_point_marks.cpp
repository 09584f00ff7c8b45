// The key points as the charts mark them: break-even at the ends of each run
// of profit 0 or more, named once a run.

#include "locale_run.h"
#include "model/calculation.h"
#include "starting_values.h"
#include "ui/charts/key_point_marks.h"

#include <QTest>

#include <functional>

using namespace tallivo;
using namespace tallivo::testing;

using InputChange = std::function<void(CalculationInputs&)>;
Q_DECLARE_METATYPE(InputChange)

namespace {

// A mark as "q: label", "q" for a dot alone.
QStringList Written(const std::vector<ChartMark>& marks)
{
    QStringList texts;
    for (const ChartMark& mark : marks)
        texts << (mark.label.isEmpty() ? QString::number(mark.q) : QString("%1: %2").arg(mark.q).arg(mark.label));
    return texts;
}

std::shared_ptr<const Calculation> Record(const InputChange& change)
{
    CalculationInputs inputs = testing::StartingInputs();
    inputs.profitMode = true;
    change(inputs);
    auto calculation = Calculate(inputs);
    if (!calculation)
        qFatal("unexpected failure: %s", qPrintable(calculation.error().message));
    return *calculation;
}

} // namespace

class TestKeyPointMarks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(RunsInItsLocale()); }
    void profitMarks_data();
    void profitMarks();
    void unitCostMarks();
};

void TestKeyPointMarks::profitMarks_data()
{
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QStringList>("texts");

    // At a price of 500 the profit is -500 at 0, -106 at 1, then positive to
    // the capacity: the first mark is at q = 2, not at the loss of 1.
    QTest::addRow("one run to the capacity")
        << InputChange([](CalculationInputs&) {})
        << QStringList{"12: highest profit", "2: break-even from q = 2 to 20", "20"}
        << QStringList{"lowest average cost at q = 5", "highest profit at q = 12", "break-even from q = 2 to 20"};
    // On the linear demand the profit turns to a loss again after 17.
    QTest::addRow("a run inside the range") << InputChange([](CalculationInputs& in) { in.linear = true; })
                                            << QStringList{"9: highest profit", "2: break-even from q = 2 to 17", "17"}
                                            << QStringList{"lowest average cost at q = 5", "highest profit at q = 9",
                                                           "break-even from q = 2 to 17"};
    // Only X at 20 a unit, sold at 20: a profit of 0 at every quantity, one
    // run; the highest profit ties everywhere and goes to q = 0.
    QTest::addRow("profit 0 everywhere") << InputChange([](CalculationInputs& in) {
        in.texts[Field::FQuantity] = in.texts[Field::YQuantity] = in.texts[Field::ZQuantity] = "0";
        in.constantPrice = 20;
    }) << QStringList{"0: highest profit", "0: break-even at every quantity", "20"}
       << QStringList{"lowest average cost at q = 1", "highest profit at q = 0", "break-even at every quantity"};
    // No fixed cost and a high price: no loss anywhere, profit 0 at q = 0.
    QTest::addRow("profit 0 or more everywhere") << InputChange([](CalculationInputs& in) {
        in.texts[Field::FQuantity] = "0";
        in.constantPrice = 2000;
    }) << QStringList{"20: highest profit", "0: break-even at every quantity", "20"}
       << QStringList{"lowest average cost at q = 1", "highest profit at q = 20", "break-even at every quantity"};
    // A price below every average cost: a loss everywhere, no break-even.
    QTest::addRow("a loss everywhere") << InputChange([](CalculationInputs& in) { in.constantPrice = 100; })
                                       << QStringList{"0: highest profit"}
                                       << QStringList{"lowest average cost at q = 5", "highest profit at q = 0"};
    // A price of 606 ties with the average cost at q = 1: a profit of exactly
    // 0 there, a run of one quantity, after the loss at 0.
    QTest::addRow("break-even at one quantity, a capacity of 1")
        << InputChange([](CalculationInputs& in) {
               in.constantPrice = 606;
               in.capacity = 1;
           })
        << QStringList{"1: highest profit", "1: break-even at q = 1"}
        << QStringList{"lowest average cost at q = 1", "highest profit at q = 1", "break-even at q = 1"};
}

void TestKeyPointMarks::profitMarks()
{
    QFETCH(InputChange, change);
    QFETCH(QStringList, marks);
    QFETCH(QStringList, texts);

    const auto record = Record(change);
    const std::vector<ChartMark> profit = KeyPointMarks(*record, ChartKind::Profit);
    QCOMPARE(Written(profit), marks);
    // Every mark stands on the grid, on the profit, and never on a loss but for the highest profit.
    for (std::size_t i = 0; i < profit.size(); ++i) {
        QCOMPARE(profit[i].series, Series::Profit);
        QVERIFY(profit[i].q >= 0 && profit[i].q <= record->capacity());
        if (i > 0)
            QVERIFY(ExactAt(record->tables, Series::Profit, profit[i].q)->count() >= 0);
    }
    QCOMPARE(KeyPointTexts(*record), texts);
    QVERIFY(KeyPointMarks(*record, ChartKind::TotalCost).empty());
}

void TestKeyPointMarks::unitCostMarks()
{
    const auto record = Record([](CalculationInputs&) {});
    QCOMPARE(Written(KeyPointMarks(*record, ChartKind::UnitCost)), QStringList{"5: lowest average cost"});
}

QTEST_APPLESS_MAIN(TestKeyPointMarks)
#include "tst_key_point_marks.moc"
