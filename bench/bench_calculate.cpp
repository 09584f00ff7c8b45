// Times what a student waits for in the main window, offscreen at 1920 x 1080:
// a click of the calculate button until the window has painted itself, a
// mouse move of the quantity marker until the charts have painted it, with
// redraw while editing a step of a field and a move of the dragged price line
// until the charts have painted themselves, a pasted page in a field and an
// edit of a full field; and the memory that twenty large calculations leave
// behind. Each figure is set against the cost tables alone (BuildCostTables),
// timed in blocks between blocks of it so that a ratio holds under a changing
// load; the click also against a floor written here: the same formulas as a
// plain loop, each series the click shows reduced to pixel columns and drawn
// on images of the three plots' sizes.

#include "bench_timing.h"
#include "model/calculation.h"
#include "starting_values.h"
#include "ui/charts/chart_stack.h"
#include "ui/common/number_stepper.h"
#include "ui/charts/cost_chart.h"
#include "ui/common/allocation.h"
#include "ui/document/vector_state.h"
#include "ui/main/form1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

using namespace tallivo;

namespace {

// Resident memory of this process, in MiB.
double ResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

volatile double sink;

double Mib(double bytes)
{
    return bytes / (1024.0 * 1024.0);
}

double GridBytes(const CostGrid& grid)
{
    return double(grid.rowCount()) * grid.seriesCount() * sizeof(std::uint64_t);
}

// What one calculation's record holds: its grids, the cost of each input and
// the short run's series.
double RecordMiB(const Calculation& record)
{
    double bytes = GridBytes(record.tables.costgrid) + GridBytes(record.tables.unitgrid)
                 + GridBytes(record.tables.profitgrid) + GridBytes(record.tables.shortrungrid);
    if (record.costByInput)
        bytes += GridBytes(*record.costByInput);
    if (record.shortRun) {
        const ShortRunCosts& costs = record.shortRun->costs;
        bytes += costs.variableCost.capacity() * sizeof(Fixed4)
               + (costs.averageVariableCost.capacity() + costs.averageFixedCost.capacity()) * sizeof(std::optional<double>);
    }
    return Mib(bytes);
}

// A picture of a widget at its size, four bytes a pixel.
double PictureMiB(const QWidget* widget)
{
    const QSize pixels = widget->size() * widget->devicePixelRatioF();
    return Mib(4.0 * pixels.width() * pixels.height());
}

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Handles the events a change leaves until `widgets` paint events more have
// come, as the window shows the change.
void UntilPainted(PaintCounter& counter, int widgets)
{
    const int target = counter.paints + widgets;
    for (int pass = 0; pass < 1000 && counter.paints < target; ++pass)
        QApplication::processEvents();
}

void SendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The floor of a click: what any program showing the same charts must do.
// The formulas in doubles, one plain loop over the quantities; each series
// cut to the first, lowest, highest and last value of each pixel column; the
// charts' series drawn as antialiased lines on white images of the plots'
// sizes.
class ClickFloor {
    enum { TotalCost, AverageCost, MarginalCost, Price, MarginalRevenue, Profit, SeriesCount };
    static constexpr double Blank = std::numeric_limits<double>::quiet_NaN();
    struct Chart {
        QImage image;
        std::vector<std::pair<int, QColor>> series;
        double low = 0, high = 0;
    };

public:
    ClickFloor(const CostParameters& p, const std::vector<QSize>& plots)
        : m_p(p)
    {
        // Total cost; average and marginal cost, price and marginal revenue; profit.
        const std::vector<std::pair<int, QColor>> series[] = {
            {{TotalCost, Qt::red}},
            {{AverageCost, Qt::red}, {MarginalCost, Qt::green}, {Price, Qt::blue}, {MarginalRevenue, Qt::darkYellow}},
            {{Profit, Qt::red}},
        };
        for (std::size_t i = 0; i < plots.size(); ++i)
            m_charts.push_back({QImage(plots[i], QImage::Format_ARGB32_Premultiplied), series[i]});
        for (std::vector<double>& series : m_series)
            series.resize(std::size_t(p.Q) + 1);
    }

    void run()
    {
        compute();
        // The reductions before any painting, which leaves the vector
        // registers in a state that slows the arithmetic after it.
        for (Chart& chart : m_charts)
            reduce(chart);
        for (Chart& chart : m_charts)
            draw(chart);
    }

    double probe() const { return m_series[Profit][m_p.Q]; }

private:

