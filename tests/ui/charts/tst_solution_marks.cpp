// A question's solution drawn on the charts: its lines and rings where the
// charts' own scales put them, in an ink of their own, labelled clear of the
// rest, held by a fitted axis, and painted everywhere the stack is painted.

#include "chart_reading.h"
#include "locale_run.h"
#include "model/calculation.h"
#include "model/practice_exercise.h"
#include "pdf_reading.h"
#include "starting_values.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/charts/key_point_marks.h"
#include "ui/main/handout.h"

#include <QApplication>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace tallivo;
using namespace tallivo::testing;

Q_DECLARE_METATYPE(QuestionPlan)
Q_DECLARE_METATYPE(PracticeChart)
Q_DECLARE_METATYPE(SolutionMark::Shape)

namespace {

// The class's firm at capacity 30 and a constant price of 60.
PracticeFirm ClassFirm()
{
    return {ClassFirmInputs(30).texts, 30, false};
}

Question Asked(const QuestionPlan& plan)
{
    const auto question = MakeQuestion(ClassFirm(), plan);
    if (!question)
        qFatal("unexpected failure: %s", qPrintable(question.error().message));
    return *question;
}

const QuestionPlan ShutdownAsked{.kind = QuestionKind::ShutdownPrice};
const QuestionPlan BestAsked{.kind = QuestionKind::BestQuantity};
const QuestionPlan LowestAverageAsked{.kind = QuestionKind::LowestAverageCost};
const QuestionPlan TotalAt10{.kind = QuestionKind::ValueAt, .measure = PracticeMeasure::TotalCost, .quantity = 10};
const QuestionPlan ProfitAt12{.kind = QuestionKind::ValueAt, .measure = PracticeMeasure::Profit, .quantity = 12};
const QuestionPlan VerdictAt45{.kind = QuestionKind::Verdict, .price = "45"};

// A stack of its own, shown, with a question's calculation and the view it needs.
struct ShownStack {
    ChartStack stack;
    explicit ShownStack(const Question& question, QSize size = QSize(1000, 900))
    {
        stack.resize(size);
        stack.show();
        if (!QTest::qWaitForWindowExposed(&stack))
            qFatal("the stack was not shown");
        Lesson::View view;
        view.averageVariableAndFixedCost = question.needsAverageVariableCost;
        stack.document()->setView(view);
        show(question.inputs);
    }
    void show(const CalculationInputs& inputs)
    {
        auto calculation = Calculate(inputs);
        if (!calculation)
            qFatal("unexpected failure: %s", qPrintable(calculation.error().message));
        stack.showCalculation(*calculation);
    }
    CostChart* chartOf(PracticeChart chart) const
    {
        return chart == PracticeChart::TotalCost ? stack.MSChart1
             : chart == PracticeChart::UnitCost  ? stack.MSChart2
                                                 : stack.MSChart3;
    }
};

QColor Ink(const CostChart* chart)
{
    return ChartPainter::SolutionColour(chart->look().palette);
}

// Near enough to the ink to be its own pixels: no grey of antialiased black
// text, and no series' colour, comes this near.
bool InkPixel(const QImage& image, int x, int y, const QColor& ink)
{
    return NearColour(image.pixelColor(x, y), ink, 20);
}

int InkPixelsIn(const QImage& image, const QRect& where, const QColor& ink)
{
    int found = 0;
    const QRect inside = where & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            found += InkPixel(image, x, y, ink) ? 1 : 0;
    return found;
}

// A pixel of the ink blended with the white under it, as the edges of a
// letter are: tinted as the ink is, where black's blends stay grey and no
// series' colour is tinted so.
bool InkTinted(const QColor& pixel)
{
    return pixel.blue() - pixel.red() >= 15 && std::abs(pixel.green() - pixel.blue()) <= 25 && pixel.red() <= 160;
}

int InkTintedIn(const QImage& image, const QRect& where)
{
    int found = 0;
    const QRect inside = where & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            found += InkTinted(image.pixelColor(x, y)) ? 1 : 0;
    return found;
}

QRect Around(const QPointF& centre, double radius)
{
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius).toAlignedRect();
}

