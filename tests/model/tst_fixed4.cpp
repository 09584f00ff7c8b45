/*
 * Checks Fixed4, a number held as a whole count of ten-thousandths in 64 bits. The tests cover the
 * rounding of doubles to that count, with ties going to the even one, and the arithmetic done on
 * counts. Conversion, sums, differences and products report an overflow in their result instead of
 * wrapping round. Division is different: it returns a plain double.
 */
#include "model/fixed4.h"
#include "model_printing.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace tallivo;

Q_DECLARE_METATYPE(std::optional<std::int64_t>)
Q_DECLARE_METATYPE(tallivo::Fixed4Result)

class TestFixed4 : public QObject {
    Q_OBJECT

private slots:
    void fromDouble_data();
    void fromDouble();
    void fromDoubleNearTheLastHalves_data();
    void fromDoubleNearTheLastHalves();
    void exactOperations();
    void overflow_data();
    void overflow();
    void quotientIsDouble();
};

void TestFixed4::fromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<std::optional<std::int64_t>>("count");

    QTest::addRow("1.6") << 1.6 << std::optional<std::int64_t>(16000);
    // 0.03125 is exact in binary, so this is a true tie: 312.5 goes to the even 312. In the next
    // row 937.5 goes to the even 938.
    QTest::addRow("0.03125 tie rounds down to even") << 0.03125 << std::optional<std::int64_t>(312);
    QTest::addRow("0.09375 tie rounds up to even") << 0.09375 << std::optional<std::int64_t>(938);
    QTest::addRow("0.12344 loses the fifth decimal") << 0.12344 << std::optional<std::int64_t>(1234);
    QTest::addRow("-0.00005 tie rounds to zero") << -0.00005 << std::optional<std::int64_t>(0);
    QTest::addRow("-0.03125 tie rounds to even") << -0.03125 << std::optional<std::int64_t>(-312);
    // This scales to 9E18, below the limit of 2^63, about 9.22E18. The next row scales to 2^63
    // itself, one more than an int64_t can hold, and must be refused before it is converted.
    QTest::addRow("largest exact") << 900000000000000.0 << std::optional<std::int64_t>(9000000000000000000);
    QTest::addRow("just outside the range") << 922337203685477.6 << std::optional<std::int64_t>();
    QTest::addRow("far below the range") << -1e300 << std::optional<std::int64_t>();
    QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << std::optional<std::int64_t>();
    // Every ordering comparison with NaN is false, so a range check has to be written in a way
    // that turns it away too.
    QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN() << std::optional<std::int64_t>();
}

void TestFixed4::fromDouble()
{
    QFETCH(double, value);
    QFETCH(std::optional<std::int64_t>, count);

    const auto result = Fixed4::fromDouble(value);
    QCOMPARE(result.has_value(), count.has_value());
    if (count)
        QCOMPARE(result->count(), *count);
    else
        QCOMPARE(result.error(), NumberFailure::Overflow);
}

// From 2^51 to 2^52 ten-thousandths a double still holds halves, which round
// to even; from 2^52 on every double is a whole count. Each row names the
// scaled value, which the test turns back into the double that gives it.
void TestFixed4::fromDoubleNearTheLastHalves_data()
{
    QTest::addColumn<double>("scaled");
    QTest::addColumn<std::int64_t>("count");

    const double p51 = 2251799813685248.0;
    const double p52 = 4503599627370496.0;
    struct Row {
        const char* name;
        double scaled;
        std::int64_t count;
    };
    // Between 2^51 and 2^52 doubles are 0.5 apart. 2^51 + 0.5 lies midway between counts ending in
    // 248 and 249 and goes to 248; 2^51 + 1.5 lies between 249 and 250 and goes to 250. Adding a
    // half and cutting off the fraction would give 249 for the first.
    const Row rows[] = {
        {"just below 2^51, a half rounds up to even", p51 - 0.5, 2251799813685248},
        {"just below 2^51, a half rounds down to even", p51 - 1.5, 2251799813685246},
        {"at 2^51", p51, 2251799813685248},
        {"just above 2^51, a half rounds down to even", p51 + 0.5, 2251799813685248},
        {"just above 2^51, a half rounds up to even", p51 + 1.5, 2251799813685250},
        {"225,840,211,854.57315", 2258402118545731.5, 2258402118545732},
        {"just below 2^52, a half rounds up to even", p52 - 0.5, 4503599627370496},
        {"just below 2^52, a half rounds down to even", p52 - 1.5, 4503599627370494},
        {"at 2^52", p52, 4503599627370496},
        {"just above 2^52, whole", p52 + 1.0, 4503599627370497},
        {"just above 2^52, whole and even", p52 + 2.0, 4503599627370498},
    };
    for (const Row& row : rows) {
        QTest::addRow("%s", row.name) << row.scaled << row.count;
        // Rounding to even is the same on both sides of zero, so each row is used again with its
        // sign turned.
        QTest::addRow("%s, negative", row.name) << -row.scaled << -row.count;
    }
}

