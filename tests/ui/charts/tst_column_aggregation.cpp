/*
 * Checks two ways of drawing a long series with fewer points: AggregatePerColumn, which thins
 * values by column, and SimplifyPolyline, which drops points of a line within a tolerance. Each
 * test builds its data in memory, calls one of them and inspects the returned points, so the tests
 * share no state. Values turns an array into the function of an index that AggregatePerColumn
 * reads, and DistanceToSegment measures how far a simplified line strays from its original points.
 */
#include "ui/charts/column_aggregation.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace tallivo;

namespace {

// values[0], values[stride], ... as a series.
auto Values(const double* values, int stride)
{
    // Captures the pointer, not the values, so the array has to outlive the returned function.
    return [=](int i) { return values[i * stride]; };
}

} // namespace

class TestColumnAggregation : public QObject {
    Q_OBJECT

private slots:
    void keepsEveryValueWhenFew();
    void keepsExtremesOfEachColumn();
    void blanksStayGaps();
    void readsOneSeriesOfMany();
    void simplifiedLineStaysWithinTolerance();
};

void TestColumnAggregation::keepsEveryValueWhenFew()
{
    const std::vector<double> values{3, 1, 4, 1, 5};
    const QList<QPointF> points = AggregatePerColumn(Values(values.data(), 1), 5, 100);
    QCOMPARE(points.size(), 5);
    QCOMPARE(points[2], QPointF(2, 4));
}

void TestColumnAggregation::keepsExtremesOfEachColumn()
{
    // 1,000 values into 10 columns: each column keeps its first, lowest, highest and last value.
    std::vector<double> values(1000);
    // The sine repeats about every 126 samples, and the spike lifts sample 437 to about 514, far
    // above the sine's 100.
    for (int i = 0; i < 1000; ++i)
        values[i] = std::sin(i * 0.05) * 100 + (i == 437 ? 500 : 0);
    const QList<QPointF> points = AggregatePerColumn(Values(values.data(), 1), 1000, 10);
    QVERIFY(points.size() <= 40);
    QCOMPARE(points.front(), QPointF(0, values[0]));
    QCOMPARE(points.back(), QPointF(999, values[999]));
    QVERIFY(points.contains(QPointF(437, values[437])));
    // Strictly rising x means that a sample which is, say, both first and lowest in its column
    // appears once.
    for (int i = 1; i < points.size(); ++i)
        QVERIFY(points[i].x() > points[i - 1].x());
    double highest = -1e9, lowest = 1e9;
    for (const QPointF& p : points) {
        highest = std::max(highest, p.y());
        lowest = std::min(lowest, p.y());
    }
    QCOMPARE(highest, *std::max_element(values.begin(), values.end()));
    QCOMPARE(lowest, *std::min_element(values.begin(), values.end()));
}

void TestColumnAggregation::blanksStayGaps()
{
    const double nan = std::nan("");
    std::vector<double> values(100, 1.0);
    values[0] = nan;
    for (int i = 40; i < 60; ++i)
        values[i] = nan;
    values[99] = nan;
    for (int columns : {200, 10}) {
        const QList<QPointF> points = AggregatePerColumn(Values(values.data(), 1), 100, columns);
        int gaps = 0;
        for (const QPointF& p : points)
            gaps += std::isnan(p.y()) ? 1 : 0;
        // The 22 blanks form three runs, at 0, 40 to 59 and 99. Each run has to come back as a
        // single NaN point, with more columns than values as well as with fewer.
        QCOMPARE(gaps, 3);
        QVERIFY(std::isnan(points.front().y()));
        QVERIFY(std::isnan(points.back().y()));
        for (const QPointF& p : points)
            QVERIFY(std::isnan(p.y()) || p.y() == 1.0);
    }
}

void TestColumnAggregation::readsOneSeriesOfMany()
{
    // Row-major cells of two series: the stride picks the second.
    const std::vector<double> cells{1, 10, 2, 20, 3, 30};
    const QList<QPointF> points = AggregatePerColumn(Values(cells.data() + 1, 2), 3, 100);
    QCOMPARE(points, (QList<QPointF>{{0, 10}, {1, 20}, {2, 30}}));
}

namespace {

double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length = QPointF::dotProduct(d, d);
    // Here length is the squared length. Clamping keeps the nearest point on the segment: for a =
    // (0, 0), b = (10, 0) and p = (13, 4), t is 130 / 100, cut to 1, and the distance is 5. When
    // both ends coincide, t is 0 to avoid dividing by zero.
    const double t = length == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, d) / length, 0.0, 1.0);
    const QPointF nearest = a + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

} // namespace

void TestColumnAggregation::simplifiedLineStaysWithinTolerance()
{
    // A straight line needs its two ends only.
    QPolygonF straight;
    for (int i = 0; i <= 1000; ++i)
        straight << QPointF(i, 3 + 0.5 * i);
    QCOMPARE(SimplifyPolyline(straight, 0.25), (QPolygonF{{0, 3}, {1000, 503}}));

    // A corner and a sharp spike are kept; a curve keeps enough points that
    // no original point is farther than the tolerance from what is drawn.
    QPolygonF curve;
    // At i = 700 the spike reaches 266.5, with neighbours near 226.5.
    for (int i = 0; i <= 1400; ++i)
        curve << QPointF(i, 300 - 0.00015 * i * i + (i == 700 ? 40 : 0));
    const QPolygonF kept = SimplifyPolyline(curve, 0.25);
    QVERIFY(kept.size() < 200);
    QVERIFY(kept.contains(QPointF(700, 300 - 0.00015 * 700 * 700 + 40)));
    QCOMPARE(kept.front(), curve.front());
    QCOMPARE(kept.back(), curve.back());
    qsizetype segment = 0;
    for (const QPointF& point : curve) {
        // Both lists run by rising x, so the segment only moves forward. The bound keeps segment +
        // 1 from passing the last kept point.
        while (segment + 1 < kept.size() - 1 && point.x() > kept[segment + 1].x())
            ++segment;
        // The 1e-9 leaves room for rounding.
        QVERIFY2(DistanceToSegment(point, kept[segment], kept[segment + 1]) <= 0.25 + 1e-9,
                 qPrintable(QString("x = %1").arg(point.x())));
    }
}

QTEST_APPLESS_MAIN(TestColumnAggregation)
#include "tst_column_aggregation.moc"
