// The main window's lessons: opening and saving them, the recent ones, the
// note, unsaved changes, dropped files, and the Presentation view.

#include "ui/main/form1.h"

#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/common/message_box.h"
#include "ui/common/presentation.h"
#include "ui/common/settings.h"
#include "ui/main/note_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>

#include <vector>

namespace tallivo {

static_assert(std::size(decltype(Form1::mnurecentlesson){}) == RecentLessonCount);

namespace {

// The fields in the order a lesson is put in them. The exponents come first:
// the Text2 handling that follows them leaves the bracketed wordings of the Y
// and Z captions on screen, as at start.
std::vector<Field> AssignmentOrder()
{
    std::vector<Field> order{Field::YExponent, Field::ZExponent};
    for (const InputRow& input : Inputs)
        if (input.field != Field::YExponent && input.field != Field::ZExponent)
            order.push_back(input.field);
    return order;
}

// An assignment is a change of its field even when the text is the one it
// holds, so that every caption is written afresh in the same order.
void AssignAsChange(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        emit field->textChanged(text);
    else
        field->setText(text);
}

// The lesson file in a drop of one local .tallivo file, or empty.
QString LessonInDrop(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().first().isLocalFile())
        return {};
    const QString path = mime->urls().first().toLocalFile();
    return QFileInfo(path).suffix().compare(QLatin1String("tallivo"), Qt::CaseInsensitive) == 0 ? path : QString();
}

QString LessonFilter()
{
    return Form1::tr("Tallivo lessons (*.tallivo)");
}

} // namespace

void Form1::setUpLessons()
{
    setAcceptDrops(true);
    for (const InputRow& input : Inputs) {
        QLineEdit* field = fieldOf(input.field);
        connect(field, &QLineEdit::textChanged, this, &Form1::lessonChanged);
        // A lesson dropped on a field opens, rather than its path being typed in.
        field->installEventFilter(this);
    }
    connect(Option2, &QRadioButton::toggled, this, &Form1::lessonChanged);
    connect(Check1, &QCheckBox::toggled, this, &Form1::lessonChanged);
    connect(mnuprofit, &QAction::toggled, this, &Form1::lessonChanged);
    connect(mnuredraw, &QAction::toggled, this, &Form1::lessonChanged);
    // After the capacity dialog's own handling: only a new capacity is a change.
    connect(mnuquantity, &QAction::triggered, this, [this] {
        if (capacity != m_lessonCapacity) {
            m_lessonCapacity = capacity;
            lessonChanged();
        }
    });
    // The averages before the decision, which turns them on.
    const std::pair<QAction*, Remembered> viewOptions[] = {
        {Charts->compareAction, Remembered::Compare},
        {Charts->costByInputAction, Remembered::CostOfEachInput},
        {Charts->averagesAction, Remembered::AverageVariableAndFixedCost},
        {Charts->decisionAction, Remembered::ShortRunDecision}};
    for (const auto& [action, flag] : viewOptions) {
        action->setChecked(RememberedFlag(flag));
        connect(action, &QAction::toggled, this, [this, flag](bool on) {
            RememberFlag(flag, on);
            lessonChanged();
        });
    }

    connect(mnuopen, &QAction::triggered, this, &Form1::mnuopenClick);
    for (int i = 0; i < RecentLessonCount; ++i)
        connect(mnurecentlesson[i], &QAction::triggered, this, [this, i] { mnurecentlessonClick(i); });
    connect(mnusave, &QAction::triggered, this, &Form1::mnusaveClick);
    connect(mnusaveas, &QAction::triggered, this, &Form1::mnusaveasClick);
    connect(mnunote, &QAction::triggered, this, &Form1::mnunoteClick);
    connect(mnuprint, &QAction::triggered, this, &Form1::mnuprintClick);
    connect(mnupdf, &QAction::triggered, this, &Form1::mnupdfClick);
    connect(mnupresentation, &QAction::triggered, this, &Form1::mnupresentationClick);
    mnupresentation->setChecked(Presentation());
    Charts->setPresentation(Presentation());
    m_recentLessons = RememberedRecentLessons();
    updateRecentMenu();
}

Lesson Form1::lesson() const
{
    Lesson lesson;
    for (const InputRow& input : Inputs)
        lesson.texts[input.field] = fieldOf(input.field)->text();
    lesson.priceModel = Option2->isChecked() ? Lesson::PriceModel::Linear : Lesson::PriceModel::Constant;
    lesson.showMarginalRevenue = Check1->isChecked();
    lesson.demandAndProfit = mnuprofit->isChecked();
    lesson.capacity = capacity;
    lesson.view = m_view;
    lesson.view.compare = Charts->compareAction->isChecked();
    lesson.view.costOfEachInput = Charts->costByInputAction->isChecked();
    lesson.view.averageVariableAndFixedCost = Charts->averagesAction->isChecked();
    lesson.view.shortRunDecision = Charts->decisionAction->isChecked();
    lesson.view.redrawWhileEditing = mnuredraw->isChecked();
    // A marker beyond a capacity lowered since the charts were drawn is not the lesson's.
    if (const auto marker = Charts->marker(); marker && *marker <= capacity)
        lesson.markerQuantity = marker;
    lesson.note = m_note;
    return lesson;
}

bool Form1::openLesson(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    const auto lesson = ReadLessonFile(file);
    if (!lesson) {
        ShowMessage(this, lesson.error().message);
        return false;
    }
    if (!lessonMayBeLeft())
        return false;
    setLessonPath(file);
    addRecentLesson(file);
    applyLesson(*lesson);
    setWindowModified(false);
    return true;
}

