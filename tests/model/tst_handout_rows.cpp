/*
 * Checks which quantities a handout lists and how their rows are written. HandoutQuantities turns
 * a capacity and key quantities into a sorted list, and HandoutTable turns such a list into a
 * header and formatted cells. The tests of the cells run Calculate first and hold its tables
 * against the tab-separated text of TableText. Each slot ending in _data fills rows that QTest
 * hands, one at a time, to the slot of the same name, where QFETCH takes them by column name.
 */
#include "model/calculation.h"
#include "model/handout_rows.h"
#include "model/table_text.h"
#include "starting_values.h"

#include <QTest>

#include <cstdlib>
#include <vector>

using namespace tallivo;
using namespace tallivo::testing;

// Lets the vector travel through Qt's type-erased test table, from addColumn to QFETCH.
Q_DECLARE_METATYPE(std::vector<int>)

class TestHandoutRows : public QObject {
    Q_OBJECT

private slots:
    void quantities_data();
    void quantities();
    void sampleIsEvenlySpaced();
    void sampleIsRoundedToTheNearest_data();
    void sampleIsRoundedToTheNearest();
    void cellsAreWrittenAsTheReadout_data();
    void cellsAreWrittenAsTheReadout();
    void headerIsThatOfTheCopiedTable();
};

void TestHandoutRows::quantities_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<std::vector<int>>("keys");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("capacity 1") << 1 << std::vector<int>{1} << 2 << 0 << 1;
    QTest::newRow("capacity 20, keys already listed") << 20 << std::vector<int>{3, 20} << 21 << 0 << 20;
    QTest::newRow("capacity 100 lists every quantity") << 100 << std::vector<int>{} << 101 << 0 << 100;
    // One quantity past 100 the list drops from 101 rows to a sample of 50, both ends included.
    // Keys are merged into the sample: below, three keys that miss it make 53, while 0 and 32767
    // are in it already and leave 50.
    QTest::newRow("capacity 101 is sampled") << 101 << std::vector<int>{} << 50 << 0 << 101;
    QTest::newRow("keys off the sample are added") << 32767 << std::vector<int>{1, 12345, 32766} << 53 << 0 << 32767;
    QTest::newRow("a key on the sample is listed once") << 32767 << std::vector<int>{0, 32767} << 50 << 0 << 32767;
    QTest::newRow("keys outside the range are ignored") << 1000 << std::vector<int>{-1, 1001} << 50 << 0 << 1000;
}

void TestHandoutRows::quantities()
{
    QFETCH(int, capacity);
    QFETCH(std::vector<int>, keys);
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(int, last);
    const std::vector<int> quantities = HandoutQuantities(capacity, keys);
    // The size comes first because a failed QCOMPARE leaves the function, so front() and back()
    // are not reached on an empty list.
    QCOMPARE(static_cast<int>(quantities.size()), count);
    QCOMPARE(quantities.front(), first);
    QCOMPARE(quantities.back(), last);
    QVERIFY(std::is_sorted(quantities.begin(), quantities.end()));
    // Equal neighbours in a sorted list are the only form a duplicate can take, so this relies on
    // the check above.
    QVERIFY(std::adjacent_find(quantities.begin(), quantities.end()) == quantities.end());
    // Keys outside the range are passed over here; for them the row's count and its two ends show
    // that they were dropped.
    for (int key : keys)
        if (key >= 0 && key <= capacity)
            QVERIFY(std::binary_search(quantities.begin(), quantities.end(), key));
}

void TestHandoutRows::sampleIsEvenlySpaced()
{
    // 49 steps of 980 / 49 = 20 from 0 to 980: exactly every twentieth quantity.
    const std::vector<int> quantities = HandoutQuantities(980, {});
    QCOMPARE(static_cast<int>(quantities.size()), 50);
    for (int k = 0; k < 50; ++k)
        QCOMPARE(quantities[k], 20 * k);
}

void TestHandoutRows::sampleIsRoundedToTheNearest_data()
{
    QTest::addColumn<int>("capacity");
    QTest::newRow("capacity 101") << 101;
    QTest::newRow("capacity 125") << 125;
    QTest::newRow("capacity 12345") << 12345;
    QTest::newRow("capacity 32767") << 32767;
}

