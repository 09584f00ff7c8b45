// Every window, menu and dialog of the program, and the charts and the
// handout, in a made-up language (every text bracketed, 40 % longer and
// accented) on a projector's screen of 1280 × 720: no text in plain English,
// nothing cut, nothing on top of anything. Then in German, French and
// Spanish: nothing the translation lacks, and each menu's access keys its own.
// German leaves a picture of the main window with the decision.

#include "chart_reading.h"
#include "form_driving.h"
#include "locale_run.h"
#include "modal_answer.h"
#include "pdf_reading.h"
#include "practice_driving.h"
#include "pseudo_language.h"
#include "starting_lesson.h"
#include "starting_values.h"

#include "model/practice_check.h"
#include "model/practice_code.h"
#include "model/practice_exercise.h"
#include "model/practice_result.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/common/design_scale.h"
#include "ui/common/language.h"
#include "ui/common/settings.h"
#include "ui/main/answer_sheet.h"
#include "ui/main/answer_sheet_dialog.h"
#include "ui/main/form1.h"
#include "ui/main/note_bar.h"
#include "ui/sequence/design_canvas.h"
#include "ui/sequence/sequence_windows.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableView>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// The firm of the class with a constant price, its profit and the decision
// shown, the marker pinned, and a note.
Lesson DecisionLesson()
{
    Lesson lesson = StartingLesson();
    for (const auto& [field, text] : ClassFirmCosts)
        lesson.texts[field] = QString::fromLatin1(text);
    lesson.texts[Field::ConstantPrice] = QStringLiteral("60");
    lesson.demandAndProfit = true;
    lesson.capacity = 30;
    lesson.view = {true, false, true, true, true};
    lesson.markerQuantity = 12;
    lesson.note = QStringLiteral("1 2 3");
    return lesson;
}

// A widget's rectangle in its window's coordinates, as much of it as its
// parents leave in sight (a scrolled area shows only part of what it holds).
QRect RectInWindow(const QWidget* widget)
{
    QRect rect(widget->mapTo(widget->window(), QPoint()), widget->size());
    for (const QWidget* parent = widget->parentWidget(); parent && !parent->isWindow(); parent = parent->parentWidget())
        rect &= QRect(parent->mapTo(parent->window(), QPoint()), parent->size());
    return rect;
}

bool IsAncestor(const QWidget* ancestor, const QWidget* widget)
{
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (parent == ancestor)
            return true;
    return false;
}

// Whether a widget lies in a scrolled area, which shows part of what it holds by design.
bool IsScrolled(const QWidget* widget)
{
    for (const QWidget* parent = widget->parentWidget(); parent && !parent->isWindow(); parent = parent->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(parent))
            return true;
    return false;
}

// Whether a button shows its whole text: a push button at least as wide as
// its text and frame need, a check box or an option at least as wide as its
// box or circle and its text.
bool ButtonTextWhole(QAbstractButton* button)
{
    return button->width() + 1 >= button->sizeHint().width();
}

// A label's text as it is drawn: with a buddy, its access key is underlined,
// not written with its "&".
QString ReadText(const QLabel* label)
{
    const QString text = ShownText(label);
    if (!label->buddy())
        return text;
    QString drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        drawn += text[i];
    }
    return drawn;
}

QString Name(const QWidget* widget)
{
    return QStringLiteral("%1 (%2)").arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()));
}