void Form1::applyLesson(const Lesson& lesson)
{
    m_applyingLesson = true;
    for (const Field field : AssignmentOrder())
        AssignAsChange(fieldOf(field), lesson.texts[field]);
    (lesson.priceModel == Lesson::PriceModel::Linear ? Option2 : Option1)->setChecked(true);
    Option1Click(); // the same handling for both options
    Check1->setChecked(lesson.showMarginalRevenue);
    mnuprofit->setChecked(lesson.demandAndProfit);
    mnuprofitClick();
    capacity = lesson.capacity;
    m_lessonCapacity = capacity;
    Charts->compareAction->setChecked(lesson.view.compare);
    Charts->costByInputAction->setChecked(lesson.view.costOfEachInput);
    Charts->averagesAction->setChecked(lesson.view.averageVariableAndFixedCost);
    Charts->decisionAction->setChecked(lesson.view.shortRunDecision);
    mnuredraw->setChecked(lesson.view.redrawWhileEditing);
    mnuredrawClick();
    m_view = lesson.view;
    m_note = lesson.note;
    m_applyingLesson = false;

    // A lesson opens ready to show, as if Command1 were pressed; the marker
    // belongs to the lesson's charts, not to those shown before.
    Charts->setMarker(std::nullopt);
    if (calculateAndShow() && lesson.markerQuantity)
        Charts->setMarker(lesson.markerQuantity);
}

bool Form1::saveLesson(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    const auto written = WriteLessonFile(file, lesson());
    if (!written) {
        ShowMessage(this, written.error().message);
        return false;
    }
    setLessonPath(file);
    addRecentLesson(file);
    return true;
}

void Form1::lessonChanged()
{
    // Only an open lesson has changes to lose; the title says so with its [*].
    if (!m_lessonPath.isEmpty() && !m_applyingLesson)
        setWindowModified(true);
}

void Form1::setLessonPath(const QString& path)
{
    m_lessonPath = path;
    setWindowTitle(tr("%1[*] - Tallivo analysis").arg(QFileInfo(path).fileName()));
    setWindowFilePath(path);
    setWindowModified(false);
}

bool Form1::lessonMayBeLeft()
{
    if (m_lessonPath.isEmpty() || !isWindowModified())
        return true;
    QMessageBox box(QMessageBox::NoIcon, tr("Tallivo"),
                    tr("The lesson \"%1\" has changes that are not saved.").arg(QFileInfo(m_lessonPath).fileName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("UnsavedLesson"));
    box.setInformativeText(tr("Save them before going on?"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return saveLesson(m_lessonPath);
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

void Form1::addRecentLesson(const QString& path)
{
    m_recentLessons = WithRecentLesson(m_recentLessons, path);
    RememberRecentLessons(m_recentLessons);
    RememberLessonFolder(QFileInfo(path).absolutePath());
    updateRecentMenu();
}

void Form1::updateRecentMenu()
{
    for (int i = 0; i < RecentLessonCount; ++i) {
        QAction* item = mnurecentlesson[i];
        item->setVisible(i < m_recentLessons.size());
        if (i >= m_recentLessons.size())
            continue;
        const QString path = m_recentLessons[i];
        // The digit is the item's access key; an ampersand in the name is shown as one.
        item->setText(tr("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace(QLatin1Char('&'), QLatin1String("&&"))));
        item->setToolTip(QDir::toNativeSeparators(path));
        item->setStatusTip(QDir::toNativeSeparators(path));
    }
    mnurecent->menuAction()->setEnabled(!m_recentLessons.isEmpty());
}

bool Form1::presentation() const
{
    return mnupresentation->isChecked();
}

void Form1::closeEvent(QCloseEvent* event)
{
    if (!m_leaving && !lessonMayBeLeft()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void Form1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LessonInDrop(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event)
{
    const QString path = LessonInDrop(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over, so that a message box does not keep the
    // file manager waiting for the drop to end.
    QTimer::singleShot(0, this, [this, path] { openLesson(path); });
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!LessonInDrop(drop->mimeData()).isEmpty()) {
            if (type == QEvent::Drop)
                dropEvent(drop);
            else
                drop->acceptProposedAction();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::mnuopenClick()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open lesson"), RememberedLessonFolder(), LessonFilter(),
                                                      nullptr, QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty())
        openLesson(path);
}

void Form1::mnurecentlessonClick(int index)
{
    const QString path = m_recentLessons.value(index);
    if (!path.isEmpty())
        openLesson(path);
}

void Form1::mnusaveClick()
{
    if (m_lessonPath.isEmpty())
        mnusaveasClick();
    else
        saveLesson(m_lessonPath);
}

void Form1::mnusaveasClick()
{
    QFileDialog dialog(this, tr("Save lesson as"), QString(), LessonFilter());
    dialog.setObjectName(QStringLiteral("SaveLessonDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("tallivo"));
    dialog.selectFile(m_lessonPath.isEmpty() ? QDir(RememberedLessonFolder()).filePath(tr("lesson.tallivo"))
                                             : m_lessonPath);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        saveLesson(dialog.selectedFiles().first());
}

void Form1::mnunoteClick()
{
    NoteDialog dialog(m_note, this);
    if (dialog.exec() != QDialog::Accepted || dialog.note() == m_note)
        return;
    m_note = dialog.note();
    lessonChanged();
}

void Form1::mnupresentationClick()
{
    const bool on = mnupresentation->isChecked();
    SetPresentation(on);
    fitPanel();
    Charts->setPresentation(on);
    RememberFlag(Remembered::Presentation, on);
    emit presentationChanged(on);
}

} // namespace tallivo
