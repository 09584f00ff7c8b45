#include "ui/sequence/design_canvas.h"

#include "ui/common/design_scale.h"

#include <QFile>
#include <QFontMetricsF>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tallivo {

namespace {

// A design distance in twips, in pixels at `factor` times the design's scale.
int Scaled(int twips, double factor)
{
    return int(std::lround(twips / 15.0 * DesignScale() * factor));
}

// The arrangement shrinks to half its design size at the least; a window
// smaller still cuts it at its edges.
constexpr double SmallestScale = 0.5;
// Each arrangement tried is this much smaller than the one before.
constexpr double ShrinkStep = 0.98;
// Before its fonts shrink, the arrangement's distances down may close up to
// this share of theirs.
constexpr double TightestDistances = 0.5;

// The room a label's text takes at the label's width, wrapped as it wraps it.
QSize TextRoom(const QLabel* label, const QFont& font, int width)
{
    const int margin = label->margin();
    const QMargins margins = label->contentsMargins() + QMargins(margin, margin, margin, margin);
    const int sides = margins.left() + margins.right();
    const QRect text = QFontMetrics(font).boundingRect(QRect(0, 0, width - sides, 1 << 20),
                                                      int(label->alignment()) | Qt::TextWordWrap, label->text());
    return text.size() + QSize(sides, margins.top() + margins.bottom());
}

} // namespace

DesignCanvas::DesignCanvas(QWidget* window)
    : QWidget(window)
{
    auto* layout = new QGridLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this, 0, 0);
}

void DesignCanvas::place(QWidget* child, int left, int top, int width, int height)
{
    child->setParent(this);
    m_items.push_back({child, QRect(left, top, width, height), child->font()});
    updateGeometry();
}

QSize DesignCanvas::sizeHint() const
{
    return arrange(FontGrowth(), FontGrowth(), FontGrowth()).extent;
}

QFont DesignCanvas::fontAt(const Item& item, double scale) const
{
    // Exactly the font asked for at the scale the fonts were made for.
    QFont font = item.font;
    font.setPointSizeF(item.font.pointSizeF() * (scale / FontGrowth()));
    return font;
}

DesignCanvas::Arrangement DesignCanvas::arrange(double across, double down, double scale) const
{
    Arrangement arrangement;
    arrangement.boxes.resize(m_items.size());
    std::vector<std::size_t> order(m_items.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::ranges::stable_sort(order, {}, [this](std::size_t i) { return m_items[i].twips.top(); });
    // How far down each item keeps what stands below it: its box, and half a
    // line under its text, so that two texts never run into one another.
    std::vector<int> keepsClear(m_items.size());
    // A picture or button keeps its proportions.
    const double proportional = std::min(across, down);
    for (std::size_t placed = 0; placed < order.size(); ++placed) {
        const Item& item = m_items[order[placed]];
        const QRect& twips = item.twips;
        QRect box(Scaled(twips.left(), across), Scaled(twips.top(), down), 0, 0);
        if (const auto* label = qobject_cast<const QLabel*>(item.child)) {
            box.setSize(QSize(Scaled(twips.width(), across), Scaled(twips.height(), down)));
            const QFont font = fontAt(item, scale);
            const QSize text = TextRoom(label, font, box.width());
            arrangement.textsFit = arrangement.textsFit && text.width() <= box.width();
            box.setHeight(std::max(box.height(), text.height()));
            keepsClear[order[placed]] = text.height() + QFontMetrics(font).lineSpacing() / 2;
        } else {
            box.setSize(QSize(Scaled(twips.width(), proportional), Scaled(twips.height(), proportional)));
        }
        // Below whatever stands above it, at least as far as the design has it.
        for (std::size_t above = 0; above < placed; ++above) {
            const Item& other = m_items[order[above]];
            const QRect& otherBox = arrangement.boxes[order[above]];
            if (otherBox.left() + otherBox.width() <= box.left() || box.left() + box.width() <= otherBox.left())
                continue;
            const int distance = Scaled(std::max(0, twips.top() - (other.twips.top() + other.twips.height())), down);
            box.moveTop(std::max({box.top(), otherBox.top() + otherBox.height() + distance,
                                  otherBox.top() + keepsClear[order[above]]}));
        }
        keepsClear[order[placed]] = std::max(keepsClear[order[placed]], box.height());
        arrangement.boxes[order[placed]] = box;
        arrangement.extent = arrangement.extent.expandedTo(QSize(box.left() + box.width(), box.top() + box.height()));
    }
    return arrangement;
}

void DesignCanvas::resizeEvent(QResizeEvent*)
{
    if (m_items.empty())
        return;
    const QSize room = size();
    const double growth = FontGrowth();
    const auto fits = [&room](const Arrangement& arrangement) {
        return arrangement.textsFit && arrangement.extent.width() <= room.width()
               && arrangement.extent.height() <= room.height();
    };
    // As wide as the fonts have grown, or as the room allows; one pixel spare
    // for the rounding of each distance.
    const QSize design = arrange(1.0, 1.0, 1.0).extent;
    const double across = std::clamp((room.width() - 1.0) / design.width(), SmallestScale, growth);
    double scale = growth;
    double down = scale;
    Arrangement arrangement = arrange(across, down, scale);
    // The largest fonts that fit, with the widest distances down at them.
    while (!fits(arrangement)) {
        const Arrangement tightest = arrange(across, scale * TightestDistances, scale);
        if (fits(tightest)) {
            // The widest distances that fit, to a pixel.
            double tight = scale * TightestDistances;
            arrangement = tightest;
            while ((down - tight) * design.height() > 1.0) {
                const double between = (tight + down) / 2;
                if (const Arrangement tried = arrange(across, between, scale); fits(tried)) {
                    tight = between;
                    arrangement = tried;
                } else {
                    down = between;
                }
            }
            break;
        }
        if (scale * ShrinkStep < SmallestScale)
            break;
        scale *= ShrinkStep;
        down = scale;
        arrangement = arrange(across, down, scale);
    }
    const QPoint offset((room.width() - arrangement.extent.width()) / 2,
                        (room.height() - arrangement.extent.height()) / 2);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        if (qobject_cast<QLabel*>(item.child))
            item.child->setFont(fontAt(item, scale));
        item.child->setGeometry(arrangement.boxes[i].translated(offset));
    }
}