// What of a window's texts is cut or lies on another: a caption wider than
// its label or taller than it when it wraps, a button's text wider than its
// room, a group's title wider than the group; two texts that meet; a chart's
// label beyond its chart or on another label.
QStringList CutOrCovered(QWidget* window)
{
    QStringList faults;
    QList<QWidget*> texts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || RectInWindow(widget).isEmpty())
            continue;
        const QFontMetrics metrics(widget->font());
        if (auto* label = qobject_cast<QLabel*>(widget); label && !ShownText(label).trimmed().isEmpty()) {
            texts << label;
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height() + 1)
                    faults << QStringLiteral("%1 wraps to %2 px in %3 px: %4")
                                  .arg(Name(label))
                                  .arg(label->heightForWidth(label->width()))
                                  .arg(label->height())
                                  .arg(ShownText(label));
            } else {
                for (const QString& line : ReadText(label).split(QLatin1Char('\n')))
                    if (metrics.horizontalAdvance(line) > room.width() + 1)
                        faults << QStringLiteral("%1 is %2 px wide in %3 px: %4")
                                      .arg(Name(label))
                                      .arg(metrics.horizontalAdvance(line))
                                      .arg(room.width())
                                      .arg(line);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty()) {
            texts << button;
            if (!ButtonTextWhole(button))
                faults << QStringLiteral("%1 is %2 px wide, its text needs %3 px: %4")
                              .arg(Name(button))
                              .arg(button->width())
                              .arg(button->sizeHint().width())
                              .arg(button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty()) {
            if (metrics.horizontalAdvance(group->title()) > group->width())
                faults << QStringLiteral("%1's title is wider than it: %2").arg(Name(group), group->title());
        } else if (qobject_cast<QLineEdit*>(widget)) {
            texts << widget;
        }
        // A window too small for what it holds squeezes or covers it: what
        // does not scroll is wholly in its window.
        if (!texts.isEmpty() && texts.back() == widget && !IsScrolled(widget)) {
            const QRect whole(widget->mapTo(window, QPoint()), widget->size());
            if ((RectInWindow(widget) & window->rect()) != whole)
                faults << QStringLiteral("%1 is cut by its window").arg(Name(widget));
        }
        if (auto* chart = qobject_cast<CostChart*>(widget)) {
            const QRectF whole(QPointF(), chart->size());
            std::vector<ChartLabel> labels = chart->painter().labels(chart->overlay());
            for (std::size_t i = 0; i < labels.size(); ++i) {
                if (!labels[i].box)
                    continue;
                if (!whole.contains(*labels[i].box))
                    faults << QStringLiteral("%1's label leaves the chart: %2").arg(Name(chart), labels[i].text);
                for (std::size_t j = i + 1; j < labels.size(); ++j) {
                    const QRectF both = labels[j].box ? labels[i].box->intersected(*labels[j].box) : QRectF();
                    if (both.width() > 0.5 && both.height() > 0.5)
                        faults << QStringLiteral("%1's labels meet: %2 and %3").arg(Name(chart), labels[i].text, labels[j].text);
                }
            }
        }
    }
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            if (IsAncestor(texts[i], texts[j]) || IsAncestor(texts[j], texts[i]))
                continue;
            const QRect both = RectInWindow(texts[i]) & RectInWindow(texts[j]);
            if (both.width() > 1 && both.height() > 1)
                faults << QStringLiteral("%1 and %2 meet").arg(Name(texts[i]), Name(texts[j]));
        }
    return faults;
}

// The texts of a chart that it draws: the labels in its margins and plot.
QList<SeenText> ChartTexts(QWidget* window)
{
    QList<SeenText> seen;
    for (auto* chart : window->findChildren<CostChart*>())
        if (chart->isVisibleTo(window))
            for (const ChartLabel& label : chart->painter().labels(chart->overlay()))
                seen.append({chart->objectName() + QStringLiteral(" drawn"), label.text});
    return seen;
}

// The texts a window lists rather than labels: a dock's title, a text
// view's text, a list's and a drop-down's items, a table's headers.
QList<SeenText> ListedTexts(QWidget* window)
{
    QList<SeenText> seen;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const QString where = widget->objectName();
        if (auto* dock = qobject_cast<QDockWidget*>(widget))
            seen.append({where + QStringLiteral(" title"), dock->windowTitle()});
        else if (auto* view = qobject_cast<QPlainTextEdit*>(widget))
            seen.append({where + QStringLiteral(" text"), view->toPlainText()});
        else if (auto* box = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < box->count(); ++i)
                seen.append({where + QStringLiteral(" item"), box->itemText(i)});
        else if (auto* list = qobject_cast<QListWidget*>(widget))
            for (int i = 0; i < list->count(); ++i)
                seen.append({where + QStringLiteral(" item"), list->item(i)->text()});
        else if (auto* table = qobject_cast<QTableView*>(widget); table && table->model()) {
            const QAbstractItemModel* model = table->model();
            for (int column = 0; column < model->columnCount(); ++column)
                seen.append({where + QStringLiteral(" header"), model->headerData(column, Qt::Horizontal).toString()});
            for (int row = 0; row < model->rowCount(); ++row)
                seen.append({where + QStringLiteral(" row header"), model->headerData(row, Qt::Vertical).toString()});
        }
    }
    seen.removeIf([](const SeenText& text) { return text.text.trimmed().isEmpty(); });
    return seen;
}