    void compute()
    {
        const double ze = m_p.Ze.toDouble(), j = m_p.J.toDouble();
        double previousCost = 0, previousRevenue = 0;
        for (int q = 0; q <= m_p.Q; ++q) {
            const double cost = m_p.F + m_p.Xc * q + m_p.Yc * std::pow(q, m_p.Ye) + m_p.Zc * std::pow(q, ze);
            const double price = m_p.I - j * q;
            const double revenue = price * q;
            m_series[TotalCost][q] = cost;
            m_series[AverageCost][q] = q == 0 ? Blank : cost / q;
            m_series[MarginalCost][q] = q == 0 ? Blank : cost - previousCost;
            m_series[Price][q] = price;
            m_series[MarginalRevenue][q] = revenue - previousRevenue;
            m_series[Profit][q] = revenue - cost;
            previousCost = cost;
            previousRevenue = revenue;
        }
    }

    // Up to four points a pixel column, in the order of the quantities they come from.
    void reduce(const std::vector<double>& values, int columns, std::vector<QPointF>& points) const
    {
        points.clear();
        const int count = int(values.size());
        int q = 0;
        while (q < count && std::isnan(values[q]))
            ++q;
        for (int column = 0; column < columns && q < count; ++column) {
            const int end = std::min(count, int((std::int64_t(column) + 1) * count / columns));
            if (q >= end)
                continue;
            int low = q, high = q;
            for (int i = q + 1; i < end; ++i) {
                if (values[i] < values[low])
                    low = i;
                if (values[i] > values[high])
                    high = i;
            }
            int at[4] = {q, std::min(low, high), std::max(low, high), end - 1};
            for (int k = 0; k < 4; ++k)
                if (k == 0 || at[k] != at[k - 1])
                    points.push_back(QPointF(at[k], values[at[k]]));
            q = end;
        }
    }

    void reduce(Chart& chart)
    {
        chart.low = chart.high = 0;
        for (const auto& [series, colour] : chart.series) {
            reduce(m_series[series], chart.image.width(), m_points[series]);
            for (const QPointF& point : m_points[series]) {
                chart.low = std::min(chart.low, point.y());
                chart.high = std::max(chart.high, point.y());
            }
        }
    }

