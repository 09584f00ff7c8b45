/*
 * Turns exercises into a sheet of their answers and draws it on a paged device, such as a PDF
 * file. AnswerSheetEntryOf() makes the words of one entry, PiecesOf() wraps them for the device,
 * LayOut() gives the lines their page and height, and PaintAnswerSheet() draws what was placed.
 * The whole layout is made before anything is drawn, because the footer of page 1 already tells
 * the number of pages. Lengths are in units of the device, with page.mm for a millimetre.
 */
#include "ui/main/answer_sheet.h"

#include "model/number_text.h"
#include "ui/main/formula_caption.h"
#include "ui/main/page_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

namespace tallivo {

namespace {

// Its context in the translations: lupdate reads the calls of Tr::tr.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(AnswerSheet)
};

QString Typed(const std::string& text)
{
    return QString::fromStdString(text);
}

// A piece of an entry: wrapped text, set in from the left, with a gap above.
struct Piece {
    std::unique_ptr<WrappedText> text;
    double indent = 0;
    double gapBefore = 0;
};

// A range of a piece's lines on a page, with the top it is drawn at.
struct Placed {
    // Points into Layout::entries. The lines run from first up to, but not including, last.
    const Piece* piece;
    int first;
    int last;
    double y;
};

// Owns the pieces that `pages` points to. Growing `entries` or moving the whole Layout moves the
// inner vectors without moving their elements, so the pointers hold; an entry's own vector must
// not grow once its pieces are placed.
struct Layout {
    // The title, wrapped beside the date, at the top of page 1.
    std::unique_ptr<WrappedText> title;
    std::vector<std::vector<Piece>> entries;
    // Per page, what is drawn on it; each entry after the first has a rule over it.
    std::vector<std::vector<Placed>> pages;
    std::vector<std::vector<double>> rules;
};

QFont TitleFont() { return PointFont(16, true); }
QFont CodeFont() { return PointFont(18, true); }
QFont BodyFont() { return PointFont(10); }
QFont AnswerFont() { return PointFont(10, true); }
QFont FooterFont() { return PointFont(9); }

QString DateText(const AnswerSheet& sheet)
{
    return QLocale().toString(sheet.date, QLocale::LongFormat);
}

std::vector<Piece> PiecesOf(const AnswerSheetEntry& entry, QPaintDevice* device, const Page& page)
{
    const double width = page.area.width();
    const double indent = 6 * page.mm;
    std::vector<Piece> pieces;
    // The indent is taken off the wrapping width too, so that an indented answer still ends at the
    // right margin.
    const auto add = [&](const QString& text, const QFont& font, double setIn, double gap) {
        pieces.push_back({std::make_unique<WrappedText>(text, font, device, width - setIn), setIn, gap});
    };
    add(entry.heading, CodeFont(), 0, 0);
    add(entry.inputs.join(QLatin1Char('\n')), BodyFont(), 0, 1.5 * page.mm);
    for (std::size_t i = 0; i < entry.questions.size(); ++i) {
        // The question goes in last, so a percent sign and digit in its text are not taken for a
        // placeholder.
        add(Tr::tr("%1. %2").arg(i + 1).arg(entry.questions[i].question), BodyFont(), 0, 1.5 * page.mm);
        add(Tr::tr("Answer: %1").arg(entry.questions[i].answer), AnswerFont(), indent, 0.3 * page.mm);
    }
    return pieces;
}

double HeightOf(const std::vector<Piece>& pieces)
{
    double height = 0;
    for (const Piece& piece : pieces)
        height += piece.gapBefore + piece.text->height();
    return height;
}

// Where every line goes: an entry that does not fit in what is left of a
// page starts the next, and only one longer than a whole page is split, at
// a line.
Layout LayOut(const AnswerSheet& sheet, QPaintDevice* device, const Page& page)
{
    Layout layout;
    const double gap = 2.5 * page.mm;
    const double dateWidth = QFontMetricsF(BodyFont(), device).horizontalAdvance(DateText(sheet));
    layout.title = std::make_unique<WrappedText>(sheet.title, TitleFont(), device, page.area.width() - dateWidth - 2 * gap);
    const double bottom = page.area.bottom() - QFontMetricsF(FooterFont(), device).height() - gap;
    const double entryGap = 6 * page.mm;
    // The first page exists before any entry, so a sheet without entries still has one, with title
    // and footer.
    layout.pages.emplace_back();
    layout.rules.emplace_back();
    double y = page.area.top() + layout.title->height() + 2 * gap;
    // Tells whether an entry's text stands on the page; the title does not count. A first entry
    // too long for page 1 therefore begins under the title and is split, instead of leaving the
    // title alone there.
    bool pageEmpty = true;
    const auto newPage = [&] {
        layout.pages.emplace_back();
        layout.rules.emplace_back();
        y = page.area.top();
        pageEmpty = true;
    };
    for (const AnswerSheetEntry& entry : sheet.entries) {
        layout.entries.push_back(PiecesOf(entry, device, page));
        const std::vector<Piece>& pieces = layout.entries.back();
        const double height = HeightOf(pieces);
        const double before = pageEmpty ? 0 : entryGap;
        // In millimetres, with y at 200 and bottom at 260, an entry 50 high needs 256 and stays,
        // its rule at 203 and its text from 206; one 55 high needs 261 and opens a new page, where
        // it gets no rule.
        if (!pageEmpty && y + before + height > bottom)
            newPage();
        if (!pageEmpty) {
            y += entryGap / 2;
            layout.rules.back().push_back(y);
            y += entryGap / 2;
        }
        for (const Piece& piece : pieces) {
            int first = 0;
            const int lines = piece.text->lineCount();
            if (!pageEmpty)
                y += piece.gapBefore;
            while (first < lines) {
                int fit = piece.text->linesWithin(first, bottom - y);
                // A line taller than a whole page still goes on one of its own.
                if (fit == 0 && !pageEmpty) {
                    newPage();
                    continue;
                }
                fit = std::max(fit, 1);
                layout.pages.back().push_back({&piece, first, first + fit, y});
                y += piece.text->height(first, first + fit);
                pageEmpty = false;
                first += fit;
            }
        }
    }
    return layout;
}

} // namespace