// A table's headers each wider than its column or taller than its header.
QStringList CutHeaders(QWidget* window)
{
    QStringList faults;
    for (auto* table : window->findChildren<QTableView*>()) {
        if (!table->isVisibleTo(window) || !table->model())
            continue;
        QHeaderView* header = table->horizontalHeader();
        const QFontMetrics metrics(header->font());
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const QString text = table->model()->headerData(column, Qt::Horizontal).toString();
            const QStringList lines = text.split(QLatin1Char('\n'));
            for (const QString& line : lines)
                if (metrics.horizontalAdvance(line) + 2 * margin > header->sectionSize(column) + 1)
                    faults << QStringLiteral("%1's header is %2 px wide in %3 px: %4")
                                  .arg(Name(table))
                                  .arg(metrics.horizontalAdvance(line) + 2 * margin)
                                  .arg(header->sectionSize(column))
                                  .arg(line);
            if (int(lines.size()) * metrics.height() > header->height() + 1)
                faults << QStringLiteral("%1's header is %2 lines in %3 px: %4")
                              .arg(Name(table))
                              .arg(lines.size())
                              .arg(header->height())
                              .arg(text);
        }
    }
    return faults;
}

// The name of a language as it calls itself, which no translation changes.
bool IsLanguageName(const QString& text)
{
    const QString name = QString(text).remove(QLatin1Char('&')).trimmed();
    return std::any_of(Languages.begin(), Languages.end(),
                       [&name](const Language& language) { return name == QString::fromUtf8(language.name); });
}

// Fails with every line of `faults`, each told apart: a long list is not cut short.
void ExpectNone(const QStringList& faults, const char* what)
{
    for (const QString& fault : faults)
        qWarning("%s: %s", what, qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 %2 (each told above)").arg(faults.size()).arg(what)));
}

// Access keys that two items of one menu share.
QStringList SharedAccessKeys(const QList<QAction*>& actions, const QString& menu)
{
    QStringList faults;
    QMap<QChar, QString> taken;
    static const QRegularExpression key(QStringLiteral("&([^&])"));
    for (QAction* action : actions) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const auto match = key.match(QString(action->text()).remove(QStringLiteral("&&")));
        if (!match.hasMatch())
            continue;
        const QChar letter = match.captured(1).at(0).toLower();
        if (taken.contains(letter))
            faults << QStringLiteral("%1: %2 shares its key with %3").arg(menu, action->text(), taken[letter]);
        taken[letter] = action->text();
    }
    return faults;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextIsTranslatedAndWhole_data();
    void everyTextIsTranslatedAndWhole();
    void practiceTaxesAndTableAreTranslatedAndWhole_data();
    void practiceTaxesAndTableAreTranslatedAndWhole();
    void desktopLanguageIsTheLocales();
    void languageChosenIsRememberedAndTold_data();
    void languageChosenIsRememberedAndTold();
    void programSpeaksTheLanguageRemembered();
    void englishCountsHaveTheirForms();
    void practiceSpeaksTheLanguage_data();
    void practiceSpeaksTheLanguage();

private:
    void speak(const QString& language);
    // Looks at a window (or a dialog) as it is shown now.
    void look(QWidget* window, const QString& what);
    // Opens a dialog through `open`, looks at it, and closes it.
    void lookAtDialog(const QString& what, const std::function<void()>& open);
    void lookAtHandout(Form1& form);
    void lookAtPdf(const QString& path, const QString& what);
    // Fails with every text seen in plain English or not translated, and
    // every text cut or covered.
    void expectTranslatedAndWhole(const QStringList& unchanged);

    QString m_language;
    QList<SeenText> m_seen;
    QStringList m_faults;
    std::unique_ptr<PseudoTranslator> m_pseudo;
    std::unique_ptr<MissRecorder> m_misses;
    QTemporaryDir m_folder;
};

void TestLanguages::initTestCase()
{
    QVERIFY(RunsInItsLocale());
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 720));
}

void TestLanguages::cleanup()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!window->parentWidget())
            windows << window;
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
    if (m_pseudo)
        QCoreApplication::removeTranslator(m_pseudo.get());
    if (m_misses)
        QCoreApplication::removeTranslator(m_misses.get());
    m_pseudo.reset();
    m_misses.reset();
    RememberLanguage(QStringLiteral("en"));
    SpeakLanguage(QStringLiteral("en"));
}

