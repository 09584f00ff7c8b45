// Every label of a chart, drawn on an image, against every other label, the
// plot's edges, the marker, the key points' dots and the drawn lines: over a
// grid of chart sizes and two fonts, for firms whose prices and lines crowd
// each other, at prices below, between, at and above the two thresholds.

#include "calculation_records.h"
#include "desktop_font.h"
#include "chart_reading.h"
#include "starting_values.h"
#include "model/calculation.h"
#include "ui/charts/chart_painter.h"
#include "ui/charts/key_point_marks.h"
#include "ui/charts/part_bands.h"
#include "ui/common/design_scale.h"

#include <QApplication>
#include <QPainter>
#include <QTest>


using namespace tallivo;
using namespace tallivo::testing;

Q_DECLARE_METATYPE(InputChange)

namespace {

ChartLook Look(double fontScale)
{
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    QFont font = ChartFont();
    font.setPointSizeF(font.pointSizeF() * fontScale);
    return {font, palette, 1, 0, 0};
}

// The firms, as changes to the starting values (F 1 x 500, X 4 x 5,
// Y 2 q^0.2 x 10, Z 11 q^1.6 x 6, capacity 20), and the four examples.
struct Firm {
    const char* name;
    InputChange change;
};

const Firm Firms[] = {
    {"the starting values", [](CalculationInputs&) {}},
    // Shutdown 40.7261 at q = 14, break-even 52.3456 at q = 21.
    {"F 1 x 200, Y 100 q^0.5, Z q^2, capacity 30",
     [](CalculationInputs& in) {
         SetClassFirmCosts(in.texts);
         in.capacity = 30;
     }},
    {"F, Y and Z quantities 0",
     [](CalculationInputs& in) { in.texts[Field::FQuantity] = in.texts[Field::YQuantity] = in.texts[Field::ZQuantity] = "0"; }},
    {"Fixed costs only",
     [](CalculationInputs& in) { in.texts[Field::XQuantity] = in.texts[Field::YQuantity] = in.texts[Field::ZQuantity] = "0"; }},
    {"Proportionally growing variable costs only",
     [](CalculationInputs& in) {
         in.texts[Field::FQuantity] = in.texts[Field::YQuantity] = in.texts[Field::ZQuantity] = "0";
         in.texts[Field::XQuantity] = "50";
         in.texts[Field::XPrice] = "8";
     }},
    {"Normal costs",
     [](CalculationInputs& in) {
         in.texts[Field::YQuantity] = in.texts[Field::ZQuantity] = "0";
         in.texts[Field::XQuantity] = "50";
         in.texts[Field::XPrice] = "8";
     }},
    {"Economies of scale",
     [](CalculationInputs& in) {
         in.texts[Field::FQuantity] = in.texts[Field::XQuantity] = in.texts[Field::ZQuantity] = "0";
         in.texts[Field::YQuantity] = "20";
         in.texts[Field::YExponent] = "0.2";
     }},
};

const QSize Sizes[] = {{260, 150}, {400, 200}, {640, 260}, {800, 140}, {1000, 320}, {1280, 300}, {1920, 400}};

// A label's box and a dot's, a line's or a marker's: whether they share a pixel.
bool Meet(const QRectF& box, const QRectF& other)
{
    return box.intersects(other);
}

// The longest run of a line's colour inside a box, along either axis: what
// of that line the box hides.
int RunHidden(const QImage& lines, const QRect& box, const QColor& colour)
{
    std::vector<bool> columns(std::size_t(std::max(0, box.width())));
    std::vector<bool> rows(std::size_t(std::max(0, box.height())));
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (lines.rect().contains(x, y) && NearColour(lines.pixelColor(x, y), colour, 50)) {
                columns[std::size_t(x - box.left())] = true;
                rows[std::size_t(y - box.top())] = true;
            }
    const auto longest = [](const std::vector<bool>& marked) {
        int best = 0;
        int run = 0;
        for (bool on : marked) {
            run = on ? run + 1 : 0;
            best = std::max(best, run);
        }
        return best;
    };
    return std::max(longest(columns), longest(rows));
}

} // namespace