AnswerSheetEntry AnswerSheetEntryOf(const Exercise& exercise)
{
    AnswerSheetEntry entry;
    entry.heading = exercise.code ? Tr::tr("Code %1").arg(PracticeCodeText(*exercise.code)) : Tr::tr("The lesson's exercise");
    const ParameterTexts& texts = exercise.firm.texts;
    const FormulaCaptionTexts captions = FormulaCaptions(texts, CaptionWordings{});
    entry.inputs = {captions.fixed, captions.x, captions.y, captions.z};
    // Only the demand of the chosen price model is told; the fields of the other one are left out.
    entry.inputs << (exercise.firm.linear
                         ? Tr::tr("Linear demand P = i - jq with i = %1 and j = %2.")
                               .arg(Typed(texts[Field::Intercept]), Typed(texts[Field::Slope]))
                         : Tr::tr("Constant selling price P = %1.").arg(Typed(texts[Field::ConstantPrice])));
    entry.inputs << Tr::tr("Production capacity: %1.").arg(GroupedInteger(exercise.firm.capacity));
    for (const Question& question : exercise.questions)
        entry.questions.push_back({question.text, AnswerText(question)});
    return entry;
}

// Returns the number of pages, or 0 when painting cannot begin or a page cannot be added; earlier
// pages may already be drawn by then.
int PaintAnswerSheet(QPagedPaintDevice& device, const AnswerSheet& sheet)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Page page = PageOf(device);
    // Measured with the painter's own device, so that the line breaks found here match the text as
    // drawn.
    const Layout layout = LayOut(sheet, painter.device(), page);
    const int pages = int(layout.pages.size());
    const double footer = QFontMetricsF(FooterFont(), painter.device()).height();
    for (int p = 0; p < pages; ++p) {
        if (p > 0 && !device.newPage()) {
            painter.end();
            return 0;
        }
        painter.setPen(Qt::black);
        if (p == 0) {
            layout.title->draw(painter, page.area.topLeft(), 0, layout.title->lineCount());
            painter.setFont(BodyFont());
            // The box is as high as one line of the title font, which centres the smaller date on
            // the title's first line.
            painter.drawText(QRectF(page.area.left(), page.area.top(), page.area.width(),
                                    QFontMetricsF(TitleFont(), painter.device()).height()),
                             Qt::AlignRight | Qt::AlignVCenter, DateText(sheet));
        }
        for (const Placed& placed : layout.pages[std::size_t(p)])
            placed.piece->text->draw(painter, QPointF(page.area.left() + placed.piece->indent, placed.y), placed.first,
                                     placed.last);
        painter.setPen(QPen(Qt::black, 0.25 * page.mm));
        for (const double y : layout.rules[std::size_t(p)])
            painter.drawLine(QPointF(page.area.left(), y), QPointF(page.area.right(), y));
        painter.setPen(Qt::black);
        painter.setFont(FooterFont());
        // This is the strip LayOut() took off the page's height when it set its bottom.
        painter.drawText(QRectF(page.area.left(), page.area.bottom() - footer, page.area.width(), footer), Qt::AlignCenter,
                         Tr::tr("Page %1 of %2").arg(p + 1).arg(pages));
    }
    painter.end();
    return pages;
}

std::expected<int, QString> WriteAnswerSheetPdf(const QString& path, const AnswerSheet& sheet, const QPageSize& pageSize)
{
    const auto written =
        WritePdf(path, sheet.title, 300, pageSize, [&](QPdfWriter& writer) { return PaintAnswerSheet(writer, sheet); });
    if (written)
        return *written;
    const PdfFailure& failure = written.error();
    // Name and reason go in with one arg() call, so a file name with %2 in it stays as it is.
    // Without a reason, the message says that the sheet could not be drawn.
    return std::unexpected(failure.why
                               ? Tr::tr("The answer sheet could not be saved as '%1': %2").arg(failure.name, *failure.why)
                               : Tr::tr("The answer sheet could not be saved as '%1': it could not be drawn").arg(failure.name));
}

} // namespace tallivo