void TestLanguages::speak(const QString& language)
{
    m_language = language;
    m_seen.clear();
    m_faults.clear();
    QSettings(QStringLiteral("Tallivo"), QStringLiteral("Tallivo")).clear();
    if (language == QLatin1String("pseudo")) {
        // Nothing of the program's own: every text is the made-up language's.
        SpeakLanguage(QString());
        m_pseudo = std::make_unique<PseudoTranslator>();
        QCoreApplication::installTranslator(m_pseudo.get());
    } else {
        // Asked only for what the language's translations do not hold.
        m_misses = std::make_unique<MissRecorder>();
        QCoreApplication::installTranslator(m_misses.get());
        RememberLanguage(language);
        SpeakLanguage(LanguageToSpeak());
    }
}

void TestLanguages::look(QWidget* window, const QString& what)
{
    QList<SeenText> drawn = ChartTexts(window);
    for (auto* picture : window->findChildren<DesignPicture*>())
        for (const QString& line : picture->lines())
            drawn.append({picture->objectName() + QStringLiteral(" lettering"), line});
    drawn += ListedTexts(window);
    for (const SeenText& seen : VisibleTexts(window) + drawn)
        m_seen.append({what + QStringLiteral(": ") + seen.where, seen.text});
    for (const QString& fault : CutOrCovered(window) + CutHeaders(window))
        m_faults << what + QStringLiteral(": ") + fault;
    const QRect screen = window->screen()->availableGeometry();
    if (!screen.contains(window->frameGeometry()) && !screen.contains(window->geometry()))
        m_faults << what + QStringLiteral(": beyond the screen");
}

void TestLanguages::lookAtDialog(const QString& what, const std::function<void()>& open)
{
    bool seen = false;
    AnswerNextModal<QDialog>([this, what, &seen](QDialog* dialog) {
        look(dialog, what);
        seen = true;
        dialog->reject();
    });
    open();
    QTRY_VERIFY2(seen, qPrintable(what));
}

void TestLanguages::lookAtHandout(Form1& form)
{
    const QString path = m_folder.filePath(m_language + QStringLiteral(".pdf"));
    QVERIFY(form.exportHandout(path));
    lookAtPdf(path, QStringLiteral("handout"));
}

void TestLanguages::lookAtPdf(const QString& path, const QString& what)
{
    const int pages = PdfPages(path);
    QVERIFY2(pages >= 1, qPrintable(what));
    for (int page = 1; page <= pages; ++page) {
        QString text;
        for (const PdfWord& word : PdfWords(path, page))
            text += word.text + QLatin1Char(' ');
        m_seen.append({QStringLiteral("%1 page %2").arg(what).arg(page), text});
    }
}

void TestLanguages::everyTextIsTranslatedAndWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"pseudo", "de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestLanguages::everyTextIsTranslatedAndWhole()
{
    QFETCH(QString, language);
    speak(language);
    // What no translation changes: the publisher's address, the files' names
    // (the lesson's is digits), the languages' names, and the handout's date
    // in the made-up language, which the locale writes.
    QStringList unchanged{QStringLiteral("www.velmorant.example"), m_folder.filePath(QStringLiteral("gone.tallivo")),
                          m_folder.path(), QStringLiteral(".tallivo"),
                          QLocale().toString(QDate::currentDate(), QLocale::LongFormat)};
    for (const Language& spoken : Languages)
        unchanged << QString::fromUtf8(spoken.name);

    // The title, the instructions and the farewell, each on the whole screen.
    const std::function<void()> stay = [] {};
    for (QWidget* window : {static_cast<QWidget*>(new Form2(stay)), static_cast<QWidget*>(new Form3(stay)),
                            static_cast<QWidget*>(new Form4(stay))}) {
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(50);
        look(window, QString::fromLatin1(window->metaObject()->className()));
        delete window;
    }

    // The main window with the decision, maximized.
    const QString lessonPath = m_folder.filePath(QStringLiteral("2026.tallivo"));
    QVERIFY(WriteLessonFile(lessonPath, DecisionLesson()));
    auto* form = new Form1;
    ShowMaximized(form, Form1::DesignTwips);
    QVERIFY(form->openLesson(lessonPath));
    QVERIFY(QTest::qWaitForWindowExposed(form));
    Settle();
    QTest::qWait(100);
    Settle();
    look(form, QStringLiteral("Form1"));
    if (language == QLatin1String("de"))
        QVERIFY(form->grab().save(QStringLiteral("main-window-de.png")));

    // Every menu opened, its items whole on the screen and its keys its own.
    m_faults << SharedAccessKeys(form->menuBar()->actions(), QStringLiteral("menu bar"));
    for (QMenu* menu : form->findChildren<QMenu*>()) {
        menu->popup(form->mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        look(menu, QStringLiteral("menu ") + menu->objectName());
        m_faults << SharedAccessKeys(menu->actions(), menu->title());
        menu->hide();
    }

    // Every dialog the window opens.
    lookAtDialog(QStringLiteral("about"), [form] { form->mnuabout->trigger(); });
    lookAtDialog(QStringLiteral("symbols"), [form] { form->mnusymbols->trigger(); });
    lookAtDialog(QStringLiteral("glossary"), [form] { form->mnuglossary->trigger(); });
    lookAtDialog(QStringLiteral("capacity"), [form] { form->mnuquantity->trigger(); });
    lookAtDialog(QStringLiteral("note"), [form] { form->mnunote->trigger(); });
    lookAtDialog(QStringLiteral("open error"),
                 [this, form] { form->openLesson(m_folder.filePath(QStringLiteral("gone.tallivo"))); });
    lookAtDialog(QStringLiteral("save error"), [this, form] { form->saveLesson(m_folder.path()); });
    // Deutsch, or Français while German is spoken: the message then tells it
    // in the language spoken and, after a blank line, in the one chosen.
    const int other = language == QLatin1String("de") ? 3 : 2;
    lookAtDialog(QStringLiteral("language"), [form, other] { form->mnulanguages[other]->trigger(); });
    lookAtDialog(QStringLiteral("economies of scale"), [form] { form->mnueconomies->trigger(); });
    // The example changed the lesson: opening another asks about it first.
    lookAtDialog(QStringLiteral("unsaved changes"), [form, lessonPath] { form->openLesson(lessonPath); });
    lookAtHandout(*form);
    // A calculation that fails tells why, naming the field.
    lookAtDialog(QStringLiteral("calculation failure"), [form] {
        form->Text3->setText(QStringLiteral("-1"));
        form->Command1->click();
    });

    expectTranslatedAndWhole(unchanged);
}

void TestLanguages::practiceTaxesAndTableAreTranslatedAndWhole_data()
{
    everyTextIsTranslatedAndWhole_data();
}

void TestLanguages::practiceTaxesAndTableAreTranslatedAndWhole()
{
    QFETCH(QString, language);
    speak(language);
    // The codes of exercises, the results' and the sheets' files, which no
    // translation changes.
    const QString graded = QStringLiteral("23AJQG");
    const QString resultPath = m_folder.filePath(QStringLiteral("ana.tallivo-result"));
    QStringList unchanged{EveryWayCode,
                          graded,
                          resultPath,
                          QStringLiteral("ana.tallivo-result"),
                          m_folder.path(),
                          QStringLiteral("2026.tallivo"),
                          QLocale().toString(QDate::currentDate(), QLocale::LongFormat)};
    for (const Language& spoken : Languages)
        unchanged << QString::fromUtf8(spoken.name);

    // The decision with the table under the charts; then with taxes on the
    // firm too: the group under the inputs, the verdict's tax sentence and
    // the readout's lines without the taxes; then the taxes alone; then the
    // table shown again over them.
    const QString lessonPath = m_folder.filePath(QStringLiteral("2026.tallivo"));
    QVERIFY(WriteLessonFile(lessonPath, DecisionLesson()));
    auto* form = new Form1;
    ShowMaximized(form, Form1::DesignTwips);
    QVERIFY(form->openLesson(lessonPath));
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Without a window manager, the program gives the window the screen a
    // second after showing it; the dock then grows into that room.
    QTest::qWait(1100);
    // Both shown, the charts keep a plot to read and the table the marker's
    // row and the next.
    const auto lookAtBoth = [this, form](const QString& what) {
        look(form, what);
        for (CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3})
            if (chart->height() < 60)
                m_faults << QStringLiteral("%1: %2 is %3 px high").arg(what, Name(chart)).arg(chart->height());
        auto* table = form->TableDock->findChild<QTableView*>();
        if (table->viewport()->height() < 2 * table->rowHeight(0))
            m_faults << QStringLiteral("%1: the table shows %2 px of rows of %3 px")
                            .arg(what)
                            .arg(table->viewport()->height())
                            .arg(table->rowHeight(0));
    };
    form->mnutable->trigger();
    QVERIFY(form->TableDock->isVisible());
    Settle();
    QTest::qWait(100);
    Settle();
    look(form, QStringLiteral("table"));
    // The dock gives the taxes' group the room it takes.
    form->mnutaxes->trigger();
    form->Text8->setText(QStringLiteral("100"));
    form->Text9->setText(QStringLiteral("5"));
    form->Command1->click();
    Settle();
    QTest::qWait(100);
    Settle();
    lookAtBoth(QStringLiteral("table and taxes"));
    form->mnutable->trigger();
    Settle();
    QTest::qWait(100);
    Settle();
    look(form, QStringLiteral("taxes"));
    form->mnutable->trigger();
    QVERIFY(form->TableDock->isVisible());
    Settle();
    QTest::qWait(100);
    Settle();
    lookAtBoth(QStringLiteral("taxes and table"));
    form->mnutable->trigger();
    form->mnutaxes->trigger();

    // The teacher's dialogs: the lesson's exercise, the answer sheet, a
    // result graded.
    lookAtDialog(QStringLiteral("exercise of the lesson"), [form] { form->mnulessonexercise->trigger(); });
    lookAtDialog(QStringLiteral("answer sheet"), [form] { form->mnuanswersheet->trigger(); });
    const auto exercise = GenerateExercise(ParsePracticeCode(graded).value());
    QVERIFY(exercise);
    std::vector<QuestionRecord> records(exercise->questions.size());
    // Right at once, wrong and then right, wrong twice, the solution asked, not answered.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Question& question = exercise->questions[i];
        GivenAnswer right;
        if (const auto* value = std::get_if<ExactValue>(&question.answer))
            right = TypedAnswer{QString::number(value->toDouble(), 'f', 4).toStdString()};
        else if (const auto* quantities = std::get_if<QuantityAnswer>(&question.answer))
            right = MarkedQuantity{quantities->accepted.front()};
        else
            right = ChosenOption{std::get<ChoiceAnswer>(question.answer).accepted.front()};
        const GivenAnswer wrong = TypedAnswer{"-123456.5"};
        switch (i % 5) {
        case 0: records[i].tries = {right}; break;
        case 1: records[i].tries = {wrong, right}; break;
        case 2: records[i].tries = {wrong, wrong}; break;
        case 3: records[i].solutionAsked = true; break;
        default: break;
        }
    }
    QVERIFY(WritePracticeResultFile(resultPath, ResultOf(*exercise, records)));
    lookAtDialog(QStringLiteral("grading"), [form, resultPath] { form->gradeResult(resultPath); });

    // The answer sheet of two codes, as its PDF reads.
    AnswerSheetChoice choice;
    choice.source = AnswerSheetChoice::Source::TypedCodes;
    choice.codes = {ParsePracticeCode(EveryWayCode).value(), ParsePracticeCode(graded).value()};
    const auto sheet = form->answerSheetOf(choice);
    QVERIFY(sheet);
    const QString sheetPath = m_folder.filePath(m_language + QStringLiteral(" sheet.pdf"));
    QVERIFY(form->writeAnswerSheet(sheetPath, *sheet));
    lookAtPdf(sheetPath, QStringLiteral("answer sheet"));

    // The student's dialogs: a new exercise, a code, and a code that is not one.
    // The fresh code it offers is drawn at random, and no translation changes it.
    bool offered = false;
    AnswerNextModal<NewExerciseDialog>([this, &offered, &unchanged](NewExerciseDialog* dialog) {
        static const QRegularExpression code(QStringLiteral("(?<![^\\s])[0-9A-Z]{6}(?=[.\\s])"));
        unchanged << code.match(dialog->codeText->text()).captured();
        look(dialog, QStringLiteral("new exercise"));
        offered = true;
        dialog->reject();
    });
    form->mnunewexercise->trigger();
    QTRY_VERIFY(offered);
    lookAtDialog(QStringLiteral("enter a code"), [form] { form->mnuentercode->trigger(); });
    bool toldBadCode = false;
    AnswerNextModal<CodeDialog>([this, &toldBadCode](CodeDialog* dialog) {
        QTest::keyClicks(dialog->codeField, QStringLiteral("1"));
        QTest::keyClick(dialog->codeField, Qt::Key_Return);
        toldBadCode = dialog->codeFault->isVisible();
        look(dialog, QStringLiteral("a code that is not one"));
        dialog->reject();
    });
    form->mnuentercode->trigger();
    QTRY_VERIFY(toldBadCode);

    // Each question of the exercise of every way of answering: asked, a
    // wrong answer's hint, the solution told and drawn; then the score.
    EnterCode(*form, EveryWayCode);
    PracticeSession* session = form->practice();
    QVERIFY(session->active());
    QuestionBar* bar = form->Quiz;
    for (int i = 0; !session->finished(); ++i) {
        QVERIFY(i < 8);
        Settle();
        const QString what = QStringLiteral("question %1").arg(i + 1);
        look(form, what);
        if (bar->answerField->isVisible()) {
            bar->answerField->setText(QStringLiteral("99999"));
            bar->checkButton->click();
            Settle();
            look(form, what + QStringLiteral(" hinted"));
        }
        bar->solutionButton->click();
        Settle();
        look(form, what + QStringLiteral(" solved"));
        bar->nextButton->click();
    }
    Settle();
    look(form, QStringLiteral("score"));

    expectTranslatedAndWhole(unchanged);
}