// Where a chart may draw its solution: each mark's line or ring, its label's
// box, the arrows at the plot's edges.
std::vector<QRect> SolutionPlaces(const CostChart* chart)
{
    const ChartPainter& painter = chart->painter();
    const PlotMapping& map = painter.mapping();
    const QRectF area = painter.plotArea();
    const double reach = painter.solutionWidth() + 1;
    std::vector<QRect> places;
    for (const SolutionMark& mark : chart->scene().solution) {
        if (mark.shape == SolutionMark::Shape::ValueLine)
            places.push_back(QRectF(area.left(), map.y(mark.value) - reach, area.width(), 2 * reach).toAlignedRect());
        else if (mark.shape == SolutionMark::Shape::QuantityLine)
            places.push_back(QRectF(map.x(mark.quantity) - reach, area.top(), 2 * reach, area.height()).toAlignedRect());
        else
            places.push_back(Around(QPointF(map.x(mark.quantity), map.y(mark.value)), painter.ringRadius() + reach));
    }
    for (const QRectF& box : painter.solutionLabelBoxes(chart->overlay()))
        if (!box.isEmpty())
            places.push_back(box.toAlignedRect().adjusted(-1, -1, 1, 1));
    for (const EdgeArrow& arrow : painter.edgeArrows())
        places.push_back(Around(arrow.tip, 3 * painter.dotRadius()));
    return places;
}

// The first ink pixel of the picture outside every place of the solution, or none.
std::optional<QPoint> StrayInk(const CostChart* chart, const QImage& image)
{
    const std::vector<QRect> places = SolutionPlaces(chart);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (InkPixel(image, x, y, Ink(chart))
                && std::none_of(places.begin(), places.end(), [&](const QRect& r) { return r.contains(x, y); }))
                return QPoint(x, y);
    return std::nullopt;
}

QString Fault(const char* what, const SolutionMark& mark)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), mark.label);
}

// How much of a series' curve, as drawn from quantity to quantity, lies in a box.
double CurveLengthIn(const CostChart* chart, Series series, const QRectF& box)
{
    const PlotMapping& map = chart->painter().mapping();
    const auto& tables = chart->scene().calculation->tables;
    double length = 0;
    for (int q = 1; q <= chart->scene().calculation->capacity(); ++q) {
        const auto a = ValueAt(tables, series, q - 1);
        const auto b = ValueAt(tables, series, q);
        if (!a || !b)
            continue;
        const QPointF from(map.x(q - 1), map.y(*a));
        const QPointF to(map.x(q), map.y(*b));
        constexpr int Samples = 200;
        for (int i = 0; i < Samples; ++i)
            if (box.contains(from + (to - from) * ((i + 0.5) / Samples)))
                length += QLineF(from, to).length() / Samples;
    }
    return length;
}

} // namespace

class TestSolutionMarks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(RunsInItsLocale()); }
    void eachMarkIsDrawnWhereItsChartPutsIt_data();
    void eachMarkIsDrawnWhereItsChartPutsIt();
    void labelsStayInThePlotClearOfTheRest_data();
    void labelsStayInThePlotClearOfTheRest();
    void theInkStandsApartInColourAndInGrey();
    void presentationDrawsTheSolutionThicker();
    void aLabelWithoutRoomIsNamed();
    void aFittedAxisHoldsTheMarks_data();
    void aFittedAxisHoldsTheMarks();
    void aZoomedAxisStaysAndPointsAtAMarkBeyond();
    void aNewCalculationKeepsTheSolutionAndNoneRemovesIt();
    void thePictureAndThePageShowTheSolution();
    void theHandoutPdfShowsTheSolution();
    void theDescriptionNamesTheSolution();
    void aQuestionWithoutProfitHidesTheProfitChart();
};

void TestSolutionMarks::eachMarkIsDrawnWhereItsChartPutsIt_data()
{
    QTest::addColumn<QuestionPlan>("plan");
    // A price line and a ring at the shutdown point; a price line, a ring on
    // the profit and the best quantity's line; a ring and a quantity line; a
    // ring on the total and on the profit; three price lines.
    QTest::addRow("the shutdown price") << ShutdownAsked;
    QTest::addRow("the best quantity") << BestAsked;
    QTest::addRow("the lowest average cost") << LowestAverageAsked;
    QTest::addRow("the total cost at q = 10") << TotalAt10;
    QTest::addRow("the profit at q = 12") << ProfitAt12;
    QTest::addRow("the verdict at 45") << VerdictAt45;
}

