// The taxes on the firm in the main window: their item of the Issues menu,
// their group under the inputs with its fields and captions, and what a
// calculation reads of them.

#include "chart_reading.h"
#include "main_window_test.h"
#include "modal_answer.h"
#include "pdf_reading.h"

#include "ui/charts/chart_stack.h"
#include "ui/main/formula_caption.h"

#include <QGroupBox>
#include <QMenu>
#include <QTemporaryDir>

using namespace tallivo;
using namespace tallivo::testing;

// Works the taxes item, the two tax fields and the Command1 button of the inherited form as a user
// would, then reads the outcome back from the captions, the document, the drawn total cost, the
// copied table and the printed handout. Typed text reaches its caption and the document at once;
// the curve and the table follow after a press of Command1, or by themselves with the redraw item
// on. The totals expected at q = 20 are offsets from the untaxed 8901.5241, so other starting
// inputs would shift them together.
class TestTaxesPanel : public MainWindowTest {
    Q_OBJECT

private slots:
    void itemShowsTheGroupUnderTheInputs();
    void captionsFollowTheFields_data();
    void captionsFollowTheFields();
    void uncheckedTheTaxesAreNotRead();
    void failureSelectsTheTaxField_data();
    void failureSelectsTheTaxField();
    void taxesRaiseTheDrawnTotal();
    void fieldsStepAndRedrawLive();
    void aLessonWithTaxesShowsThem();
    void copiedTableHasTheTaxColumns();
    void handoutPrintsTheTaxesAndTheirSentence();
};

void TestTaxesPanel::itemShowsTheGroupUnderTheInputs()
{
    QCOMPARE(form->mnutaxes->text(), "&Taxes on the firm");
    QVERIFY(form->issuesmnu->actions().contains(form->mnutaxes));
    QVERIFY(form->mnutaxes->isCheckable());
    QVERIFY(!form->mnutaxes->isChecked());
    QVERIFY(!form->Frame2->isVisible());
    QVERIFY(!form->document()->taxes());
    // Its access key is its own in the Issues menu.
    for (QAction* other : form->issuesmnu->actions())
        if (other != form->mnutaxes)
            QVERIFY2(other->text().indexOf("&T", 0, Qt::CaseInsensitive) < 0, qPrintable(other->text()));

    // The document's flag is read straight after the trigger, while the group's visibility is
    // polled, so the window may take a few events to show it.
    form->mnutaxes->trigger();
    QVERIFY(form->document()->taxes());
    QTRY_VERIFY(form->Frame2->isVisible());
    QCOMPARE(form->Frame2->title(), "Taxes");
    QCOMPARE(form->Text8->parentWidget(), form->Frame2);
    QCOMPARE(form->Text9->parentWidget(), form->Frame2);
    QVERIFY(form->Text8->isVisible() && form->Text9->isVisible());
    QCOMPARE(form->Text8->text(), "0");
    QCOMPARE(form->Text9->text(), "0");
    QCOMPARE(form->Label23->text(), "Lump-sum tax");
    QCOMPARE(form->Label24->text(), "Per-unit tax");
    // Under the inputs and their captions, beside nothing else.
    const QRect group(form->Frame2->mapTo(form.get(), QPoint()), form->Frame2->size());
    // Both rectangles are mapped to the window, since positions under different parents cannot be
    // compared. QRect's bottom is top + height - 1: captions at 100 with a height of 20 end at
    // 119, and a group starting at 120 passes.
    const QRect captions(form->Label22->mapTo(form.get(), QPoint()), form->Label22->size());
    QVERIFY(group.top() >= captions.bottom());
    // Each of its titles, fields and captions inside the group, clear of the others.
    const QList<QWidget*> parts{form->Label23, form->Text8, form->Label24, form->Text9, form->Label25, form->Label26};
    // A part's geometry is in its parent's coordinates and Frame2's rect in Frame2's own, so the
    // comparison holds for direct children of the group, as Text8 and Text9 were checked to be
    // above.
    for (QWidget* part : parts) {
        QVERIFY2(form->Frame2->rect().contains(part->geometry()), qPrintable(part->objectName()));
        for (QWidget* other : parts)
            if (other != part)
                QVERIFY2(!part->geometry().intersects(other->geometry()),
                         qPrintable(part->objectName() + " over " + other->objectName()));
    }

    form->mnutaxes->trigger();
    QVERIFY(!form->document()->taxes());
    QTRY_VERIFY(!form->Frame2->isVisible());
}

// The caption is a fixed beginning with the typed text put after it, neither parsed nor tidied:
// -2.5 gives q*-2.5, letters are repeated as they are, and an emptied field leaves the bare q*.
void TestTaxesPanel::captionsFollowTheFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addRow("a lump-sum tax") << "Text8" << "100" << "Label25" << "Lump-sum tax = 100";
    QTest::addRow("a per-unit tax") << "Text9" << "5" << "Label26" << "Per-unit tax = q*5";
    QTest::addRow("a subsidy") << "Text9" << "-2.5" << "Label26" << "Per-unit tax = q*-2.5";
    QTest::addRow("as typed") << "Text8" << "abc" << "Label25" << "Lump-sum tax = abc";
    QTest::addRow("cleared") << "Text9" << "" << "Label26" << "Per-unit tax = q*";
}