void TestLanguages::expectTranslatedAndWhole(const QStringList& unchanged)
{
    if (m_language == QLatin1String("pseudo")) {
        QStringList english;
        for (const SeenText& seen : m_seen) {
            if (IsLanguageName(seen.text))
                continue;
            const QString spoken = seen.where.startsWith(QLatin1String("language:"))
                ? seen.text.section(QStringLiteral("\n\n"), 0, 0)
                : seen.text;
            const QStringList words = PlainEnglish(spoken, unchanged);
            if (!words.isEmpty())
                english << QStringLiteral("%1: \"%2\" (%3)").arg(seen.where, seen.text, words.join(QLatin1Char(' ')));
        }
        english.removeDuplicates();
        ExpectNone(english, "texts in plain English");
    } else {
        QStringList misses(m_misses->misses.begin(), m_misses->misses.end());
        misses.sort();
        ExpectNone(misses, "texts not translated");
    }
    m_faults.removeDuplicates();
    ExpectNone(m_faults, "texts cut or covered");
}

void TestLanguages::desktopLanguageIsTheLocales()
{
    // The run's locale is the desktop's: C speaks English, German and French their own.
    const QString asked = qEnvironmentVariable("LC_ALL").section(QLatin1Char('_'), 0, 0);
    const QString expected = asked == QLatin1String("de") || asked == QLatin1String("fr") ? asked : QStringLiteral("en");
    QCOMPARE(DesktopLanguage(), expected);
    // Followed while nothing is chosen, and whatever is chosen otherwise.
    QSettings(QStringLiteral("Tallivo"), QStringLiteral("Tallivo")).clear();
    QCOMPARE(LanguageToSpeak(), expected);
    RememberLanguage(QStringLiteral("es"));
    QCOMPARE(LanguageToSpeak(), QStringLiteral("es"));
    RememberLanguage(QStringLiteral("xx"));
    QCOMPARE(LanguageToSpeak(), expected);
}

