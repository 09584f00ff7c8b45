// The short-run decision in the main window: AVC and AFC, the two prices,
// the supply and the verdict, from the View menu and the charts' menu.

#include "calculation_records.h"
#include "chart_reading.h"
#include "starting_values.h"
#include "desktop_font.h"
#include "form_driving.h"
#include "main_window_test.h"
#include "modal_answer.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/charts/key_point_marks.h"
#include "ui/common/design_scale.h"
#include "ui/main/form1.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include <functional>

using namespace tallivo;
using namespace tallivo::testing;

using Setup = std::function<void(Form1&)>;
// Lets a Setup travel through Qt Test's data tables: addColumn<Setup> and QFETCH keep values in a
// QVariant-like store, which needs the type declared to the meta-type system.
Q_DECLARE_METATYPE(Setup)

namespace {

// The ampersand is part of the text ItemOf compares, and it makes the next letter the item's key
// in the open menu: A here, D for the decision below.
const QString AveragesItem = QStringLiteral("Show &AVC and AFC");
const QString DecisionItem = QStringLiteral("Show the short-run &decision");

// Finds an item by its exact text, ampersand included, and takes the first that matches. Null when
// the menu has no such item.
QAction* ItemOf(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

void SetConstantPrice(Form1& form, const QString& price)
{
    // Triggering a checkable action toggles it, so it is triggered only while off; otherwise a
    // setup that had already turned the profit analysis on would lose it here.
    if (!form.mnuprofit->isChecked())
        form.mnuprofit->trigger();
    Type(form.Text5, price);
}

// A number of the copied table, which has four decimals, as its count of
// ten-thousandths, read from its digits.
std::int64_t CountOf(const QString& text)
{
    // The sign is taken off before the split and put back at the end. For "-0.2500" the whole part
    // is 0 and could not carry it: the parts give 2500, then -2500.
    const bool negative = text.startsWith('-');
    const QStringList parts = text.mid(negative ? 1 : 0).split('.');
    // Only the total cost and the profit may be read this way. The averages are copied with their
    // shortest digits, "250" for instance, and have no four decimals to count.
    Q_ASSERT(parts.size() == 2 && parts[1].size() == 4);
    // "763.0486" becomes 7630486. Even 900,000,000,000,000 becomes 9E18, which still fits in 64
    // bits.
    const std::int64_t count = parts[0].toLongLong() * 10000 + parts[1].toLongLong();
    return negative ? -count : count;
}

// numerator / q ten-thousandths, rounded half to even, with four decimals;
// grouped by three as the verdict writes numbers, or not as the chart does.
QString AverageText(__int128 numerator, int q, bool grouped)
{
    // Division cuts toward zero and the remainder takes the numerator's sign, so the rounding
    // below handles both signs. The variable cost of 2630486 over q = 2 leaves no remainder and
    // gives 1315243, written 131.5243.
    __int128 count = numerator / q;
    // Twice the remainder is compared with q, so no half has to be formed. With q = 2, a numerator
    // of 5 gives 2 and a tie, and the even 2 stays; 7 gives 3 and a tie, and goes to 4. For -7 the
    // count is -3 and count % 2 is -1, which is why the test is against 0 and not 1. The step's
    // direction comes from the numerator, since the count may still be 0.
    const __int128 twice = 2 * (numerator % q);
    if (twice > q || twice < -q || ((twice == q || twice == -q) && count % 2 != 0))
        count += numerator < 0 ? -1 : 1;
    // The sign is read after the rounding, so a tiny negative average that rounds to 0 is written
    // 0.0000 without a minus.
    const bool negative = count < 0;
    const auto magnitude = static_cast<unsigned long long>(negative ? -count : count);
    QString whole = QString::number(magnitude / 10000);
    // Commas go in from the right, so the places still to come do not shift. 1659 gets one at
    // place 1, "1,659"; for 659 the first place is 0, and the loop ends before a comma could lead
    // the number.
    if (grouped)
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, ',');
    return (negative ? "-" : "") + whole + '.' + QString::number(magnitude % 10000).rightJustified(4, '0');
}

} // namespace

// Most tests work the window held in form: set the inputs, calculate, switch the options and read
// the captions, the readout, the clipboard or the chart's scene. Two of them give a CostChart of
// their own a scene directly, to look at its painting without the window around it.
class TestShortRunView : public MainWindowTest {
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its rows by name: the slot with _data added runs first and fills
    // the table. Rename one and the other must follow.
    void optionsInTheViewMenuAndTheChartsMenu_data();
    void optionsInTheViewMenuAndTheChartsMenu();
    void label9NamesTheAveragesWhileShown_data();
    void label9NamesTheAveragesWhileShown();
    void readoutAndCopiedTableGainTheAverages();
    void verdictUnderTheCharts_data();
    void verdictUnderTheCharts();
    void numbersMatchARecomputationOfTheCopiedTable_data();
    void numbersMatchARecomputationOfTheCopiedTable();
    void shortRunThatCannotBeFormed();
    void optionsAreRemembered();
    void theDecisionIsDrawnAtOnceOnTheRecordShown();
    void labelsKeepClearInTheWindow_data();
    void labelsKeepClearInTheWindow();
    void labelsThatMakeWayLeaveNothingBehind();

private:
    // A real click on the button, as a user makes it. Inputs typed before it reach the charts only
    // through this step.
    void calculate() { QTest::mouseClick(form->Command1, Qt::LeftButton); }
};

