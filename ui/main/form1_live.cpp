// The main window's redraw while editing: the item, a live failure under the
// charts and its field marked, and the price line dragged on the chart.

#include "ui/main/form1.h"

#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/main/status_line.h"

#include <QLineEdit>
#include <QStyle>

namespace tallivo {

void Form1::setUpLiveRedraw()
{
    connect(mnuredraw, &QAction::triggered, this, &Form1::mnuredrawClick);
    connect(MSChart2, &CostChart::lineDragged, this, &Form1::MSChart2LineDragged);
    Status->hide();
}

void Form1::showLiveFailure()
{
    // The charts keep the last calculation that succeeded; the focus stays
    // where the student is typing or dragging.
    const std::optional<CostFailure>& failure = m_document->liveFailure();
    Status->setMessage(failure ? failure->message : QString());
    markFieldAtFault(failure && failure->field ? fieldOf(*failure->field) : nullptr);
    if (m_fieldAtFault)
        m_fieldAtFault->setToolTip(failure->message);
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
    Lesson::View view = m_document->view();
    view.redrawWhileEditing = mnuredraw->isChecked();
    m_document->setView(view);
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
