#pragma once

#include "model/calculation.h"
#include "model/practice_exercise.h"
#include "ui/charts/chart_scales.h"
#include "ui/charts/label_placement.h"
#include "ui/charts/overlays.h"
#include "ui/charts/series.h"
#include "ui/charts/short_run_view.h"

#include <QFont>
#include <QPalette>
#include <QRectF>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace tallivo {

// A labelled dot on a series, kept with a calculation: a key point. A mark
// without a label is a dot alone (the far end of a run named at its start).
struct ChartMark {
    int q = 0;
    Series series = Series::TotalCost;
    QString label;
    friend bool operator==(const ChartMark&, const ChartMark&) = default;
};

// What one chart draws of a calculation.
struct ChartScene {
    ChartKind kind = ChartKind::TotalCost;
    std::shared_ptr<const Calculation> calculation;
    // The calculation before, drawn thin and dashed under it while comparing.
    std::shared_ptr<const Calculation> previous;
    // The total split by input, in stacked bands under it.
    bool bands = false;
    std::vector<ChartMark> marks;
    // The short run's averages among the series (AVC and AFC).
    bool averages = false;
    // The short-run decision: the shutdown and break-even prices as lines, and
    // marginal cost drawn thicker where it is the firm's supply.
    bool decision = false;
    // The value axis given rather than fitted: as the teacher zoomed it, or
    // held while the price line is dragged.
    std::optional<ValueScale> valueScale;
    // A question's solution drawn on this chart, over the series and the
    // shade: lines at a value or a quantity and rings at points, each
    // labelled. A fitted axis holds their values.
    std::vector<SolutionMark> solution;
};

// Where a series leaves the plot at its top or bottom edge: an arrowhead in
// its colour, its tip on the edge, pointing the way the series goes on.
struct EdgeArrow {
    // None for a mark of the solution, drawn in the solution's colour.
    std::optional<Series> series = Series::AverageCost;
    QPointF tip;
    bool up = true;
};

// Drawn over the chart's picture, so that it follows the marker at no cost.
struct ChartOverlay {
    std::optional<int> marker;
    std::vector<SlopeGuide> guides;
    std::optional<ProfitShade> shade;
    // A marker pinned by a click stays when the pointer moves; drawn solid.
    bool pinned = false;
    friend bool operator==(const ChartOverlay&, const ChartOverlay&) = default;
};

// A text a chart writes beside what it names. Every one goes through one
// placer (PlaceLabels), so that none covers another, a key point's dot, the
// marker or more than a crossing of a drawn line, nor leaves its area: the
// names in the right-hand margin once for the scene, the texts in the plot
// once for each overlay, as they make way for the marker.
struct ChartLabel {
    enum class Kind { SeriesName, BandName, PriceLine, Supply, GuideValue, ShadeValue, GuideName, Mark, Solution };
    Kind kind = Kind::SeriesName;
    // Which one of its kind: the series, the part (1 to 4: F, X, Y, Z), or
    // the place of the price line, the guide, the mark or the solution's mark
    // in its list.
    int index = 0;
    QString text;
    QColor colour;
    // Where it is written; none when it has no room and is left out.
    std::optional<QRectF> box;
};

// How a chart is drawn besides what it draws.
struct ChartLook {
    QFont font;
    QPalette palette;
    // Every line and dot is this much thicker: 1 on a desk, more for a class.
    double lineScale = 1;
    // At least this much room for the value labels on the left and for the
    // series' names on the right: stacked charts all take the largest, so
    // that their plot areas share their edges.
    int leftMargin = 0;
    int rightMargin = 0;
    // A grid that still reads from the back of a room: darker and wider.
    bool strongGrid = false;
};

// Draws one chart on any QPainter (a widget's, an image's, an SVG's), within
// the rectangle (0, 0) to `size`, in named layers from the bottom up: the
// background, the grid, the axis labels, the bands, the previous calculation,
// the price lines of the decision, the series, the supply, the series' names
// and the marks' dots. The overlay (shade, guides, the solution, the texts in
// the plot, the marker) is painted apart, over a picture of the rest. The
// value scale and the plot area are worked out when the painter is made; the
// places of the labels once for the scene and once for each overlay, when
// first asked for.
class ChartPainter {
public:
    ChartPainter(ChartScene scene, ChartLook look, QSizeF size);

    const ChartScene& scene() const { return m_scene; }
    const ChartLook& look() const { return m_look; }
    bool isEmpty() const { return !m_scene.calculation; }

