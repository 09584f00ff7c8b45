/*
 * Drives the number fields of the main window with keys, the mouse wheel and pastes, then checks
 * the resulting text and what follows from it: a caption, a value in the document or a message.
 * Each test gets a new window, made before it and destroyed after it, so typing, caret and undo
 * history do not carry over. Data-driven tests take their rows from the function of the same name
 * ending in _data, and the names fetched must match its columns. Handlers for dialogs and messages
 * are set up before the action that opens them.
 */
#include "form_driving.h"
#include "modal_answer.h"
#include "ui/common/number_stepper.h"
#include "ui/main/form1.h"
#include "ui/main/formula_caption.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// Turns the wheel over the middle of a field by `angle` eighths of a degree.
void TurnWheel(QLineEdit* field, int angle)
{
    const QPointF centre = QRectF(field->rect()).center();
    // The pixel delta is left null, so the turn is carried by the vertical angle alone. An angle
    // of 120 eighths is 15 degrees, one notch of a common wheel.
    QWheelEvent event(centre, field->mapToGlobal(centre), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers the event before it returns, so a caller can compare the field's text on
    // its next line.
    QApplication::sendEvent(field, &event);
}

} // namespace

class TestNumberFields : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysStepTheFieldAndItsCaption_data();
    void keysStepTheFieldAndItsCaption();
    void wheelStepsOneUnitANotch();
    void eachStepIsUndoneOnItsOwn();
    void stepThatWouldBeCutIsNotTaken();
    void capacityAnswerSteps();
    void fieldTakesAFiveThousandDigitPaste_data();
    void fieldTakesAFiveThousandDigitPaste();

private:
    std::unique_ptr<Form1> form;
};

void TestNumberFields::init()
{
    form = ShowMainWindow();
    // A failed check here makes Qt Test skip the test function, so no keys are sent to a window
    // that has not appeared.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->mnuprofit->trigger(); // shows the selling-price group
}

void TestNumberFields::cleanup()
{
    form.reset();
}

void TestNumberFields::keysStepTheFieldAndItsCaption_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("stepped");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");

    QTest::addRow("Up in the X quantity") << "Text2_0" << "4" << 1 << int(Qt::Key_Up) << "5" << "Label20"
                                          << "Cost of using X for producing q unit of output = q*5*5";
    // The digit before the caret sets the unit. With the caret at 2 in 500 that is the tens, and
    // Page Up takes ten units: 500 + 10*10 = 600.
    QTest::addRow("Page Up in the F price, tens") << "Text1_1" << "500" << 2 << int(Qt::Key_PageUp) << "600"
                                                  << "Label8" << "Fixed costs = 1*600";
    // Caret 3 stands after 0.2, so one step is a tenth: 0.25 - 0.1 = 0.15.
    QTest::addRow("Down in the Y exponent") << "Text3" << "0.25" << 3 << int(Qt::Key_Down) << "0.15" << "Label21"
                                            << "Cost of using Y for producing q unit of output =2*q^0.15*10";
    QTest::addRow("Page Down in the Z exponent goes below 0") << "Text4" << "1.6" << 3 << int(Qt::Key_PageDown)
                                                              << "0.6" << "Label22"
                                                              << "Cost of using Z for producing q unit of output = (11*q^0.6)*6";
    // Ten units down from 6 would give -4; the price stops at 0 instead of refusing the step.
    QTest::addRow("Z price stops at 0") << "Text2_5" << "6" << 1 << int(Qt::Key_PageDown) << "0" << "Label22"
                                        << "Cost of using Z for producing q unit of output = 11*(q^1.6)*0";
    QTest::addRow("quantity at 0 stays") << "Text1_0" << "0" << 1 << int(Qt::Key_Down) << "0" << "Label8"
                                         << "Fixed costs = 0*500";
    QTest::addRow("unreadable text is left alone") << "Text1_0" << "abc" << 3 << int(Qt::Key_Up) << "abc"
                                                   << "Label8" << "Fixed costs = abc*500";
    // An empty label marks a row without a caption to compare.
    QTest::addRow("j goes below 0") << "Text7" << "0" << 1 << int(Qt::Key_Down) << "-1" << "" << "";
    // With no digit before the caret the first digit is stepped, here the hundreds: 600 becomes
    // 700.
    QTest::addRow("i, caret at the start") << "Text6" << "600" << 0 << int(Qt::Key_Up) << "700" << "" << "";
}

void TestNumberFields::keysStepTheFieldAndItsCaption()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(QString, stepped);
    QFETCH(QString, label);
    QFETCH(QString, caption);

    QLineEdit* edit = FieldNamed(*form, field);
    Type(edit, typed);
    // The caret is placed after typing, since typing moves it, and before the key, since it
    // decides the size of the step.
    edit->setCursorPosition(caret);
    QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(edit->text(), stepped);
    if (!label.isEmpty())
        QCOMPARE(form->findChild<FormulaCaption*>(label)->caption(), caption);
}

