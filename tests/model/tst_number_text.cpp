/*
 * Tests the texts made from numbers: four-decimal counts, 128-bit counts, integers and doubles,
 * either plain or with their digits grouped for a locale. The tables pin down signs, rounding,
 * separators and the ends of each range. Two random tests then go the other way, taking the groups
 * out or parsing the text and comparing with the number it came from. Decimals follow a full stop
 * in every locale tried, so a group separator must be something else.
 */
#include "model/number_reading.h"
#include "model/number_text.h"
#include "model_printing.h"

#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>

using namespace tallivo;

// Qt Test runs each slot once for every row that the slot of the same name ending in _data adds.
// The column names and types there must match the QFETCH lines of its partner.
class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void fixed4Text_data();
    void fixed4Text();
    void groupSeparator_data();
    void groupSeparator();
    void groupedFixed4_data();
    void groupedFixed4();
    void groupedDouble_data();
    void groupedDouble();
    void groupedInteger_data();
    void groupedInteger();
    void groupedCount_data();
    void groupedCount();
    void groupedShortest_data();
    void groupedShortest();
    void groupedTextsReadBackUngrouped();
    void plainDouble_data();
    void plainDouble();
    void plainDoubleReadsBackInFewDigits();
};

namespace {

constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
// Has no positive counterpart in 64 bits: its magnitude is one more than Largest. Code that
// negates it before writing the digits would overflow, which is why it appears in several tables.
constexpr std::int64_t Smallest = std::numeric_limits<std::int64_t>::min();

} // namespace

// A count is a number of ten-thousandths, so 10000 is written "1.0000" and 1 is written "0.0001".
void TestNumberText::fixed4Text_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero") << qint64(0) << "0.0000";
    QTest::addRow("one") << qint64(10000) << "1.0000";
    QTest::addRow("one ten-thousandth") << qint64(1) << "0.0001";
    // The whole part is 0, and an integer 0 carries no sign, so the minus has to be written
    // separately: -5000 / 10000 is 0 with a remainder.
    QTest::addRow("minus a half") << qint64(-5000) << "-0.5000";
    QTest::addRow("minus one ten-thousandth") << qint64(-1) << "-0.0001";
    QTest::addRow("a total cost above 2^52 ten-thousandths") << qint64(9223372036854769664) << "922337203685476.9664";
    // The cast to qint64 matters because std::int64_t may be a different type of the same size,
    // and a row's value must have exactly its column's type. The count, 2^63 - 1, has no exact
    // double; a path through double would end in 5808 instead of 5807.
    QTest::addRow("the largest count") << qint64(Largest) << "922337203685477.5807";
    QTest::addRow("the most negative count") << qint64(Smallest) << "-922337203685477.5808";
}

void TestNumberText::fixed4Text()
{
    QFETCH(qint64, count);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(Fixed4Text(Fixed4::fromCount(count))), text);
}

// The locales the grouped texts are tried in: C and English group with ",",
// French with U+202F, Swiss German with U+2019, and German, whose separator is
// the full stop the decimals follow, with U+202F instead.
const QString Nnbsp = QStringLiteral("\u202f");

// The separators are written out here, so this table also fails if the locale data behind QLocale
// changes.
void TestNumberText::groupSeparator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("separator");
    QTest::addRow("C") << "C" << ",";
    QTest::addRow("English") << "en_US" << ",";
    QTest::addRow("German: not the full stop") << "de_DE" << Nnbsp;
    QTest::addRow("Spanish: not the full stop") << "es_ES" << Nnbsp;
    QTest::addRow("French") << "fr_FR" << Nnbsp;
    QTest::addRow("Swiss German") << "de_CH" << "\u2019";
}

void TestNumberText::groupSeparator()
{
    QFETCH(QString, locale);
    QFETCH(QString, separator);
    QCOMPARE(GroupSeparator(QLocale(locale)), separator);
    // Checks the expected column itself: a separator with a full stop could not be told from the
    // decimal point, and taking the groups out of a text would then remove the point too.
    QVERIFY(!separator.contains(QLatin1Char('.')));
}

