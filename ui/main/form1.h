#pragma once

#include "model/calculation.h"
#include "model/calculation_inputs.h"
#include "ui/main/answer_sheet.h"
#include "ui/main/answer_sheet_dialog.h"
#include "ui/main/formula_caption.h"
#include "ui/main/handout.h"
#include "model/lesson_file.h"
#include "model/practice_exercise.h"
#include "ui/document/lesson_document.h"

#include <QMainWindow>
#include <QRect>

#include <array>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QCloseEvent;
class QDockWidget;
class QDragEnterEvent;
class QDropEvent;
class QGroupBox;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;

namespace tallivo {

class ChartStack;
class CostChart;
class CostTableView;
class NoteBar;
class PracticeSession;
class QuestionBar;
class StatusLine;

// The main window, "Tallivo analysis": the parameter panel with its formula
// captions on the left, the three charts on the right, and the menu bar.
// Controls keep their design names, so that each handler below can be read
// against the control it serves.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    // showFarewell opens the farewell window when the student leaves through File, Exit.
    explicit Form1(std::function<void()> showFarewell = {}, QWidget* parent = nullptr);

    // Where the window stands when restored, in twips.
    static constexpr QRect DesignTwips{2040, 1800, 7725, 6300};

    // The lesson the window shows and changes: its inputs, options, view,
    // marker, note and file, and the calculation shown. The window's widgets
    // change it and follow it; none reads another widget.
    LessonDocument* document() const { return m_document; }

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    FormulaCaption* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;
    QLabel* Label19;
    FormulaCaption* Label20;
    FormulaCaption* Label21;
    FormulaCaption* Label22;
    // The taxes group: the titles of its two fields and their formula captions.
    QLabel* Label23;
    QLabel* Label24;
    FormulaCaption* Label25;
    FormulaCaption* Label26;
    QLineEdit* Text1[2];
    QLineEdit* Text2[6];
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* Text6;
    QLineEdit* Text7;
    QLineEdit* Text8; // the lump-sum tax
    QLineEdit* Text9; // the per-unit tax
    QPushButton* Command1;
    QGroupBox* Frame1;
    // Taxes on the firm: shown while their item of the Issues menu is checked.
    QGroupBox* Frame2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QCheckBox* Check1;
    CostChart* MSChart1;
    CostChart* MSChart2;
    CostChart* MSChart3;
    // Above the charts: the lesson's note, for the class.
    NoteBar* Note;
    // Under the note while practising: the question asked.
    QuestionBar* Quiz;
    // The three charts with their captions, marker, readout and context menu.
    ChartStack* Charts;
    // Under the charts while redraw is on: why the last live change could not be drawn.
    StatusLine* Status;
    // The calculation shown as a table, in a dock under the charts that the
    // student may move, float or close; hidden until View, Show the table.
    QDockWidget* TableDock;
    CostTableView* Table;

    QMenu* mnufile;
    QAction* mnuopen;
    QMenu* mnurecent;
    // The recent lessons, most recent first; those beyond the list are hidden.
    QAction* mnurecentlesson[8];
    QAction* mnusave;
    QAction* mnusaveas;
    QAction* mnunote;
    QAction* mnuprint;
    QAction* mnupdf;
    QAction* mnuexit;
    QMenu* mnuparametres;
    QAction* mnuquantity;
    QAction* mnuredraw;
    QMenu* issuesmnu;
    QAction* mnuprofit;
    QAction* mnutaxes;
    QMenu* mnuexamples;
    QAction* mnufix;
    QAction* mnuprop;
    QAction* mnunormal;
    QAction* mnueconomies;
    QMenu* mnuview;
    // The value axes that Ctrl and the wheel zoomed, fitted again.
    QAction* mnufitaxes;
    // Shows and hides the table's dock, and is unchecked when the dock is closed.
    QAction* mnutable;
    QAction* mnupresentation;
    QMenu* mnupractice;
    QAction* mnunewexercise;
    QAction* mnuentercode;
    QAction* mnucheck;
    QAction* mnuhint;
    QAction* mnusolution;
    QAction* mnunext;
    QAction* mnustop;
    QAction* mnuresult;
    // The teacher's items: an answer sheet for a class, a student's result
    // graded again, the exercise the lesson carries.
    QAction* mnuanswersheet;
    QAction* mnugrade;
    QAction* mnulessonexercise;
    QMenu* mnuhelp;
    QAction* mnusymbols;
    QAction* mnuglossary;
    QAction* mnuabout;
    // Help, Language: the desktop's, then each language by its own name.
    QMenu* mnulanguage;
    QAction* mnulanguages[5];

    // What the window holds now, as a lesson.
    Lesson lesson() const { return m_document->lesson(); }
    // Reads and checks the whole file, asks about unsaved changes to the open
    // lesson, then puts the lesson in the window and calculates it. A file
    // that cannot be opened is told, naming the file, and nothing changes.
    bool openLesson(const QString& path);
    // Saves the window as a lesson and makes it the open one; a failure is told.
    bool saveLesson(const QString& path);
    // What File, Open does with a file: a practice result (known by its
    // format, whatever its name) is graded, anything else opened as a lesson.
    bool openFile(const QString& path);
    // Grades a student's result file again from its code and shows the
    // grading; the open lesson stays as it is. A file that cannot be read or
    // graded is told, naming the file.
    bool gradeResult(const QString& path);
    // The answer sheet of what the teacher chose: every exercise made by the
    // model, or the model's sentence of the one that cannot be.
    std::expected<AnswerSheet, QString> answerSheetOf(const AnswerSheetChoice& choice) const;
    // Writes the sheet as a PDF; a failure is told and leaves no file.
    bool writeAnswerSheet(const QString& path, const AnswerSheet& sheet);
    // The open lesson's file, or empty while none is open.
    QString lessonPath() const { return m_document->filePath(); }
    QString lessonNote() const { return m_document->note(); }

