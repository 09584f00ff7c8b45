/*
 * Drives the main window as a user would, by clicks, keys and menu items, and then reads back
 * captions, focus, charts, messages and drawn pixels. The tests work on `form`, the window
 * inherited from the fixture, while the layout tests put their own window in its place and the
 * maximizing and exit tests build a separate one. Values typed into the fields reach the charts
 * when Command1 is clicked, so most tests type, click and then compare. Where a message is
 * expected, its answer is set up before the action that opens it. The helpers at the top measure
 * where a control may draw text and where ink actually landed, for the two tests about text that
 * fits.
 */
#include "chart_reading.h"
#include "form_driving.h"
#include "desktop_font.h"
#include "main_window_test.h"
#include "modal_answer.h"
#include "starting_values.h"
#include "model/calculation.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/common/design_scale.h"
#include "ui/common/number_stepper.h"
#include "ui/common/version.h"
#include "ui/main/form1.h"
#include "ui/main/formula_caption.h"

#include <QScopeGuard>
#include <QCheckBox>
#include <QClipboard>
#include <QScreen>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <memory>
#include <optional>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// Where a control draws its text, and how: the text must fit there.
struct TextRoom {
    // In the widget's own coordinates.
    QRect room;
    // Alignment, wrapping and mnemonic flags as QFontMetrics::boundingRect takes them, so
    // measuring follows the same rules as drawing.
    int flags = 0;
    QString text;
};

// Asks the widget's style for the text rectangle instead of guessing margins, as these differ
// between styles. A widget that is none of the five kinds handled here, a line edit for instance,
// gives no value, and the caller skips it.
std::optional<TextRoom> TextRoomOf(QWidget* widget)
{
    // With this flag the ampersand of "&Name" is not measured as a character of its own.
    const int mnemonic = Qt::TextShowMnemonic;
    // Without Qt::TextWordWrap a wrapping label would be measured as one long line and seem too
    // wide for its room.
    if (auto* label = qobject_cast<QLabel*>(widget))
        return TextRoom{label->contentsRect(), int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                        label->text()};
    // The style works from the option, not from the widget's properties: initFrom copies
    // rectangle, state, palette and font metrics, and the text and features have to be filled in
    // below for each kind of button.
    QStyleOptionButton button;
    button.initFrom(widget);
    if (auto* push = qobject_cast<QPushButton*>(widget)) {
        button.text = push->text();
        // A style may set aside a margin round an auto-default button, which makes the room for
        // the text smaller.
        if (push->autoDefault())
            button.features |= QStyleOptionButton::AutoDefaultButton;
        return TextRoom{widget->style()->subElementRect(QStyle::SE_PushButtonContents, &button, widget),
                        Qt::AlignCenter | mnemonic, push->text()};
    }
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        button.text = radio->text();
        return TextRoom{widget->style()->subElementRect(QStyle::SE_RadioButtonContents, &button, widget),
                        Qt::AlignLeft | Qt::AlignVCenter | mnemonic, radio->text()};
    }
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        button.text = check->text();
        return TextRoom{widget->style()->subElementRect(QStyle::SE_CheckBoxContents, &button, widget),
                        Qt::AlignLeft | Qt::AlignVCenter | mnemonic, check->text()};
    }
    // The title's own rectangle is sized to the title, so comparing with it would prove little.
    // Just its top left corner is used, and the room runs from there to the bottom right corner of
    // the box.
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QStyleOptionGroupBox box;
        box.initFrom(group);
        box.text = group->title();
        box.textAlignment = group->alignment();
        box.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        box.lineWidth = 1;
        const QRect label = widget->style()->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, widget);
        // The title is drawn from its place along the top of the box and must end inside the box.
        return TextRoom{QRect(label.topLeft(), group->rect().bottomRight()), Qt::AlignLeft | Qt::AlignTop | mnemonic,
                        group->title()};
    }
    // Not a failure: the widget has no text that this function knows how to measure.
    return std::nullopt;
}

// The first and the last pixel column where `image` has ink within `room`:
// a pixel darker than the field's border and background.
std::optional<std::pair<int, int>> InkColumns(const QImage& image, const QRect& room)
{
    // Stays empty when no dark pixel is found, which callers must tell apart from ink in column 0.
    std::optional<std::pair<int, int>> columns;
    for (int x = room.left(); x <= room.right(); ++x)
        for (int y = room.top(); y <= room.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                // The first inked column sets both ends and later ones move just the second. Ink
                // in columns 5, 6 and 9 gives {5, 9}, so gaps between letters don't matter. One
                // dark pixel settles a column, hence the break.
                columns = columns ? std::pair{columns->first, x} : std::pair{x, x};
                break;
            }
    return columns;
}

// How wide the ink of `text` is, drawn alone in `font`.
int InkWidthOf(const QString& text, const QFont& font, qreal pixelRatio)
{
    // The sizes here are logical pixels. Two text heights are left free on either side, so that a
    // glyph reaching beyond its advance width isn't cut off and measured too narrow.
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 4 * metrics.height(), 2 * metrics.height());
    // The image has physical pixels but is painted in logical ones. The width returned is
    // therefore in physical pixels and can be compared with a grabbed widget of the same ratio.
    QImage image(size * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The point given is the baseline, so a y of one ascent puts the top of the font at the top of
    // the image.
    painter.drawText(QPointF(2 * metrics.height(), metrics.ascent()), text);
    // Drawing has to be finished before the pixels are read.
    painter.end();
    const auto columns = InkColumns(image, image.rect());
    // Both columns belong to the ink: columns 12 to 40 make 29, not 28. Text without ink has width
    // 0.
    return columns ? columns->second - columns->first + 1 : 0;
}

} // namespace

using Edits = QList<std::pair<QString, QString>>;
// Lets a list of edits travel through a test data table. The alias is needed because the comma in
// the pair type would split the macro's argument in two.
Q_DECLARE_METATYPE(Edits)

class TestForm1 : public MainWindowTest {
    Q_OBJECT

private slots:
    // Qt Test finds these slots through the meta-object and runs them in this order. A slot ending
    // in _data fills a table, and the slot of the same name without the ending runs once for each
    // row.
    void captionsAtLoad();
    void captionsFollowEdits_data();
    void captionsFollowEdits();
    void tabOrder_data();
    void tabOrder();
    void constpriceFromText5();
    void unusedPriceDoesNotStopTheCalculation();
    void failureSelectsTheFieldAtFault_data();
    void failureSelectsTheFieldAtFault();
    void failureOfTheSumSelectsNoField();
    void pastedPageTakesAtMostThreeLines();
    void drawnFlatOnTheLightColour();
    void opensMaximizedAndRestoresToItsDesignSize();
    void panelTextsFitTheirControls_data();
    void panelTextsFitTheirControls();
    void fieldsShowTheirLongestUsualValueWhole_data();
    void fieldsShowTheirLongestUsualValueWhole();
    void enterOnCommand1Calculates_data();
    void enterOnCommand1Calculates();
    void check1EnabledOnlyForLinearDemand();
    void calculateWithStartingValues();
    void middleCaptionNamesWhatIsShown_data();
    void middleCaptionNamesWhatIsShown();
    void profitChartVisibility();
    void plotAreasShareTheirLeftEdge();
    void failedCalculationChangesNothing();
    void largestCapacityCompletes();
    void quantityTicksNeverOverlap_data();
    void quantityTicksNeverOverlap();

