/*
 * Runs the timed windows around the main one: a title, a page of instructions and a farewell. The
 * shared base turns a timeout, a key or a left click into one call of advance, which runs the
 * window's callback and closes it. Each derived constructor passes its colour, time limit and
 * callback to the base, then places its labels and pictures on a DesignCanvas in twips and hands
 * their words to announce for screen readers.
 */
#include "ui/sequence/sequence_windows.h"

#include "ui/common/design_scale.h"
#include "ui/sequence/design_canvas.h"
#include "ui/sequence/gesture_guard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace tallivo {

SequenceWindow::SequenceWindow(const char* name, const QString& caption, const QColor& background,
                               int timerMilliseconds, std::function<void()> onward)
    : m_onward(std::move(onward))
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setWindowIcon(QIcon(QStringLiteral(":/tallivo/icon.svg")));
    // Closing deletes the window, so it has to be created with new, and a pointer to it must not
    // be used after advance has closed it.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);

    // Enter, Space and Esc move on too, so that the keyboard alone leads through.
    setFocusPolicy(Qt::StrongFocus);

    // The timer is a child: it starts as the window opens and dies with it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(timerMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &SequenceWindow::advance);
    Timer1->start();
}

void SequenceWindow::advance()
{
    if (m_advanced)
        return;
    // Set before the callback runs, so that a key, click or timeout handled inside it cannot run
    // it a second time.
    m_advanced = true;
    Timer1->stop();
    // The callback comes before close: a window it opens is then already there when this one goes,
    // and Qt, which by default quits when the last window closes, keeps running.
    if (m_onward)
        m_onward();
    close();
}

void SequenceWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        advance();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SequenceWindow::announce(const QStringList& texts)
{
    // A screen reader reads the window's texts, in reading order, as it opens.
    setAccessibleName(windowTitle());
    setAccessibleDescription(texts.join(QLatin1Char(' ')));
}

void SequenceWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void SequenceWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts only if its press arrived here too, so one left over from a press on
    // another window does nothing.
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    // Qt sends the release to the pressed window even when the pointer has left it, so dragging
    // off before letting go cancels the click. The press is already forgotten by then.
    if (!rect().contains(event->position().toPoint()) || m_advanced)
        return;
    GestureGuard::Start();
    advance();
}

Form2::Form2(std::function<void()> openInstructions)
    : SequenceWindow("Form2", tr("Tallivo"), QColor(0, 192, 192), 6000, std::move(openInstructions))
{
    auto* canvas = new DesignCanvas(this);
    Picture1 = new DesignPicture(QStringLiteral(":/tallivo/logo.svg"), canvas);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The base constructor recoloured only the Window role, so Base still gives the logo a
    // field-coloured ground.
    Picture1->setFramed(palette().color(QPalette::Base));
    canvas->place(Picture1, 180, 540, 5850, 3030);
    Label1 = MakeDesignLabel("Label1", tr("Tallivo"), SerifFont(36), Qt::black, canvas);
    canvas->place(Label1, 6360, 1560, 4000, 1335);
    Label2 = MakeDesignLabel("Label2", tr("A graphic representation of firms' costs"), SerifFont(26.25),
                             Qt::black, canvas);
    // This box spans both columns above, so the canvas keeps it below the lower of them. The
    // picture ends at 540 + 3030 = 3570 twips, which leaves 1110, or 74 pixels at a scale of 1.
    canvas->place(Label2, 1260, 4680, 8955, 2355);
    Picture1->setAccessibleName(tr("The Velmorant logo"));
    announce({Label1->text(), Label2->text()});
}

