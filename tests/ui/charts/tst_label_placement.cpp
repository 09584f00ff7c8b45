// Label placement as a plain function of rectangles.

#include "ui/charts/label_placement.h"

#include <QTest>

using namespace tallivo;

Q_DECLARE_METATYPE(std::vector<tallivo::WantedLabel>)
Q_DECLARE_METATYPE(tallivo::LabelObstacles)
Q_DECLARE_METATYPE(tallivo::LabelSide)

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
    void crossingALineButNeverAlongIt();
    void spacingKeptFromEverything_data();
    void spacingKeptFromEverything();
    void askedSidesAreKept_data();
    void askedSidesAreKept();
    void slidesAlongItsSide();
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
        << LabelObstacles{{QRectF(100, 60, 200, 30)}, {{200, 4}}, {}} << 2;
    QTest::addRow("a text over the whole top")
        << std::vector<WantedLabel>{At(50, 30), At(350, 30)} << LabelObstacles{{QRectF(0, 0, 400, 40)}, {}, {}} << 2;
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
    const auto covered = PlaceLabels(std::vector{At(200, 100)}, {{QRectF(0, 0, 400, 200)}, {}, {}}, Area);
    QVERIFY(!covered[0]);
    const auto crossed = PlaceLabels(std::vector{At(200, 100, 0, QSizeF(390, 14))}, {{}, {{200, 2}}, {}}, Area);
    QVERIFY(!crossed[0]);
}

void TestLabelPlacement::seriesLinesAvoidedWhereTheyCanBe()
{
    // A line rising through the point to the upper right, in small pieces,
    // as the painter gives a series: the label goes where it hides none of it.
    std::vector<LinePiece> line;
    for (int x = 0; x < 400; x += 4)
        line.push_back({QRectF(x, 200 - x / 2.0 - 2, 4, 4), 4.5});
    const auto beside = PlaceLabels(std::vector{At(200, 100)}, {{}, {}, line}, Area);
    QVERIFY(beside[0]);
    for (const LinePiece& piece : line)
        QVERIFY(!beside[0]->intersects(piece.box));
    QVERIFY(beside[0]->left() >= 200 - 5 - 80 && beside[0]->right() <= 200 + 5 + 80);
}

void TestLabelPlacement::crossingALineButNeverAlongIt()
{
    // A horizontal line through the point, and upright lines every 30
    // pixels: every place near the point hides some of them.
    std::vector<LinePiece> lines;
    for (int x = 0; x < 400; x += 6)
        lines.push_back({QRectF(x, 99, 6, 2), 6});
    for (int x = 15; x < 400; x += 30)
        for (int y = 0; y < 200; y += 6)
            lines.push_back({QRectF(x - 1, y, 2, 6), 6});
    const LabelObstacles crossed{{}, {}, lines};
    const auto hidden = [&](const QRectF& box) {
        double length = 0;
        for (const LinePiece& piece : lines)
            if (box.adjusted(-1, -1, 1, 1).intersects(piece.box))
                length += piece.length;
        return length;
    };
    // Nothing hidden allowed: left out.
    QVERIFY(!PlaceLabels(std::vector{At(200, 100)}, crossed, Area)[0]);
    // Some allowed: crossing upright lines, above or below the horizontal
    // one, never along it.
    WantedLabel crossing = At(200, 100);
    crossing.mayHide = 80;
    const auto placed = PlaceLabels(std::vector{crossing}, crossed, Area);
    QVERIFY(placed[0]);
    QVERIFY2(hidden(*placed[0]) <= 80, qPrintable(QString::number(hidden(*placed[0]))));
    QVERIFY(placed[0]->bottom() < 99 || placed[0]->top() > 101);
    // Of the places allowed, the one hiding least.
    for (LabelSide side : AllLabelSides()) {
        WantedLabel one = crossing;
        one.sides = {side};
        if (const auto other = PlaceLabels(std::vector{one}, crossed, Area)[0])
            QVERIFY(hidden(*placed[0]) <= hidden(*other));
    }
    // A label along the horizontal line only: too much of it, left out.
    WantedLabel along = crossing;
    along.sides = {LabelSide::Right, LabelSide::Left};
    QVERIFY(!PlaceLabels(std::vector{along}, crossed, Area)[0]);
}

void TestLabelPlacement::spacingKeptFromEverything_data()
{
    QTest::addColumn<QRectF>("obstacle");
    QTest::addColumn<QPointF>("anchor");

    // Each obstacle stands where the first place of the label would be,
    // or just beside it.
    QTest::addRow("an obstacle above") << QRectF(100, 60, 200, 20) << QPointF(200, 100);
    QTest::addRow("an obstacle just above the first place") << QRectF(150, 60, 100, 18) << QPointF(200, 100);
    QTest::addRow("an obstacle below") << QRectF(100, 106, 200, 20) << QPointF(200, 100);
    QTest::addRow("an obstacle to the right") << QRectF(206, 40, 60, 120) << QPointF(200, 100);
    QTest::addRow("an obstacle to the left") << QRectF(120, 40, 74, 120) << QPointF(200, 100);
}

