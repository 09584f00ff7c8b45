/*
 * Runs the dialog in which a lesson is given no exercise, a practice code or a list of questions.
 * The questions live in m_plans, row for row with questionList, and the editors are turned into a
 * new plan that MakeQuestion tries against m_firm before it is listed. Two handlers decide what is
 * enabled: sourceToggled by the radio button chosen, kindBoxChange by what the chosen kind needs.
 * Nothing reaches m_exercise until accept has validated the chosen source, so a cancelled or
 * refused dialog keeps the exercise it was opened with.
 */
#include "ui/main/lesson_exercise_dialog.h"

#include "ui/common/message_box.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tallivo {

namespace {

// The kinds in the order of QuestionKind.
const char* const KindNames[] = {
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "A cost or the profit at a quantity"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "The quantity of the lowest average cost"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "The quantity of the lowest average variable cost"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "The shutdown price"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "The break-even price"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "The best quantity"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "The profit at the best quantity"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "What the firm does at a price"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "Whether a change moves the best quantity"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "How much a change moves the marginal cost at a quantity"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "The quantity supplied at a price"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "The lowest price at which the firm produces"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "How much a per-unit tax raises the shutdown price"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "Whether a lump-sum tax moves the best quantity"),
};
// Fourteen captions need LumpSumTaxBestQuantity to be 13. Only the count is checked, so a
// reordered enum has to be followed here by hand, or editedPlan would cast a row to another kind
// than its caption says.
static_assert(std::size(KindNames) == std::size_t(QuestionKind::LumpSumTaxBestQuantity) + 1);

// These stand in the order of PracticeMeasure, as editedPlan and kindBoxChange cast the row
// straight to it. The marked context has to stay the dialog's class name, since tr() looks the
// captions up under it.
const char* const MeasureNames[] = {
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "Total cost"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "Average cost"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "Marginal cost"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "Average variable cost"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "Average fixed cost"),
    QT_TRANSLATE_NOOP("tallivo::LessonExerciseDialog", "Profit"),
};
static_assert(std::size(MeasureNames) == std::size_t(PracticeMeasure::Profit) + 1);

// Shared by kindBoxChange, which enables the quantity, and editedPlan, which stores it, so that a
// field shown as disabled never gets into a plan. The predicates below serve both in the same way.
bool AtQuantity(QuestionKind kind)
{
    return kind == QuestionKind::ValueAt || kind == QuestionKind::MarginalCostChange;
}

bool AboutAChange(QuestionKind kind)
{
    return kind == QuestionKind::BestQuantityChange || kind == QuestionKind::MarginalCostChange;
}

// The tax kinds take their tax in the "changed to" field, and no input.
bool AboutATax(QuestionKind kind)
{
    return kind == QuestionKind::ShutdownPriceRiseWithTax || kind == QuestionKind::LumpSumTaxBestQuantity;
}

// The kinds whose answer the selling price moves: a price may be given for
// them; the others stand on the costs alone.
bool TakesAPrice(QuestionKind kind, PracticeMeasure measure)
{
    // The measure counts for ValueAt alone: with Profit a price is taken, with Average cost it is
    // not. For the other kinds the measure passed in is ignored, whatever it holds.
    switch (kind) {
    case QuestionKind::ValueAt: return measure == PracticeMeasure::Profit;
    case QuestionKind::BestQuantity:
    case QuestionKind::BestProfit:
    case QuestionKind::Verdict:
    case QuestionKind::BestQuantityChange:
    case QuestionKind::QuantitySupplied:
    case QuestionKind::LumpSumTaxBestQuantity: return true;
    // A new kind lands here unless it is listed above; its price field then stays disabled and
    // editedPlan drops any text left in it.
    default: return false;
    }
}

} // namespace

