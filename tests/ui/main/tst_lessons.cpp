// Lessons in the main window: open, save, the recent ones, the note, unsaved
// changes, a dropped file, start-up with a lesson, and Presentation.

#include "form_driving.h"
#include "locale_run.h"
#include "modal_answer.h"
#include "model/calculation.h"
#include "model/lesson_file.h"
#include "special_files.h"
#include "starting_lesson.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/common/presentation.h"
#include "ui/common/settings.h"
#include "ui/main/form1.h"
#include "ui/main/formula_caption.h"
#include "ui/main/note_dialog.h"
#include "ui/main/status_line.h"
#include "ui/sequence/sequence_windows.h"
#include "ui/sequence/window_sequence.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cmath>
#include <memory>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// Creates the file or replaces its contents. An empty array makes a file of zero bytes, which is
// not the same as no file. The size check catches a write that was cut short or failed with -1.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Equal shapes and cells, blanks included.
bool SameGrid(const CostGrid& a, const CostGrid& b)
{
    // The shapes are compared first, because the loops below use the bounds of `a` to index both
    // grids.
    if (a.rowCount() != b.rowCount() || a.seriesCount() != b.seriesCount())
        return false;
    // Rows count from 0 but series from 1, so the inner loop runs up to and including
    // seriesCount().
    for (int row = 0; row < a.rowCount(); ++row)
        for (int series = 1; series <= a.seriesCount(); ++series)
            if (a.cell(row, series) != b.cell(row, series))
                return false;
    return true;
}

// The three grids together stand for a whole calculation when two of them are compared.
bool SameTables(const CostTables& a, const CostTables& b)
{
    return SameGrid(a.costgrid, b.costgrid) && SameGrid(a.unitgrid, b.unitgrid) && SameGrid(a.profitgrid, b.profitgrid);
}

// What the three charts show: the calculation each draws, and whether it is shown.
struct ChartsState {
    // One entry for each chart, in the order MSChart1 to MSChart3. An entry is null while the
    // chart has no calculation.
    std::vector<std::shared_ptr<const Calculation>> calculations;
    std::vector<bool> shown;
    // Compares by content, so that the state of one window can be held against that of another,
    // which has calculation objects of its own.
    bool operator==(const ChartsState& other) const
    {
        // With both end iterators given, std::equal answers false for lists of different length
        // instead of reading past the shorter one.
        return std::equal(calculations.begin(), calculations.end(), other.calculations.begin(),
                          other.calculations.end(),
                          [](const auto& a, const auto& b) {
                              // The same pointer, two nulls included, is equal at once. Otherwise
                              // both must exist before their tables are read: a chart with a
                              // calculation and one without are different.
                              return a == b || (a && b && SameTables(a->tables, b->tables));
                          })
            && shown == other.shown;
    }
};

// Takes a snapshot: the shared pointers keep the calculations alive after the window draws others
// or is destroyed. isHidden() tells whether the chart itself was hidden, whatever the state of the
// window around it.
ChartsState StateOf(const Form1& form)
{
    ChartsState state;
    for (const CostChart* chart : {form.MSChart1, form.MSChart2, form.MSChart3}) {
        state.calculations.push_back(chart->scene().calculation);
        state.shown.push_back(!chart->isHidden());
    }
    return state;
}

// The grids a calculation of the lesson gives, straight from the model.
CostTables CalculatedTables(const Lesson& lesson)
{
    const Lesson::Texts& t = lesson.texts;
    const auto s = [](const QString& text) { return text.toStdString(); };
    ParameterTexts texts;
    // The fields listed in Inputs go to the model as texts. The constant price is not passed this
    // way: it is read into a number below.
    for (const InputRow& input : Inputs)
        texts[input.field] = s(t[input.field]);
    // These are put together from the lesson alone, without asking the window, so the result can
    // check what the window calculated.
    const CalculationInputs inputs{
        .texts = texts,
        .constantPrice = ReadFieldNumber(s(t[Field::ConstantPrice])),
        .capacity = lesson.capacity,
        .profitMode = lesson.demandAndProfit,
        .linear = lesson.priceModel == Lesson::PriceModel::Linear,
        .showMR = lesson.showMarginalRevenue,
    };
    // A lesson that does not calculate leaves nothing to compare with, so the run is aborted with
    // the model's own message.
    const auto calculation = Calculate(inputs);
    if (!calculation)
        qFatal("the lesson does not calculate: %s", qPrintable(calculation.error().message));
    return (*calculation)->tables;
}

// Answers the next question about unsaved changes with `button`, keeping what it asked.
std::shared_ptr<MessageRecord> AnswerUnsavedChanges(QMessageBox::StandardButton button,
                                                    std::function<void()> before = {})
{
    // The handler runs after this function has returned, when the box appears. The record is
    // shared between handler and caller for that reason, and `seen` stays false if no question
    // came.
    auto record = std::make_shared<MessageRecord>();
    AnswerNextModal<QMessageBox>([record, button, before](QMessageBox* box) {
        record->title = box->windowTitle();
        record->text = box->text();
        record->buttonCount = int(box->buttons().size());
        record->seen = true;
        // Runs while the question is still open and before its button is clicked. A test can set
        // up the answer to a further message here when the click itself brings that message.
        if (before)
            before();
        box->button(button)->click();
    });
    return record;
}

// Only sets up the answer. The caller then triggers the menu item that opens the file dialog, and
// that call returns once the path has been accepted.
void AnswerFileDialog(const QString& path)
{
    AnswerNextModal<QFileDialog>([path](QFileDialog* dialog) {
        dialog->selectFile(path);
        // The file dialog's own accept, which checks the name, through the public one.
        static_cast<QDialog*>(dialog)->accept();
    });
}

// Replaces the whole note through the dialog, as setPlainText() drops what was there. Writing ""
// to a lesson with an empty note thus goes through the dialog without a change.
void WriteNote(Form1& form, const QString& note)
{
    AnswerNextModal<NoteDialog>([note](NoteDialog* dialog) {
        dialog->noteEdit->setPlainText(note);
        dialog->accept();
    });
    form.mnunote->trigger();
}

// Carries the path as a file URL and as plain text. The text is what a line edit would take in if
// it handled the drop itself, so a drop on a field shows which of the two won.
std::unique_ptr<QMimeData> DropOf(const QString& path)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setUrls({QUrl::fromLocalFile(path)});
    mime->setText(path);
    return mime;
}

// Drags the file over `target` and drops it there; tells whether the drag was accepted.
bool Drop(QWidget* target, const QString& path)
{
    // Both events keep the bare pointer, so the data has to live until the drop has been handled.
    const auto mime = DropOf(path);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers the event before it returns, so whether it was accepted can be read
    // right after.
    QApplication::sendEvent(target, &enter);
    // As in a real drag, a target that refuses the drag gets no drop.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// Hidden items are left out, so a list without lessons gives an empty result. The texts keep their
// access-key marks and numbers, such as "&1 week 3.tallivo".
QStringList RecentTexts(const Form1& form)
{
    QStringList texts;
    for (const QAction* item : form.mnurecentlesson)
        if (item->isVisible())
            texts << item->text();
    return texts;
}

} // namespace

// Columns of a test table are stored in QVariants, which needs these types declared to Qt's type
// system.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(std::optional<SpecialFile>)

class TestLessons : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once and init() and cleanup() around each test, for a table
    // once per row. A slot ending in _data fills the table of the slot named before the suffix.
    // The slots run in the order declared here.
    void initTestCase();
    void init();
    void cleanup();

    void fileAndViewMenus();
    void saveAsHasAShortcutOfItsOwn();
    void everyMenuHasItsOwnAccessKeys();
    void roundTripThroughTheMenus();
    void viewOptionsNotYetShownRoundTrip();
    void openedLessonIsCalculatedAtOnce();
    void failingCalculationKeepsTheLessonAsLoaded();
    void markerBeyondALoweredCapacityIsNotKept();
    void markerAtTheCapacityIsSaved();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void namedPipeIsRefusedByEveryWayIn_data();
    void namedPipeIsRefusedByEveryWayIn();
    void changesMarkTheLessonModified_data();
    void changesMarkTheLessonModified();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void unsavedChangesBoxHasAnAccessKeyForEachButton();
    void emptyFileIsToldAsEmpty_data();
    void emptyFileIsToldAsEmpty();
    void folderIsNotSavedOver();
    void failedSaveKeepsTheWindowOpen();
    void openingAnotherLessonAsksFirst();
    void withoutALessonNothingAsks();
    void failedSaveIsToldAndLeavesNoFile();
    void droppedLessonOpens();
    void recentLessons();
    void recentLessonThatIsGoneIsShownDisabledAndDropped();
    void recentLessonsOfOneNameAreToldApartByFolder_data();
    void recentLessonsOfOneNameAreToldApartByFolder();
    void recentListKeepsEightWithoutRepeats_data();
    void recentListKeepsEightWithoutRepeats();
    void noteDialog();
    void noteStopsAtItsLimit();
    void longestNoteIsSavedAndReopens();
    void presentationEnlargesEveryFont();
    void startUpWithALesson();
    void startUpWithABadLesson();

