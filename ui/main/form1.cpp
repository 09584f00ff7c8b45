#include "ui/main/form1.h"

#include "model/calculation.h"
#include "model/number_reading.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/charts/cost_table_view.h"
#include "ui/main/formula_caption.h"
#include "ui/main/note_bar.h"
#include "ui/main/question_bar.h"
#include "ui/main/status_line.h"
#include "ui/common/design_scale.h"
#include "ui/common/language.h"
#include "ui/common/message_box.h"
#include "ui/common/number_stepper.h"
#include "ui/common/version.h"
#include "ui/document/practice_session.h"
#include "ui/common/settings.h"
#include "ui/document/vector_state.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tallivo {

namespace {

QLabel* MakeLabel(const char* name, const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    return label;
}

const char* const DesignWidthTwips = "tallivoDesignWidthTwips";
const char* const LongestUsualText = "tallivoLongestUsualText";

// The width at which `field` shows `text` whole: QLineEdit scrolls its text
// once the text, its caret and the font's overhanging side bearings pass the
// room inside its own margin of 2 pixels a side.
int WidthShowingWhole(QLineEdit* field, const QString& text)
{
    constexpr int OwnMargin = 2;
    field->ensurePolished();
    const QFontMetricsF metrics(field->font());
    const QMargins margins = field->textMargins();
    const double bearings = std::max(0.0, -metrics.minLeftBearing()) + std::max(0.0, -metrics.minRightBearing());
    const int content = int(std::ceil(metrics.horizontalAdvance(text) + bearings)) + 1 + 2 * OwnMargin
                      + margins.left() + margins.right();
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QSize size(content, int(std::ceil(metrics.height())));
    return field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, size, field).width();
}

QLineEdit* MakeField(const InputRow& input, const QFont& font, QWidget* parent)
{
    auto* field = new QLineEdit(QString::fromLatin1(input.startingText), parent);
    field->setObjectName(QString::fromLatin1(input.objectName));
    field->setFont(font);
    // Kept to fit the field again when its font grows (Presentation).
    field->setProperty(DesignWidthTwips, input.designWidthTwips);
    field->setProperty(LongestUsualText, QString::fromLatin1(input.longestUsualText));
    // A screen reader names each field by its row and its column.
    field->setAccessibleName(QCoreApplication::translate("Inputs", input.spokenName));
    return field;
}

// The parameter panel: as wide as its widest row needs (and the design width
// at least), and as high as its wrapped titles and captions take at that
// width, so that the window never squeezes what the panel shows.
class ParameterPanel : public QWidget {
public:
    using QWidget::QWidget;

    // Its width is fixed, so the height it needs is simply its minimum.
    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override
    {
        const int width = minimumWidth();
        return {width, heightForWidth(width)};
    }
};

// The fields of the two arrays of the panel, by index.
constexpr Field Text1Fields[2] = {Field::FQuantity, Field::FPrice};
constexpr Field Text2Fields[6] = {Field::XQuantity, Field::XPrice, Field::YQuantity,
                                  Field::YPrice,    Field::ZQuantity, Field::ZPrice};

const QString GlossaryAddress = QStringLiteral("www.velmorant.example");

// Drawn flat: single-line borders, no three-dimensional edges, on the 3-D light
// colour; the focus shows as a stronger border.
const char* const FlatStyle = R"(
QMainWindow#Form1 { background: palette(midlight); }
QLineEdit { border: 1px solid palette(dark); background: palette(base); padding: 1px 2px; }
QLineEdit:focus { border: 2px solid palette(highlight); padding: 0px 1px; }
QPushButton { border: 1px solid palette(dark); background: palette(button); padding: 2px 6px; }
QPushButton:focus { border: 2px solid palette(highlight); }
QPushButton:pressed { background: palette(mid); }
QLineEdit[atFault="true"], QLineEdit[atFault="true"]:focus { border: 2px solid rgb(200, 0, 0); padding: 0px 1px; }
QGroupBox { border: 1px solid palette(dark); margin-top: 0.8em; padding-top: 0.4em; }
QGroupBox::title { subcontrol-origin: margin; left: 0.6em; padding: 0 0.2em; }
)";

} // namespace