void TestNumberFields::wheelStepsOneUnitANotch()
{
    QLineEdit* price = form->Text5;
    Type(price, "2.50");
    price->setCursorPosition(3);
    // Two notches with the caret after 2.5 add two tenths. The result is 2.70 and not 2.7: the
    // number of decimals is kept.
    TurnWheel(price, 2 * 120);
    QCOMPARE(price->text(), "2.70");
    // A missing value reads as 0 here, so it fails the comparison instead of being dereferenced.
    QCOMPARE(form->document()->constprice().value_or(0), 2.7);
    // A fine wheel sends parts of a notch; they add up.
    TurnWheel(price, -60);
    QCOMPARE(price->text(), "2.70");
    // The second half completes a notch of -120, which takes one tenth off: 2.70 becomes 2.60.
    TurnWheel(price, -60);
    QCOMPARE(price->text(), "2.60");
    QCOMPARE(price->cursorPosition(), 3);
}

void TestNumberFields::eachStepIsUndoneOnItsOwn()
{
    QLineEdit* quantity = form->Text2[0];
    Type(quantity, "4");
    QTest::keyClick(quantity, Qt::Key_Up);
    QTest::keyClick(quantity, Qt::Key_Up);
    QCOMPARE(quantity->text(), "6");
    QTest::keyClick(quantity, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(quantity->text(), "5");
    // The undo has to reach the caption as well as the field, or the two would disagree.
    QCOMPARE(form->Label20->caption(), "Cost of using X for producing q unit of output = q*5*5");
    QTest::keyClick(quantity, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(quantity->text(), "4");
}

void TestNumberFields::stepThatWouldBeCutIsNotTaken()
{
    QLineEdit* intercept = form->Text6;
    // The point and the leading 0 take two characters, so the text fills the field exactly.
    const QString full = "0." + QString(NumberFieldLength - 2, '9');
    intercept->setText(full);
    // Ten units would carry into a new digit, one more than the field takes.
    intercept->setCursorPosition(1);
    QTest::keyClick(intercept, Qt::Key_PageUp);
    QCOMPARE(intercept->text(), full);
    // A step at the last digit keeps the length.
    intercept->end(false);
    // One more in the last place carries through the whole row of nines, giving 1 and as many
    // zeros.
    QTest::keyClick(intercept, Qt::Key_Up);
    QCOMPARE(intercept->text(), "1." + QString(NumberFieldLength - 2, '0'));
}

void TestNumberFields::capacityAnswerSteps()
{
    // The handler is set before the trigger, because the modal box holds up the test until it is
    // closed.
    AnswerNextModal<QInputDialog>([](QInputDialog* box) {
        auto* answer = box->findChild<QLineEdit*>();
        QTest::keyClick(answer, Qt::Key_PageUp);
        QTest::keyClick(answer, Qt::Key_Up);
        box->accept();
    });
    form->mnuquantity->trigger();
    QCOMPARE(int(form->document()->capacity()), 31);
}

void TestNumberFields::fieldTakesAFiveThousandDigitPaste_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("named");

    QTest::addRow("F price") << "Text1_1" << "the price of F";
    QTest::addRow("Y exponent") << "Text3" << "the exponent of Y";
    QTest::addRow("constant price") << "Text5" << "the constant price";
    QTest::addRow("i") << "Text6" << "i";
}

void TestNumberFields::fieldTakesAFiveThousandDigitPaste()
{
    QFETCH(QString, field);
    QFETCH(QString, named);

    // The row for i selects Option2 first; the other rows compute with the option the window
    // opened with.
    if (field == "Text6")
        QTest::mouseClick(form->Option2, Qt::LeftButton);
    QLineEdit* edit = FieldNamed(*form, field);
    QApplication::clipboard()->setText(QString(5000, '9'));
    edit->setFocus();
    // With everything selected the paste replaces the old number. Otherwise the 5000 digits would
    // be added to it and the comparison would fail.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString(5000, '9'));

    auto message = AcceptNextMessage();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTRY_VERIFY(message->seen);
    // The message quotes the first 24 digits, not all 5000, and names the field in words.
    QCOMPARE(message->text, QString("The number '%1...' typed for %2 is too large to compute").arg(QString(24, '9'), named));

    // A longer page is cut at the limit.
    QApplication::clipboard()->setText(QString(NumberFieldLength + 100, '8'));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString(NumberFieldLength, '8'));
}

QTEST_MAIN(TestNumberFields)
#include "tst_number_fields.moc"