void TestSolutionMarks::eachMarkIsDrawnWhereItsChartPutsIt()
{
    QFETCH(QuestionPlan, plan);
    const Question question = Asked(plan);
    ShownStack shown(question);
    // Nothing of the charts is drawn in the ink before the solution is.
    for (CostChart* chart : {shown.stack.MSChart1, shown.stack.MSChart2, shown.stack.MSChart3})
        QCOMPARE(InkPixelsIn(Picture(chart), chart->rect(), Ink(chart)), 0);

    shown.stack.setSolution(question.solution);
    for (const SolutionMark& mark : question.solution) {
        CostChart* chart = shown.chartOf(mark.chart);
        QVERIFY(chart->isVisible());
        const QImage image = Picture(chart);
        const ChartPainter& painter = chart->painter();
        const PlotMapping& map = painter.mapping();
        const QRect area = painter.plotArea().toAlignedRect();
        const QColor ink = Ink(chart);
        switch (mark.shape) {
        case SolutionMark::Shape::ValueLine: {
            // Dashes and dots along the whole row of its value, a little
            // under half of it a gap.
            const int y = int(std::lround(map.y(mark.value)));
            int columns = 0;
            for (int x = area.left(); x <= area.right(); ++x)
                columns += InkPixelsIn(image, QRect(x, y - 1, 1, 3), ink) > 0 ? 1 : 0;
            QVERIFY2(columns > area.width() / 2, qPrintable(Fault("the line is not along its row", mark)));
            QVERIFY2(columns < area.width() * 9 / 10, qPrintable(Fault("the line is not dash-dot", mark)));
            break;
        }
        case SolutionMark::Shape::QuantityLine: {
            const int x = int(std::lround(map.x(mark.quantity)));
            int rows = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                rows += InkPixelsIn(image, QRect(x - 1, y, 3, 1), ink) > 0 ? 1 : 0;
            QVERIFY2(rows > area.height() / 2, qPrintable(Fault("the line is not along its column", mark)));
            QVERIFY2(rows < area.height() * 9 / 10, qPrintable(Fault("the line is not dash-dot", mark)));
            break;
        }
        case SolutionMark::Shape::Point: {
            // A ring around the point, hollow: what it rings shows.
            const QPoint at = PixelOf(map, mark.quantity, mark.value);
            const double r = painter.ringRadius();
            int onRing = 0;
            for (int k = 0; k < 36; ++k) {
                const double angle = k * 10 * M_PI / 180;
                const QPoint on(int(std::lround(at.x() + r * std::cos(angle))), int(std::lround(at.y() + r * std::sin(angle))));
                onRing += InkPixelsIn(image, QRect(on - QPoint(1, 1), QSize(3, 3)), ink) > 0 ? 1 : 0;
            }
            QVERIFY2(onRing >= 30, qPrintable(Fault("no ring around the point", mark) + QStringLiteral(" %1").arg(onRing)));
            // Inside it, off the lines that may pass through its centre.
            for (const QPoint& off : {QPoint(1, 1), QPoint(1, -1), QPoint(-1, 1), QPoint(-1, -1)})
                QVERIFY2(!InkPixel(image, at.x() + int(off.x() * r * 0.4), at.y() + int(off.y() * r * 0.4), ink),
                         qPrintable(Fault("the ring is filled", mark)));
            break;
        }
        }
    }
    // And nowhere else, on any chart.
    for (CostChart* chart : {shown.stack.MSChart1, shown.stack.MSChart2, shown.stack.MSChart3}) {
        if (!chart->isVisible())
            continue;
        const auto stray = StrayInk(chart, Picture(chart));
        QVERIFY2(!stray, qPrintable(QStringLiteral("ink at (%1, %2) of %3").arg(stray->x()).arg(stray->y()).arg(chart->objectName())));
    }
}

void TestSolutionMarks::labelsStayInThePlotClearOfTheRest_data()
{
    eachMarkIsDrawnWhereItsChartPutsIt_data();
}

