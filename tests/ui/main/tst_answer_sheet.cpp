// The teacher's answer sheet, read back from the PDF the window writes.

#include "main_window_test.h"
#include "modal_answer.h"
#include "pdf_reading.h"
#include "model/practice_result.h"
#include "ui/main/answer_sheet.h"
#include "ui/main/answer_sheet_dialog.h"
#include "ui/main/form1.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <set>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// A text as read back, one blank between words: pdftotext gives a narrow
// no-break space back as a blank, and a word broken after its hyphen at a
// line's end is joined again.
QString Plain(QString text)
{
    // Joins "break-" at a line's end with "even" on the next. The \S before the hyphen leaves a
    // minus standing alone, as in "i - jq", with its blanks.
    static const QRegularExpression brokenAfterHyphen(QStringLiteral("(?<=\\S-)\\s*\\n\\s*"));
    text.replace(QChar(0x202f), QLatin1Char(' ')).replace(QChar(0xa0), QLatin1Char(' '));
    // Has to come before simplified(), which turns the line breaks this pattern looks for into
    // blanks.
    text.replace(brokenAfterHyphen, QString());
    return text.simplified();
}

// The PDF's pages as pdftotext reads them, in reading order.
QStringList PageTexts(const QString& path)
{
    // The "-" sends the text to standard output. A form feed follows each page, so the empty part
    // after the last one is skipped; a page without any text would be skipped as well and make the
    // list shorter than the page count.
    return Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

// The whole sheet as one line. The page numbers go out because an entry that runs over a page
// would have "Page 1 of 3" in the middle of its text; the last simplified() closes the gap they
// leave.
QString SheetText(const QString& path)
{
    static const QRegularExpression pageNumber(QStringLiteral("Page \\d+ of \\d+"));
    return Plain(PageTexts(path).join(QLatin1Char('\n'))).remove(pageNumber).simplified();
}

// The entries of a sheet's text by the codes that head them, in order.
std::vector<std::pair<QString, QString>> Entries(const QString& text)
{
    static const QRegularExpression heading(QStringLiteral("Code ([2-9A-Z]{6}) "));
    std::vector<std::pair<QString, QString>> entries;
    // Where the entry being cut out ends: the end of the text for the last one, then the start of
    // the heading after it.
    qsizetype end = text.size();
    std::vector<QRegularExpressionMatch> matches;
    for (auto it = heading.globalMatch(text); it.hasNext();)
        matches.push_back(it.next());
    // Goes from the last heading to the first, so that each entry's end is already known, and
    // inserts at the front to keep the printed order. The text before the first heading, the
    // sheet's title, belongs to no entry.
    for (auto m = matches.rbegin(); m != matches.rend(); ++m) {
        entries.insert(entries.begin(), {m->captured(1), text.mid(m->capturedEnd(), end - m->capturedEnd()).trimmed()});
        end = m->capturedStart();
    }
    return entries;
}

// The groups of the first match without the whole match, which Qt puts first; an empty list when
// the pattern is not found.
QStringList Captured(const QString& text, const QString& pattern)
{
    const auto match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.capturedTexts().mid(1) : QStringList();
}

// The firm as the sheet prints it: read from its captions, price model and
// capacity alone. The price model it does not use keeps the starting texts.
std::optional<PracticeFirm> PrintedFirm(const QString& entry)
{
    PracticeFirm firm;
    firm.texts = StartingInputTexts<std::string>();
    // Puts the captured texts into the fields in the order given. A pattern that did not match
    // gives an empty list, so the counts differ, nothing is written and the firm is given up.
    const auto put = [&firm](std::initializer_list<Field> fields, const QStringList& texts) {
        if (texts.size() != qsizetype(fields.size()))
            return false;
        qsizetype i = 0;
        for (const Field field : fields)
            firm.texts[field] = texts[i++].toStdString();
        return true;
    };
    // Each pattern ends in a blank, so \S+ takes a whole number: "Fixed costs = 1*500 " gives the
    // quantity 1 and the price 500. The texts are kept as printed, not turned into numbers.
    const bool costs =
        put({Field::FQuantity, Field::FPrice}, Captured(entry, QStringLiteral("Fixed costs = (\\S+)\\*(\\S+) ")))
        && put({Field::XQuantity, Field::XPrice}, Captured(entry, QStringLiteral("Cost of using X = q\\*(\\S+)\\*(\\S+) ")))
        && put({Field::YQuantity, Field::YExponent, Field::YPrice},
               Captured(entry, QStringLiteral("Cost of using Y = (\\S+)\\*\\(q\\^(\\S+)\\)\\*(\\S+) ")))
        && put({Field::ZQuantity, Field::ZExponent, Field::ZPrice},
               Captured(entry, QStringLiteral("Cost of using Z = (\\S+)\\*\\(q\\^(\\S+)\\)\\*(\\S+) ")));
    if (!costs)
        return std::nullopt;
    firm.linear = entry.contains(QStringLiteral("Linear demand P = i - jq"));
    // The full stop that ends the sentence is matched outside the group, so "0.5. " gives 0.5 with
    // its decimals whole.
    const bool price = firm.linear
        ? put({Field::Intercept, Field::Slope}, Captured(entry, QStringLiteral("with i = (\\S+) and j = (\\S+)\\. ")))
        : put({Field::ConstantPrice}, Captured(entry, QStringLiteral("Constant selling price P = (\\S+)\\. ")));
    // Plain has made a narrow no-break space between digit groups a blank, so "1 000" must match
    // here and loses its blank before it is converted.
    const QStringList capacity = Captured(entry, QStringLiteral("Production capacity: ([\\d ]+)\\. "));
    if (!price || capacity.isEmpty())
        return std::nullopt;
    firm.capacity = std::int16_t(QString(capacity[0]).remove(QLatin1Char(' ')).toInt());
    return firm;
}

// The questions and answers as printed, "1. <question> Answer: <answer>"
// one after another, read in order from the first question on: a question's
// text may hold "3. " itself, an answer never does.
std::vector<std::pair<QString, QString>> PrintedQuestions(const QString& entry, std::size_t count)
{
    std::vector<std::pair<QString, QString>> questions;
    // Looked for with the blank before it; the step of one below puts `at` on the digit itself.
    qsizetype at = entry.indexOf(QStringLiteral(" 1. "));
    if (at < 0)
        return questions;
    at += 1;
    const QString answer = QStringLiteral(" Answer: ");
    // At the start of each round `at` stands on the number of question i. Whenever the text does
    // not go on as expected, the questions read so far are returned, and the caller's comparison
    // of the count fails.
    for (std::size_t i = 1; i <= count; ++i) {
        const QString number = QStringLiteral("%1. ").arg(i);
        if (!entry.mid(at).startsWith(number))
            return questions;
        const qsizetype answerAt = entry.indexOf(answer, at);
        if (answerAt < 0)
            return questions;
        const qsizetype from = answerAt + answer.size();
        // The next number is looked for only behind this answer, which is why a "3. " inside a
        // question does no harm. The last answer runs to the end of the entry.
        qsizetype end = i < count ? entry.indexOf(QStringLiteral(" %1. ").arg(i + 1), from) : entry.size();
        if (end < 0)
            return questions;
        questions.emplace_back(entry.mid(at + number.size(), answerAt - at - number.size()), entry.mid(from, end - from).trimmed());
        // `end` is the blank before the next number, so one further is the number.
        at = end + 1;
    }
    return questions;
}

// The size of page 1 in points.
QSizeF PageSize(const QString& path)
{
    // pdfinfo gives the size in points. Without a match the result is a default QSizeF, which is
    // not valid, and the caller checks for that.
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                       .match(Run(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// 15 mm in points: 15 / 25.4 inches at 72 points each, about 42.5.
constexpr double MarginPoints = 15.0 / 25.4 * 72.0;

// Like ChooseCodes below, only fills in the dialog; pressing Ok is left to the caller, so that the
// refusals can be tested too.
void ChooseClass(AnswerSheetDialog* dialog, const QString& word)
{
    dialog->classButton->setChecked(true);
    dialog->classWordEdit->setText(word);
}

void ChooseCodes(AnswerSheetDialog* dialog, const QString& codes)
{
    dialog->codesButton->setChecked(true);
    dialog->codesEdit->setPlainText(codes);
}

} // namespace

// Sheets are written through the menu and its dialogs, or straight through the form where a dialog
// cannot produce the case, and then read back with the PDF tools. The expected texts are computed
// again with the model's functions, so the tests compare what is printed and not what the window
// holds.
class TestAnswerSheet : public MainWindowTest {
    Q_OBJECT

private slots:
    void theTeachersItemsEndThePracticeMenu();
    void classSheetAgreesWithASecondComputation();
    void theSameWordGivesTheSameCodes();
    void typedCodesWithABadOneAreRefused();
    void aClassWordIsAskedFor();
    void nothingIsCutAndNoCodeIsSplit();
    void aLongEntryGoesOnOverPages();
    void theLessonsExercise();
    void anUnwritableSheetIsToldAndLeavesNoFile();

private:
    // Answer sheet… through its dialog and the PDF file dialog; true when the
    // file was written.
    bool writeThroughTheMenu(const std::function<void(AnswerSheetDialog*)>& choose, const QString& path);

    // One folder for all the slots. Each sheet needs a file name of its own, as a file left by an
    // earlier slot would pass for one just written or spoil a check that none was. No name may
    // contain "sheet", which the last test looks for.
    QTemporaryDir m_dir;
};

bool TestAnswerSheet::writeThroughTheMenu(const std::function<void(AnswerSheetDialog*)>& choose, const QString& path)
{
    bool asked = false;
    // The answers are nested: the one for the file dialog is registered inside the first, before
    // Ok is pressed, since the file dialog comes up as a result of that press.
    AnswerNextModal<AnswerSheetDialog>([&](AnswerSheetDialog* dialog) {
        choose(dialog);
        AnswerNextModal<QFileDialog>([&asked, path](QFileDialog* files) {
            // The object name tells that it was the sheet's own file dialog that opened; without
            // it the whole call counts as failed.
            asked = files->objectName() == QLatin1String("AnswerSheetPdfDialog");
            files->selectFile(path);
            // QFileDialog makes accept() protected while QDialog has it public, hence the cast;
            // the call is virtual and still runs the file dialog's own version.
            static_cast<QDialog*>(files)->accept();
        });
        dialog->buttons->button(QDialogButtonBox::Ok)->click();
    });
    form->mnuanswersheet->trigger();
    // Both flags are read after trigger() has returned, when the dialogs have been answered.
    return asked && QFileInfo::exists(path);
}

void TestAnswerSheet::theTeachersItemsEndThePracticeMenu()
{
    QCOMPARE(form->mnupractice->title(), QStringLiteral("P&ractice"));
    const QList<QAction*> bar = form->menuBar()->actions();
    // Practice stands directly after View in the menu bar.
    QCOMPARE(bar.indexOf(form->mnupractice->menuAction()), bar.indexOf(form->mnuview->menuAction()) + 1);
    const QList<QAction*> items = form->mnupractice->actions();
    // At least four items, so that the index of the separator before the last three cannot be
    // negative.
    QVERIFY(items.size() >= 4);
    QVERIFY(items[items.size() - 4]->isSeparator());
    QCOMPARE(items.mid(items.size() - 3), (QList<QAction*>{form->mnuanswersheet, form->mnugrade, form->mnulessonexercise}));
    QCOMPARE(form->mnuanswersheet->text(), QStringLiteral("&Answer sheet\u2026"));
    QCOMPARE(form->mnugrade->text(), QStringLiteral("&Grade a result\u2026"));
    QCOMPARE(form->mnulessonexercise->text(), QStringLiteral("Exercise of the &lesson\u2026"));
}

void TestAnswerSheet::classSheetAgreesWithASecondComputation()
{
    const QString path = m_dir.filePath(QStringLiteral("7b maths.pdf"));
    // The word has a blank in it, which must come through in the title and in the file name.
    QVERIFY(writeThroughTheMenu([](AnswerSheetDialog* d) { ChooseClass(d, QStringLiteral("7b maths")); }, path));
    const QString text = SheetText(path);
    QVERIFY(text.startsWith(QStringLiteral("Answer sheet: 7b maths")));
    const auto entries = Entries(text);
    QCOMPARE(entries.size(), std::size_t(ClassSheetCodeCount));
    std::set<QString> codes;
    // For each entry the firm is read from the printed captions and the questions are made again
    // from it. A caption that disagrees with its answers therefore fails, even if both came from
    // the same code.
    for (const auto& [codeText, entry] : entries) {
        const QByteArray name = codeText.toLatin1();
        codes.insert(codeText);
        // Which questions a code asks comes from the code; everything the
        // answers stand on comes from what the sheet prints.
        const auto code = ParsePracticeCode(codeText);
        QVERIFY2(code, name);
        const auto generated = GenerateExercise(*code);
        QVERIFY2(generated, name);
        const std::optional<PracticeFirm> firm = PrintedFirm(entry);
        QVERIFY2(firm, name + ": " + entry.toUtf8());
        const auto printed = PrintedQuestions(entry, generated->questions.size());
        // Stops here when an entry could not be read to its end, before the loop indexes both
        // lists.
        QCOMPARE(printed.size(), generated->questions.size());
        for (std::size_t i = 0; i < printed.size(); ++i) {
            // Only the plan, which says what is asked, is taken from the generated exercise; the
            // numbers come from `firm`.
            const auto again = MakeQuestion(*firm, generated->questions[i].plan);
            QVERIFY2(again, name);
            // The expected text goes through Plain as well, as the printed one has, so that
            // special blanks and spacing do not count as differences.
            QCOMPARE(printed[i].first, Plain(again->text));
            QCOMPARE(printed[i].second, Plain(AnswerText(*again)));
        }
    }
    // The set keeps one of each code, so a code given twice on the sheet would make it smaller.
    QCOMPARE(codes.size(), std::size_t(ClassSheetCodeCount));
}

void TestAnswerSheet::theSameWordGivesTheSameCodes()
{
    // Writes a sheet for the word and gives its codes in order, or an empty list when no file was
    // written. The size checks below keep two empty lists from passing as equal.
    const auto codesOf = [this](const QString& word, const QString& file) {
        QStringList codes;
        const QString path = m_dir.filePath(file);
        if (writeThroughTheMenu([word](AnswerSheetDialog* d) { ChooseClass(d, word); }, path))
            for (const auto& entry : Entries(SheetText(path)))
                codes << entry.first;
        return codes;
    };
    const QStringList first = codesOf(QStringLiteral("7b maths"), QStringLiteral("first.pdf"));
    QCOMPARE(first.size(), ClassSheetCodeCount);
    QCOMPARE(codesOf(QStringLiteral("7b maths"), QStringLiteral("second.pdf")), first);
    // The codes fixed for this word on every machine begin so.
    QCOMPARE(first.mid(0, 2), (QStringList{"23AJQG", "2JYTQN"}));
    const QStringList other = codesOf(QStringLiteral("7c maths"), QStringLiteral("other.pdf"));
    QCOMPARE(other.size(), ClassSheetCodeCount);
    QVERIFY(other != first);
}

void TestAnswerSheet::typedCodesWithABadOneAreRefused()
{
    const QString path = m_dir.filePath(QStringLiteral("typed.pdf"));
    // 2JYTQX is 2JYTQN with its check symbol mistyped.
    auto message = std::make_shared<MessageRecord>();
    bool stayedOpen = false;
    AnswerNextModal<AnswerSheetDialog>([&](AnswerSheetDialog* dialog) {
        ChooseCodes(dialog, QStringLiteral("23AJQG\n2JYTQX, 22EV99"));
        // Registered just before Ok, which brings the message up, so that it is not left waiting
        // for an answer.
        message = AcceptNextMessage();
        dialog->buttons->button(QDialogButtonBox::Ok)->click();
        // Read after the message has been answered: the dialog must still be there for the code to
        // be put right. The reject() then closes it, which lets trigger() return.
        stayedOpen = dialog->isVisible();
        dialog->reject();
    });
    form->mnuanswersheet->trigger();
    QVERIFY(message->seen);
    QVERIFY2(message->text.contains(QStringLiteral("\"2JYTQX\"")), qPrintable(message->text));
    QVERIFY(stayedOpen);
    QVERIFY(!QFileInfo::exists(path));

    // Put right, the sheet has those codes, in the order typed.
    QVERIFY(writeThroughTheMenu([](AnswerSheetDialog* d) { ChooseCodes(d, QStringLiteral("23AJQG\n2JYTQN, 22EV99")); },
                                path));
    QStringList codes;
    for (const auto& entry : Entries(SheetText(path)))
        codes << entry.first;
    // A line break and a comma both part the codes, and the sheet keeps the order typed, not a
    // sorted one.
    QCOMPARE(codes, (QStringList{"23AJQG", "2JYTQN", "22EV99"}));
}

void TestAnswerSheet::aClassWordIsAskedFor()
{
    const MessageCatcher messages;
    bool stayedOpen = false;
    AnswerNextModal<AnswerSheetDialog>([&stayedOpen](AnswerSheetDialog* dialog) {
        // Three blanks count as no word at all.
        ChooseClass(dialog, QStringLiteral("   "));
        dialog->buttons->button(QDialogButtonBox::Ok)->click();
        stayedOpen = dialog->isVisible();
        dialog->reject();
    });
    form->mnuanswersheet->trigger();
    QCOMPARE(messages.count, 1);
    // value(0) gives an empty text when nothing was said, where an index would be out of range.
    QVERIFY2(messages.said.value(0).contains(QStringLiteral("class word")), qPrintable(messages.said.value(0)));
    QVERIFY(stayedOpen);
}

void TestAnswerSheet::nothingIsCutAndNoCodeIsSplit()
{
    // A class word longer than the title's line beside the date.
    const QString word = QStringLiteral("8a economics, the Tuesday afternoon group of the second term, 2026 to 2027");
    const QString path = m_dir.filePath(QStringLiteral("class.pdf"));
    QVERIFY(writeThroughTheMenu([word](AnswerSheetDialog* d) { ChooseClass(d, word); }, path));
    // The title must hold the word to its end; Plain has made one line of it if it was wrapped.
    QVERIFY(SheetText(path).startsWith(QStringLiteral("Answer sheet: ") + word));
    const int pages = PdfPages(path);
    QVERIFY(pages > 1);
    const QSizeF size = PageSize(path);
    QVERIFY(size.isValid());
    // The page less the margin on each side, in points, the unit that the word boxes are compared
    // in.
    const QRectF area = QRectF(QPointF(0, 0), size).adjusted(MarginPoints, MarginPoints, -MarginPoints, -MarginPoints);
    const QStringList pageTexts = PageTexts(path);
    // The texts are used by page number below. A page without text would be missing from the list
    // and shift those after it.
    QCOMPARE(pageTexts.size(), pages);
    int entries = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString text = Plain(pageTexts[page - 1]);
        QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)), qPrintable(text));
        // Every code on a page has all its eight answers there.
        const qsizetype codes = text.count(QRegularExpression(QStringLiteral("Code [2-9A-Z]{6} ")));
        QVERIFY(codes > 0);
        // An entry cut by a page end would leave one page with too few answers and the next with
        // too many.
        QCOMPARE(text.count(QStringLiteral("Answer: ")), codes * ExerciseQuestionCount);
        entries += int(codes);
        // Each word within the printable area...
        for (const PdfWord& word : PdfWords(path, page))
            QVERIFY2(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box),
                     qPrintable(QStringLiteral("page %1: %2").arg(page).arg(word.text)));
        // ...and nothing drawn in the margins, as a printer would cut it.
        const int dpi = 60;
        // 60 dots an inch make a pixel 1.2 points wide, so the margin of 42.5 points is about 35
        // pixels.
        const QImage image = PdfPageImage(path, page, dpi);
        QVERIFY(!image.isNull());
        const double scale = dpi / 72.0;
        // Rounded outwards and widened by a pixel, so that a blurred edge of something just inside
        // the area is not taken for ink in the margin.
        const QRect inside = QRectF(area.topLeft() * scale, area.bottomRight() * scale).toAlignedRect().adjusted(-1, -1, 1, 1);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!inside.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255))
                    QFAIL(qPrintable(QStringLiteral("page %1: ink at %2, %3 in the margin").arg(page).arg(x).arg(y)));
    }
    // Added up over the pages, every code of the class is there, with none lost at a page end.
    QCOMPARE(entries, ClassSheetCodeCount);
}