// Only the digits before the point are grouped; the four decimals stay together. The count
// 10000000 is 1000.0000 and gets its first separator, while 9990000 is 999.0000 and gets none.
void TestNumberText::groupedFixed4_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("text");
    QTest::addRow("three digits, no group") << "C" << qint64(9990000) << "999.0000";
    QTest::addRow("four digits") << "C" << qint64(10000000) << "1,000.0000";
    QTest::addRow("six digits") << "C" << qint64(1234560000) << "123,456.0000";
    QTest::addRow("a compared total") << "C" << qint64(11078441035780) << "1,107,844,103.5780";
    QTest::addRow("negative") << "C" << qint64(-11078441035780) << "-1,107,844,103.5780";
    QTest::addRow("minus a half") << "C" << qint64(-5000) << "-0.5000";
    QTest::addRow("zero") << "C" << qint64(0) << "0.0000";
    QTest::addRow("the largest count") << "C" << qint64(Largest) << "922,337,203,685,477.5807";
    QTest::addRow("the most negative count") << "C" << qint64(Smallest) << "-922,337,203,685,477.5808";
    QTest::addRow("German four digits") << "de_DE" << qint64(10000000) << "1" + Nnbsp + "000.0000";
    QTest::addRow("German negative") << "de_DE" << qint64(-33592052) << "-3" + Nnbsp + "359.2052";
    QTest::addRow("German zero") << "de_DE" << qint64(0) << "0.0000";
    QTest::addRow("German, the most negative count")
        << "de_DE" << qint64(Smallest)
        << "-922" + Nnbsp + "337" + Nnbsp + "203" + Nnbsp + "685" + Nnbsp + "477.5808";
    QTest::addRow("French four digits") << "fr_FR" << qint64(10000000) << "1" + Nnbsp + "000.0000";
    QTest::addRow("French negative") << "fr_FR" << qint64(-11078441035780)
                                     << "-1" + Nnbsp + "107" + Nnbsp + "844" + Nnbsp + "103.5780";
    QTest::addRow("Swiss German") << "de_CH" << qint64(12345678901) << "1\u2019234\u2019567.8901";
}

void TestNumberText::groupedFixed4()
{
    QFETCH(QString, locale);
    QFETCH(qint64, count);
    QFETCH(QString, text);
    QCOMPARE(GroupedFixed4(Fixed4::fromCount(count), QLocale(locale)), text);
    // As a count of 128 bits it reads the same.
    QCOMPARE(GroupedCount(count, QLocale(locale)), text);
}

// The counts are given as decimal text because they do not fit a 64-bit column; groupedCount()
// builds the 128-bit values from them.
void TestNumberText::groupedCount_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("text");
    // The difference of the two ends of the four-decimal range.
    QTest::addRow("beyond 64 bits") << "C" << "18446744073709551615" << "1,844,674,407,370,955.1615";
    QTest::addRow("beyond 64 bits, negative") << "de_DE" << "-18446744073709551615"
                                              << "-1" + Nnbsp + "844" + Nnbsp + "674" + Nnbsp + "407" + Nnbsp
                                                     + "370" + Nnbsp + "955.1615";
    QTest::addRow("a ten-thousandth") << "fr_FR" << "-1" << "-0.0001";
}

void TestNumberText::groupedCount()
{
    QFETCH(QString, locale);
    QFETCH(QString, count);
    QFETCH(QString, text);
    const bool negative = count.startsWith(QLatin1Char('-'));
    // Collects the digits from left to right after the sign has been skipped, and applies the sign
    // at the end. The loop takes each character for a digit from '0' to '9', so a row may hold
    // nothing else after its minus.
    __int128 value = 0;
    for (const QChar c : count.mid(negative ? 1 : 0))
        value = value * 10 + (c.unicode() - '0');
    QCOMPARE(GroupedCount(negative ? -value : value, QLocale(locale)), text);
}

