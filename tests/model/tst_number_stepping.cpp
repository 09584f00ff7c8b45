/*
 * Table tests for StepNumber, which raises or lowers one digit of a number held as text and moves
 * the caret with that digit. A row writes its texts with '|' for the caret; WithCaret splits such
 * a text into plain text and position, StepNumber steps it, and the result is compared with the
 * expected text split the same way. The toString specialization turns a result back into that
 * notation, so a failed comparison prints in the form the table uses. A last test repeats steps
 * and uses long numbers to show that the arithmetic is decimal.
 */
#include "model/number_stepping.h"

#include <QTest>

using namespace tallivo;

namespace {

// Texts in the table show the caret as '|'.
SteppedText WithCaret(const QString& marked)
{
    // The position of the bar becomes the caret because only the text before it counts: "0.2|5"
    // gives the text "0.25" and caret 3. A text without a bar would give -1, so each text passed
    // here must hold one.
    const qsizetype caret = marked.indexOf(QLatin1Char('|'));
    Q_ASSERT(caret >= 0);
    return {QString(marked).remove(caret, 1), caret};
}

} // namespace

namespace QTest {
// Undoes WithCaret for failure messages. QCOMPARE finds the specialization through this namespace
// and frees the returned array itself, hence qstrdup. The text is copied first because insert
// changes the string it is called on.
template <>
char* toString(const SteppedText& stepped)
{
    return qstrdup(QString(stepped.text).insert(stepped.caret, QLatin1Char('|')).toUtf8().constData());
}
} // namespace QTest

class TestNumberStepping : public QObject {
    Q_OBJECT

private slots:
    void stepNumber_data();
    void stepNumber();
    void tenthsAddUpExactly();
};

void TestNumberStepping::stepNumber_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("units");
    // Chooses between StepStop::AtZero and StepStop::None in stepNumber().
    QTest::addColumn<bool>("stopsAtZero");
    // Empty when the text is not stepped.
    QTest::addColumn<QString>("after");

    // Which digit: the one just left of the caret.
    QTest::addRow("tenths") << "0.2|5" << 1 << true << "0.3|5";
    QTest::addRow("hundredths") << "0.25|" << 1 << true << "0.26|";
    // The point is no digit, so the caret looks past it to the 0 and steps units: 0.25 + 1 = 1.25.
    QTest::addRow("units, caret on the point") << "0.|25" << 1 << true << "1.|25";
    QTest::addRow("units before the point") << "0|.25" << 1 << true << "1|.25";
    QTest::addRow("tens") << "5|00" << 1 << true << "6|00";
    // With nothing to the left of the caret the first digit is taken, here the hundreds: 250 + 100
    // = 350.
    QTest::addRow("caret at the start steps the first digit") << "|250" << 1 << true << "|350";
    // The first digit is the tenths, .5 + .1, and the result gains the 0 before its point.
    QTest::addRow("caret at the start, no integer digit") << "|.5" << 1 << true << "|0.6";
    QTest::addRow("caret among leading blanks") << " | 7" << 1 << true << " | 8";
    QTest::addRow("caret after the sign") << "-|30" << 1 << false << "-|20";
    // The step is ten units, -5 + 10 = 5. The sign disappears from the text, so the caret falls
    // from 1 to 0.
    QTest::addRow("caret after the sign, sign goes") << "-|5" << 10 << false << "|5";
    QTest::addRow("trailing point kept") << "5.|" << 1 << true << "6.|";

    // Decimals kept, carries and borrows move the caret with its digit.
    QTest::addRow("carry into a new digit") << "9|" << 1 << true << "10|";
    // 9.95 + 0.1 = 10.05 is one character longer, so the caret goes from 3 to 4 and still follows
    // the tenths.
    QTest::addRow("carry across the point") << "9.9|5" << 1 << true << "10.0|5";
    QTest::addRow("carry at the tens") << "9|9" << 1 << true << "10|9";
    QTest::addRow("borrow drops a digit") << "10|" << -1 << true << "9|";
    QTest::addRow("borrow keeps the decimals") << "1.00|" << -1 << true << "0.99|";
    QTest::addRow("leading zeros go") << "007|" << 1 << true << "8|";
    QTest::addRow("plus sign goes") << "+5|" << 1 << true << "6|";
    // 100 - 100 = 0 leaves no hundreds digit for the caret to follow, so it ends at position 0.
    QTest::addRow("digit vanishes, caret stays before the first") << "1|00" << -1 << false << "|0";

    // Negative numbers.
    QTest::addRow("negative, up") << "-5|" << 1 << false << "-4|";
    QTest::addRow("negative through zero") << "-1|" << 1 << false << "0|";
    QTest::addRow("zero to negative") << "0.0|" << -1 << false << "-0.1|";
    QTest::addRow("positive to negative") << "5|" << -10 << false << "-5|";
    QTest::addRow("negative decimals") << "-0.05|" << -1 << false << "-0.06|";

    // Stops at 0.
    QTest::addRow("down to the last hundredth") << "0.05|" << -1 << true << "0.04|";
    QTest::addRow("at the stop") << "0.00|" << -1 << true << "0.00|";
    // The full step would give 0.05 - 0.10 = -0.05. It is cut off at 0, and both decimals stay.
    QTest::addRow("stops at 0 on the way") << "0.05|" << -10 << true << "0.00|";
    QTest::addRow("page down stops at 0") << "3|" << -10 << true << "0|";
    // The stop does not pull a negative number up to 0. The text comes back unchanged, which still
    // counts as stepped, unlike the rows with an empty "after".
    QTest::addRow("below 0 goes no lower") << "-2|" << -1 << true << "-2|";
    QTest::addRow("below 0 may go up") << "-2|" << 1 << true << "-1|";
    QTest::addRow("exponent without a stop") << "0.2|" << -10 << false << "-0.8|";

    // Page keys: ten units of the same digit.
    QTest::addRow("page up") << "1.|6" << 10 << false << "11.|6";
    QTest::addRow("page up at tenths") << "1.6|" << 10 << false << "2.6|";
    QTest::addRow("page down") << "50|0" << -10 << true << "40|0";

    // Text around the number is kept.
    QTest::addRow("leading blanks kept") << "  20|" << 1 << true << "  21|";
    QTest::addRow("caret in the text after the number") << "12ab|c" << 1 << true << "13ab|c";
    QTest::addRow("exponent kept") << "1.5|E3" << 1 << true << "1.6|E3";
    // Past the mantissa the caret takes the mantissa's last digit, so the exponent itself is never
    // the digit stepped here: 1.5 becomes 1.6.
    QTest::addRow("caret in the exponent steps the mantissa") << "1.5E3|" << 1 << true << "1.6E3|";
    QTest::addRow("comma ends the number") << "12,5|" << 1 << true << "13,5|";
    QTest::addRow("trailing blank") << "5 |" << 1 << true << "6 |";
    QTest::addRow("text after the number") << "8| kg" << -1 << true << "7| kg";

    // Unreadable texts are left alone.
    QTest::addRow("empty") << "|" << 1 << true << "";
    QTest::addRow("letters") << "abc|" << 1 << true << "";
    QTest::addRow("sign alone") << "-|" << 1 << false << "";
    QTest::addRow("point alone") << ".|" << 1 << false << "";
    QTest::addRow("blank inside the number") << "1 5|" << 1 << true << "";
    QTest::addRow("blank after the point") << "1. 5|" << 1 << true << "";
    QTest::addRow("blank after the sign") << "- 5|" << 1 << false << "";
    QTest::addRow("too large") << "1E400|" << -1 << true << "";
    // The text itself can be read, but 1.8E308 lies above the largest double, about 1.797E308.
    QTest::addRow("result too large") << "1.7|E308" << 1 << true << "";
    QTest::addRow("a page of digits") << QString(5000, '9') + "|" << -1 << true << "";
}

