#include "ui/main/form1.h"

#include "model/cost_tables.h"
#include "model/number_reading.h"
#include "ui/main/cost_chart.h"
#include "ui/main/design_scale.h"
#include "ui/main/message_box.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace tallivo {

namespace {

QLabel* MakeLabel(const char* name, const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    return label;
}

QLineEdit* MakeField(const QString& name, const QString& text, int widthTwips, QWidget* parent)
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(name);
    field->setFixedWidth(Twips(widthTwips));
    return field;
}

const QString GlossaryAddress = QStringLiteral("www.velmorant.example");

QString Text(const QLineEdit* field)
{
    return field->text();
}

// A price too large for a double is kept as infinity; the next calculation
// with a constant price then says that it is too large.
double ConstantPriceOf(const QLineEdit* field)
{
    return ReadLeadingNumber(field->text().toStdString()).value_or(std::numeric_limits<double>::infinity());
}

// The middle chart's caption names what it shows.
QString MiddleChartCaption(bool profitMode, bool linear, bool showMR)
{
    const bool marginalRevenue = linear && showMR;
    if (profitMode)
        return marginalRevenue
            ? QStringLiteral("Demand curve (blue), average (red) and marginal costs (green), marginal revenue (yellow)")
            : QStringLiteral("Demand curve (blue), average (red) and marginal costs (green)");
    return marginalRevenue ? QStringLiteral("Average (red) and marginal costs (green), marginal revenue (yellow)")
                           : QStringLiteral("Average costs (red) and marginal costs (green)");
}

} // namespace

Form1::Form1(std::function<void()> showFarewell, QWidget* parent)
    : QMainWindow(parent)
    , m_showFarewell(std::move(showFarewell))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tallivo analysis"));
    setWindowIcon(QIcon(QStringLiteral(":/tallivo/icon.svg")));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(SansFont());

    auto* central = new QWidget(this);
    auto* panel = new QWidget(central);
    auto* chartArea = new QWidget(central);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(Twips(120), Twips(60), Twips(120), Twips(60));
    layout->setSpacing(Twips(300));
    layout->addWidget(panel, 0, Qt::AlignTop);
    layout->addWidget(chartArea, 1);
    setCentralWidget(central);

    buildPanel(panel);
    buildCharts(chartArea);
    buildMenus();
    connectHandlers();
    Form1Load();
}

