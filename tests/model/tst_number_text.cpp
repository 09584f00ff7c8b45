#include "model/number_text.h"
#include "model_printing.h"

#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>

using namespace tallivo;

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void fixed4Text_data();
    void fixed4Text();
    void groupedFixed4_data();
    void groupedFixed4();
    void groupedDouble_data();
    void groupedDouble();
    void groupedInteger_data();
    void groupedInteger();
    void plainDouble_data();
    void plainDouble();
    void plainDoubleReadsBackInFewDigits();
};

namespace {

constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Smallest = std::numeric_limits<std::int64_t>::min();

} // namespace

void TestNumberText::fixed4Text_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero") << qint64(0) << "0.0000";
    QTest::addRow("one") << qint64(10000) << "1.0000";
    QTest::addRow("one ten-thousandth") << qint64(1) << "0.0001";
    QTest::addRow("minus a half") << qint64(-5000) << "-0.5000";
    QTest::addRow("minus one ten-thousandth") << qint64(-1) << "-0.0001";
    QTest::addRow("a total cost above 2^52 ten-thousandths") << qint64(9223372036854769664) << "922337203685476.9664";
    QTest::addRow("the largest count") << qint64(Largest) << "922337203685477.5807";
    QTest::addRow("the most negative count") << qint64(Smallest) << "-922337203685477.5808";
}

void TestNumberText::fixed4Text()
{
    QFETCH(qint64, count);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(Fixed4Text(Fixed4::fromCount(count))), text);
}

void TestNumberText::groupedFixed4_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("text");
    QTest::addRow("three digits, no group") << qint64(9990000) << "999.0000";
    QTest::addRow("four digits") << qint64(10000000) << "1,000.0000";
    QTest::addRow("six digits") << qint64(1234560000) << "123,456.0000";
    QTest::addRow("a compared total") << qint64(11078441035780) << "1,107,844,103.5780";
    QTest::addRow("negative") << qint64(-11078441035780) << "-1,107,844,103.5780";
    QTest::addRow("minus a half") << qint64(-5000) << "-0.5000";
    QTest::addRow("the largest count") << qint64(Largest) << "922,337,203,685,477.5807";
    QTest::addRow("the most negative count") << qint64(Smallest) << "-922,337,203,685,477.5808";
}

void TestNumberText::groupedFixed4()
{
    QFETCH(qint64, count);
    QFETCH(QString, text);
    QCOMPARE(GroupedFixed4(Fixed4::fromCount(count)), text);
}

void TestNumberText::groupedDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("an average") << 322.56153333333333 << "322.5615";
    QTest::addRow("grouped") << 1107844103.578 << "1,107,844,103.5780";
    QTest::addRow("negative") << -1234.5 << "-1,234.5000";
    // 0.03125 and 0.09375 are exact doubles that end in a 5.
    QTest::addRow("a tie goes to even, down") << 0.03125 << "0.0312";
    QTest::addRow("a tie goes to even, up") << 0.09375 << "0.0938";
    QTest::addRow("a small negative has no sign") << -0.00001 << "0.0000";
    QTest::addRow("negative zero") << -0.0 << "0.0000";
    QTest::addRow("beyond 2^64") << 1e20 << "100,000,000,000,000,000,000.0000";
}

void TestNumberText::groupedDouble()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(GroupedDouble(value), text);
}

void TestNumberText::groupedInteger_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero") << qint64(0) << "0";
    QTest::addRow("three digits") << qint64(999) << "999";
    QTest::addRow("four digits") << qint64(1000) << "1,000";
    QTest::addRow("the largest capacity") << qint64(32767) << "32,767";
    QTest::addRow("negative") << qint64(-32768) << "-32,768";
    QTest::addRow("seven digits") << qint64(1234567) << "1,234,567";
}

void TestNumberText::groupedInteger()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(GroupedInteger(value), text);
}

void TestNumberText::plainDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("a whole price") << 100000.0 << "100000";
    QTest::addRow("a tenth") << 0.1 << "0.1";
    QTest::addRow("a ten-millionth") << 1e-7 << "0.0000001";
    QTest::addRow("an average") << 445.076205 << "445.076205";
    QTest::addRow("negative") << -2.5 << "-2.5";
    QTest::addRow("zero") << 0.0 << "0";
    QTest::addRow("negative zero") << -0.0 << "-0";
    QTest::addRow("17 digits before the point") << 1e16 << "10000000000000000";
    QTest::addRow("the largest double below 1e17") << std::nextafter(1e17, 0.0) << "99999999999999980";
    QTest::addRow("18 digits keep the exponent") << 1e17 << "1e+17";
    QTest::addRow("a large number keeps the exponent") << 1e300 << "1e+300";
    QTest::addRow("an exponent with several digits") << 123456789e10 << "1.23456789e+18";
    QTest::addRow("the largest double") << std::numeric_limits<double>::max() << "1.7976931348623157e+308";
    QTest::addRow("the smallest double") << std::numeric_limits<double>::denorm_min()
                                         << "0." + QString(323, '0') + "5";
    QTest::addRow("seventeen digits of a fraction") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << "inf";
}

void TestNumberText::plainDouble()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(PlainDouble(value)), text);
}

void TestNumberText::plainDoubleReadsBackInFewDigits()
{
    // Doubles of every magnitude: each text reads back to its double, and a
    // plain one holds at most 17 significant digits.
    QRandomGenerator random(16);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(random.generate64());
        if (!std::isfinite(value))
            continue;
        const std::string text = PlainDouble(value);
        QCOMPARE(std::strtod(text.c_str(), nullptr), value);
        if (text.find('e') == std::string::npos) {
            const std::size_t first = text.find_first_not_of("-0.");
            const std::size_t significant = first == std::string::npos
                ? 0
                : text.size() - first - (text.find('.', first) != std::string::npos);
            QVERIFY2(significant <= 17, text.c_str());
        } else {
            QVERIFY2(std::fabs(value) >= 1e17, text.c_str());
        }
    }
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
