// While a practice question is open, the charts do not give its answer away:
// no key point, no value of the profit's rectangle, in what is drawn or told.

#include "chart_reading.h"
#include "main_window_test.h"
#include "pdf_reading.h"
#include "practice_driving.h"
#include "starting_lesson.h"
#include "model/number_text.h"
#include "model/practice_check.h"
#include "model/practice_code.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/charts/key_point_marks.h"
#include "ui/charts/class_texts.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace tallivo;
using namespace tallivo::testing;

Q_DECLARE_METATYPE(tallivo::QuestionKind)
Q_DECLARE_METATYPE(tallivo::ChartKind)

namespace {

// The first code whose exercise asks a question of this kind, and the place of
// that question in it.
std::pair<QString, int> CodeAsking(QuestionKind kind)
{
    for (std::uint64_t n = 0; n < 500; ++n) {
        const PracticeCode code = PracticeCodeFromNumber(n);
        const auto exercise = GenerateExercise(code);
        if (!exercise)
            continue;
        const auto& questions = exercise->questions;
        const auto found = std::find_if(questions.begin(), questions.end(),
                                        [kind](const Question& question) { return question.plan.kind == kind; });
        if (found != questions.end())
            return {PracticeCodeText(code), int(found - questions.begin())};
    }
    return {};
}

// The chart drawn, with its overlay, by this painter.
QImage Render(const ChartPainter& painter, const ChartOverlay& overlay, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter on(&image);
    painter.paint(on);
    painter.paintOverlay(on, overlay);
    return image;
}

// The same chart with its key points, as the lesson outside practice draws it.
ChartPainter WithKeyPoints(const CostChart* chart)
{
    ChartScene scene = chart->scene();
    scene.marks = KeyPointMarks(*scene.calculation, scene.kind);
    return ChartPainter(scene, chart->painter().look(), chart->size());
}

bool HasLabel(const std::vector<ChartLabel>& labels, ChartLabel::Kind kind)
{
    return std::any_of(labels.begin(), labels.end(), [kind](const ChartLabel& label) { return label.kind == kind; });
}

} // namespace

class TestHiddenAnswers : public MainWindowTest {
    Q_OBJECT

private slots:
    void theKeyPointsStayOffWhileAsked_data();
    void theKeyPointsStayOffWhileAsked();
    void theProfitsValueStaysOffWhileAsked();
    void theDecisionStaysOffWhileAsked();
    void theHandoutsTableAddsNoKeyPointWhileAsked();
    void theNextQuestionsChartsNeverShowItsAnswer();

private:
    PracticeSession* session() const { return form->practice(); }
    // Enters the code and passes the questions before `index` by their solutions.
    void askQuestion(const QString& code, int index);
    // What answers the question shows nowhere on `chart`.
    void verifyHidden(CostChart* chart);
    // The words of the handout of the window as it stands, on one line.
    QString HandoutText();
    QTemporaryDir m_folder;
};

void TestHiddenAnswers::askQuestion(const QString& code, int index)
{
    EnterCode(*form, code);
    QVERIFY(session()->active());
    for (int i = 0; i < index; ++i) {
        form->mnusolution->trigger();
        form->mnunext->trigger();
    }
    QCOMPARE(session()->questionIndex(), index);
}

QString TestHiddenAnswers::HandoutText()
{
    const QString path = m_folder.filePath("handout.pdf");
    if (!form->exportHandout(path))
        return {};
    return Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).simplified();
}