void TestNumberText::groupedDouble_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addRow("an average") << "C" << 322.56153333333333 << 4 << "322.5615";
    QTest::addRow("grouped") << "C" << 1107844103.578 << 4 << "1,107,844,103.5780";
    QTest::addRow("negative") << "C" << -1234.5 << 4 << "-1,234.5000";
    // 0.03125 and 0.09375 are exact doubles that end in a 5.
    QTest::addRow("a tie goes to even, down") << "C" << 0.03125 << 4 << "0.0312";
    QTest::addRow("a tie goes to even, up") << "C" << 0.09375 << 4 << "0.0938";
    // The sign depends on the rounded value, not on the double: -0.00001 becomes 0.0000 at four
    // decimals, and a minus in front of that would be misleading.
    QTest::addRow("a small negative has no sign") << "C" << -0.00001 << 4 << "0.0000";
    QTest::addRow("negative zero") << "C" << -0.0 << 4 << "0.0000";
    QTest::addRow("negative zero, no decimals") << "de_DE" << -0.0 << 0 << "0";
    // 1e20 is above 2^64, about 1.8e19, so its digits cannot be had by converting to a 64-bit
    // integer first.
    QTest::addRow("beyond 2^64") << "C" << 1e20 << 4 << "100,000,000,000,000,000,000.0000";
    QTest::addRow("German beyond 2^64") << "de_DE" << 1e20 << 0
                                        << "100" + Nnbsp + "000" + Nnbsp + "000" + Nnbsp + "000" + Nnbsp + "000"
                                               + Nnbsp + "000" + Nnbsp + "000";
    QTest::addRow("German tick") << "de_DE" << -2500.5 << 1 << "-2" + Nnbsp + "500.5";
    QTest::addRow("French") << "fr_FR" << 1234567.5 << 2 << "1" + Nnbsp + "234" + Nnbsp + "567.50";
    // Holds only the first two groups; groupedDouble() treats this value separately.
    QTest::addRow("the largest double") << "fr_FR" << std::numeric_limits<double>::max() << 0
                                        << "179" + Nnbsp + "769" + Nnbsp;
}

void TestNumberText::groupedDouble()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    const QString written = GroupedDouble(value, decimals, QLocale(locale));
    // The largest double is checked by its start and its length: 309 digits in 103 groups.
    if (value == std::numeric_limits<double>::max()) {
        QVERIFY(written.startsWith(text));
        // 103 groups of three digits have 102 separators between them, and the French separator is
        // a single QChar, so the length is 411.
        QCOMPARE(written.size(), 309 + 102);
        return;
    }
    QCOMPARE(written, text);
}

void TestNumberText::groupedInteger_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero") << "C" << qint64(0) << "0";
    QTest::addRow("three digits") << "C" << qint64(999) << "999";
    QTest::addRow("four digits") << "C" << qint64(1000) << "1,000";
    QTest::addRow("the largest capacity") << "C" << qint64(32767) << "32,767";
    QTest::addRow("negative") << "C" << qint64(-32768) << "-32,768";
    QTest::addRow("seven digits") << "C" << qint64(1234567) << "1,234,567";
    QTest::addRow("German capacity") << "de_DE" << qint64(32767) << "32" + Nnbsp + "767";
    QTest::addRow("French negative") << "fr_FR" << qint64(-32768) << "-32" + Nnbsp + "768";
    // The digits without the sign, 9223372036854775808, are one more than a qint64 can hold.
    QTest::addRow("the most negative") << "de_DE" << std::numeric_limits<qint64>::min()
                                       << "-9" + Nnbsp + "223" + Nnbsp + "372" + Nnbsp + "036" + Nnbsp + "854"
                                              + Nnbsp + "775" + Nnbsp + "808";
}

void TestNumberText::groupedInteger()
{
    QFETCH(QString, locale);
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(GroupedInteger(value, QLocale(locale)), text);
}

// No number of decimals is given here; the text has as many as the value needs, so 106.00004 keeps
// all five.
void TestNumberText::groupedShortest_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("a typed price") << "C" << 106.00004 << "106.00004";
    QTest::addRow("grouped") << "C" << 1234567.5 << "1,234,567.5";
    QTest::addRow("German") << "de_DE" << -1234567.5 << "-1" + Nnbsp + "234" + Nnbsp + "567.5";
    // The grouped form drops the sign of a negative zero, whereas PlainDouble keeps it as "-0" in
    // plainDouble_data().
    QTest::addRow("zero without sign") << "fr_FR" << -0.0 << "0";
    // This text has only one digit before its point, so grouping has nothing to do; the exponent
    // must come through as it is.
    QTest::addRow("an exponent is not grouped") << "C" << 123456789e10 << "1.23456789e+18";
    QTest::addRow("a whole exponent is not grouped") << "de_DE" << 1e300 << "1e+300";
}

void TestNumberText::groupedShortest()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(GroupedShortest(value, QLocale(locale)), text);
}

