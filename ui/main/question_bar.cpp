/*
 * Shows the practice question, the means to answer it and the feedback, all read from a
 * PracticeSession that the bar never changes. The session's signals drive it: started and stopped
 * show and hide the bar, questionChanged rewrites the question and rebuilds the options, and
 * feedbackChanged rewrites the feedback and sets the buttons. What the student entered is read
 * back through typedAnswer() and chosenOption(). The options are made anew for each question, with
 * access keys still free in the window, and stand in a layout that wraps its items over lines.
 */
#include "ui/main/question_bar.h"

#include "model/practice_code.h"
#include "ui/common/design_scale.h"
#include "ui/document/practice_session.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace tallivo {

namespace {

// Its items side by side, each at its own size, going on on the next line
// where the width runs out, so that none is ever cut or squeezed.
class FlowLayout : public QLayout {
public:
    FlowLayout(QWidget* parent, int spacing)
        : QLayout(parent)
        , m_gap(spacing)
    {
        setContentsMargins(0, 0, 0, 0);
    }
    // A layout owns its items but not their widgets, which belong to the parent widget.
    ~FlowLayout() override
    {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem* item) override { m_items.push_back(item); }
    // The item is made by hand because addWidget() can only append. `index` must lie between 0 and
    // count(); addChildWidget() gives the widget the layout's parent, and invalidate() has the
    // sizes worked out again.
    void insertWidget(int index, QWidget* widget)
    {
        addChildWidget(widget);
        m_items.insert(m_items.begin() + index, new QWidgetItem(widget));
        invalidate();
    }
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override
    {
        return index >= 0 && index < count() ? m_items[std::size_t(index)] : nullptr;
    }
    QLayoutItem* takeAt(int index) override
    {
        if (index < 0 || index >= count())
            return nullptr;
        QLayoutItem* item = m_items[std::size_t(index)];
        m_items.erase(m_items.begin() + index);
        return item;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // A dry run that breaks the lines as setGeometry() does but moves nothing.
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override
    {
        // On one line, as wide as all of it.
        int width = 0;
        int height = 0;
        // A hidden widget's item is empty and takes neither room nor a gap.
        for (QLayoutItem* item : m_items) {
            if (item->isEmpty())
                continue;
            width += (width > 0 ? m_gap : 0) + item->sizeHint().width();
            height = std::max(height, item->sizeHint().height());
        }
        return {width, height};
    }
    QSize minimumSize() const override
    {
        QSize least;
        for (QLayoutItem* item : m_items)
            if (!item->isEmpty())
                least = least.expandedTo(item->sizeHint());
        return least;
    }
    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    // Walks the items once, gathering a line until the next item would pass the right edge, and
    // returns the height used. With a width of 200, a gap of 6 and items 100, 80 and 60 wide, the
    // first two end at 186; the third would end at 252 and starts a new line. With `place` false
    // it only measures.
    int arrange(const QRect& rect, bool place) const
    {
        int x = rect.x();
        int y = rect.y();
        int lineHeight = 0;
        // Each line's items stand on its middle.
        std::vector<QLayoutItem*> line;
        const auto placeLine = [&] {
            int left = rect.x();
            for (QLayoutItem* item : line) {
                const QSize size = item->sizeHint();
                item->setGeometry(QRect(QPoint(left, y + (lineHeight - size.height()) / 2), size));
                left += size.width() + m_gap;
            }
            line.clear();
        };
        for (QLayoutItem* item : m_items) {
            if (item->isEmpty())
                continue;
            const QSize size = item->sizeHint();
            // An empty line never breaks, so an item wider than the whole width still gets a line
            // of its own. QRect::right() is one less than the true edge, hence the + 1.
            if (!line.empty() && x + size.width() > rect.right() + 1) {
                if (place)
                    placeLine();
                // Needed when only measuring, as placeLine() has not emptied the line then.
                line.clear();
                x = rect.x();
                y += lineHeight + m_gap;
                lineHeight = 0;
            }
            line.push_back(item);
            x += size.width() + m_gap;
            lineHeight = std::max(lineHeight, size.height());
        }
        if (place)
            placeLine();
        return y + lineHeight - rect.y();
    }

    std::vector<QLayoutItem*> m_items;
    int m_gap;
};

QLabel* MakeText(const char* name, QWidget* parent, bool wrapped)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text, so that a < in a question is shown as written and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrapped);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* MakeButton(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter on a button pressed with the keyboard presses it, as in a dialog.
    button->setAutoDefault(true);
    return button;
}

// The key after a single & of a text, upper case, or none.
QChar AccessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toUpper();
        // Steps over the second & of a pair, which stands for an ampersand shown: in "R&&D &Go"
        // the key is G.
        ++i;
    }
    return {};
}

} // namespace

