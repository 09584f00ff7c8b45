// The one layout of the chart stack: texts at their heights, charts sharing
// the rest, hidden parts with or without their room, the least height.

#include "ui/charts/stack_layout.h"

#include <QApplication>
#include <QFont>
#include <QTest>

using namespace tallivo;

using Parts = std::vector<StackPart>;
Q_DECLARE_METATYPE(Parts)

class TestStackLayout : public QObject {
    Q_OBJECT

private slots:
    void layOut_data();
    void layOut();
    void chartsFillWhatTheTextsLeave_data();
    void chartsFillWhatTheTextsLeave();
    void wrappedTextsGrowAsTheWidthShrinks();
};

namespace {

StackPart Text(double height, bool shown = true, bool keepsRoom = false)
{
    return {StackPart::Kind::Text, shown, keepsRoom, height};
}

StackPart Chart(bool shown = true, bool keepsRoom = false)
{
    return {StackPart::Kind::Chart, shown, keepsRoom, 0};
}

} // namespace

void TestStackLayout::layOut_data()
{
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<double>("minimumChart");
    QTest::addColumn<QList<QRectF>>("rects");
    QTest::addColumn<double>("minimumHeight");
    // 300 high, 100 wide, 10 between parts.
    QTest::addRow("two captions and charts")
        << Parts{Text(20), Chart(), Text(30), Chart()} << 0.0
        << QList<QRectF>{{0, 0, 100, 20}, {0, 30, 100, 110}, {0, 150, 100, 30}, {0, 190, 100, 110}} << 80.0;
    QTest::addRow("a hidden chart gives its room away")
        << Parts{Text(20), Chart(), Text(20, false), Chart(false)} << 0.0
        << QList<QRectF>{{0, 0, 100, 20}, {0, 30, 100, 270}, {}, {}} << 30.0;
    QTest::addRow("a hidden chart keeping its room")
        << Parts{Text(20), Chart(), Text(20, false, true), Chart(false, true)} << 0.0
        << QList<QRectF>{{0, 0, 100, 20}, {0, 30, 100, 115}, {}, {}} << 70.0;
    QTest::addRow("charts never lower than their least")
        << Parts{Text(200), Chart(), Chart()} << 60.0
        << QList<QRectF>{{0, 0, 100, 200}, {0, 210, 100, 60}, {0, 280, 100, 60}} << 340.0;
    QTest::addRow("texts alone") << Parts{Text(12), Text(0, false), Text(14)} << 0.0
                                 << QList<QRectF>{{0, 0, 100, 12}, {}, {0, 22, 100, 14}} << 36.0;
}

void TestStackLayout::layOut()
{
    QFETCH(Parts, parts);
    QFETCH(double, minimumChart);
    QFETCH(QList<QRectF>, rects);
    QFETCH(double, minimumHeight);
    const StackGeometry geometry = LayOutStack(parts, QSizeF(100, 300), 10, minimumChart);
    QCOMPARE(QList<QRectF>(geometry.rects.begin(), geometry.rects.end()), rects);
    QCOMPARE(geometry.minimumHeight, minimumHeight);
}

void TestStackLayout::chartsFillWhatTheTextsLeave_data()
{
    QTest::addColumn<double>("height");
    for (const double height : {301.0, 302.0, 457.0, 1080.0})
        QTest::addRow("%g high", height) << height;
}

void TestStackLayout::chartsFillWhatTheTextsLeave()
{
    QFETCH(double, height);
    const Parts parts{Text(17), Chart(), Text(17), Chart(), Text(17), Chart(), Text(40)};
    const StackGeometry geometry = LayOutStack(parts, QSizeF(640, height), 3);
    // Whole pixels, one under the other, ending at the bottom; the charts
    // differ by a pixel at most.
    double y = 0;
    double lowest = height;
    double highest = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const QRectF& rect = geometry.rects[i];
        QCOMPARE(rect.top(), y);
        QCOMPARE(rect.height(), std::round(rect.height()));
        if (parts[i].kind == StackPart::Kind::Chart) {
            lowest = std::min(lowest, rect.height());
            highest = std::max(highest, rect.height());
        } else {
            QCOMPARE(rect.height(), parts[i].height);
        }
        y = rect.bottom() + 3;
    }
    QCOMPARE(geometry.rects.back().bottom(), height);
    QVERIFY(highest - lowest <= 1);
}

void TestStackLayout::wrappedTextsGrowAsTheWidthShrinks()
{
    const QFont font(QStringLiteral("Liberation Serif"), 11);
    const QString caption = QStringLiteral("Demand curve (blue), average (red) and marginal costs (green), marginal "
                                           "revenue (yellow)");
    const double oneLine = TextHeight(font, caption, 2000, true);
    QCOMPARE(TextHeight(font, caption, 2000, false), oneLine);
    QVERIFY(TextHeight(font, caption, 200, true) >= 3 * oneLine - 1);
    QCOMPARE(TextHeight(font, caption, 200, false), oneLine);
}

QTEST_MAIN(TestStackLayout)
#include "tst_stack_layout.moc"
