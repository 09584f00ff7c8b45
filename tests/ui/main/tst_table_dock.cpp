// The table on screen in the main window: View, Show the table shows it in a
// dock under the charts that closes, moves and is remembered; its marker's
// row follows the document's marker and a click or a key in it moves the
// marker; Copy puts the selected cells on the clipboard; and on a projector's
// screen of 1280 x 720 every header and number is whole in its section.

#include "form_driving.h"
#include "locale_run.h"
#include "starting_lesson.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/charts/cost_table_model.h"
#include "ui/charts/cost_table_view.h"
#include "ui/common/presentation.h"
#include "ui/common/settings.h"
#include "ui/main/form1.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDockWidget>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTest>

#include <memory>
#include <set>

using namespace tallivo;
using namespace tallivo::testing;

using Cells = QList<QPoint>; // (column, row) of each selected cell

Q_DECLARE_METATYPE(Cells)

namespace {

// Every column the table has: the profit on the linear demand with marginal
// revenue, the short run's averages and decision.
Lesson EveryColumnLesson(int capacity)
{
    Lesson lesson = ClassFirmLesson(capacity);
    lesson.demandAndProfit = true;
    lesson.priceModel = Lesson::PriceModel::Linear;
    lesson.showMarginalRevenue = true;
    lesson.view.averageVariableAndFixedCost = true;
    lesson.view.shortRunDecision = true;
    return lesson;
}

// Every action of the window: its menus, their submenus, the charts' menu and the table's.
QList<QAction*> EveryAction(Form1& form)
{
    QList<QAction*> actions = form.menuBar()->actions() + form.Charts->contextMenu()->actions() + form.Table->actions();
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (actions[i]->menu())
            actions += actions[i]->menu()->actions();
    return actions;
}

// A row of the table as drawn: its tinted pixels and its ink, inside its cells.
struct RowLook {
    int tinted = 0;
    int ink = 0;
};

RowLook LookOfRow(CostTableView* table, int row)
{
    const QImage image = table->viewport()->grab().toImage();
    const QColor base = table->palette().color(QPalette::Base);
    RowLook look;
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        const QRect cell = table->visualRect(table->model()->index(row, column)) & QRect(QPoint(), image.size());
        for (int y = cell.top() + 1; y < cell.bottom() - 1; ++y)
            for (int x = cell.left() + 1; x < cell.right() - 1; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (qGray(pixel.rgb()) < 128)
                    look.ink += 1;
                else if (pixel != base)
                    look.tinted += 1;
            }
    }
    return look;
}

} // namespace

class TestTableDock : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(RunsInItsLocale()); }
    void init();
    void cleanup();
    void viewShowTheTableShowsItUnderTheCharts();
    void closingTheDockUnchecksTheItem();
    void placeAndShownStateAreRemembered();
    void marksTheMarkersRowAndKeepsItInSight();
    void aClickOrAKeyMovesTheMarker();
    void copyPutsTheSelectedCellsOnTheClipboard_data();
    void copyPutsTheSelectedCellsOnTheClipboard();
    void nothingCutOnAProjectorsScreen_data();
    void nothingCutOnAProjectorsScreen();

private:
    // The window shown with the table at a capacity.
    void showTable(int capacity);
    std::unique_ptr<Form1> form;
};