void TestHiddenAnswers::verifyHidden(CostChart* chart)
{
    const auto& calculation = *chart->scene().calculation;
    const std::vector<ChartMark> keyPoints = KeyPointMarks(calculation, chart->kind());
    QVERIFY(!keyPoints.empty());
    QVERIFY(form->Charts->answersHidden());
    // No label box of a key point: the same chart outside practice has one.
    QVERIFY(!HasLabel(chart->painter().labels(chart->overlay()), ChartLabel::Kind::Mark));
    const ChartPainter reference = WithKeyPoints(chart);
    QVERIFY(HasLabel(reference.labels(chart->overlay()), ChartLabel::Kind::Mark));
    // No dot: where the reference draws one, the chart draws what lies under it.
    const QImage shown = Render(chart->painter(), chart->overlay(), chart->size());
    const QImage marked = Render(reference, chart->overlay(), chart->size());
    for (const ChartMark& mark : keyPoints) {
        const auto value = ValueAt(calculation.tables, mark.series, mark.q);
        QVERIFY(value);
        const QPoint at = PixelOf(reference.mapping(), mark.q, *value);
        const int r = int(reference.dotRadius() * 1.3) + 1;
        int differing = 0;
        for (int y = at.y() - r; y <= at.y() + r; ++y)
            for (int x = at.x() - r; x <= at.x() + r; ++x)
                if (shown.rect().contains(x, y) && shown.pixel(x, y) != marked.pixel(x, y))
                    ++differing;
        QVERIFY2(differing > 0, qPrintable(QString("a key point's dot at q = %1").arg(mark.q)));
    }
    QVERIFY(chart->scene().marks.empty());
    // Nor in words, to a screen reader or on a page.
    for (const QString& text : KeyPointTexts(calculation))
        for (const CostChart* each : {form->MSChart1, form->MSChart2, form->MSChart3})
            QVERIFY2(!each->accessibleDescription().contains(text), qPrintable(text));
    QVERIFY(form->Charts->findings().isEmpty());
}

void TestHiddenAnswers::theKeyPointsStayOffWhileAsked_data()
{
    QTest::addColumn<QuestionKind>("kind");
    QTest::addColumn<int>("chart");
    QTest::newRow("best quantity, on the profit chart") << QuestionKind::BestQuantity << 3;
    QTest::newRow("lowest average cost, on the middle chart") << QuestionKind::LowestAverageCost << 2;
}

void TestHiddenAnswers::theKeyPointsStayOffWhileAsked()
{
    QFETCH(QuestionKind, kind);
    QFETCH(int, chart);
    CostChart* asked = chart == 2 ? form->MSChart2 : form->MSChart3;
    // A lesson open before practising, with its key points on both charts.
    Lesson lesson = ClassFirmLesson(40);
    lesson.demandAndProfit = true;
    const QString file = m_folder.filePath("firm.tallivo");
    QVERIFY(WriteLessonFile(file, lesson));
    QVERIFY(form->openLesson(file));
    const std::vector<ChartMark> middleBefore = form->MSChart2->scene().marks;
    const std::vector<ChartMark> profitBefore = form->MSChart3->scene().marks;
    QVERIFY(!middleBefore.empty());
    QVERIFY(!profitBefore.empty());
    const QString descriptionBefore = form->MSChart2->accessibleDescription();

    const auto [code, index] = CodeAsking(kind);
    QVERIFY(!code.isEmpty());
    askQuestion(code, index);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(session()->question()->plan.kind, kind);
    verifyHidden(asked);
    if (QTest::currentTestFailed())
        return;
    // A handout printed now keeps them to itself too.
    const QString printed = HandoutText();
    QVERIFY(!printed.isEmpty());
    const auto& question = *asked->scene().calculation;
    for (const QString& finding : Findings(question, form->document()->view(), form->Charts->profitShown()))
        QVERIFY2(!printed.contains(finding.simplified()), qPrintable(finding));

    // The right answer, they are back.
    Type(form->Quiz->answerField, RightText(*session()->question()));
    form->mnucheck->trigger();
    QVERIFY(IsDone(session()->stage()));
    QVERIFY(!form->Charts->answersHidden());
    const auto& calculation = *asked->scene().calculation;
    QCOMPARE(asked->scene().marks, KeyPointMarks(calculation, asked->kind()));
    QVERIFY(HasLabel(asked->painter().labels(asked->overlay()), ChartLabel::Kind::Mark));
    QVERIFY(asked->accessibleDescription().contains(KeyPointTexts(calculation).front()));
    QVERIFY(!form->Charts->findings().isEmpty());
    QVERIFY(HandoutText().contains(form->Charts->findings().front().simplified()));

    // Asked afresh, hidden again; the solution shown, they are back.
    askQuestion(code, index);
    if (QTest::currentTestFailed())
        return;
    verifyHidden(asked);
    if (QTest::currentTestFailed())
        return;
    form->mnusolution->trigger();
    QVERIFY(!form->Charts->answersHidden());
    QCOMPARE(asked->scene().marks, KeyPointMarks(*asked->scene().calculation, asked->kind()));
    QVERIFY(HasLabel(asked->painter().labels(asked->overlay()), ChartLabel::Kind::Mark));
    QVERIFY(asked->accessibleDescription().contains(KeyPointTexts(*asked->scene().calculation).front()));

    // Practice stopped, the lesson's charts show them as before.
    askQuestion(code, index);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(form->Charts->answersHidden());
    form->mnustop->trigger();
    QVERIFY(!session()->active());
    QVERIFY(!form->Charts->answersHidden());
    QCOMPARE(form->MSChart2->scene().marks, middleBefore);
    QCOMPARE(form->MSChart3->scene().marks, profitBefore);
    QVERIFY(HasLabel(form->MSChart2->painter().labels(form->MSChart2->overlay()), ChartLabel::Kind::Mark));
    QCOMPARE(form->MSChart2->accessibleDescription(), descriptionBefore);
}