class TestChartLabels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void thresholdsOfTheCrowdedFirm();
    void noLabelMeetsAnother_data();
    void noLabelMeetsAnother();
    void everyLabelLeftOutIsNamed_data();
    void everyLabelLeftOutIsNamed();
    void slopeNamesStandBesideTheirLines_data();
    void slopeNamesStandBesideTheirLines();
    void labelsKeepOffTheLineAtZero_data();
    void labelsKeepOffTheLineAtZero();
    void namesInTheOrderOfTheirEnds_data();
    void namesInTheOrderOfTheirEnds();
};

void TestChartLabels::thresholdsOfTheCrowdedFirm()
{
    const auto record = Record(Firms[1].change);
    QCOMPARE(record->shortRun->shutdown.q, 14);
    QCOMPARE(record->shortRun->breakEven.q, 21);
    QCOMPARE(NumberText(record->shortRun->shutdown.average), "40.7261");
    QCOMPARE(NumberText(record->shortRun->breakEven.average), "52.3456");
}

void TestChartLabels::noLabelMeetsAnother_data()
{
    QTest::addColumn<InputChange>("firm");
    QTest::addColumn<double>("price");
    // Or the linear demand 600 - 10q with its marginal revenue, compared
    // with the starting values.
    QTest::addColumn<bool>("linear");

    for (const Firm& firm : Firms) {
        const auto record = Record(firm.change);
        const double shutdown = record->shortRun->shutdown.average;
        const double breakEven = record->shortRun->breakEven.average;
        std::vector<std::pair<const char*, double>> prices{{"below the shutdown price", shutdown - std::max(5.0, shutdown / 2)},
                                                           {"at the shutdown price", shutdown},
                                                           {"at the break-even price", breakEven},
                                                           {"above the break-even price", breakEven * 1.5 + 10}};
        if (breakEven > shutdown)
            prices.insert(prices.begin() + 2, {"between the two", (shutdown + breakEven) / 2});
        // The price of the starting values, far above both.
        prices.push_back({"at 500", 500});
        for (const auto& [name, price] : prices)
            QTest::addRow("%s, %s", firm.name, name) << firm.change << price << false;
        QTest::addRow("%s, a linear demand, compared", firm.name) << firm.change << 0.0 << true;
    }
}