private:
    // The window under test. Assigning a new one destroys the old, which is how a test makes sure
    // that a lesson comes back from its file and not from memory.
    std::unique_ptr<Form1> form;
    std::unique_ptr<QTemporaryDir> dir;
    // Gives the full name in this test's folder and creates nothing.
    QString path(const QString& name) const { return dir->filePath(name); }
    QString saveStarting(const QString& name);
};

void TestLessons::initTestCase()
{
    QVERIFY(RunsInItsLocale());
}

void TestLessons::init()
{
    // Each test starts with no recent lessons and no remembered view.
    QSettings(QStringLiteral("Tallivo"), QStringLiteral("Tallivo")).clear();
    // Replacing the folder object removes the folder of the test before with all it held, so file
    // names can be used again from test to test.
    dir = std::make_unique<QTemporaryDir>();
    form = ShowMainWindow();
    // Tests click, type and ask what is visible, so the window has to be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestLessons::cleanup()
{
    form.reset();
    // Presentation changes the fonts of the whole application. A test that stopped halfway must
    // not leave them enlarged for the next one.
    SetPresentation(false);
    // OpenLesson() makes windows that `form` does not own, so those still open are closed here.
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->close();
    // Closing may only post a deferred delete, which would otherwise wait for the event loop.
    // Sending it now removes such windows before the next init().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Writes the lesson through the model and not through the window, so the window's open lesson, its
// modified mark and its recent lessons stay untouched.
QString TestLessons::saveStarting(const QString& name)
{
    const QString file = path(name);
    if (!WriteLessonFile(file, StartingLesson()))
        qFatal("cannot write %s", qPrintable(file));
    return file;
}

void TestLessons::fileAndViewMenus()
{
    // Separators become "|", so one comparison covers the items, their order, their groups and
    // their access keys.
    QStringList file;
    for (const QAction* action : form->mnufile->actions())
        file << (action->isSeparator() ? QStringLiteral("|") : action->text());
    QCOMPARE(file, (QStringList{"&Open\u2026", "Open &recent", "&Save", "Save &as\u2026", "Lesson &note\u2026",
                                "&Print\u2026", "Export as P&DF\u2026", "|", "&Exit"}));
    QCOMPARE(form->mnuopen->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(form->mnusave->shortcut(), QKeySequence(QKeySequence::Save));
    // Save as has the desktop's key, or Ctrl+Shift+S where the desktop has none.
    const QList<QKeySequence> saveAs = QKeySequence::keyBindings(QKeySequence::SaveAs);
    QCOMPARE(form->mnusaveas->shortcuts(),
             saveAs.isEmpty() ? QList{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)} : saveAs);
    QVERIFY(form->mnuexit->shortcut().isEmpty());
    QVERIFY(form->mnuquantity->shortcut().isEmpty());
    QVERIFY(form->mnuprofit->shortcut().isEmpty());
    QVERIFY(!form->mnurecent->menuAction()->isEnabled()); // no lesson yet

    const QList<QAction*> bar = form->menuBar()->actions();
    // View stands directly to the right of the examples menu, wherever that is in the bar.
    QCOMPARE(bar.indexOf(form->mnuview->menuAction()), bar.indexOf(form->mnuexamples->menuAction()) + 1);
    QCOMPARE(form->mnuview->title(), "&View");
    QCOMPARE(form->mnupresentation->text(), "&Presentation");
    QCOMPARE(form->mnupresentation->shortcut(), QKeySequence(Qt::Key_F5));
    QVERIFY(form->mnupresentation->isCheckable());
}

void TestLessons::saveAsHasAShortcutOfItsOwn()
{
    // No other item of the window answers to Save as's key.
    const QKeySequence key = form->mnusaveas->shortcut();
    // Without a key the search below would prove nothing.
    QVERIFY(!key.isEmpty());
    // Looks at the full list of shortcuts of an action, since a second shortcut could clash as
    // well as the first.
    for (const QAction* action : form->findChildren<QAction*>())
        if (action != form->mnusaveas)
            QVERIFY2(!action->shortcuts().contains(key), qPrintable(action->text()));
    // Pressed in the window, it asks where to save the lesson.
    QString asked;
    // Rejecting writes no file. The object name is kept because it tells the save dialog from the
    // open dialog, which is a QFileDialog too.
    AnswerNextModal<QFileDialog>([&asked](QFileDialog* dialog) {
        asked = dialog->objectName();
        dialog->reject();
    });
    // Shortcuts answer in the active window, so the key press has to wait for that.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The keys go to the window's QWindow, like keys from the desktop, so the shortcut itself is
    // tested and not just the action behind it.
    QTest::keySequence(form->windowHandle(), key);
    QTRY_COMPARE(asked, "SaveLessonDialog");
}

void TestLessons::everyMenuHasItsOwnAccessKeys()
{
    // With eight recent lessons every item of every menu is there.
    for (int i = 0; i < RecentLessonCount; ++i)
        QVERIFY(form->saveLesson(path(QString("lesson %1.tallivo").arg(i))));
    const auto keyOf = [](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
    };
    // The titles in the bar form one group, and the items of each menu a group of their own.
    std::vector<QList<QAction*>> menus{form->menuBar()->actions()};
    for (QAction* title : form->menuBar()->actions())
        menus.push_back(title->menu()->actions());
    // The loop above goes one level down from the bar, so the submenu of recent lessons is added
    // separately.
    menus.push_back(form->mnurecent->actions());
    for (const QList<QAction*>& items : menus) {
        // Starts empty for each menu: the same letter may be used in two menus but not twice in
        // one.
        QString keys;
        for (const QAction* item : items) {
            // Neither a separator nor a hidden item can be chosen by key.
            if (item->isSeparator() || !item->isVisible())
                continue;
            const QChar key = keyOf(item->text());
            QVERIFY2(!key.isNull(), qPrintable(item->text()));
            QVERIFY2(!keys.contains(key), qPrintable(item->text()));
            keys += key;
        }
    }
}

void TestLessons::roundTripThroughTheMenus()
{
    const QString file = path("week 3.tallivo");
    // Object names of the fields and what is typed in each. "7,5" with its comma beside "1.5"
    // shows that a text is kept as typed and not rewritten from the number it stands for.
    const std::pair<QString, QString> typed[] = {
        {"Text1_0", "2"},   {"Text1_1", "450"}, {"Text2_0", "3"},  {"Text2_1", "7,5"}, {"Text2_2", "1.5"},
        {"Text3", "0.25"},  {"Text2_3", "12"},  {"Text2_4", "9"},  {"Text4", "1.75"},  {"Text2_5", "8"},
    };
    form->mnuprofit->trigger();
    for (const auto& [name, text] : typed)
        Type(form->findChild<QLineEdit*>(name), text);
    Type(form->Text5, "520");
    QTest::mouseClick(form->Option2, Qt::LeftButton);
    QTest::mouseClick(form->Check1, Qt::LeftButton);
    Type(form->Text6, "900");
    Type(form->Text7, "12.5");
    SetCapacity(*form, "30");
    form->Charts->compareAction->setChecked(true);
    form->Charts->costByInputAction->setChecked(true);
    form->Charts->decisionAction->setChecked(true);
    // Calculated before the marker is set, so there are charts for the marker to stand in: 17 lies
    // within the capacity of 30.
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    form->Charts->setMarker(17);
    WriteNote(*form, "Where does average cost stop falling?");
    // Taken before saving, from the window that was typed in. Lesson and charts are compared with
    // those of the second window, which knows the file alone.
    const Lesson before = form->lesson();
    const ChartsState charts = StateOf(*form);

    // The answer is prepared first, since triggering Save as waits in the file dialog.
    AnswerFileDialog(file);
    form->mnusaveas->trigger();
    QCOMPARE(form->lessonPath(), file);
    QVERIFY(QFile::exists(file));

    // A fresh window, then File, Open.
    form = ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    AnswerFileDialog(file);
    form->mnuopen->trigger();

    QCOMPARE(form->lessonPath(), file);
    // The lesson compares as a whole. The checks after it look at the controls, which have to show
    // the same values.
    QVERIFY(form->lesson() == before);
    for (const auto& [name, text] : typed)
        QCOMPARE(form->findChild<QLineEdit*>(name)->text(), text);
    QCOMPARE(form->Text5->text(), "520");
    // The price is read as a number by now. value_or(0) turns a missing price into a plain
    // mismatch instead of an exception.
    QCOMPARE(form->document()->constprice().value_or(0), 520.0);
    QCOMPARE(form->Text6->text(), "900");
    QCOMPARE(form->Text7->text(), "12.5");
    QVERIFY(form->Option2->isChecked());
    QVERIFY(!form->Option1->isChecked());
    QVERIFY(form->Check1->isChecked());
    QVERIFY(form->Check1->isEnabled());
    QVERIFY(form->mnuprofit->isChecked());
    QVERIFY(form->Frame1->isVisible());
    QCOMPARE(form->document()->capacity(), 30);
    QVERIFY(form->Charts->compareAction->isChecked());
    QVERIFY(form->Charts->costByInputAction->isChecked());
    // This test did not touch the averages item, yet it has to be on here.
    QVERIFY(form->Charts->averagesAction->isChecked());
    QVERIFY(form->Charts->decisionAction->isChecked());
    QVERIFY(form->Charts->verdictLine->isVisible());
    QCOMPARE(form->Charts->marker(), 17);
    QCOMPARE(form->lessonNote(), "Where does average cost stop falling?");
    // The captions follow the texts.
    QCOMPARE(form->Label8->caption(), "Fixed costs = 2*450");
    // Label20 joins Text2_0 and Text2_1, so the typed 3 and 7,5 give "q*3*7,5". The caption takes
    // the texts themselves, hence the comma.
    QCOMPARE(form->Label20->caption(), "Cost of using X for producing q unit of output = q*3*7,5");
    QCOMPARE(form->Label21->caption(), "Cost of using Y for producing q unit of output =1.5*(q^0.25)*12");
    QCOMPARE(form->Label22->caption(), "Cost of using Z for producing q unit of output = 9*(q^1.75)*8");
    // The charts equal a Calculate, in the window before and from the model.
    QVERIFY(StateOf(*form) == charts);
    // A second source for the expected tables: two windows that calculated wrongly in the same way
    // would still agree with each other.
    const CostTables tables = CalculatedTables(before);
    for (const CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3})
        QVERIFY(SameTables(chart->scene().calculation->tables, tables));
    QVERIFY(form->MSChart3->isVisible());
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() gives it back as set, whether
    // or not the mark is showing.
    QCOMPARE(form->windowTitle(), "week 3.tallivo[*] - Tallivo analysis");
    QCOMPARE(form->windowFilePath(), file);
    QVERIFY(!form->isWindowModified());
}

void TestLessons::viewOptionsNotYetShownRoundTrip()
{
    // The options are set in the lesson and not by clicking, so the window has to take them from
    // the file.
    Lesson lesson = StartingLesson();
    lesson.view.averageVariableAndFixedCost = true;
    lesson.view.shortRunDecision = true;
    lesson.view.redrawWhileEditing = true;
    const QString file = path("view.tallivo");
    QVERIFY(WriteLessonFile(file, lesson));
    QVERIFY(form->openLesson(file));
    // Redraw while editing is offered: the lesson turns it on.
    QVERIFY(form->mnuredraw->isChecked());
    QVERIFY(form->Status->isVisible());
    // Saved under a second name, so that what is read back was written by the window and is not
    // the file made above.
    QVERIFY(form->saveLesson(path("again.tallivo")));
    const auto again = ReadLessonFile(path("again.tallivo"));
    QVERIFY(again);
    QCOMPARE(again->view, lesson.view);
    // Turned off, it is a change of the lesson, saved as off.
    form->mnuredraw->trigger();
    QVERIFY(form->isWindowModified());
    // The window's own lesson must already carry the option as off, since that is what the next
    // save writes.
    QCOMPARE(form->lesson().view.redrawWhileEditing, false);
}

void TestLessons::openedLessonIsCalculatedAtOnce()
{
    // Capacity, marker and price differ from the starting lesson, so charts drawn from anything
    // but the file would show.
    Lesson lesson = StartingLesson();
    lesson.capacity = 12;
    lesson.markerQuantity = 5;
    lesson.texts[Field::FPrice] = "800";
    const QString file = path("ready.tallivo");
    QVERIFY(WriteLessonFile(file, lesson));
    // A new window has no charts yet. What is visible after opening was therefore drawn by
    // opening, without a click on Command1.
    QVERIFY(!form->MSChart1->isVisible());
    QVERIFY(form->openLesson(file));
    QVERIFY(form->MSChart1->isVisible());
    QVERIFY(!form->MSChart3->isVisible()); // no profit item in this lesson
    QVERIFY(SameTables(form->MSChart1->scene().calculation->tables, CalculatedTables(lesson)));
    // The axis ends at the lesson's capacity of 12. The tick label has a leading blank.
    QCOMPARE(form->MSChart1->painter().quantityTickLabels().last(), " 12");
    QCOMPARE(form->Charts->marker(), 5);
    // The first value of the readout is the quantity under the marker.
    QCOMPARE(form->Charts->readoutValues().value(0), "5");

    // A lesson without a marker leaves none from the charts before it.
    lesson.markerQuantity.reset();
    // The same file is written again with the marker left out. The window still shows marker 5
    // from the charts before, which opening has to clear.
    QVERIFY(WriteLessonFile(file, lesson));
    QVERIFY(form->openLesson(file));
    QCOMPARE(form->Charts->marker(), std::nullopt);
}

void TestLessons::failingCalculationKeepsTheLessonAsLoaded()
{
    Lesson lesson = StartingLesson();
    // At q = 0 this asks for 0 to the power of -1, which has no value. The text itself can be
    // loaded, so it is the calculation that fails.
    lesson.texts[Field::YExponent] = "-1";
    const QString file = path("negative.tallivo");
    QVERIFY(WriteLessonFile(file, lesson));
    const auto message = AcceptNextMessage();
    // Opening still succeeds: the failure is told in a message, and the lesson stays open so that
    // the exponent can be corrected.
    QVERIFY(form->openLesson(file));
    QVERIFY(message->seen);
    QCOMPARE(message->text, "0 cannot be raised to the negative exponent -1 of Y (at q = 0)");
    QCOMPARE(form->Text3->text(), "-1");
    QVERIFY(form->lesson() == lesson);
    QCOMPARE(form->lessonPath(), file);
    QVERIFY(!form->isWindowModified());
    // No calculation came about, so no chart is shown.
    QVERIFY(!form->MSChart1->isVisible());
}

void TestLessons::markerBeyondALoweredCapacityIsNotKept()
{
    // Calculated at the starting capacity of 20, where marker 18 fits. Lowering the capacity to 10
    // then leaves it outside.
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    form->Charts->setMarker(18);
    SetCapacity(*form, "10");
    // The marker is already missing from the window's lesson, before a file is written, so no save
    // can put a marker beyond the capacity into one.
    QCOMPARE(form->lesson().markerQuantity, std::nullopt);
    QVERIFY(form->saveLesson(path("lowered.tallivo")));
    QVERIFY(form->openLesson(path("lowered.tallivo")));
    QCOMPARE(form->document()->capacity(), 10);
    QCOMPARE(form->Charts->marker(), std::nullopt);
}

// The edge of the range: a marker equal to the capacity, 30 of 30, still counts as inside and has
// to survive the file.
void TestLessons::markerAtTheCapacityIsSaved()
{
    SetCapacity(*form, "30");
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    form->Charts->setMarker(30);
    const QString file = path("at capacity.tallivo");
    QVERIFY(form->saveLesson(file));
    // Looks into the file directly, so a marker lost in saving is told apart from one lost in
    // opening.
    QCOMPARE(ReadLessonFile(file)->markerQuantity, 30);

    form = ShowMainWindow();
    QVERIFY(form->openLesson(file));
    QCOMPARE(form->lesson().capacity, 30);
    QCOMPARE(form->Charts->marker(), 30);
    QCOMPARE(form->Charts->readoutValues().value(0), "30");
}

void TestLessons::badFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no such file, or the special file
    QTest::addColumn<std::optional<SpecialFile>>("special");
    QTest::addColumn<QString>("reason");

    // A valid lesson as text, which most rows spoil in one place. Should a replace() find nothing,
    // the row would hold a good lesson and the test would fail, because opening it succeeds.
    const QByteArray good = WriteLesson(StartingLesson()).value();
    QTest::addRow("no such file") << QByteArray() << std::optional<SpecialFile>() << "No such file or directory.";
    // The bare word takes columns 13 to 19 of the second line, so the column in the message falls
    // inside it.
    QTest::addRow("not JSON") << QByteArray("{\n  \"format\": tallivo\n}") << std::optional<SpecialFile>()
                              << "The file is not JSON text: illegal value at line 2, column 15.";
    QTest::addRow("not a lesson") << QByteArray("{\"format\": \"spreadsheet\"}") << std::optional<SpecialFile>()
                                  << "The file is not a Tallivo lesson.";
    QTest::addRow("a later version") << QByteArray(good).replace("\"version\": 1", "\"version\": 7") << std::optional<SpecialFile>()
                                     << "The lesson was written by a later version of Tallivo (lesson version 7); "
                                        "this version reads lessons up to version 2.";
    // Renaming the key takes away the part the reader looks for. The message gives its path, with
    // the object it belongs in.
    QTest::addRow("a part missing") << QByteArray(good).replace("\"slopeJ\"", "\"slope\"") << std::optional<SpecialFile>()
                                    << "The part \"inputs.slopeJ\" is missing.";
    QTest::addRow("a part of the wrong kind") << QByteArray(good).replace("\"demandAndProfit\": false", "\"demandAndProfit\": 0") << std::optional<SpecialFile>()
                                              << "The part \"demandAndProfit\" should be true or false.";
    // 40000 is above the highest capacity, 32,767. InLocale() is applied because the message
    // writes its numbers in the style of the locale.
    QTest::addRow("capacity out of range") << QByteArray(good).replace("\"capacity\": 20", "\"capacity\": 40000") << std::optional<SpecialFile>()
                                           << InLocale("The capacity 40,000 is outside the range from 1 to 32,767.");
    // 1e300 fits in no integer type, so the range has to be checked on the number as read, before
    // it becomes an int.
    QTest::addRow("capacity 1e300") << QByteArray(good).replace("\"capacity\": 20", "\"capacity\": 1e300") << std::optional<SpecialFile>()
                                    << InLocale("The capacity 1e+300 is outside the range from 1 to 32,767.");
    // 1 << 20 is 1,048,576, so the note alone has 1 MiB of letters and the rest of the lesson
    // takes the file over the limit.
    QTest::addRow("larger than 1 MiB") << QByteArray(good).replace("\"note\": \"\"", "\"note\": \"" + QByteArray(1 << 20, 'x') + "\"") << std::optional<SpecialFile>()
                                       << "The file is larger than 1 MiB, the most a lesson may hold.";
    const QString special = "It is not a file but a device, a named pipe or a socket.";
    // No bytes here means that the test writes no ordinary file and makes the special one in its
    // place.
    QTest::addRow("a named pipe") << QByteArray() << std::optional(SpecialFile::NamedPipe) << special;
    QTest::addRow("a folder") << QByteArray() << std::optional(SpecialFile::Folder) << "It is a folder, not a file.";
    QTest::addRow("a device that never ends") << QByteArray() << std::optional(SpecialFile::Device) << special;
    QTest::addRow("a socket") << QByteArray() << std::optional(SpecialFile::Socket) << special;
}

