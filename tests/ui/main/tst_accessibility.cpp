// What a screen reader and a keyboard user get from the windows.

#include "form_driving.h"
#include "main_window_test.h"
#include "modal_answer.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/charts/series.h"
#include "ui/charts/short_run_view.h"
#include "ui/common/design_scale.h"
#include "ui/main/form1.h"
#include "ui/main/formula_caption.h"
#include "ui/sequence/design_canvas.h"
#include "ui/sequence/sequence_windows.h"

#include <QAccessible>
#include <QCheckBox>
#include <QRadioButton>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// Asks the windows' accessibility interfaces for the names, roles and descriptions a screen reader
// would get, and checks what keys, font size and palette do. Most tests drive the fixture's main
// window `form`: set fields and menus, press Command1 to calculate, then query a widget through
// this helper, which asserts that an interface exists. Expected words are English, while expected
// numbers with digit groups go through InLocale, as the run may be in another locale. Font size
// and palette belong to the whole application, so the tests that change them set them back before
// comparing results, because a failed comparison leaves the slot at once.
QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(interface);
    return interface;
}

} // namespace

// A slot ending in _data fills the table over which Qt Test runs the slot of the same name, once a
// row, so the two names of a pair must stay in step.
class TestAccessibility : public MainWindowTest {
    Q_OBJECT

private slots:
    void fieldsAreNamedByRowAndColumn_data();
    void fieldsAreNamedByRowAndColumn();
    void captionsAreReadWhole();
    void failureMessagesAreReadAsText();
    void chartsDescribeTheMarkedQuantity();
    void chartsDescribeWhatTheyDraw_data();
    void chartsDescribeWhatTheyDraw();
    void firstTabAfterStartUp();
    void sequenceWindowsAnnounceTheirText();
    void sequenceWindowsMoveOnFromTheKeyboard_data();
    void sequenceWindowsMoveOnFromTheKeyboard();
    void seriesAreToldApartWithoutColour();
    void aLargerSystemFontMakesTheProgramLarger();
    void aHighContrastPaletteReachesTheCharts();
};

// Each row pairs a field's object name with the full name expected for it: the row's heading, then
// what the field holds, such as "Fixed amount, quantity".
void TestAccessibility::fieldsAreNamedByRowAndColumn_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");

    QTest::addRow("F quantity") << "Text1_0" << "Fixed amount, quantity";
    QTest::addRow("X price") << "Text2_1" << "Proportional amount, price";
    QTest::addRow("Y exponent") << "Text3" << "Less than proportional amount, exponent";
    QTest::addRow("Z quantity") << "Text2_4" << "More than proportional amount, quantity";
    QTest::addRow("Z exponent") << "Text4" << "More than proportional amount, exponent";
    QTest::addRow("constant price") << "Text5" << "Selling price, constant";
    QTest::addRow("slope j") << "Text7" << "Selling price, linear, slope j";
}

void TestAccessibility::fieldsAreNamedByRowAndColumn()
{
    QFETCH(QString, field);
    QFETCH(QString, name);

    // An object name that finds nothing gives a null pointer, for which Qt returns no interface,
    // so a renamed field ends in the helper's assertion and not in a comparison.
    QAccessibleInterface* interface = Accessible(form->findChild<QLineEdit*>(field));
    QCOMPARE(interface->text(QAccessible::Name), name);
    QCOMPARE(interface->role(), QAccessible::EditableText);
}

void TestAccessibility::captionsAreReadWhole()
{
    // Even a caption cut to three lines on screen is read whole.
    const QString page = QString("1234567890 ").repeated(300);
    // The text is 3,300 characters long and goes in by one paste over the selected old text, not
    // key by key.
    QApplication::clipboard()->setText(page);
    form->Text2[1]->setFocus();
    form->Text2[1]->selectAll();
    QTest::keyClick(form->Text2[1], Qt::Key_V, Qt::ControlModifier);
    QAccessibleInterface* interface = Accessible(form->Label20);
    QCOMPARE(interface->role(), QAccessible::StaticText);
    // The name is compared with the whole caption(), not with what fits on screen.
    QCOMPARE(interface->text(QAccessible::Name), form->Label20->caption());
    // A field the paste did not touch keeps its caption, made of the starting quantity 1 and price
    // 500.
    QCOMPARE(Accessible(form->Label8)->text(QAccessible::Name), "Fixed costs = 1*500");
}

