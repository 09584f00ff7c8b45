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
    void aChartsShareAndAScrollingText_data();
    void aChartsShareAndAScrollingText();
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

// A chart that keeps a part of the whole height.
StackPart SharingChart(double share)
{
    StackPart part = Chart();
    part.share = share;
    return part;
}

// A text of bands `band` high that may scroll down to one of them.
StackPart Scrolling(double height, double band)
{
    StackPart part = Text(height);
    part.least = band;
    part.step = band;
    return part;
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

void TestStackLayout::aChartsShareAndAScrollingText_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<QList<double>>("heights");
    // A caption of 20, three charts of 60 at least, the middle one keeping
    // 45 % of the height, and a readout of four bands of 30; 10 between parts.
    const Parts parts{Text(20), Chart(), SharingChart(0.45), Chart(), Scrolling(120, 30)};
    QTest::addRow("room for all") << 1000.0 << QList<double>{20, 185, 450, 185, 120};
    QTest::addRow("the readout whole, the others share the rest")
        << 700.0 << QList<double>{20, 103, 315, 102, 120};
    // The middle chart keeps its share; the readout is given what is left,
    // in whole bands, before the other charts grow past their least.
    QTest::addRow("the readout scrolls before the middle chart shrinks")
        << 520.0 << QList<double>{20, 68, 234, 68, 90};
    QTest::addRow("one band") << 400.0 << QList<double>{20, 65, 180, 65, 30};
    // Lower still, the middle chart takes what is left over the least.
    QTest::addRow("the share not met") << 300.0 << QList<double>{20, 60, 90, 60, 30};
    QTest::addRow("everything at its least") << 250.0 << QList<double>{20, 60, 60, 60, 30};
}

void TestStackLayout::aChartsShareAndAScrollingText()
{
    QFETCH(double, height);
    QFETCH(QList<double>, heights);
    const Parts parts{Text(20), Chart(), SharingChart(0.45), Chart(), Scrolling(120, 30)};
    const StackGeometry geometry = LayOutStack(parts, QSizeF(100, height), 10, 60);
    QList<double> given;
    for (const QRectF& rect : geometry.rects)
        given << rect.height();
    QCOMPARE(given, heights);
    // The least: every chart at its least and the readout at one band, not the share.
    QCOMPARE(geometry.minimumHeight, 20 + 3 * 60 + 30 + 4 * 10.0);
}

QTEST_MAIN(TestStackLayout)
#include "tst_stack_layout.moc"