// The firm is copied, so the questions are checked against the same figures for as long as the
// dialog is open.
LessonExerciseDialog::LessonExerciseDialog(const PracticeFirm& firm, const std::optional<LessonExercise>& exercise,
                                           QWidget* parent)
    : QDialog(parent)
    , m_firm(firm)
    , m_exercise(exercise)
{
    setObjectName(QStringLiteral("LessonExerciseDialog"));
    setWindowTitle(tr("Exercise of the lesson"));
    auto* prompt = new QLabel(tr("The exercise the lesson carries, saved with it: a student opening the lesson "
                                 "practises on it."),
                              this);
    prompt->setWordWrap(true);
    noneButton = new QRadioButton(tr("&No exercise"), this);
    noneButton->setObjectName(QStringLiteral("NoneButton"));
    codeButton = new QRadioButton(tr("The exercise of a &code:"), this);
    codeButton->setObjectName(QStringLiteral("CodeButton"));
    codeEdit = new QLineEdit(this);
    codeEdit->setObjectName(QStringLiteral("CodeEdit"));
    codeEdit->setAccessibleName(tr("Code"));
    codeEdit->setMaxLength(32);
    questionsButton = new QRadioButton(tr("&Questions about the lesson's own firm:"), this);
    questionsButton->setObjectName(QStringLiteral("QuestionsButton"));
    questionList = new QListWidget(this);
    questionList->setObjectName(QStringLiteral("QuestionList"));
    questionList->setAccessibleName(tr("Questions"));
    questionList->setWordWrap(true);

    m_editors = new QWidget(this);
    kindBox = new QComboBox(m_editors);
    kindBox->setObjectName(QStringLiteral("KindBox"));
    // The boxes are filled before their signals are connected, so the handler doesn't run while
    // other editors are still uncreated; the constructor calls it once at the end instead.
    for (const char* name : KindNames)
        kindBox->addItem(tr(name));
    measureBox = new QComboBox(m_editors);
    measureBox->setObjectName(QStringLiteral("MeasureBox"));
    for (const char* name : MeasureNames)
        measureBox->addItem(tr(name));
    quantityBox = new QSpinBox(m_editors);
    quantityBox->setObjectName(QStringLiteral("QuantityBox"));
    // A capacity of 0 would turn the range upside down; the lower bound of 1 makes it 1 to 1.
    quantityBox->setRange(1, std::max<int>(1, firm.capacity));
    priceEdit = new QLineEdit(m_editors);
    priceEdit->setObjectName(QStringLiteral("PriceEdit"));
    priceEdit->setMaxLength(int(LessonExerciseMaxTextLength));
    priceEdit->setPlaceholderText(tr("empty: the lesson's own selling price"));
    changedBox = new QComboBox(m_editors);
    changedBox->setObjectName(QStringLiteral("ChangedBox"));
    // One row for each entry of Inputs, in its order, because editedPlan finds the field by the
    // row number. The captions are translated under "Inputs", not under this dialog's context.
    for (const InputRow& input : Inputs)
        changedBox->addItem(QCoreApplication::translate("Inputs", input.spokenName));
    // The enumerator's value serves as the row, so this picks FPrice only while Inputs keeps the
    // order of Field.
    changedBox->setCurrentIndex(int(Field::FPrice));
    changedToEdit = new QLineEdit(m_editors);
    changedToEdit->setObjectName(QStringLiteral("ChangedToEdit"));
    changedToEdit->setMaxLength(int(LessonExerciseMaxTextLength));
    changedToEdit->setPlaceholderText(tr("the new value, or the tax"));
    auto* form = new QFormLayout(m_editors);
    form->addRow(tr("&Kind:"), kindBox);
    form->addRow(tr("&Measure:"), measureBox);
    form->addRow(tr("Q&uantity:"), quantityBox);
    form->addRow(tr("&Price:"), priceEdit);
    form->addRow(tr("C&hanged input:"), changedBox);
    form->addRow(tr("Changed &to:"), changedToEdit);
    addButton = new QPushButton(tr("&Add the question"), this);
    addButton->setObjectName(QStringLiteral("AddButton"));
    // Push buttons in a QDialog are auto-default, which lets Enter press them; turned off, Enter
    // is left to the button box.
    addButton->setAutoDefault(false);
    removeButton = new QPushButton(tr("&Remove the question"), this);
    removeButton->setObjectName(QStringLiteral("RemoveButton"));
    removeButton->setAutoDefault(false);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    connect(addButton, &QPushButton::clicked, this, &LessonExerciseDialog::addButtonClick);
    connect(removeButton, &QPushButton::clicked, this, &LessonExerciseDialog::removeButtonClick);
    connect(kindBox, &QComboBox::currentIndexChanged, this, &LessonExerciseDialog::kindBoxChange);
    // The measure shares the kind's handler, because for ValueAt it decides whether the price can
    // be edited.
    connect(measureBox, &QComboBox::currentIndexChanged, this, &LessonExerciseDialog::kindBoxChange);
    // Selecting a row, or losing the last one, has to update whether Remove is enabled.
    connect(questionList, &QListWidget::currentRowChanged, this, &LessonExerciseDialog::sourceToggled);
    for (QRadioButton* button : {noneButton, codeButton, questionsButton})
        connect(button, &QRadioButton::toggled, this, &LessonExerciseDialog::sourceToggled);
    connect(buttons, &QDialogButtonBox::accepted, this, &LessonExerciseDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* editing = new QHBoxLayout;
    editing->addWidget(addButton);
    editing->addWidget(removeButton);
    editing->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addWidget(prompt);
    column->addWidget(noneButton);
    column->addWidget(codeButton);
    column->addWidget(codeEdit);
    column->addWidget(questionsButton);
    column->addWidget(questionList, 1);
    column->addWidget(m_editors);
    column->addLayout(editing);
    column->addWidget(buttons);

    // A code takes precedence over questions. It is shown as text and goes through
    // ParsePracticeCode again on accept, even if untouched.
    if (exercise && exercise->code) {
        codeButton->setChecked(true);
        codeEdit->setText(PracticeCodeText(*exercise->code));
    } else if (exercise) {
        questionsButton->setChecked(true);
    } else {
        noneButton->setChecked(true);
    }
    if (exercise)
        for (const QuestionPlan& plan : exercise->questions)
            listQuestion(plan);
    // Neither handler is certain to have run by now with everything in place, so both are called
    // to set the first enabled states.
    kindBoxChange();
    sourceToggled();
    resize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 34);
}