void TestShortRunView::optionsInTheViewMenuAndTheChartsMenu_data()
{
    QTest::addColumn<bool>("viewMenu");
    QTest::addRow("the View menu") << true;
    QTest::addRow("the charts' menu") << false;
}

// The decision needs the averages, so the two options are linked: D turns both on, A then turns
// both off, and A once more brings back the averages but not the decision. Each choice is made in
// one menu and read from the other.
void TestShortRunView::optionsInTheViewMenuAndTheChartsMenu()
{
    QFETCH(bool, viewMenu);
    // The four chart options, the very items of the charts' menu, and the
    // table, above the value axes' fit and Presentation.
    QStringList view;
    for (const QAction* action : form->mnuview->actions())
        view << action->text();
    QCOMPARE(view, (QStringList{"Co&mpare with the previous calculation", "Show the cost of each &input", AveragesItem,
                                DecisionItem, "Show the &table", "", "&Fit the value axes", "&Presentation"}));
    // Pointers are compared, not texts: both menus must hold the same action, so a check mark set
    // through one cannot differ in the other.
    for (const QString& item : {AveragesItem, DecisionItem})
        QCOMPARE(ItemOf(form->mnuview, item), ItemOf(form->Charts->contextMenu(), item));

    form->mnuprofit->trigger();
    calculate();
    QMenu* menu = viewMenu ? form->mnuview : form->Charts->contextMenu();
    QMenu* other = viewMenu ? form->Charts->contextMenu() : form->mnuview;
    // Opens the menu and presses the item's letter, so the keys are tested along with the actions.
    // The key has to wait until the menu is up, and the checks after it until the menu has closed.
    const auto choose = [menu](Qt::Key key) {
        menu->popup(QPoint(10, 10));
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, key);
        QTRY_VERIFY(!menu->isVisible());
    };
    // The decision turns the averages on too.
    choose(Qt::Key_D);
    QVERIFY(ItemOf(other, DecisionItem)->isChecked());
    QVERIFY(ItemOf(other, AveragesItem)->isChecked());
    QVERIFY(form->MSChart2->scene().decision);
    QVERIFY(form->MSChart2->scene().averages);
    QVERIFY(form->Charts->verdictLine->isVisible());
    // Three labels: the shutdown price, the break-even price and S at the supply.
    QCOMPARE(form->MSChart2->painter().decisionLabelBoxes().size(), std::size_t(3));
    // The averages off take the decision with them.
    choose(Qt::Key_A);
    QVERIFY(!ItemOf(other, AveragesItem)->isChecked());
    QVERIFY(!ItemOf(other, DecisionItem)->isChecked());
    QVERIFY(!form->MSChart2->scene().decision);
    QVERIFY(!form->MSChart2->scene().averages);
    QVERIFY(!form->Charts->verdictLine->isVisible());
    QVERIFY(form->MSChart2->painter().decisionLabelBoxes().empty());
    // And the averages alone.
    choose(Qt::Key_A);
    QVERIFY(form->MSChart2->scene().averages);
    QVERIFY(!form->MSChart2->scene().decision);
    QVERIFY(!form->Charts->verdictLine->isVisible());
}

void TestShortRunView::label9NamesTheAveragesWhileShown_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("caption");

    QTest::addRow("costs only") << Setup([](Form1&) {}) << "Average costs (red) and marginal costs (green)";
    QTest::addRow("a constant price") << Setup([](Form1& f) { f.mnuprofit->trigger(); })
                                      << "Demand curve (blue), average (red) and marginal costs (green)";
    // The profit analysis comes first; linear demand and its marginal revenue are choices within
    // it.
    QTest::addRow("linear demand with marginal revenue") << Setup([](Form1& f) {
        f.mnuprofit->trigger();
        QTest::mouseClick(f.Option2, Qt::LeftButton);
        QTest::mouseClick(f.Check1, Qt::LeftButton);
    }) << "Demand curve (blue), average (red) and marginal costs (green), marginal revenue (yellow)";
}

