/*
 * Builds the formula captions twice from the same starting texts, once with unique markers in six
 * typed fields and once with texts such as %2, and requires both results to agree once the markers
 * are swapped for those texts. The data method gives one wording per row, and the test applies it
 * to x, y and z alike.
 */
#include "starting_values.h"
#include "ui/main/formula_caption.h"

#include <QTest>

using namespace tallivo;
using namespace tallivo::testing;

Q_DECLARE_METATYPE(tallivo::CaptionWording)

class TestFormulaCaption : public QObject {
    Q_OBJECT

private slots:
    void typedTextStaysAsTyped_data();
    void typedTextStaysAsTyped();
};

void TestFormulaCaption::typedTextStaysAsTyped_data()
{
    QTest::addColumn<CaptionWording>("wording");
    QTest::newRow("at load") << CaptionWording::AtLoad;
    QTest::newRow("after a variable input") << CaptionWording::AfterVariableInput;
    QTest::newRow("after an exponent") << CaptionWording::AfterExponent;
}

void TestFormulaCaption::typedTextStaysAsTyped()
{
    QFETCH(CaptionWording, wording);
    const CaptionWordings wordings{.x = wording, .y = wording, .z = wording};
    // Texts that look like the captions' own placeholders read as any other
    // text would: none is filled in again by a text that follows it.
    const std::pair<Field, const char*> typed[] = {
        {Field::FQuantity, "%2"}, {Field::XQuantity, "%2"},
        {Field::YQuantity, "%3"}, {Field::YExponent, "%1"},
        {Field::ZQuantity, "%2%3"}, {Field::ZExponent, "%9"}};
    ParameterTexts marked = StartingTexts();
    ParameterTexts placeholders = StartingTexts();
    for (std::size_t i = 0; i < std::size(typed); ++i) {
        marked[typed[i].first] = "<" + std::to_string(i) + ">";
        placeholders[typed[i].first] = typed[i].second;
    }
    const FormulaCaptionTexts expected = FormulaCaptions(marked, wordings);
    const FormulaCaptionTexts shown = FormulaCaptions(placeholders, wordings);
    // The markers hold no percent sign, and the texts put in for them hold no angle brackets, so
    // no pass of this loop can alter what an earlier one put in.
    const auto unmarked = [&](QString caption) {
        for (std::size_t i = 0; i < std::size(typed); ++i)
            caption.replace(QStringLiteral("<%1>").arg(i), QString::fromLatin1(typed[i].second));
        return caption;
    };
    QCOMPARE(shown.fixed, unmarked(expected.fixed));
    QCOMPARE(shown.x, unmarked(expected.x));
    QCOMPARE(shown.y, unmarked(expected.y));
    QCOMPARE(shown.z, unmarked(expected.z));
    // The comparisons alone would also pass if a typed text were dropped from both results, so
    // this shows that one really reaches its caption.
    QVERIFY(shown.z.contains(QStringLiteral("%2%3")));
}

QTEST_APPLESS_MAIN(TestFormulaCaption)
#include "tst_formula_caption.moc"
