#include "model/lesson_file.h"
#include "starting_lesson.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace tallivo;

namespace {

// A lesson in which no part has its starting value.
Lesson FullLesson()
{
    Lesson lesson;
    lesson.texts[Field::FQuantity] = "2";
    lesson.texts[Field::FPrice] = " 450 ";
    lesson.texts[Field::XQuantity] = "3,5";
    lesson.texts[Field::XPrice] = "7";
    lesson.texts[Field::YQuantity] = "1.5";
    lesson.texts[Field::YExponent] = "0.25";
    lesson.texts[Field::YPrice] = "12abc";
    lesson.texts[Field::ZQuantity] = "9";
    lesson.texts[Field::ZExponent] = "1.75";
    lesson.texts[Field::ZPrice] = "";
    lesson.texts[Field::ConstantPrice] = "480";
    lesson.texts[Field::Intercept] = "900";
    lesson.texts[Field::Slope] = "12.5";
    lesson.priceModel = Lesson::PriceModel::Linear;
    lesson.showMarginalRevenue = true;
    lesson.demandAndProfit = true;
    lesson.capacity = 32767;
    lesson.view = {.compare = true, .costOfEachInput = true, .averageVariableAndFixedCost = true,
                   .shortRunDecision = true, .redrawWhileEditing = true};
    lesson.markerQuantity = 32767;
    lesson.note = QString::fromUtf8("Where does the firm stop producing?\nTwo lines, \"quoted\", caf\xC3\xA9 \xE2\x82\xAC.");
    return lesson;
}

QJsonObject StartingObject()
{
    return QJsonDocument::fromJson(WriteLesson(testing::StartingLesson())).object();
}

// The starting lesson with one change made to its JSON.
QByteArray Changed(const std::function<void(QJsonObject&)>& change)
{
    QJsonObject top = StartingObject();
    change(top);
    return QJsonDocument(top).toJson();
}

QByteArray WithPart(const QString& name, const QJsonValue& value)
{
    return Changed([&](QJsonObject& top) { top[name] = value; });
}

QByteArray WithoutPart(const QString& name)
{
    return Changed([&](QJsonObject& top) { top.remove(name); });
}

QByteArray WithInnerPart(const QString& group, const QString& name, const QJsonValue& value)
{
    return Changed([&](QJsonObject& top) {
        QJsonObject inner = top[group].toObject();
        if (value.isUndefined())
            inner.remove(name);
        else
            inner[name] = value;
        top[group] = inner;
    });
}

} // namespace

Q_DECLARE_METATYPE(LessonFault)

class TestLessonFile : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void textsAreKeptAsTyped();
    void unknownNamesAreIgnored();
    void markerMayBeLeftOutOrNull_data();
    void markerMayBeLeftOutOrNull();
    void badLesson_data();
    void badLesson();
    void fileRoundTripReplacesAnEarlierFile();
    void badFileNamesTheFile_data();
    void badFileNamesTheFile();
    void fileLargerThanOneMebibyteIsRefused();
    void unwritableFileLeavesNothing();
};

void TestLessonFile::roundTrip_data()
{
    QTest::addColumn<int>("which");
    QTest::addRow("every part changed") << 0;
    QTest::addRow("defaults, no marker, empty note") << 1;
}

void TestLessonFile::roundTrip()
{
    QFETCH(int, which);
    const Lesson lesson = which == 0 ? FullLesson() : Lesson{};
    const auto read = ReadLesson(WriteLesson(lesson));
    QVERIFY2(read, read ? "" : qPrintable(read.error().message));
    QVERIFY(*read == lesson);
}

void TestLessonFile::textsAreKeptAsTyped()
{
    const QJsonObject top = QJsonDocument::fromJson(WriteLesson(FullLesson())).object();
    QCOMPARE(top["format"].toString(), "tallivo-lesson");
    QCOMPARE(top["version"].toInt(), 1);
    QCOMPARE(top["inputs"]["priceOfF"].toString(), " 450 ");
    QCOMPARE(top["inputs"]["quantityOfX"].toString(), "3,5");
    QCOMPARE(top["inputs"]["priceOfY"].toString(), "12abc");
    QCOMPARE(top["priceModel"].toString(), "linear");
    QCOMPARE(top["capacity"].toInt(), 32767);
    QCOMPARE(top["view"]["shortRunDecision"].toBool(), true);
}