void TestLessons::badFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<SpecialFile>, special);
    QFETCH(QString, reason);

    // A lesson open, changed and calculated: all of it stays.
    QVERIFY(form->openLesson(saveStarting("open.tallivo")));
    // Profit mode, a changed price, charts and a marker: each is something that a half-finished
    // opening could lose or overwrite.
    form->mnuprofit->trigger();
    Type(form->Text1[1], "650");
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    form->Charts->setMarker(4);
    const Lesson before = form->lesson();
    const ChartsState charts = StateOf(*form);
    const QString title = form->windowTitle();
    const QString caption = form->Label8->caption();

    const QString bad = path("bad lesson.tallivo");
    // With neither bytes nor a special file nothing is made at this path, which is the case of the
    // missing file.
    if (!bytes.isEmpty())
        WriteFile(bad, bytes);
    if (special)
        QVERIFY(MakeSpecialFile(*special, bad));
    // Set after the file is made and before the lesson is opened, so that a reader coming to the
    // pipe in between is noticed.
    const PipeWatch watch(bad);
    const auto message = AcceptNextMessage();
    QVERIFY(!form->openLesson(bad));
    QVERIFY2(!watch.readerCame(), "the named pipe was opened");
    QVERIFY(message->seen);
    QCOMPARE(message->text, QString("The lesson \"%1\" cannot be opened. %2").arg(bad, reason));
    QVERIFY(form->lesson() == before);
    QVERIFY(StateOf(*form) == charts);
    QCOMPARE(form->Label8->caption(), caption);
    QCOMPARE(form->lessonPath(), path("open.tallivo"));
    QCOMPARE(form->windowTitle(), title);
    // The change made before is still unsaved, and the failed opening must not clear its mark.
    QVERIFY(form->isWindowModified());
    // A file that could not be opened does not enter the recent lessons.
    QCOMPARE(RecentTexts(*form), QStringList{"&1 open.tallivo"});
}

