// What the charts and the readout show of the taxes: the firm without them
// in thin dashed lines, Compare on or not, each value with and without them,
// and with the decision both threshold lines.

#include "chart_reading.h"
#include "main_window_test.h"

#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/charts/short_run_view.h"

using namespace tallivo;
using namespace tallivo::testing;

class TestTaxCharts : public MainWindowTest {
    Q_OBJECT

    void taxes(const QString& lumpSum, const QString& perUnit)
    {
        if (!form->mnutaxes->isChecked())
            form->mnutaxes->trigger();
        Type(form->Text8, lumpSum);
        Type(form->Text9, perUnit);
        QTest::mouseClick(form->Command1, Qt::LeftButton);
    }

    // Pixels of the total cost's colour around the firm's total without the
    // taxes at q, away from the taxed line.
    int untaxedTotalPixels(int q)
    {
        const QImage image = Picture(form->MSChart1);
        const Calculation& shown = *form->Charts->calculation();
        const double value =
            *ValueAt(shown.untaxed ? shown.untaxed->tables : shown.tables, Series::TotalCost, q);
        return ColouredPixelsNear(image, PixelOf(form->MSChart1, q, value), 2, ColourOf(Series::TotalCost), 100);
    }

private slots:
    void untaxedFirmIsDrawnDashed_data();
    void untaxedFirmIsDrawnDashed();
    void readoutGivesEachValueWithAndWithoutTaxes();
    void bothThresholdLinesWithTheDecision();
    void valueAxisHoldsBothThresholds();
};

void TestTaxCharts::untaxedFirmIsDrawnDashed_data()
{
    QTest::addColumn<bool>("compare");
    QTest::addRow("Compare off") << false;
    QTest::addRow("Compare on") << true;
}

void TestTaxCharts::untaxedFirmIsDrawnDashed()
{
    QFETCH(bool, compare);
    form->Charts->compareAction->setChecked(compare);
    taxes("0", "150");
    const Calculation& shown = *form->Charts->calculation();
    QVERIFY(shown.untaxed);
    // The dashed lines are those of the firm without the taxes.
    QCOMPARE(form->MSChart1->scene().previous, shown.untaxed);
    QCOMPARE(form->MSChart2->scene().previous, shown.untaxed);
    // And said so under the charts.
    QVERIFY(form->Charts->compareNote->isVisible());
    QCOMPARE(form->Charts->compareNote->text(), "Dashed lines: the firm without the taxes.");
    int drawn = 0;
    for (int q = 12; q <= 18; ++q)
        drawn += untaxedTotalPixels(q);
    QVERIFY2(drawn > 5, qPrintable(QString::number(drawn)));
    // Taxed by 150 a unit, the total at 18 is 2,700 higher: nothing of the
    // total is drawn where the untaxed one was, once the taxes are 0.
    const QPoint untaxedAt15 = PixelOf(form->MSChart1, 15, *ValueAt(shown.untaxed->tables, Series::TotalCost, 15));
    form->Charts->compareAction->setChecked(false);
    taxes("0", "0");
    QVERIFY(!form->Charts->calculation()->untaxed);
    QVERIFY(!form->MSChart1->scene().previous);
    QVERIFY(!form->Charts->compareNote->isVisible());
    QCOMPARE(ColouredPixelsNear(Picture(form->MSChart1), untaxedAt15, 1, ColourOf(Series::TotalCost), 100), 0);
}

void TestTaxCharts::readoutGivesEachValueWithAndWithoutTaxes()
{
    taxes("100", "5");
    form->MSChart1->setFocus();
    QTest::keyClick(form->MSChart1, Qt::Key_Home);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(form->MSChart1, Qt::Key_Right);
    const QStringList values = form->Charts->readoutValues();
    QCOMPARE(values.front(), "10");
    // 3,359.2052 + 100 + 5 x 10; the average 335.92052 + 15; the marginal cost + 5.
    QCOMPARE(values.at(1), InLocale("3,509.2052\nwithout taxes 3,359.2052 (+150.0000)"));
    QCOMPARE(values.at(2), InLocale("350.9205\nwithout taxes 335.9205 (+15.0000)"));
    QCOMPARE(values.at(3), InLocale("433.2758\nwithout taxes 428.2758 (+5.0000)"));
}

void TestTaxCharts::bothThresholdLinesWithTheDecision()
{
    form->mnuprofit->trigger();
    form->Charts->decisionAction->trigger();
    taxes("0", "50");
    const Calculation& shown = *form->Charts->calculation();
    QVERIFY(shown.untaxed);
    const QImage image = Picture(form->MSChart2);
    const QRectF area = form->MSChart2->painter().plotArea();
    // Each price line, taxed and untaxed, across the plot in its colour; the
    // untaxed dashed, so broken along its row.
    const auto rowPixels = [&](const PriceLine& line) {
        const int y = PixelOf(form->MSChart2, 0, line.price).y();
        int coloured = 0;
        int gaps = 0;
        bool before = true;
        for (int x = int(area.left()) + 2; x < int(area.right()) - 2; ++x) {
            const bool on = ColouredPixelsNear(image, QPoint(x, y), 0, ChartPainter::PriceLineColour(line), 60) > 0;
            coloured += on;
            gaps += before && !on;
            before = on;
        }
        return std::pair{coloured, gaps};
    };
    const auto taxed = ShortRunPriceLines(shown);
    const auto untaxed = ShortRunPriceLines(*shown.untaxed);
    QCOMPARE(taxed.size(), std::size_t(2));
    QCOMPARE(untaxed.size(), std::size_t(2));
    for (std::size_t i = 0; i < 2; ++i) {
        QCOMPARE(taxed[i].price, untaxed[i].price + 50);
        const auto [solid, solidGaps] = rowPixels(taxed[i]);
        const auto [dashed, dashedGaps] = rowPixels(untaxed[i]);
        QVERIFY2(solid > area.width() / 2, qPrintable(QString::number(solid)));
        QVERIFY2(dashed > area.width() / 6, qPrintable(QString::number(dashed)));
        QVERIFY2(dashedGaps > 5, qPrintable(QString::number(dashedGaps)));
    }
}

void TestTaxCharts::valueAxisHoldsBothThresholds()
{
    // The class's firm with a per-unit tax of 10: the shutdown price goes
    // from 40.7261 to 50.7261, and the middle chart's axis holds both.
    const QList<std::pair<const char*, const char*>> firm{
        {"Text1_1", "200"}, {"Text2_0", "0"}, {"Text2_2", "100"}, {"Text3", "0.5"},
        {"Text2_3", "1"},   {"Text2_4", "1"}, {"Text4", "2"},     {"Text2_5", "1"}};
    for (const auto& [field, text] : firm)
        Type(FieldNamed(*form, QString::fromLatin1(field)), QString::fromLatin1(text));
    SetCapacity(*form, "30");
    form->mnuprofit->trigger();
    Type(form->Text5, "60");
    form->Charts->decisionAction->trigger();
    taxes("0", "10");
    const Calculation& shown = *form->Charts->calculation();
    QCOMPARE(shown.untaxed->shortRun->shutdown.q, 14);
    QVERIFY(std::fabs(shown.untaxed->shortRun->shutdown.average - 40.7261) < 0.00005);
    const ValueScale scale = form->MSChart2->painter().valueScale();
    for (const PriceLine& line : ShortRunPriceLines(*shown.untaxed))
        QVERIFY2(line.price > scale.low && line.price < scale.high, qPrintable(line.label));
}

QTEST_MAIN(TestTaxCharts)
#include "tst_tax_charts.moc"