void TestSolutionMarks::labelsStayInThePlotClearOfTheRest()
{
    QFETCH(QuestionPlan, plan);
    const Question question = Asked(plan);
    ShownStack shown(question);
    shown.stack.setMarker(5);
    shown.stack.setSolution(question.solution);
    for (CostChart* chart : {shown.stack.MSChart1, shown.stack.MSChart2, shown.stack.MSChart3}) {
        const ChartPainter& painter = chart->painter();
        const std::vector<SolutionMark>& marks = chart->scene().solution;
        const std::vector<QRectF> boxes = painter.solutionLabelBoxes(chart->overlay());
        QCOMPARE(boxes.size(), marks.size());
        const std::vector<ChartLabel> labels = painter.labels(chart->overlay());
        const QImage image = Picture(chart);
        const double crossing = 3 * QFontMetrics(chart->look().font).height();
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const QRectF& box = boxes[i];
            QVERIFY2(!box.isEmpty(), qPrintable(Fault("no room", marks[i])));
            QVERIFY2(painter.plotArea().contains(box), qPrintable(Fault("outside the plot", marks[i])));
            // Written there, in the ink.
            QVERIFY2(InkTintedIn(image, box.toAlignedRect()) > 10, qPrintable(Fault("not written", marks[i])));
            for (const ChartLabel& other : labels)
                if (other.box && !(other.kind == ChartLabel::Kind::Solution && other.index == int(i)))
                    QVERIFY2(!box.intersects(*other.box), qPrintable(Fault("on another label", marks[i]) + " " + other.text));
            // Clear of the key points' dots and the other marks' rings.
            for (const ChartMark& dot : chart->scene().marks)
                if (const auto value = ValueOf(chart, dot.series, dot.q))
                    QVERIFY2(!box.intersects(Around(PixelOf(chart, dot.q, *value), painter.dotRadius() * 1.3)),
                             qPrintable(Fault("on a key point", marks[i])));
            for (std::size_t k = 0; k < marks.size(); ++k)
                if (marks[k].shape == SolutionMark::Shape::Point)
                    QVERIFY2(!box.intersects(Around(PixelOf(chart, marks[k].quantity, marks[k].value), painter.ringRadius())),
                             qPrintable(Fault("on a ring", marks[i])));
            // The marker's line stays whole.
            const double x = painter.mapping().x(5);
            QVERIFY2(box.right() < x - 1 || box.left() > x + 1, qPrintable(Fault("on the marker", marks[i])));
            // A curve at most crosses it.
            for (Series series : painter.series())
                QVERIFY2(CurveLengthIn(chart, series, box) <= crossing,
                         qPrintable(Fault("along a curve", marks[i]) + " " + ShortName(series)));
        }
    }
    QVERIFY(!shown.stack.keyPointNote->isVisible() || !shown.stack.keyPointNote->text().contains(question.solution[0].label));
}