void TestLessons::emptyFileIsToldAsEmpty_data()
{
    // Here an empty array is written as a real file of zero bytes, unlike in the table of bad
    // files, where it means no file.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::addRow("no byte at all") << QByteArray() << "The file is empty.";
    QTest::addRow("blank lines") << QByteArray("\n  \n") << "The file is empty: it holds nothing but blank space.";
}

void TestLessons::emptyFileIsToldAsEmpty()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString empty = path("empty.tallivo");
    WriteFile(empty, bytes);
    const auto message = AcceptNextMessage();
    QVERIFY(!form->openLesson(empty));
    QVERIFY(message->seen);
    QCOMPARE(message->text, QString("The lesson \"%1\" cannot be opened. %2").arg(empty, reason));
    // The window had no lesson, and the refused file must not become its lesson.
    QVERIFY(form->lessonPath().isEmpty());
    QVERIFY(RecentTexts(*form).isEmpty());
}

void TestLessons::folderIsNotSavedOver()
{
    // The folder has the name of a lesson, so the name alone gives no reason for the refusal.
    const QString folder = path("week 3.tallivo");
    QVERIFY(QDir().mkdir(folder));
    const auto message = AcceptNextMessage();
    QVERIFY(!form->saveLesson(folder));
    QVERIFY(message->seen);
    QCOMPARE(message->text, QString("The lesson could not be saved as \"%1\". It is a folder, not a file.").arg(folder));
    // The folder itself has to be left standing, not replaced by a file.
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(form->lessonPath().isEmpty());
    QVERIFY(RecentTexts(*form).isEmpty());
}

// A named pipe opened would wait for a writer for ever: each way a file
// comes in refuses it, names it, and leaves the window as it was.
void TestLessons::namedPipeIsRefusedByEveryWayIn_data()
{
    QTest::addColumn<QString>("way");
    for (const char* way : {"File, Open", "Open recent", "a drop", "a drop on a field", "start-up"})
        QTest::addRow("%s", way) << QString(way);
}