// The caption must follow the option at once, without a new calculation, and must keep the added
// words when the next calculation writes it again. Switching the option off gives back exactly the
// caption from before.
void TestShortRunView::label9NamesTheAveragesWhileShown()
{
    QFETCH(Setup, setup);
    QFETCH(QString, caption);
    setup(*form);
    calculate();
    QCOMPARE(form->Label9->text(), caption);
    form->Charts->averagesAction->trigger();
    QCOMPARE(form->Label9->text(), caption + ", average variable (purple) and average fixed costs (brown)");
    calculate();
    QCOMPARE(form->Label9->text(), caption + ", average variable (purple) and average fixed costs (brown)");
    form->Charts->averagesAction->trigger();
    QCOMPARE(form->Label9->text(), caption);
}

void TestShortRunView::readoutAndCopiedTableGainTheAverages()
{
    calculate();
    form->Charts->setMarker(2);
    // Kept from before the averages are shown, to prove at the end that switching them off
    // restores the readout in full.
    const QStringList names = form->Charts->readoutNames();
    const QStringList values = form->Charts->readoutValues();
    QCOMPARE(names, (QStringList{"q", "Total cost", "Average cost", "Marginal cost"}));
    form->Charts->averagesAction->trigger();
    QCOMPARE(form->Charts->readoutNames(), (QStringList{"q", "Total cost", "Average cost", "Average variable cost",
                                                        "Average fixed cost", "Marginal cost"}));
    // At q = 2 the total is 763.0486, of which 500 is fixed: 763.0486 / 2 = 381.5243, 263.0486 / 2
    // = 131.5243 and 500 / 2 = 250. The readout fills up to four decimals, while the copied table
    // below writes a plain 250.
    QCOMPARE(form->Charts->readoutValues().mid(2, 3), (QStringList{"381.5243", "131.5243", "250.0000"}));
    QVERIFY(form->MSChart2->accessibleDescription().contains(
        "average variable cost 131.5243, average fixed cost 250.0000, marginal cost 157.0486"));

    form->Charts->copyTableAction->trigger();
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    QCOMPARE(lines[0], "q\tTotal cost\tAverage cost\tAverage variable cost\tAverage fixed cost\tMarginal cost");
    QCOMPARE(lines[3], "2\t763.0486\t381.5243\t131.5243\t250\t157.0486");

    // Off again, all as before.
    form->Charts->averagesAction->trigger();
    QCOMPARE(form->Charts->readoutNames(), names);
    QCOMPARE(form->Charts->readoutValues(), values);
    QVERIFY(!form->MSChart2->accessibleDescription().contains("average variable cost"));
    form->Charts->copyTableAction->trigger();
    QCOMPARE(QApplication::clipboard()->text().section('\n', 0, 0), "q\tTotal cost\tAverage cost\tMarginal cost");
}

void TestShortRunView::verdictUnderTheCharts_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("verdict");

    // Both prices follow from the costs alone, so the rows that keep the starting costs share this
    // text whatever the demand is.
    const QString prices = "Shutdown price (lowest average variable cost): 106.0000 at q = 1. "
                           "Break-even price (lowest average cost): 298.8698 at q = 5.";
    // At q = 2 the revenue is 400 against a total cost of 763.0486, a loss of 363.0486. Shutting
    // down would lose the whole 500, so producing is the smaller loss.
    QTest::addRow("a constant price between the two") << Setup([](Form1& f) { SetConstantPrice(f, "200"); })
        << "Best quantity: q = 2, with a loss of 363.0486. The price 200.0000 is between the shutdown price and the "
           "break-even price: the firm makes a loss smaller than its fixed cost of 500.0000, so it keeps producing in "
           "the short run.\n" + prices;
    // The profit does not come from the average as written: (510 - 325.6588) x 9 would be
    // 1,659.0708. The total behind 1,659.0706 is 2,930.9294, and its ninth only rounds to
    // 325.6588.
    QTest::addRow("linear demand") << Setup([](Form1& f) {
        f.mnuprofit->trigger();
        QTest::mouseClick(f.Option2, Qt::LeftButton);
    }) << "Best quantity: q = 9, with a profit of 1,659.0706. At q = 9 the price 510.0000 is above the average cost "
          "325.6588: the firm makes a profit.\n" + prices;
    QTest::addRow("no profit analysis: the two prices") << Setup([](Form1&) {}) << prices;
    // Without F the shutdown price is the break-even price, 106 at q = 1.
    QTest::addRow("no fixed cost, a constant price below its one price") << Setup([](Form1& f) {
        Type(f.Text1[0], "0");
        // One ten-thousandth below the lowest average variable cost of 106, the closest price that
        // still shuts the firm down: producing q = 1 would lose 0.0001, and q = 0 loses nothing.
        SetConstantPrice(f, "105.9999");
    }) << "Best quantity: q = 0, with neither profit nor loss. The price 105.9999 is below the shutdown price: the "
          "firm shuts down (q = 0), and as it has no fixed cost, it makes neither profit nor loss.\n"
          "With no fixed cost, the shutdown price equals the break-even price: 106.0000 at q = 1.";
}