void TestAccessibility::failureMessagesAreReadAsText()
{
    // With the exponent -1 the calculation already fails at q = 0, since 0 to a negative power
    // would divide by zero.
    Type(form->Text3, "-1");
    QString read;
    QAccessible::Role role = QAccessible::NoRole;
    // Registered before the click on Command1, as the box has to be answered while it is open. Its
    // labels are queried here too, while they still exist.
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        // A message box can hold other labels, such as its icon, so the right one is found by its
        // text. If none matches, `read` stays empty and `role` stays NoRole, and the comparisons
        // below fail.
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == box->text()) {
                read = Accessible(label)->text(QAccessible::Name);
                role = Accessible(label)->role();
            }
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(read, "0 cannot be raised to the negative exponent -1 of Y (at q = 0)");
    QCOMPARE(role, QAccessible::StaticText);
}

void TestAccessibility::chartsDescribeTheMarkedQuantity()
{
    form->mnuprofit->trigger();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QAccessibleInterface* total = Accessible(form->MSChart1);
    QAccessibleInterface* middle = Accessible(form->MSChart2);
    QCOMPARE(total->role(), QAccessible::Chart);
    QCOMPARE(total->text(QAccessible::Name), "Total costs");
    QCOMPARE(middle->text(QAccessible::Name), "Demand curve (blue), average (red) and marginal costs (green)");
    // A calculation alone marks no quantity; the description says so until the marker is placed.
    QVERIFY(total->text(QAccessible::Description).startsWith("No quantity is marked"));

    // The description follows the marker as it moves.
    form->MSChart2->setFocus();
    // Home puts the marker at q = 0 and each Right adds one, so ten of them reach q = 10; the Left
    // further down goes back to 9.
    QTest::keyClick(form->MSChart2, Qt::Key_Home);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(form->MSChart2, Qt::Key_Right);
    // The figures hang together: 3,359.2052 / 10 gives the average of 335.9205, and 10 * 500 -
    // 3,359.2052 gives the profit of 1,640.7948. InLocale changes only the commas inside 3,359 and
    // 1,640; those that part the values have a blank after them and stay.
    const QString expected = InLocale("At q = 10: total cost 3,359.2052, average cost 335.9205, marginal cost "
                                      "428.2758, price 500.0000, profit 1,640.7948. Key points: lowest average cost "
                                      "at q = 5; highest profit at q = 12; break-even from q = 2 to 20.");
    QCOMPARE(middle->text(QAccessible::Description), expected);
    // The keys went to MSChart2 alone, yet the third chart tells the same and the first follows to
    // q = 9: the three share one marker.
    QCOMPARE(Accessible(form->MSChart3)->text(QAccessible::Description), expected);
    QTest::keyClick(form->MSChart2, Qt::Key_Left);
    QVERIFY(total->text(QAccessible::Description).startsWith("At q = 9: "));
}

// The rows vary the demand and whether the decision is shown; the costs are the same in each, and
// so are the shutdown and break-even prices.
void TestAccessibility::chartsDescribeWhatTheyDraw_data()
{
    QTest::addColumn<bool>("linear");
    QTest::addColumn<bool>("decision");
    QTest::addRow("a constant price") << false << false;
    QTest::addRow("a constant price, the decision shown") << false << true;
    QTest::addRow("linear demand and its marginal revenue, the decision shown") << true << true;
}