void TestChartLabels::noLabelMeetsAnother()
{
    QFETCH(InputChange, firm);
    QFETCH(double, price);
    QFETCH(bool, linear);

    const auto record = Record([&](CalculationInputs& in) {
        firm(in);
        in.profitMode = true;
        in.constantPrice = price;
        in.linear = in.showMR = linear;
    });
    const auto previous = linear ? Record([](CalculationInputs& in) { in.profitMode = true; }) : nullptr;
    const int capacity = record->capacity();
    std::vector<std::optional<int>> markers{std::nullopt, 1, capacity / 2, capacity, record->shortRun->shutdown.q,
                                            record->shortRun->breakEven.q};
    if (record->shortRun->best)
        markers.push_back(record->shortRun->best->q);

    for (const double fontScale : {1.0, 1.4})
        for (const QSize& size : Sizes)
            for (const ChartKind kind : {ChartKind::TotalCost, ChartKind::UnitCost, ChartKind::Profit}) {
                // The total split by input, the middle chart with the
                // decision on, and each chart's key points.
                const ChartPainter chart({kind, record, previous, kind == ChartKind::TotalCost, KeyPointMarks(*record, kind),
                                          true, true},
                                         Look(fontScale), size);
                const QString where = QString("%1 x %2, font x %3, chart %4")
                                          .arg(size.width())
                                          .arg(size.height())
                                          .arg(fontScale)
                                          .arg(int(kind));
                const QRectF plot = chart.plotArea();
                const QRectF whole(QPointF(0, 0), QSizeF(size));
                std::vector<QRectF> dots;
                for (const ChartMark& mark : chart.scene().marks)
                    if (const auto value = ValueAt(record->tables, mark.series, mark.q)) {
                        const double r = chart.dotRadius() * 1.3;
                        const QPointF c(chart.mapping().x(mark.q), chart.mapping().y(*value));
                        dots.emplace_back(c.x() - r, c.y() - r, 2 * r, 2 * r);
                    }
                // The lines alone, to see what a label hides of them.
                QImage lines(size, QImage::Format_RGB32);
                lines.fill(Qt::white);
                {
                    QPainter p(&lines);
                    chart.paintPrevious(p);
                    chart.paintPriceLines(p);
                    chart.paintSeries(p);
                    chart.paintSupply(p);
                }
                std::vector<QColor> colours;
                for (Series series : chart.series())
                    colours.push_back(ColourOf(series));
                for (const PriceLine& line : ShortRunPriceLines(*record))
                    colours.push_back(ChartPainter::PriceLineColour(line));
                QImage scene(size, QImage::Format_RGB32);
                {
                    QPainter p(&scene);
                    chart.paint(p);
                }
                // What has no room without the overlay is named.
                const QStringList leftOut = chart.leftOutLabels();

                for (const std::optional<int>& marker : markers) {
                    ChartOverlay overlay{marker, {}, std::nullopt};
                    if (marker && kind == ChartKind::TotalCost)
                        overlay.guides = SlopeGuides(*record, *marker);
                    if (marker && kind == ChartKind::UnitCost)
                        overlay.shade = ProfitShadeAt(*record, *marker);
                    const QString at = where + QString(", marker %1").arg(marker ? QString::number(*marker) : "none");
                    QImage image = scene.copy();
                    {
                        QPainter p(&image);
                        chart.paintOverlay(p, overlay);
                    }
                    const std::vector<ChartLabel> labels = chart.labels(overlay);
                    for (std::size_t a = 0; a < labels.size(); ++a) {
                        const ChartLabel& label = labels[a];
                        const QString what = label.text + " at " + at;
                        if (!label.box) {
                            const QString told = label.kind == ChartLabel::Kind::SeriesName ? ReadoutName(Series(label.index))
                                               : label.kind == ChartLabel::Kind::BandName  ? PartName(label.index)
                                               : label.kind == ChartLabel::Kind::Supply    ? SupplyName()
                                                                                           : label.text;
                            if (!marker)
                                QVERIFY2(leftOut.contains(told), qPrintable(what));
                            const QStringList named = OverlayKind(label.kind) ? chart.leftOutOverlayTexts(overlay)
                                                                             : chart.leftOutLabels(overlay);
                            QVERIFY2(named.contains(told), qPrintable(what + ": not named"));
                            continue;
                        }
                        const QRectF box = *label.box;
                        QVERIFY2(whole.contains(box), qPrintable(what));
                        const bool name = label.kind == ChartLabel::Kind::SeriesName || label.kind == ChartLabel::Kind::BandName;
                        if (name)
                            QVERIFY2(box.left() >= plot.right(), qPrintable(what));
                        else
                            QVERIFY2(plot.contains(box), qPrintable(what));
                        for (std::size_t b = a + 1; b < labels.size(); ++b)
                            if (labels[b].box)
                                QVERIFY2(!Meet(box, *labels[b].box), qPrintable(what + " and " + labels[b].text));
                        for (const QRectF& dot : dots)
                            QVERIFY2(!Meet(box, dot), qPrintable(what + ": a key point's dot"));
                        if (marker) {
                            const double x = chart.mapping().x(*marker);
                            const double reach = chart.dotRadius() * 1.25;
                            QVERIFY2(box.right() < x - reach || box.left() > x + reach, qPrintable(what + ": the marker"));
                        }
                        // It may cross a line, never hide a stretch of one.
                        const QRect pixels = box.toAlignedRect();
                        for (const QColor& colour : colours) {
                            const int hidden = RunHidden(lines, pixels, colour);
                            QVERIFY2(hidden <= 2.5 * box.height() + 12,
                                     qPrintable(what + QString(": %1 pixels of a line").arg(hidden)));
                        }
                        // And its text is written there.
                        int written = 0;
                        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                            for (int x = pixels.left(); x <= pixels.right(); ++x)
                                written += image.rect().contains(x, y)
                                                   && NearColour(image.pixelColor(x, y), label.colour, 90)
                                               ? 1
                                               : 0;
                        QVERIFY2(written > 3, qPrintable(what + ": not written"));
                    }
                }
            }
}