DesignPicture::DesignPicture(const QString& resource, QWidget* parent)
    : QWidget(parent)
    , m_renderer(new QSvgRenderer(resource, this))
{
    m_renderer->setAspectRatioMode(Qt::KeepAspectRatio);
}

namespace {

// The SVG with its texts, in order, replaced by the lines; a line wider than
// the picture (less a margin) gets a smaller font-size, as its font measures it.
QByteArray WithLines(QString svg, const QStringList& lines)
{
    static const QRegularExpression width(QStringLiteral("<svg[^>]*\\swidth=\"([\\d.]+)\""));
    const double room = 0.96 * width.match(svg).captured(1).toDouble();
    static const QRegularExpression text(QStringLiteral("(<text[^>]*>)([^<]*)(</text>)"));
    static const QRegularExpression attribute(QStringLiteral("([a-z-]+)=\"([^\"]*)\""));
    QString out;
    qsizetype at = 0;
    int index = 0;
    for (auto match = text.globalMatch(svg); match.hasNext(); ++index) {
        const auto m = match.next();
        QString open = m.captured(1);
        const QString line = index < lines.size() ? lines[index] : QString();
        QFont font;
        QString sizeText;
        for (auto a = attribute.globalMatch(open); a.hasNext();) {
            const auto pair = a.next();
            if (pair.captured(1) == QLatin1String("font-family"))
                font.setFamily(pair.captured(2));
            else if (pair.captured(1) == QLatin1String("font-size"))
                sizeText = pair.captured(2);
            else if (pair.captured(1) == QLatin1String("font-weight"))
                font.setBold(pair.captured(2) == QLatin1String("bold"));
            else if (pair.captured(1) == QLatin1String("font-style"))
                font.setItalic(pair.captured(2) == QLatin1String("italic"));
        }
        if (const double size = sizeText.toDouble(); size > 0) {
            font.setPixelSize(int(size));
            const double needed = QFontMetricsF(font).horizontalAdvance(line);
            if (needed > room)
                open.replace(QStringLiteral("font-size=\"%1\"").arg(sizeText),
                             QStringLiteral("font-size=\"%1\"").arg(std::floor(size * room / needed * 10) / 10));
        }
        out += svg.mid(at, m.capturedStart() - at) + open + line.toHtmlEscaped() + m.captured(3);
        at = m.capturedEnd();
    }
    out += svg.mid(at);
    return out.toUtf8();
}

QString ReadResource(const QString& resource)
{
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

DesignPicture::DesignPicture(const QString& resource, const QStringList& lines, QWidget* parent)
    : QWidget(parent)
    , m_renderer(new QSvgRenderer(WithLines(ReadResource(resource), lines), this))
    , m_lines(lines)
{
    m_renderer->setAspectRatioMode(Qt::KeepAspectRatio);
}

void DesignPicture::setFramed(const QColor& background)
{
    m_framed = true;
    m_background = background;
    update();
}

void DesignPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF box = rect();
    if (m_framed) {
        painter.fillRect(rect(), m_background);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        box = rect().adjusted(1, 1, -1, -1);
    }
    m_renderer->render(&painter, box);
}

QLabel* MakeDesignLabel(const char* name, const QString& text, const QFont& font, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace tallivo
