// The main window's handouts: printed through a preview, or written as a PDF.

#include "ui/main/form1.h"

#include "model/handout_rows.h"
#include "model/number_text.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/class_texts.h"
#include "ui/charts/cost_chart.h"
#include "ui/charts/overlays.h"
#include "ui/common/message_box.h"
#include "ui/common/settings.h"
#include "ui/main/formula_caption.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>

namespace tallivo {

std::optional<Handout> Form1::handout()
{
    // A handout shows the charts, so there must be some: the fields as they
    // stand are calculated when nothing is shown yet.
    if (!Charts->calculation() && !calculateAndShow())
        return std::nullopt;
    const std::shared_ptr<const Calculation> shown = Charts->calculation();
    const CalculationInputs& inputs = shown->inputs;

    Handout h;
    const QString& path = m_document->filePath();
    h.title = path.isEmpty() ? tr("Tallivo analysis") : QFileInfo(path).completeBaseName();
    h.date = QDate::currentDate();
    h.note = m_document->note();
    // The captions of the calculation shown, worded as they were on screen
    // when it was made: the fields may have been edited since.
    const FormulaCaptionTexts captions = FormulaCaptions(inputs.texts, m_shownCaptionWordings);
    h.inputs = {captions.fixed, captions.x, captions.y, captions.z};
    // The taxes the calculation read, with the inputs.
    if (inputs.taxes)
        h.inputs << captions.lumpSumTax << captions.perUnitTax;
    // The price model the charts were drawn with, not the one the fields hold now.
    if (!inputs.profitMode)
        h.priceModel = tr("No selling price: costs only.");
    else if (!inputs.linear)
        h.priceModel = tr("Constant selling price P = %1.").arg(GroupedShortest(shown->parameters.P));
    else
        h.priceModel = tr("Linear demand P = i - jq with i = %1 and j = %2.")
                           .arg(QString::fromStdString(inputs.texts[Field::Intercept]), QString::fromStdString(inputs.texts[Field::Slope]));
    if (inputs.linear && inputs.showMR)
        h.priceModel += QLatin1Char(' ') + tr("The marginal revenue is shown.");
    h.capacity = tr("Production capacity: %1.").arg(GroupedInteger(shown->capacity()));
    // The charts are laid out afresh for the page, taking its room up to a
    // little taller than wide.
    h.chartsSize = QSizeF(10, 11);
    h.chartsResolution = Charts->logicalDpiY();
    const ChartStack* charts = Charts;
    h.paintCharts = [charts](QPainter& painter, const QRectF& area) { charts->paintPage(painter, area); };

    // What the readout shows at the marker, and the key points, from the
    // calculation and the lesson's view rather than from the labels.
    const std::optional<int> marker = m_document->marker();
    if (marker)
        for (const ReadoutEntry& entry :
             ReadoutEntries(*shown, shown->untaxed ? shown->untaxed.get() : m_document->compared().get(),
                            m_document->view(), marker))
            h.readout << tr("%1: %2").arg(entry.name, QString(entry.value).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    // Printed while a practice question is open, the page keeps its answer as the charts do.
    const bool answersShown = !Charts->answersHidden();
    if (answersShown)
        h.findings = Findings(*shown, m_document->view(), inputs.profitMode && m_document->demandAndProfit());

    // The key points' rows too, unless a practice question is open: rows
    // between the evenly spaced ones would point at its answer.
    std::vector<int> keyQuantities;
    const KeyPoints& points = shown->keyPoints;
    if (answersShown) {
        for (const auto& point : {points.lowestAverageCost, points.highestProfit})
            if (point)
                keyQuantities.push_back(point->q);
        for (const QuantityRun& run : points.breakEven)
            keyQuantities.insert(keyQuantities.end(), {run.first, run.last});
    }
    if (marker)
        keyQuantities.push_back(*marker);
    const int capacity = shown->capacity();
    h.tableHeading = HandoutListsEveryQuantity(capacity)
        ? tr("The table: every quantity from 0 to %1").arg(GroupedInteger(capacity))
        : answersShown ? tr("The table: %n evenly spaced quantities from 0 to %1, and the quantities of the key points",
                       nullptr, int(HandoutSampleCount))
                        .arg(GroupedInteger(capacity))
                  : tr("The table: %n evenly spaced quantities from 0 to %1", nullptr, int(HandoutSampleCount))
                        .arg(GroupedInteger(capacity));
    // The columns of Copy table, written as the readout writes them.
    const CostGrid* averages = m_document->view().averageVariableAndFixedCost ? &shown->tables.shortrungrid : nullptr;
    h.table = HandoutTable(shown->tables, averages, HandoutQuantities(capacity, keyQuantities), BlankText(), QLocale(),
                           &shown->tables.taxgrid);
    return h;
}

void Form1::mnuprintClick()
{
    const auto content = handout();
    if (!content)
        return;
    // At the screen's resolution, as the charts are laid out; a printer still
    // draws their lines and texts as vectors.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(LocaleDefaultPageSize(QLocale()));
    printer.setDocName(content->title);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(tr("Print handout"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&content](QPrinter* device) { PaintHandout(*device, *content); });
    preview.exec();
}

void Form1::mnupdfClick()
{
    const auto content = handout();
    if (!content)
        return;
    QFileDialog dialog(this, tr("Export handout as PDF"), QString(), tr("PDF documents (*.pdf)"));
    dialog.setObjectName(QStringLiteral("ExportPdfDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QString& path = m_document->filePath();
    const QString name = path.isEmpty() ? tr("handout.pdf") : QFileInfo(path).completeBaseName() + QStringLiteral(".pdf");
    dialog.selectFile(QDir(RememberedLessonFolder()).filePath(name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    exportHandout(dialog.selectedFiles().first());
}

bool Form1::exportHandout(const QString& path)
{
    const auto content = handout();
    if (!content)
        return false;
    const auto written = WriteHandoutPdf(path, *content, LocaleDefaultPageSize(QLocale()));
    if (!written) {
        ShowMessage(this, written.error());
        return false;
    }
    return true;
}

} // namespace tallivo