void TestShortRunView::verdictUnderTheCharts()
{
    QFETCH(Setup, setup);
    QFETCH(QString, verdict);
    setup(*form);
    // Switched on before any calculation, so the line must stay hidden now and appear with the
    // first result.
    form->Charts->decisionAction->trigger();
    QVERIFY(!form->Charts->verdictLine->isVisible()); // nothing calculated yet
    calculate();
    QLabel* line = form->Charts->verdictLine;
    QVERIFY(line->isVisible());
    verdict = InLocale(verdict);
    QCOMPARE(line->text(), verdict);
    // Under the charts, whole, and in the picture of them.
    QVERIFY(line->geometry().top() >= form->MSChart3->geometry().bottom());
    // heightForWidth is the height the wrapped text needs at the label's present width; a lower
    // label would cut off its last lines.
    QVERIFY(line->height() >= line->heightForWidth(line->width()));
    QVERIFY(form->Charts->pictureRegion().contains(line->geometry()));
    // And in a handout's findings, after the key points.
    QCOMPARE(form->Charts->findings().mid(form->Charts->findings().size() - verdict.count('\n') - 1),
             verdict.split('\n'));
    // The verdict may take up two entries of the findings, so they are joined again before it is
    // looked for.
    form->Charts->decisionAction->trigger();
    QVERIFY(!form->Charts->findings().join('\n').contains(verdict));
}

void TestShortRunView::numbersMatchARecomputationOfTheCopiedTable_data()
{
    QTest::addColumn<Setup>("setup");

    QTest::addRow("the starting values, a constant price of 200") << Setup([](Form1& f) { SetConstantPrice(f, "200"); });
    // Y 200 x 10 q^0.2 and no X: AVC falls, then rises.
    QTest::addRow("a U-shaped AVC, a constant price of 320") << Setup([](Form1& f) {
        Type(f.Text2[0], "0");
        Type(f.Text2[2], "200");
        SetConstantPrice(f, "320");
    });
    // 90 is below the lowest average variable cost of 106, so the best quantity is 0 and the
    // profit rectangle must be absent.
    QTest::addRow("no fixed cost, a constant price of 90") << Setup([](Form1& f) {
        Type(f.Text1[0], "0");
        SetConstantPrice(f, "90");
    });
    // With no variable cost the AVC is 0 at each quantity, a tie that q = 1 has to win, while the
    // average cost keeps falling up to the capacity.
    QTest::addRow("fixed costs only, capacity 40") << Setup([](Form1& f) {
        f.mnufix->trigger();
        SetCapacity(f, "40");
        SetConstantPrice(f, "20");
    });
    QTest::addRow("linear demand, capacity 60") << Setup([](Form1& f) {
        f.mnuprofit->trigger();
        QTest::mouseClick(f.Option2, Qt::LeftButton);
        SetCapacity(f, "60");
    });
    // A single quantity has to be the lowest point of both averages, and the table has no profit
    // column, which takes the test through its early return.
    QTest::addRow("capacity 1, no profit analysis") << Setup([](Form1& f) { SetCapacity(f, "1"); });
}