Form1::Form1(std::function<void()> showFarewell, QWidget* parent)
    : QMainWindow(parent)
    , m_showFarewell(std::move(showFarewell))
    , m_document(new LessonDocument(this))
    , m_practice(new PracticeSession(m_document, this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Tallivo analysis"));
    setWindowIcon(QIcon(QStringLiteral(":/tallivo/icon.svg")));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(SansFont());
    setStyleSheet(QString::fromLatin1(FlatStyle));

    auto* central = new QWidget(this);
    auto* panel = new ParameterPanel(central);
    auto* chartArea = new QWidget(central);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(Twips(120), Twips(60), Twips(120), Twips(60));
    layout->setSpacing(Twips(300));
    layout->addWidget(panel, 0, Qt::AlignTop);
    layout->addWidget(chartArea, 1);
    setCentralWidget(central);

    buildPanel(panel);
    buildCharts(chartArea);
    buildTable();
    buildMenus();
    connectHandlers();
    followDocument();
    Form1Load();
    setUpLiveRedraw();
    setUpLessons();
    setUpPractice();
    setUpTeacherItems();
}

void Form1::buildPanel(QWidget* panel)
{
    const QFont serif = SerifFont();
    const QFont sans = SansFont();

    Label15 = MakeLabel("Label15", tr("Production factor"), serif, panel);
    Label15->setAlignment(Qt::AlignCenter);
    Label15->setWordWrap(true);
    Label5 = MakeLabel("Label5", tr("Quantity"), serif, panel);
    Label6 = MakeLabel("Label6", tr("Price"), serif, panel);
    Label1 = MakeLabel("Label1", tr("Fixed amount"), serif, panel);
    Label16 = MakeLabel("Label16", tr("F"), sans, panel);
    for (const InputRow& input : Inputs)
        m_fields[std::size_t(input.field)] = MakeField(input, sans, panel);

    Label10 = MakeLabel("Label10", tr("Variable costs"), sans, panel);
    Label12 = MakeLabel("Label12", tr("Price"), sans, panel);
    Label2 = MakeLabel("Label2", tr("Proportional amount"), serif, panel);
    Label17 = MakeLabel("Label17", tr("X"), sans, panel);
    Label4 = MakeLabel("Label4", tr("Less than proportional amount"), serif, panel);
    Label18 = MakeLabel("Label18", tr("Y"), sans, panel);
    Label3 = MakeLabel("Label3", tr("More than proportional amount"), serif, panel);
    Label19 = MakeLabel("Label19", tr("Z"), sans, panel);
    for (std::size_t i = 0; i < std::size(Text1); ++i)
        Text1[i] = fieldOf(Text1Fields[i]);
    for (std::size_t i = 0; i < std::size(Text2); ++i)
        Text2[i] = fieldOf(Text2Fields[i]);
    Text3 = fieldOf(Field::YExponent);
    Text4 = fieldOf(Field::ZExponent);
    Command1 = new QPushButton(tr("Calculate and draw graphs"), panel);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(serif);
    // Enter presses the focused button as Space does; outside a dialog Qt
    // leaves Enter to the window unless the button is an auto-default one.
    Command1->setAutoDefault(true);
    for (QLabel* title : {Label1, Label2, Label4, Label3})
        title->setWordWrap(true);

    FormulaCaption** captions[] = {&Label8, &Label20, &Label21, &Label22};
    const char* captionNames[] = {"Label8", "Label20", "Label21", "Label22"};
    for (int i = 0; i < 4; ++i) {
        *captions[i] = new FormulaCaption(panel);
        (*captions[i])->setObjectName(QString::fromLatin1(captionNames[i]));
        (*captions[i])->setFont(serif);
    }

    // Rows F, X, Y, Z; columns: row title, input letter, quantity, exponent, price.
    auto* grid = new QGridLayout;
    m_panelGrid = grid;
    grid->addWidget(Label15, 0, 1);
    grid->addWidget(Label5, 0, 2, Qt::AlignBottom);
    grid->addWidget(Label6, 0, 4, Qt::AlignBottom);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(Label16, 1, 1, Qt::AlignCenter);
    grid->addWidget(Text1[0], 1, 2);
    grid->addWidget(Text1[1], 1, 4);
    grid->addWidget(Label10, 2, 2, 1, 2, Qt::AlignBottom);
    grid->addWidget(Label12, 2, 4, Qt::AlignBottom);
    QLabel* rowTitles[3] = {Label2, Label4, Label3};
    QLabel* letters[3] = {Label17, Label18, Label19};
    QLineEdit* exponents[3] = {nullptr, Text3, Text4};
    for (int input = 0; input < 3; ++input) {
        const int row = 3 + input;
        grid->addWidget(rowTitles[input], row, 0);
        grid->addWidget(letters[input], row, 1, Qt::AlignCenter);
        grid->addWidget(Text2[2 * input], row, 2);
        if (exponents[input])
            grid->addWidget(exponents[input], row, 3);
        grid->addWidget(Text2[2 * input + 1], row, 4);
    }
    grid->addWidget(Command1, 6, 2, 1, 3);

    Frame1 = new QGroupBox(tr("Selling price"), panel);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(serif);
    Option1 = new QRadioButton(tr("Constant"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    Text5 = fieldOf(Field::ConstantPrice);
    Option2 = new QRadioButton(tr("Linear P = i - jq"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    Label13 = MakeLabel("Label13", tr("i ="), serif, Frame1);
    Text6 = fieldOf(Field::Intercept);
    Label14 = MakeLabel("Label14", tr("j ="), serif, Frame1);
    Text7 = fieldOf(Field::Slope);
    Check1 = new QCheckBox(tr("Show marginal revenue"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setEnabled(false);

    auto* frameGrid = new QGridLayout(Frame1);
    m_frameGrid = frameGrid;
    // The linear price's i and j beside its formula, the constant price over
    // i: a row fewer, so that the selling price, the taxes and the table fit
    // a projector's screen together.
    frameGrid->addWidget(Option1, 0, 0);
    frameGrid->addWidget(Text5, 0, 2);
    frameGrid->addWidget(Option2, 1, 0);
    frameGrid->addWidget(Label13, 1, 1, Qt::AlignRight);
    frameGrid->addWidget(Text6, 1, 2);
    frameGrid->addWidget(Label14, 1, 3, Qt::AlignRight);
    frameGrid->addWidget(Text7, 1, 4);
    frameGrid->addWidget(Check1, 2, 0, 1, 5);
    frameGrid->setColumnStretch(5, 1);
    // The frame's room is kept while it is hidden, so that showing it
    // neither moves the panel nor needs a larger window.
    QSizePolicy framePolicy = Frame1->sizePolicy();
    framePolicy.setRetainSizeWhenHidden(true);
    Frame1->setSizePolicy(framePolicy);
    Frame1->hide();

    Frame2 = new QGroupBox(tr("Taxes"), panel);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFont(serif);
    Label23 = MakeLabel("Label23", tr("Lump-sum tax"), serif, Frame2);
    Text8 = fieldOf(Field::LumpSumTax);
    Text8->setParent(Frame2);
    Label24 = MakeLabel("Label24", tr("Per-unit tax"), serif, Frame2);
    Text9 = fieldOf(Field::PerUnitTax);
    Text9->setParent(Frame2);
    Label23->setBuddy(Text8);
    Label24->setBuddy(Text9);
    FormulaCaption** taxCaptions[] = {&Label25, &Label26};
    const char* taxCaptionNames[] = {"Label25", "Label26"};
    for (int i = 0; i < 2; ++i) {
        *taxCaptions[i] = new FormulaCaption(Frame2);
        (*taxCaptions[i])->setObjectName(QString::fromLatin1(taxCaptionNames[i]));
        (*taxCaptions[i])->setFont(serif);
    }
    auto* taxGrid = new QGridLayout(Frame2);
    m_taxGrid = taxGrid;
    // The two taxes side by side, each caption under its field, for the same room.
    taxGrid->addWidget(Label23, 0, 0);
    taxGrid->addWidget(Text8, 0, 1);
    taxGrid->addWidget(Label24, 0, 2);
    taxGrid->addWidget(Text9, 0, 3);
    taxGrid->addWidget(Label25, 1, 0, 1, 2);
    taxGrid->addWidget(Label26, 1, 2, 1, 3);
    taxGrid->setColumnStretch(4, 1);
    // Hidden until the taxes are on; hidden, it takes no room.
    Frame2->hide();

    auto* captionColumn = new QVBoxLayout;
    m_captionColumn = captionColumn;
    for (FormulaCaption* caption : {Label8, Label20, Label21, Label22})
        captionColumn->addWidget(caption);

    auto* column = new QVBoxLayout(panel);
    m_panelColumn = column;
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(grid);
    column->addLayout(captionColumn);
    column->addWidget(Frame1);
    column->addWidget(Frame2);
    column->addStretch(1);
    m_panel = panel;
    fitPanel();

    // Tab order of the panel; the charts come last (see buildCharts).
    QWidget* order[] = {Command1, Text1[0], Text2[0], Text1[1], Text2[1], Text2[2], Text2[3], Text2[4], Text2[5],
                        Check1,   Text3,    Text4,    Option2,  Text5,    Option1,  Text6,    Text7,
                        Text8,    Text9};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    updateOptionTabStops();
    Command1->setFocus();
}

void Form1::fitPanel()
{
    const QFont serif = Label1->font();
    const QFont sans = Text1[0]->font();
    // Distances grow with the panel's text.
    const auto twips = [&sans](int designTwips) { return FontTwips(designTwips, sans); };
    for (QLineEdit* field : m_panel->findChildren<QLineEdit*>())
        if (const QVariant design = field->property(DesignWidthTwips); design.isValid())
            field->setFixedWidth(std::max(FontTwips(design.toInt(), field->font()),
                                          WidthShowingWhole(field, field->property(LongestUsualText).toString())));
    Command1->setMinimumHeight(FontTwips(555, serif));
    m_panelGrid->setHorizontalSpacing(twips(150));
    m_panelGrid->setVerticalSpacing(twips(90));
    m_panelGrid->setColumnMinimumWidth(0, FontTwips(1700, serif));
    m_panelGrid->setColumnMinimumWidth(3, twips(555));
    m_frameGrid->setHorizontalSpacing(twips(120));
    m_frameGrid->setVerticalSpacing(twips(90));
    m_taxGrid->setHorizontalSpacing(twips(120));
    m_taxGrid->setVerticalSpacing(twips(90));
    m_captionColumn->setSpacing(twips(60));
    m_panelColumn->setSpacing(twips(180));
    // The captions wrap to whatever width the rows above them leave; polished
    // first, so that the style sheet's margins count.
    m_panel->ensurePolished();
    m_panel->setFixedWidth(
        std::max({twips(5000), m_panelGrid->minimumSize().width(), Frame1->minimumSizeHint().width(),
                  Frame2->minimumSizeHint().width()}));
    // Broken into lines at the panel's width from the start, not at a new
    // widget's width, so that the window's first minimum size is the panel's.
    for (FormulaCaption* caption : {Label8, Label20, Label21, Label22})
        caption->resize(m_panel->width(), caption->height());
    // The taxes' group, hidden, laid out at that width too: shown, it asks at
    // once for the height its captions take, not for a moment for more.
    Frame2->resize(m_panel->width(), Frame2->height());
    Frame2->layout()->activate();
}

void Form1::buildCharts(QWidget* area)
{
    Note = new NoteBar(m_document, area);
    Quiz = new QuestionBar(m_practice, area);
    Charts = new ChartStack(m_document, area);
    Charts->setObjectName(QStringLiteral("Charts"));
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(Note);
    column->addWidget(Quiz);
    // The charts take the room that the bars above them leave.
    column->addWidget(Charts, 1);
    Status = new StatusLine(area);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setFont(SansFont(8.25, true));
    column->addWidget(Status);
    Label7 = Charts->Label7;
    Label9 = Charts->Label9;
    Label11 = Charts->Label11;
    MSChart1 = Charts->MSChart1;
    MSChart2 = Charts->MSChart2;
    MSChart3 = Charts->MSChart3;
    setTabOrder(Text9, Note->noteToggle);
    setTabOrder(Note->noteToggle, Quiz->answerField);
    setTabOrder(Quiz->answerField, Quiz->checkButton);
    setTabOrder(Quiz->checkButton, Quiz->hintButton);
    setTabOrder(Quiz->hintButton, Quiz->solutionButton);
    setTabOrder(Quiz->solutionButton, Quiz->nextButton);
    setTabOrder(Quiz->nextButton, MSChart1);
    setTabOrder(MSChart1, MSChart2);
    setTabOrder(MSChart2, MSChart3);
}

void Form1::buildTable()
{
    TableDock = new QDockWidget(tr("Table"), this);
    // Named, so that saveState keeps where it stands.
    TableDock->setObjectName(QStringLiteral("TableDock"));
    // Its title in the menus' font, enlarged with it by Presentation.
    TableDock->setFont(SansFont(8.25, false));
    Table = new CostTableView(m_document, TableDock);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setAccessibleName(tr("The table of the calculation"));
    // A font of its own, not the window's bold one, so that the marker's bold
    // row stands out; Presentation enlarges it with every other.
    Table->setFont(SansFont(8.25, false));
    TableDock->setWidget(Table);
    addDockWidget(Qt::BottomDockWidgetArea, TableDock);
    TableDock->hide();
}

void Form1::buildMenus()
{
    auto addItem = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    auto addMenu = [this](const char* name, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    mnufile = addMenu("mnufile", tr("&File"));
    mnuopen = addItem(mnufile, "mnuopen", tr("&Open\u2026"));
    mnurecent = mnufile->addMenu(tr("Open &recent"));
    mnurecent->setObjectName(QStringLiteral("mnurecent"));
    for (std::size_t i = 0; i < std::size(mnurecentlesson); ++i) {
        mnurecentlesson[i] = mnurecent->addAction(QString());
        mnurecentlesson[i]->setObjectName(QStringLiteral("mnurecentlesson_%1").arg(i));
    }
    mnusave = addItem(mnufile, "mnusave", tr("&Save"));
    mnusaveas = addItem(mnufile, "mnusaveas", tr("Save &as\u2026"));
    mnunote = addItem(mnufile, "mnunote", tr("Lesson &note\u2026"));
    mnuprint = addItem(mnufile, "mnuprint", tr("&Print\u2026"));
    mnupdf = addItem(mnufile, "mnupdf", tr("Export as P&DF\u2026"));
    mnufile->addSeparator();
    mnuexit = addItem(mnufile, "mnuexit", tr("&Exit"));
    mnuparametres = addMenu("mnuparametres", tr("&Parametres"));
    mnuquantity = addItem(mnuparametres, "mnuquantity", tr("&Production capacity"));
    mnuredraw = addItem(mnuparametres, "mnuredraw", tr("&Redraw while editing"));
    issuesmnu = addMenu("issuesmnu", tr("&Issues"));
    mnuprofit = addItem(issuesmnu, "mnuprofit", tr("&Demand curve and profit levels"));
    mnutaxes = addItem(issuesmnu, "mnutaxes", tr("&Taxes on the firm"));
    mnuexamples = addMenu("mnuexamples", tr("&Examples"));
    mnufix = addItem(mnuexamples, "mnufix", tr("&Fixed costs only"));
    mnuprop = addItem(mnuexamples, "mnuprop", tr("&Proportionally growing variable costs only"));
    mnunormal = addItem(mnuexamples, "mnunormal", tr("&The normal situation: fixed and variable costs "));
    mnueconomies = addItem(mnuexamples, "mnueconomies", tr("&Economies of scale"));
    mnuview = addMenu("mnuview", tr("&View"));
    // The charts' options, the very items of their context menu, so that a
    // student finds them without a right-click.
    mnuview->addActions({Charts->compareAction, Charts->costByInputAction, Charts->averagesAction,
                         Charts->decisionAction});
    // The dock's own action: checked while the dock is shown, however it was closed.
    mnutable = TableDock->toggleViewAction();
    mnutable->setText(tr("Show the &table"));
    mnutable->setObjectName(QStringLiteral("mnutable"));
    mnuview->addAction(mnutable);
    mnuview->addSeparator();
    mnufitaxes = addItem(mnuview, "mnufitaxes", tr("&Fit the value axes"));
    mnupresentation = addItem(mnuview, "mnupresentation", tr("&Presentation"));
    mnupractice = addMenu("mnupractice", tr("P&ractice"));
    mnunewexercise = addItem(mnupractice, "mnunewexercise", tr("&New exercise\u2026"));
    mnuentercode = addItem(mnupractice, "mnuentercode", tr("&Enter a code\u2026"));
    mnupractice->addSeparator();
    mnucheck = addItem(mnupractice, "mnucheck", tr("&Check"));
    mnuhint = addItem(mnupractice, "mnuhint", tr("&Hint"));
    mnusolution = addItem(mnupractice, "mnusolution", tr("Show the &solution"));
    mnunext = addItem(mnupractice, "mnunext", tr("Ne&xt question"));
    mnupractice->addSeparator();
    mnustop = addItem(mnupractice, "mnustop", tr("Sto&p practising"));
    mnuresult = addItem(mnupractice, "mnuresult", tr("Save my &result\u2026"));
    mnupractice->addSeparator();
    mnuanswersheet = addItem(mnupractice, "mnuanswersheet", tr("&Answer sheet\u2026"));
    mnugrade = addItem(mnupractice, "mnugrade", tr("&Grade a result\u2026"));
    mnulessonexercise = addItem(mnupractice, "mnulessonexercise", tr("Exercise of the &lesson\u2026"));
    mnuhelp = addMenu("mnuhelp", tr("&Help"));
    mnusymbols = addItem(mnuhelp, "mnusymbols", tr("&Symbols in formulae"));
    mnuglossary = addItem(mnuhelp, "mnuglossary", tr("&Glossary"));
    mnulanguage = mnuhelp->addMenu(tr("&Language"));
    mnulanguage->setObjectName(QStringLiteral("mnulanguage"));
    auto* languages = new QActionGroup(mnulanguage);
    const QString chosen = RememberedLanguage();
    for (std::size_t i = 0; i < std::size(mnulanguages); ++i) {
        // Each language keeps its own name, with the access key of its first
        // letter, but Español's p: English and System default take E and S.
        const QString caption = i == 0 ? tr("&System default")
                                : i == 4 ? QStringLiteral("Es&pa\u00f1ol")
                                         : QLatin1Char('&') + QString::fromUtf8(Languages[i - 1].name);
        mnulanguages[i] = mnulanguage->addAction(caption);
        mnulanguages[i]->setObjectName(QStringLiteral("mnulanguages_%1").arg(i));
        mnulanguages[i]->setCheckable(true);
        mnulanguages[i]->setChecked(i == 0 ? LanguageName(chosen).isEmpty()
                                           : chosen == QLatin1String(Languages[i - 1].code));
        languages->addAction(mnulanguages[i]);
    }
    // About last, as on every desktop.
    mnuabout = addItem(mnuhelp, "mnuabout", tr("&About..."));
    // Qt toggles the check mark before the handler runs.
    mnuprofit->setCheckable(true);
    mnutaxes->setCheckable(true);
    mnuredraw->setCheckable(true);
    mnupresentation->setCheckable(true);
    // The desktop's shortcuts for the lesson's own items; the original items keep none.
    mnuopen->setShortcut(QKeySequence::Open);
    mnusave->setShortcut(QKeySequence::Save);
    // Where the desktop has no key for Save as (Windows has none), the one
    // most desktops give it.
    const QList<QKeySequence> saveAs = QKeySequence::keyBindings(QKeySequence::SaveAs);
    mnusaveas->setShortcuts(saveAs.isEmpty() ? QList{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)} : saveAs);
    mnuprint->setShortcut(QKeySequence::Print);
    mnupresentation->setShortcut(QKeySequence(Qt::Key_F5));
    // Ctrl+0, as a browser or a viewer returns to its own zoom.
    mnufitaxes->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    // No desktop has a standard key for a table's pane; Ctrl+T is free here.
    mnutable->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    menuBar()->setFont(SansFont(8.25, false));
    for (QMenu* menu : {mnufile, mnurecent, mnuparametres, issuesmnu, mnuexamples, mnuview, mnupractice, mnuhelp, mnulanguage})
        menu->setFont(SansFont(8.25, false));
}

void Form1::connectHandlers()
{
    for (const InputRow& input : Inputs)
        MakeNumberField(fieldOf(input.field), input.stop);
    // Each field's change is connected once: its handler writes its captions
    // and puts the text in the lesson.
    for (int i = 0; i < 2; ++i)
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1Change(i); });
    for (int i = 0; i < 6; ++i)
        connect(Text2[i], &QLineEdit::textChanged, this, [this, i] { Text2Change(i); });
    connect(Text3, &QLineEdit::textChanged, this, &Form1::Text3Change);
    connect(Text4, &QLineEdit::textChanged, this, &Form1::Text4Change);
    connect(Text5, &QLineEdit::textChanged, this, &Form1::Text5Change);
    connect(Text6, &QLineEdit::textChanged, this, [this] { m_document->setText(Field::Intercept, Text6->text()); });
    connect(Text7, &QLineEdit::textChanged, this, [this] { m_document->setText(Field::Slope, Text7->text()); });
    connect(Text8, &QLineEdit::textChanged, this, &Form1::Text8Change);
    connect(Text9, &QLineEdit::textChanged, this, &Form1::Text9Change);
    // Toggled rather than clicked, so that the lesson follows the buttons
    // however they change.
    connect(Option1, &QRadioButton::toggled, this, &Form1::Option1Click);
    connect(Option2, &QRadioButton::toggled, this, &Form1::Option2Click);
    connect(Check1, &QCheckBox::toggled, this, &Form1::Check1Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1Click);
    // Shown at once after it is made, so that the wordings are those of its fields.
    connect(Charts, &ChartStack::calculationShown, this, [this] { m_shownCaptionWordings = m_captionWordings; });

    connect(mnuexit, &QAction::triggered, this, &Form1::mnuexitClick);
    connect(mnuquantity, &QAction::triggered, this, &Form1::mnuquantityClick);
    connect(mnuprofit, &QAction::toggled, this, &Form1::mnuprofitClick);
    connect(mnutaxes, &QAction::toggled, this, &Form1::mnutaxesClick);
    connect(mnufix, &QAction::triggered, this, &Form1::mnufixClick);
    connect(mnuprop, &QAction::triggered, this, &Form1::mnupropClick);
    connect(mnunormal, &QAction::triggered, this, &Form1::mnunormalClick);
    connect(mnueconomies, &QAction::triggered, this, &Form1::mnueconomiesClick);
    connect(mnusymbols, &QAction::triggered, this, &Form1::mnusymbolsClick);
    connect(mnuglossary, &QAction::triggered, this, &Form1::mnuglossaryClick);
    connect(mnuabout, &QAction::triggered, this, &Form1::mnuaboutClick);
    for (int i = 0; i < int(std::size(mnulanguages)); ++i)
        connect(mnulanguages[i], &QAction::triggered, this, [this, i] { mnulanguagesClick(i); });
}

QLineEdit* Form1::fieldOf(Field field) const
{
    return m_fields[std::size_t(field)];
}

void Form1::updateOptionTabStops()
{
    // Of the two option buttons only the selected one is a Tab stop; the
    // other still takes the focus when clicked.
    Option1->setFocusPolicy(Option1->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    Option2->setFocusPolicy(Option2->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void Form1::followDocument()
{
    connect(m_document, &LessonDocument::textChanged, this, &Form1::showFieldText);
    connect(m_document, &LessonDocument::optionsChanged, this, &Form1::showOptions);
    connect(m_document, &LessonDocument::viewChanged, this, &Form1::showView);
    connect(m_document, &LessonDocument::lessonReplaced, this, &Form1::showLesson);
    connect(m_document, &LessonDocument::modifiedChanged, this, &Form1::showTitle);
    connect(m_document, &LessonDocument::filePathChanged, this, &Form1::showTitle);
    connect(m_document, &LessonDocument::liveFailureChanged, this, &Form1::showLiveFailure);
}

void Form1::showFieldText(Field field, const QString& text)
{
    // A text the lesson got elsewhere (an example, a lesson): assigned to its
    // field, which runs that field's change handling.
    QLineEdit* shown = fieldOf(field);
    if (shown->text() != text)
        shown->setText(text);
}

void Form1::showOptions()
{
    const bool linear = m_document->priceModel() == Lesson::PriceModel::Linear;
    (linear ? Option2 : Option1)->setChecked(true);
    Check1->setEnabled(linear);
    Check1->setChecked(m_document->showMarginalRevenue());
    updateOptionTabStops();
    mnuprofit->setChecked(m_document->demandAndProfit());
    Frame1->setVisible(m_document->demandAndProfit());
    mnutaxes->setChecked(m_document->taxes());
    Frame2->setVisible(m_document->taxes());
}

void Form1::showLesson()
{
    // Every field is assigned, even one that holds the text already, so that
    // every caption is written afresh in the same order.
    for (const Field field : LessonAssignmentOrder()) {
        QLineEdit* shown = fieldOf(field);
        if (shown->text() == m_document->text(field))
            emit shown->textChanged(shown->text());
        else
            shown->setText(m_document->text(field));
    }
    showOptions();
    showView();
}

void Form1::Form1Load()
{
    m_captionWordings = {};
    const FormulaCaptionTexts captions = FormulaCaptions(m_document->inputs().texts, m_captionWordings);
    Label21->setCaption(captions.y);
    Label22->setCaption(captions.z);
    Label8->setCaption(captions.fixed);
    Label20->setCaption(captions.x);
    Label25->setCaption(captions.lumpSumTax);
    Label26->setCaption(captions.perUnitTax);
    for (QWidget* widget : {static_cast<QWidget*>(MSChart1), static_cast<QWidget*>(Label7),
                            static_cast<QWidget*>(MSChart2), static_cast<QWidget*>(Label9),
                            static_cast<QWidget*>(MSChart3), static_cast<QWidget*>(Label11)})
        widget->hide();
}

void Form1::Text1Change(int index)
{
    m_document->setText(Text1Fields[index], Text1[index]->text());
    Label8->setCaption(FormulaCaptions(m_document->inputs().texts, m_captionWordings).fixed);
}

void Form1::Text2Change(int index)
{
    m_document->setText(Text2Fields[index], Text2[index]->text());
    m_captionWordings.x = m_captionWordings.y = m_captionWordings.z = CaptionWording::AfterVariableInput;
    const FormulaCaptionTexts captions = FormulaCaptions(m_document->inputs().texts, m_captionWordings);
    Label21->setCaption(captions.y);
    Label22->setCaption(captions.z);
    Label20->setCaption(captions.x);
}

void Form1::Text3Change()
{
    m_document->setText(Field::YExponent, Text3->text());
    m_captionWordings.y = CaptionWording::AfterExponent;
    Label21->setCaption(FormulaCaptions(m_document->inputs().texts, m_captionWordings).y);
}

void Form1::Text4Change()
{
    m_document->setText(Field::ZExponent, Text4->text());
    m_captionWordings.z = CaptionWording::AfterExponent;
    Label22->setCaption(FormulaCaptions(m_document->inputs().texts, m_captionWordings).z);
}

void Form1::Text5Change()
{
    // The lesson reads constprice from it.
    m_document->setText(Field::ConstantPrice, Text5->text());
}

void Form1::Text8Change()
{
    m_document->setText(Field::LumpSumTax, Text8->text());
    Label25->setCaption(FormulaCaptions(m_document->inputs().texts, m_captionWordings).lumpSumTax);
}

void Form1::Text9Change()
{
    m_document->setText(Field::PerUnitTax, Text9->text());
    Label26->setCaption(FormulaCaptions(m_document->inputs().texts, m_captionWordings).perUnitTax);
}

void Form1::Option1Click(bool checked)
{
    if (checked)
        m_document->setPriceModel(Lesson::PriceModel::Constant);
}

void Form1::Option2Click(bool checked)
{
    if (checked)
        m_document->setPriceModel(Lesson::PriceModel::Linear);
}

void Form1::Check1Click(bool checked)
{
    m_document->setShowMarginalRevenue(checked);
}

void Form1::Command1Click()
{
    calculateAndShow();
}

bool Form1::calculateAndShow()
{
    const auto calculated = m_document->calculate();
    if (!calculated)
        showFailure(calculated.error());
    return calculated.has_value();
}

void Form1::showFailure(const CostFailure& failure)
{
    ShowMessage(this, failure.message);
    // The field at fault is ready to be typed over.
    if (failure.field) {
        QLineEdit* field = fieldOf(*failure.field);
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

void Form1::mnuexitClick()
{
    if (!lessonMayBeLeft())
        return;
    // Asked once: closing the window below does not ask again.
    m_leaving = true;
    if (m_showFarewell)
        m_showFarewell();
    close();
}

void Form1::mnuquantityClick()
{
    bool accepted = false;
    const QString answer = GetNumberText(this, tr("Tallivo"), tr("Maximum production"),
                                         QString::fromStdString(SignedText(m_document->capacity())), StepStop::AtZero,
                                         &accepted);
    // A failed answer (Cancel too, which gives empty text) leaves the capacity as it was.
    const auto value = RoundToInt16(accepted ? answer : QString());
    if (!value)
        return;
    m_document->setCapacity(std::max<std::int16_t>(*value, 1));
}

void Form1::mnuprofitClick(bool checked)
{
    // The lesson shows the selling-price group and hides the profit chart
    // when the analysis goes off (showOptions, the chart stack).
    m_document->setDemandAndProfit(checked);
}

void Form1::mnutaxesClick(bool checked)
{
    // The lesson shows the taxes group (showOptions); off, the taxes are not read.
    m_document->setTaxes(checked);
}

namespace {

// An example parameter set: each assignment is a change of its field in the
// lesson, which the field follows, running its change handling, in this order.
void AssignInOrder(LessonDocument& document, std::initializer_list<std::pair<Field, const char*>> assignments)
{
    for (const auto& [field, text] : assignments)
        document.setText(field, QString::fromLatin1(text));
}

} // namespace

void Form1::mnufixClick()
{
    AssignInOrder(*m_document, {{Field::FQuantity, "1"}, {Field::XQuantity, "0"}, {Field::YQuantity, "0"},
                                {Field::ZQuantity, "0"}});
}

void Form1::mnupropClick()
{
    AssignInOrder(*m_document, {{Field::FQuantity, "0"}, {Field::XQuantity, "50"}, {Field::XPrice, "8"},
                                {Field::YQuantity, "0"}, {Field::ZQuantity, "0"}});
}

void Form1::mnunormalClick()
{
    AssignInOrder(*m_document, {{Field::FQuantity, "1"}, {Field::XQuantity, "50"}, {Field::XPrice, "8"},
                                {Field::YQuantity, "0"}, {Field::ZQuantity, "0"}});
}

void Form1::mnueconomiesClick()
{
    ShowMessage(this, tr("Economies of scale are caracterized by a lower-than-1 power exponent (e.g. 0.2), "
                         "making costs growing less than proportionally with respect to production level (q)."));
    AssignInOrder(*m_document, {{Field::FQuantity, "0"}, {Field::XQuantity, "0"}, {Field::YQuantity, "20"},
                                {Field::YExponent, "0.2"}, {Field::ZQuantity, "0"}});
}

void Form1::mnusymbolsClick()
{
    ShowMessage(this, tr("A * (asterisk)  is used as a multiplication symbol. A ^ stands for power elevation. "
                         "This means that economies of scale are caracterized by a lower-than-1 power exponent, "
                         "making costs growing less than proportionally with respect to production level (q)."));
}

void Form1::mnuglossaryClick()
{
    ShowMessage(this, tr("You can find a glossary about costs and many other economic concepts at the Velmorant: %1")
                          .arg(GlossaryAddress));
}

void Form1::mnuaboutClick()
{
    ShowMessage(this, tr("Tallivo is software about costs analysis, used in microeconomics classes: it draws "
                         "the total, average and marginal costs of a firm, with its demand, marginal revenue "
                         "and profit, from the inputs that the student chooses.")
                          + QStringLiteral("\n\n") + tr("Version %1").arg(QLatin1StringView(ProgramVersion)));
}

void Form1::mnulanguagesClick(int index)
{
    const QString code = index == 0 ? QString() : QString::fromLatin1(Languages[index - 1].code);
    RememberLanguage(code);
    const QString next = code.isEmpty() ? DesktopLanguage() : code;
    if (next == LanguageSpoken())
        return;
    // Every window takes its texts when it opens: the language changes at the
    // next start, told in the language spoken now and in the one to come.
    const char* sentence = QT_TR_NOOP("Tallivo speaks %1 from its next start.");
    const QString name = LanguageName(next);
    ShowMessage(this, tr(sentence).arg(name) + QStringLiteral("\n\n")
                          + TranslatedInto(next, staticMetaObject.className(), sentence).arg(name));
}

} // namespace tallivo