void TestChartLabels::everyLabelLeftOutIsNamed_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<double>("points");
    for (const int capacity : {20, 32767})
        for (const double points : {9.0, 14.0})
            QTest::addRow("capacity %d, %g points", capacity, points) << capacity << points;
}

void TestChartLabels::everyLabelLeftOutIsNamed()
{
    // Whatever makes a label give way (the marker, the overlay's texts, a
    // small chart), one that finds no place is named: a key point's, the
    // decision's or a name under the charts, the overlay's own to a screen
    // reader. The starting values at a constant price of 200, on the charts
    // of a window of 1280 x 720 and 1920 x 1080 and of a page.
    QFETCH(int, capacity);
    QFETCH(double, points);
    const DesktopFont desktop(points);
    const auto record = Record([&](CalculationInputs& in) {
        in.profitMode = true;
        in.constantPrice = 200;
        in.capacity = capacity;
    });
    const QSize sizes[] = {{900, 170}, {1500, 290}, {1000, 420}};
    ChartLook look = Look(1);
    look.font = ChartFont();
    for (const QSize& size : sizes)
        for (const ChartKind kind : {ChartKind::TotalCost, ChartKind::UnitCost, ChartKind::Profit}) {
            const ChartPainter chart({kind, record, nullptr, false, KeyPointMarks(*record, kind), true, true}, look, size);
            for (const int marker : {1, 10, capacity / 2, capacity}) {
                ChartOverlay overlay{marker, {}, std::nullopt};
                if (kind == ChartKind::TotalCost)
                    overlay.guides = SlopeGuides(*record, marker);
                if (kind == ChartKind::UnitCost)
                    overlay.shade = ProfitShadeAt(*record, marker);
                const QStringList named = chart.leftOutLabels(overlay);
                const QStringList heard = chart.leftOutOverlayTexts(overlay);
                // A window's charts have room for the overlay's own texts,
                // but for a middle chart of 170 pixels in a large font: its
                // axis shows the decision, and its lines fill the plot.
                const bool crowded = kind == ChartKind::UnitCost && size.height() < 200 && points > 9;
                QVERIFY2(crowded || heard.isEmpty(), qPrintable(QString("%1 at %2 x %3, marker %4")
                                                         .arg(heard.join("; "))
                                                         .arg(size.width())
                                                         .arg(size.height())
                                                         .arg(marker)));
                for (const ChartLabel& label : chart.labels(overlay))
                    if (!label.box)
                        QVERIFY2((OverlayKind(label.kind) ? heard : named).contains(ToldAs(label)),
                                 qPrintable(QString("%1 at %2 x %3, chart %4, marker %5")
                                                .arg(label.text)
                                                .arg(size.width())
                                                .arg(size.height())
                                                .arg(int(kind))
                                                .arg(marker)));
            }
        }
}

void TestChartLabels::slopeNamesStandBesideTheirLines_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("points");
    // The total-cost chart of a handout's page and of windows of 1280 x 720 and 1920 x 1080.
    for (const int capacity : {20, 32767})
        for (const QSize& size : {QSize(640, 200), QSize(700, 230), QSize(900, 170), QSize(1500, 290)})
            for (const double points : {9.0, 14.0})
                QTest::addRow("capacity %d, %d x %d, %g points", capacity, size.width(), size.height(), points)
                    << capacity << size << points;
}

