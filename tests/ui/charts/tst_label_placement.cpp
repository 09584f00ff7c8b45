// Label placement as a plain function of rectangles.

#include "ui/charts/label_placement.h"

#include <QTest>

using namespace tallivo;

Q_DECLARE_METATYPE(std::vector<tallivo::WantedLabel>)
Q_DECLARE_METATYPE(tallivo::LabelObstacles)

namespace {

const QRectF Area(0, 0, 400, 200);
const QSizeF Text(80, 14);

WantedLabel At(double x, double y, int priority = 0, QSizeF size = Text)
{
    return {QPointF(x, y), size, 5, AllLabelSides(), priority};
}

} // namespace

class TestLabelPlacement : public QObject {
    Q_OBJECT

private slots:
    void placedBoxesKeepClear_data();
    void placedBoxesKeepClear();
    void preferredSideFirst();
    void priorityGetsThePlace();
    void leftOutWithoutRoom();
    void seriesLinesAvoidedWhereTheyCanBe();
};

void TestLabelPlacement::placedBoxesKeepClear_data()
{
    QTest::addColumn<std::vector<WantedLabel>>("wanted");
    QTest::addColumn<LabelObstacles>("obstacles");
    QTest::addColumn<int>("placed");

    // Twenty-one labels on one point: as many as the room near it holds.
    std::vector<WantedLabel> pile(21, At(200, 100));
    QTest::addRow("many on one point") << pile << LabelObstacles{} << 16;
    // A row of points one pixel apart, as at a capacity of 32,767.
    std::vector<WantedLabel> row;
    for (int i = 0; i < 6; ++i)
        row.push_back(At(300 + i, 60));
    QTest::addRow("points a pixel apart") << row << LabelObstacles{} << 6;
    QTest::addRow("at the left and right edges")
        << std::vector<WantedLabel>{At(0, 100), At(400, 100), At(0, 0), At(400, 200)} << LabelObstacles{} << 4;
    // A marker's line through the point and a fixed text above it.
    QTest::addRow("the marker on the point, a text above")
        << std::vector<WantedLabel>{At(200, 100), At(200, 100)}
        << LabelObstacles{{QRectF(100, 60, 200, 30)}, {{200, 4}}} << 2;
    QTest::addRow("a text over the whole top")
        << std::vector<WantedLabel>{At(50, 30), At(350, 30)} << LabelObstacles{{QRectF(0, 0, 400, 40)}, {}} << 2;
}

void TestLabelPlacement::placedBoxesKeepClear()
{
    QFETCH(std::vector<WantedLabel>, wanted);
    QFETCH(LabelObstacles, obstacles);
    QFETCH(int, placed);

    const auto boxes = PlaceLabels(wanted, obstacles, Area);
    QCOMPARE(boxes.size(), wanted.size());
    int count = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i])
            continue;
        ++count;
        const QRectF box = *boxes[i];
        QCOMPARE(box.size(), wanted[i].size);
        QVERIFY(Area.contains(box));
        // Clear of its own point: beside it, never over it.
        QVERIFY(!box.adjusted(-4, -4, 4, 4).contains(wanted[i].anchor));
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            QVERIFY2(!boxes[j] || !box.intersects(*boxes[j]), qPrintable(QString("%1 and %2").arg(i).arg(j)));
        for (const QRectF& obstacle : obstacles.boxes)
            QVERIFY(!box.intersects(obstacle));
        for (const VerticalLine& line : obstacles.lines)
            QVERIFY(box.right() < line.x - line.halfWidth || box.left() > line.x + line.halfWidth);
        // Near enough to be read as its point's.
        const QPointF centre = box.center();
        QVERIFY(std::abs(centre.x() - wanted[i].anchor.x()) < 3 * Text.width());
        QVERIFY(std::abs(centre.y() - wanted[i].anchor.y()) < 6 * Text.height());
    }
    QCOMPARE(count, placed);
}

void TestLabelPlacement::preferredSideFirst()
{
    // Above and to the right where there is room, the gap from the point.
    const auto free = PlaceLabels(std::vector{At(100, 100)}, {}, Area);
    QCOMPARE(*free[0], QRectF(105, 100 - 5 - 14, 80, 14));
    // At the right edge, to the left; at the top, below.
    const auto right = PlaceLabels(std::vector{At(390, 100)}, {}, Area);
    QCOMPARE(right[0]->right(), 390 - 5.0);
    const auto top = PlaceLabels(std::vector{At(100, 5)}, {}, Area);
    QCOMPARE(top[0]->top(), 5 + 5.0);
    // Sides of one's own, in one's own order.
    WantedLabel left = At(200, 100);
    left.sides = {LabelSide::Left, LabelSide::Right};
    QCOMPARE(*PlaceLabels(std::vector{left}, {}, Area)[0], QRectF(200 - 5 - 80, 100 - 7, 80, 14));
}

void TestLabelPlacement::priorityGetsThePlace()
{
    // Two labels on one point: the higher priority takes the preferred side,
    // whatever the order they come in; equal ones go in their order.
    const auto boxes = PlaceLabels(std::vector{At(100, 100, 0), At(100, 100, 5)}, {}, Area);
    QCOMPARE(*boxes[1], QRectF(105, 81, 80, 14));
    QVERIFY(boxes[0]->right() <= 95);
    const auto equal = PlaceLabels(std::vector{At(100, 100), At(100, 100)}, {}, Area);
    QCOMPARE(*equal[0], QRectF(105, 81, 80, 14));
}

void TestLabelPlacement::leftOutWithoutRoom()
{
    // Wider than the area, or with every place taken: left out, and the
    // others are still placed.
    const auto wide = PlaceLabels(std::vector{At(200, 100, 0, QSizeF(500, 14)), At(200, 100)}, {}, Area);
    QVERIFY(!wide[0]);
    QVERIFY(wide[1]);
    const auto covered = PlaceLabels(std::vector{At(200, 100)}, {{QRectF(0, 0, 400, 200)}, {}}, Area);
    QVERIFY(!covered[0]);
    const auto crossed = PlaceLabels(std::vector{At(200, 100, 0, QSizeF(390, 14))}, {{}, {{200, 2}}}, Area);
    QVERIFY(!crossed[0]);
}

void TestLabelPlacement::seriesLinesAvoidedWhereTheyCanBe()
{
    // A line rising through the point to the upper right, in small pieces,
    // as the painter gives a series: the label goes where it hides none of it.
    LabelObstacles line;
    for (int x = 0; x < 400; x += 4)
        line.preferClear.push_back(QRectF(x, 200 - x / 2.0 - 2, 4, 4));
    const auto beside = PlaceLabels(std::vector{At(200, 100)}, line, Area);
    QVERIFY(beside[0]);
    for (const QRectF& piece : line.preferClear)
        QVERIFY(!beside[0]->intersects(piece));
    QVERIFY(beside[0]->left() >= 200 - 5 - 80 && beside[0]->right() <= 200 + 5 + 80);
    // Covered all over: the first place all the same.
    const LabelObstacles everywhere{{}, {}, {QRectF(Area)}};
    QCOMPARE(*PlaceLabels(std::vector{At(100, 100)}, everywhere, Area)[0], QRectF(105, 81, 80, 14));
}

QTEST_APPLESS_MAIN(TestLabelPlacement)
#include "tst_label_placement.moc"