void Form1::buildPanel(QWidget* panel)
{
    const QFont serif = SerifFont();
    const QFont sans = SansFont();

    Label15 = MakeLabel("Label15", QStringLiteral("Production factor"), serif, panel);
    Label15->setAlignment(Qt::AlignCenter);
    Label15->setWordWrap(true);
    Label5 = MakeLabel("Label5", QStringLiteral("Quantity"), serif, panel);
    Label6 = MakeLabel("Label6", QStringLiteral("Price"), serif, panel);
    Label1 = MakeLabel("Label1", QStringLiteral("Fixed amount"), serif, panel);
    Label16 = MakeLabel("Label16", QStringLiteral("F"), sans, panel);
    Text1[0] = MakeField(QStringLiteral("Text1_0"), QStringLiteral("1"), 675, panel);
    Text1[1] = MakeField(QStringLiteral("Text1_1"), QStringLiteral("500"), 675, panel);
    Label10 = MakeLabel("Label10", QStringLiteral("Variable costs"), sans, panel);
    Label12 = MakeLabel("Label12", QStringLiteral("Price"), sans, panel);
    Label2 = MakeLabel("Label2", QStringLiteral("Proportional amount"), serif, panel);
    Label17 = MakeLabel("Label17", QStringLiteral("X"), sans, panel);
    Label4 = MakeLabel("Label4", QStringLiteral("Less than proportional amount"), serif, panel);
    Label18 = MakeLabel("Label18", QStringLiteral("Y"), sans, panel);
    Label3 = MakeLabel("Label3", QStringLiteral("More than proportional amount"), serif, panel);
    Label19 = MakeLabel("Label19", QStringLiteral("Z"), sans, panel);
    const char* starting[6] = {"4", "5", "2", "10", "11", "6"};
    for (int i = 0; i < 6; ++i)
        Text2[i] = MakeField(QStringLiteral("Text2_%1").arg(i), QString::fromLatin1(starting[i]), 675, panel);
    Text3 = MakeField(QStringLiteral("Text3"), QStringLiteral("0.2"), 555, panel);
    Text4 = MakeField(QStringLiteral("Text4"), QStringLiteral("1.6"), 555, panel);
    Command1 = new QPushButton(QStringLiteral("Calculate and draw graphs"), panel);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(serif);
    Command1->setMinimumHeight(Twips(555));
    for (QLabel* title : {Label1, Label2, Label4, Label3})
        title->setWordWrap(true);

    Label8 = MakeLabel("Label8", QString(), serif, panel);
    Label20 = MakeLabel("Label20", QString(), serif, panel);
    Label21 = MakeLabel("Label21", QString(), serif, panel);
    Label22 = MakeLabel("Label22", QString(), serif, panel);

    // Rows F, X, Y, Z; columns: row title, input letter, quantity, exponent, price.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(Twips(150));
    grid->setVerticalSpacing(Twips(90));
    grid->setColumnMinimumWidth(0, Twips(1700));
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
    grid->setColumnMinimumWidth(3, Twips(555));
    grid->addWidget(Command1, 6, 2, 1, 3);

    Frame1 = new QGroupBox(QStringLiteral("Selling price"), panel);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(serif);
    Option1 = new QRadioButton(QStringLiteral("Constant"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    Text5 = MakeField(QStringLiteral("Text5"), QStringLiteral("500"), 615, Frame1);
    Option2 = new QRadioButton(QStringLiteral("Linear P = i - jq"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    Label13 = MakeLabel("Label13", QStringLiteral("i ="), serif, Frame1);
    Text6 = MakeField(QStringLiteral("Text6"), QStringLiteral("600"), 615, Frame1);
    Label14 = MakeLabel("Label14", QStringLiteral("j ="), serif, Frame1);
    Text7 = MakeField(QStringLiteral("Text7"), QStringLiteral("10"), 615, Frame1);
    Check1 = new QCheckBox(QStringLiteral("Show marginal revenue"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setEnabled(false);
    for (QWidget* field : {static_cast<QWidget*>(Text5), static_cast<QWidget*>(Text6), static_cast<QWidget*>(Text7)})
        field->setFont(sans);

    auto* frameGrid = new QGridLayout(Frame1);
    frameGrid->setHorizontalSpacing(Twips(120));
    frameGrid->setVerticalSpacing(Twips(90));
    frameGrid->addWidget(Option1, 0, 0, 1, 3);
    frameGrid->addWidget(Text5, 0, 3, 1, 2, Qt::AlignLeft);
    frameGrid->addWidget(Option2, 1, 0, 1, 5);
    frameGrid->addWidget(Label13, 2, 1, Qt::AlignRight);
    frameGrid->addWidget(Text6, 2, 2);
    frameGrid->addWidget(Label14, 2, 3, Qt::AlignRight);
    frameGrid->addWidget(Text7, 2, 4);
    frameGrid->addWidget(Check1, 3, 0, 1, 5);
    frameGrid->setColumnMinimumWidth(0, Twips(300));
    frameGrid->setColumnStretch(5, 1);
    Frame1->hide();

    auto* captions = new QVBoxLayout;
    captions->setSpacing(Twips(60));
    for (QLabel* caption : {Label8, Label20, Label21, Label22}) {
        caption->setWordWrap(true);
        captions->addWidget(caption);
    }

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Twips(180));
    column->addLayout(grid);
    column->addLayout(captions);
    column->addWidget(Frame1);
    column->addStretch(1);
    panel->setFixedWidth(Twips(5000));

    // Tab order of the panel; the charts come last (see buildCharts).
    QWidget* order[] = {Command1, Text1[0], Text2[0], Text1[1], Text2[1], Text2[2], Text2[3], Text2[4], Text2[5],
                        Check1,   Text3,    Text4,    Option2,  Text5,    Option1,  Text6,    Text7};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    Command1->setFocus();
}

void Form1::buildCharts(QWidget* area)
{
    const QFont serif = SerifFont();
    Label7 = MakeLabel("Label7", QStringLiteral("Total costs"), serif, area);
    Label9 = MakeLabel("Label9", QStringLiteral("Average costs (red) and marginal costs (green)"), serif, area);
    Label11 = MakeLabel("Label11", QStringLiteral("Profits"), serif, area);
    MSChart1 = new CostChart(area);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    MSChart2 = new CostChart(area);
    MSChart2->setObjectName(QStringLiteral("MSChart2"));
    MSChart3 = new CostChart(area);
    MSChart3->setObjectName(QStringLiteral("MSChart3"));

    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Twips(30));
    const std::pair<QLabel*, CostChart*> charts[] = {{Label7, MSChart1}, {Label9, MSChart2}, {Label11, MSChart3}};
    for (const auto& [caption, chart] : charts) {
        caption->setAlignment(Qt::AlignCenter);
        // Hidden charts keep their place, so the others do not jump when one appears.
        for (QWidget* widget : {static_cast<QWidget*>(caption), static_cast<QWidget*>(chart)}) {
            QSizePolicy policy = widget->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            widget->setSizePolicy(policy);
        }
        column->addWidget(caption);
        column->addWidget(chart, 1);
    }
    // The charts share one left edge of their plot areas, kept once their
    // layouts settle after a change.
    for (CostChart* chart : {MSChart1, MSChart2, MSChart3})
        connect(chart, &CostChart::plotAreaChanged, this, [this] {
            if (m_alignmentPending)
                return;
            m_alignmentPending = true;
            QTimer::singleShot(0, this, [this] {
                m_alignmentPending = false;
                CostChart::AlignPlotAreas({MSChart1, MSChart2, MSChart3});
            });
        });
    setTabOrder(Text7, MSChart1);
    setTabOrder(MSChart1, MSChart2);
    setTabOrder(MSChart2, MSChart3);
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
    mnufile = addMenu("mnufile", QStringLiteral("&File"));
    mnuexit = addItem(mnufile, "mnuexit", QStringLiteral("&Exit"));
    mnuparametres = addMenu("mnuparametres", QStringLiteral("&Parametres"));
    mnuquantity = addItem(mnuparametres, "mnuquantity", QStringLiteral("&Production capacity"));
    issuesmnu = addMenu("issuesmnu", QStringLiteral("&Issues"));
    mnuprofit = addItem(issuesmnu, "mnuprofit", QStringLiteral("&Demand curve and profit levels"));
    mnuexamples = addMenu("mnuexamples", QStringLiteral("&Examples"));
    mnufix = addItem(mnuexamples, "mnufix", QStringLiteral("&Fixed costs only"));
    mnuprop = addItem(mnuexamples, "mnuprop", QStringLiteral("&Proportionally growing variable costs only"));
    mnunormal = addItem(mnuexamples, "mnunormal", QStringLiteral("&The normal situation: fixed and variable costs "));
    mnueconomies = addItem(mnuexamples, "mnueconomies", QStringLiteral("&Economies of scale"));
    mnuhelp = addMenu("mnuhelp", QStringLiteral("&Help"));
    mnusymbols = addItem(mnuhelp, "mnusymbols", QStringLiteral("&Symbols in formulae"));
    mnuglossary = addItem(mnuhelp, "mnuglossary", QStringLiteral("&Glossary"));
    mnuabout = addItem(mnuhelp, "mnuabout", QStringLiteral("&About..."));
    // Qt toggles the check mark before the handler runs.
    mnuprofit->setCheckable(true);
    menuBar()->setFont(SansFont(8.25, false));
    for (QMenu* menu : {mnufile, mnuparametres, issuesmnu, mnuexamples, mnuhelp})
        menu->setFont(SansFont(8.25, false));
}

void Form1::connectHandlers()
{
    for (int i = 0; i < 2; ++i)
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1Change(i); });
    for (int i = 0; i < 6; ++i)
        connect(Text2[i], &QLineEdit::textChanged, this, [this, i] { Text2Change(i); });
    connect(Text3, &QLineEdit::textChanged, this, &Form1::Text3Change);
    connect(Text4, &QLineEdit::textChanged, this, &Form1::Text4Change);
    connect(Text5, &QLineEdit::textChanged, this, &Form1::Text5Change);
    connect(Option1, &QRadioButton::clicked, this, &Form1::Option1Click);
    connect(Option2, &QRadioButton::clicked, this, &Form1::Option2Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1Click);

    connect(mnuexit, &QAction::triggered, this, &Form1::mnuexitClick);
    connect(mnuquantity, &QAction::triggered, this, &Form1::mnuquantityClick);
    connect(mnuprofit, &QAction::triggered, this, &Form1::mnuprofitClick);
    connect(mnufix, &QAction::triggered, this, &Form1::mnufixClick);
    connect(mnuprop, &QAction::triggered, this, &Form1::mnupropClick);
    connect(mnunormal, &QAction::triggered, this, &Form1::mnunormalClick);
    connect(mnueconomies, &QAction::triggered, this, &Form1::mnueconomiesClick);
    connect(mnusymbols, &QAction::triggered, this, &Form1::mnusymbolsClick);
    connect(mnuglossary, &QAction::triggered, this, &Form1::mnuglossaryClick);
    connect(mnuabout, &QAction::triggered, this, &Form1::mnuaboutClick);
}

void Form1::Form1Load()
{
    capacity = 20;
    Label21->setText("Cost of using Y = " + Text(Text2[2]) + "*(q^" + Text(Text3) + ")*" + Text(Text2[3]));
    Label22->setText("Cost of using Z = " + Text(Text2[4]) + "*(q^" + Text(Text4) + ")*" + Text(Text2[5]));
    Label8->setText("Fixed costs = " + Text(Text1[0]) + "*" + Text(Text1[1]));
    Label20->setText("Cost of using X = q*" + Text(Text2[0]) + "*" + Text(Text2[1]));
    for (QWidget* widget : {static_cast<QWidget*>(MSChart1), static_cast<QWidget*>(Label7),
                            static_cast<QWidget*>(MSChart2), static_cast<QWidget*>(Label9),
                            static_cast<QWidget*>(MSChart3), static_cast<QWidget*>(Label11)})
        widget->hide();
}

void Form1::Text1Change(int)
{
    Label8->setText("Fixed costs = " + Text(Text1[0]) + "*" + Text(Text1[1]));
}

void Form1::Text2Change(int)
{
    Label21->setText("Cost of using Y for producing q unit of output =" + Text(Text2[2]) + "*(q^" + Text(Text3) + ")*"
                     + Text(Text2[3]));
    Label22->setText("Cost of using Z for producing q unit of output = " + Text(Text2[4]) + "*(q^" + Text(Text4)
                     + ")*" + Text(Text2[5]));
    Label20->setText("Cost of using X for producing q unit of output = q*" + Text(Text2[0]) + "*" + Text(Text2[1]));
}

void Form1::Text3Change()
{
    Label21->setText("Cost of using Y for producing q unit of output =" + Text(Text2[2]) + "*q^" + Text(Text3) + "*"
                     + Text(Text2[3]));
}

void Form1::Text4Change()
{
    Label22->setText("Cost of using Z for producing q unit of output = (" + Text(Text2[4]) + "*q^" + Text(Text4)
                     + ")*" + Text(Text2[5]));
}

void Form1::Text5Change()
{
    constprice = ConstantPriceOf(Text5);
}

void Form1::Option1Click()
{
    Check1->setEnabled(Option2->isChecked());
}

void Form1::Option2Click()
{
    Check1->setEnabled(Option2->isChecked());
}

void Form1::Command1Click()
{
    const bool profitMode = mnuprofit->isChecked();
    const bool linear = Option2->isChecked();
    const bool showMR = Check1->isChecked();

    const ParameterTexts texts{
        Text(Text1[0]).toStdString(), Text(Text1[1]).toStdString(), Text(Text2[0]).toStdString(),
        Text(Text2[1]).toStdString(), Text(Text2[2]).toStdString(), Text(Text3).toStdString(),
        Text(Text2[3]).toStdString(), Text(Text2[4]).toStdString(), Text(Text4).toStdString(),
        Text(Text2[5]).toStdString(), Text(Text6).toStdString(),    Text(Text7).toStdString(),
    };
    auto parameters = ReadCostParameters(texts);
    if (!parameters) {
        ShowMessage(this, QString::fromStdString(parameters.error().message));
        return;
    }
    parameters->P = constprice;
    parameters->Q = capacity;
    parameters->profitMode = profitMode;
    parameters->linear = linear;
    parameters->showMR = showMR;
    const auto tables = BuildCostTables(*parameters);
    if (!tables) {
        ShowMessage(this, QString::fromStdString(tables.error().message));
        return;
    }

    Label9->setText(MiddleChartCaption(profitMode, linear, showMR));
    MSChart1->setData(tables->costgrid);
    MSChart2->setData(tables->unitgrid);
    MSChart3->setData(tables->profitgrid);
    const int rows = int(capacity) + 1;
    for (int row = 1; row <= rows; ++row) {
        const QString label = QString::fromStdString(SignedText(row - 1));
        MSChart1->setRowLabel(row, label);
        MSChart2->setRowLabel(row, label);
        MSChart3->setRowLabel(row, label);
    }
    MSChart1->show();
    Label7->show();
    MSChart2->show();
    Label9->show();
    if (profitMode) {
        MSChart3->show();
        Label11->show();
    }
}

void Form1::mnuexitClick()
{
    if (m_showFarewell)
        m_showFarewell();
    close();
}

void Form1::mnuquantityClick()
{
    bool accepted = false;
    const QString answer = QInputDialog::getText(this, QStringLiteral("Tallivo"), QStringLiteral("Maximum production"),
                                                 QLineEdit::Normal, QString::fromStdString(SignedText(capacity)),
                                                 &accepted);
    // A failed answer (Cancel too, which gives empty text) leaves the capacity as it was.
    const auto value = RoundToInt16(accepted ? answer : QString());
    if (!value)
        return;
    capacity = std::max<std::int16_t>(*value, 1);
}

void Form1::mnuprofitClick()
{
    Frame1->setVisible(mnuprofit->isChecked());
    constprice = ConstantPriceOf(Text5);
    if (!mnuprofit->isChecked()) {
        MSChart3->hide();
        Label11->hide();
    }
}

namespace {

// An example parameter set: each assignment is a change of its field and runs
// that field's change handling, in this order.
void AssignInOrder(std::initializer_list<std::pair<QLineEdit*, const char*>> assignments)
{
    for (const auto& [field, text] : assignments)
        field->setText(QString::fromLatin1(text));
}

} // namespace

void Form1::mnufixClick()
{
    AssignInOrder({{Text1[0], "1"}, {Text2[0], "0"}, {Text2[2], "0"}, {Text2[4], "0"}});
}

void Form1::mnupropClick()
{
    AssignInOrder({{Text1[0], "0"}, {Text2[0], "50"}, {Text2[1], "8"}, {Text2[2], "0"}, {Text2[4], "0"}});
}

void Form1::mnunormalClick()
{
    AssignInOrder({{Text1[0], "1"}, {Text2[0], "50"}, {Text2[1], "8"}, {Text2[2], "0"}, {Text2[4], "0"}});
}

void Form1::mnueconomiesClick()
{
    ShowMessage(this, QStringLiteral("Economies of scale are caracterized by a lower-than-1 power exponent (e.g. 0.2), "
                                     "making costs growing less than proportionally with respect to production level (q)."));
    AssignInOrder({{Text1[0], "0"}, {Text2[0], "0"}, {Text2[2], "20"}, {Text3, "0.2"}, {Text2[4], "0"}});
}

void Form1::mnusymbolsClick()
{
    ShowMessage(this, QStringLiteral("A * (asterisk)  is used as a multiplication symbol. A ^ stands for power elevation. "
                                     "This means that economies of scale are caracterized by a lower-than-1 power exponent, "
                                     "making costs growing less than proportionally with respect to production level (q)."));
}

void Form1::mnuglossaryClick()
{
    ShowMessage(this, "You can find a glossary about costs and many other economic concepts at the Velmorant: "
                          + GlossaryAddress);
}

void Form1::mnuaboutClick()
{
    ShowMessage(this, QStringLiteral("Tallivo is software about costs analysis, used in microeconomics classes: it draws "
                                     "the total, average and marginal costs of a firm, with its demand, marginal revenue "
                                     "and profit, from the inputs that the student chooses."));
}

} // namespace tallivo