void TestLessons::namedPipeIsRefusedByEveryWayIn()
{
    QFETCH(QString, way);
    const QString pipe = path("pipe.tallivo");
    if (way == "Open recent") {
        // A lesson once, a named pipe now.
        QVERIFY(form->openLesson(saveStarting("pipe.tallivo")));
        // The path stays in the recent lessons while the file goes, which makes room for a pipe of
        // the same name.
        QVERIFY(QFile::remove(pipe));
    }
    QVERIFY(MakeSpecialFile(SpecialFile::NamedPipe, pipe));
    const PipeWatch watch(pipe);
    // Read after the recent-lesson step, so in that row they belong to the lesson opened there. In
    // the other rows no lesson is open yet.
    const QString title = form->windowTitle();
    const QString lessonPath = form->lessonPath();
    const auto message = AcceptNextMessage();
    if (way == "File, Open") {
        AnswerFileDialog(pipe);
        form->mnuopen->trigger();
    } else if (way == "Open recent") {
        form->mnurecentlesson[0]->trigger();
    } else if (way == "a drop") {
        // The drop is accepted although the pipe cannot be opened: the refusal comes with the
        // opening, as a message.
        QVERIFY(Drop(form.get(), pipe));
    } else if (way == "a drop on a field") {
        QVERIFY(Drop(form->Text1[1], pipe));
    } else {
        // The window from init() goes first, so the visible main window found below is the one
        // that OpenLesson() made.
        form.reset();
        OpenLesson(pipe);
        // Hands the new window over to `form`, so the checks below are the same for each way in
        // and cleanup() destroys it.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<Form1*>(widget); main && main->isVisible())
                form.reset(main);
        QVERIFY(form);
    }
    // A drop may open its lesson after the drop event has returned, so the message is waited for.
    QTRY_VERIFY(message->seen);
    QVERIFY2(!watch.readerCame(), "the named pipe was opened");
    QCOMPARE(message->text, QString("The lesson \"%1\" cannot be opened. It is not a file but a device, a named pipe "
                                    "or a socket.").arg(pipe));
    QCOMPARE(form->lessonPath(), lessonPath);
    QCOMPARE(form->windowTitle(), way == "start-up" ? "Tallivo analysis" : title);
    QVERIFY(!form->isWindowModified());
    // Holds in the recent-lesson row too, because the file opened there was written from the
    // starting lesson.
    QVERIFY(form->lesson() == StartingLesson());
}

void TestLessons::changesMarkTheLessonModified_data()
{
    // Each row brings its own action on the window and tells whether it counts as a change of the
    // lesson.
    QTest::addColumn<std::function<void(Form1&)>>("change");
    QTest::addColumn<bool>("modified");
    QTest::addRow("a field typed in") << std::function<void(Form1&)>([](Form1& f) { Type(f.Text2[3], "11"); }) << true;
    QTest::addRow("an option") << std::function<void(Form1&)>([](Form1& f) { f.Option2->click(); }) << true;
    QTest::addRow("the marginal-revenue box") << std::function<void(Form1&)>([](Form1& f) { f.Check1->setChecked(true); }) << true;
    QTest::addRow("the profit item") << std::function<void(Form1&)>([](Form1& f) { f.mnuprofit->trigger(); }) << true;
    QTest::addRow("an example") << std::function<void(Form1&)>([](Form1& f) { f.mnufix->trigger(); }) << true;
    QTest::addRow("a new capacity") << std::function<void(Form1&)>([](Form1& f) { SetCapacity(f, "25"); }) << true;
    // 20 is the capacity the lesson already has, so entering it again changes nothing.
    QTest::addRow("the same capacity") << std::function<void(Form1&)>([](Form1& f) { SetCapacity(f, "20"); }) << false;
    QTest::addRow("a cancelled capacity") << std::function<void(Form1&)>([](Form1& f) { SetCapacity(f, std::nullopt); }) << false;
    QTest::addRow("compare") << std::function<void(Form1&)>([](Form1& f) { f.Charts->compareAction->trigger(); }) << true;
    QTest::addRow("cost of each input") << std::function<void(Form1&)>([](Form1& f) { f.Charts->costByInputAction->trigger(); }) << true;
    QTest::addRow("AVC and AFC") << std::function<void(Form1&)>([](Form1& f) { f.Charts->averagesAction->trigger(); }) << true;
    QTest::addRow("the short-run decision") << std::function<void(Form1&)>([](Form1& f) { f.Charts->decisionAction->trigger(); }) << true;
    QTest::addRow("the note") << std::function<void(Form1&)>([](Form1& f) { WriteNote(f, "Why?"); }) << true;
    // The starting lesson has an empty note, so accepting an empty one is no change.
    QTest::addRow("the same note") << std::function<void(Form1&)>([](Form1& f) { WriteNote(f, ""); }) << false;
    // The marker is saved with the lesson, yet moving it alone does not mark the lesson as
    // modified, so pointing at a chart does not lead to a question on closing.
    QTest::addRow("the marker") << std::function<void(Form1&)>([](Form1& f) { f.Charts->setMarker(3); }) << false;
    QTest::addRow("a calculation") << std::function<void(Form1&)>([](Form1& f) { f.Command1->click(); }) << false;
}

void TestLessons::changesMarkTheLessonModified()
{
    QFETCH(std::function<void(Form1&)>, change);
    QFETCH(bool, modified);
    // A lesson from a file is needed here: without one the window shows no modified mark, whatever
    // is typed.
    QVERIFY(form->openLesson(saveStarting("lesson.tallivo")));
    QVERIFY(!form->isWindowModified());
    change(*form);
    QCOMPARE(form->isWindowModified(), modified);
}

void TestLessons::unsavedChangesAreAskedAbout_data()
{
    QTest::addColumn<bool>("throughExit");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("savedPrice");
    // Two ways out with three answers each make six rows. The file has 750 after Save alone;
    // otherwise it keeps the starting price of 500.
    for (const bool exit : {false, true}) {
        const char* way = exit ? "File, Exit" : "closing";
        QTest::addRow("%s, save", way) << exit << QMessageBox::Save << true << "750";
        QTest::addRow("%s, discard", way) << exit << QMessageBox::Discard << true << "500";
        QTest::addRow("%s, cancel", way) << exit << QMessageBox::Cancel << false << "500";
    }
}

void TestLessons::unsavedChangesAreAskedAbout()
{
    QFETCH(bool, throughExit);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closed);
    QFETCH(QString, savedPrice);

    int farewells = 0;
    // Built here and not by ShowMainWindow(), to pass in a callback that counts how often the
    // window says goodbye.
    form = std::make_unique<Form1>([&farewells] { ++farewells; });
    // The window is still read after it closes and belongs to `form`, so closing must not delete
    // it.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    form->show();
    const QString file = saveStarting("asked.tallivo");
    QVERIFY(form->openLesson(file));
    Type(form->Text1[1], "750");
    QVERIFY(form->isWindowModified());

    const auto question = AnswerUnsavedChanges(answer);
    if (throughExit)
        form->mnuexit->trigger();
    else
        form->close();
    QVERIFY(question->seen);
    QCOMPARE(question->text, "The lesson \"asked.tallivo\" has changes that are not saved.");
    QCOMPARE(question->buttonCount, 3);
    QCOMPARE(form->isVisible(), !closed);
    // The callback belongs to leaving by the menu: it runs once if Exit went through, and not
    // after Cancel or a plain close.
    QCOMPARE(farewells, throughExit && closed ? 1 : 0);
    QCOMPARE(ReadLessonFile(file)->texts[Field::FPrice], savedPrice);
    // Save clears the mark. After Discard the window is closed with its changes still unsaved, and
    // after Cancel it stays open with them.
    QCOMPARE(form->isWindowModified(), answer != QMessageBox::Save);
}

void TestLessons::unsavedChangesBoxHasAnAccessKeyForEachButton()
{
    const QString file = saveStarting("asked.tallivo");
    QVERIFY(form->openLesson(file));
    Type(form->Text1[1], "750");
    QStringList texts;
    AnswerNextModal<QMessageBox>([&texts](QMessageBox* box) {
        // Read while the box is open, since its buttons go with it.
        for (const QAbstractButton* button : box->buttons())
            texts << button->text();
        // Alt and the access key of Discard, pressed on the box's window as
        // the student presses them; Cancel if they do not close the box.
        const QString discard = box->button(QMessageBox::Discard)->text();
        // The key is pressed only if Discard has a mark with a letter after it and the box is
        // active. Qt's key codes for letters are those of the capitals, hence toUpper().
        const qsizetype at = discard.indexOf('&');
        if (at >= 0 && at + 1 < discard.size() && QTest::qWaitForWindowActive(box))
            QTest::keyClick(box->windowHandle(), Qt::Key(discard[at + 1].toUpper().unicode()), Qt::AltModifier);
        // A button clicks a moment after its access key, as it shows itself pressed.
        if (!QTest::qWaitFor([box] { return !box->isVisible(); }, 2000))
            box->button(QMessageBox::Cancel)->click();
    });
    // Waits in the question until the handler above has closed the box.
    form->close();
    // Each button has one access key, a letter of its own text, and no two the same.
    QCOMPARE(texts.size(), 3);
    // A set drops repeats, so three entries after three buttons mean three different keys.
    QSet<QChar> keys;
    for (const QString& text : texts) {
        QVERIFY2(text.count('&') == 1 && text.indexOf('&') + 1 < text.size(), qPrintable(text));
        keys << text[text.indexOf('&') + 1].toLower();
    }
    QCOMPARE(keys.size(), 3);
    // This tells the two endings in the handler apart: after the fallback to Cancel the window
    // would still be visible.
    QVERIFY(!form->isVisible()); // discarded: the window closed
    QCOMPARE(ReadLessonFile(file)->texts[Field::FPrice], "500");
}