void TestHiddenAnswers::theProfitsValueStaysOffWhileAsked()
{
    const auto [code, index] = CodeAsking(QuestionKind::BestProfit);
    QVERIFY(!code.isEmpty());
    askQuestion(code, index);
    if (QTest::currentTestFailed())
        return;
    CostChart* middle = form->MSChart2;
    const auto& calculation = *middle->scene().calculation;
    const auto& highest = calculation.keyPoints.highestProfit;
    QVERIFY(highest);
    // The marker at the best quantity: the rectangle is the student's to
    // read, its caption's value is the answer.
    form->document()->setMarker(highest->q);
    QVERIFY(form->Charts->answersHidden());
    QVERIFY(middle->overlay().shade);
    QVERIFY(middle->overlay().shade->label.isEmpty());
    QVERIFY(!HasLabel(middle->painter().labels(middle->overlay()), ChartLabel::Kind::ShadeValue));
    const QString caption = ProfitShadeAt(calculation, highest->q)->label;
    QVERIFY(!middle->accessibleDescription().contains(caption));
    verifyHidden(form->MSChart3);
    if (QTest::currentTestFailed())
        return;
    // Without a marker there is no rectangle: it would stand at the best quantity.
    form->document()->setMarker(std::nullopt);
    QVERIFY(!middle->overlay().shade);

    form->mnusolution->trigger();
    form->document()->setMarker(highest->q);
    QCOMPARE(middle->overlay().shade->label, caption);
    QVERIFY(HasLabel(middle->painter().labels(middle->overlay()), ChartLabel::Kind::ShadeValue));
}

void TestHiddenAnswers::theDecisionStaysOffWhileAsked()
{
    const auto [code, index] = CodeAsking(QuestionKind::ShutdownPrice);
    QVERIFY(!code.isEmpty());
    askQuestion(code, index);
    if (QTest::currentTestFailed())
        return;
    // The question's lesson leaves the decision off; the student turns it on.
    QVERIFY(!form->document()->view().shortRunDecision);
    form->Charts->decisionAction->trigger();
    QVERIFY(form->document()->view().shortRunDecision);
    CostChart* middle = form->MSChart2;
    const auto& calculation = *middle->scene().calculation;
    QVERIFY(calculation.shortRun);
    QVERIFY(!middle->scene().decision);
    QVERIFY(middle->painter().decisionLabelBoxes(middle->overlay()).empty());
    QVERIFY(!HasLabel(middle->painter().labels(middle->overlay()), ChartLabel::Kind::PriceLine));
    QVERIFY(!form->Charts->verdictLine->isVisible());
    for (const PriceLine& line : ShortRunPriceLines(calculation))
        QVERIFY2(!middle->accessibleDescription().contains(line.label), qPrintable(line.label));
    QVERIFY(form->Charts->findings().isEmpty());

    form->mnusolution->trigger();
    QVERIFY(middle->scene().decision);
    QVERIFY(HasLabel(middle->painter().labels(middle->overlay()), ChartLabel::Kind::PriceLine));
    QVERIFY(form->Charts->verdictLine->isVisible());
    QVERIFY(middle->accessibleDescription().contains(ShortRunPriceLines(calculation).front().label));
}