// Works the short run out a second time from the copied text, in whole ten-thousandths, and holds
// the table's averages, the verdict, the chart's labels and the profit rectangle against it.
// Nothing is taken from the program's own short-run result, so an error there cannot hide in the
// expected values.
void TestShortRunView::numbersMatchARecomputationOfTheCopiedTable()
{
    QFETCH(Setup, setup);
    setup(*form);
    form->Charts->decisionAction->trigger();
    calculate();
    form->Charts->copyTableAction->trigger();
    QStringList lines = QApplication::clipboard()->text().split('\n');
    // The copied text ends with a line break, which leaves an empty last piece. It has to go, as
    // the loop below takes each remaining line for a quantity.
    QCOMPARE(lines.takeLast(), QString());
    const QStringList header = lines.takeFirst().split('\t');
    // Gives -1 for a column the table lacks. Only Profit may be missing, when there is no profit
    // analysis.
    const auto column = [&header](const char* name) { return header.indexOf(QString::fromLatin1(name)); };
    const qsizetype total = column("Total cost"), average = column("Average cost"),
                    variable = column("Average variable cost"), fixed = column("Average fixed cost"),
                    profit = column("Profit");
    QVERIFY(total > 0 && average > 0 && variable == average + 1 && fixed == average + 2);

    // From the total cost's text alone: FC, VC, AVC and AFC at every
    // quantity, the lowest averages by cross-multiplying the counts, and the
    // highest profit, each tie to the lowest quantity.
    const std::int64_t fixedCost = CountOf(lines[0].split('\t')[total]);
    // For the two prices 0 means that none is found yet, as q = 0 has no average. For the best
    // quantity 0 is a real answer.
    int shutdown = 0, breakEven = 0, best = 0;
    std::int64_t shutdownVariable = 0, breakEvenTotal = 0, bestProfit = 0;
    for (int q = 0; q < lines.size(); ++q) {
        const QStringList cells = lines[q].split('\t');
        QCOMPARE(cells[0], QString::number(q));
        const std::int64_t totalCount = CountOf(cells[total]);
        const std::int64_t variableCount = totalCount - fixedCost;
        // profit is the column's place here, not an amount. Row 0 is taken whatever its profit,
        // since all of them may be losses, and only a strictly higher profit replaces it, so a tie
        // stays with the lower quantity. This has to come before q = 0 is skipped below.
        if (profit > 0 && (q == 0 || CountOf(cells[profit]) > bestProfit)) {
            best = q;
            bestProfit = CountOf(cells[profit]);
        }
        // Nothing can be averaged over no units: the cells are empty, and going on would divide by
        // 0.
        if (q == 0) {
            QVERIFY(cells[variable].isEmpty() && cells[fixed].isEmpty());
            continue;
        }
        // Written as the average cost is: the shortest digits of the double.
        QCOMPARE(cells[variable].toDouble(), double(variableCount) / 10000.0 / q);
        QCOMPARE(cells[fixed].toDouble(), double(fixedCost) / 10000.0 / q);
        // The three averages are rounded to doubles separately, so their sum may differ in the
        // last bits; the margin is relative to keep its meaning for large and small costs.
        QVERIFY(std::fabs(cells[variable].toDouble() + cells[fixed].toDouble() - cells[average].toDouble())
                <= 1e-12 * std::fabs(cells[average].toDouble()));
        // VC / q < best VC / best q, with both sides multiplied by the two positive quantities, so
        // nothing is rounded. With the starting values q = 2 gives 2630486 x 1 against 1060000 x 2
        // = 2120000, which is not lower, and q = 1 stays. The products need 128 bits, since a
        // count alone may nearly fill 64.
        if (shutdown == 0 || __int128(variableCount) * shutdown < __int128(shutdownVariable) * q) {
            shutdown = q;
            shutdownVariable = variableCount;
        }
        // The same comparison with the total cost: 7630486 x 1 is below 6060000 x 2, so here q = 2
        // replaces q = 1.
        if (breakEven == 0 || __int128(totalCount) * breakEven < __int128(breakEvenTotal) * q) {
            breakEven = q;
            breakEvenTotal = totalCount;
        }
    }

    // The verdict and the chart's lines say the same numbers.
    const QString verdict = form->Charts->verdictLine->text();
    const std::vector<std::pair<QString, QRectF>> labels = form->MSChart2->painter().decisionLabelBoxes();
    // Without a fixed cost the total is the variable cost, both searches compare the same numbers,
    // and one sentence and one line on the chart stand for both prices.
    if (fixedCost == 0) {
        QCOMPARE(shutdown, breakEven);
        QVERIFY2(verdict.contains(QString("With no fixed cost, the shutdown price equals the break-even price: %1 at q = %2.")
                                      .arg(AverageText(breakEvenTotal, breakEven, true))
                                      .arg(breakEven)),
                 qPrintable(verdict));
        QCOMPARE(labels.front().first,
                 "shutdown price = break-even price = " + AverageText(breakEvenTotal, breakEven, false));
    } else {
        // The verdict groups the digits by three and the chart's labels do not, hence the true
        // here and the false below.
        QVERIFY2(verdict.contains(QString("Shutdown price (lowest average variable cost): %1 at q = %2. "
                                          "Break-even price (lowest average cost): %3 at q = %4.")
                                      .arg(AverageText(shutdownVariable, shutdown, true))
                                      .arg(shutdown)
                                      .arg(AverageText(breakEvenTotal, breakEven, true))
                                      .arg(breakEven)),
                 qPrintable(verdict));
        QCOMPARE(labels[0].first, "shutdown price " + AverageText(shutdownVariable, shutdown, false));
        QCOMPARE(labels[1].first, "break-even price " + AverageText(breakEvenTotal, breakEven, false));
    }
    // The lowest average cost marked on the chart is the break-even point.
    QCOMPARE(form->MSChart2->scene().marks.front().q, breakEven);
    // No profit column means no revenue: there is no best quantity to name and no rectangle to
    // look for.
    if (profit < 0) {
        QVERIFY(!verdict.contains("Best quantity"));
        return;
    }
    QVERIFY2(verdict.startsWith(QString("Best quantity: q = %1, ").arg(best)), qPrintable(verdict));
    // With no marker set, the profit rectangle stands at the best quantity.
    QCOMPARE(form->Charts->marker(), std::nullopt);
    const auto& shade = form->MSChart2->overlay().shade;
    // The rectangle reaches from 0 to the best quantity, so at q = 0 it would have no width and is
    // not there at all.
    QCOMPARE(shade.has_value(), best > 0);
    if (shade)
        QCOMPARE(shade->area.right(), double(best));
}

