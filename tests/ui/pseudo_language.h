#pragma once

// A language made up for the tests, to find every text a student reads that
// does not go through a translation: each text bracketed, 40 % longer and
// every letter accented ("[Ŧöţáľ çöšţš ŵŵŵŵ]"), with its %1 arguments, its
// access keys and its markup kept. A plain ASCII letter left on screen came
// from elsewhere. And a recorder of the program's texts that a language's
// translation does not hold.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QTranslator>
#include <QWidget>

#include <cmath>

namespace tallivo::testing {

inline QChar AccentedLetter(QChar c)
{
    static const QString lower = QStringLiteral("áƀçďéƒğĥíĵķľɱñöþʠŕšţüṽŵẋýž");
    static const QString upper = QStringLiteral("ÅƁÇÐÉƑĜĤÎĴĶĿṀÑØÞǪŔŠŦÜṼŴẊÝŽ");
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return lower[c.unicode() - 'a'];
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return upper[c.unicode() - 'A'];
    return c;
}

// The text in the made-up language.
inline QString Pseudo(const QString& source)
{
    if (source.isEmpty())
        return source;
    // Kept as they are: arguments (%1, %L2, %n), markup and entities.
    static const QRegularExpression kept(QStringLiteral("%L?\\d+|%n|<[^>]*>|&[a-z]+;|&#\\d+;"));
    QString out = QStringLiteral("[");
    qsizetype at = 0;
    qsizetype letters = 0;
    for (auto match = kept.globalMatch(source); match.hasNext();) {
        const auto m = match.next();
        for (; at < m.capturedStart(); ++at, ++letters)
            out += AccentedLetter(source[at]);
        out += m.captured();
        at = m.capturedEnd();
    }
    for (; at < source.size(); ++at, ++letters)
        out += AccentedLetter(source[at]);
    // 40 % longer, in words that a line may break between.
    const qsizetype extra = qsizetype(std::ceil(0.4 * double(std::max<qsizetype>(letters, 1))));
    for (qsizetype i = 0; i < extra; ++i)
        out += i % 6 == 0 ? QChar(u' ') : QChar(u'ŵ');
    return out + QLatin1Char(']');
}

class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        return sourceText ? Pseudo(QString::fromUtf8(sourceText)) : QString();
    }
};

// Installed before a language's translations, it is asked only for what they
// do not hold: it keeps the program's texts among them (Qt's own contexts
// begin with Q).
class MissRecorder : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (context && sourceText && *sourceText && context[0] != 'Q')
            misses.insert(QString::fromUtf8(context) + QStringLiteral(": ") + QString::fromUtf8(sourceText));
        return QString();
    }
    mutable QSet<QString> misses;
};

// A label's text as it reads on screen.
inline QString ShownText(const QLabel* label)
{
    if (label->textFormat() == Qt::PlainText
        || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// A visible text and where it comes from, for the message of a failure.
struct SeenText {
    QString where;
    QString text;
};

// Every text a student sees of a window and its visible widgets: titles,
// captions, buttons' texts, tooltips, accessible names and descriptions, and
// the items of the menus it has.
inline QList<SeenText> VisibleTexts(QWidget* window)
{
    QList<SeenText> seen;
    auto add = [&seen](const QObject* from, const QString& kind, const QString& text) {
        if (!text.trimmed().isEmpty())
            seen.append({from->objectName() + QLatin1Char(' ') + kind, text});
    };
    add(window, QStringLiteral("title"), window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (widget != window && !widget->isVisibleTo(window) && !qobject_cast<QMenu*>(widget))
            continue;
        add(widget, QStringLiteral("tooltip"), widget->toolTip());
        add(widget, QStringLiteral("accessible name"), widget->accessibleName());
        add(widget, QStringLiteral("accessible description"), widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(widget, QStringLiteral("text"), ShownText(label));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(widget, QStringLiteral("text"), button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(widget, QStringLiteral("title"), group->title());
        else if (auto* field = qobject_cast<QLineEdit*>(widget))
            add(widget, QStringLiteral("placeholder"), field->placeholderText());
        else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            add(widget, QStringLiteral("title"), menu->title());
            for (QAction* action : menu->actions()) {
                if (!action->isVisible())
                    continue;
                add(action, QStringLiteral("menu item"), action->text());
                add(action, QStringLiteral("menu item's tooltip"), action->toolTip());
            }
        }
    }
    return seen;
}

// What of a text in the made-up language is plain English: its runs of
// ASCII letters, once the texts that stay as they are in every language are
// taken out (the languages' own names, the publisher's address, file names).
inline QStringList PlainEnglish(QString text, const QStringList& unchanged)
{
    for (const QString& keep : unchanged)
        text.remove(keep);
    QStringList words;
    static const QRegularExpression ascii(QStringLiteral("[A-Za-z]+"));
    for (auto match = ascii.globalMatch(text); match.hasNext();)
        words << match.next().captured();
    return words;
}

} // namespace tallivo::testing
