/*
 * Table-driven Qt Test cases pin down how text becomes a number, how it is rounded to 16 bits, how
 * a signed integer is printed and how a power is taken. A slot ending in _data fills a table, and
 * the slot of the same name without the suffix then runs once for each row. QFETCH finds a cell by
 * column name and type, so a change to a column must be made in both slots. Failure is an expected
 * result too: an empty optional or a NumberFailure value.
 */
#include "model/number_reading.h"
#include "model_printing.h"

#include <QTest>

#include <limits>
#include <optional>

using namespace tallivo;

// QTest stores table cells by meta-type, so the optional has to be known there before it can be a
// column.
Q_DECLARE_METATYPE(std::optional<int>)

class TestNumberReading : public QObject {
    Q_OBJECT

private slots:
    void readLeadingNumber_data();
    void readLeadingNumber();
    void readLeadingNumberTooLarge_data();
    void readLeadingNumberTooLarge();
    void roundToInt16_data();
    void roundToInt16();
    void roundToInt16ReadsTheLocale();
    void signedText_data();
    void signedText();
    void power_data();
    void power();
};

void TestNumberReading::readLeadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    // Text without a leading number reads as 0 and is not a failure.
    QTest::addRow("empty") << "" << 0.0;
    QTest::addRow("letters") << "abc" << 0.0;
    QTest::addRow("trailing letters") << "12abc" << 12.0;
    QTest::addRow("decimal") << "0.2" << 0.2;
    QTest::addRow("no integer part") << ".5" << 0.5;
    QTest::addRow("negative") << "-3" << -3.0;
    QTest::addRow("plus sign") << "+7" << 7.0;
    QTest::addRow("comma ends the number") << "1,5" << 1.0;
    QTest::addRow("grouping is not read") << "1,500" << 1.0;
    QTest::addRow("exponent") << "1E3" << 1000.0;
    QTest::addRow("lower-case negative exponent") << "25e-1" << 2.5;
    // An exponent mark counts only when digits follow it; otherwise the number before it stands.
    QTest::addRow("exponent without digits") << "4E" << 4.0;
    QTest::addRow("exponent sign without digits") << "4e+x" << 4.0;
    // Blanks are skipped even between digits, so this is 15 and not 1.
    QTest::addRow("blanks anywhere") << " 1 5 " << 15.0;
    QTest::addRow("tabs and line feeds") << "\t-1\n2.5" << -12.5;
    QTest::addRow("second point ends the number") << "1.2.3" << 1.2;
    QTest::addRow("sign alone") << "-" << 0.0;
    QTest::addRow("point alone") << "." << 0.0;
    QTest::addRow("trailing point") << "5." << 5.0;
    QTest::addRow("exact binary form of the decimal") << "0.1" << 0.1;
    QTest::addRow("too small reads as 0") << "1E-400" << 0.0;
    // The exponent alone must not decide on overflow, since a zero mantissa stays 0.
    QTest::addRow("zero with a large exponent") << "0E999" << 0.0;
    // The 1 is the 401st decimal, so the value is 1e-401 * 1e300 = 1e-101. Converting the mantissa
    // before applying the exponent would lose it to 0.
    QTest::addRow("many digits under 1") << "0." + QString(400, '0') + "1E300" << 1e-101;
}

void TestNumberReading::readLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);

    const auto result = ReadLeadingNumber(text.toStdString());
    // QVERIFY leaves the slot on failure, so the dereference below needs a result that holds a
    // value.
    QVERIFY(result);
    QCOMPARE(*result, value);
}

void TestNumberReading::readLeadingNumberTooLarge_data()
{
    QTest::addColumn<QString>("text");

    QTest::addRow("large exponent") << "1E400";
    QTest::addRow("negative") << "-1E400";
    QTest::addRow("many digits") << "1" + QString(400, '0');
    // 0.001E312 is 1e309, just past the largest double of about 1.8e308.
    QTest::addRow("small mantissa, larger exponent") << "0.001E312";
    // The exponent itself does not fit a signed 64-bit integer, yet the outcome must still be
    // Overflow.
    QTest::addRow("exponent beyond any integer") << "1E99999999999999999999";
}

void TestNumberReading::readLeadingNumberTooLarge()
{
    QFETCH(QString, text);
    const auto result = ReadLeadingNumber(text.toStdString());
    QVERIFY(!result);
    QCOMPARE(result.error(), NumberFailure::Overflow);
}