    void draw(Chart& chart)
    {
        const double xScale = (chart.image.width() - 1) / std::max(1, int(m_p.Q));
        const double yScale = chart.high > chart.low ? (chart.image.height() - 1) / (chart.high - chart.low) : 0;
        const double high = chart.high;
        chart.image.fill(Qt::white);
        QPainter painter(&chart.image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto& [series, colour] : chart.series) {
            const std::vector<QPointF>& points = m_points[series];
            m_segments.clear();
            for (std::size_t i = 1; i < points.size(); ++i)
                m_segments.append(QLineF(points[i - 1].x() * xScale, (high - points[i - 1].y()) * yScale,
                                         points[i].x() * xScale, (high - points[i].y()) * yScale));
            painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap));
            painter.drawLines(m_segments);
        }
    }

    CostParameters m_p;
    std::vector<Chart> m_charts;
    std::vector<double> m_series[SeriesCount];
    std::vector<QPointF> m_points[SeriesCount];
    QList<QLineF> m_segments;
};

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings of its own, so that the view an earlier run left on (the
    // comparison, the cost of each input) does not change what is timed.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    // As the program does at start-up.
    KeepLargeBlocksForReuse();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    // The denominator of every ratio: the cost tables alone, after whatever
    // was painted before, as a click makes them.
    CalculationInputs inputs = testing::StartingInputs();
    inputs.capacity = 32767;
    inputs.profitMode = inputs.linear = inputs.showMR = true;
    const CostParameters parameters = *ReadCostParameters(inputs);
    const auto tablesRun = [&] {
        ReleaseUpperVectorHalves();
        sink = BuildCostTables(parameters)->costgrid.cell(32767, 1).value_or(0);
    };
    const auto tablesTiming = [&] { return bench::Microseconds(tablesRun); };

    // The whole record of a calculation, as a click makes it.
    const auto [calculateMicroseconds, tablesBesideCalculate] = bench::BlockAlternatingMedianMicroseconds(
        20, 10,
        [&] {
            ReleaseUpperVectorHalves();
            sink = (*Calculate(inputs))->tables.costgrid.cell(32767, 1).value_or(0);
        },
        tablesRun);
    std::printf("calculate at Q=32767: %.3f ms (the tables beside it: %.3f ms)\n", calculateMicroseconds / 1000,
                tablesBesideCalculate / 1000);

    Form1 form;
    form.resize(1920, 1080);
    form.show();
    form.mnuprofit->trigger();
    form.Option2->click();
    form.Check1->click();
    QApplication::processEvents();
    const double rssBefore = ResidentMiB();

    // A click: the button, the events it leaves, and the window painting
    // itself. The price of F changes between clicks, untimed, so that each
    // click has new charts to draw.
    int clicks = 0;
    const auto clickTiming = [&] {
        form.Text1[1]->setText(clicks++ % 2 == 0 ? QStringLiteral("501") : QStringLiteral("500"));
        QApplication::processEvents();
        return bench::Microseconds([&] {
            form.Command1->click();
            QApplication::processEvents();
            form.repaint();
        });
    };
    for (const int capacity : {20, 1000}) {
        form.document()->setCapacity(std::int16_t(capacity));
        std::vector<double> times;
        for (int i = 0; i < 60; ++i)
            times.push_back(clickTiming());
        std::printf("click at Q=%d: %.2f ms\n", capacity, bench::Median(times) / 1000);
    }
    form.document()->setCapacity(32767);
    const auto [clickMicroseconds, tablesBesideClick] = bench::BlockAlternatingMedians(12, 5, clickTiming, tablesTiming);
    std::printf("click at Q=32767: %.2f ms (the tables beside it: %.3f ms)\n", clickMicroseconds / 1000,
                tablesBesideClick / 1000);

    // The floor, at the sizes of the plots the click has just drawn.
    const Calculation& shown = *form.Charts->calculation();
    if (shown.tables.unitgrid.seriesCount() != 4 || shown.tables.profitgrid.lastRow(1) != 32767) {
        std::printf("the click does not show the series the floor draws\n");
        return 1;
    }
    std::vector<QSize> plots;
    for (CostChart* chart : {form.MSChart1, form.MSChart2, form.MSChart3})
        plots.push_back(chart->painter().plotArea().size().toSize());
    ClickFloor floor(parameters, plots);
    const auto [clickBesideFloor, floorMicroseconds] = bench::BlockAlternatingMedians(
        12, 5, clickTiming, [&] {
            return bench::Microseconds([&] {
                ReleaseUpperVectorHalves();
                floor.run();
                sink = floor.probe();
            });
        });
    std::printf("floor at Q=32767: %.3f ms (the click beside it: %.2f ms)\n", floorMicroseconds / 1000,
                clickBesideFloor / 1000);

    // The marker follows the mouse across the total-cost chart, one quantity
    // a move, each move until the three charts have painted it.
    PaintCounter painted;
    for (CostChart* chart : {form.MSChart1, form.MSChart2, form.MSChart3})
        chart->installEventFilter(&painted);
    CostChart* chart = form.MSChart1;
    QApplication::processEvents();
    const QRectF area = chart->painter().plotArea();
    int step = 0;
    int moves = 0;
    const int paintsBeforeMoves = painted.paints;
    const auto [moveMicroseconds, tablesBesideMove] = bench::BlockAlternatingMedians(
        12, 20,
        [&] {
            const double x = area.left() + (step++ % 200 + 1) * area.width() / 201;
            ++moves;
            return bench::Microseconds([&] {
                SendMouse(chart, QEvent::MouseMove, QPointF(x, area.center().y()), Qt::NoButton);
                UntilPainted(painted, 3);
            });
        },
        tablesTiming);
    if (painted.paints - paintsBeforeMoves < 3 * moves) {
        std::printf("a marker move did not paint the charts (%d paints for %d moves)\n",
                    painted.paints - paintsBeforeMoves, moves);
        return 1;
    }
    std::printf("move at Q=32767: %.3f ms (the tables beside it: %.3f ms)\n", moveMicroseconds / 1000,
                tablesBesideMove / 1000);

    // With redraw while editing: an Up key in Text2(4), through to the charts painted again.
    form.mnuredraw->trigger();
    QApplication::processEvents();
    QLineEdit* zQuantity = form.Text2[4];
    zQuantity->setFocus();
    zQuantity->end(false);
    const auto [stepMicroseconds, tablesBesideStep] = bench::BlockAlternatingMedianMicroseconds(
        12, 5,
        [&] {
            QTest::keyClick(zQuantity, Qt::Key_Up);
            UntilPainted(painted, 3);
        },
        tablesRun);
    std::printf("step at Q=32767: %.3f ms (the tables beside it: %.3f ms)\n", stepMicroseconds / 1000,
                tablesBesideStep / 1000);

    // A drag of the constant price line: one move of the pointer, through to
    // the charts painted again; the total cost stays as it was.
    form.Option1->click();
    UntilPainted(painted, 3);
    form.MSChart1->removeEventFilter(&painted);
    CostChart* middle = form.MSChart2;
    const PlotMapping& mapping = middle->painter().mapping();
    const QPointF onPrice(mapping.x(16000), mapping.y(*ValueAt(form.Charts->calculation()->tables, Series::Price, 0)));
    SendMouse(middle, QEvent::MouseMove, onPrice, Qt::NoButton);
    SendMouse(middle, QEvent::MouseButtonPress, onPrice, Qt::LeftButton);
    int drags = 0;
    const auto [dragMicroseconds, tablesBesideDrag] = bench::BlockAlternatingMedianMicroseconds(
        12, 5,
        [&] {
            // Up and back down, a few pixels at a time.
            const double offset = 6.0 * (drags++ % 2 == 0 ? -1 : 0);
            SendMouse(middle, QEvent::MouseMove, onPrice + QPointF(0, offset), Qt::LeftButton);
            UntilPainted(painted, 2);
        },
        tablesRun);
    SendMouse(middle, QEvent::MouseButtonRelease, onPrice, Qt::NoButton);
    std::printf("drag at Q=32767: %.3f ms (the tables beside it: %.3f ms)\n", dragMicroseconds / 1000,
                tablesBesideDrag / 1000);
    form.mnuredraw->trigger();
    for (CostChart* shownChart : {form.MSChart2, form.MSChart3})
        shownChart->removeEventFilter(&painted);

    // Twenty large clicks with everything on: the comparison keeps the
    // calculation before, and the bands show the cost of each input.
    form.Charts->compareAction->setChecked(true);
    form.Charts->costByInputAction->setChecked(true);
    const double rssBeforeTwenty = ResidentMiB();
    double rssAfterOne = 0;
    for (int i = 0; i < 20; ++i) {
        form.Command1->click();
        QApplication::processEvents();
        form.repaint();
        if (i == 0)
            rssAfterOne = ResidentMiB();
    }
    const double rssAfter = ResidentMiB();
    std::printf("rss before: %.1f MiB\n", rssBefore);
    std::printf("rss before the twenty clicks: %.1f MiB, after one: %.1f MiB\n", rssBeforeTwenty, rssAfterOne);
    std::printf("rss after 20 clicks at Q=32767: %.1f MiB\n", rssAfter);
    // Where it goes: the records the window holds (the one shown and, while
    // comparing, the one before), the pictures it keeps of itself.
    std::printf("a record at Q=32767: %.1f MiB, two held while comparing\n", RecordMiB(*form.Charts->calculation()));
    double chartPictures = 0;
    for (CostChart* shownChart : {form.MSChart1, form.MSChart2, form.MSChart3})
        chartPictures += PictureMiB(shownChart);
    std::printf("pictures: the charts' %.1f MiB, the window's backing store %.1f MiB\n", chartPictures,
                PictureMiB(&form));

    // A page pasted into a field, with the captions it rewrites.
    const QString page = QString(QStringLiteral("1234567890 ")).repeated(909) + QLatin1Char('1');
    QApplication::clipboard()->setText(page);
    const double paste = bench::MedianMicroseconds(20, [&] {
        form.Text2[1]->setFocus();
        form.Text2[1]->selectAll();
        QTest::keyClick(form.Text2[1], Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
    }) / 1000.0;
    std::printf("paste of 10,000 characters: %.2f ms\n", paste);

    // A field filled to its length limit with characters drawn from U+0020 to
    // U+301F, a new script item almost at every character; then each later
    // keystroke (a Backspace, then the character typed back) with its repaint.
    std::mt19937 random(17);
    std::uniform_int_distribution<int> codePoint(0x20, 0x301F);
    QString mixed;
    while (mixed.size() < NumberFieldLength)
        mixed += QChar(char16_t(codePoint(random)));
    QApplication::clipboard()->setText(mixed);
    QLineEdit* full = form.Text2[1];
    full->setFocus();
    full->selectAll();
    QTest::keyClick(full, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    int keystroke = 0;
    const double fullEdit = bench::MedianMicroseconds(40, [&] {
        if (keystroke++ % 2 == 0)
            QTest::keyClick(full, Qt::Key_Backspace);
        else
            QTest::keyClick(full, Qt::Key_A);
        QApplication::processEvents();
    }) / 1000.0;
    std::printf("paste of a full field, mixed scripts: %.2f ms an edit (budget 100 ms)\n", fullEdit);

    std::printf("ratio calculate/tables at Q=32767: %.2f\n", calculateMicroseconds / tablesBesideCalculate);
    std::printf("ratio click/tables at Q=32767: %.2f\n", clickMicroseconds / tablesBesideClick);
    std::printf("ratio click/floor at Q=32767: %.2f\n", clickBesideFloor / floorMicroseconds);
    std::printf("ratio step/tables at Q=32767: %.2f\n", stepMicroseconds / tablesBesideStep);
    std::printf("ratio drag/tables at Q=32767: %.2f\n", dragMicroseconds / tablesBesideDrag);
    std::printf("ratio move/tables at Q=32767: %.2f\n", moveMicroseconds / tablesBesideMove);
    std::printf("ratio rss after/before: %.2f\n", rssAfter / rssBefore);
    std::printf("ratio full-field edit/budget: %.2f\n", fullEdit / 100.0);
    return 0;
}