void TestAccessibility::chartsDescribeWhatTheyDraw()
{
    QFETCH(bool, linear);
    QFETCH(bool, decision);
    // F 1 x 200, Y 100 q^0.5, Z q^2, capacity 30, at a constant price of 60:
    // the shutdown price is 40.7261 at q = 14, the break-even price 52.3456 at q = 21.
    const std::pair<const char*, const char*> firm[] = {
        {"Text1_0", "1"}, {"Text1_1", "200"}, {"Text2_0", "0"}, {"Text2_2", "100"}, {"Text3", "0.5"},
        {"Text2_3", "1"}, {"Text2_4", "1"},   {"Text4", "2"},   {"Text2_5", "1"}};
    // With X at quantity 0, total cost is 200 + 100 q^0.5 + q^2. Average variable cost at q = 14
    // is 100 / 14^0.5 + 14 = 40.7261, and average cost at q = 21 is 200 / 21 + 100 / 21^0.5 + 21 =
    // 52.3456.
    for (const auto& [field, text] : firm)
        Type(FieldNamed(*form, field), text);
    // A capacity of 30 keeps both decision quantities, 14 and 21, and the marker at 25 within the
    // range calculated.
    SetCapacity(*form, "30");
    form->mnuprofit->trigger();
    Type(form->Text5, "60");
    if (linear) {
        QTest::mouseClick(form->Option2, Qt::LeftButton);
        QTest::mouseClick(form->Check1, Qt::LeftButton);
    }
    if (decision)
        form->Charts->decisionAction->trigger();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    form->Charts->setMarker(25);
    const QString told = Accessible(form->MSChart2)->text(QAccessible::Description);

    // The values at q, one for each series a chart draws, and none else.
    const QString prefix = QStringLiteral("At q = 25: ");
    QVERIFY2(told.startsWith(prefix), qPrintable(told));
    const QString values = told.mid(prefix.size()).section(QStringLiteral(". Key points: "), 0, 0);
    QStringList named;
    // Splitting at comma and blank cannot cut a number, as a group separator has no blank after
    // it. Dropping the last word then leaves the name: "total cost 1,325.0000" becomes "total
    // cost".
    for (const QString& value : values.split(QStringLiteral(", ")))
        named << value.section(QLatin1Char(' '), 0, -2);
    // The order matters: the numeric value of a series' `chart` is the index into this array.
    const CostChart* charts[] = {form->MSChart1, form->MSChart2, form->MSChart3};
    QStringList drawn;
    // Collects the names expected, in the order of AllSeries, which the spoken list must follow
    // too because the lists are compared in order. Filling the pattern of `spokenValue` with an
    // empty text leaves just the name.
    for (const SeriesInfo& info : AllSeries()) {
        // A series counts as drawn when the painter lists it and has at least one point of it, on
        // a line or standing alone.
        const ChartPainter& painter = charts[int(info.chart)]->painter();
        if (std::ranges::find(painter.series(), info.series) != painter.series().end()
            && painter.drawnPointCount(info.series) + painter.isolatedPointCount(info.series) > 0)
            drawn << QCoreApplication::translate("Series", info.spokenValue).arg(QString()).trimmed();
    }
    QCOMPARE(named, drawn);
    // Checked on its own, since the two lists would also agree if marginal revenue were missing
    // from both.
    QCOMPARE(named.contains("marginal revenue"), linear);

    // The decision's labels on the middle chart, each named with its quantity.
    const auto labels = form->MSChart2->painter().decisionLabelBoxes();
    QCOMPARE(labels.empty(), !decision);
    // The supply label is spoken by a longer name and told as a stretch of marginal cost from a
    // quantity on; the other labels are told at a single quantity.
    for (const auto& [label, box] : labels) {
        const QString heard = label == SupplyLabel() ? SupplyName() : label;
        QVERIFY2(told.contains(heard + " at q = ") || told.contains(heard + " along marginal cost from q = "),
                 qPrintable(heard + " in " + told));
    }
    // Both decision rows expect the same two prices, as these rest on the costs and not on the
    // demand.
    QCOMPARE(told.contains(InLocale("shutdown price 40.7261 at q = 14; break-even price 52.3456 at q = 21")),
             decision);
}