QuestionPlan LessonExerciseDialog::editedPlan() const
{
    // Only what the chosen kind uses is filled in; the rest keeps the plan's defaults, even where
    // a disabled field still shows a value from an earlier kind.
    QuestionPlan plan;
    plan.kind = QuestionKind(kindBox->currentIndex());
    if (plan.kind == QuestionKind::ValueAt)
        plan.measure = PracticeMeasure(measureBox->currentIndex());
    if (AtQuantity(plan.kind))
        plan.quantity = quantityBox->value();
    // Text of spaces alone counts as empty and leaves the plan without a price, which the
    // placeholder describes as the lesson's own.
    const QString price = priceEdit->text().trimmed();
    if (TakesAPrice(plan.kind, plan.measure) && !price.isEmpty())
        plan.price = price.toStdString();
    if (AboutAChange(plan.kind)) {
        plan.changed = Inputs[std::size_t(changedBox->currentIndex())].field;
        plan.changedTo = changedToEdit->text().trimmed().toStdString();
    }
    // No kind is both a change and a tax, so this never overwrites the field set above.
    if (AboutATax(plan.kind)) {
        // As the lesson file reads the kind back: the tax is the field changed.
        plan.changed = plan.kind == QuestionKind::ShutdownPriceRiseWithTax ? Field::PerUnitTax : Field::LumpSumTax;
        plan.changedTo = changedToEdit->text().trimmed().toStdString();
    }
    return plan;
}