void TestFixed4::fromDoubleNearTheLastHalves()
{
    QFETCH(double, scaled);
    QFETCH(std::int64_t, count);

    // The double that, times 10,000, gives exactly the scaled value.
    double value = scaled / 10000.0;
    // The division rounds, so multiplying back can miss the scaled value. The loop moves to the
    // neighbouring double on the side that brings the product closer, and stops after 64 steps if
    // none gives it.
    for (int step = 0; value * 10000.0 != scaled && step < 64; ++step)
        value = std::nextafter(value, value * 10000.0 < scaled ? INFINITY : -INFINITY);
    QCOMPARE(value * 10000.0, scaled);

    const auto result = Fixed4::fromDouble(value);
    QVERIFY(result);
    QCOMPARE(result->count(), count);
}

void TestFixed4::exactOperations()
{
    const Fixed4 ten = Fixed4::fromCount(100000);
    // The factor may stand on either side, so both orders are tried, one of them with a negative
    // factor.
    QCOMPARE(*multiply(ten, std::int16_t(3)), Fixed4::fromCount(300000));
    QCOMPARE(*multiply(std::int16_t(-1), ten), Fixed4::fromCount(-100000));

    // The second double is rounded to 22.9740 before it is added.
    const auto partial = add(540.0, Fixed4::fromCount(2000746));
    QVERIFY(partial);
    QCOMPARE(*add(*partial, 22.97396709), Fixed4::fromCount(7630486));

    // 500 - 606 = -106. The next line swaps the operands and must give the same size with the
    // opposite sign.
    QCOMPARE(*subtract(500.0, Fixed4::fromCount(6060000)), Fixed4::fromCount(-1060000));
    QCOMPARE(*subtract(Fixed4::fromCount(6060000), 500.0), Fixed4::fromCount(1060000));
    QCOMPARE(*add(Fixed4::fromCount(1), Fixed4::fromCount(-1)), Fixed4());
    QCOMPARE(Fixed4::fromCount(7630486).toDouble(), 763.0486);
}

// The operations run while the rows are built; the test only looks at the stored results. The
// first four rows go exactly one count past an end of the range.
void TestFixed4::overflow_data()
{
    QTest::addColumn<Fixed4Result>("result");
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    constexpr auto smallest = std::numeric_limits<std::int64_t>::min();

    QTest::addRow("sum above the range") << add(Fixed4::fromCount(largest), Fixed4::fromCount(1));
    QTest::addRow("sum below the range") << add(Fixed4::fromCount(smallest), Fixed4::fromCount(-1));
    QTest::addRow("difference above the range") << subtract(Fixed4::fromCount(largest), Fixed4::fromCount(-1));
    QTest::addRow("difference below the range") << subtract(Fixed4::fromCount(smallest), Fixed4::fromCount(1));
    QTest::addRow("double too large to add") << add(Fixed4(), 1e300);
    QTest::addRow("sum with a double above the range") << add(Fixed4::fromCount(largest), 1.0);
    QTest::addRow("difference from a double too large") << subtract(1e300, Fixed4());
    // Half of the largest count plus 1 is 2^62, and twice that is 2^63, the first value that no
    // longer fits.
    QTest::addRow("product above the range") << multiply(Fixed4::fromCount(largest / 2 + 1), std::int16_t(2));
    // The negative range reaches one further than the positive, so the smallest count has no
    // counterpart with a plus sign.
    QTest::addRow("smallest times -1") << multiply(Fixed4::fromCount(smallest), std::int16_t(-1));
    // The division cuts towards zero, so its quotient times 32767 would still fit; one less takes
    // the product below the smallest count.
    QTest::addRow("product below the range") << multiply(std::int16_t(32767), Fixed4::fromCount(smallest / 32767 - 1));
}

void TestFixed4::overflow()
{
    QFETCH(Fixed4Result, result);
    QVERIFY(!result);
    QCOMPARE(result.error(), NumberFailure::Overflow);
}

// A quotient is not rounded to four decimals: 1 / 3 must come back as the double nearest a third,
// not as 0.3333.
void TestFixed4::quotientIsDouble()
{
    QCOMPARE(divide(Fixed4::fromCount(7630486), std::int16_t(2)), 381.5243);
    QCOMPARE(divide(Fixed4::fromCount(10000), std::int16_t(3)), 1.0 / 3.0);
}

QTEST_APPLESS_MAIN(TestFixed4)
#include "tst_fixed4.moc"