void TestLessons::failedSaveKeepsTheWindowOpen()
{
    // A folder apart from the test's own, so it can be removed in mid-test without touching `dir`.
    auto folder = std::make_unique<QTemporaryDir>();
    const QString file = QDir(folder->path()).filePath("gone.tallivo");
    QVERIFY(WriteLessonFile(file, StartingLesson()));
    QVERIFY(form->openLesson(file));
    Type(form->Text1[1], "750");
    folder.reset(); // the folder is gone: the lesson cannot be saved there

    std::shared_ptr<MessageRecord> failure;
    // The failure message is prepared for only once the question is up. Prepared before, the wait
    // for a message could meet the question itself.
    const auto question = AnswerUnsavedChanges(QMessageBox::Save, [&failure] { failure = AcceptNextMessage(); });
    form->close();
    QVERIFY(question->seen);
    // The pointer stays null if the question did not come, so it is tested before it is used.
    QVERIFY(failure && failure->seen);
    // Just the beginning is compared, as the reason after it depends on the system.
    QVERIFY2(failure->text.startsWith(QString("The lesson could not be saved as \"%1\"").arg(file)), qPrintable(failure->text));
    QVERIFY(form->isVisible());
    QVERIFY(form->isWindowModified());
}

void TestLessons::openingAnotherLessonAsksFirst()
{
    const QString first = saveStarting("first.tallivo");
    Lesson other = StartingLesson();
    other.texts[Field::FPrice] = "900";
    const QString second = path("second.tallivo");
    QVERIFY(WriteLessonFile(second, other));
    QVERIFY(form->openLesson(first));
    Type(form->Text1[0], "3");

    // Cancel stops the opening: openLesson() answers false, and both the lesson and the typed 3
    // stay.
    auto question = AnswerUnsavedChanges(QMessageBox::Cancel);
    QVERIFY(!form->openLesson(second));
    QVERIFY(question->seen);
    QCOMPARE(form->lessonPath(), first);
    QCOMPARE(form->Text1[0]->text(), "3");

    // The lesson is still modified after the Cancel, so the second try asks again and needs an
    // answer of its own.
    question = AnswerUnsavedChanges(QMessageBox::Discard);
    QVERIFY(form->openLesson(second));
    QCOMPARE(form->lessonPath(), second);
    QCOMPARE(form->Text1[1]->text(), "900");
    // The discarded 3 did not reach the file, which still has the starting quantity.
    QCOMPARE(ReadLessonFile(first)->texts[Field::FQuantity], "1");
}

// Typing in a window without a lesson sets no modified mark, so there is nothing to ask about on
// closing.
void TestLessons::withoutALessonNothingAsks()
{
    Type(form->Text1[1], "750");
    QVERIFY(!form->isWindowModified());
    QCOMPARE(form->windowTitle(), "Tallivo analysis");
    QVERIFY(form->close()); // a question would block here
    QVERIFY(!form->isVisible());
}

void TestLessons::failedSaveIsToldAndLeavesNoFile()
{
    // The folder in the path does not exist, and saving is not expected to create it.
    const QString file = path("no folder/lesson.tallivo");
    const auto message = AcceptNextMessage();
    QVERIFY(!form->saveLesson(file));
    QVERIFY(message->seen);
    QVERIFY2(message->text.startsWith(QString("The lesson could not be saved as \"%1\": ").arg(file)), qPrintable(message->text));
    QVERIFY(form->lessonPath().isEmpty());
    QCOMPARE(form->windowTitle(), "Tallivo analysis");
    // Neither the lesson, its folder nor a half-written helper file is left in the test's folder.
    QVERIFY(QDir(dir->path()).isEmpty());
}

void TestLessons::droppedLessonOpens()
{
    Lesson lesson = StartingLesson();
    lesson.texts[Field::FQuantity] = "4";
    const QString file = path("dropped.tallivo");
    QVERIFY(WriteLessonFile(file, lesson));
    const QString picture = path("charts.png");
    WriteFile(picture, "not a lesson");

    // Refused as soon as it is dragged in, so no drop is sent and no message has to be answered.
    QVERIFY(!Drop(form.get(), picture));
    QVERIFY(Drop(form.get(), file));
    // Accepting the drop and opening the lesson are separate steps, so the path is waited for.
    QTRY_COMPARE(form->lessonPath(), file);
    QCOMPARE(form->Text1[0]->text(), "4");

    // On a field too: the lesson opens, its path is not typed in.
    lesson.texts[Field::FQuantity] = "6";
    const QString other = path("on a field.tallivo");
    QVERIFY(WriteLessonFile(other, lesson));
    QVERIFY(Drop(form->Text2[0], other));
    QTRY_COMPARE(form->lessonPath(), other);
    QCOMPARE(form->Text1[0]->text(), "6");
    // The lesson's own value. Had the field handled the drop, the path would be in its text.
    QCOMPARE(form->Text2[0]->text(), "4");
}

void TestLessons::recentLessons()
{
    // Ten lessons for a list of eight: the newest comes first, and lesson2 and lesson1 have
    // dropped off the end.
    for (int i = 1; i <= 10; ++i)
        QVERIFY(form->saveLesson(path(QString("lesson%1.tallivo").arg(i))));
    QCOMPARE(RecentTexts(*form), (QStringList{"&1 lesson10.tallivo", "&2 lesson9.tallivo", "&3 lesson8.tallivo",
                                              "&4 lesson7.tallivo", "&5 lesson6.tallivo", "&6 lesson5.tallivo",
                                              "&7 lesson4.tallivo", "&8 lesson3.tallivo"}));
    QVERIFY(form->mnurecent->menuAction()->isEnabled());
    QCOMPARE(form->mnurecentlesson[2]->toolTip(), QDir::toNativeSeparators(path("lesson8.tallivo")));

    // Opening one from the list moves it to the top; the list is remembered.
    form->mnurecentlesson[5]->trigger();
    QCOMPARE(form->lessonPath(), path("lesson5.tallivo"));
    const QStringList expected{"&1 lesson5.tallivo", "&2 lesson10.tallivo", "&3 lesson9.tallivo", "&4 lesson8.tallivo",
                               "&5 lesson7.tallivo", "&6 lesson6.tallivo", "&7 lesson4.tallivo", "&8 lesson3.tallivo"};
    QCOMPARE(RecentTexts(*form), expected);
    form = ShowMainWindow();
    // A new window builds its list from the settings, so the order has to have been stored.
    QCOMPARE(RecentTexts(*form), expected);
    QCOMPARE(RememberedLessonFolder(), dir->path());
}

void TestLessons::recentLessonThatIsGoneIsShownDisabledAndDropped()
{
    const QString gone = path("gone.tallivo");
    const QString later = path("later.tallivo");
    QVERIFY(form->saveLesson(gone));
    QVERIFY(form->saveLesson(later));
    // Written by the model, so this lesson enters the list when it is opened and not before.
    const QString kept = saveStarting("kept.tallivo");
    QVERIFY(form->openLesson(kept));
    QVERIFY(QFile::remove(gone));
    // Shown, the menu greys the lesson that is no longer there.
    form->mnurecent->popup(QPoint(10, 10));
    // The menu looks for the files as it is shown, so the state of its items is read once it is
    // visible.
    QTRY_VERIFY(form->mnurecent->isVisible());
    QCOMPARE(RecentTexts(*form), (QStringList{"&1 kept.tallivo", "&2 later.tallivo", "&3 gone.tallivo"}));
    QVERIFY(form->mnurecentlesson[0]->isEnabled());
    QVERIFY(!form->mnurecentlesson[2]->isEnabled());
    QVERIFY(form->mnurecentlesson[2]->toolTip().endsWith("(not found)"));
    form->mnurecent->hide();

    // One gone after the menu was shown is dropped on trying, and named.
    form->mnurecent->popup(QPoint(10, 10));
    QTRY_VERIFY(form->mnurecent->isVisible());
    // The file exists at this showing, so its item is enabled. It is removed right after, which
    // the menu cannot know.
    QVERIFY(form->mnurecentlesson[1]->isEnabled());
    QVERIFY(QFile::remove(later));
    const auto message = AcceptNextMessage();
    form->mnurecentlesson[1]->trigger();
    QVERIFY(message->seen);
    QCOMPARE(message->text, QString("The lesson \"%1\" is no longer there, so it is taken off the recent lessons.")
                                .arg(QDir::toNativeSeparators(later)));
    QCOMPARE(form->lessonPath(), kept);
    // Just the lesson that was tried is taken off. The other missing one stays in the list, greyed
    // when the menu is shown.
    QCOMPARE(RecentTexts(*form), (QStringList{"&1 kept.tallivo", "&2 gone.tallivo"}));
    QCOMPARE(RememberedRecentLessons(), (QStringList{kept, gone}));
}