// Takes the first letter or digit whose upper case is not in `taken`, which must hold its keys in
// upper case: "Mean" with M taken becomes "M&ean", and "R&D" with R taken becomes "R&&&D", an
// ampersand shown and then the key D. Where none is free the text goes without a key.
QString WithFreeAccessKey(const QString& text, const QString& taken)
{
    // An ampersand of the text's own is shown as one.
    const QString shown = QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown[i].isLetterOrNumber() && !taken.contains(shown[i].toUpper()))
            return QString(shown).insert(i, QLatin1Char('&'));
    return shown;
}

// Gathers the keys of menu titles, buttons and labels with a buddy, each once. Hidden widgets
// count too, since findChildren() does not look at visibility. A label without a buddy has no
// access key.
QString AccessKeysOf(const QWidget* window)
{
    QString keys;
    const auto add = [&keys](const QString& text) {
        if (const QChar key = AccessKey(text); !key.isNull() && !keys.contains(key))
            keys += key;
    };
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (const QAction* action : bar->actions())
            add(action->text());
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        add(button->text());
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy())
            add(label->text());
    return keys;
}

QuestionBar::QuestionBar(const PracticeSession* session, QWidget* parent)
    : QFrame(parent)
    , m_session(session)
    , m_optionGroup(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("Question"));
    // Drawn flat on the fields' colour, as the note above it is.
    setFrameShape(QFrame::Box);
    setForegroundRole(QPalette::Text);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    progressText = MakeText("progressText", this, false);
    codeText = MakeText("codeText", this, false);
    codeText->setAlignment(Qt::AlignRight | Qt::AlignTop);
    questionText = MakeText("questionText", this, true);
    feedbackText = MakeText("feedbackText", this, true);

    m_row = new QWidget(this);
    m_row->setObjectName(QStringLiteral("answerRow"));
    // The label and its field are one item of the flow, so that a line break cannot part them and
    // hiding the box hides both.
    auto* answerBox = new QWidget(m_row);
    answerLabel = new QLabel(tr("&Answer:"), answerBox);
    answerLabel->setObjectName(QStringLiteral("answerLabel"));
    answerField = new QLineEdit(answerBox);
    answerField->setObjectName(QStringLiteral("answerField"));
    answerField->setAccessibleName(tr("Answer"));
    answerField->setMaxLength(64);
    answerLabel->setBuddy(answerField);
    auto* answerRow = new QHBoxLayout(answerBox);
    answerRow->setContentsMargins(0, 0, 0, 0);
    answerRow->addWidget(answerLabel);
    answerRow->addWidget(answerField);
    checkButton = MakeButton("checkButton", tr("&Check"), m_row);
    hintButton = MakeButton("hintButton", tr("Hin&t"), m_row);
    solutionButton = MakeButton("solutionButton", tr("Show the &solution"), m_row);
    nextButton = MakeButton("nextButton", tr("Ne&xt"), m_row);
    auto* flow = new FlowLayout(m_row, Twips(90));
    flow->addWidget(answerBox);
    for (QPushButton* button : {checkButton, hintButton, solutionButton, nextButton})
        flow->addWidget(button);

    auto* header = new QHBoxLayout;
    header->addWidget(progressText, 1);
    header->addWidget(codeText);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Twips(60), Twips(30), Twips(60), Twips(45));
    column->setSpacing(Twips(45));
    column->addLayout(header);
    column->addWidget(questionText);
    column->addWidget(m_row);
    column->addWidget(feedbackText);

    // Fonts of their own, so that Presentation enlarges them with the
    // window's: the question as large as the note, the rest as the panel.
    for (QWidget* widget : std::initializer_list<QWidget*>{this, questionText, progressText})
        widget->setFont(SansFont(9.75, true));

    connect(session, &PracticeSession::questionChanged, this, &QuestionBar::sessionQuestionChanged);
    connect(session, &PracticeSession::feedbackChanged, this, &QuestionBar::sessionFeedbackChanged);
    connect(session, &PracticeSession::started, this, &QuestionBar::show);
    connect(session, &PracticeSession::stopped, this, &QuestionBar::hide);
    hide();
}

// Reaches the options there are now; showOptions() adds the kept action to those made later.
void QuestionBar::setCheckAction(QAction* check)
{
    m_check = check;
    answerField->addAction(check);
    for (QRadioButton* option : options)
        option->addAction(check);
}