    void capacityDialog_data();
    void capacityDialog();
    void capacityDialogStartsWithSignedText();
    void exampleSets_data();
    void exampleSets();
    void helpMessages_data();
    void helpMessages();
    void menuBarOrderAndCaptions();
    void everyMenuItemHasItsOwnAccessKey();
    void exitShowsFarewellAndCloses();
};

// Pins the state that other tests start from: the starting values in the load wording, a capacity
// of 20, the charts hidden and the focus on Command1.
void TestForm1::captionsAtLoad()
{
    // caption() is the full formula, while text() is what the label shows after wrapping and
    // cutting it to its width.
    QCOMPARE(form->Label8->caption(), "Fixed costs = 1*500");
    QCOMPARE(form->Label20->caption(), "Cost of using X = q*4*5");
    QCOMPARE(form->Label21->caption(), "Cost of using Y = 2*(q^0.2)*10");
    QCOMPARE(form->Label22->caption(), "Cost of using Z = 11*(q^1.6)*6");
    QCOMPARE(form->Label8->text(), "Fixed costs = 1*500"); // short enough to show whole
    QCOMPARE(form->document()->capacity(), 20);
    // The casts give the braced list one element type; pointers to different classes would not
    // deduce to a common one.
    for (QWidget* hidden : {static_cast<QWidget*>(form->MSChart1), static_cast<QWidget*>(form->MSChart2),
                            static_cast<QWidget*>(form->MSChart3), static_cast<QWidget*>(form->Label7),
                            static_cast<QWidget*>(form->Label9), static_cast<QWidget*>(form->Label11),
                            static_cast<QWidget*>(form->Frame1)})
        QVERIFY(!hidden->isVisible());
    QCOMPARE(QApplication::focusWidget(), form->Command1);
    QCOMPARE(form->windowTitle(), "Tallivo analysis");
}

// Rows count on a window with its starting values: the rows about the Z exponent expect X as q*4*5
// although earlier rows typed 3.
void TestForm1::captionsFollowEdits_data()
{
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");

    // One edit of a Text2 field switches the X, Y and Z captions together to the longer wording,
    // although just the X caption has a new number in it.
    const Edits xTo3{{"Text2_0", "3"}};
    QTest::addRow("X quantity: X caption") << xTo3 << "Label20" << "Cost of using X for producing q unit of output = q*3*5";
    QTest::addRow("X quantity: Y caption") << xTo3 << "Label21" << "Cost of using Y for producing q unit of output =2*(q^0.2)*10";
    QTest::addRow("X quantity: Z caption") << xTo3 << "Label22" << "Cost of using Z for producing q unit of output = 11*(q^1.6)*6";
    const Edits thenY{{"Text2_0", "3"}, {"Text3", "0.25"}};
    QTest::addRow("Y exponent drops the brackets") << thenY << "Label21" << "Cost of using Y for producing q unit of output =2*q^0.25*10";
    // The edits are typed in order and the last one decides: Text3 alone leaves 2*q^0.25*10, and
    // the Text2_5 edit after it brings back 2*(q^0.25)*10 with the exponent kept.
    QTest::addRow("a later Text2 edit brings them back") << Edits{{"Text2_0", "3"}, {"Text3", "0.25"}, {"Text2_5", "7"}}
                                                         << "Label21" << "Cost of using Y for producing q unit of output =2*(q^0.25)*10";
    // At load the brackets enclose q^1.6; an edit of the exponent puts them round 11*q^1.8. The
    // next row checks that this edit leaves the X caption in its load wording.
    QTest::addRow("Z exponent moves the brackets") << Edits{{"Text4", "1.8"}} << "Label22"
                                                   << "Cost of using Z for producing q unit of output = (11*q^1.8)*6";
    QTest::addRow("Z exponent leaves the load wording of X") << Edits{{"Text4", "1.8"}} << "Label20" << "Cost of using X = q*4*5";
    // Captions repeat the field's text without reading it as a number, so an empty or unreadable
    // field shows up as it stands.
    QTest::addRow("cleared F price") << Edits{{"Text1_1", ""}} << "Label8" << "Fixed costs = 1*";
    QTest::addRow("text shown verbatim") << Edits{{"Text1_0", "abc"}} << "Label8" << "Fixed costs = abc*500";
    QTest::addRow("Text6 has no caption") << Edits{{"Text6", "900"}} << "Label20" << "Cost of using X = q*4*5";
}

void TestForm1::captionsFollowEdits()
{
    QFETCH(Edits, edits);
    QFETCH(QString, label);
    QFETCH(QString, caption);

    form->mnuprofit->trigger(); // shows the selling-price group, so Text6 can be typed in
    // Typed one after the other, since the wording depends on which field was edited last.
    for (const auto& [name, text] : edits)
        Type(FieldNamed(*form, name), text);
    QCOMPARE(form->findChild<FormulaCaption*>(label)->caption(), caption);
}

void TestForm1::tabOrder_data()
{
    // Both lists begin and end with Command1, so a row passes only when Tab makes a full round.
    // Check1 is missing from the first list because it is disabled while Option1 is selected.
    QTest::addColumn<bool>("linear");
    QTest::addColumn<QStringList>("order");

    // Only the selected option button is a stop, in its own place; the charts come last.
    QTest::addRow("Constant selected") << false
        << QStringList{"Command1", "Text1_0", "Text2_0", "Text1_1", "Text2_1", "Text2_2", "Text2_3", "Text2_4",
                       "Text2_5", "Text3", "Text4", "Text5", "Option1", "Text6", "Text7", "MSChart1", "MSChart2",
                       "MSChart3", "Command1"};
    // Option2 stands before Text5 and Option1 after it, so the selected button changes its place
    // in the order along with the choice.
    QTest::addRow("Linear selected") << true
        << QStringList{"Command1", "Text1_0", "Text2_0", "Text1_1", "Text2_1", "Text2_2", "Text2_3", "Text2_4",
                       "Text2_5", "Check1", "Text3", "Text4", "Option2", "Text5", "Text6", "Text7", "MSChart1",
                       "MSChart2", "MSChart3", "Command1"};
}

