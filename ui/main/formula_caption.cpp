#include "ui/main/formula_caption.h"

#include <QCoreApplication>
#include <QTextLayout>

#include <algorithm>

namespace tallivo {

namespace {

// Its context in the translations: lupdate reads the calls of Tr::tr.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(FormulaCaption)
};

QString Typed(const std::string& text)
{
    return QString::fromStdString(text);
}

QString XWording(CaptionWording wording)
{
    return wording == CaptionWording::AtLoad ? Tr::tr("Cost of using X = q*%1*%2")
                                             : Tr::tr("Cost of using X for producing q unit of output = q*%1*%2");
}

// The long Y wording has no blank after "=".
QString YWording(CaptionWording wording)
{
    switch (wording) {
    case CaptionWording::AtLoad: return Tr::tr("Cost of using Y = %1*(q^%2)*%3");
    case CaptionWording::AfterVariableInput: return Tr::tr("Cost of using Y for producing q unit of output =%1*(q^%2)*%3");
    case CaptionWording::AfterExponent: return Tr::tr("Cost of using Y for producing q unit of output =%1*q^%2*%3");
    }
    return {};
}

QString ZWording(CaptionWording wording)
{
    switch (wording) {
    case CaptionWording::AtLoad: return Tr::tr("Cost of using Z = %1*(q^%2)*%3");
    case CaptionWording::AfterVariableInput: return Tr::tr("Cost of using Z for producing q unit of output = %1*(q^%2)*%3");
    case CaptionWording::AfterExponent: return Tr::tr("Cost of using Z for producing q unit of output = (%1*q^%2)*%3");
    }
    return {};
}

} // namespace

FormulaCaptionTexts FormulaCaptions(const ParameterTexts& t, const CaptionWordings& wordings)
{
    // One arg() call per caption, so that a "%1" typed in a field stays as typed.
    return {
        .fixed = Tr::tr("Fixed costs = %1*%2").arg(Typed(t[Field::FQuantity]), Typed(t[Field::FPrice])),
        .x = XWording(wordings.x).arg(Typed(t[Field::XQuantity]), Typed(t[Field::XPrice])),
        .y = YWording(wordings.y).arg(Typed(t[Field::YQuantity]), Typed(t[Field::YExponent]), Typed(t[Field::YPrice])),
        .z = ZWording(wordings.z).arg(Typed(t[Field::ZQuantity]), Typed(t[Field::ZExponent]), Typed(t[Field::ZPrice])),
        .lumpSumTax = Tr::tr("Lump-sum tax = %1").arg(Typed(t[Field::LumpSumTax])),
        .perUnitTax = Tr::tr("Per-unit tax = q*%1").arg(Typed(t[Field::PerUnitTax])),
    };
}

FormulaCaption::FormulaCaption(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // The lines are broken here, to the width the panel gives.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(1);
}

void FormulaCaption::setCaption(const QString& caption)
{
    m_caption = caption;
    // A screen reader reads the whole caption, not the lines that fit.
    setAccessibleName(caption);
    fit();
}

void FormulaCaption::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void FormulaCaption::fit()
{
    const int width = std::max(1, contentsRect().width());
    const QFontMetrics metrics(font());
    // Three lines never hold more characters than this, so a pasted page is
    // cut before it is laid out.
    const int narrowest = std::max(1, metrics.horizontalAdvance(QLatin1Char('.')) / 2);
    const qsizetype room = qsizetype(MaximumLines) * (width / narrowest + 1) + 1;
    const QString text = m_caption.left(room);

    QTextLayout layout(text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    int lastStart = 0;
    bool more = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == MaximumLines) {
            more = true;
            break;
        }
        lastStart = line.textStart();
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    if (more || text.size() < m_caption.size())
        lines.back() = metrics.elidedText(text.mid(lastStart) + QChar(0x2026), Qt::ElideRight, width);
    const QString shown = lines.join(QLatin1Char('\n'));
    if (shown != QLabel::text())
        setText(shown);
}

} // namespace tallivo