void TestAnswerSheet::aLongEntryGoesOnOverPages()
{
    // An entry longer than a page is the one that goes on over pages; the
    // entries around it start pages of their own.
    const auto generated = GenerateExercise(ParsePracticeCode(QStringLiteral("22EV99")).value());
    QVERIFY(generated);
    // Built by hand and written directly, as an entry from a code has eight questions and would
    // not fill a page.
    AnswerSheet sheet{QStringLiteral("Answer sheet"), QDate(2026, 12, 19), {}};
    sheet.entries.push_back(AnswerSheetEntryOf(*generated));
    AnswerSheetEntry longOne = AnswerSheetEntryOf(*generated);
    longOne.heading = QStringLiteral("Code 2JYTQN");
    // A copy, because inserting a vector's own range into itself is undefined: the insertion may
    // move the elements being read.
    const std::vector<AnswerSheetEntry::Line> eight = longOne.questions;
    // Six more times eight makes 56 questions with the first eight.
    for (int i = 0; i < 6; ++i)
        longOne.questions.insert(longOne.questions.end(), eight.begin(), eight.end());
    sheet.entries.push_back(longOne);
    sheet.entries.push_back(AnswerSheetEntryOf(*generated));
    const QString path = m_dir.filePath(QStringLiteral("long.pdf"));
    QVERIFY(form->writeAnswerSheet(path, sheet));
    const QStringList pages = PageTexts(path);
    QVERIFY(pages.size() >= 3);
    QVERIFY(Plain(pages[0]).contains(QStringLiteral("Code 22EV99")));
    // The long entry starts on page 2 although the short one before it leaves room on page 1.
    QVERIFY(Plain(pages[1]).contains(QStringLiteral("Code 2JYTQN")));
    QVERIFY(Plain(pages.last()).contains(QStringLiteral("Code 22EV99")));
    QCOMPARE(Plain(pages.join(QLatin1Char(' '))).count(QStringLiteral("Answer: ")), 8 + 56 + 8);
    // Every line of the long entry is somewhere, in its order.
    const QString text = SheetText(path);
    // Index 1 is the long entry. PrintedQuestions goes on only while the numbers follow each
    // other, so 56 results mean that the numbering runs from 1 to 56 across the pages.
    QCOMPARE(PrintedQuestions(Entries(text)[1].second, 56).size(), std::size_t(56));
}