void TestForm1::tabOrder()
{
    QFETCH(bool, linear);
    QFETCH(QStringList, order);

    // Text6, Text7 and the third chart can be reached by Tab only while the profit item is
    // checked.
    form->mnuprofit->trigger();
    if (linear)
        QTest::mouseClick(form->Option2, Qt::LeftButton);
    // The charts are hidden until a calculation, and hidden widgets take no focus.
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // Gives the round a fixed start, wherever the clicks left the focus.
    form->Command1->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    // One Tab fewer than there are names, as the start is already in the list: 18 for the 19 names
    // of the constant row, 19 for the 20 of the linear row.
    for (qsizetype i = 1; i < order.size(); ++i) {
        // Sent to whichever widget has the focus at that moment, as real key presses are.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order);
}

// Reading stops at the first character that doesn't belong to the number, so "12,5" gives 12.
// "1E400" lies beyond what a double can hold and leaves the price without a value, which is
// different from a price of 0.
void TestForm1::constpriceFromText5()
{
    form->mnuprofit->trigger();
    Type(form->Text5, "12,5");
    // -1.0 stands in for a missing price, so that case fails the comparison.
    QCOMPARE(form->document()->constprice().value_or(-1.0), 12.0);
    Type(form->Text5, "1E400");
    QVERIFY(!form->document()->constprice().has_value());
}

// An unreadable constant price matters only where it is used. Linear demand and the mode without
// profit both calculate in spite of it; constant demand with profit stops and points at the field.
void TestForm1::unusedPriceDoesNotStopTheCalculation()
{
    form->mnuprofit->trigger();
    Type(form->Text5, "1E400");
    QTest::mouseClick(form->Option2, Qt::LeftButton);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QVERIFY(form->MSChart3->isVisible());
    QCOMPARE(ValueOf(form->MSChart3, Series::Profit, 10), std::optional<double>(1640.7948));

    // The item is a toggle, so this second trigger leaves the profit mode.
    form->mnuprofit->trigger();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // At q = 20 the starting values give 500 fixed, 20*4*5 = 400 for X, 2*20^0.2*10 = about 36.41
    // for Y and 11*20^1.6*6 = about 7965.11 for Z.
    QCOMPARE(ValueOf(form->MSChart1, Series::TotalCost, 20), std::optional<double>(8901.5241));

    // Where the price is used, it is named and ready to be typed over.
    form->mnuprofit->trigger();
    QTest::mouseClick(form->Option1, Qt::LeftButton);
    // Has to be in place before the click, because the message opens as a result of it. The wait
    // on `seen` then lets events run until the message has been answered.
    auto message = AcceptNextMessage();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTRY_VERIFY(message->seen);
    QCOMPARE(message->text, "The number '1E400' typed for the constant price is too large to compute");
    // The window's own focusWidget() is asked, not the application's: it names the field that has
    // or would get the focus, even if the window isn't active just then.
    QTRY_COMPARE(form->focusWidget(), form->Text5);
    QCOMPARE(form->Text5->selectedText(), "1E400");
}

void TestForm1::failureSelectsTheFieldAtFault_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    // 1E300 times the price 5 still fits a double, so the refusal comes from a lower limit on
    // costs. It shows first at q = 1, since at q = 0 the cost of X is 0.
    QTest::addRow("huge X quantity") << "Text2_0" << "1E300" << "The cost of X is too large to compute (at q = 1)";
    QTest::addRow("huge Z price") << "Text2_5" << "1E14" << "The cost of Z is too large to compute (at q = 1)";
    // This text can't be read as a number at all, so the message names the price and no quantity.
    QTest::addRow("unreadable F price") << "Text1_1" << "1E400"
                                        << "The number '1E400' typed for the price of F is too large to compute";
    // 0 to the power -1 is a division by zero, which is why this row fails at q = 0 already.
    QTest::addRow("negative Y exponent") << "Text3" << "-1"
                                         << "0 cannot be raised to the negative exponent -1 of Y (at q = 0)";
}

void TestForm1::failureSelectsTheFieldAtFault()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    QLineEdit* edit = FieldNamed(*form, field);
    Type(edit, typed);
    // Typing left the focus in the field. Moving it away makes sure that the failure brings it
    // back.
    form->Command1->setFocus();
    auto shown = AcceptNextMessage();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTRY_VERIFY(shown->seen);
    QCOMPARE(shown->text, message);
    QTRY_COMPARE(form->focusWidget(), edit);
    // The whole text is selected, so the next key typed replaces it.
    QCOMPARE(edit->selectedText(), typed);
}

// Each cost is within the limit and just their sum isn't. Fixed costs are 9E14 and X adds 5E12 for
// each unit: about 9.2E14 at q = 4 still passes, about 9.25E14 at q = 5 doesn't. With no single
// field to blame, the focus stays where it was.
void TestForm1::failureOfTheSumSelectsNoField()
{
    Type(form->Text1[1], "900000000000000");
    Type(form->Text2[0], "1E12");
    form->Command1->setFocus();
    auto shown = AcceptNextMessage();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTRY_VERIFY(shown->seen);
    QCOMPARE(shown->text, "The total cost is too large to compute (at q = 5)");
    QCOMPARE(form->focusWidget(), form->Command1);
}

void TestForm1::pastedPageTakesAtMostThreeLines()
{
    // 909 times 11 characters are 9999, and the last digit makes 10000. The blanks give the
    // caption places to wrap.
    const QString page = QString("1234567890 ").repeated(909) + "1";
    QCOMPARE(page.size(), 10000);
    QApplication::clipboard()->setText(page);
    // The price of X is in the X caption, the price of Y in the Y caption.
    for (QLineEdit* field : {form->Text2[1], form->Text2[3]}) {
        // Selecting the old text first makes the paste replace it; otherwise the field would hold
        // a mixture.
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        // The field keeps what its length limit takes.
        QCOMPARE(field->text(), page.left(NumberFieldLength));
    }

    for (FormulaCaption* caption : {form->Label20, form->Label21}) {
        // The full formula is kept, however little of it the label shows.
        QVERIFY(caption->caption().contains(page.left(NumberFieldLength)));
        const QString shown = caption->text();
        // Two line breaks make three lines.
        QVERIFY(shown.count('\n') <= 2);
        // U+2026 is the ellipsis that marks a cut caption. The check after it compares the part up
        // to the first line break, since wrapping changes the text from there on.
        QVERIFY(shown.endsWith(QChar(0x2026)));
        // What is shown is the start of the caption, and every line fits.
        QVERIFY(caption->caption().startsWith(shown.left(shown.indexOf('\n'))));
        // Measured with the label's own font and the width inside its margins, line by line, so
        // that one line too long is noticed even if the others fit.
        const QFontMetrics metrics(caption->font());
        for (const QString& line : shown.split('\n'))
            QVERIFY(metrics.horizontalAdvance(line) <= caption->contentsRect().width());
        // Room for three lines and at most one more line's height of margins.
        QVERIFY(caption->height() <= 4 * metrics.lineSpacing());
    }
    // A long word without blanks is cut too.
    Type(form->Text1[0], QString(3000, '9'));
    // Wrapping at blanks can't help here; the line has to be broken or cut inside the word.
    QVERIFY(form->Label8->text().count('\n') <= 2);
    QVERIFY(form->Label8->text().endsWith(QChar(0x2026)));
}

