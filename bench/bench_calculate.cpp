// Times what a student waits for in the main window, offscreen at 1920 x 1080:
// a click of the calculate button until the window has painted itself, a
// mouse move of the quantity marker, with redraw while editing a step of a
// field and a move of the dragged price line until the charts have painted
// themselves, a pasted page in a field and an edit of a full field; and the
// memory that twenty large calculations leave behind. Each
// figure is set against the cost model alone, and the click also against its
// floor: the model plus one line of the total cost drawn at the plot's size.

#include "bench_timing.h"
#include "model/calculation.h"
#include "starting_values.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/column_aggregation.h"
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

#include <cstdio>
#include <random>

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

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings of its own, so that the view an earlier run left on (the
    // comparison, the cost of each input) does not change what is timed.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    // As the program does at start-up: without it, memory after the twenty
    // clicks below is 1.46 times what it was before, with it 1.36.
    ReturnLargeBlocksToTheSystem();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    // The model: the whole record of a calculation, as a click makes it.
    CalculationInputs inputs = testing::StartingInputs();
    inputs.capacity = 32767;
    inputs.profitMode = inputs.linear = inputs.showMR = true;
    const auto modelRun = [&] {
        // As a click does, after whatever was painted before.
        ReleaseUpperVectorHalves();
        sink = (*Calculate(inputs))->tables.costgrid.cell(32767, 1).value_or(0);
    };
    const double model = bench::MedianMicroseconds(200, modelRun) / 1000.0;
    std::printf("model at Q=32767: %.3f ms\n", model);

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
    double clickAtLargest = 0;
    int clicks = 0;
    for (const int capacity : {20, 1000, 32767}) {
        form.document()->setCapacity(std::int16_t(capacity));
        std::vector<double> times;
        for (int i = 0; i < (capacity <= 1000 ? 60 : 30); ++i) {
            form.Text1[1]->setText(clicks++ % 2 == 0 ? QStringLiteral("501") : QStringLiteral("500"));
            QApplication::processEvents();
            times.push_back(bench::Microseconds([&] {
                form.Command1->click();
                QApplication::processEvents();
                form.repaint();
            }));
        }
        const double click = bench::Median(times) / 1000.0;
        std::printf("click at Q=%d: %.2f ms\n", capacity, click);
        clickAtLargest = click;
    }

    // The floor: the model, and the total cost reduced to the plot's pixel
    // columns and drawn as one line on an image of the plot's size.
    const QRectF plot = form.MSChart1->painter().plotArea();
    QImage image(plot.size().toSize(), QImage::Format_RGB32);
    const double floor = bench::MedianMicroseconds(60, [&] {
        ReleaseUpperVectorHalves();
        const auto calculation = *Calculate(inputs);
        const CostGrid& totals = calculation->tables.costgrid;
        const QList<QPointF> points = AggregatePerColumn([&](int q) { return totals.valueOrNaN(q, 1); },
                                                         totals.rowCount(), int(plot.width()));
        const double high = totals.cell(32767, 1).value_or(1);
        QPolygonF line;
        line.reserve(points.size());
        for (const QPointF& point : points)
            if (!std::isnan(point.y()))
                line << QPointF(point.x() * plot.width() / 32768, plot.height() * (1 - point.y() / high));
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::red, 1));
        painter.drawPolyline(line);
    }) / 1000.0;
    std::printf("floor at Q=32767: %.3f ms\n", floor);

    // The marker follows the mouse across the total-cost chart, one quantity a move.
    CostChart* chart = form.MSChart1;
    QApplication::processEvents();
    const QRectF area = chart->painter().plotArea();
    int step = 0;
    const double move = bench::MedianMicroseconds(400, [&] {
        const double x = area.left() + (step++ % 200 + 1) * area.width() / 201;
        QMouseEvent event(QEvent::MouseMove, QPointF(x, area.center().y()), chart->mapToGlobal(QPointF(x, 0)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chart, &event);
        QApplication::processEvents();
    }) / 1000.0;
    std::printf("move at Q=32767: %.3f ms\n", move);

    // With redraw while editing: an Up key in Text2(4), through to the charts painted again.
    PaintCounter painted;
    for (CostChart* shown : {form.MSChart1, form.MSChart2, form.MSChart3})
        shown->installEventFilter(&painted);
    form.mnuredraw->trigger();
    QApplication::processEvents();
    QLineEdit* zQuantity = form.Text2[4];
    zQuantity->setFocus();
    zQuantity->end(false);
    // The model is timed again in blocks between blocks of steps, so that the
    // ratio holds whatever load the machine takes on or sheds meanwhile.
    const auto [stepMicroseconds, modelBesideStep] = bench::BlockAlternatingMedianMicroseconds(
        12, 5,
        [&] {
            QTest::keyClick(zQuantity, Qt::Key_Up);
            UntilPainted(painted, 3);
        },
        modelRun);
    const double stepTime = stepMicroseconds / 1000.0;
    const double modelBeforeStep = modelBesideStep / 1000.0;
    std::printf("step at Q=32767: %.3f ms (the model beside it: %.3f ms)\n", stepTime, modelBeforeStep);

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
    const auto [dragMicroseconds, modelBesideDrag] = bench::BlockAlternatingMedianMicroseconds(
        12, 5,
        [&] {
            // Up and back down, a few pixels at a time.
            const double offset = 6.0 * (drags++ % 2 == 0 ? -1 : 0);
            SendMouse(middle, QEvent::MouseMove, onPrice + QPointF(0, offset), Qt::LeftButton);
            UntilPainted(painted, 2);
        },
        modelRun);
    const double dragTime = dragMicroseconds / 1000.0;
    const double modelBeforeDrag = modelBesideDrag / 1000.0;
    SendMouse(middle, QEvent::MouseButtonRelease, onPrice, Qt::NoButton);
    std::printf("drag at Q=32767: %.3f ms (the model beside it: %.3f ms)\n", dragTime, modelBeforeDrag);
    form.mnuredraw->trigger();
    for (CostChart* shown : {form.MSChart2, form.MSChart3})
        shown->removeEventFilter(&painted);

    // Twenty large clicks with everything on: the comparison keeps the
    // calculation before, and the bands show the cost of each input.
    form.Charts->compareAction->setChecked(true);
    form.Charts->costByInputAction->setChecked(true);
    for (int i = 0; i < 20; ++i) {
        form.Command1->click();
        QApplication::processEvents();
        form.repaint();
    }
    const double rssAfter = ResidentMiB();
    std::printf("rss before: %.1f MiB\n", rssBefore);
    std::printf("rss after 20 clicks at Q=32767: %.1f MiB\n", rssAfter);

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

    std::printf("ratio click/model at Q=32767: %.1f\n", clickAtLargest / model);
    std::printf("ratio click/floor at Q=32767: %.1f\n", clickAtLargest / floor);
    std::printf("ratio move/model at Q=32767: %.2f\n", move / model);
    std::printf("ratio step/model at Q=32767: %.2f\n", stepTime / modelBeforeStep);
    std::printf("ratio drag/model at Q=32767: %.2f\n", dragTime / modelBeforeDrag);
    std::printf("ratio rss after/before: %.2f\n", rssAfter / rssBefore);
    std::printf("ratio full-field edit/budget: %.2f\n", fullEdit / 100.0);
    return 0;
}