    // From data (quantity, value) to pixels and back.
    const PlotMapping& mapping() const { return m_mapping; }
    QRectF plotArea() const { return m_mapping.area(); }
    const ValueScale& valueScale() const { return m_scale; }
    // Whether some of what is drawn lies beyond the value axis, cut at the
    // plot's edge: the axis shows what the lesson is about, or what the
    // teacher zoomed to.
    bool clipsValues() const { return m_clipped; }
    // Where the series leave the plot, while some do; at most one arrow an
    // arrow's width along an edge for each series. Then one for each mark of
    // the solution beyond the axis: above or below its point, or at the
    // right-hand end of its line.
    std::vector<EdgeArrow> edgeArrows() const;
    // The room the value labels need on the left, and the series' names and
    // the last quantity on the right.
    int valueLabelRoom() const;
    int rightRoom() const;

    // The series drawn, in drawing order: those of the chart the calculation has.
    const std::vector<Series>& series() const { return m_series; }
    // The quantities labelled on the axis, and their labels as the chart
    // component gives a row (' 0', ' 1', ...).
    const std::vector<int>& quantityTicks() const { return m_quantityTicks; }
    QStringList quantityTickLabels() const;
    QStringList valueTickLabels() const;
    // Every label of the chart with this overlay: the names in the margin,
    // then the texts in the plot (the decision's, the overlay's values, the
    // slopes' names, the marks').
    std::vector<ChartLabel> labels(const ChartOverlay& overlay = {}) const;
    // The labels that have no room with this overlay, to be told in words
    // under the charts instead: their texts, or the full name of a series, a
    // band or the supply. The overlay's own texts are not among them.
    QStringList leftOutLabels(const ChartOverlay& overlay = {}) const;
    // The overlay's own texts (the slopes' and the shade's values, the slopes'
    // names) that have no room, to be told to a screen reader: they change
    // with every move of the marker.
    QStringList leftOutOverlayTexts(const ChartOverlay& overlay) const;
    // Views of `labels`, kind by kind. Where each series' name is written,
    // beside its last value (of those that have room).
    std::vector<std::pair<Series, QRectF>> seriesNameBoxes() const;
    // Where each band's name (F, X, Y, Z by part 1 to 4) is written, beside
    // the band's right-hand end, among the series' names.
    std::vector<std::pair<int, QRectF>> bandNameBoxes() const;
    // Where each mark's label is written with the overlay shown, in the order
    // of the marks; an empty box for a mark without a label, or whose label
    // has no room.
    std::vector<QRectF> markLabelBoxes(const ChartOverlay& overlay = {}) const;
    // The same for the marks of the solution, in their order.
    std::vector<QRectF> solutionLabelBoxes(const ChartOverlay& overlay = {}) const;
    // Where the overlay's texts are written: the slopes' and the shade's
    // values, one a line, in a corner of the plot, and the slopes' names at
    // their ends (an empty box where one has no room).
    std::vector<QRectF> guideTextBoxes(const ChartOverlay& overlay) const;
    std::vector<QRectF> guideNameBoxes(const ChartOverlay& overlay) const;
    // The decision's texts and where they are written: each price line's
    // label beside the line, at its right-hand end where that is free, then S
    // at the supply's end (an empty box where one has no room).
    std::vector<std::pair<QString, QRectF>> decisionLabelBoxes(const ChartOverlay& overlay = {}) const;
    // What a series is drawn with: the points of its line after the reduction
    // to pixel columns, and its values drawn as points of their own.
    int drawnPointCount(Series series) const;
    int isolatedPointCount(Series series) const;

    void paint(QPainter& painter) const;
    void paintBackground(QPainter& painter) const;
    void paintGrid(QPainter& painter) const;
    void paintAxisLabels(QPainter& painter) const;
    void paintBands(QPainter& painter) const;
    void paintPrevious(QPainter& painter) const;
    void paintPriceLines(QPainter& painter) const;
    void paintSeries(QPainter& painter) const;
    void paintSupply(QPainter& painter) const;
    void paintEdgeArrows(QPainter& painter) const;
    void paintSeriesNames(QPainter& painter) const;
    void paintMarks(QPainter& painter) const;