void TestForm1::drawnFlatOnTheLightColour()
{
    // The grab covers the whole window, so the point taken from the central widget is first mapped
    // into the window's coordinates.
    const QImage window = form->grab().toImage();
    const QColor light = form->palette().color(QPalette::Midlight);
    // A point of the panel's background between the captions and the charts.
    const QPoint background = form->centralWidget()->mapTo(form.get(), QPoint(4, form->centralWidget()->height() - 4));
    QCOMPARE(window.pixelColor(background).rgb(), light.rgb());

    // The button: a single-line border round one flat colour.
    form->Text1[0]->setFocus();
    const QImage button = form->Command1->grab().toImage();
    const QColor border = button.pixelColor(0, button.height() / 2);
    // Three pixels in from the corner is past a single-line border and left of the caption.
    const QColor face = button.pixelColor(3, 3);
    QVERIFY(border != face);
    // Follows one column from top to bottom, where a gradient or a bevel would change the colour.
    for (int y = 3; y < button.height() - 3; ++y)
        QCOMPARE(button.pixelColor(3, y), face);
    // The right and bottom edges match the left one, so there is no light and dark side as on a
    // raised button.
    QCOMPARE(button.pixelColor(button.width() - 1, button.height() / 2), border);
    QCOMPARE(button.pixelColor(button.width() / 2, button.height() - 1), border);
    QCOMPARE(button.pixelColor(0, 0), border); // square corners
}

// Uses a window of its own, because it must be shown for the first time by ShowMaximized.
void TestForm1::opensMaximizedAndRestoresToItsDesignSize()
{
    Form1 window;
    ShowMaximized(&window, Form1::DesignTwips);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.isMaximized());
    // The available area leaves out task bars and docks, which a maximized window doesn't cover.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Retried, because the window system applies sizes some time after they are asked for.
    QTRY_COMPARE(window.frameGeometry().size(), screen.size());
    window.showNormal();
    const QRect design = TwipsRect(Form1::DesignTwips);
    // size() leaves out the window frame and pos() includes it: the design size is that of the
    // contents, and the frame's corner lands at the design offset from the available area's
    // corner.
    QTRY_COMPARE(window.size(), design.size());
    QCOMPARE(window.pos(), screen.topLeft() + design.topLeft());
}

void TestForm1::panelTextsFitTheirControls_data()
{
    QTest::addColumn<double>("desktopPoints");
    QTest::addColumn<QSize>("windowSize"); // asked for before the window is shown, as a restored window is
    QTest::addColumn<bool>("longCaptions"); // the wordings after an edit, and long values
    QTest::addColumn<bool>("presentation"); // View, Presentation turned on once the window is shown

    // 9 points is the usual desktop font, the one the design sizes were made for.
    const QSize roomy(1600, 1000);
    const QSize smallest(1, 1); // the window takes its minimum size
    const QSize design = TwipsRect(Form1::DesignTwips).size();
    // The rows combine font, window size and wording. Large fonts in small windows are where a
    // text would first be cut, and the roomy rows show that extra space doesn't pull the panel
    // apart.
    QTest::addRow("9 pt, roomy window") << 9.0 << roomy << false << false;
    QTest::addRow("9 pt, design size") << 9.0 << design << false << false;
    QTest::addRow("9 pt, smallest window") << 9.0 << smallest << false << false;
    QTest::addRow("9 pt, smallest window, long captions") << 9.0 << smallest << true << false;
    QTest::addRow("14 pt, roomy window") << 14.0 << roomy << false << false;
    QTest::addRow("14 pt, design size") << 14.0 << design << false << false;
    QTest::addRow("14 pt, smallest window") << 14.0 << smallest << false << false;
    QTest::addRow("14 pt, smallest window, long captions") << 14.0 << smallest << true << false;
    QTest::addRow("20 pt, smallest window") << 20.0 << smallest << false << false;
    QTest::addRow("9 pt, presentation, roomy window") << 9.0 << roomy << false << true;
    QTest::addRow("9 pt, presentation, design size") << 9.0 << design << false << true;
    QTest::addRow("14 pt, presentation, smallest window") << 14.0 << smallest << false << true;
}

void TestForm1::panelTextsFitTheirControls()
{
    QFETCH(double, desktopPoints);
    QFETCH(QSize, windowSize);
    QFETCH(bool, longCaptions);
    QFETCH(bool, presentation);

    // Set before the window is built, so its constructor already works with this font. It stays in
    // force until the test ends.
    const DesktopFont desktop(desktopPoints);
    form = std::make_unique<Form1>();
    // The unique_ptr owns the window; if closing deleted it as well, it would be freed twice.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    // Must come before show(), as the check on the final size is about what the first showing
    // makes of it.
    form->resize(windowSize);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->mnuprofit->trigger(); // shows every control of the panel
    // Linear demand is the choice that enables Check1.
    QTest::mouseClick(form->Option2, Qt::LeftButton);
    QVERIFY(form->Check1->isEnabled());
    // Presentation enlarges every font of the program; the next test starts without it.
    const auto withoutPresentation = qScopeGuard([this] {
        if (form->mnupresentation->isChecked())
            form->mnupresentation->trigger();
    });
    if (presentation)
        form->mnupresentation->trigger();
    QWidget* panel = form->Label1->parentWidget();
    if (longCaptions) {
        // 25 digits, enough to push the X caption onto a second line.
        Type(form->Text2[0], "1234567890123456789012345");
        QVERIFY(form->Label20->text().count('\n') >= 1); // wrapped
        // The label gets its new height only once the layout has run, hence the retry.
        QTRY_COMPARE(form->Label20->height(), form->Label20->sizeHint().height()); // and given its lines
    }
    // Once the layouts have settled, the window holds the whole panel at the
    // height its texts take...
    QWidget* central = form->centralWidget();
    // heightForWidth depends on how the texts wrap at the present width, so equality means the
    // panel is neither squeezed nor stretched.
    QTRY_VERIFY(central->rect().contains(panel->geometry())
                && panel->height() == panel->heightForWidth(panel->width()));
    // ...and it is no larger than asked, where the panel allows: its minimum
    // size was known before it was first shown.
    if (!presentation)
        QCOMPARE(form->size(), windowSize.expandedTo(form->minimumSize()));
    // The search goes through all levels below the panel, so controls inside the group boxes are
    // included.
    QList<QWidget*> controls = panel->findChildren<QWidget*>();
    // Qt gives inner parts of its own widgets names that begin with "qt_"; they aren't controls of
    // the panel.
    controls.removeIf([](QWidget* control) { return !control->isVisible() || control->objectName().startsWith("qt_"); });
    // Keeps the loop below from passing on an empty or nearly empty list.
    QVERIFY(controls.size() >= 35);
    int texts = 0;
    for (QWidget* control : controls) {
        const QString name = control->objectName();
        // Whole in the window...
        const QRect inCentral(control->mapTo(central, QPoint(0, 0)), control->size());
        QVERIFY2(central->rect().contains(inCentral), qPrintable(name));
        // geometry() is relative to the parent. That is also why the next loop compares controls
        // of the same parent only; a box and the controls inside it overlap by nature.
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(name));
        // ...clear of its neighbours...
        for (QWidget* other : controls)
            if (other != control && other->parentWidget() == control->parentWidget())
                QVERIFY2(!control->geometry().intersects(other->geometry()), qPrintable(name + " over " + other->objectName()));
        // ...and its text whole in it, wrapped where it wraps.
        const auto room = TextRoomOf(control);
        if (!room)
            continue;
        // The result may be larger than the room passed in, and that is how a text that doesn't
        // fit is found. With wrapping on, the room's width decides where lines break, so too many
        // lines show as too much height.
        const QRect needed = control->fontMetrics().boundingRect(room->room, room->flags, room->text);
        QVERIFY2(room->room.contains(needed),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
                                .arg(name, room->text).arg(needed.width()).arg(needed.height())
                                .arg(room->room.width()).arg(room->room.height())));
        texts += 1;
    }
    // An exact count, so a control that is hidden or no longer recognised can't drop out
    // unnoticed. It has to change along with the texts in the panel.
    QCOMPARE(texts, 24);
}