void TestTaxesPanel::captionsFollowTheFields()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    // The captions already hold the starting zeros before the item is checked, while their group
    // is still hidden.
    QCOMPARE(form->Label25->caption(), "Lump-sum tax = 0");
    QCOMPARE(form->Label26->caption(), "Per-unit tax = q*0");
    form->mnutaxes->trigger();
    QLineEdit* edit = FieldNamed(*form, field);
    Type(edit, typed);
    // The label column must be the object name of a FormulaCaption: findChild returns null for
    // another name, and this line uses the result unchecked.
    QCOMPARE(form->findChild<FormulaCaption*>(label)->caption(), caption);
    // Whatever is not Text8 is looked up as the per-unit tax, so a row for a third field needs a
    // case of its own here.
    QCOMPARE(form->document()->text(field == "Text8" ? Field::LumpSumTax : Field::PerUnitTax), typed);
}

void TestTaxesPanel::uncheckedTheTaxesAreNotRead()
{
    form->mnutaxes->trigger();
    // 1E400 is beyond the range of a double, which ends near 1.8E308, so a calculation that read
    // this field would have to fail. That makes it a probe for whether the field is read.
    Type(form->Text8, "1E400");
    Type(form->Text9, "5");
    form->mnutaxes->trigger();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // Calculated as if there were no taxes: nothing of them is drawn.
    QCOMPARE(ValueOf(form->MSChart1, Series::TotalCost, 20), std::optional<double>(8901.5241));
    QVERIFY(!form->Charts->calculation()->untaxed);

    // Nothing is typed again: the text outlived the item being turned off, and the same press of
    // the button now fails on it.
    form->mnutaxes->trigger();
    // Set up before the click, because the message comes up during the click and its answer has to
    // be waiting by then.
    auto message = AcceptNextMessage();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTRY_VERIFY(message->seen);
    QCOMPARE(message->text, "The number '1E400' typed for the lump-sum tax is too large to compute");
    QTRY_COMPARE(form->focusWidget(), form->Text8);
    QCOMPARE(form->Text8->selectedText(), "1E400");
}

void TestTaxesPanel::failureSelectsTheTaxField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Refused by itself, before a quantity is reached, so its message names no q.
    QTest::addRow("lump-sum beyond four decimals") << "Text8" << "1E16" << "The lump-sum tax is too large to compute";
    // The tax paid is q times this: 900000000000000 still passes at q = 1, and the
    // 1800000000000000 of q = 2 is the first to fail.
    QTest::addRow("per-unit tax paid") << "Text9" << "900000000000000"
                                       << "The per-unit tax paid is too large to compute (at q = 2)";
    // Accepted as a tax on its own; adding the fixed cost of 500 makes 922337203685500, and that
    // sum fails already at q = 0.
    QTest::addRow("total with the lump-sum tax")
        << "Text8" << "922337203685000" << "The total cost with the lump-sum tax is too large to compute (at q = 0)";
}

void TestTaxesPanel::failureSelectsTheTaxField()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    form->mnutaxes->trigger();
    QLineEdit* edit = FieldNamed(*form, field);
    Type(edit, typed);
    // Takes the focus off the field that was typed in. Otherwise the focus check below could pass
    // without the failure having moved it there.
    form->Command1->setFocus();
    auto shown = AcceptNextMessage();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTRY_VERIFY(shown->seen);
    QCOMPARE(shown->text, message);
    QTRY_COMPARE(form->focusWidget(), edit);
    QCOMPARE(edit->selectedText(), typed);
}

void TestTaxesPanel::taxesRaiseTheDrawnTotal()
{
    form->mnutaxes->trigger();
    Type(form->Text8, "100");
    Type(form->Text9, "5");
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // 8901.5241 + 100 + 5 x 20; 500 + 100 at q = 0.
    QCOMPARE(ValueOf(form->MSChart1, Series::TotalCost, 20), std::optional<double>(9101.5241));
    QCOMPARE(ValueOf(form->MSChart1, Series::TotalCost, 0), std::optional<double>(600));
    // The counterpart of the check with the item off, where this member is empty.
    QVERIFY(form->Charts->calculation()->untaxed);
}

