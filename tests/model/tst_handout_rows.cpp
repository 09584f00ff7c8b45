#include "model/handout_rows.h"

#include <QTest>

#include <cstdlib>
#include <vector>

using namespace tallivo;

Q_DECLARE_METATYPE(std::vector<int>)

class TestHandoutRows : public QObject {
    Q_OBJECT

private slots:
    void quantities_data();
    void quantities();
    void sampleIsEvenlySpaced();
    void sampleIsRoundedToTheNearest_data();
    void sampleIsRoundedToTheNearest();
    void rowsAreTakenByQuantity();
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
    QCOMPARE(static_cast<int>(quantities.size()), count);
    QCOMPARE(quantities.front(), first);
    QCOMPARE(quantities.back(), last);
    QVERIFY(std::is_sorted(quantities.begin(), quantities.end()));
    QVERIFY(std::adjacent_find(quantities.begin(), quantities.end()) == quantities.end());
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
        QVERIFY2(2 * std::llabs(steps * q - k * capacity) < steps,
                 qPrintable(QStringLiteral("row %1 is q = %2").arg(k).arg(q)));
    }
    // Row 12 of capacity 125 falls at 30.6: rounded to 31, not cut to 30.
    if (capacity == 125)
        QCOMPARE(quantities[12], 31);
}

void TestHandoutRows::rowsAreTakenByQuantity()
{
    const std::string text = "q\tTotal cost\n0\t500.0000\n1\t606.0000\n2\t763.0486\n";
    const TableCells table = SelectTableRows(text, std::vector<int>{0, 2, 7});
    QCOMPARE(table.header, (QStringList{"q", "Total cost"}));
    QCOMPARE(static_cast<int>(table.rows.size()), 2);
    QCOMPARE(table.rows[0], (QStringList{"0", "500.0000"}));
    QCOMPARE(table.rows[1], (QStringList{"2", "763.0486"}));
}

QTEST_APPLESS_MAIN(TestHandoutRows)
#include "tst_handout_rows.moc"