void TestForm1::fieldsShowTheirLongestUsualValueWhole_data()
{
    QTest::addColumn<double>("desktopPoints");
    QTest::addColumn<bool>("presentation");
    QTest::addRow("9 pt") << 9.0 << false;
    QTest::addRow("14 pt") << 14.0 << false;
    QTest::addRow("9 pt, presentation") << 9.0 << true;
    QTest::addRow("14 pt, presentation") << 14.0 << true;
}

void TestForm1::fieldsShowTheirLongestUsualValueWhole()
{
    QFETCH(double, desktopPoints);
    QFETCH(bool, presentation);
    // The old window goes before the font changes, and the new one is built under the new font.
    form.reset();
    const DesktopFont desktop(desktopPoints);
    form = ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // A hidden field has no settled size to measure, so both groups are opened first.
    form->mnuprofit->trigger(); // shows the price fields
    form->mnutaxes->trigger();  // and the taxes'
    const auto withoutPresentation = qScopeGuard([this] {
        if (form->mnupresentation->isChecked())
            form->mnupresentation->trigger();
    });
    if (presentation)
        form->mnupresentation->trigger();
    // Runs through the program's own table of inputs, so a field added there is checked without a
    // change here.
    for (const InputRow& input : Inputs) {
        QLineEdit* field = FieldNamed(*form, QString::fromLatin1(input.objectName));
        const QString text = QString::fromLatin1(input.longestUsualText);
        // As typed, the caret after the last digit, where a scrolled field
        // would hide the first ones; the focus elsewhere, so that neither the
        // caret nor the focus border is drawn.
        field->setText(text);
        field->end(false);
        form->Command1->setFocus();
        // The picture is taken only after the focus has really left the field.
        QTRY_VERIFY(!field->hasFocus());
        const QPixmap picture = field->grab();
        QStyleOptionFrame option;
        option.initFrom(field);
        // The style knows where inside its border the field draws text; ink is looked for in that
        // part alone.
        const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        const qreal ratio = picture.devicePixelRatio();
        // The style answers in logical pixels and the picture has physical ones. At a ratio of 2,
        // a room 60 wide becomes 120 columns.
        const QRect room(contents.topLeft() * ratio, contents.size() * ratio);
        const auto ink = InkColumns(picture.toImage(), room);
        // Without this check, a field that shows nothing would be dereferenced as an empty
        // optional below.
        QVERIFY2(ink, input.objectName);
        // All of the text's ink, clear of the edges of the room it is shown in.
        const int whole = InkWidthOf(text, field->font(), ratio);
        QVERIFY2(ink->first > room.left() && ink->second < room.right() && ink->second - ink->first + 1 >= whole,
                 qPrintable(QStringLiteral("%1 shows \"%2\" over pixels %3 to %4 of %5 to %6; it takes %7")
                                .arg(QLatin1String(input.objectName), text)
                                .arg(ink->first).arg(ink->second).arg(room.left()).arg(room.right()).arg(whole)));
    }
}

void TestForm1::enterOnCommand1Calculates_data()
{
    QTest::addColumn<int>("key");
    // Qt has two key codes: Return for the main keyboard and Enter for the number pad.
    QTest::addRow("Return") << int(Qt::Key_Return);
    QTest::addRow("Enter") << int(Qt::Key_Enter);
}

void TestForm1::enterOnCommand1Calculates()
{
    QFETCH(int, key);
    // The key works without a click or Tab first, because Command1 has the focus from the start.
    QCOMPARE(QApplication::focusWidget(), form->Command1);
    QVERIFY(!form->MSChart1->isVisible());
    QTest::keyClick(form->Command1, Qt::Key(key));
    QVERIFY(form->MSChart1->isVisible());
    QVERIFY(form->MSChart2->isVisible());
}

// Going back to constant demand disables Check1 but leaves it checked. Whoever reads it must
// therefore look at the demand choice too, as the caption test does with its "MR checked" rows.
void TestForm1::check1EnabledOnlyForLinearDemand()
{
    form->mnuprofit->trigger();
    QVERIFY(!form->Check1->isEnabled());
    QTest::mouseClick(form->Option2, Qt::LeftButton);
    QVERIFY(form->Check1->isEnabled());
    QTest::mouseClick(form->Check1, Qt::LeftButton);
    QVERIFY(form->Check1->isChecked());
    QTest::mouseClick(form->Option1, Qt::LeftButton);
    QVERIFY(!form->Check1->isEnabled());
    QVERIFY(form->Check1->isChecked());
}

void TestForm1::calculateWithStartingValues()
{
    QTest::mouseClick(form->Command1, Qt::LeftButton);

    QVERIFY(form->MSChart1->isVisible());
    QVERIFY(form->MSChart2->isVisible());
    QVERIFY(!form->MSChart3->isVisible());
    QCOMPARE(form->Label9->text(), "Average costs (red) and marginal costs (green)");

    // The three charts show one record, made from the fields.
    const CostTables tables = *CalculateTables({.texts = StartingTexts()});
    const auto shown = form->Charts->calculation();
    QCOMPARE(shown->inputs.texts[Field::ZExponent], "1.6");
    QCOMPARE(shown->capacity(), 20);
    // Each grid with its number of value columns: total cost has one, the unit grid holds average
    // cost, marginal cost and price, and profit has one.
    const std::pair<CostGrid CostTables::*, int> grids[] = {
        {&CostTables::costgrid, 1}, {&CostTables::unitgrid, 3}, {&CostTables::profitgrid, 1}};
    for (const auto& [grid, series] : grids) {
        // Quantities 0 to 20 make 21 rows, and a blank one follows: capacity + 2.
        QCOMPARE((shown->tables.*grid).rowCount(), 22);
        QCOMPARE((shown->tables.*grid).seriesCount(), series);
        for (int row = 0; row < 22; ++row)
            for (int column = 1; column <= series; ++column)
                QCOMPARE((shown->tables.*grid).cell(row, column), (tables.*grid).cell(row, column));
    }
    for (const CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3})
        QCOMPARE(chart->scene().calculation, shown);
    // Rows labelled ' 0' to ' 20'; the blank row after them has no label.
    QStringList labels;
    // The leading blank belongs to the label; " 0" and "0" would not compare equal.
    for (int q = 0; q <= 20; ++q)
        labels << QString::number(q).prepend(' ');
    for (const CostChart* chart : {form->MSChart1, form->MSChart2})
        QCOMPARE(chart->painter().quantityTickLabels(), labels);
    // The price is among the series even outside the profit mode; its cells are then empty, as the
    // last check of this test shows.
    QCOMPARE(form->MSChart2->painter().series(),
             (std::vector<Series>{Series::AverageCost, Series::MarginalCost, Series::Price}));
    // 500 fixed, 2*4*5 = 40 for X, 2*2^0.2*10 = 22.974 for Y and 11*2^1.6*6 = 200.075 for Z.
    QCOMPARE(ValueOf(form->MSChart1, Series::TotalCost, 2), std::optional<double>(763.0486));
    // An average over 0 units doesn't exist, so the cell is empty, not 0. The marginal cost has no
    // value at q = 0 either.
    QCOMPARE(ValueOf(form->MSChart2, Series::AverageCost, 0), std::optional<double>());
    QCOMPARE(ValueOf(form->MSChart2, Series::MarginalCost, 0), std::optional<double>());
    QCOMPARE(ValueOf(form->MSChart2, Series::Price, 4), std::optional<double>());
}