void TestNumberStepping::stepNumber()
{
    QFETCH(QString, before);
    QFETCH(int, units);
    QFETCH(bool, stopsAtZero);
    QFETCH(QString, after);

    const SteppedText given = WithCaret(before);
    const auto stepped = StepNumber(given.text, given.caret, units, stopsAtZero ? StepStop::AtZero : StepStop::None);
    // Must come before WithCaret(after), since an empty text holds no bar.
    if (after.isEmpty()) {
        QVERIFY(!stepped);
        return;
    }
    // QVERIFY leaves the function when it fails, so the dereference below is reached only with a
    // result.
    QVERIFY(stepped);
    QCOMPARE(*stepped, WithCaret(after));
}

void TestNumberStepping::tenthsAddUpExactly()
{
    // In doubles, ten steps of 0.1 from 0.1 would not land on 1.1.
    SteppedText text{QStringLiteral("0.1"), 3};
    // Each result is the next input, caret included. "0.1" to "1.1" keeps three characters, so the
    // caret stays at 3 behind the tenths.
    for (int i = 0; i < 10; ++i)
        text = *StepNumber(text.text, text.caret, 1, StepStop::AtZero);
    QCOMPARE(text, (SteppedText{QStringLiteral("1.1"), 3}));

    // Digits beyond a double's precision are kept.
    const QString many = QStringLiteral("123456789012345678901234567890.000000000000000000001");
    // The caret at the end picks the last decimal, so a single unit there must survive next to
    // thirty digits before the point.
    QCOMPARE(StepNumber(many, many.size(), 1, StepStop::None)->text,
             QStringLiteral("123456789012345678901234567890.000000000000000000002"));
}

QTEST_APPLESS_MAIN(TestNumberStepping)
#include "tst_number_stepping.moc"
