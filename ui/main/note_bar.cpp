#include "ui/main/note_bar.h"

#include "ui/common/design_scale.h"
#include "ui/document/lesson_document.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>

namespace tallivo {

QStringList WrappedNoteLines(const QString& note, const QFont& font, int width)
{
    QString text = note;
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        QString shown = text.mid(line.textStart(), line.textLength());
        // The spaces and break a line ends on are not drawn.
        while (!shown.isEmpty() && shown.back().isSpace())
            shown.chop(1);
        lines << shown;
    }
    layout.endLayout();
    return lines;
}

NoteBar::NoteBar(const LessonDocument* document, QWidget* parent)
    : QFrame(parent)
    , m_document(document)
{
    setObjectName(QStringLiteral("Note"));
    // Drawn flat, as the window's fields are, on their colour.
    setFrameShape(QFrame::Box);
    setForegroundRole(QPalette::Text);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    noteText = new QLabel(this);
    noteText->setObjectName(QStringLiteral("noteText"));
    noteText->setTextFormat(Qt::PlainText);
    noteText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Broken into lines here, each within the width: the label only draws them.
    noteText->setWordWrap(false);
    noteText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    noteText->setAccessibleName(tr("The lesson's note"));

    noteScroll = new QScrollArea(this);
    noteScroll->setObjectName(QStringLiteral("noteScroll"));
    noteScroll->setFrameShape(QFrame::NoFrame);
    noteScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    noteScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    noteScroll->setWidgetResizable(true);
    noteScroll->setWidget(noteText);
    noteScroll->viewport()->setBackgroundRole(QPalette::Base);
    noteScroll->setFocusPolicy(Qt::NoFocus);
    noteScroll->viewport()->installEventFilter(this);

    noteToggle = new QToolButton(this);
    noteToggle->setObjectName(QStringLiteral("noteToggle"));
    noteToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    noteToggle->setAutoRaise(true);
    // Pressed while the note is unfolded; one caption for both, so that the
    // note keeps its width and its lines as it folds and unfolds.
    noteToggle->setCheckable(true);
    noteToggle->setText(tr("Whole &note"));
    noteToggle->setFocusPolicy(Qt::StrongFocus);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(Twips(60), Twips(30), Twips(30), Twips(30));
    row->addWidget(noteScroll, 1);
    row->addWidget(noteToggle, 0, Qt::AlignTop);

    // Fonts of their own, so that Presentation enlarges them with the
    // window's; the scroll area would otherwise take the desktop's.
    for (QWidget* widget : std::initializer_list<QWidget*>{this, noteScroll, noteText})
        widget->setFont(SansFont(9.75, true));
    noteText->installEventFilter(this);
    window()->installEventFilter(this);

    connect(noteToggle, &QToolButton::clicked, this, &NoteBar::noteToggleClick);
    connect(document, &LessonDocument::noteChanged, this, &NoteBar::showNote);
    connect(document, &LessonDocument::lessonReplaced, this, &NoteBar::documentLessonReplaced);
    showNote();
}

void NoteBar::showNote()
{
    const QString& note = m_document->note();
    noteText->setAccessibleDescription(note);
    setVisible(!note.isEmpty());
    fit();
}

void NoteBar::documentLessonReplaced()
{
    m_folded = true;
    showNote();
}

void NoteBar::noteToggleClick(bool checked)
{
    m_folded = !checked;
    fit();
}

bool NoteBar::eventFilter(QObject* watched, QEvent* event)
{
    // The lines are broken at the width the note is drawn in, in its font;
    // unfolded, it takes a share of the window's height.
    if ((watched == noteScroll->viewport() && event->type() == QEvent::Resize)
        || (watched == noteText && event->type() == QEvent::FontChange)
        || (watched == window() && event->type() == QEvent::Resize && !m_folded))
        fit();
    return QFrame::eventFilter(watched, event);
}

void NoteBar::fit()
{
    // Showing the button or the scroll bar narrows the note at once or later;
    // at once, it is broken into lines again here, at most twice more, as
    // each narrowing only adds lines.
    if (m_fitting)
        return;
    m_fitting = true;
    const auto fitted = qScopeGuard([this] { m_fitting = false; });
    for (int tries = 0, width = -1; tries < 3 && width != noteScroll->viewport()->width(); ++tries) {
        width = noteScroll->viewport()->width();
        fitTo(width);
    }
}

void NoteBar::fitTo(int width)
{
    const QString& note = m_document->note();
    const QFontMetrics metrics(noteText->font());
    const QStringList lines = WrappedNoteLines(note, noteText->font(), width);
    const bool foldable = lines.size() > FoldedLines;
    QStringList shown = lines;
    if (foldable && m_folded) {
        // The last line shown tells that the note goes on.
        const QString ellipsis(QChar(0x2026));
        QString last = lines[FoldedLines - 1];
        while (!last.isEmpty() && metrics.horizontalAdvance(last + ellipsis) > width)
            last.chop(1);
        shown = lines.mid(0, FoldedLines - 1);
        shown << last + ellipsis;
    }
    noteText->setText(shown.join(QLatin1Char('\n')));
    // Unfolded, it leaves the charts three quarters of the window at least.
    const int unfoldedLines = std::clamp(window()->height() / 4 / metrics.lineSpacing(), FoldedLines, UnfoldedLines);
    const int shownLines = std::min<int>(int(shown.size()), m_folded ? FoldedLines : unfoldedLines);
    noteScroll->setFixedHeight(std::max(1, shownLines) * metrics.lineSpacing());
    const bool scrolls = !m_folded && lines.size() > unfoldedLines;
    noteScroll->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

    noteToggle->setVisible(foldable);
    noteToggle->setChecked(!m_folded);
    noteToggle->setArrowType(m_folded ? Qt::DownArrow : Qt::UpArrow);
    noteToggle->setAccessibleName(m_folded ? tr("Unfold the note") : tr("Fold the note"));
}

} // namespace tallivo