QString QuestionBar::typedAnswer() const
{
    // Asks about visibility within the bar, so that the answer can be read even while the bar
    // itself is hidden. For a question with options the field is hidden and the answer empty.
    return answerField->isVisibleTo(this) ? answerField->text() : QString();
}

std::optional<int> QuestionBar::chosenOption() const
{
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            return int(i);
    return std::nullopt;
}

void QuestionBar::clearTypedAnswer()
{
    answerField->clear();
}

void QuestionBar::showOptions(const QStringList& texts, const QString& question)
{
    // Deleted at once, before AccessKeysOf() looks through the window, so that the old options'
    // keys are free again. Deletion also takes their items out of the layout, which the positions
    // used below count on.
    for (QRadioButton* option : options)
        delete option;
    options.clear();
    // Keys free in the whole window, so that each reaches its option alone.
    QString taken = AccessKeysOf(window());
    // The constructor gave m_row this layout, with the answer box as item 0: three options go in
    // at 1 to 3, before the buttons.
    auto* flow = static_cast<FlowLayout*>(m_row->layout());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString text = WithFreeAccessKey(texts[i], taken);
        // A key given is taken for the options after it: "Mean" and "Median", with nothing taken
        // before, get M and E.
        if (const QChar key = AccessKey(text); !key.isNull())
            taken += key;
        auto* option = new QRadioButton(text, m_row);
        option->setObjectName(QStringLiteral("option_%1").arg(i));
        option->setAccessibleDescription(question);
        if (m_check)
            option->addAction(m_check);
        m_optionGroup->addButton(option, int(i));
        // Where the answer field stands otherwise, before the buttons.
        flow->insertWidget(int(i) + 1, option);
        // A child made after its parent was shown stays hidden until told to show, and the layout
        // passes over hidden items.
        option->show();
        options.push_back(option);
    }
}

// An active session without a question shows its score in the question's place; the answer box is
// then hidden, the options are gone and no focus is set.
void QuestionBar::sessionQuestionChanged()
{
    if (!m_session->active())
        return;
    const Question* question = m_session->question();
    progressText->setText(m_session->progressText());
    const auto& code = m_session->exercise().code;
    codeText->setText(code ? tr("Exercise %1").arg(PracticeCodeText(*code)) : tr("The lesson's exercise"));
    questionText->setText(question ? question->text : m_session->scoreText());
    const bool choice = question && (question->ways & AnswerWay::Choice);
    answerLabel->parentWidget()->setVisible(question && !choice);
    answerField->clear();
    answerField->setAccessibleDescription(question ? question->text : QString());
    showOptions(choice ? question->options : QStringList(), question ? question->text : QString());
    setAccessibleName(progressText->text());
    setAccessibleDescription(questionText->text());
    announce(questionText);
    if (choice && !options.empty())
        options.front()->setFocus(Qt::OtherFocusReason);
    else if (question)
        answerField->setFocus(Qt::OtherFocusReason);
}

// The first that applies is shown: the closing words of a finished exercise, the session's
// feedback, or its instruction where the feedback is empty.
void QuestionBar::sessionFeedbackChanged()
{
    if (!m_session->active())
        return;
    const QString& feedback = m_session->feedback();
    if (m_session->finished())
        feedbackText->setText(m_session->canSaveResult()
                                  ? tr("Save my result, in the Practice menu, keeps your answers for your teacher; "
                                       "Stop practising brings the lesson back.")
                                  : tr("Stop practising, in the Practice menu, brings the lesson back."));
    else
        feedbackText->setText(feedback.isEmpty() ? m_session->instruction() : feedback);
    // Comes before the focus moves below, since a disabled button cannot take it.
    showButtons();
    if (!feedback.isEmpty()) {
        announce(feedbackText);
        // Done: Enter goes on. Not yet: what was typed is ready to be typed over.
        if (m_session->canNext())
            nextButton->setFocus(Qt::OtherFocusReason);
        else if (answerField->hasFocus())
            answerField->selectAll();
    }
}

void QuestionBar::showButtons()
{
    // Whether there is a question decides if the buttons are seen at all; what the session allows
    // now decides which can be pressed.
    const bool asking = m_session->question() != nullptr;
    for (QPushButton* button : {checkButton, hintButton, solutionButton, nextButton})
        button->setVisible(asking);
    checkButton->setEnabled(m_session->canCheck());
    hintButton->setEnabled(m_session->canHint());
    solutionButton->setEnabled(m_session->canShowSolution());
    nextButton->setEnabled(m_session->canNext());
}

// The text changes without getting the focus, so a screen reader learns of it from this alert.
void QuestionBar::announce(QLabel* label)
{
    QAccessibleEvent event(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace tallivo