void TestTableDock::init()
{
    QSettings(QStringLiteral("Tallivo"), QStringLiteral("Tallivo")).clear();
    form = ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestTableDock::cleanup()
{
    form.reset();
    SetPresentation(false);
}

void TestTableDock::showTable(int capacity)
{
    QVERIFY(form->document()->setLesson(EveryColumnLesson(capacity)));
    if (!form->mnutable->isChecked())
        form->mnutable->trigger();
    QVERIFY(form->TableDock->isVisible());
    Settle();
}

void TestTableDock::viewShowTheTableShowsItUnderTheCharts()
{
    QVERIFY(form->mnuview->actions().contains(form->mnutable));
    QCOMPARE(form->mnutable->text(), QStringLiteral("Show the &table"));
    QVERIFY(form->mnutable->isCheckable());
    QVERIFY(!form->mnutable->isChecked());
    QVERIFY(!form->TableDock->isVisible());
    // Ctrl+T, which no other item of the window takes.
    QCOMPARE(form->mnutable->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    for (QAction* action : EveryAction(*form))
        if (action != form->mnutable)
            QVERIFY2(!action->shortcuts().contains(form->mnutable->shortcut()), qPrintable(action->text()));
    QVERIFY(form->document()->calculate());
    form->mnutable->trigger();
    QVERIFY(form->mnutable->isChecked());
    QVERIFY(form->TableDock->isVisible());
    QCOMPARE(form->dockWidgetArea(form->TableDock), Qt::BottomDockWidgetArea);
    // Under the charts, and the student may move, float or close it.
    QTRY_VERIFY(form->TableDock->geometry().top() >= form->Charts->mapTo(form.get(), QPoint(0, form->Charts->height())).y());
    QVERIFY(form->TableDock->features().testFlags(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                                                  | QDockWidget::DockWidgetFloatable));
    QCOMPARE(form->Table->model()->rowCount(), 21);
    QCOMPARE(form->Table->accessibleName(), QStringLiteral("The table of the calculation"));
    form->mnutable->trigger();
    QVERIFY(!form->TableDock->isVisible());
}

void TestTableDock::closingTheDockUnchecksTheItem()
{
    showTable(20);
    auto* close = form->TableDock->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton"));
    QVERIFY(close && close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!form->TableDock->isVisible());
    QVERIFY(!form->mnutable->isChecked());
    // Floated, it closes alike.
    form->mnutable->trigger();
    form->TableDock->setFloating(true);
    QVERIFY(form->mnutable->isChecked());
    form->TableDock->close();
    QVERIFY(!form->mnutable->isChecked());
}

void TestTableDock::placeAndShownStateAreRemembered()
{
    showTable(20);
    form->addDockWidget(Qt::RightDockWidgetArea, form->TableDock);
    QVERIFY(form->close());
    form = ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(form->TableDock->isVisible());
    QVERIFY(form->mnutable->isChecked());
    QCOMPARE(form->dockWidgetArea(form->TableDock), Qt::RightDockWidgetArea);
    // Closed, it stays closed at the next start.
    form->mnutable->trigger();
    QVERIFY(form->close());
    form = ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(!form->TableDock->isVisible());
    QVERIFY(!form->mnutable->isChecked());
}

void TestTableDock::marksTheMarkersRowAndKeepsItInSight()
{
    showTable(32767);
    CostTableView* table = form->Table;
    for (int q : {30000, 12, 32767}) {
        form->document()->setMarker(q);
        QCOMPARE(table->currentIndex().row(), q);
        const QRect row = table->visualRect(table->model()->index(q, 0));
        QVERIFY2(table->viewport()->rect().contains(row), qPrintable(QString::number(q)));
        // Following the marker pins nothing.
        QVERIFY(!form->document()->markerPinned());
    }
    // Drawn tinted and bold: the same row is tinted and has more ink while
    // marked (the table without the focus, which frames the current cell).
    form->Command1->setFocus();
    form->document()->setMarker(14);
    const RowLook marked = LookOfRow(table, 14);
    form->document()->setMarker(20);
    const RowLook plain = LookOfRow(table, 14);
    QVERIFY2(marked.tinted > 10 * std::max(1, plain.tinted), qPrintable(QString::number(marked.tinted)));
    QVERIFY2(marked.ink > plain.ink * 6 / 5, qPrintable(QStringLiteral("%1 %2").arg(marked.ink).arg(plain.ink)));
}

void TestTableDock::aClickOrAKeyMovesTheMarker()
{
    showTable(200);
    CostTableView* table = form->Table;
    form->document()->setMarker(0);
    const QRect cell = table->visualRect(table->model()->index(7, 2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(form->document()->marker(), 7);
    // Pinned, as a click on a chart pins it.
    QVERIFY(form->document()->markerPinned());
    QVERIFY(form->Charts->marker() == 7);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(form->document()->marker(), 8);
    QTest::keyClick(table, Qt::Key_Up);
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(form->document()->marker(), 6);
    QTest::keyClick(table, Qt::Key_PageDown);
    const int page = *form->document()->marker() - 6;
    QVERIFY2(page > 3, qPrintable(QString::number(page)));
    QVERIFY(table->viewport()->rect().contains(table->visualRect(table->currentIndex())));
    QTest::keyClick(table, Qt::Key_PageUp);
    QCOMPARE(form->document()->marker(), 6);
}

void TestTableDock::copyPutsTheSelectedCellsOnTheClipboard_data()
{
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<bool>("byKey");
    Cells block;
    for (int row = 3; row <= 5; ++row)
        for (int column = 1; column <= 2; ++column)
            block << QPoint(column, row);
    QTest::addRow("a block, by Ctrl+C") << block << true;
    QTest::addRow("a block, by the context menu") << block << false;
    // Out of order and not a rectangle: rows and columns in the table's order.
    QTest::addRow("scattered cells") << Cells{{6, 9}, {0, 2}, {3, 4}, {0, 9}} << true;
    Cells row;
    for (int column = 0; column < 9; ++column)
        row << QPoint(column, 0);
    QTest::addRow("a whole row with blanks") << row << true;
}

void TestTableDock::copyPutsTheSelectedCellsOnTheClipboard()
{
    QFETCH(Cells, cells);
    QFETCH(bool, byKey);
    showTable(20);
    CostTableView* table = form->Table;
    QCOMPARE(table->model()->columnCount(), 9);
    table->clearSelection();
    for (const QPoint& cell : cells)
        table->selectionModel()->select(table->model()->index(cell.y(), cell.x()), QItemSelectionModel::Select);
    QApplication::clipboard()->clear();
    if (byKey) {
        table->setFocus();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    } else {
        QVERIFY(table->contextMenuPolicy() == Qt::ActionsContextMenu && table->actions().contains(table->copyAction));
        table->copyAction->trigger();
    }
    // Copy table's own cells, every digit, under its own headers.
    const QStringList lines = form->Charts->tableText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::set<int> rows, columns;
    for (const QPoint& cell : cells) {
        rows.insert(cell.y());
        columns.insert(cell.x());
    }
    QStringList expected;
    QStringList header;
    for (int column : columns)
        header << lines.front().split(QLatin1Char('\t'))[column];
    expected << header.join(QLatin1Char('\t'));
    for (int row : rows) {
        const QStringList copied = lines[row + 1].split(QLatin1Char('\t'));
        QStringList line;
        for (int column : columns)
            line << (cells.contains(QPoint(column, row)) ? copied[column] : QString());
        expected << line.join(QLatin1Char('\t'));
    }
    QCOMPARE(QApplication::clipboard()->text(), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void TestTableDock::nothingCutOnAProjectorsScreen_data()
{
    QTest::addColumn<bool>("presentation");
    QTest::addColumn<bool>("turnedOn");
    QTest::addRow("as designed") << false << false;
    QTest::addRow("Presentation at start") << true << false;
    // The rows and columns grow with the font already on screen.
    QTest::addRow("Presentation turned on over the table") << false << true;
}

void TestTableDock::nothingCutOnAProjectorsScreen()
{
    QFETCH(bool, presentation);
    QFETCH(bool, turnedOn);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(screen.size(), QSize(1280, 720));
    form.reset();
    SetPresentation(presentation);
    form = std::make_unique<Form1>();
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    form->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    showTable(32767);
    form->document()->setMarker(32767);
    if (turnedOn)
        form->mnupresentation->trigger();
    QCOMPARE(form->presentation(), presentation || turnedOn);
    Settle();
    QTRY_VERIFY(screen.contains(form->frameGeometry()));
    QVERIFY(form->rect().contains(form->TableDock->geometry()));
    // The charts keep their room above it.
    for (CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3})
        QVERIFY2(chart->height() >= 60, qPrintable(QString::number(chart->height())));
    CostTableView* table = form->Table;
    // The marker's row and the next in sight at least, where Presentation
    // leaves the dock least room.
    QVERIFY2(table->viewport()->height() >= 2 * table->rowHeight(0),
             qPrintable(QStringLiteral("%1 %2").arg(table->viewport()->height()).arg(table->rowHeight(0))));
    QHeaderView* header = table->horizontalHeader();
    const int headerMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QFont bold = table->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const int cellMargin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    const int rows[] = {0, 1, 4, 32766, 32767};
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        const QString name = table->model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(header->fontMetrics().horizontalAdvance(name) + headerMargin <= header->sectionSize(column),
                 qPrintable(name));
        for (int row : rows) {
            const QString text = table->model()->data(table->model()->index(row, column)).toString();
            QVERIFY2(boldMetrics.horizontalAdvance(text) + cellMargin <= table->columnWidth(column),
                     qPrintable(name + QLatin1String(": ") + text));
        }
    }
    // The marker's row in sight, whatever the font did to the rows.
    QVERIFY(table->viewport()->rect().contains(table->visualRect(table->model()->index(32767, 0))));
    // The dock's title as large as the table's text.
    QCOMPARE(form->TableDock->font().pointSizeF(), table->font().pointSizeF());
    // The rows as high as the text of the font, bold or not.
    QVERIFY(table->rowHeight(0) >= boldMetrics.height());
    QVERIFY(table->rowHeight(0) >= table->fontMetrics().height());
}

QTEST_MAIN(TestTableDock)
#include "tst_table_dock.moc"