void TestShortRunView::shortRunThatCannotBeFormed()
{
    // A total from -9E14 to 9E14 in two steps: TC - FC leaves the range at
    // q = 2. The charts show the tables; a line under them says why the
    // averages are missing.
    Type(form->Text1[1], "-900000000000000");
    // Each unit adds 9E14 and the other inputs nothing, so the total runs -9E14, 0, 9E14. Each
    // total can be shown, but the variable cost at q = 2 is 9E14 - (-9E14) = 1.8E15.
    Type(form->Text2[0], "1");
    Type(form->Text2[1], "900000000000000");
    Type(form->Text2[2], "0");
    Type(form->Text2[4], "0");
    SetCapacity(*form, "2");
    calculate();
    QVERIFY(form->MSChart2->isVisible());
    form->Charts->averagesAction->trigger();
    // The averages alone normally leave this line hidden; here it appears without the decision,
    // because it carries the reason.
    QVERIFY(form->Charts->verdictLine->isVisible());
    QCOMPARE(form->Charts->verdictLine->text(), "The variable cost is too large to compute (at q = 2)");
    QVERIFY(!HasSeries(form->MSChart2->scene().calculation->tables, Series::AverageVariableCost));
    // The decision may be switched on all the same, but with no short run there is nothing for it
    // to label.
    form->Charts->decisionAction->trigger();
    QVERIFY(form->MSChart2->painter().decisionLabelBoxes().empty());
    form->Charts->setMarker(2);
    QVERIFY(!form->Charts->readoutNames().contains("Average variable cost"));
    // The total cost at the marker is still given in full; only what depends on the variable cost
    // is left out.
    QCOMPARE(form->Charts->readoutValues()[1], InLocale("900,000,000,000,000.0000"));
    // A calculation that can be formed clears the line.
    Type(form->Text1[1], "500");
    Type(form->Text2[1], "5");
    calculate();
    // The options are still on, so the verdict takes the place of the message. It begins with the
    // prices, as there is no profit analysis to give a best quantity.
    QCOMPARE(form->Charts->verdictLine->text().left(9), "Shutdown ");
}

void TestShortRunView::optionsAreRemembered()
{
    // The windows opened earlier are still there when the next one is made, so an option has to be
    // kept at the moment it changes, not when its window closes. The linked option must be kept
    // with it, both on and off.
    form->Charts->decisionAction->trigger();
    const auto again = ShowMainWindow();
    QVERIFY(again->Charts->averagesAction->isChecked());
    QVERIFY(again->Charts->decisionAction->isChecked());
    again->Charts->averagesAction->trigger();
    QVERIFY(!ShowMainWindow()->Charts->decisionAction->isChecked());
}

void TestShortRunView::theDecisionIsDrawnAtOnceOnTheRecordShown()
{
    // The same record with the averages, then the decision, then neither: the
    // chart keeps its size, and its picture follows each time.
    CostChart chart(ChartKind::UnitCost);
    chart.resize(800, 300);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const auto record = Record([](CalculationInputs& in) {
        in.profitMode = true;
        in.constantPrice = 200;
    });
    // The averages and the decision are the scene's last two fields. They are left out here, so
    // the chart starts with both off.
    ChartScene scene{ChartKind::UnitCost, record, nullptr, false, KeyPointMarks(*record, ChartKind::UnitCost)};
    const double shutdown = record->shortRun->shutdown.average;
    // Looks for the purple of the AVC at the height of the shutdown price, 106. The curve itself
    // touches that height only at q = 1, so at these places, between the quantities, the colour
    // can come only from the price line.
    const auto lineDrawn = [&] {
        const QImage picture = Picture(&chart);
        int found = 0;
        for (double q : {0.5, 3.5, 7.5, 12.5})
            found += ColouredPixelsNear(picture, PixelOf(&chart, q, shutdown), 1, ColourOf(Series::AverageVariableCost), 30);
        return found;
    };
    // Looks for the AFC's colour where the record's table puts the curve, at q = 2, 6, 10, 14 and
    // 18. It is also asked while the curve is off, so the places come from the table and not from
    // what is drawn.
    const auto averageDrawn = [&] {
        const QImage picture = Picture(&chart);
        int found = 0;
        for (int q = 2; q <= 18; q += 4)
            found += ColouredPixelsNear(picture, PixelOf(&chart, q, *ValueOf(&chart, Series::AverageFixedCost, q)), 2,
                                        ColourOf(Series::AverageFixedCost), 30);
        return found;
    };
    chart.setScene(scene);
    // Nothing of the colour before the averages are shown: without this, the count after it could
    // come from something else on the chart.
    QCOMPARE(averageDrawn(), 0);
    scene.averages = true;
    chart.setScene(scene);
    QVERIFY(averageDrawn() > 5);
    // The AVC curve has the price line's colour, so this also proves that the curve does not reach
    // the places looked at.
    QCOMPARE(lineDrawn(), 0);
    scene.decision = true;
    chart.setScene(scene);
    QVERIFY(lineDrawn() > 3);
    scene.decision = scene.averages = false;
    chart.setScene(scene);
    QCOMPARE(lineDrawn(), 0);
    QCOMPARE(averageDrawn(), 0);
}