void TestNumberText::groupedTextsReadBackUngrouped()
{
    // Whatever the locale, a grouped text with its groups taken out is the
    // plain text, and the fields' reader reads it as the value.
    QRandomGenerator random(21);
    // The generator has a fixed seed, so a failing value comes back on the next run. The five
    // locales share one generator and therefore see different numbers.
    for (const char* name : {"C", "de_DE", "fr_FR", "de_CH", "en_US"}) {
        const QLocale locale{QLatin1String(name)};
        const QString separator = GroupSeparator(locale);
        for (int i = 0; i < 2000; ++i) {
            // Takes all 64 random bits as a signed number, so about half of the counts are
            // negative and most are near the ends of the range.
            const auto count = static_cast<std::int64_t>(random.generate64());
            const QString fixed = GroupedFixed4(Fixed4::fromCount(count), locale);
            QCOMPARE(QString(fixed).remove(separator), QString::fromStdString(Fixed4Text(Fixed4::fromCount(count))));
            // Divides by a power of two from 2^0 to 2^79. The values run from about 9.2e18 down to
            // less than 2^-16, about 0.000015, which rounds to 0 at four decimals.
            const double value = std::ldexp(double(count), -int(random.bounded(80)));
            const QString rounded = GroupedDouble(value, 4, locale);
            const auto read = ReadLeadingNumber(QString(rounded).remove(separator).toStdString());
            QVERIFY(read);
            // Allows half a unit of the fourth decimal for the rounding, plus a relative part for
            // the precision of a double. The second part matters for large values: near 9e18
            // neighbouring doubles are 1024 apart, and 0.00005 alone would be far too strict.
            QVERIFY2(std::fabs(*read - value) <= 0.00005 + std::fabs(value) * 1e-15, qPrintable(rounded));
            const QString shortest = GroupedShortest(value, locale);
            QCOMPARE(*ReadLeadingNumber(QString(shortest).remove(separator).toStdString()), value);
            const QString integer = GroupedInteger(count, locale);
            // The same random count serves as a plain integer here, not as ten-thousandths.
            QCOMPARE(QString(integer).remove(separator), QString::number(count));
        }
    }
}

// Plain digits are used below 1e17 and an exponent from there on. Small values have no such limit
// and are written out with all their zeros.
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
    // Doubles are 16 apart here, so this one is 99999999999999984. Sixteen digits,
    // 9999999999999998, are enough to identify it, and a 0 fills the last place: the text ends in
    // 80, not 84.
    QTest::addRow("the largest double below 1e17") << std::nextafter(1e17, 0.0) << "99999999999999980";
    QTest::addRow("18 digits keep the exponent") << 1e17 << "1e+17";
    QTest::addRow("a large number keeps the exponent") << 1e300 << "1e+300";
    QTest::addRow("an exponent with several digits") << 123456789e10 << "1.23456789e+18";
    QTest::addRow("the largest double") << std::numeric_limits<double>::max() << "1.7976931348623157e+308";
    // The smallest double is about 4.94e-324, and the single digit 5 identifies it. As 5e-324 it
    // stands in the 324th decimal place, after 323 zeros.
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
        // Random bits give every exponent the same chance, so tiny and huge values turn up as
        // often as ordinary ones. About one in 2048 has the exponent of infinity or NaN, and the
        // next lines skip it.
        const double value = std::bit_cast<double>(random.generate64());
        if (!std::isfinite(value))
            continue;
        const std::string text = PlainDouble(value);
        // strtod is independent of the model's own reader, so a mistake shared by writer and
        // reader would not hide here.
        QCOMPARE(std::strtod(text.c_str(), nullptr), value);
        if (text.find('e') == std::string::npos) {
            // Skips the sign, the point and the leading zeros, none of which is significant. In
            // "-0.00123" counting starts at the 1. If nothing is left, the text is a zero and
            // counts 0 digits.
            const std::size_t first = text.find_first_not_of("-0.");
            // Counts from the first significant digit to the end, less one if a point comes in
            // between: "12.5" has 4 characters and 3 digits. Zeros that fill up a whole number are
            // counted too, so 99999999999999980 has 17.
            const std::size_t significant = first == std::string::npos
                ? 0
                : text.size() - first - (text.find('.', first) != std::string::npos);
            QVERIFY2(significant <= 17, text.c_str());
        } else {
            // An exponent is allowed only for large values; a tiny value written with one would
            // fail here.
            QVERIFY2(std::fabs(value) >= 1e17, text.c_str());
        }
    }
}

// Runs the tests without creating an application object, which nothing in this class needs.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
