// The main window's lessons: opening and saving them, the recent ones, the
// note, unsaved changes, dropped files, and the Presentation view.

#include "ui/main/form1.h"

#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/common/message_box.h"
#include "ui/common/presentation.h"
#include "ui/common/settings.h"
#include "ui/document/practice_session.h"
#include "ui/main/note_dialog.h"
#include "ui/main/status_line.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>


namespace tallivo {

static_assert(std::size(decltype(Form1::mnurecentlesson){}) == RecentLessonCount);

namespace {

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

// Open takes a lesson or a student's result; a file of either is known by
// what it holds, so any name is offered too.
QStringList OpenFilters()
{
    return {Form1::tr("Tallivo lessons and results (*.tallivo *.tallivo-result)"), LessonFilter(),
            Form1::tr("Practice results (*.tallivo-result)"), Form1::tr("All files (*)")};
}

// What the recent list calls a lesson: its file name, and where another of
// the list has the same name, its folder too, as desktop programs tell them
// apart: the folder's name where that differs from the others', else its path.
QString RecentName(const QStringList& recent, const QString& path)
{
    const QFileInfo info(path);
    QStringList folderNames;
    for (const QString& other : recent)
        if (other != path && QFileInfo(other).fileName() == info.fileName())
            folderNames << QFileInfo(QFileInfo(other).absolutePath()).fileName();
    if (folderNames.isEmpty())
        return info.fileName();
    const QString folder = QFileInfo(info.absolutePath()).fileName();
    const QString where = folder.isEmpty() || folderNames.contains(folder) ? QDir::toNativeSeparators(info.absolutePath())
                                                                          : folder;
    return Form1::tr("%1 \u2014 %2").arg(info.fileName(), where);
}

} // namespace

void Form1::setUpLessons()
{
    setAcceptDrops(true);
    // A lesson dropped on a field opens, rather than its path being typed in.
    for (const InputRow& input : Inputs)
        fieldOf(input.field)->installEventFilter(this);
    // A fresh start has the chart options remembered from the last run.
    Lesson::View view = m_document->view();
    view.compare = RememberedFlag(Remembered::Compare);
    view.costOfEachInput = RememberedFlag(Remembered::CostOfEachInput);
    view.averageVariableAndFixedCost = RememberedFlag(Remembered::AverageVariableAndFixedCost);
    view.shortRunDecision = RememberedFlag(Remembered::ShortRunDecision);
    m_document->setView(view);

    connect(mnuopen, &QAction::triggered, this, &Form1::mnuopenClick);
    for (int i = 0; i < RecentLessonCount; ++i)
        connect(mnurecentlesson[i], &QAction::triggered, this, [this, i] { mnurecentlessonClick(i); });
    connect(mnusave, &QAction::triggered, this, &Form1::mnusaveClick);
    connect(mnusaveas, &QAction::triggered, this, &Form1::mnusaveasClick);
    connect(mnunote, &QAction::triggered, this, &Form1::mnunoteClick);
    connect(mnuprint, &QAction::triggered, this, &Form1::mnuprintClick);
    connect(mnupdf, &QAction::triggered, this, &Form1::mnupdfClick);
    connect(mnupresentation, &QAction::triggered, this, &Form1::mnupresentationClick);
    connect(mnufitaxes, &QAction::triggered, this, &Form1::mnufitaxesClick);
    mnupresentation->setChecked(Presentation());
    Charts->setPresentation(Presentation());
    // The table where it stood, shown or not, at the last close.
    restoreState(RememberedWindowState());
    m_recentLessons = RememberedRecentLessons();
    updateRecentMenu();
    // A lesson deleted or moved away since is shown as one that cannot be opened.
    connect(mnurecent, &QMenu::aboutToShow, this, &Form1::updateRecentMenu);
}

void Form1::showView()
{
    const Lesson::View& view = m_document->view();
    mnuredraw->setChecked(view.redrawWhileEditing);
    Status->setVisible(view.redrawWhileEditing);
    Charts->setLinesDraggable(view.redrawWhileEditing);
    // The chart options are remembered for the next start; redraw while editing is the lesson's alone.
    RememberFlag(Remembered::Compare, view.compare);
    RememberFlag(Remembered::CostOfEachInput, view.costOfEachInput);
    RememberFlag(Remembered::AverageVariableAndFixedCost, view.averageVariableAndFixedCost);
    RememberFlag(Remembered::ShortRunDecision, view.shortRunDecision);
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
    // A lesson opens ready to show, as if Command1 were pressed.
    const auto calculated = m_document->setLesson(*lesson);
    m_document->setFilePath(file);
    addRecentLesson(file);
    if (!calculated)
        showFailure(calculated.error());
    return true;
}

bool Form1::saveLesson(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    const auto written = WriteLessonFile(file, m_document->lesson());
    if (!written) {
        ShowMessage(this, written.error().message);
        return false;
    }
    m_document->setFilePath(file);
    addRecentLesson(file);
    return true;
}

void Form1::showTitle()
{
    // Only an open lesson has changes to lose; the title says so with its [*].
    const QString& path = m_document->filePath();
    if (path.isEmpty()) {
        setWindowTitle(tr("Tallivo analysis"));
        return;
    }
    setWindowTitle(tr("%1[*] - Tallivo analysis").arg(QFileInfo(path).fileName()));
    setWindowFilePath(path);
    setWindowModified(m_document->isModified());
}

bool Form1::lessonMayBeLeft()
{
    // Practice ends first: the lesson that may have changes is the one set aside.
    m_practice->stop();
    const QString& path = m_document->filePath();
    if (path.isEmpty() || !m_document->isModified())
        return true;
    QMessageBox box(QMessageBox::NoIcon, tr("Tallivo"),
                    tr("The lesson \"%1\" has changes that are not saved.").arg(QFileInfo(path).fileName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("UnsavedLesson"));
    box.setInformativeText(tr("Save them before going on?"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    GiveButtonsAccessKeys(box);
    switch (box.exec()) {
    case QMessageBox::Save: return saveLesson(path);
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

void Form1::dropRecentLesson(const QString& path)
{
    m_recentLessons.removeAll(path);
    RememberRecentLessons(m_recentLessons);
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
        item->setText(tr("&%1 %2").arg(i + 1).arg(RecentName(m_recentLessons, path).replace(QLatin1Char('&'), QLatin1String("&&"))));
        item->setEnabled(QFileInfo::exists(path));
        const QString tip = item->isEnabled() ? QDir::toNativeSeparators(path)
                                              : tr("%1 (not found)").arg(QDir::toNativeSeparators(path));
        item->setToolTip(tip);
        item->setStatusTip(tip);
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
    RememberWindowState(saveState());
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
    QFileDialog dialog(this, tr("Open lesson or result"), RememberedLessonFolder());
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(OpenFilters());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        openFile(dialog.selectedFiles().first());
}

void Form1::mnurecentlessonClick(int index)
{
    const QString path = m_recentLessons.value(index);
    if (path.isEmpty())
        return;
    // Gone since the menu was shown: it leaves the list, and the student is told which.
    if (!QFileInfo::exists(path)) {
        dropRecentLesson(path);
        ShowMessage(this, tr("The lesson \"%1\" is no longer there, so it is taken off the recent lessons.")
                              .arg(QDir::toNativeSeparators(path)));
        return;
    }
    openLesson(path);
}

void Form1::mnusaveClick()
{
    if (m_document->filePath().isEmpty())
        mnusaveasClick();
    else
        saveLesson(m_document->filePath());
}

void Form1::mnusaveasClick()
{
    QFileDialog dialog(this, tr("Save lesson as"), QString(), LessonFilter());
    dialog.setObjectName(QStringLiteral("SaveLessonDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("tallivo"));
    const QString& path = m_document->filePath();
    dialog.selectFile(path.isEmpty() ? QDir(RememberedLessonFolder()).filePath(tr("lesson.tallivo")) : path);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        saveLesson(dialog.selectedFiles().first());
}

void Form1::mnunoteClick()
{
    NoteDialog dialog(m_document->note(), this);
    if (dialog.exec() == QDialog::Accepted)
        m_document->setNote(dialog.note());
}

void Form1::mnufitaxesClick()
{
    m_document->fitValueAxes();
}

void Form1::mnupresentationClick()
{
    const bool on = mnupresentation->isChecked();
    SetPresentation(on);
    fitPanel();
    Charts->setPresentation(on);
    // Laid out in the new sizes at once: until then the panel's fields would
    // stand in their old room at the new font.
    layout()->activate();
    RememberFlag(Remembered::Presentation, on);
    emit presentationChanged(on);
}

} // namespace tallivo