void TestHiddenAnswers::theHandoutsTableAddsNoKeyPointWhileAsked()
{
    const auto [code, index] = CodeAsking(QuestionKind::LowestAverageCost);
    QVERIFY(!code.isEmpty());
    askQuestion(code, index);
    if (QTest::currentTestFailed())
        return;
    // A capacity whose table is sampled: rows between the evenly spaced
    // ones would stand at the answers.
    form->document()->setCapacity(1000);
    QVERIFY(form->document()->calculate());
    QVERIFY(form->Charts->answersHidden());
    const auto& calculation = *form->MSChart2->scene().calculation;
    QCOMPARE(calculation.capacity(), 1000);
    const auto& lowest = calculation.keyPoints.lowestAverageCost;
    QVERIFY(lowest);
    const auto sampled = [](int q) { return q == 1000 || q % 20 == 0; };
    QVERIFY2(!sampled(lowest->q), qPrintable(QString::number(lowest->q)));
    // As the page text reads it: a group separator that is a space turns plain.
    const QString heading =
        QStringLiteral("The table: 50 evenly spaced quantities from 0 to %1").arg(GroupedInteger(1000)).simplified();
    QString printed = HandoutText();
    QVERIFY2(printed.contains(heading), qPrintable(printed.right(2000)));
    QVERIFY(!printed.contains(QStringLiteral("key points")));
    const QString row = QStringLiteral(" %1 ").arg(lowest->q);
    QVERIFY2(!printed.contains(row), qPrintable(row));

    form->mnusolution->trigger();
    QVERIFY(!form->Charts->answersHidden());
    printed = HandoutText();
    QVERIFY(printed.contains(heading + QStringLiteral(", and the quantities of the key points")));
    QVERIFY2(printed.contains(row), qPrintable(row));
}

void TestHiddenAnswers::theNextQuestionsChartsNeverShowItsAnswer()
{
    const auto [code, index] = CodeAsking(QuestionKind::LowestAverageCost);
    QVERIFY(!code.isEmpty());
    askQuestion(code, std::max(1, index));
    if (QTest::currentTestFailed())
        return;
    form->mnusolution->trigger();
    QVERIFY(!form->Charts->answersHidden());
    // Whenever the next question's calculation reaches the charts, and the
    // descriptions a screen reader hears, the answers are kept already.
    std::vector<bool> hiddenWhenShown;
    const auto connection = connect(form->document(), &LessonDocument::calculationChanged, this,
                                    [this, &hiddenWhenShown] { hiddenWhenShown.push_back(form->Charts->answersHidden()); });
    form->mnunext->trigger();
    disconnect(connection);
    QVERIFY(session()->question());
    QVERIFY(!hiddenWhenShown.empty());
    QVERIFY(std::all_of(hiddenWhenShown.begin(), hiddenWhenShown.end(), [](bool hidden) { return hidden; }));
    for (const QString& text : KeyPointTexts(*form->MSChart2->scene().calculation))
        QVERIFY2(!form->MSChart2->accessibleDescription().contains(text), qPrintable(text));
}

QTEST_MAIN(TestHiddenAnswers)
#include "tst_hidden_answers.moc"