void TestShortRunView::labelsKeepClearInTheWindow_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<double>("desktopFont");
    QTest::addColumn<QSize>("window");
    // Whether the plot has room for all of the decision's labels.
    QTest::addColumn<bool>("allNamed");

    // The firm's costs are set first, then the price. The inner function copies both: it runs when
    // the row does, long after the text and the setup passed here are gone.
    const auto priced = [](const QString& price, const Setup& firm) {
        return Setup([=](Form1& form) {
            firm(form);
            SetConstantPrice(form, price);
        });
    };
    const Setup starting = [](Form1&) {};
    // "S" once sat on "break-even price 298.8698".
    QTest::addRow("1280 x 720, a 14 pt desktop font") << priced("200", starting) << 14.0 << QSize(1280, 720) << false;
    // S once stood on the end of the supply, hiding it under its veil.
    QTest::addRow("1920 x 1080, a 14 pt desktop font") << priced("200", starting) << 14.0 << QSize(1920, 1080) << false;
    QTest::addRow("1280 x 720, a 14 pt desktop font, price 500") << priced("500", starting) << 14.0 << QSize(1280, 720) << false;
    // Both prices named, as the main window first shows them.
    QTest::addRow("1280 x 720, price 200") << priced("200", starting) << 9.0 << QSize(1280, 720) << true;
    // One line for both prices at 20, with S at its end, once read "20.00S0".
    QTest::addRow("F, Y and Z quantities 0, price 20")
        << priced("20", [](Form1& form) {
               Type(form.Text1[0], "0");
               Type(form.Text2[2], "0");
               Type(form.Text2[4], "0");
           })
        << 9.0 << QSize(1920, 1080) << true;
    // S once sat on "shutdown price 0.0000".
    QTest::addRow("Fixed costs only, price 500") << priced("500", [](Form1& form) { form.mnufix->trigger(); }) << 9.0
                                                 << QSize(1280, 720) << false;
    // "break-even price 52.3456" once hid the supply for five quantities.
    QTest::addRow("shutdown 40.7261, break-even 52.3456")
        << priced("45", [](Form1& form) {
               // Each entry names an input and its text; the input's object name leads to the
               // field in this window.
               for (const auto& [field, text] : ClassFirmCosts)
                   Type(FieldNamed(form, QLatin1String(InputOf(field).objectName)), QLatin1String(text));
               SetCapacity(form, "30");
           })
        << 9.0 << QSize(1280, 720) << false;
}