void TestAccessibility::firstTabAfterStartUp()
{
    // A window's focusWidget() gives the child that has or would get the focus, so this does not
    // depend on the window being the active one.
    QCOMPARE(form->focusWidget(), form->Command1);
    QTest::keyClick(form->Command1, Qt::Key_Tab);
    QCOMPARE(form->focusWidget(), form->Text1[0]);
}

void TestAccessibility::sequenceWindowsAnnounceTheirText()
{
    // The windows get an empty callback and are never shown: their texts must be there for a
    // reader from construction on.
    Form2 title({});
    Form3 instructions({});
    Form4 farewell({});
    QCOMPARE(Accessible(&title)->text(QAccessible::Name), "Tallivo");
    QCOMPARE(Accessible(&title)->text(QAccessible::Description), "Tallivo A graphic representation of firms' costs");
    const QString told = Accessible(&instructions)->text(QAccessible::Description);
    // Each label's text must appear in the description; only the opening words are checked for
    // their place.
    for (QLabel* label : {instructions.Label1, instructions.Label2, instructions.Label3, instructions.Label4,
                          instructions.Label5, instructions.Label6, instructions.Label7})
        QVERIFY(told.contains(label->text()));
    QVERIFY(told.startsWith("The firm produces one good only"));
    QVERIFY(Accessible(&farewell)->text(QAccessible::Description).startsWith("Thank you for playing."));
    QCOMPARE(Accessible(farewell.Picture2)->text(QAccessible::Name),
             "Find other games and economic materials at www.velmorant.example");
}

void TestAccessibility::sequenceWindowsMoveOnFromTheKeyboard_data()
{
    // 2 stands for Form2, and the other value, 4, for Form4. Key_Return is the main keyboard's key
    // and Key_Enter the keypad's, so both are tried.
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("key");
    QTest::addRow("title, Enter") << 2 << int(Qt::Key_Return);
    QTest::addRow("title, Space") << 2 << int(Qt::Key_Space);
    QTest::addRow("farewell, Esc") << 4 << int(Qt::Key_Escape);
    QTest::addRow("farewell, Enter") << 4 << int(Qt::Key_Enter);
}

void TestAccessibility::sequenceWindowsMoveOnFromTheKeyboard()
{
    QFETCH(int, window);
    QFETCH(int, key);

    int moves = 0;
    // Made with new and not deleted here: the window has to destroy itself when it moves on.
    SequenceWindow* shown = window == 2 ? static_cast<SequenceWindow*>(new Form2([&] { ++moves; }))
                                        : static_cast<SequenceWindow*>(new Form4([&] { ++moves; }));
    // Turns null when the window is destroyed, which is how the test learns of it without touching
    // a dangling pointer.
    QPointer<SequenceWindow> guard(shown);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(shown->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(shown, Qt::Key(key));
    // Waits with events running, as the deletion may come only after the key press returns. The
    // count is read afterwards, so a second call of the callback on the way out would show.
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(moves, 1);
}

void TestAccessibility::seriesAreToldApartWithoutColour()
{
    form->mnuprofit->trigger();
    QTest::mouseClick(form->Option2, Qt::LeftButton);
    QTest::mouseClick(form->Check1, Qt::LeftButton);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // Each series of the middle chart, AVC and AFC among them, has its own
    // line style and point shape, and a name at its end, none touching another.
    QSet<int> styles, shapes;
    // Sets drop duplicates, so two series sharing a line style or a point shape would leave five
    // entries and not six.
    for (Series series : SeriesOf(ChartKind::UnitCost)) {
        styles << int(InfoOf(series).line);
        shapes << int(InfoOf(series).point);
    }
    QCOMPARE(styles.size(), 6);
    QCOMPARE(shapes.size(), 6);
    const auto names = [](const CostChart* chart) {
        QStringList shown;
        for (const auto& [series, box] : chart->painter().seriesNameBoxes())
            shown << ShortName(series);
        return shown;
    };
    // AVC and AFC have no name box until averagesAction is checked; the last comparison expects
    // them right after AC.
    QCOMPARE(names(form->MSChart2), (QStringList{"AC", "MC", "P", "MR"}));
    QCOMPARE(names(form->MSChart1), QStringList{"TC"});
    QCOMPARE(names(form->MSChart3), QStringList{"Profit"});
    for (const bool averages : {false, true}) {
        form->Charts->averagesAction->setChecked(averages);
        // Read again after each switch, as the boxes depend on which series are shown.
        const auto boxes = form->MSChart2->painter().seriesNameBoxes();
        QCOMPARE(boxes.size(), std::size_t(averages ? 6 : 4));
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            QVERIFY(!boxes[a].second.isEmpty());
            QVERIFY(QRectF(form->MSChart2->rect()).contains(boxes[a].second));
            // Starting at a + 1 compares each pair once: 6 pairs for four names, 15 for six.
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                QVERIFY2(!boxes[a].second.intersects(boxes[b].second), qPrintable(QString("%1 and %2").arg(a).arg(b)));
        }
    }
    QCOMPARE(names(form->MSChart2), (QStringList{"AC", "AVC", "AFC", "MC", "P", "MR"}));
}