void TestChartLabels::slopeNamesStandBesideTheirLines()
{
    // "slope = AC" and "slope = MC" name their lines from beside them: they
    // hide none of the line they name, and the ray's name stands near the
    // ray, with nothing between. The starting values at a constant price of 200.
    QFETCH(int, capacity);
    QFETCH(QSize, size);
    QFETCH(double, points);
    const DesktopFont desktop(points);
    const auto record = Record([&](CalculationInputs& in) {
        in.profitMode = true;
        in.constantPrice = 200;
        in.capacity = capacity;
    });
    ChartLook look = Look(1);
    look.font = ChartFont();
    const ChartPainter chart({ChartKind::TotalCost, record, nullptr, false, {}, false, false}, look, size);
    for (const int marker : {10, capacity / 2}) {
        const ChartOverlay overlay{marker, SlopeGuides(*record, marker), std::nullopt};
        const std::vector<QRectF> names = chart.guideNameBoxes(overlay);
        QCOMPARE(names.size(), overlay.guides.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            const SlopeGuide& guide = overlay.guides[i];
            const QString what = QString("%1 at q = %2").arg(ChartPainter::GuideName(guide.series)).arg(marker);
            if (names[i].isEmpty())
                continue;
            QImage line(size, QImage::Format_RGB32);
            line.fill(Qt::white);
            {
                QPainter p(&line);
                p.setClipRect(chart.plotArea());
                chart.paintGuides(p, {guide});
            }
            const QRect box = names[i].toAlignedRect();
            int hidden = 0;
            double nearest = std::numeric_limits<double>::infinity();
            QPointF nearestAt;
            for (int y = 0; y < line.height(); ++y)
                for (int x = 0; x < line.width(); ++x)
                    if (qGray(line.pixel(x, y)) < 235) {
                        hidden += box.contains(x, y) ? 1 : 0;
                        const double dx = std::max({double(box.left() - x), 0.0, double(x - box.right())});
                        const double dy = std::max({double(box.top() - y), 0.0, double(y - box.bottom())});
                        if (std::hypot(dx, dy) < nearest) {
                            nearest = std::hypot(dx, dy);
                            nearestAt = QPointF(x, y);
                        }
                    }
            // No other text between the name and its line.
            const QRectF between = QRectF(names[i].center(), nearestAt).normalized().adjusted(-1, -1, 1, 1);
            for (const ChartLabel& other : chart.labels(overlay))
                if (other.box && *other.box != names[i])
                    QVERIFY2(!other.box->intersects(between), qPrintable(what + ": " + other.text + " between"));
            QVERIFY2(hidden == 0, qPrintable(what + QString(": %1 pixels of its line hidden").arg(hidden)));
            // The chord of marginal cost lies on the total, under the
            // marker: its name may stand further off where that is crowded.
            if (guide.series == Series::AverageCost)
                QVERIFY2(nearest <= 2 * names[i].height() + 6, qPrintable(what + QString(": %1 pixels from its line").arg(nearest)));
        }
    }
}

void TestChartLabels::labelsKeepOffTheLineAtZero_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("points");
    // The profit chart of windows of 1280 x 720 and 1920 x 1080, and of a page.
    for (const QSize& size : {QSize(703, 141), QSize(640, 130), QSize(900, 170), QSize(1500, 290), QSize(700, 230)})
        for (const double points : {9.0, 14.0})
            QTest::addRow("%d x %d, %g points", size.width(), size.height(), points) << size << points;
}