void TestSolutionMarks::theInkStandsApartInColourAndInGrey()
{
    const Question question = Asked(BestAsked);
    ShownStack shown(question);
    shown.stack.setSolution(question.solution);
    const QColor ink = Ink(shown.stack.MSChart2);
    // Far from every series' colour, not as near the slopes' and the bands'
    // as they are to each other, and darker in grey than any of them by a
    // clear step.
    std::vector<std::pair<QColor, double>> others;
    for (const SeriesInfo& info : AllSeries())
        others.emplace_back(info.colour, 90);
    for (Series series : {Series::AverageCost, Series::MarginalCost})
        others.emplace_back(ChartPainter::GuideColour(series), 70);
    for (int part = 1; part <= 4; ++part)
        others.emplace_back(ChartPainter::BandColour(part), 70);
    for (const auto& [other, apart] : others) {
        const double distance = std::hypot(ink.red() - other.red(), ink.green() - other.green(), ink.blue() - other.blue());
        QVERIFY2(distance > apart, qPrintable(other.name()));
        QVERIFY2(std::abs(qGray(ink.rgb()) - qGray(other.rgb())) >= 35, qPrintable(other.name()));
    }
    // On a dark palette the ink is pale, as far from the base as it is on a light one.
    QPalette dark;
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::Text, Qt::white);
    QVERIFY(qGray(ChartPainter::SolutionColour(dark).rgb()) >= 255 - qGray(ink.rgb()) - 20);
    // On the drawn chart in grey (each pixel's qGray): the price line's
    // pixels are darker than anything of the series drawn, which never
    // comes this dark.
    CostChart* chart = shown.stack.MSChart2;
    const QImage grey = Picture(chart);
    const int inkGrey = qGray(ink.rgb());
    const int y = int(std::lround(chart->painter().mapping().y(60)));
    const QRect area = chart->painter().plotArea().toAlignedRect();
    int darkOnTheLine = 0;
    for (int x = area.left(); x <= area.right(); ++x)
        darkOnTheLine += qGray(grey.pixel(x, y)) <= inkGrey + 8 ? 1 : 0;
    QVERIFY(darkOnTheLine > area.width() / 3);
    // Off the solution and the texts, no pixel of the plot is as dark.
    std::vector<QRect> clear = SolutionPlaces(chart);
    for (const ChartLabel& label : chart->painter().labels(chart->overlay()))
        if (label.box)
            clear.push_back(label.box->toAlignedRect().adjusted(-1, -1, 1, 1));
    for (const ChartMark& dot : chart->scene().marks)
        if (const auto value = ValueOf(chart, dot.series, dot.q))
            clear.push_back(Around(PixelOf(chart, dot.q, *value), chart->painter().dotRadius() * 1.3 + 2));
    for (int yy = area.top() + 1; yy < area.bottom(); ++yy)
        for (int x = area.left() + 1; x < area.right(); ++x)
            if (qGray(grey.pixel(x, yy)) <= inkGrey + 8)
                QVERIFY2(std::any_of(clear.begin(), clear.end(), [&](const QRect& r) { return r.contains(x, yy); }),
                         qPrintable(QStringLiteral("as dark as the solution at (%1, %2)").arg(x).arg(yy)));
}

void TestSolutionMarks::presentationDrawsTheSolutionThicker()
{
    const Question question = Asked(ShutdownAsked);
    ShownStack shown(question);
    shown.stack.setSolution(question.solution);
    // The thickest run of ink down a column of the line, at a dash.
    const auto thickness = [&] {
        CostChart* chart = shown.stack.MSChart2;
        const QImage image = Picture(chart);
        const int y = int(std::lround(chart->painter().mapping().y(question.solution[0].value)));
        const QRect area = chart->painter().plotArea().toAlignedRect();
        int thickest = 0;
        for (int x = area.left() + area.width() / 4; x < area.left() + area.width() / 2; ++x)
            thickest = std::max(thickest, InkPixelsIn(image, QRect(x, y - 12, 1, 25), Ink(chart)));
        return thickest;
    };
    const int desk = thickness();
    QVERIFY(desk >= 2);
    shown.stack.setPresentation(true);
    const int presentation = thickness();
    QVERIFY2(presentation >= desk * 17 / 10, qPrintable(QStringLiteral("%1 then %2").arg(desk).arg(presentation)));
}

void TestSolutionMarks::aLabelWithoutRoomIsNamed()
{
    const Question question = Asked(ShutdownAsked);
    ShownStack shown(question);
    // A label longer than the plot is wide has no room anywhere.
    std::vector<SolutionMark> marks = question.solution;
    marks[1].label = QStringLiteral("a point named at such length that no chart of any width could hold it, ").repeated(4);
    shown.stack.setSolution(marks);
    const ChartPainter& painter = shown.stack.MSChart2->painter();
    const std::vector<QRectF> boxes = painter.solutionLabelBoxes(shown.stack.MSChart2->overlay());
    QVERIFY(!boxes[0].isEmpty());
    QVERIFY(boxes[1].isEmpty());
    QVERIFY(painter.leftOutLabels(shown.stack.MSChart2->overlay()).contains(marks[1].label));
    QTRY_VERIFY(shown.stack.keyPointNote->isVisible());
    QVERIFY(shown.stack.keyPointNote->text().contains(marks[1].label));
    QVERIFY(!shown.stack.keyPointNote->text().contains(marks[0].label));
    QVERIFY(shown.stack.MSChart2->accessibleDescription().contains(marks[1].label));
}