    void paintOverlay(QPainter& painter, const ChartOverlay& overlay) const;
    void paintShade(QPainter& painter, const ProfitShade& shade) const;
    void paintGuides(QPainter& painter, const std::vector<SlopeGuide>& guides) const;
    void paintSolution(QPainter& painter) const;
    void paintDecisionLabels(QPainter& painter, const ChartOverlay& overlay = {}) const;
    void paintGuideLabels(QPainter& painter, const ChartOverlay& overlay) const;
    void paintMarkLabels(QPainter& painter, const ChartOverlay& overlay) const;
    void paintSolutionLabels(QPainter& painter, const ChartOverlay& overlay) const;
    void paintMarker(QPainter& painter, int q, bool pinned = false) const;

    // The strip a marker at q covers, for repainting only that.
    QRectF markerStrip(int q) const;
    // The radius of a series' point, which a pointer may also stand off the plot by.
    double dotRadius() const;
    // The width of a series' line.
    double lineWidth() const;
    // The width of the solution's lines and rings, and a ring's radius.
    double solutionWidth() const;
    double ringRadius() const;

    // The fills of the bands of F, X, Y and Z (parts 1 to 4), apart in
    // lightness as well as in hue; their names; a gain's and a loss's colour
    // (a loss is hatched besides); the colours of the average-cost ray and the
    // marginal-cost chord, drawn each in a line style of its own.
    static QColor BandColour(int part);
    static QString BandName(int part);
    static QColor BandNameColour(int part);
    static QColor ShadeColour(bool gain);
    static QColor GuideColour(Series series);
    static Qt::PenStyle GuideLine(Series series);
    static QString GuideName(Series series);
    // The colour of a price line of the decision: its average's.
    static QColor PriceLineColour(const PriceLine& line);
    // The solution's colour: near the text's, tinted, so that it stands
    // apart from every series in colour and in grey, on a light palette or a
    // dark one; drawn dash-dot, with hollow rings.
    static QColor SolutionColour(const QPalette& palette);
    static constexpr Qt::PenStyle SolutionLine = Qt::DashDotLine;
    // How much thicker than marginal cost the supply is drawn.
    static constexpr double SupplyWidthFactor = 2.2;

private:
    // The places of the plot's texts for one overlay, kept for the overlay
    // shown and the one asked for next.
    struct PlotLayout {
        ChartOverlay overlay;
        std::vector<ChartLabel> labels;
    };
    const std::vector<ChartLabel>& nameLabels() const;
    const std::vector<ChartLabel>& plotLabels(const ChartOverlay& overlay) const;
    std::vector<ChartLabel> layOutNames() const;
    std::vector<ChartLabel> layOutPlot(const ChartOverlay& overlay) const;
    // What the plot's texts keep clear of whatever the overlay: the drawn
    // lines in small pieces, sorted by their left edges (the series, the
    // previous calculation's, the decision's price lines), and the points
    // (the marks' dots, the points drawn alone), the solution's lines and rings.
    struct SceneObstacles {
        std::vector<LinePiece> lines;
        std::vector<QRectF> points;
    };
    const SceneObstacles& sceneObstacles() const;
    bool drawsDecision() const;
    // Where a mark of the solution stands in pixels: its point, or its line
    // across the plot; none for a value beyond the axis.
    std::optional<QPointF> solutionPoint(const SolutionMark& mark) const;
    std::optional<QLineF> solutionLine(const SolutionMark& mark) const;
    double priceLineWidth() const;
    // Where the series and the supply are cut: at the plot's top and bottom
    // while values lie beyond the axis, else `reach` beyond every edge, so
    // that a dot at an end of the axis is whole.
    QRectF seriesClip(double reach) const;
    double arrowSize() const;
    void paintLabels(QPainter& painter, const std::vector<ChartLabel>& labels,
                     std::initializer_list<ChartLabel::Kind> kinds) const;
    QRectF quantityLabelBox(int q) const;
    double markerWidth() const;
    // Whether the scene draws a series that the calculation has.
    bool draws(const Calculation& calculation, Series series) const;
    // Whether this chart draws the bands of the parts of its total.
    bool drawsBands() const;

    ChartScene m_scene;
    ChartLook m_look;
    QSizeF m_size;
    std::vector<Series> m_series;
    // Each series' values cut to the plot's pixel columns, as it is drawn.
    std::vector<QList<QPointF>> m_seriesColumns;
    ValueScale m_scale;
    bool m_clipped = false;
    PlotMapping m_mapping;
    std::vector<int> m_quantityTicks;
    mutable std::optional<SceneObstacles> m_obstacles;
    mutable std::optional<std::vector<ChartLabel>> m_names;
    mutable std::array<std::optional<PlotLayout>, 2> m_plotLayouts;
};

} // namespace tallivo