Form3::Form3(std::function<void()> openMainWindow)
    : SequenceWindow("Form3", tr("Instructions"), Qt::black, 60000, std::move(openMainWindow))
{
    const QFont font = SansFont(13.5, true, true);
    const QColor white = Qt::white;
    const QColor gold(251, 204, 17);
    auto* canvas = new DesignCanvas(this);
    struct Caption {
        QLabel*& label;
        const char* name;
        QColor colour;
        int left, top, width, height;
        QString text;
    };
    // Listed in reading order, left column and then right, because announce reads them in this
    // order. Label1's box ends at 3600 + 1695 = 5295 twips, past Label2's top at 5100; the canvas
    // counts that distance as zero and moves Label2 down to clear it.
    const Caption captions[] = {
        {Label6, "Label6", white, 660, 720, 4575, 2355,
         tr("The firm produces one good only and it is interested to know which are the costs necessary to produce. "
         "Costs are due to inputs requested for production.")},
        {Label1, "Label1", gold, 660, 3600, 4275, 1695,
         tr("Production of q units of the good can require up to four kind of inputs.")},
        {Label2, "Label2", white, 660, 5100, 4395, 1815,
         tr("The productive input F generates fixed costs, i.e. time-period costs which do not depend on the quantity "
         "produced.")},
        {Label5, "Label5", gold, 6600, 720, 4575, 1395,
         tr("The productive input X grows proportionally with q (the quantity produced).")},
        {Label3, "Label3", white, 6600, 2040, 4275, 1815,
         tr("The use input Y is subject to economies of scale, thus the amount used grows less then proportionally with q.")},
        {Label7, "Label7", gold, 6600, 3720, 4575, 1095, tr("Instead, the use of Z is subject to dis-economies of scale.")},
        {Label4, "Label4", white, 6600, 4980, 4275, 2835,
         tr("For each kind of input, you can choose the price and the parametres which regulate how much it is subject "
         "to economies/diseconomies of scale.")},
    };
    QStringList texts;
    for (const Caption& caption : captions) {
        caption.label = MakeDesignLabel(caption.name, caption.text, font, caption.colour, canvas);
        // The canvas records the label's font here as its design font, so the font has to be set
        // before this call.
        canvas->place(caption.label, caption.left, caption.top, caption.width, caption.height);
        texts << caption.text;
    }
    announce(texts);

    // Enter and Esc press it (see keyPressEvent), as the window's default and cancel button.
    Command1 = new QPushButton(canvas);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFlat(true);
    Command1->setStyleSheet(QStringLiteral("QPushButton { background: black; border: 1px solid #202020; }"));
    canvas->place(Command1, 11040, 8040, 210, 195);
    connect(Command1, &QPushButton::clicked, this, &Form3::advance);
    // With the focus on the button, Space presses it directly.
    Command1->setFocus();
}

void Form3::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // This takes the same clicked connection as the mouse, so both end in advance.
        Command1->click();
        break;
    default:
        SequenceWindow::keyPressEvent(event);
    }
}

Form4::Form4(std::function<void()> endProgram)
    : SequenceWindow("Form4", tr("Exit"), Qt::white, 8000, std::move(endProgram))
{
    auto* canvas = new DesignCanvas(this);
    // The pictures' lettering in the language spoken, its lines broken where
    // the translation breaks them.
    const QStringList thanks = tr("Thank you\nfor playing.").split(QLatin1Char('\n'));
    const QStringList invitation =
        tr("Find other games and economic materials at\n%1").arg(QStringLiteral("www.velmorant.example")).split(QLatin1Char('\n'));
    // Each line replaces the SVG text at the same position. A text without a line is emptied and a
    // surplus line is not drawn, so a translation must not have more lines than the picture has
    // texts.
    Picture1 = new DesignPicture(QStringLiteral(":/tallivo/thank_you.svg"), thanks, canvas);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    canvas->place(Picture1, 780, 1380, 4575, 1935);
    Picture2 = new DesignPicture(QStringLiteral(":/tallivo/web_site.svg"), invitation, canvas);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    canvas->place(Picture2, 2040, 3840, 8175, 2655);
    // Drawn lettering is not text to a screen reader, so the names carry the words. They are set
    // before announce, which reads them back.
    Picture1->setAccessibleName(thanks.join(QLatin1Char(' ')));
    Picture2->setAccessibleName(invitation.join(QLatin1Char(' ')));
    announce({Picture1->accessibleName(), Picture2->accessibleName()});
}

} // namespace tallivo
