// The table on screen, apart from its view: its columns and headers are those
// of Copy table under every view, each of its cells says the calculation's
// value as the readout and the handout write it, it holds the calculation
// shown rather than a copy of its rows, and the marker's row stands out.

#include "locale_run.h"
#include "model/handout_rows.h"
#include "model/number_text.h"
#include "starting_lesson.h"
#include "starting_values.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_table_model.h"
#include "ui/charts/overlays.h"
#include "ui/document/lesson_document.h"

#include <QFont>
#include <numeric>
#include <QSignalSpy>
#include <QTest>

using namespace tallivo;
using namespace tallivo::testing;

Q_DECLARE_METATYPE(Lesson)

namespace {

// The class's firm at a constant price of 60 or on the demand P = 100 - 0.5q.
Lesson FirmLesson(int capacity, bool profit, bool linear, bool averages, bool decision)
{
    Lesson lesson = ClassFirmLesson(capacity);
    lesson.demandAndProfit = profit;
    lesson.priceModel = linear ? Lesson::PriceModel::Linear : Lesson::PriceModel::Constant;
    lesson.showMarginalRevenue = linear;
    lesson.view.averageVariableAndFixedCost = averages || decision;
    lesson.view.shortRunDecision = decision;
    return lesson;
}

QStringList HeaderOf(const CostTableModel& model)
{
    QStringList header;
    for (int column = 0; column < model.columnCount(); ++column)
        header << model.headerData(column, Qt::Horizontal).toString();
    return header;
}

QString Shown(const CostTableModel& model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

} // namespace

class TestCostTableModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(RunsInItsLocale()); }
    void columnsAndCellsAreThoseOfTheCalculation_data();
    void columnsAndCellsAreThoseOfTheCalculation();
    void cellsSayTheFirmsValues();
    void noCalculationIsAnEmptyTable();
    void holdsTheCalculationShownAndResetsForANewOne();
    void followsTheAveragesOfTheView();
    void markersRowIsBoldAndTinted();
};

void TestCostTableModel::columnsAndCellsAreThoseOfTheCalculation_data()
{
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QStringList>("names");
    const QStringList costs{"q", "Total cost", "Average cost", "Marginal cost"};
    const QStringList averages{"q", "Total cost", "Average cost", "Average variable cost", "Average fixed cost",
                               "Marginal cost"};
    for (int capacity : {1, 20, 32767}) {
        QTest::addRow("costs, capacity %d", capacity) << FirmLesson(capacity, false, false, false, false) << costs;
        QTest::addRow("averages, capacity %d", capacity)
            << FirmLesson(capacity, false, false, true, false) << averages;
        QTest::addRow("constant price, capacity %d", capacity)
            << FirmLesson(capacity, true, false, false, false) << costs + QStringList{"Price", "Profit"};
        QTest::addRow("every column, capacity %d", capacity)
            << FirmLesson(capacity, true, true, false, true)
            << averages + QStringList{"Price", "Marginal revenue", "Profit"};
    }
}

void TestCostTableModel::columnsAndCellsAreThoseOfTheCalculation()
{
    QFETCH(Lesson, lesson);
    QFETCH(QStringList, names);
    LessonDocument document;
    QVERIFY(document.setLesson(lesson));
    CostTableModel model(&document);
    const Calculation& shown = *document.shown();
    QCOMPARE(model.rowCount(), lesson.capacity + 1);

    // The headers of Copy table, in its order, and every cell with all its
    // digits as Copy table writes it.
    ChartStack charts(&document);
    const QStringList lines = charts.tableText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), model.rowCount() + 1);
    QCOMPARE(HeaderOf(model), names);
    QCOMPARE(HeaderOf(model), lines.front().split(QLatin1Char('\t')));
    for (int row = 0; row < model.rowCount(); ++row) {
        const QStringList copied = lines[row + 1].split(QLatin1Char('\t'));
        QCOMPARE(copied.size(), model.columnCount());
        for (int column = 0; column < model.columnCount(); ++column)
            if (model.fullText(row, column) != copied[column])
                QFAIL(qPrintable(QStringLiteral("row %1, column %2: %3 for %4")
                                     .arg(row)
                                     .arg(column)
                                     .arg(model.fullText(row, column), copied[column])));
    }

    // On screen, as the handout writes the same rows: four decimals, grouped,
    // a dash for a blank; every number right-aligned.
    std::vector<int> every(std::size_t(model.rowCount()));
    std::iota(every.begin(), every.end(), 0);
    const CostGrid* averages = lesson.view.averageVariableAndFixedCost ? &shown.tables.shortrungrid : nullptr;
    const TableCells handout = HandoutTable(shown.tables, averages, every, BlankText());
    QCOMPARE(HeaderOf(model), handout.header);
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            if (model.data(index).toString() != handout.rows[std::size_t(row)][column])
                QFAIL(qPrintable(QStringLiteral("row %1, column %2: %3 for %4")
                                     .arg(row)
                                     .arg(column)
                                     .arg(model.data(index).toString(), handout.rows[std::size_t(row)][column])));
            if (row < 3)
                QCOMPARE(model.data(index, Qt::TextAlignmentRole).value<Qt::Alignment>(),
                         Qt::AlignRight | Qt::AlignVCenter);
        }
}