void TestLessons::recentLessonsOfOneNameAreToldApartByFolder_data()
{
    QTest::addColumn<QStringList>("folders"); // of one lesson.tallivo each, saved in this order
    QTest::addColumn<QStringList>("texts");   // %1: the folder of the test's files
    QTest::addRow("folders of other names") << QStringList{"week 1", "week 2"}
                                            << QStringList{"&1 other.tallivo", "&2 lesson.tallivo \u2014 week 2",
                                                           "&3 lesson.tallivo \u2014 week 1"};
    // The rows use the separator of the platform, since the menu shows native paths.
    const QString in = QDir::separator();
    QTest::addRow("folders of one name: their paths")
        << QStringList{"a/class", "b/class"}
        << QStringList{"&1 other.tallivo", "&2 lesson.tallivo \u2014 %1" + in + "b" + in + "class",
                       "&3 lesson.tallivo \u2014 %1" + in + "a" + in + "class"};
}

void TestLessons::recentLessonsOfOneNameAreToldApartByFolder()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, texts);
    for (const QString& folder : folders) {
        QVERIFY(QDir().mkpath(path(folder)));
        QVERIFY(form->saveLesson(path(folder + "/lesson.tallivo")));
    }
    // Opened last, so it is on top. Its name is the only one of its kind in the list and gets no
    // folder beside it.
    QVERIFY(form->openLesson(saveStarting("other.tallivo")));
    // Fills in the folder of this run, which is not known when the table is made. A text without
    // %1 stays as it is.
    for (QString& text : texts)
        text = text.arg(QDir::toNativeSeparators(dir->path()));
    QCOMPARE(RecentTexts(*form), texts);
    // The names drawn in the menu, each whole in its item.
    form->mnurecent->popup(QPoint(10, 10));
    QTRY_VERIFY(form->mnurecent->isVisible());
    const QFontMetrics metrics(form->mnurecent->font());
    for (int i = 0; i < int(texts.size()); ++i) {
        const QRect item = form->mnurecent->actionGeometry(form->mnurecentlesson[i]);
        // The '&' is not drawn, so it is removed before measuring. The text must be narrower than
        // its item, or the folder that tells two lessons apart could be cut off.
        QVERIFY2(metrics.horizontalAdvance(QString(texts[i]).remove('&')) < item.width(), qPrintable(texts[i]));
    }
    form->mnurecent->hide();
}

void TestLessons::recentListKeepsEightWithoutRepeats_data()
{
    // The lists have the newest first. Short names stand for paths, as the files are not looked
    // at.
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("after");
    QTest::addRow("first") << QStringList{} << "a" << QStringList{"a"};
    QTest::addRow("a new one on top") << QStringList{"a", "b"} << "c" << QStringList{"c", "a", "b"};
    QTest::addRow("again: moved, not repeated") << QStringList{"a", "b", "c"} << "c" << QStringList{"c", "a", "b"};
    QTest::addRow("the ninth drops the oldest") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"} << "9"
                                                << QStringList{"9", "1", "2", "3", "4", "5", "6", "7"};
    QTest::addRow("the last moved up, none lost") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"} << "8"
                                                  << QStringList{"8", "1", "2", "3", "4", "5", "6", "7"};
}

void TestLessons::recentListKeepsEightWithoutRepeats()
{
    QFETCH(QStringList, recent);
    QFETCH(QString, opened);
    QFETCH(QStringList, after);
    // Tests the ordering rule by itself, without a window: the opened one goes first, an earlier
    // entry of it is removed, and the list then ends at eight.
    QCOMPARE(WithRecentLesson(recent, opened), after);
}

void TestLessons::noteDialog()
{
    WriteNote(*form, "Where is average cost lowest?\nAnd why?");
    QCOMPARE(form->lessonNote(), "Where is average cost lowest?\nAnd why?");

    // Cancel keeps the note; the dialog starts with it.
    QString shown;
    // The text is taken before it is overwritten, so it is what the dialog started with.
    AnswerNextModal<NoteDialog>([&shown](NoteDialog* dialog) {
        shown = dialog->noteEdit->toPlainText();
        dialog->noteEdit->setPlainText("thrown away");
        dialog->reject();
    });
    form->mnunote->trigger();
    QCOMPARE(shown, "Where is average cost lowest?\nAnd why?");
    QCOMPARE(form->lessonNote(), "Where is average cost lowest?\nAnd why?");
}

// The note stops where a lesson file would outgrow 1 MiB: what does not fit is
// taken from the end of what was put in, wherever that was, and the dialog
// says why.
void TestLessons::noteStopsAtItsLimit()
{
    // The limit counts bytes as the lesson file stores them, not characters: an escaped character
    // takes more than one.
    const qsizetype limit = LessonMaxNoteBytes();
    // What the dialog showed just before it was accepted.
    struct Seen {
        QString note;
        bool limitShown = false;
        QString limitText;
    };
    // Only prepares the edit. The result is filled in when the caller triggers the note item, so
    // `seen` must not be read before that.
    const auto edit = [](const std::function<void(QPlainTextEdit*)>& change) {
        auto seen = std::make_shared<Seen>();
        AnswerNextModal<NoteDialog>([change, seen](NoteDialog* dialog) {
            change(dialog->noteEdit);
            seen->note = dialog->noteEdit->toPlainText();
            seen->limitShown = !dialog->noteLimit->isHidden();
            seen->limitText = dialog->noteLimit->text();
            dialog->accept();
        });
        return seen;
    };
    // Makes a change for `edit`: puts the cursor at the position and inserts the text in one go,
    // as pasting does.
    const auto insertAt = [](qsizetype at, const QString& text) {
        return [at, text](QPlainTextEdit* note) {
            QTextCursor cursor = note->textCursor();
            cursor.setPosition(int(at));
            note->setTextCursor(cursor);
            note->insertPlainText(text);
        };
    };

    // Seven bytes short of the limit, in lines.
    QString start;
    // Lines of 80 letters and a newline. A newline is added only while two bytes are left, so the
    // loop ends at exactly limit - 7 and cannot step over it.
    for (qsizetype bytes = 0; bytes < limit - 7;) {
        const bool newline = start.size() % 81 == 80 && bytes + 2 <= limit - 7; // "\n", two bytes
        start += newline ? '\n' : 'x';
        bytes += newline ? 2 : 1;
    }
    QCOMPARE(LessonTextBytes(start), limit - 7);
    // Setting the note to a text that fits must leave it whole and show no message.
    auto seen = edit([&start](QPlainTextEdit* note) { note->setPlainText(start); });
    form->mnunote->trigger();
    QCOMPARE(seen->note, start);
    QVERIFY(!seen->limitShown);

    // Pasted in the middle: "ab" (2 bytes) fits, then a control character (6) does not.
    seen = edit(insertAt(100, QString("ab") + QChar(0x01) + "cd"));
    form->mnunote->trigger();
    // "cd" would fit in the five bytes left after "ab", but it stands behind the control
    // character. The insertion is cut from its end back, and the text after position 100 stays
    // whole.
    QCOMPARE(seen->note, start.first(100) + "ab" + start.sliced(100));
    QVERIFY(seen->limitShown);
    QCOMPARE(seen->limitText, QString("The note stops here: a lesson file holds at most 1 MiB, which leaves %1 bytes "
                                      "for the note. A plain letter or digit takes one byte, other characters two to six.")
                                  .arg(limit));
    // Seven bytes were free and "ab" took two.
    QCOMPARE(LessonTextBytes(form->lessonNote()), limit - 5);

    // Typed at the end: a euro sign (3 bytes) and a quote (2) fill it to the byte; one more letter is stopped.
    seen = edit([](QPlainTextEdit* note) {
        note->moveCursor(QTextCursor::End);
        // As typed, one key each.
        for (const QString& key : {QString::fromUtf8("\xE2\x82\xAC"), QString("\""), QString("y")}) {
            // One event for each character makes each a separate edit, so the refused "y" does not
            // take the euro sign and the quote with it. The text is given in the event, as no key
            // code is needed.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
            QApplication::sendEvent(note, &press);
        }
    });
    form->mnunote->trigger();
    QVERIFY(seen->note.endsWith(QString::fromUtf8("x\xE2\x82\xAC\"")));
    QVERIFY(seen->limitShown);
    // The five bytes left are used up by 3 + 2, so a note may fill the limit exactly.
    QCOMPARE(LessonTextBytes(form->lessonNote()), limit);

    // A character beyond the basic plane is not split; an edit that fits takes the message away.
    seen = edit([](QPlainTextEdit* note) {
        note->moveCursor(QTextCursor::Start);
        note->insertPlainText(QString::fromUtf8("\xF0\x9F\x98\x80"));
        // The character is a pair of UTF-16 units and no byte is free for it. Cutting between the
        // two would leave the first unit, 0xD83D, standing alone.
        QVERIFY(!note->toPlainText().startsWith(QChar(0xD83D)));
        note->moveCursor(QTextCursor::End);
        // Takes away the quote and its two bytes. The "z" then needs one, which leaves the note
        // one byte under the limit.
        QTest::keyClick(note, Qt::Key_Backspace);
        note->insertPlainText("z");
    });
    form->mnunote->trigger();
    QVERIFY(seen->note.endsWith(QString::fromUtf8("x\xE2\x82\xAC") + "z"));
    QVERIFY(!seen->limitShown);
    QCOMPARE(LessonTextBytes(form->lessonNote()), limit - 1);
}