void TestForm1::middleCaptionNamesWhatIsShown_data()
{
    QTest::addColumn<bool>("profitMode");
    QTest::addColumn<bool>("linear");
    QTest::addColumn<bool>("showMR");
    QTest::addColumn<QString>("caption");

    // Two rules make up the four wordings: the demand curve is named in the profit mode, and
    // marginal revenue when demand is linear and Check1 is checked.
    const QString demandMR = "Demand curve (blue), average (red) and marginal costs (green), marginal revenue (yellow)";
    const QString demand = "Demand curve (blue), average (red) and marginal costs (green)";
    const QString costsMR = "Average (red) and marginal costs (green), marginal revenue (yellow)";
    const QString costs = "Average costs (red) and marginal costs (green)";
    QTest::addRow("profit, linear, MR") << true << true << true << demandMR;
    QTest::addRow("profit, linear") << true << true << false << demand;
    QTest::addRow("profit, constant, MR checked") << true << false << true << demand;
    QTest::addRow("profit, constant") << true << false << false << demand;
    QTest::addRow("linear, MR") << false << true << true << costsMR;
    QTest::addRow("linear") << false << true << false << costs;
    QTest::addRow("constant, MR checked") << false << false << true << costs;
    QTest::addRow("constant") << false << false << false << costs;
}

void TestForm1::middleCaptionNamesWhatIsShown()
{
    QFETCH(bool, profitMode);
    QFETCH(bool, linear);
    QFETCH(bool, showMR);
    QFETCH(QString, caption);

    // Start from the caption that names most, so a stale caption would show.
    form->mnuprofit->trigger();
    QTest::mouseClick(form->Option2, Qt::LeftButton);
    QTest::mouseClick(form->Check1, Qt::LeftButton);
    QTest::mouseClick(form->Command1, Qt::LeftButton);

    // The profit mode was switched on above, so a second trigger switches it off.
    if (!profitMode)
        form->mnuprofit->trigger();
    // Done while linear demand is still selected. Under constant demand Check1 is disabled and
    // ignores clicks, so Option1 has to be clicked after it.
    QTest::mouseClick(form->Check1, Qt::LeftButton); // unchecks
    if (showMR)
        QTest::mouseClick(form->Check1, Qt::LeftButton);
    if (!linear)
        QTest::mouseClick(form->Option1, Qt::LeftButton);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(form->Label9->text(), caption);
    // Marginal revenue is the fourth series. A check mark left over under constant demand adds
    // none.
    QCOMPARE(form->MSChart2->painter().series().size(), std::size_t(linear && showMR ? 4 : 3));
}

void TestForm1::profitChartVisibility()
{
    form->mnuprofit->trigger();
    QVERIFY(form->Frame1->isVisible());
    QVERIFY(!form->MSChart1->isVisible()); // checking the item draws nothing
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QVERIFY(form->MSChart3->isVisible());
    QVERIFY(form->Label11->isVisible());
    // Nothing is sold at q = 0 and X, Y and Z cost nothing there, which leaves the fixed costs of
    // 1*500 as a loss.
    QCOMPARE(ValueOf(form->MSChart3, Series::Profit, 0), std::optional<double>(-500));
    QCOMPARE(ValueOf(form->MSChart2, Series::Price, 1), std::optional<double>(500));

    // Leaving the profit mode hides the third chart, its caption and the price group at once,
    // without a calculation, and leaves the first chart in view.
    form->mnuprofit->trigger();
    QVERIFY(!form->MSChart3->isVisible());
    QVERIFY(!form->Label11->isVisible());
    QVERIFY(!form->Frame1->isVisible());
    QVERIFY(form->MSChart1->isVisible());

    // Checking the item again doesn't bring the chart back; that takes another click on Command1.
    form->mnuprofit->trigger();
    QVERIFY(!form->MSChart3->isVisible());
    QCOMPARE(form->MSChart3->scene().calculation, form->Charts->calculation()); // the charts keep their data
}

void TestForm1::plotAreasShareTheirLeftEdge()
{
    // Value labels of different widths ('10,000', '800', '-2,000') would
    // otherwise start each plot at another place.
    form->mnuprofit->trigger();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // Read afresh on each call, so the retries below see the layout as it settles.
    const auto left = [](const CostChart* chart) { return chart->painter().plotArea().left(); };
    // Margins are whole pixels: the edges meet to within one.
    QTRY_VERIFY(std::abs(left(form->MSChart2) - left(form->MSChart1)) < 1.0);
    QTRY_VERIFY(std::abs(left(form->MSChart3) - left(form->MSChart1)) < 1.0);
    // The right edges have to match too, so that a given quantity lies at the same place in the
    // first and third charts.
    QVERIFY(std::abs(form->MSChart3->painter().plotArea().right() - form->MSChart1->painter().plotArea().right()) < 1.0);
}

// A calculation either replaces everything shown or nothing. The second half changes exponent,
// demand, marginal revenue and capacity together before failing, so a part taken over too early
// would show in one of the comparisons.
void TestForm1::failedCalculationChangesNothing()
{
    // Before any calculation, a failure shows nothing either.
    Type(form->Text3, "-1");
    auto message = AcceptNextMessage();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTRY_VERIFY(message->seen);
    QCOMPARE(message->text, "0 cannot be raised to the negative exponent -1 of Y (at q = 0)");
    QCOMPARE(message->title, "Tallivo");
    QCOMPARE(message->buttonCount, 1);
    QVERIFY(!message->hasIcon);
    QVERIFY(!form->MSChart1->isVisible());

    // A valid calculation in the profit mode gives the state that the next failure must leave
    // alone.
    Type(form->Text3, "0.2");
    form->mnuprofit->trigger();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    const QString caption = form->Label9->text();
    const auto shown = form->Charts->calculation();
    const auto cell = ValueOf(form->MSChart2, Series::MarginalCost, 4);

    Type(form->Text3, "-1");
    QTest::mouseClick(form->Option2, Qt::LeftButton);
    QTest::mouseClick(form->Check1, Qt::LeftButton);
    // Would end the quantity axis at 5; the check on the last tick below still expects 20.
    SetCapacity(*form, "5");
    message = AcceptNextMessage();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTRY_VERIFY(message->seen);
    QCOMPARE(form->Label9->text(), caption);
    QCOMPARE(form->Charts->calculation(), shown);
    // Still three: a marginal revenue series would have made it four.
    QCOMPARE(form->MSChart2->painter().series().size(), std::size_t(3));
    QCOMPARE(ValueOf(form->MSChart2, Series::MarginalCost, 4), cell);
    QCOMPARE(form->MSChart1->painter().quantityTickLabels().back(), " 20");
    QVERIFY(form->MSChart3->isVisible());

    // Text3 still holds -1, so two inputs are at fault. The number that can't be read is reported,
    // not the failure at q = 0.
    Type(form->Text1[1], "1E400");
    message = AcceptNextMessage();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTRY_VERIFY(message->seen);
    QCOMPARE(message->text, "The number '1E400' typed for the price of F is too large to compute");
}