void TestSolutionMarks::aFittedAxisHoldsTheMarks_data()
{
    QTest::addColumn<bool>("averages");
    QTest::addColumn<PracticeChart>("chart");
    QTest::addColumn<SolutionMark::Shape>("shape");
    QTest::addColumn<double>("value");
    // Far above the curves the middle chart shows what the lesson is about,
    // with the averages or without them; far below the profit's lowest; far
    // above the total.
    QTest::addRow("a price far above, with the averages") << true << PracticeChart::UnitCost << SolutionMark::Shape::ValueLine << 900.0;
    QTest::addRow("a price far above, without") << false << PracticeChart::UnitCost << SolutionMark::Shape::ValueLine << 900.0;
    QTest::addRow("a point far below the profit") << false << PracticeChart::Profit << SolutionMark::Shape::Point << -5000.0;
    QTest::addRow("a point far above the total") << false << PracticeChart::TotalCost << SolutionMark::Shape::Point << 40000.0;
}

void TestSolutionMarks::aFittedAxisHoldsTheMarks()
{
    QFETCH(bool, averages);
    QFETCH(PracticeChart, chart);
    QFETCH(SolutionMark::Shape, shape);
    QFETCH(double, value);
    Question question = Asked(BestAsked);
    question.needsAverageVariableCost = averages;
    ShownStack shown(question);
    CostChart* drawn = shown.chartOf(chart);
    const ValueScale before = drawn->painter().valueScale();
    QVERIFY(value > before.high || value < before.low);
    const SolutionMark mark{chart, shape, 8, value, QStringLiteral("far")};
    shown.stack.setSolution({mark});
    const ValueScale& scale = drawn->painter().valueScale();
    QVERIFY2(scale.low <= value && value <= scale.high, qPrintable(QStringLiteral("%1 to %2").arg(scale.low).arg(scale.high)));
    QVERIFY(drawn->painter().edgeArrows().empty());
    const QImage image = Picture(drawn);
    QVERIFY(InkPixelsIn(image, Around(PixelOf(drawn, 8, value), drawn->painter().ringRadius() + 3), Ink(drawn)) > 10);
    QVERIFY(!drawn->painter().solutionLabelBoxes(drawn->overlay())[0].isEmpty());
    // None again: the axis fits the curves alone.
    shown.stack.setSolution({});
    QCOMPARE(drawn->painter().valueScale(), before);
}

void TestSolutionMarks::aZoomedAxisStaysAndPointsAtAMarkBeyond()
{
    const Question question = Asked(ShutdownAsked);
    ShownStack shown(question);
    shown.stack.document()->setValueAxis(1, ValueRange{30, 50});
    CostChart* chart = shown.stack.MSChart2;
    const ValueScale zoomed = chart->painter().valueScale();
    QCOMPARE(zoomed, ValueScaleWithin(30, 50));
    const std::vector<SolutionMark> marks{{PracticeChart::UnitCost, SolutionMark::Shape::ValueLine, 0, 70, "price 70"},
                                          {PracticeChart::UnitCost, SolutionMark::Shape::Point, 6, 20, "low"},
                                          question.solution[0]};
    shown.stack.setSolution(marks);
    QCOMPARE(chart->painter().valueScale(), zoomed);
    // An arrow up at the line's end, one down at the point; none for the
    // shutdown price, which is on the axis.
    std::vector<EdgeArrow> arrows;
    for (const EdgeArrow& arrow : chart->painter().edgeArrows())
        if (!arrow.series)
            arrows.push_back(arrow);
    QCOMPARE(arrows.size(), std::size_t(2));
    const QRectF area = chart->painter().plotArea();
    QVERIFY(arrows[0].up);
    QCOMPARE(arrows[0].tip.y(), area.top());
    QVERIFY(arrows[0].tip.x() > area.center().x());
    QVERIFY(!arrows[1].up);
    QCOMPARE(arrows[1].tip.y(), area.bottom());
    QCOMPARE(arrows[1].tip.x(), chart->painter().mapping().x(6));
    const QImage image = Picture(chart);
    for (const EdgeArrow& arrow : arrows) {
        const QPointF inside = arrow.tip + QPointF(0, (arrow.up ? 1 : -1) * chart->painter().dotRadius());
        QVERIFY(InkPixelsIn(image, Around(inside, 2), Ink(chart)) > 0);
    }
    // The marks beyond have no label there: they are named under the charts.
    const std::vector<QRectF> boxes = chart->painter().solutionLabelBoxes(chart->overlay());
    QVERIFY(boxes[0].isEmpty() && boxes[1].isEmpty() && !boxes[2].isEmpty());
    QTRY_VERIFY(shown.stack.keyPointNote->isVisible());
    QVERIFY(shown.stack.keyPointNote->text().contains("price 70"));
    QVERIFY(shown.stack.keyPointNote->text().contains("low"));
    const auto stray = StrayInk(chart, image);
    QVERIFY2(!stray, qPrintable(QStringLiteral("ink at (%1, %2)").arg(stray->x()).arg(stray->y())));
}