void LessonExerciseDialog::listQuestion(const QuestionPlan& plan)
{
    // The plan is stored even when the question can't be made, so that every plan has its row and
    // the indices used for removal stay in step.
    m_plans.push_back(plan);
    const auto question = MakeQuestion(m_firm, plan);
    // A question kept from before that the firm, changed since, no longer allows is listed with why.
    questionList->addItem(question ? question->text : tr("Cannot be asked now: %1").arg(question.error().message));
}

void LessonExerciseDialog::addButtonClick()
{
    // Checked before the editors are read, so a full list is reported first, whatever is typed.
    if (qsizetype(m_plans.size()) >= LessonExerciseMaxQuestions) {
        ShowMessage(this, tr("A lesson's exercise has at most %1 questions.").arg(LessonExerciseMaxQuestions));
        return;
    }
    const QuestionPlan plan = editedPlan();
    const auto question = MakeQuestion(m_firm, plan);
    if (!question) {
        ShowMessage(this, question.error().message);
        return;
    }
    listQuestion(plan);
    // Making the new row current fires currentRowChanged, which enables Remove through
    // sourceToggled.
    questionList->setCurrentRow(questionList->count() - 1);
}

void LessonExerciseDialog::removeButtonClick()
{
    const int row = questionList->currentRow();
    // The current row is -1 when nothing is selected.
    if (row < 0 || row >= int(m_plans.size()))
        return;
    // Plan and row go together. takeItem hands the item over to the caller, hence the delete.
    m_plans.erase(m_plans.begin() + row);
    delete questionList->takeItem(row);
}

void LessonExerciseDialog::kindBoxChange()
{
    const auto kind = QuestionKind(kindBox->currentIndex());
    measureBox->setEnabled(kind == QuestionKind::ValueAt);
    quantityBox->setEnabled(AtQuantity(kind));
    priceEdit->setEnabled(TakesAPrice(kind, PracticeMeasure(measureBox->currentIndex())));
    changedBox->setEnabled(AboutAChange(kind));
    changedToEdit->setEnabled(AboutAChange(kind) || AboutATax(kind));
}

void LessonExerciseDialog::sourceToggled()
{
    codeEdit->setEnabled(codeButton->isChecked());
    const bool questions = questionsButton->isChecked();
    questionList->setEnabled(questions);
    // Disabling the container greys out all the editors but leaves their own flags alone, so when
    // it is enabled again the fields come back as kindBoxChange set them.
    m_editors->setEnabled(questions);
    addButton->setEnabled(questions);
    removeButton->setEnabled(questions && questionList->currentRow() >= 0);
}

void LessonExerciseDialog::accept()
{
    if (noneButton->isChecked()) {
        // Choosing no exercise also discards any questions still in the list.
        m_exercise.reset();
    } else if (codeButton->isChecked()) {
        const auto code = ParsePracticeCode(codeEdit->text());
        if (!code) {
            ShowMessage(this, code.error().message);
            codeEdit->setFocus();
            return;
        }
        // The question list is left empty: an exercise holds either a code or questions, and
        // listed questions are dropped here.
        m_exercise = LessonExercise{*code, {}};
    } else {
        if (m_plans.empty()) {
            ShowMessage(this, tr("Add at least one question, or choose no exercise."));
            return;
        }
        // The whole list is tried again, because questions that came with the lesson were listed
        // without having to pass addButtonClick's check. The result only decides whether to go on;
        // the plans themselves are stored.
        const auto made = MakeExercise(m_firm, m_plans);
        if (!made) {
            ShowMessage(this, made.error().message);
            return;
        }
        m_exercise = LessonExercise{std::nullopt, m_plans};
    }
    // Reached only once m_exercise holds the new choice; each refusal above returns first, leaving
    // the dialog open and m_exercise unchanged.
    QDialog::accept();
}

} // namespace tallivo