void TestCostTableModel::cellsSayTheFirmsValues()
{
    LessonDocument document;
    QVERIFY(document.setLesson(FirmLesson(32767, true, false, true, false)));
    CostTableModel model(&document);
    QCOMPARE(HeaderOf(model), (QStringList{"q", "Total cost", "Average cost", "Average variable cost",
                                           "Average fixed cost", "Marginal cost", "Price", "Profit"}));
    // At q = 0 the averages and the marginal cost are blank; the profit is
    // the fixed cost lost.
    const QStringList atZero{"0", "200.0000", BlankText(), BlankText(), BlankText(), BlankText(), "60.0000",
                             "-200.0000"};
    // At q = 4: 200 + 100 * 2 + 16 = 416, an average of 104 of which the
    // fixed 50; a loss of 416 - 240.
    const QStringList atFour{"4", "416.0000", "104.0000", "54.0000", "50.0000", "33.7949", "60.0000", "-176.0000"};
    for (int column = 0; column < model.columnCount(); ++column) {
        QCOMPARE(Shown(model, 0, column), atZero[column]);
        QCOMPARE(Shown(model, 4, column), atFour[column]);
    }
    QCOMPARE(model.fullText(0, 2), QString());
    QCOMPARE(model.fullText(4, 7), QStringLiteral("-176.0000"));
    // 200 + 18,101.657... + 32,767^2, grouped in the locale's way.
    const QString group = GroupSeparator();
    QVERIFY2(Shown(model, 32767, 1).startsWith(QStringList{"1", "073", "694", "590.657"}.join(group)),
             qPrintable(Shown(model, 32767, 1)));
    QCOMPARE(Shown(model, 32767, 0), QStringLiteral("32") + group + QStringLiteral("767"));
    QCOMPARE(model.fullText(32767, 0), QStringLiteral("32767"));
    // Beyond the table, nothing.
    QCOMPARE(model.data(model.index(32768, 1)), QVariant());
}

void TestCostTableModel::noCalculationIsAnEmptyTable()
{
    LessonDocument document;
    CostTableModel model(&document);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.fullText(0, 0), QString());
    QCOMPARE(model.data(model.index(0, 0)), QVariant());
}

void TestCostTableModel::holdsTheCalculationShownAndResetsForANewOne()
{
    LessonDocument document;
    QVERIFY(document.setLesson(FirmLesson(20, false, false, false, false)));
    CostTableModel model(&document);
    // The record itself, not a copy of its rows.
    QCOMPARE(model.calculation(), document.shown().get());
    for (const TableColumn& column : model.columns())
        QVERIFY(column.grid == &document.shown()->tables.costgrid || column.grid == &document.shown()->tables.unitgrid);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    document.setCapacity(300);
    QVERIFY(document.calculate());
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.calculation(), document.shown().get());
    QCOMPARE(model.rowCount(), 301);
    QCOMPARE(Shown(model, 300, 0), QStringLiteral("300"));
    // The marker's move and a view option the table has no column for leave
    // the rows as they were.
    document.setMarker(7);
    Lesson::View view = document.view();
    view.compare = true;
    document.setView(view);
    QCOMPARE(resets.size(), 1);
}

void TestCostTableModel::followsTheAveragesOfTheView()
{
    LessonDocument document;
    QVERIFY(document.setLesson(FirmLesson(20, true, false, false, false)));
    CostTableModel model(&document);
    ChartStack charts(&document);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    for (bool on : {true, false}) {
        Lesson::View view = document.view();
        view.averageVariableAndFixedCost = on;
        document.setView(view);
        QCOMPARE(HeaderOf(model).contains(QStringLiteral("Average fixed cost")), on);
        QCOMPARE(HeaderOf(model).join(QLatin1Char('\t')), charts.tableText().section(QLatin1Char('\n'), 0, 0));
        // The fifth column: the average fixed cost, or the price after the marginal cost.
        QCOMPARE(Shown(model, 4, 4), on ? QStringLiteral("50.0000") : QStringLiteral("60.0000"));
    }
    QCOMPARE(resets.size(), 2);
}

void TestCostTableModel::markersRowIsBoldAndTinted()
{
    LessonDocument document;
    QVERIFY(document.setLesson(FirmLesson(40, false, false, false, false)));
    CostTableModel model(&document);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    const auto marked = [&](int row) {
        const QModelIndex index = model.index(row, 2);
        const QVariant font = model.data(index, Qt::FontRole);
        const QVariant background = model.data(index, Qt::BackgroundRole);
        // Bold as well as tinted: the row stands out without its colour.
        return font.isValid() && font.value<QFont>().bold() && background.isValid();
    };
    QVERIFY(!marked(12));
    document.setMarker(12);
    QVERIFY(marked(12));
    QVERIFY(!marked(11) && !marked(13));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.last().at(0).toModelIndex().row(), 12);
    QCOMPARE(changes.last().at(1).toModelIndex().column(), model.columnCount() - 1);
    // The row it leaves and the row it comes to are drawn anew.
    document.setMarker(30);
    QVERIFY(marked(30) && !marked(12));
    QCOMPARE(changes.size(), 3);
    QCOMPARE(changes.at(1).at(0).toModelIndex().row(), 12);
    QCOMPARE(changes.at(2).at(0).toModelIndex().row(), 30);
    document.setMarker(std::nullopt);
    QVERIFY(!marked(30));
}

QTEST_MAIN(TestCostTableModel)
#include "tst_cost_table_model.moc"