// A note of 1,048,000 characters is stopped at the limit in the dialog; the
// lesson is saved with the longest fields, then opens again as it was, U+FEFF
// at the start of the note and of a field included.
void TestLessons::longestNoteIsSavedAndReopens()
{
    // 1,048,000 characters with 12,938 newlines at two bytes and U+FEFF at three make 1,060,940
    // bytes, more than the 1,048,576 of a whole file. The dialog therefore has to cut the note.
    QString pasted(QChar(0xFEFF));
    while (pasted.size() < 1048000)
        pasted += pasted.size() % 81 == 80 ? '\n' : 'x';
    WriteNote(*form, pasted);
    const QString note = form->lessonNote();
    QVERIFY(note.startsWith(QChar(0xFEFF)));
    // What was kept is the beginning of what was put in, with nothing lost or changed inside.
    QCOMPARE(note, pasted.first(note.size()));
    QCOMPARE(LessonTextBytes(note), LessonMaxNoteBytes());
    // Control characters take six bytes each in the file. Fields filled with them to their longest
    // show that the note's limit leaves enough room for the rest of the lesson.
    form->Text1[1]->setText(QString(QChar(0xFEFF)) + QString(LessonMaxFieldLength - 1, QChar(0x01)));
    for (QLineEdit* field : {form->Text1[0], form->Text2[0], form->Text2[5], form->Text7})
        field->setText(QString(LessonMaxFieldLength, QChar(0x02)));
    const Lesson before = form->lesson();

    const QString file = path("long note.tallivo");
    QVERIFY(form->saveLesson(file));
    // Note and fields at their largest still make a file that the reader accepts.
    QVERIFY(QFileInfo(file).size() <= LessonMaxBytes);
    form = ShowMainWindow();
    QVERIFY(form->openLesson(file));
    QVERIFY(form->lesson() == before);
    QCOMPARE(form->lessonNote(), note);
}

void TestLessons::presentationEnlargesEveryFont()
{
    // The sizes are measured before F5. The later checks are relative to them, because the fonts
    // differ from desktop to desktop.
    const double application = QApplication::font().pointSizeF();
    const double caption = form->Label8->font().pointSizeF();
    const double field = form->Text1[0]->font().pointSizeF();
    const double chart = form->MSChart1->font().pointSizeF();
    const double menu = form->mnufile->font().pointSizeF();
    // A title window made for a moment, to learn its normal size while Presentation is off.
    const double titleFont = Form2({}).Label1->font().pointSizeF();
    // Set up before the key press, as a spy records only signals sent after it was made.
    QSignalSpy changed(form.get(), &Form1::presentationChanged);

    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_F5);
    QVERIFY(form->presentation());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    // Each size is the old one times 1.4 and no more: a font that follows the application's must
    // not be enlarged a second time. QCOMPARE allows for rounding in doubles.
    QCOMPARE(QApplication::font().pointSizeF(), application * 1.4);
    QCOMPARE(form->Label8->font().pointSizeF(), caption * 1.4);
    QCOMPARE(form->Text1[0]->font().pointSizeF(), field * 1.4);
    QCOMPARE(form->MSChart1->font().pointSizeF(), chart * 1.4);
    QCOMPARE(form->mnufile->font().pointSizeF(), menu * 1.4);
    QVERIFY(RememberedFlag(Remembered::Presentation));

    // A window opened now is presented too.
    Form2 title({});
    QCOMPARE(title.Label1->font().pointSizeF(), titleFont * 1.4);
    // The main window opened now must take over the state that is already on, without a key press
    // of its own.
    auto later = ShowMainWindow();
    QVERIFY(later->presentation());
    QCOMPARE(later->Label8->font().pointSizeF(), caption * 1.4);
    later.reset();

    QTest::keyClick(form.get(), Qt::Key_F5);
    QVERIFY(!form->presentation());
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
    // The sizes return to those measured at the start, so switching on and off does not let them
    // drift.
    QCOMPARE(QApplication::font().pointSizeF(), application);
    QCOMPARE(form->Label8->font().pointSizeF(), caption);
    QCOMPARE(form->Text1[0]->font().pointSizeF(), field);
    QCOMPARE(form->MSChart1->font().pointSizeF(), chart);
    QVERIFY(!RememberedFlag(Remembered::Presentation));
}

void TestLessons::startUpWithALesson()
{
    // Leaves the main windows to OpenLesson(), so the search below finds its window and no other.
    form.reset();
    Lesson lesson = StartingLesson();
    lesson.texts[Field::XPrice] = "9";
    lesson.note = "Start here.";
    const QString file = path("from the desktop.tallivo");
    QVERIFY(WriteLessonFile(file, lesson));

    OpenLesson(file);
    Form1* opened = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Starting with a lesson goes straight to the main window, without the title and
        // instructions windows.
        QVERIFY2(!qobject_cast<Form2*>(widget) && !qobject_cast<Form3*>(widget), "a title or instructions window");
        if (auto* main = qobject_cast<Form1*>(widget); main && main->isVisible())
            opened = main;
    }
    QVERIFY(opened);
    QVERIFY(opened->isMaximized());
    QCOMPARE(opened->lessonPath(), file);
    QCOMPARE(opened->Text2[1]->text(), "9");
    QCOMPARE(opened->lessonNote(), "Start here.");
    // The charts are there at once, because opening a lesson also calculates it.
    QVERIFY(opened->MSChart1->isVisible());
}

void TestLessons::startUpWithABadLesson()
{
    form.reset();
    const QString file = path("broken.tallivo");
    // A brace that is not closed is no JSON, so the lesson cannot be read.
    WriteFile(file, "{");
    // Prepared before OpenLesson(), which shows the message and would wait for its answer.
    const auto message = AcceptNextMessage();
    OpenLesson(file);
    QVERIFY(message->seen);
    QVERIFY2(message->text.startsWith(QString("The lesson \"%1\" cannot be opened.").arg(file)), qPrintable(message->text));
    Form1* opened = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<Form1*>(widget); main && main->isVisible())
            opened = main;
    QVERIFY(opened);
    // A bad file does not stop the start: the window opens without a lesson, with the starting
    // values such as the price of 500, and with no charts calculated.
    QVERIFY(opened->lessonPath().isEmpty());
    QCOMPARE(opened->windowTitle(), "Tallivo analysis");
    QCOMPARE(opened->Text1[1]->text(), "500");
    QVERIFY(!opened->MSChart1->isVisible());
}

// Makes the main() that runs the class. The moc file after it is needed because Q_OBJECT is used
// in a .cpp.
QTEST_MAIN(TestLessons)
#include "tst_lessons.moc"