void TestChartLabels::labelsKeepOffTheLineAtZero()
{
    // The bold line where profit turns to loss is a drawn line like any
    // other: a key point's label may cross it, never lie along it ("break-even
    // from q = 2 to 17" once hid 200 pixels of it). The starting values at
    // constant prices of 200 and 500.
    QFETCH(QSize, size);
    QFETCH(double, points);
    const DesktopFont desktop(points);
    for (const double price : {200.0, 500.0}) {
    const auto record = Record([&](CalculationInputs& in) {
        in.profitMode = true;
        in.constantPrice = price;
    });
    ChartLook look = Look(1);
    look.font = ChartFont();
    const ChartPainter chart({ChartKind::Profit, record, nullptr, false, KeyPointMarks(*record, ChartKind::Profit)}, look, size);
    const double zero = chart.mapping().y(0);
    for (const std::optional<int> marker : {std::optional<int>(), std::optional<int>(10), std::optional<int>(1)})
        for (const ChartLabel& label : chart.labels({marker, {}, std::nullopt}))
            if (label.box && label.kind == ChartLabel::Kind::Mark)
                QVERIFY2(label.box->width() <= 3 * label.box->height()
                             || label.box->bottom() < zero - 1 || label.box->top() > zero + 1,
                         qPrintable(label.text + QString(" on the line at 0, at (%1, %2)").arg(label.box->left()).arg(label.box->top())));
    }
}

void TestChartLabels::namesInTheOrderOfTheirEnds_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("compared");
    for (const QSize& size : {QSize(703, 141), QSize(900, 170), QSize(1500, 290), QSize(700, 230)})
        for (const double points : {9.0, 14.0})
            for (const bool compared : {false, true})
                QTest::addRow("%d x %d, %g points%s", size.width(), size.height(), points, compared ? ", compared" : "")
                    << size << points << compared;
}

void TestChartLabels::namesInTheOrderOfTheirEnds()
{
    // The names in the right-hand margin stand in the order of the ends they
    // name, from the top, and a name with room beside its end stands there.
    // The starting values at a constant price of 200 (compared with a
    // price of 500), the averages and the decision on, the total split.
    QFETCH(QSize, size);
    QFETCH(double, points);
    QFETCH(bool, compared);
    const DesktopFont desktop(points);
    const auto record = Record([&](CalculationInputs& in) {
        in.profitMode = true;
        in.constantPrice = 200;
    });
    const auto previous = compared ? Record([](CalculationInputs& in) { in.profitMode = true; }) : nullptr;
    ChartLook look = Look(1);
    look.font = ChartFont();
    for (const ChartKind kind : {ChartKind::TotalCost, ChartKind::UnitCost, ChartKind::Profit}) {
        const ChartPainter chart({kind, record, previous, kind == ChartKind::TotalCost, {}, true, true}, look, size);
        std::vector<std::pair<double, QRectF>> ends;
        std::vector<double> anchors;
        for (const ChartLabel& label : chart.labels())
            if (label.box && label.kind == ChartLabel::Kind::SeriesName) {
                if (const auto value = ValueAt(record->tables, Series(label.index), record->capacity()))
                    ends.emplace_back(chart.mapping().y(*value), *label.box);
            } else if (label.box && label.kind == ChartLabel::Kind::BandName) {
                const auto bands = PartBandsAt(*record, record->capacity());
                QVERIFY(bands);
                ends.emplace_back(chart.mapping().y((bands->edges[label.index - 1] + bands->edges[label.index]) / 2), *label.box);
            }
        if (ends.size() < 2)
            continue;
        std::stable_sort(ends.begin(), ends.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const QString where = QString("chart %1").arg(int(kind));
        for (std::size_t i = 0; i < ends.size(); ++i) {
            if (i > 0)
                QVERIFY2(ends[i].second.top() >= ends[i - 1].second.top(), qPrintable(where + ": out of order"));
            const double room = ends[i].second.height() + 2;
            const bool alone = (i == 0 || ends[i].first - ends[i - 1].first >= 2 * room)
                            && (i + 1 == ends.size() || ends[i + 1].first - ends[i].first >= 2 * room)
                            && ends[i].first > chart.plotArea().top() + room
                            && ends[i].first < chart.plotArea().bottom() - 2 * room;
            if (alone)
                QVERIFY2(std::abs(ends[i].second.center().y() - ends[i].first) <= 1,
                         qPrintable(where + QString(": a name %1 pixels from its end").arg(ends[i].second.center().y() - ends[i].first)));
        }
    }
}

QTEST_MAIN(TestChartLabels)
#include "tst_chart_labels.moc"