void TestSolutionMarks::aNewCalculationKeepsTheSolutionAndNoneRemovesIt()
{
    const Question question = Asked(BestAsked);
    ShownStack shown(question);
    shown.stack.setSolution(question.solution);
    // Another calculation, as the next question's: the marks stay until the
    // session takes them away.
    CalculationInputs next = question.inputs;
    next.constantPrice = 70;
    shown.show(next);
    QCOMPARE(shown.stack.solution(), question.solution);
    for (const SolutionMark& mark : question.solution)
        QVERIFY(std::find(shown.chartOf(mark.chart)->scene().solution.begin(), shown.chartOf(mark.chart)->scene().solution.end(),
                          mark)
                != shown.chartOf(mark.chart)->scene().solution.end());
    QVERIFY(InkPixelsIn(Picture(shown.stack.MSChart2), shown.stack.MSChart2->rect(), Ink(shown.stack.MSChart2)) > 0);

    shown.stack.setSolution({});
    for (CostChart* chart : {shown.stack.MSChart1, shown.stack.MSChart2, shown.stack.MSChart3}) {
        QVERIFY(chart->scene().solution.empty());
        QCOMPARE(InkPixelsIn(Picture(chart), chart->rect(), Ink(chart)), 0);
        for (const ChartLabel& label : chart->painter().labels(chart->overlay()))
            QVERIFY(label.kind != ChartLabel::Kind::Solution);
        QVERIFY(!chart->accessibleDescription().contains(question.solution[0].label));
    }
}

