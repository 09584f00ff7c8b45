#pragma once

#include "model/cost_tables.h"

#include <QMainWindow>
#include <QRect>

#include <cstdint>
#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace tallivo {

class ChartStack;
class CostChart;
class FormulaCaption;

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

    // Shared with the rest of the program: the largest quantity charted and the
    // constant selling price, as read from its field (or the text it could not read).
    std::int16_t capacity = 20;
    FieldNumber constprice = 0.0;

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
    QLineEdit* Text1[2];
    QLineEdit* Text2[6];
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* Text6;
    QLineEdit* Text7;
    QPushButton* Command1;
    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QCheckBox* Check1;
    CostChart* MSChart1;
    CostChart* MSChart2;
    CostChart* MSChart3;
    // The three charts with their captions, marker, readout and context menu.
    ChartStack* Charts;

    QMenu* mnufile;
    QAction* mnuexit;
    QMenu* mnuparametres;
    QAction* mnuquantity;
    QMenu* issuesmnu;
    QAction* mnuprofit;
    QMenu* mnuexamples;
    QAction* mnufix;
    QAction* mnuprop;
    QAction* mnunormal;
    QAction* mnueconomies;
    QMenu* mnuhelp;
    QAction* mnusymbols;
    QAction* mnuglossary;
    QAction* mnuabout;

private:
    void buildPanel(QWidget* panel);
    void buildCharts(QWidget* area);
    void buildMenus();
    void connectHandlers();
    QLineEdit* fieldOf(Field field) const;
    // What a calculation reads from the window: the fields, the shared values and the flags.
    CalculationInputs fieldValues() const;
    // Tells the student why a calculation failed and selects the field at fault.
    void showFailure(const CostFailure& failure);
    void updateOptionTabStops();

    void Form1Load();
    void Text1Change(int index);
    void Text2Change(int index);
    void Text3Change();
    void Text4Change();
    void Text5Change();
    void Option1Click();
    void Option2Click();
    void Command1Click();

    void mnuexitClick();
    void mnuquantityClick();
    void mnuprofitClick();
    void mnufixClick();
    void mnupropClick();
    void mnunormalClick();
    void mnueconomiesClick();
    void mnusymbolsClick();
    void mnuglossaryClick();
    void mnuaboutClick();

    std::function<void()> m_showFarewell;
};

} // namespace tallivo