void TestNumberReading::roundToInt16_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("value");

    QTest::addRow("whole") << "20" << std::optional<int>(20);
    QTest::addRow("tie down to even") << "2.5" << std::optional<int>(2);
    QTest::addRow("tie up to even") << "3.5" << std::optional<int>(4);
    QTest::addRow("negative fraction to zero") << "-0.4" << std::optional<int>(0);
    QTest::addRow("negative tie to even") << "-2.5" << std::optional<int>(-2);
    QTest::addRow("blanks around") << " 20 " << std::optional<int>(20);
    QTest::addRow("largest") << "32767" << std::optional<int>(32767);
    QTest::addRow("smallest") << "-32768" << std::optional<int>(-32768);
    // The range applies to the rounded value: 32767.4 becomes 32767 and fits, while the tie
    // 32767.5 goes to the even 32768 and does not.
    QTest::addRow("rounds into range") << "32767.4" << std::optional<int>(32767);
    QTest::addRow("rounds out of range") << "32767.5" << std::optional<int>();
    QTest::addRow("one too large") << "32768" << std::optional<int>();
    QTest::addRow("far too large") << "40000" << std::optional<int>();
    // Unlike ReadLeadingNumber, the whole text must be a number here, so empty text and "12abc"
    // give no value.
    QTest::addRow("empty") << "" << std::optional<int>();
    QTest::addRow("letters") << "abc" << std::optional<int>();
    QTest::addRow("trailing letters") << "12abc" << std::optional<int>();
    QTest::addRow("infinity") << "inf" << std::optional<int>();
    QTest::addRow("not a number") << "nan" << std::optional<int>();
}

void TestNumberReading::roundToInt16()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, value);

    const auto result = RoundToInt16(text, QLocale::c());
    // Comparing presence first makes the dereference below valid whenever a value is expected.
    QCOMPARE(result.has_value(), value.has_value());
    if (value)
        QCOMPARE(int(*result), *value);
}

void TestNumberReading::roundToInt16ReadsTheLocale()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // The fallback -1 matches no expected value here, so an empty result fails the comparison.
    QCOMPARE(RoundToInt16("2,5", german).value_or(-1), 2);
    QCOMPARE(RoundToInt16("3,5", german).value_or(-1), 4);
    // The full stop groups thousands there.
    QCOMPARE(RoundToInt16("12.345", german).value_or(-1), 12345);
    // One digit after the full stop is no thousands group, so the text is rejected.
    QCOMPARE(RoundToInt16("1.5", german).has_value(), false);
    // Without a locale named, the full stop is the decimals' in every locale.
    QLocale::setDefault(german);
    QCOMPARE(RoundToInt16("2.5").value_or(-1), 2);
    // The same text gave 12345 with the German locale passed in; here it is 12.345, rounded to 12.
    QCOMPARE(RoundToInt16("12.345").value_or(-1), 12);
    // The default locale is shared by the whole process, so later slots would otherwise run under
    // the German one.
    QLocale::setDefault(QLocale::c());
}

void TestNumberReading::signedText_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");

    // A blank takes the place of the minus sign, for zero as well.
    QTest::addRow("zero") << 0 << " 0";
    QTest::addRow("positive") << 7 << " 7";
    QTest::addRow("negative") << -3 << "-3";
    QTest::addRow("largest 16-bit") << 32767 << " 32767";
    QTest::addRow("smallest 16-bit") << -32768 << "-32768";
}

void TestNumberReading::signedText()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(SignedText(n)), text);
}

void TestNumberReading::power_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("exponent");
    QTest::addColumn<std::optional<double>>("value");

    QTest::addRow("0 ^ 0") << 0.0 << 0.0 << std::optional<double>(1.0);
    QTest::addRow("0 ^ positive") << 0.0 << 0.2 << std::optional<double>(0.0);
    // 0 ^ -0.5 would be 1 / 0 ^ 0.5, a division by zero, so the empty optional stands for
    // ZeroToNegativePower.
    QTest::addRow("0 ^ negative") << 0.0 << -0.5 << std::optional<double>();
    QTest::addRow("ordinary") << 4.0 << 0.5 << std::optional<double>(2.0);
    QTest::addRow("positive ^ negative") << 4.0 << -0.5 << std::optional<double>(0.5);
    QTest::addRow("1 ^ anything") << 1.0 << 1234.5 << std::optional<double>(1.0);
}

void TestNumberReading::power()
{
    QFETCH(double, base);
    QFETCH(double, exponent);
    QFETCH(std::optional<double>, value);

    const auto result = Power(base, exponent);
    // Wrapping the result gives both sides one type and compares with ==, without the tolerance
    // QCOMPARE allows plain doubles.
    if (value)
        QCOMPARE(std::optional<double>(*result), value);
    else
        QCOMPARE(result.error(), NumberFailure::ZeroToNegativePower);
}

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp.
QTEST_APPLESS_MAIN(TestNumberReading)
#include "tst_number_reading.moc"