void TestAnswerSheet::theLessonsExercise()
{
    // Without an exercise, the lesson's choice is greyed out.
    bool enabled = true;
    AnswerNextModal<AnswerSheetDialog>([&enabled](AnswerSheetDialog* dialog) {
        enabled = dialog->lessonButton->isEnabled();
        dialog->reject();
    });
    form->mnuanswersheet->trigger();
    QVERIFY(!enabled);

    // One question at a given quantity and one that needs none.
    const std::vector<QuestionPlan> plans{
        {.kind = QuestionKind::ValueAt, .measure = PracticeMeasure::AverageCost, .quantity = 10},
        {.kind = QuestionKind::BreakEvenPrice},
    };
    form->document()->setExercise(LessonExercise{std::nullopt, plans});
    const QString path = m_dir.filePath(QStringLiteral("lesson.pdf"));
    QVERIFY(writeThroughTheMenu(
        [&enabled](AnswerSheetDialog* d) {
            // Taken again now that the lesson has an exercise; before, the first dialog had left
            // it false.
            enabled = d->lessonButton->isEnabled();
            d->lessonButton->setChecked(true);
        },
        path));
    QVERIFY(enabled);
    const QString text = SheetText(path);
    // The captions follow straight after the heading, with the starting firm's numbers.
    QVERIFY2(text.contains(QStringLiteral("The lesson's exercise Fixed costs = 1*500 Cost of using X = q*4*5")),
             qPrintable(text));
    // The same plans on the lesson's firm, computed here apart from the sheet, give the texts to
    // look for.
    const auto exercise = MakeExercise(FirmOfLesson(form->lesson()), plans);
    QVERIFY(exercise);
    // The question and the answer are put in by one arg() call, so a percent sign with a digit
    // inside the question could not be taken for a place to fill.
    for (std::size_t i = 0; i < plans.size(); ++i)
        QVERIFY2(text.contains(QStringLiteral("%1. %2 Answer: %3")
                                   .arg(i + 1)
                                   .arg(Plain(exercise->questions[i].text), Plain(AnswerText(exercise->questions[i])))),
                 qPrintable(text));
}

void TestAnswerSheet::anUnwritableSheetIsToldAndLeavesNoFile()
{
    // The choice is made by hand, without the dialog, so that only the writing can fail.
    AnswerSheetChoice choice;
    choice.source = AnswerSheetChoice::Source::TypedCodes;
    choice.codes = {ParsePracticeCode(QStringLiteral("22EV99")).value()};
    const auto sheet = form->answerSheetOf(choice);
    QVERIFY(sheet);
    // The folder does not exist, so no file can be made there.
    const QString path = m_dir.filePath(QStringLiteral("missing folder/sheet.pdf"));
    // Registered before the write, which shows its message before it returns false.
    const auto message = AcceptNextMessage();
    QVERIFY(!form->writeAnswerSheet(path, *sheet));
    QVERIFY(message->seen);
    QVERIFY2(message->text.contains(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())), qPrintable(message->text));
    QVERIFY(!QFileInfo::exists(path));
    // Hidden files are listed too, so a partly written or temporary file left in the folder above
    // would be found by its name.
    QVERIFY(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("sheet")).isEmpty());
}

QTEST_MAIN(TestAnswerSheet)
#include "tst_answer_sheet.moc"
