// The main window's redraw while editing: live changes, their coalescing,
// their failures under the charts, and the price line dragged on the chart.

#include "ui/main/form1.h"

#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/main/status_line.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

namespace tallivo {

void Form1::setUpLiveRedraw()
{
    m_liveTimer = new QTimer(this);
    m_liveTimer->setObjectName(QStringLiteral("LiveRedraw"));
    m_liveTimer->setSingleShot(true);
    m_liveTimer->setInterval(0);
    connect(m_liveTimer, &QTimer::timeout, this, &Form1::redrawLive);
    for (const InputRow& input : Inputs)
        connect(fieldOf(input.field), &QLineEdit::textChanged, this, &Form1::liveChange);
    // Either option button's click toggles Option2.
    connect(Option2, &QRadioButton::toggled, this, &Form1::liveChange);
    connect(Check1, &QCheckBox::toggled, this, &Form1::liveChange);
    connect(mnuprofit, &QAction::toggled, this, &Form1::liveChange);
    connect(mnuquantity, &QAction::triggered, this, &Form1::liveChange);
    connect(mnuredraw, &QAction::triggered, this, &Form1::mnuredrawClick);
    connect(MSChart2, &CostChart::lineDragged, this, &Form1::MSChart2LineDragged);
    Status->hide();
}

void Form1::liveChange()
{
    // Not started again while it waits: a stream of changes faster than the
    // event loop still gets its calculation.
    if (mnuredraw->isChecked() && !m_liveTimer->isActive())
        m_liveTimer->start();
}

void Form1::redrawLive()
{
    const auto calculation = calculateFields();
    if (!calculation) {
        showLiveFailure(calculation.error());
        return;
    }
    clearLiveFailure();
    Charts->showLiveCalculation(*calculation);
}

void Form1::showLiveFailure(const CostFailure& failure)
{
    // The charts keep the last calculation that succeeded; the focus stays
    // where the student is typing or dragging.
    Status->setMessage(failure.message);
    markFieldAtFault(failure.field ? fieldOf(*failure.field) : nullptr);
    if (m_fieldAtFault)
        m_fieldAtFault->setToolTip(failure.message);
}

void Form1::clearLiveFailure()
{
    Status->setMessage(QString());
    markFieldAtFault(nullptr);
}

void Form1::markFieldAtFault(QLineEdit* field)
{
    if (field == m_fieldAtFault)
        return;
    // The style sheet draws a field whose atFault property is set with a red border.
    const auto mark = [](QLineEdit* marked, bool on) {
        marked->setProperty("atFault", on);
        if (!on)
            marked->setToolTip(QString());
        marked->style()->unpolish(marked);
        marked->style()->polish(marked);
    };
    if (m_fieldAtFault)
        mark(m_fieldAtFault, false);
    m_fieldAtFault = field;
    if (m_fieldAtFault)
        mark(m_fieldAtFault, true);
}

void Form1::mnuredrawClick()
{
    const bool on = mnuredraw->isChecked();
    Status->setVisible(on);
    Charts->setLinesDraggable(on);
    if (!on) {
        m_liveTimer->stop();
        clearLiveFailure();
    }
}

void Form1::MSChart2LineDragged(Field field, const QString& text)
{
    QLineEdit* edited = fieldOf(field);
    if (edited->text() == text)
        return;
    // An edit, as a step is, so that Undo in the field takes it back.
    edited->selectAll();
    edited->insert(text);
}

} // namespace tallivo