void TestLessonFile::unknownNamesAreIgnored()
{
    const QByteArray bytes = Changed([](QJsonObject& top) {
        top["chartStyle"] = QJsonArray{1, 2, 3};
        QJsonObject inputs = top["inputs"].toObject();
        inputs["quantityOfW"] = "5";
        top["inputs"] = inputs;
    });
    const auto read = ReadLesson(bytes);
    QVERIFY2(read, read ? "" : qPrintable(read.error().message));
    QCOMPARE(read->texts[Field::FPrice], "500");
    QCOMPARE(read->capacity, 20);
}

void TestLessonFile::markerMayBeLeftOutOrNull_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("marker"); // -1 for none
    QTest::addRow("left out") << WithoutPart("markerQuantity") << -1;
    QTest::addRow("null") << WithPart("markerQuantity", QJsonValue::Null) << -1;
    QTest::addRow("0") << WithPart("markerQuantity", 0) << 0;
    QTest::addRow("at the capacity") << WithPart("markerQuantity", 20) << 20;
}

void TestLessonFile::markerMayBeLeftOutOrNull()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, marker);
    const auto read = ReadLesson(bytes);
    QVERIFY2(read, read ? "" : qPrintable(read.error().message));
    QCOMPARE(read->markerQuantity.value_or(-1), marker);
}