void TestForm1::largestCapacityCompletes()
{
    SetCapacity(*form, "32767");
    QCOMPARE(form->document()->capacity(), 32767);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QVERIFY(form->MSChart1->isVisible());
    // 32767 + 2: the quantities from 0 upwards and the blank row at the end, which is row 32768.
    QCOMPARE(form->Charts->calculation()->tables.costgrid.rowCount(), 32769);
    QVERIFY(ValueOf(form->MSChart1, Series::TotalCost, 32767).has_value());
    QCOMPARE(ValueOf(form->MSChart1, Series::TotalCost, 32768), std::optional<double>());
    // What is drawn follows the pixels, not the rows, and is reduced again
    // when the chart's width changes.
    const int wide = form->MSChart1->painter().drawnPointCount(Series::TotalCost);
    // A limit by width: a chart 500 pixels wide may draw fewer than 2008 points, although there
    // are over 32000 rows.
    QVERIFY(wide < 4 * form->MSChart1->width() + 8);
    form->resize(900, 700);
    // Narrowing the window must bring the number down without a new calculation.
    QTRY_VERIFY(form->MSChart1->painter().drawnPointCount(Series::TotalCost) < wide);
    QVERIFY(form->MSChart1->painter().drawnPointCount(Series::TotalCost) < 4 * form->MSChart1->width() + 8);
}

void TestForm1::quantityTicksNeverOverlap_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("width");

    // With a capacity of 1 there are just the ticks 0 and 1. The lower bound at the end of the
    // test is therefore the smaller of capacity + 1 and 4.
    QTest::addRow("Q=1") << 1 << 1600;
    QTest::addRow("Q=20, wide") << 20 << 1600;
    QTest::addRow("Q=20, narrow") << 20 << 700;
    QTest::addRow("Q=999") << 999 << 1600;
    QTest::addRow("Q=32767, wide") << 32767 << 1600;
    QTest::addRow("Q=32767, narrow") << 32767 << 700;
}

void TestForm1::quantityTicksNeverOverlap()
{
    QFETCH(int, capacity);
    QFETCH(int, width);

    // Sized before the calculation, so the ticks are chosen for this width.
    form->resize(width, 900);
    SetCapacity(*form, QString::number(capacity));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    const CostChart* chart = form->MSChart1;
    QTRY_VERIFY(!chart->painter().quantityTickLabels().isEmpty());
    const QStringList ticks = chart->painter().quantityTickLabels();
    QCOMPARE(ticks.front(), " 0");

    // Neighbouring ticks stand at least one label's width apart.
    const QFontMetrics metrics(ChartFont());
    const double pixelsPerRow = chart->painter().mapping().pixelsPerQuantity();
    for (int i = 1; i < ticks.size(); ++i) {
        // toInt() accepts the labels' leading blank. Ticks " 0" and " 5" at 12 pixels for each
        // unit are 60 pixels apart.
        const double gap = (ticks[i].toInt() - ticks[i - 1].toInt()) * pixelsPerRow;
        QVERIFY2(gap >= metrics.horizontalAdvance(ticks[i]), qPrintable(ticks[i - 1] + " to " + ticks[i]));
    }
    // And they are not thinned further than they need be.
    QVERIFY(ticks.size() >= std::min(capacity + 1, 4));
}

void TestForm1::capacityDialog_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<int>("capacity");

    // The two ends are treated differently: what rounds below 1 is raised to 1, while 40000, above
    // the largest capacity of 32767, is dropped and leaves the starting 20. An answer without a
    // value stands for Cancel.
    QTest::addRow("40") << std::optional<QString>("40") << 40;
    // A half goes to the even neighbour, so 2.5 becomes 2 and not 3.
    QTest::addRow("2.5 rounds to even") << std::optional<QString>("2.5") << 2;
    QTest::addRow("0 becomes 1") << std::optional<QString>("0") << 1;
    QTest::addRow("-7 becomes 1") << std::optional<QString>("-7") << 1;
    QTest::addRow("-0.4 becomes 1") << std::optional<QString>("-0.4") << 1;
    QTest::addRow("abc is dropped") << std::optional<QString>("abc") << 20;
    QTest::addRow("empty is dropped") << std::optional<QString>("") << 20;
    QTest::addRow("Cancel") << std::optional<QString>() << 20;
    QTest::addRow("32767") << std::optional<QString>("32767") << 32767;
    QTest::addRow("40000 is dropped") << std::optional<QString>("40000") << 20;
}

void TestForm1::capacityDialog()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(int, capacity);

    SetCapacity(*form, answer);
    QCOMPARE(int(form->document()->capacity()), capacity);
    QVERIFY(!form->MSChart1->isVisible()); // nothing is recalculated
}

void TestForm1::capacityDialogStartsWithSignedText()
{
    QString prompt, title, start;
    // Set up before the item is triggered, since the dialog is modal. The lambda writes to the
    // locals above by reference, so it has to run before this test returns.
    AnswerNextModal<QInputDialog>([&](QInputDialog* box) {
        prompt = box->labelText();
        title = box->windowTitle();
        start = box->textValue();
        // Closes the dialog without an answer once its texts have been read.
        box->reject();
    });
    form->mnuquantity->trigger();
    QCOMPARE(prompt, "Maximum production");
    QCOMPARE(title, "Tallivo");
    // The blank stands where a minus sign would be.
    QCOMPARE(start, " 20");
}