void TestHandoutRows::sampleIsRoundedToTheNearest()
{
    QFETCH(int, capacity);
    // No key point, so the k-th row is the sample's: the quantity nearest to
    // k * capacity / 49, that is with |49 q - k * capacity| at most 49 / 2
    // (49 is odd, so there is never a tie).
    const std::vector<int> quantities = HandoutQuantities(capacity, {});
    QCOMPARE(static_cast<int>(quantities.size()), HandoutSampleCount);
    const long long steps = HandoutSampleCount - 1;
    for (long long k = 0; k <= steps; ++k) {
        const long long q = quantities[static_cast<std::size_t>(k)];
        // Doubling the distance keeps the half step in whole numbers. For row 12 of capacity 125,
        // 49 * 31 - 1500 = 19 and 38 < 49 passes, while 30 would give 30 and 60, which fails.
        QVERIFY2(2 * std::llabs(steps * q - k * capacity) < steps,
                 qPrintable(QStringLiteral("row %1 is q = %2").arg(k).arg(q)));
    }
    // Row 12 of capacity 125 falls at 30.6: rounded to 31, not cut to 30.
    if (capacity == 125)
        QCOMPARE(quantities[12], 31);
}

void TestHandoutRows::cellsAreWrittenAsTheReadout_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<QStringList>("cells");
    // q, total, average, average variable and fixed cost, marginal cost,
    // price, profit: four decimals, grouped, the minus sign kept, a price as
    // "60.0000" and a blank as the readout's dash.
    QTest::newRow("q = 0, averages blank")
        << 0 << QStringList{"0", "200.0000", "-", "-", "-", "-", "60.0000", "-200.0000"};
    QTest::newRow("q = 14, the shutdown price")
        << 14 << QStringList{"14", "770.1657", "55.0118", "40.7261", "14.2857", "40.6106", "60.0000", "69.8343"};
    QTest::newRow("q = 32767, ten digits and a minus sign")
        << 32767
        << QStringList{"32,767",     "1,073,694,590.6574", "32,767.5585", "32,767.5524", "0.0061", "65,533.2762",
                       "60.0000", "-1,071,728,570.6574"};
}

void TestHandoutRows::cellsAreWrittenAsTheReadout()
{
    QFETCH(int, q);
    QFETCH(QStringList, cells);
    // The capacity is the largest quantity in the rows, so one set of inputs serves them all.
    const auto calculation = Calculate(ClassFirmInputs(32767));
    QVERIFY(calculation);
    const CalculationTables& tables = (*calculation)->tables;
    const std::vector<int> quantities{q};
    const TableCells table = HandoutTable(tables, &tables.shortrungrid, quantities, QStringLiteral("-"), QLocale::c());
    QCOMPARE(static_cast<int>(table.rows.size()), 1);
    QCOMPARE(table.rows[0], cells);

    // Copy table keeps every digit of the averages and the price.
    const QString copied =
        QString::fromStdString(TableText(tables, &tables.shortrungrid)).split(QLatin1Char('\n')).value(q + 1);
    const QStringList exact = copied.split(QLatin1Char('\t'));
    QCOMPARE(exact.size(), cells.size());
    QCOMPARE(exact[6], QStringLiteral("60"));
    if (q == 32767)
        QVERIFY2(exact[2].startsWith(QStringLiteral("32767.558539")) && exact[2].size() > 16, qPrintable(exact[2]));
}

void TestHandoutRows::headerIsThatOfTheCopiedTable()
{
    const auto calculation = Calculate(ClassFirmInputs(20));
    QVERIFY(calculation);
    const CalculationTables& tables = (*calculation)->tables;
    // The cast gives both entries one pointer type, which the braced list needs. The first pass
    // has no averages, the second has them.
    for (const CostGrid* averages : {static_cast<const CostGrid*>(nullptr), &tables.shortrungrid}) {
        // With capacity 20 the quantities 21 and -1 lie outside the table, so three of these five
        // remain.
        const std::vector<int> quantities{0, 5, 20, 21, -1};
        const TableCells table = HandoutTable(tables, averages, quantities, QStringLiteral("-"), QLocale::c());
        const QString copiedHeader = QString::fromStdString(TableText(tables, averages)).section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(table.header.join(QLatin1Char('\t')), copiedHeader);
        // Only the quantities of the table, each with a cell per column.
        QCOMPARE(static_cast<int>(table.rows.size()), 3);
        for (const QStringList& row : table.rows)
            QCOMPARE(row.size(), table.header.size());
        QCOMPARE(table.rows[2].front(), QStringLiteral("20"));
    }
    // The list stands in parentheses because the macro would otherwise split it at its commas.
    QCOMPARE(HandoutTable(tables, &tables.shortrungrid, std::vector<int>{1}, QStringLiteral("-"), QLocale::c()).header,
             (QStringList{"q", "Total cost", "Average cost", "Average variable cost", "Average fixed cost",
                          "Marginal cost", "Price", "Profit"}));
}

// These tests run without an application object. The moc output is included below because the
// Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestHandoutRows)
#include "tst_handout_rows.moc"