    // Presentation, for a projector: larger fonts here; the charts may draw
    // thicker lines and a stronger grid.
    bool presentation() const;

    // The exercise the student practises on the charts, while there is one.
    PracticeSession* practice() const { return m_practice; }
    // Practises `exercise`, the lesson set aside until practice stops; one
    // that has no question is told and not started.
    bool startPractice(Exercise exercise);
    // Writes the result of the exercise of a code; a failure is told, naming the file.
    bool saveResult(const QString& path);

signals:
    void presentationChanged(bool on);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPanel(QWidget* panel);
    // Sizes the panel's fields, spacings and width to its fonts as they are
    // now: at start, and again when Presentation enlarges them.
    void fitPanel();
    void buildCharts(QWidget* area);
    void buildTable();
    void buildMenus();
    void connectHandlers();
    // The widgets follow the lesson: a field's text, the options, the view,
    // the whole of a lesson opened, a live failure, the title.
    void followDocument();
    void showFieldText(Field field, const QString& text);
    void showOptions();
    void showView();
    void showLesson();
    void showTitle();
    QLineEdit* fieldOf(Field field) const;
    // Every field of the table of inputs, by field.
    std::array<QLineEdit*, FieldCount> m_fields{};
    // What a handout prints of the window as it stands: calculated first when
    // no chart is shown yet, or nothing when that calculation fails.
    std::optional<Handout> handout();
public:
    // Writes the handout as a PDF at the path; a failure is told to the
    // student and leaves no file. The Export item asks for the path first.
    bool exportHandout(const QString& path);
private:
    // What Calculate does: the fields through the model to the charts, or the
    // failure told; true when the charts now show the fields.
    bool calculateAndShow();
    // Tells the student why a calculation failed and selects the field at fault.
    void showFailure(const CostFailure& failure);
    void updateOptionTabStops();

    void Form1Load();
    void Text1Change(int index);
    void Text2Change(int index);
    void Text3Change();
    void Text4Change();
    void Text5Change();
    void Text8Change();
    void Text9Change();
    void Option1Click(bool checked);
    void Option2Click(bool checked);
    void Check1Click(bool checked);
    void Command1Click();

    // Redraw while editing: the document calculates every change; a failure
    // is told under the charts and its field marked.
    void setUpLiveRedraw();
    void showLiveFailure();
    void markFieldAtFault(QLineEdit* field);
    void mnuredrawClick();
    void MSChart2LineDragged(Field field, const QString& text);

    void setUpLessons();
    bool lessonMayBeLeft();
    void updateRecentMenu();
    void addRecentLesson(const QString& path);
    void dropRecentLesson(const QString& path);

    void mnuopenClick();
    void mnurecentlessonClick(int index);
    void mnusaveClick();
    void mnusaveasClick();
    void mnunoteClick();
    void mnuprintClick();
    void mnupdfClick();
    void mnupresentationClick();
    void mnufitaxesClick();
    void mnuexitClick();
    void setUpTeacherItems();
    void mnuanswersheetClick();
    void mnugradeClick();
    void mnulessonexerciseClick();
    void mnuquantityClick();
    void mnuprofitClick(bool checked);
    void mnutaxesClick(bool checked);
    void mnufixClick();
    void mnupropClick();
    void mnunormalClick();
    void mnueconomiesClick();
    void setUpPractice();
    void showPractice();
    void practiceStopped();
    void chartMarkerRequested();
    void documentMarkerChanged();
    void documentTextChanged(Field field);
    void mnunewexerciseClick();
    void mnuentercodeClick();
    void mnucheckClick();
    void mnuhintClick();
    void mnusolutionClick();
    void mnunextClick();
    void mnustopClick();
    void mnuresultClick();
    void mnusymbolsClick();
    void mnuglossaryClick();
    void mnuaboutClick();
    void mnulanguagesClick(int index);

    std::function<void()> m_showFarewell;

    LessonDocument* m_document;
    PracticeSession* m_practice;
    // The captions' wordings of the lesson set aside while practising.
    CaptionWordings m_setAsideWordings;
    CaptionWordings m_setAsideShownWordings;
    QWidget* m_panel = nullptr;
    QGridLayout* m_panelGrid = nullptr;
    QGridLayout* m_frameGrid = nullptr;
    QGridLayout* m_taxGrid = nullptr;
    QVBoxLayout* m_captionColumn = nullptr;
    QVBoxLayout* m_panelColumn = nullptr;
    QStringList m_recentLessons;
    QLineEdit* m_fieldAtFault = nullptr;
    // The wording of each formula caption now, and when the calculation shown
    // was made: a handout prints the captions of what it shows.
    CaptionWordings m_captionWordings;
    CaptionWordings m_shownCaptionWordings;
    bool m_leaving = false;
};

} // namespace tallivo