void TestForm1::exampleSets_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("captions"); // Label8, Label20, Label21, Label22
    QTest::addColumn<QStringList>("fields");   // Text1_0, Text2_0 .. Text2_5, Text3

    // The price of X is 5 in this row and the last, 8 in the other two: an example may set prices
    // as well as quantities. The captions come out in the wording that follows an edit.
    QTest::addRow("fixed costs only") << "mnufix"
        << QStringList{"Fixed costs = 1*500", "Cost of using X for producing q unit of output = q*0*5",
                       "Cost of using Y for producing q unit of output =0*(q^0.2)*10",
                       "Cost of using Z for producing q unit of output = 0*(q^1.6)*6"}
        << QStringList{"1", "0", "5", "0", "10", "0", "6", "0.2"};
    QTest::addRow("proportional only") << "mnuprop"
        << QStringList{"Fixed costs = 0*500", "Cost of using X for producing q unit of output = q*50*8",
                       "Cost of using Y for producing q unit of output =0*(q^0.2)*10",
                       "Cost of using Z for producing q unit of output = 0*(q^1.6)*6"}
        << QStringList{"0", "50", "8", "0", "10", "0", "6", "0.2"};
    QTest::addRow("normal situation") << "mnunormal"
        << QStringList{"Fixed costs = 1*500", "Cost of using X for producing q unit of output = q*50*8",
                       "Cost of using Y for producing q unit of output =0*(q^0.2)*10",
                       "Cost of using Z for producing q unit of output = 0*(q^1.6)*6"}
        << QStringList{"1", "50", "8", "0", "10", "0", "6", "0.2"};
    QTest::addRow("economies of scale") << "mnueconomies"
        << QStringList{"Fixed costs = 0*500", "Cost of using X for producing q unit of output = q*0*5",
                       "Cost of using Y for producing q unit of output =20*(q^0.2)*10",
                       "Cost of using Z for producing q unit of output = 0*(q^1.6)*6"}
        << QStringList{"0", "0", "5", "20", "10", "0", "6", "0.2"};
}

void TestForm1::exampleSets()
{
    QFETCH(QString, item);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, fields);

    // Only this item explains itself in a message. For the others no answer is set up, so
    // `message` stays null and isn't touched.
    const bool withMessage = item == "mnueconomies";
    const auto message = withMessage ? AcceptNextMessage() : nullptr;
    form->findChild<QAction*>(item)->trigger();
    if (withMessage) {
        QTRY_VERIFY(message->seen);
        QVERIFY(message->text.startsWith("Economies of scale are caracterized by a lower-than-1 power exponent (e.g. 0.2)"));
    }
    // In the order of the captions column; the edits below follow the fields column in the same
    // way.
    const FormulaCaption* labels[] = {form->Label8, form->Label20, form->Label21, form->Label22};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(labels[i]->caption(), captions[i]);
    const QLineEdit* edits[] = {form->Text1[0], form->Text2[0], form->Text2[1], form->Text2[2],
                                form->Text2[3], form->Text2[4], form->Text2[5], form->Text3};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(edits[i]->text(), fields[i]);
    // An example fills in the fields and nothing more: no chart appears and the profit mode stays
    // off.
    QVERIFY(!form->MSChart1->isVisible());
    QVERIFY(!form->mnuprofit->isChecked());
}

void TestForm1::helpMessages_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");

    QTest::addRow("symbols") << "mnusymbols"
        << "A * (asterisk)  is used as a multiplication symbol. A ^ stands for power elevation. This means that economies "
           "of scale are caracterized by a lower-than-1 power exponent, making costs growing less than proportionally with "
           "respect to production level (q).";
    QTest::addRow("glossary") << "mnuglossary"
        << "You can find a glossary about costs and many other economic concepts at the Velmorant: www.velmorant.example";
    QTest::addRow("about") << "mnuabout" << QString();
}

void TestForm1::helpMessages()
{
    QFETCH(QString, item);
    QFETCH(QString, text);

    auto message = AcceptNextMessage();
    form->findChild<QAction*>(item)->trigger();
    QTRY_VERIFY(message->seen);
    QCOMPARE(message->title, "Tallivo");
    QVERIFY(!message->hasIcon);
    QCOMPARE(message->buttonCount, 1);
    // The about message ends with the program's version, so it is checked in parts and not against
    // a fixed text.
    if (text.isEmpty()) {
        QVERIFY(message->text.contains("costs analysis") && message->text.contains("microeconomics classes"));
        // The version the package and --version give, on a line of its own.
        QVERIFY2(message->text.endsWith(QStringLiteral("\n\nVersion %1").arg(QLatin1StringView(ProgramVersion))),
                 qPrintable(message->text));
    } else
        QCOMPARE(message->text, text);
}

void TestForm1::menuBarOrderAndCaptions()
{
    QStringList menus;
    for (QAction* action : form->menuBar()->actions())
        menus << action->text();
    // The ampersand marks the access key. "P&ractice" uses its second letter because "&Parametres"
    // already has the P.
    QCOMPARE(menus, (QStringList{"&File", "&Parametres", "&Issues", "&Examples", "&View", "P&ractice", "&Help"}));
    QStringList examples;
    for (QAction* action : form->mnuexamples->actions()) {
        examples << action->text();
        // Examples are reached through the menu alone, without a key combination of their own.
        QVERIFY(action->shortcut().isEmpty());
    }
    QCOMPARE(examples, (QStringList{"&Fixed costs only", "&Proportionally growing variable costs only",
                                    "&The normal situation: fixed and variable costs ", "&Economies of scale"}));
    QVERIFY(form->mnuprofit->isCheckable());
    QVERIFY(!form->mnuprofit->isChecked());
}

void TestForm1::everyMenuItemHasItsOwnAccessKey()
{
    // Every menu of the bar, their submenus (Open recent) and the charts' menu.
    QList<std::pair<QString, QList<QAction*>>> menus{{"menu bar", form->menuBar()->actions()},
                                                    {"chart menu", form->Charts->contextMenu()->actions()}};
    // Goes by index because the list grows during the loop. Submenus appended here are visited
    // later in turn, so deeper levels are found too.
    for (qsizetype i = 0; i < menus.size(); ++i)
        for (QAction* item : menus[i].second)
            if (item->menu() && !item->menu()->actions().isEmpty())
                menus.append({item->text(), item->menu()->actions()});
    // Makes sure that menus below the bar were really collected.
    QVERIFY(menus.size() > form->menuBar()->actions().size());
    for (const auto& [menu, items] : menus) {
        QHash<QKeySequence, QString> taken;
        for (QAction* item : items) {
            // Entries without text, such as separators, need no key.
            if (item->text().isEmpty())
                continue;
            // "&File" gives Alt+F; a text without an ampersand gives an empty sequence. Keys have
            // to differ within one menu only, so `taken` starts empty for each.
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            QVERIFY2(!key.isEmpty(), qPrintable(menu + ": no access key in " + item->text()));
            QVERIFY2(!taken.contains(key), qPrintable(menu + ": " + item->text() + " shares its key with " + taken.value(key)));
            taken.insert(key, item->text());
        }
    }
}

void TestForm1::exitShowsFarewellAndCloses()
{
    int farewells = 0;
    // Created with plain new and held by no smart pointer, because the window deletes itself after
    // closing. The callback passed in counts the farewells.
    auto* exiting = new Form1([&] { farewells += 1; });
    // Turns null when the window is destroyed, which a plain pointer couldn't tell.
    QPointer<Form1> guard(exiting);
    exiting->show();
    exiting->mnuexit->trigger();
    // Checked without waiting: the farewell has been shown by the time trigger() returns, while
    // the deletion may take further events.
    QCOMPARE(farewells, 1);
    QTRY_VERIFY(guard.isNull()); // closed and released
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included after it
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