void TestLanguages::languageChosenIsRememberedAndTold_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("message");
    QTest::newRow("English, spoken already") << 1 << QStringLiteral("en") << QString();
    QTest::newRow("Deutsch") << 2 << QStringLiteral("de")
                             << QStringLiteral("Tallivo speaks Deutsch from its next start.\n\n"
                                               "Tallivo spricht ab dem nächsten Start Deutsch.");
    QTest::newRow("Français") << 3 << QStringLiteral("fr")
                              << QStringLiteral("Tallivo speaks Français from its next start.\n\n"
                                                "Tallivo parlera Français dès son prochain démarrage.");
    QTest::newRow("Español") << 4 << QStringLiteral("es")
                             << QStringLiteral("Tallivo speaks Español from its next start.\n\n"
                                               "Tallivo hablará Español desde su próximo inicio.");
}

void TestLanguages::languageChosenIsRememberedAndTold()
{
    QFETCH(int, item);
    QFETCH(QString, remembered);
    QFETCH(QString, message);
    QSettings(QStringLiteral("Tallivo"), QStringLiteral("Tallivo")).clear();
    auto form = ShowMainWindow();
    QVERIFY(form->mnulanguages[0]->isChecked());
    std::shared_ptr<MessageRecord> told;
    if (!message.isEmpty())
        told = AcceptNextMessage();
    form->mnulanguages[item]->trigger();
    if (told) {
        QTRY_VERIFY(told->seen);
        QCOMPARE(told->text, message);
    }
    QCOMPARE(RememberedLanguage(), remembered);
    // The program speaks on as before until its next start, which finds the choice.
    QCOMPARE(form->mnufile->title(), QStringLiteral("&File"));
    QCOMPARE(LanguageSpoken(), QStringLiteral("en"));
    QCOMPARE(LanguageToSpeak(), remembered);
    form = ShowMainWindow();
    QVERIFY(form->mnulanguages[item]->isChecked());
    // System default forgets the choice, and tells of the desktop's language
    // when it is not the one spoken.
    const bool desktopOther = DesktopLanguage() != LanguageSpoken();
    const auto toldAgain = desktopOther ? AcceptNextMessage() : nullptr;
    form->mnulanguages[0]->trigger();
    if (desktopOther)
        QTRY_VERIFY(toldAgain->seen);
    QCOMPARE(RememberedLanguage(), QString());
}

