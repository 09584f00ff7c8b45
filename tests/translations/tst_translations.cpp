// Every text of the sources is translated into German, French and Spanish,
// and every count has its English forms: lupdate, run over the sources into
// copies of the .ts files, finds nothing new or unfinished, and drops
// nothing the sources no longer have. Each
// translation keeps its source's arguments and its one access key.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or one for each plural form
    QString type;             // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
};

// Every message of a .ts file, with its translation or its plural forms.
QList<Message> ReadMessages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                message = Message{context, {}, {}, {},
                                  xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
            } else if (xml.name() == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!message.numerus)
                    message.translations = {xml.readElementText()};
            } else if (xml.name() == QLatin1String("numerusform")) {
                message.translations.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.append(message);
        }
    }
    return messages;
}

QStringList Arguments(const QString& text)
{
    static const QRegularExpression argument(QStringLiteral("%L?\\d+|%n"));
    QStringList found;
    for (auto match = argument.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    found.sort();
    return found;
}

// The access keys: "&" before a character, "&&" being an ampersand.
int AccessKeys(const QString& text)
{
    return int(QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
};

void TestTranslations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "fr", "es", "en"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, language);
    const QString name = QStringLiteral("tallivo_%1.ts").arg(language);
    const QDir sources(QStringLiteral(TALLIVO_SOURCE_DIR));
    QTemporaryDir folder;
    const QString copy = folder.filePath(name);
    QVERIFY(QFile::copy(sources.filePath(QStringLiteral("translations/") + name), copy));

    // As the build's update_translations runs it; English keeps only the counts.
    QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete")};
    if (language == QLatin1String("en"))
        arguments << QStringLiteral("-pluralonly");
    // The include path lets lupdate read the classes' namespace (tallivo::Form1) from their headers.
    arguments << QStringLiteral("-I") << sources.path() << sources.filePath(QStringLiteral("model"))
              << sources.filePath(QStringLiteral("ui"))
              << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(TALLIVO_LUPDATE), arguments);
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitCode(), 0);

    const QList<Message> messages = ReadMessages(copy);
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    // What lupdate dropped from the copy: texts the sources no longer have.
    QSet<QString> kept;
    for (const Message& message : messages)
        kept.insert(message.context + QLatin1Char('\n') + message.source);
    for (const Message& message : ReadMessages(sources.filePath(QStringLiteral("translations/") + name)))
        if (!kept.contains(message.context + QLatin1Char('\n') + message.source))
            faults << QStringLiteral("no longer in the sources ") + message.context + QStringLiteral(": \"")
                    + message.source + QLatin1Char('"');
    for (const Message& message : messages) {
        const QString what = message.context + QStringLiteral(": \"") + message.source + QLatin1Char('"');
        if (!message.type.isEmpty()) {
            faults << message.type + QStringLiteral(" ") + what;
            continue;
        }
        if (message.numerus && message.translations.size() < 2)
            faults << QStringLiteral("a form missing ") + what;
        for (const QString& translation : message.translations) {
            if (translation.isEmpty())
                faults << QStringLiteral("empty ") + what;
            else if (Arguments(translation) != Arguments(message.source))
                faults << QStringLiteral("other arguments in \"%1\" for ").arg(translation) + what;
            else if (AccessKeys(translation) != AccessKeys(message.source))
                faults << QStringLiteral("other access keys in \"%1\" for ").arg(translation) + what;
        }
    }
    if (!faults.isEmpty())
        QFAIL(qPrintable(QStringLiteral("%1 of %2 texts of %3 need work (cmake --build <dir> --target "
                                        "update_translations, then translate them):\n")
                             .arg(faults.size())
                             .arg(messages.size())
                             .arg(name)
                         + faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