void TestLessonFile::badLesson_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<LessonFault>("fault");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("message");

    const auto notJson = [](const QByteArray& bytes, const QString& message) {
        return std::tuple{bytes, LessonFault::NotJson, QString(), message};
    };
    const auto rows = {
        std::tuple{"empty", notJson("", "The file is not JSON text: illegal value at line 1, column 1.")},
        std::tuple{"a comma too many on line 3",
                   notJson("{\n  \"format\": \"tallivo-lesson\",\n  \"version\": 1,,\n}",
                           "The file is not JSON text: unterminated object at line 3, column 17.")},
        std::tuple{"columns count characters, not bytes",
                   notJson("{\"note\": \"\xC3\xA9\xC3\xA9\xC3\xA9\" x}",
                           "The file is not JSON text: unterminated object at line 1, column 17.")},
        std::tuple{"a picture", notJson("\x89PNG\r\n\x1A\n", "The file is not JSON text: illegal value at line 1, column 1.")},
        std::tuple{"a list", std::tuple{QByteArray("[1, 2]"), LessonFault::NotALesson, QString(),
                                        QString("The file is not a Tallivo lesson.")}},
        std::tuple{"another format", std::tuple{WithPart("format", "tallivo-picture"), LessonFault::NotALesson,
                                                QString(), QString("The file is not a Tallivo lesson.")}},
        std::tuple{"no format", std::tuple{WithoutPart("format"), LessonFault::NotALesson, QString(),
                                           QString("The file is not a Tallivo lesson.")}},
        std::tuple{"a later version",
                   std::tuple{WithPart("version", 2), LessonFault::LaterVersion, QString(),
                              QString("The lesson was written by a later version of Tallivo (lesson version 2); "
                                      "this version reads lessons up to version 1.")}},
        std::tuple{"no version", std::tuple{WithoutPart("version"), LessonFault::MissingPart, QString("version"),
                                            QString("The part \"version\" is missing.")}},
        std::tuple{"version as text", std::tuple{WithPart("version", "1"), LessonFault::WrongKind, QString("version"),
                                                 QString("The part \"version\" should be a whole number.")}},
        std::tuple{"version 0", std::tuple{WithPart("version", 0), LessonFault::WrongKind, QString("version"),
                                           QString("The part \"version\" should be a whole number from 1 up.")}},
        std::tuple{"no inputs", std::tuple{WithoutPart("inputs"), LessonFault::MissingPart, QString("inputs"),
                                           QString("The part \"inputs\" is missing.")}},
        std::tuple{"inputs as a list", std::tuple{WithPart("inputs", QJsonArray{}), LessonFault::WrongKind,
                                                  QString("inputs"),
                                                  QString("The part \"inputs\" should be a group of named parts.")}},
        std::tuple{"no price of F",
                   std::tuple{WithInnerPart("inputs", "priceOfF", QJsonValue::Undefined), LessonFault::MissingPart,
                              QString("inputs.priceOfF"), QString("The part \"inputs.priceOfF\" is missing.")}},
        std::tuple{"slope j as a number",
                   std::tuple{WithInnerPart("inputs", "slopeJ", 10), LessonFault::WrongKind, QString("inputs.slopeJ"),
                              QString("The part \"inputs.slopeJ\" should be a text.")}},
        std::tuple{"a field text longer than a field holds",
                   std::tuple{WithInnerPart("inputs", "exponentOfZ", QString(NumberFieldLength + 1, '1')), LessonFault::WrongKind,
                              QString("inputs.exponentOfZ"),
                              QString("The part \"inputs.exponentOfZ\" should be a text of at most 5000 characters.")}},
        std::tuple{"another price model",
                   std::tuple{WithPart("priceModel", "quadratic"), LessonFault::WrongKind, QString("priceModel"),
                              QString("The part \"priceModel\" should be \"constant\" or \"linear\".")}},
        std::tuple{"no price model", std::tuple{WithoutPart("priceModel"), LessonFault::MissingPart,
                                                QString("priceModel"), QString("The part \"priceModel\" is missing.")}},
        std::tuple{"marginal revenue as text",
                   std::tuple{WithPart("showMarginalRevenue", "yes"), LessonFault::WrongKind,
                              QString("showMarginalRevenue"),
                              QString("The part \"showMarginalRevenue\" should be true or false.")}},
        std::tuple{"no profit item", std::tuple{WithoutPart("demandAndProfit"), LessonFault::MissingPart,
                                                QString("demandAndProfit"),
                                                QString("The part \"demandAndProfit\" is missing.")}},
        std::tuple{"capacity 0", std::tuple{WithPart("capacity", 0), LessonFault::CapacityOutOfRange,
                                            QString("capacity"),
                                            QString("The capacity 0 is outside the range from 1 to 32,767.")}},
        std::tuple{"capacity 32768", std::tuple{WithPart("capacity", 32768), LessonFault::CapacityOutOfRange,
                                                QString("capacity"),
                                                QString("The capacity 32768 is outside the range from 1 to 32,767.")}},
        std::tuple{"capacity -7", std::tuple{WithPart("capacity", -7), LessonFault::CapacityOutOfRange,
                                             QString("capacity"),
                                             QString("The capacity -7 is outside the range from 1 to 32,767.")}},
        std::tuple{"capacity 2.5", std::tuple{WithPart("capacity", 2.5), LessonFault::WrongKind, QString("capacity"),
                                              QString("The part \"capacity\" should be a whole number.")}},
        std::tuple{"capacity as text", std::tuple{WithPart("capacity", "20"), LessonFault::WrongKind,
                                                  QString("capacity"),
                                                  QString("The part \"capacity\" should be a whole number.")}},
        std::tuple{"no view", std::tuple{WithoutPart("view"), LessonFault::MissingPart, QString("view"),
                                         QString("The part \"view\" is missing.")}},
        std::tuple{"no redraw option",
                   std::tuple{WithInnerPart("view", "redrawWhileEditing", QJsonValue::Undefined),
                              LessonFault::MissingPart, QString("view.redrawWhileEditing"),
                              QString("The part \"view.redrawWhileEditing\" is missing.")}},
        std::tuple{"compare as a number",
                   std::tuple{WithInnerPart("view", "compare", 1), LessonFault::WrongKind, QString("view.compare"),
                              QString("The part \"view.compare\" should be true or false.")}},
        std::tuple{"marker beyond the capacity",
                   std::tuple{WithPart("markerQuantity", 21), LessonFault::MarkerOutOfRange, QString("markerQuantity"),
                              QString("The marker quantity 21 is outside the range from 0 to the capacity 20.")}},
        std::tuple{"marker below 0",
                   std::tuple{WithPart("markerQuantity", -1), LessonFault::MarkerOutOfRange, QString("markerQuantity"),
                              QString("The marker quantity -1 is outside the range from 0 to the capacity 20.")}},
        std::tuple{"marker 2.5", std::tuple{WithPart("markerQuantity", 2.5), LessonFault::WrongKind,
                                            QString("markerQuantity"),
                                            QString("The part \"markerQuantity\" should be a whole number or null.")}},
        std::tuple{"no note", std::tuple{WithoutPart("note"), LessonFault::MissingPart, QString("note"),
                                         QString("The part \"note\" is missing.")}},
        std::tuple{"a note that is no text",
                   std::tuple{QByteArray(Changed([](QJsonObject&) {}).replace("\"note\": \"\"", "\"note\": \"\\ud800\"")),
                              LessonFault::WrongKind, QString("note"), QString("The part \"note\" should be a text.")}},
        std::tuple{"larger than 1 MiB",
                   std::tuple{WithPart("note", QString(1024 * 1024, 'x')), LessonFault::TooLarge, QString(),
                              QString("The file is larger than 1 MiB, the most a lesson may hold.")}},
    };
    for (const auto& [name, row] : rows) {
        const auto& [bytes, fault, part, message] = row;
        QTest::addRow("%s", name) << bytes << fault << part << message;
    }
}