void TestLanguages::programSpeaksTheLanguageRemembered()
{
    RememberLanguage(QStringLiteral("es"));
    SpeakLanguage(LanguageToSpeak());
    auto form = ShowMainWindow();
    QCOMPARE(form->mnufile->title(), QStringLiteral("&Archivo"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Análisis Tallivo"));
    // Qt's own texts from Qt's translations: the message box's button.
    QString button;
    AnswerNextModal<QMessageBox>([&button](QMessageBox* box) {
        button = box->button(QMessageBox::Ok)->text();
        box->accept();
    });
    form->mnuabout->trigger();
    QTRY_VERIFY(!button.isEmpty());
    QCOMPARE(QString(button).remove(QLatin1Char('&')), QStringLiteral("Aceptar"));
    // The numbers keep the one convention of the lesson, whatever the language.
    QCOMPARE(form->Text3->text(), QStringLiteral("0.2"));
}

void TestLanguages::englishCountsHaveTheirForms()
{
    QCOMPARE(QCoreApplication::translate("LessonFile", "a text of at most %n characters", nullptr, 1),
             QStringLiteral("a text of at most 1 character"));
    QCOMPARE(QCoreApplication::translate("LessonFile", "a text of at most %n characters", nullptr, 5000),
             QStringLiteral("a text of at most 5000 characters"));
    QCOMPARE(TranslatedInto(QStringLiteral("de"), "LessonFile", "a list of 1 to %n questions", 8),
             QStringLiteral("eine Liste von 1 bis 8 Fragen"));
    QCOMPARE(TranslatedInto(QStringLiteral("fr"), "LessonFile", "a list of 1 to %n questions", 1),
             QStringLiteral("une liste de 1 à 1 question"));
}

void TestLanguages::practiceSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("asked");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Wie hoch");
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Quel");
    QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("¿");
}

void TestLanguages::practiceSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, asked);
    speak(language);
    // The exercises of twenty codes, each question asked, answered with no
    // number, answered wrong twice and solved, and answered once more when
    // done: every sentence of them.
    QStringList texts;
    for (std::uint64_t n = 0; n < 20; ++n) {
        const auto exercise = GenerateExercise(PracticeCodeFromNumber(n));
        if (!exercise) {
            texts << exercise.error().message;
            continue;
        }
        for (const Question& question : exercise->questions) {
            texts << question.text << question.hint << question.why << question.options << AnswerText(question);
            for (const SolutionMark& mark : question.solution)
                texts << mark.label;
            QuestionRecord record;
            texts << Answer(question, record, TypedAnswer{"x"}).message;
            for (int attempt = 0; attempt < 2; ++attempt) {
                const CheckResult result = Answer(question, record, TypedAnswer{"-123456.5"});
                texts << Feedback(question, result, StageOf(question, record));
            }
            texts << Answer(question, record, TypedAnswer{"1"}).message;
        }
    }
    QStringList misses(m_misses->misses.begin(), m_misses->misses.end());
    misses.sort();
    ExpectNone(misses, "practice texts not translated");
    QVERIFY(std::any_of(texts.begin(), texts.end(), [&asked](const QString& text) { return text.startsWith(asked); }));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