void TestSolutionMarks::thePictureAndThePageShowTheSolution()
{
    const Question question = Asked(ShutdownAsked);
    ShownStack shown(question);
    const QColor ink = Ink(shown.stack.MSChart2);
    const auto page = [&] {
        QImage image(QSize(794, 1123), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        shown.stack.paintPage(painter, QRectF(40, 40, 714, 1043));
        return image;
    };
    QCOMPARE(InkPixelsIn(shown.stack.picture(), QRect(QPoint(0, 0), shown.stack.size()), ink), 0);
    QCOMPARE(InkPixelsIn(page(), QRect(0, 0, 794, 1123), ink), 0);

    shown.stack.setSolution(question.solution);
    // The copied picture shows the middle chart as on screen: its ink
    // where the chart's scales put the price line and the ring.
    const QImage picture = shown.stack.picture();
    const QPoint chartAt = shown.stack.MSChart2->pos() - shown.stack.pictureRegion().topLeft();
    const PlotMapping& map = shown.stack.MSChart2->painter().mapping();
    const QRectF area = shown.stack.MSChart2->painter().plotArea();
    const int y = chartAt.y() + int(std::lround(map.y(question.solution[0].value)));
    QVERIFY(InkPixelsIn(picture, QRect(chartAt.x() + int(area.left()), y - 1, int(area.width()), 3), ink) > area.width() / 2);
    const QPoint ring = chartAt + PixelOf(map, question.solution[1].quantity, question.solution[1].value);
    QVERIFY(InkPixelsIn(picture, Around(ring, shown.stack.MSChart2->painter().ringRadius() + 3), ink) > 20);
    // The handout's page lays the charts out afresh: the ink is there too,
    // a whole line's worth of it.
    QVERIFY(InkPixelsIn(page(), QRect(0, 0, 794, 1123), ink) > area.width() / 2);
}

void TestSolutionMarks::theHandoutPdfShowsTheSolution()
{
    const Question question = Asked(ShutdownAsked);
    ShownStack shown(question);
    const QColor ink = Ink(shown.stack.MSChart2);
    QTemporaryDir dir;
    // Page 1 of a handout of the charts as the main window writes it, as a
    // picture and as words.
    const auto written = [&](const QString& name) {
        Handout handout;
        handout.title = QStringLiteral("Solution");
        handout.chartsSize = QSizeF(10, 11);
        handout.paintCharts = [&](QPainter& painter, const QRectF& area) { shown.stack.paintPage(painter, area); };
        const QString path = dir.filePath(name);
        const auto pages = WriteHandoutPdf(path, handout, QPageSize(QPageSize::A4));
        if (!pages)
            qFatal("unexpected failure: %s", qPrintable(pages.error()));
        QStringList words;
        for (const PdfWord& word : PdfWords(path, 1))
            words << word.text;
        return std::pair{PdfPageImage(path, 1, 96), words};
    };
    const auto [before, wordsBefore] = written(QStringLiteral("before.pdf"));
    QVERIFY(!before.isNull());
    QCOMPARE(InkPixelsIn(before, before.rect(), ink), 0);
    QVERIFY(!wordsBefore.contains(QStringLiteral("40.7261")));

    shown.stack.setSolution(question.solution);
    const auto [after, wordsAfter] = written(QStringLiteral("after.pdf"));
    QVERIFY(InkPixelsIn(after, after.rect(), ink) > after.width() / 4);
    // The price line's label, as the chart writes it.
    QVERIFY2(wordsAfter.contains(QStringLiteral("40.7261")), qPrintable(wordsAfter.join(' ')));
}

void TestSolutionMarks::theDescriptionNamesTheSolution()
{
    const Question question = Asked(BestAsked);
    ShownStack shown(question);
    shown.stack.setSolution(question.solution);
    // Each chart names the marks drawn on it, by their labels.
    QStringList middle;
    for (const SolutionMark& mark : question.solution)
        if (mark.chart == PracticeChart::UnitCost)
            middle << mark.label;
    QCOMPARE(middle.size(), 2);
    QVERIFY2(shown.stack.MSChart2->accessibleDescription().endsWith(
                 QStringLiteral(" The solution drawn: %1.").arg(middle.join(QStringLiteral("; ")))),
             qPrintable(shown.stack.MSChart2->accessibleDescription()));
    QVERIFY(shown.stack.MSChart3->accessibleDescription().endsWith(
        QStringLiteral(" The solution drawn: %1.").arg(question.solution[1].label)));
    QVERIFY(!shown.stack.MSChart1->accessibleDescription().contains(QStringLiteral("The solution drawn")));
    // Without a marker too.
    const auto record = Calculate(question.inputs);
    QVERIFY(record);
    QVERIFY(ChartDescription(**record, std::nullopt, {}, question.solution).endsWith(question.solution.back().label + '.'));
}

void TestSolutionMarks::aQuestionWithoutProfitHidesTheProfitChart()
{
    // The best quantity's calculation has the profit, the shutdown price's
    // has not: its profit chart goes, and with it the marks it had.
    const Question best = Asked(BestAsked);
    ShownStack shown(best);
    shown.stack.setSolution(best.solution);
    QVERIFY(shown.stack.MSChart3->isVisible() && shown.stack.Label11->isVisible());
    const Question shutdown = Asked(ShutdownAsked);
    QVERIFY(!shutdown.inputs.profitMode);
    shown.show(shutdown.inputs);
    shown.stack.setSolution(shutdown.solution);
    QVERIFY(!shown.stack.MSChart3->isVisible());
    QVERIFY(!shown.stack.Label11->isVisible());
    // And back with the next question that has it.
    shown.show(best.inputs);
    QVERIFY(shown.stack.MSChart3->isVisible());
}

QTEST_MAIN(TestSolutionMarks)
#include "tst_solution_marks.moc"