void TestLessonFile::badLesson()
{
    QFETCH(QByteArray, bytes);
    QFETCH(LessonFault, fault);
    QFETCH(QString, part);
    QFETCH(QString, message);
    const auto read = ReadLesson(bytes);
    QVERIFY(!read);
    QCOMPARE(read.error().message, message);
    QCOMPARE(read.error().fault, fault);
    QCOMPARE(read.error().part, part);
}

void TestLessonFile::fileRoundTripReplacesAnEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.tallivo");
    QVERIFY(WriteLessonFile(path, Lesson{}));
    QVERIFY(WriteLessonFile(path, FullLesson()));
    const auto read = ReadLessonFile(path);
    QVERIFY2(read, read ? "" : qPrintable(read.error().message));
    QVERIFY(*read == FullLesson());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"lesson.tallivo"});
}

void TestLessonFile::badFileNamesTheFile_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<LessonFault>("fault");
    QTest::addColumn<QString>("reason");
    QTest::addRow("no such file") << QByteArray() << LessonFault::CannotRead << "No such file or directory.";
    QTest::addRow("not JSON") << QByteArray("{\n\"format\"") << LessonFault::NotJson
                              << "The file is not JSON text: unterminated string at line 2, column 9.";
    QTest::addRow("a later version") << WithPart("version", 3) << LessonFault::LaterVersion
                                     << "The lesson was written by a later version of Tallivo (lesson version 3); "
                                        "this version reads lessons up to version 1.";
}

void TestLessonFile::badFileNamesTheFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(LessonFault, fault);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("week 3.tallivo");
    if (!bytes.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const auto read = ReadLessonFile(path);
    QVERIFY(!read);
    QCOMPARE(read.error().fault, fault);
    QCOMPARE(read.error().message, QString("The lesson \"%1\" cannot be opened. %2").arg(path, reason));
}

void TestLessonFile::fileLargerThanOneMebibyteIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.tallivo");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(LessonMaxBytes + 1));
    file.close();
    const auto read = ReadLessonFile(path);
    QVERIFY(!read);
    QCOMPARE(read.error().fault, LessonFault::TooLarge);
    QVERIFY(read.error().message.contains(path));

    // Exactly 1 MiB is still read (and found not to be JSON).
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(LessonMaxBytes));
    file.close();
    QCOMPARE(ReadLessonFile(path).error().fault, LessonFault::NotJson);
}

void TestLessonFile::unwritableFileLeavesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing folder/lesson.tallivo");
    const auto written = WriteLessonFile(path, FullLesson());
    QVERIFY(!written);
    QCOMPARE(written.error().fault, LessonFault::CannotWrite);
    QVERIFY2(written.error().message.startsWith(QString("The lesson could not be saved as \"%1\": ").arg(path)),
             qPrintable(written.error().message));
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

QTEST_GUILESS_MAIN(TestLessonFile)
#include "tst_lesson_file.moc"