void TestAccessibility::aLargerSystemFontMakesTheProgramLarger()
{
    const double usual = form->Label1->font().pointSizeF();
    const int usualHeight = form->Label1->sizeHint().height();
    // 13.5 points against the usual 9 is the factor 1.5 expected below.
    SetSystemFontSize(13.5);
    Form1 larger;
    // Set back as soon as the window is built; the comparisons then also show that the window
    // keeps the size it was built with.
    SetSystemFontSize(9);
    QCOMPARE(larger.Label1->font().pointSizeF(), usual * 1.5);
    QCOMPARE(larger.MSChart1->font().pointSizeF(), form->MSChart1->font().pointSizeF() * 1.5);
    QVERIFY(larger.Label1->sizeHint().height() > usualHeight);
    // A smaller one keeps the design sizes.
    SetSystemFontSize(6);
    Form1 smaller;
    SetSystemFontSize(9);
    QCOMPARE(smaller.Label1->font().pointSizeF(), usual);
}

void TestAccessibility::aHighContrastPaletteReachesTheCharts()
{
    // The desktop's palette arrives as the application's.
    const QPalette usual = QApplication::palette();
    QPalette contrast;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Midlight})
        contrast.setColor(role, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        contrast.setColor(role, Qt::white);
    QApplication::setPalette(contrast);
    // The main window is made anew under the contrast palette, and the assignment destroys the
    // earlier one.
    form = ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // A grab on a scaled display has more pixels than the widget has units. Scaling it to the
    // widget's size lets the widget coordinates below address it; the field is left as it is
    // because its middle is taken from the image's own size.
    const QImage chart = form->MSChart1->grab().toImage().scaled(form->MSChart1->size());
    const QImage field = form->Text1[0]->grab().toImage();
    const QImage window = form->grab().toImage().scaled(form->size());
    // The images are copies, so the usual palette can return before the first pixel is compared.
    QApplication::setPalette(usual);

    QCOMPARE(chart.pixelColor(3, 3), QColor(Qt::black));
    // The value labels are drawn in the text colour.
    int light = 0;
    // Counts light pixels left of the plot area only, stopping six short of it so that what is
    // drawn at its edge does not pass for a label.
    const int left = int(form->MSChart1->painter().plotArea().left());
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < left - 6; ++x)
            light += chart.pixelColor(x, y).lightness() > 140 ? 1 : 0;
    QVERIFY(light > 20);
    // The fields and the window take it too.
    QVERIFY(field.pixelColor(field.width() / 2, field.height() / 2).lightness() < 60);
    // A point 4 in from the left and 4 up from the bottom of the central widget, mapped to the
    // window because the image is of the whole window.
    const QPoint panel = form->centralWidget()->mapTo(form.get(), QPoint(4, form->centralWidget()->height() - 4));
    QCOMPARE(window.pixelColor(panel), QColor(Qt::black));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