void TestLabelPlacement::spacingKeptFromEverything()
{
    QFETCH(QRectF, obstacle);
    QFETCH(QPointF, anchor);

    // A label beside an obstacle and a marker's line, and another label on
    // the same point: at least the spacing from each, on every side.
    constexpr double spacing = 3;
    const LabelObstacles obstacles{{obstacle}, {{anchor.x() + 140, 2}}, {}};
    const std::vector<WantedLabel> wanted{At(anchor.x(), anchor.y()), At(anchor.x(), anchor.y())};
    const auto boxes = PlaceLabels(wanted, obstacles, Area, spacing);
    const auto apart = [](const QRectF& a, const QRectF& b) {
        return std::max({b.left() - a.right(), a.left() - b.right(), b.top() - a.bottom(), a.top() - b.bottom()});
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QVERIFY(boxes[i]);
        QVERIFY2(apart(*boxes[i], obstacle) >= spacing, qPrintable(QString::number(apart(*boxes[i], obstacle))));
        const double line = anchor.x() + 140;
        QVERIFY(boxes[i]->right() + spacing <= line - 2 || boxes[i]->left() - spacing >= line + 2);
    }
    QVERIFY(apart(*boxes[0], *boxes[1]) >= spacing);
}

void TestLabelPlacement::askedSidesAreKept_data()
{
    QTest::addColumn<LabelSide>("side");
    QTest::addRow("above right") << LabelSide::AboveRight;
    QTest::addRow("above left") << LabelSide::AboveLeft;
    QTest::addRow("below right") << LabelSide::BelowRight;
    QTest::addRow("below left") << LabelSide::BelowLeft;
    QTest::addRow("above") << LabelSide::Above;
    QTest::addRow("below") << LabelSide::Below;
    QTest::addRow("right") << LabelSide::Right;
    QTest::addRow("left") << LabelSide::Left;
}

void TestLabelPlacement::askedSidesAreKept()
{
    QFETCH(LabelSide, side);

    // On that side of the anchor, at the gap or further, wherever it is
    // moved, slid or stepped to; or left out.
    const bool above = side == LabelSide::AboveRight || side == LabelSide::AboveLeft || side == LabelSide::Above;
    const bool below = side == LabelSide::BelowRight || side == LabelSide::BelowLeft || side == LabelSide::Below;
    const auto onItsSide = [&](const WantedLabel& label, const QRectF& box) {
        const QPointF a = label.anchor;
        if (above)
            return box.bottom() <= a.y() - label.gap;
        if (below)
            return box.top() >= a.y() + label.gap;
        if (side == LabelSide::Right)
            return box.left() >= a.x() + label.gap;
        return box.right() <= a.x() - label.gap;
    };
    // Free, then with its first places taken, then near each edge, and with
    // slides along its side.
    const std::vector<QRectF> taken{QRectF(90, 70, 120, 60)};
    for (const QPointF& anchor : {QPointF(200, 100), QPointF(100, 100), QPointF(395, 100), QPointF(5, 100),
                                  QPointF(200, 3), QPointF(200, 197), QPointF(200, 130)})
        for (const int slides : {0, 4})
            for (const bool crowded : {false, true}) {
                WantedLabel label = At(anchor.x(), anchor.y());
                label.sides = {side};
                label.slides = slides;
                const LabelObstacles obstacles{crowded ? taken : std::vector<QRectF>{}, {}, {}};
                const auto box = PlaceLabels(std::vector{label}, obstacles, Area)[0];
                if (box)
                    QVERIFY2(onItsSide(label, *box), qPrintable(QString("at %1, %2: %3, %4")
                                                                    .arg(anchor.x())
                                                                    .arg(anchor.y())
                                                                    .arg(box->left())
                                                                    .arg(box->top())));
            }
    // Below a point at the bottom of the area there is no room: left out.
    WantedLabel low = At(200, 195);
    low.sides = {LabelSide::Below};
    if (below)
        QVERIFY(!PlaceLabels(std::vector{low}, {}, Area)[0]);
}

void TestLabelPlacement::slidesAlongItsSide()
{
    // A name above a line's right-hand end, the end taken: it slides left
    // along the line, staying just above it, rather than go below or away.
    WantedLabel name{.anchor = QPointF(390, 100), .size = Text, .gap = 2, .sides = {LabelSide::AboveLeft},
                     .slides = 5, .mostSteps = 0};
    const LabelObstacles end{{QRectF(300, 70, 90, 25)}, {}, {}};
    const auto box = PlaceLabels(std::vector{name}, end, Area)[0];
    QVERIFY(box);
    QCOMPARE(box->bottom(), 98.0);
    QVERIFY(box->right() < 300);
    // The nearest free place along, by quarters of its length and spacing.
    QCOMPARE(box->right(), 390 - 2 - 5 * 81.0 / 4);
    // Without slides it has nowhere to go.
    name.slides = 0;
    QVERIFY(!PlaceLabels(std::vector{name}, end, Area)[0]);
}

QTEST_APPLESS_MAIN(TestLabelPlacement)
#include "tst_label_placement.moc"