void TestShortRunView::labelsKeepClearInTheWindow()
{
    QFETCH(Setup, setup);
    QFETCH(double, desktopFont);
    QFETCH(QSize, window);
    QFETCH(bool, allNamed);

    // The window as the program makes it under the desktop's font, the
    // decision shown on the middle chart: its labels, the marks' and the
    // series' names stand clear of each other, of the dots and of the marker,
    // inside their rectangles; what has no room is named under the charts.
    {
        const DesktopFont desktop(desktopFont);
        // The fixture's window was made under another font, so it is replaced by one made while
        // the row's font is in force.
        form = ShowMainWindow();
        form->resize(window);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        setup(*form);
        calculate();
        // Set rather than triggered: a new window takes over the remembered option, and a trigger
        // would turn it off if it was already on.
        form->Charts->decisionAction->setChecked(true);
    }
    QTRY_VERIFY(!form->MSChart2->painter().decisionLabelBoxes().empty());

    for (const CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3}) {
        const ChartPainter& painter = chart->painter();
        const std::vector<ChartLabel> labels = painter.labels(chart->overlay());
        const QString note = form->Charts->keyPointNote->isVisible() ? form->Charts->keyPointNote->text() : QString();
        // A label left out of a visible chart must be named in the note below, so that nothing
        // disappears without a word.
        if (chart->isVisible())
            for (const QString& left : painter.leftOutLabels())
                QVERIFY2(note.contains(left), qPrintable(left + " not in " + note));
        for (std::size_t a = 0; a < labels.size(); ++a) {
            const ChartLabel& label = labels[a];
            // No box means no room was found, and such a label covers nothing.
            if (!label.box)
                continue;
            // The names of series and bands may stand beside the plot, anywhere in the chart; the
            // other labels have to stay within the plot area.
            const bool name = label.kind == ChartLabel::Kind::SeriesName || label.kind == ChartLabel::Kind::BandName;
            QVERIFY2((name ? QRectF(chart->rect()) : painter.plotArea()).contains(*label.box), qPrintable(label.text));
            // Starting after a compares each pair once and no label with itself.
            for (std::size_t b = a + 1; b < labels.size(); ++b)
                if (labels[b].box)
                    QVERIFY2(!label.box->intersects(*labels[b].box), qPrintable(label.text + " and " + labels[b].text));
            for (const ChartMark& mark : chart->scene().marks)
                if (const auto value = ValueOf(chart, mark.series, mark.q)) {
                    // The room kept around a dot is a square somewhat larger than the dot: a
                    // radius of 4 gives 5.2 to each side of its centre.
                    const double r = painter.dotRadius() * 1.3;
                    const QPointF c(painter.mapping().x(mark.q), painter.mapping().y(*value));
                    QVERIFY2(!label.box->intersects(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)), qPrintable(label.text));
                }
        }
    }
    // The overlay is passed so that the boxes are those laid out with the present marker. S is the
    // last of them.
    const auto decision = form->MSChart2->painter().decisionLabelBoxes(form->MSChart2->overlay());
    QCOMPARE(decision.back().first, "S");
    // S keeps clear of the supply it names.
    const ChartPainter& middle = form->MSChart2->painter();
    // The supply is painted alone on white, so a dark pixel in this picture can only belong to it,
    // whatever else the chart shows near S.
    QImage supply(form->MSChart2->size(), QImage::Format_RGB32);
    supply.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is read.
        QPainter p(&supply);
        middle.paintSupply(p);
    }
    // Widened to whole pixels, so that a pixel S covers only in part counts too.
    const QRect s = decision.back().second.toAlignedRect();
    int covered = 0;
    for (int y = s.top(); y <= s.bottom(); ++y)
        for (int x = s.left(); x <= s.right(); ++x)
            covered += supply.rect().contains(x, y) && qGray(supply.pixel(x, y)) < 200 ? 1 : 0;
    QVERIFY2(covered == 0, qPrintable(QString("%1 pixels of the supply under S").arg(covered)));
    // A label without room has an empty box. Only rows whose plot has room for all of them ask for
    // each to be placed.
    if (allNamed)
        for (const auto& [text, box] : decision)
            QVERIFY2(!box.isEmpty(), qPrintable(text));
}

void TestShortRunView::labelsThatMakeWayLeaveNothingBehind()
{
    // The marker stepped across the middle chart, each step painting only
    // what changed: the strips of the marker and the labels that make way
    // for it, where they were and where they go. Every pixel that changes
    // lies in what was painted.
    CostChart chart(ChartKind::UnitCost);
    chart.resize(640, 240);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const auto record = Record([](CalculationInputs& in) {
        in.profitMode = true;
        in.constantPrice = 200;
    });
    chart.setScene({ChartKind::UnitCost, record, nullptr, false, KeyPointMarks(*record, ChartKind::UnitCost), true, true});
    // The first full painting is done here, so it cannot count as part of the first step.
    QApplication::processEvents();
    // Gathers the regions of the chart's paint events. Returning false passes each event on, so
    // the chart still paints itself.
    struct PaintedRegion : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                region += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } painted;
    // Counts the labels that change place. With none moving, the pixel check would pass without
    // having tested what it is for.
    int moved = 0;
    for (int q = 0; q <= 20; ++q) {
        // The picture and the labels are taken before the overlay changes, to have the state the
        // step starts from.
        const QImage before = Picture(&chart);
        const std::vector<ChartLabel> was = chart.painter().labels(chart.overlay());
        chart.setOverlay({q, {}, std::nullopt});
        const std::vector<ChartLabel> is = chart.painter().labels(chart.overlay());
        // Compared place by place: the scene stays the same, so both lists hold the same labels in
        // the same order, and only their boxes differ.
        for (std::size_t i = 0; i < was.size(); ++i)
            moved += was[i].box != is[i].box ? 1 : 0;
        // Emptied at each step; otherwise the areas painted earlier would cover up a pixel missed
        // now. The filter is in place only while the waiting events run, so taking the pictures
        // adds nothing to the region.
        painted.region = QRegion();
        chart.installEventFilter(&painted);
        QApplication::processEvents();
        chart.removeEventFilter(&painted);
        const QImage after = Picture(&chart);
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y))
                    QVERIFY2(painted.region.contains(QPoint(x, y)), qPrintable(QString("q = %1 at %2, %3").arg(q).arg(x).arg(y)));
    }
    // Some labels made way on the way.
    QVERIFY(moved > 0);
}

// Supplies the main function, with the QApplication the widgets need. The class is declared in a
// source file, so its generated meta-object code has to be included after it.
QTEST_MAIN(TestShortRunView)
#include "tst_short_run_view.moc"