void TestTaxesPanel::fieldsStepAndRedrawLive()
{
    form->mnutaxes->trigger();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    form->mnuredraw->trigger();
    QVERIFY(form->mnuredraw->isChecked());
    form->Text9->setFocus();
    // Puts the caret at the end with nothing selected; one press of Up then takes 0 to 1.
    form->Text9->end(false);
    QTest::keyClick(form->Text9, Qt::Key_Up);
    Settle();
    QCOMPARE(form->Text9->text(), "1");
    QCOMPARE(form->Label26->caption(), "Per-unit tax = q*1");
    // Drawn without pressing Command1 again: 8901.5241 + 1 x 20.
    QCOMPARE(ValueOf(form->MSChart1, Series::TotalCost, 20), std::optional<double>(8921.5241));
    // A subsidy is a step below 0.
    QTest::keyClick(form->Text9, Qt::Key_Down);
    // Two steps down from 1 pass through 0 to -1, and the total falls to 8901.5241 - 1 x 20 =
    // 8881.5241. The per-unit field has no floor at 0, unlike the lump-sum field below.
    QTest::keyClick(form->Text9, Qt::Key_Down);
    Settle();
    QCOMPARE(form->Text9->text(), "-1");
    QCOMPARE(ValueOf(form->MSChart1, Series::TotalCost, 20), std::optional<double>(8881.5241));
    // The lump-sum tax stops at 0, as the prices do.
    form->Text8->setFocus();
    form->Text8->end(false);
    QTest::keyClick(form->Text8, Qt::Key_Down);
    QCOMPARE(form->Text8->text(), "0");
}

void TestTaxesPanel::aLessonWithTaxesShowsThem()
{
    // A copy of the current lesson, so that apart from the taxes the firm stays as it is when the
    // lesson is set.
    Lesson lesson = form->document()->lesson();
    lesson.taxes = true;
    lesson.texts[Field::LumpSumTax] = "300";
    lesson.texts[Field::PerUnitTax] = "5";
    QVERIFY(form->document()->setLesson(lesson));
    // No widget was touched: setting the lesson alone has to check the item, open the group and
    // fill both fields with their captions.
    QVERIFY(form->mnutaxes->isChecked());
    QTRY_VERIFY(form->Frame2->isVisible());
    QCOMPARE(form->Text8->text(), "300");
    QCOMPARE(form->Text9->text(), "5");
    QCOMPARE(form->Label25->caption(), "Lump-sum tax = 300");
    QCOMPARE(form->Label26->caption(), "Per-unit tax = q*5");
    QCOMPARE(form->document()->lesson().taxes, true);

    // The way back matters as much: a lesson without taxes must clear what the lesson before it
    // left in the window.
    lesson.taxes = false;
    lesson.texts[Field::LumpSumTax] = lesson.texts[Field::PerUnitTax] = "0";
    QVERIFY(form->document()->setLesson(lesson));
    QVERIFY(!form->mnutaxes->isChecked());
    QTRY_VERIFY(!form->Frame2->isVisible());
    QCOMPARE(form->Label25->caption(), "Lump-sum tax = 0");
}

void TestTaxesPanel::copiedTableHasTheTaxColumns()
{
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // The table before the taxes, to show that the columns found later come from them.
    QVERIFY(!form->Charts->tableText().contains("Tax paid"));
    form->mnutaxes->trigger();
    Type(form->Text8, "100");
    Type(form->Text9, "5");
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    const QStringList lines = form->Charts->tableText().split('\n');
    // Sections 0 to 3 are the first four columns; the columns after them are left out of the
    // comparison.
    QCOMPARE(lines[0].section('\t', 0, 3), "q\tTotal cost\tTotal cost without taxes\tTax paid");
    QCOMPARE(lines[1].section('\t', 0, 3), "0\t600.0000\t500.0000\t100.0000");
    QCOMPARE(lines[11].section('\t', 0, 3), "10\t3509.2052\t3359.2052\t150.0000");
    // Both taxes at 0 again: the table as it was.
    Type(form->Text8, "0");
    Type(form->Text9, "0");
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // The item is still checked here: taxes of 0 drop the columns by themselves, and average cost
    // follows total cost again.
    QCOMPARE(form->Charts->tableText().split('\n')[0].section('\t', 0, 2), "q\tTotal cost\tAverage cost");
}

void TestTaxesPanel::handoutPrintsTheTaxesAndTheirSentence()
{
    QTemporaryDir dir;
    // The profit, the taxes and the decision are all turned on before the calculation, so that the
    // handout has the break-even sentence to print.
    form->mnuprofit->trigger();
    form->mnutaxes->trigger();
    Type(form->Text8, "100");
    Type(form->Text9, "5");
    form->Charts->decisionAction->trigger();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    const QString path = dir.filePath("taxes.pdf");
    QVERIFY(form->exportHandout(path));
    // Needs the pdftotext program; the dash sends its text to standard output. Runs of spaces and
    // line breaks are folded into single spaces, so a sentence wrapped on the page is still found
    // whole.
    const QString text = Run("pdftotext", {path, "-"}).simplified();
    for (const char* expected : {"Lump-sum tax = 100", "Per-unit tax = q*5", "With the taxes, the break-even price goes from",
                                 "Total cost without taxes", "Tax paid"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    // Off, the taxes are not printed.
    form->mnutaxes->trigger();
    // Calculated again before the export, which then replaces the first handout at the same path.
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QVERIFY(form->exportHandout(path));
    const QString without = Run("pdftotext", {path, "-"}).simplified();
    QVERIFY(!without.contains("Lump-sum tax") && !without.contains("With the taxes"));
}

QTEST_MAIN(TestTaxesPanel)
#include "tst_taxes_panel.moc"
