/*
 * Checks that a lesson survives being written as JSON and read back, and that a bad one is refused
 * with the right fault, part and message. Helpers build lessons with extreme values, or take the
 * JSON of the starting lesson, change one part and give the bytes to ReadLesson. The first tests
 * work in memory with WriteLesson and ReadLesson; the later ones go through WriteLessonFile and
 * ReadLessonFile in a temporary folder of their own, and also check what is left on disk after a
 * refusal.
 */
#include "model/lesson_file.h"
#include "special_files.h"
#include "starting_lesson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // The texts hold blanks, a decimal comma, letters and nothing at all, so a reader or writer
    // that turned them into numbers would not give them back unchanged.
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
    // Without taxes it is the version 1 lesson it always was (TaxedLesson has them).
    lesson.texts[Field::LumpSumTax] = lesson.texts[Field::PerUnitTax] = "0";
    lesson.priceModel = Lesson::PriceModel::Linear;
    lesson.showMarginalRevenue = true;
    lesson.demandAndProfit = true;
    lesson.capacity = 32767;
    // Designated initializers must follow the order in which the members are declared, so
    // reordering the members means reordering this list.
    lesson.view = {.compare = true, .costOfEachInput = true, .averageVariableAndFixedCost = true,
                   .shortRunDecision = true, .redrawWhileEditing = true};
    // The marker equals the capacity, the highest quantity it may have.
    lesson.markerQuantity = 32767;
    // The first chart has no axis of its own, the second has an ordinary one, and the third
    // reaches 1e15, the farthest end that is still accepted.
    lesson.valueAxes = {std::nullopt, ValueRange{35.5, 64.75}, ValueRange{-0.1, 1e15}};
    // A line break, quotes and letters of two and three UTF-8 bytes, so that both escaped and
    // plain multi-byte characters go through the file.
    lesson.note = QString::fromUtf8("Where does the firm stop producing?\nTwo lines, \"quoted\", caf\xC3\xA9 \xE2\x82\xAC.");
    return lesson;
}

// The full lesson with the taxes on: a lump-sum tax and a subsidy.
Lesson TaxedLesson()
{
    // The subsidy is a negative tax per unit, typed with a decimal comma; like the other fields it
    // is kept as text.
    Lesson lesson = FullLesson();
    lesson.taxes = true;
    lesson.texts[Field::LumpSumTax] = "100";
    lesson.texts[Field::PerUnitTax] = "-2,5";
    return lesson;
}

// What the writer gives, which must be a lesson it accepts.
QByteArray Written(const Lesson& lesson)
{
    // A refusal here ends the whole program with qFatal: QVERIFY returns without a value, so it
    // cannot stand in a function that returns bytes. Tests of refusals must therefore call
    // WriteLesson themselves.
    const auto bytes = WriteLesson(lesson);
    if (!bytes)
        qFatal("the lesson is refused: %s", qPrintable(bytes.error().message));
    return *bytes;
}

QJsonObject StartingObject()
{
    // The object comes from the writer's own output, so the names and kinds of its parts are those
    // of a real file, and each test needs to spell out only the part it changes.
    return QJsonDocument::fromJson(Written(testing::StartingLesson())).object();
}

// The lesson with its inputs changed as they are named in the file.
Lesson WithInputs(const Lesson& lesson, const std::function<void(QJsonObject&)>& change)
{
    // The change is made on the JSON and read back, so a test can name a field as the file does,
    // without knowing its Field value. The result has to be a lesson the reader accepts, or the
    // program ends.
    QJsonObject top = QJsonDocument::fromJson(Written(lesson)).object();
    QJsonObject inputs = top["inputs"].toObject();
    change(inputs);
    // toObject gives a copy, so the changed inputs reach the file only through this assignment.
    top["inputs"] = inputs;
    // As the writer writes it, so that a U+FEFF at the start of a text is kept.
    const auto read = ReadLesson(QJsonDocument(top).toJson().replace("\xEF\xBB\xBF", "\\ufeff"));
    if (!read)
        qFatal("the changed lesson is refused: %s", qPrintable(read.error().message));
    return *read;
}

// The longest lesson there is but for its note, with every field full of
// `character` (one or two UTF-16 units) and every other part at its longest.
Lesson LongestLesson(const QString& character)
{
    // The note is left as it is by default; the test that calls this sets it to the limit.
    Lesson lesson;
    lesson.capacity = 32767;
    lesson.markerQuantity = 32767;
    // The longest value axes written: ends of seventeen digits with a sign.
    lesson.valueAxes.fill(ValueRange{-0.00012345678901234567, -1.2345678901234567e-100});
    return WithInputs(lesson, [&character](QJsonObject& inputs) {
        // Goes over whatever fields the writer put into the file. The length is counted in UTF-16
        // units: a character of one unit is repeated 5000 times, one of two units 2500 times, and
        // both fill the field exactly.
        for (auto input = inputs.begin(); input != inputs.end(); ++input)
            *input = character.repeated(LessonMaxFieldLength / character.size());
    });
}

// The starting lesson with one change made to its JSON.
QByteArray Changed(const std::function<void(QJsonObject&)>& change)
{
    // Unlike WithInputs this does not read the result, so the change may leave bytes that are no
    // valid lesson.
    QJsonObject top = StartingObject();
    change(top);
    return QJsonDocument(top).toJson();
}

// Adds the part or replaces it, at the top level only; WithInnerPart does the same inside a group.
// The lambda may capture by reference because Changed runs it before returning.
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
    // An undefined value means that the part is to be left out, which lets one helper serve both
    // the rows with a wrong value and those with a missing one.
    return Changed([&](QJsonObject& top) {
        QJsonObject inner = top[group].toObject();
        if (value.isUndefined())
            inner.remove(name);
        else
            inner[name] = value;
        // The inner object is a copy too and has to be put back.
        top[group] = inner;
    });
}

} // namespace

// The test tables carry these types as columns, so Qt's metatype system has to know them before
// addColumn and QFETCH use them.
Q_DECLARE_METATYPE(LessonFault)
Q_DECLARE_METATYPE(Lesson)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TestLessonFile : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void textsAreKeptAsTyped();
    void eachFlagIsKeptUnderItsOwnName_data();
    void eachFlagIsKeptUnderItsOwnName();
    void byteOrderMarkIsKept_data();
    void byteOrderMarkIsKept();
    void textBytesAreThoseWritten();
    void longestLessonFits_data();
    void longestLessonFits();
    void writerRefusesWhatTheReaderWould_data();
    void writerRefusesWhatTheReaderWould();
    void unknownNamesAreIgnored();
    void taxesAreKeptWithTheirVersion_data();
    void taxesAreKeptWithTheirVersion();
    void aVersionOneLessonOpensWithoutTaxes();
    void aLaterVersionIsRefused();
    void markerMayBeLeftOutOrNull_data();
    void markerMayBeLeftOutOrNull();
    void valueAxesMayBeLeftOutOrNull_data();
    void valueAxesMayBeLeftOutOrNull();
    void badLesson_data();
    void badLesson();
    void fileRoundTripReplacesAnEarlierFile();
    void badFileNamesTheFile_data();
    void badFileNamesTheFile();
    void fileLargerThanOneMebibyteIsRefused();
    void aLongNoteOfAnEarlierVersionOpens();
    void specialFileIsRefusedUnopened_data();
    void specialFileIsRefusedUnopened();
    void linkToALessonOpens();
    void unwritableFileLeavesNothing();
    void folderIsNotWrittenOver();
    void refusedLessonLeavesTheEarlierFile();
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
    // Row 0 takes the lesson with changed parts; row 1 takes a default one, which must be writable
    // as it stands.
    const Lesson lesson = which == 0 ? FullLesson() : Lesson{};
    const auto read = ReadLesson(Written(lesson));
    // The message is an argument that may be evaluated on success as well, so error() is asked for
    // only when the read failed. The same pattern returns in the tests below.
    QVERIFY2(read, read ? "" : qPrintable(read.error().message));
    QVERIFY(*read == lesson);
}

void TestLessonFile::textsAreKeptAsTyped()
{
    // Looks at the JSON itself and not at a lesson read back, so a name or form that writer and
    // reader had changed together would still show up here. The blanks around 450, the comma in
    // 3,5 and the letters in 12abc must all be there.
    const QJsonObject top = QJsonDocument::fromJson(Written(FullLesson())).object();
    QCOMPARE(top["format"].toString(), "tallivo-lesson");
    QCOMPARE(top["version"].toInt(), 1);
    QCOMPARE(top["inputs"]["priceOfF"].toString(), " 450 ");
    QCOMPARE(top["inputs"]["quantityOfX"].toString(), "3,5");
    QCOMPARE(top["inputs"]["priceOfY"].toString(), "12abc");
    QCOMPARE(top["priceModel"].toString(), "linear");
    QCOMPARE(top["capacity"].toInt(), 32767);
    QCOMPARE(top["view"]["shortRunDecision"].toBool(), true);
}

// Each of the lesson's true-or-false parts on alone, by its name in the file.
void TestLessonFile::eachFlagIsKeptUnderItsOwnName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Lesson>("lesson");
    // Each row starts from the starting lesson, whose flags must all be off: one that were on
    // there would turn up in every row as a second name.
    const auto with = [](const std::function<void(Lesson&)>& change) {
        Lesson lesson = testing::StartingLesson();
        change(lesson);
        return lesson;
    };
    QTest::addRow("marginal revenue") << "showMarginalRevenue" << with([](Lesson& l) { l.showMarginalRevenue = true; });
    QTest::addRow("demand and profit") << "demandAndProfit" << with([](Lesson& l) { l.demandAndProfit = true; });
    QTest::addRow("compare") << "view.compare" << with([](Lesson& l) { l.view.compare = true; });
    QTest::addRow("cost of each input") << "view.costOfEachInput" << with([](Lesson& l) { l.view.costOfEachInput = true; });
    QTest::addRow("averages") << "view.averageVariableAndFixedCost"
                              << with([](Lesson& l) { l.view.averageVariableAndFixedCost = true; });
    QTest::addRow("decision") << "view.shortRunDecision" << with([](Lesson& l) { l.view.shortRunDecision = true; });
    QTest::addRow("redraw while editing") << "view.redrawWhileEditing"
                                          << with([](Lesson& l) { l.view.redrawWhileEditing = true; });
}

void TestLessonFile::eachFlagIsKeptUnderItsOwnName()
{
    QFETCH(QString, name);
    QFETCH(Lesson, lesson);
    const QByteArray bytes = Written(lesson);
    const QJsonObject top = QJsonDocument::fromJson(bytes).object();
    // Collects the name of each part that is true, at the top level and one level down, where the
    // group's name goes in front, as in "view.compare". For a part that is no group toObject gives
    // an empty object, so the inner loop does nothing.
    QStringList on;
    for (const QString& key : top.keys()) {
        if (top[key].isBool() && top[key].toBool())
            on << key;
        for (const QString& inner : top[key].toObject().keys())
            if (top[key][inner].isBool() && top[key][inner].toBool())
                on << key + "." + inner;
    }
    // This catches two flags swapped in writer and reader alike, which the round trip below would
    // let pass.
    QCOMPARE(on, QStringList{name});
    const auto read = ReadLesson(bytes);
    QVERIFY2(read, read ? "" : qPrintable(read.error().message));
    QVERIFY(*read == lesson);
}

// Qt's reader takes a U+FEFF just after an opening quote for a byte order mark.
void TestLessonFile::byteOrderMarkIsKept_data()
{
    QTest::addColumn<Lesson>("lesson");
    const QString mark(QChar(0xFEFF));
    // The note is set on the lesson directly, while the fields further down are set by their names
    // in the file, through WithInputs.
    const auto withNote = [](const QString& note) {
        Lesson lesson = testing::StartingLesson();
        lesson.note = note;
        return lesson;
    };
    QTest::addRow("the whole note") << withNote(mark);
    QTest::addRow("at the start of the note") << withNote(mark + "Why?");
    // Two marks in a row show whether one is lost: a reader that dropped only the first would
    // still leave a note beginning with a mark.
    QTest::addRow("twice at the start of the note") << withNote(mark + mark + "Why?");
    QTest::addRow("in the middle of the note") << withNote("Wh" + mark + "y?");
    QTest::addRow("at the end of the note") << withNote("Why?" + mark);
    const auto withInput = [](const char* name, const QString& text) {
        return WithInputs(testing::StartingLesson(), [&](QJsonObject& inputs) { inputs[name] = text; });
    };
    QTest::addRow("at the start of a field") << withInput("priceOfF", mark + "500");
    QTest::addRow("in the middle of a field") << withInput("slopeJ", "1" + mark + "0");
}

void TestLessonFile::byteOrderMarkIsKept()
{
    QFETCH(Lesson, lesson);
    const QByteArray bytes = Written(lesson);
    // The mark has to be in the file as the six characters of its escape and nowhere as its three
    // raw bytes, since it is the raw form that Qt's reader would take for a byte order mark.
    QVERIFY(bytes.contains("\\ufeff"));
    QVERIFY(!bytes.contains("\xEF\xBB\xBF"));
    const auto read = ReadLesson(bytes);
    QVERIFY2(read, read ? "" : qPrintable(read.error().message));
    // Note and texts are compared apart, so a failure tells which of the two lost its mark.
    QCOMPARE(read->note, lesson.note);
    QVERIFY(read->texts == lesson.texts);
}

// The count of a note's bytes, on which its limit rests, against the writer,
// for every character of the basic plane and one beyond it; none takes more
// than the six bytes the limit allows each.
void TestLessonFile::textBytesAreThoseWritten()
{
    // The default lesson has an empty note, so whatever a one-character note adds to this size is
    // the bytes of that character alone, escape included.
    const qsizetype empty = Written(Lesson{}).size();
    QStringList characters{QString::fromUtf8("\xF0\x9F\x98\x80")};
    // The counter is wider than 16 bits on purpose: a char16_t would wrap from 0xFFFF to 0 and the
    // loop would never end. Surrogates are left out because one alone is no text, and the writer
    // refuses it.
    for (char32_t c = 0; c <= 0xFFFF; ++c)
        if (!QChar::isSurrogate(c))
            characters << QString(QChar(c));
    for (const QString& character : characters) {
        Lesson lesson;
        lesson.note = character;
        const qsizetype written = Written(lesson).size() - empty;
        // LessonTextBytes has to agree with the writer to the byte. If it counted too little, a
        // note within its limit could push the file past 1 MiB; if too much, notes that fit would
        // be refused.
        QVERIFY2(LessonTextBytes(character) == written,
                 qPrintable(QString("U+%1: %2 counted, %3 written")
                                .arg(character.toUcs4().first(), 4, 16, QChar('0'))
                                .arg(LessonTextBytes(character))
                                .arg(written)));
        // size() counts UTF-16 units, so the character beyond the basic plane, of two units and
        // four bytes, is held against 12 and not 6.
        QVERIFY(written <= 6 * character.size());
    }
    QCOMPARE(LessonTextBytes(u"a\"\\\n\x01\u00e9\u20ac"), 1 + 2 + 2 + 2 + 6 + 2 + 3);
}

// With its note at the limit, a lesson whose every other part is at its
// longest still fits, and reads back as written; one byte more is refused.
void TestLessonFile::longestLessonFits_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("largest"); // the written lesson is then exactly 1 MiB
    // Only characters of six bytes to one unit bring the fields to their greatest size: 5000 of
    // them take 30,000 bytes. Quotes take 10,000, euro signs 15,000, and 2500 characters beyond
    // the basic plane 10,000, so those lessons stay below the limit.
    QTest::addRow("control characters") << QString(QChar(0x01)) << true;
    QTest::addRow("byte order marks") << QString(QChar(0xFEFF)) << true;
    QTest::addRow("quotes") << QString("\"") << false;
    QTest::addRow("euro signs") << QString::fromUtf8("\xE2\x82\xAC") << false;
    QTest::addRow("characters beyond the basic plane") << QString::fromUtf8("\xF0\x9F\x98\x80") << false;
}

void TestLessonFile::longestLessonFits()
{
    QFETCH(QString, character);
    QFETCH(bool, largest);
    Lesson lesson = LongestLesson(character);
    // The euro sign takes three bytes but counts as one character, so the note is exactly at its
    // limit in bytes and two short of it in characters. A limit counted in characters would let
    // the extra letter added at the end of the test pass.
    lesson.note = QString(LessonMaxNoteBytes() - 3, 'x') + QString::fromUtf8("\xE2\x82\xAC");
    const QByteArray bytes = Written(lesson);
    QVERIFY(bytes.size() <= LessonMaxBytes);
    // Checked in both directions: the rows of six-byte characters must hit 1 MiB exactly, the
    // others must miss it. So the room for a note is neither too large nor smaller than it has to
    // be.
    QCOMPARE(bytes.size() == LessonMaxBytes, largest);
    const auto read = ReadLesson(bytes);
    QVERIFY2(read, read ? "" : qPrintable(read.error().message));
    QVERIFY(*read == lesson);

    // The same lesson with no spaces between its parts is read, and written
    // back larger, as it always is: still within the limit.
    const QByteArray compact =
        QJsonDocument::fromJson(bytes).toJson(QJsonDocument::Compact).replace("\xEF\xBB\xBF", "\\ufeff");
    // The bytes are parsed and written again by Qt here, which puts the raw mark back, so it is
    // escaped anew before the reader sees it.
    const auto fromCompact = ReadLesson(compact);
    QVERIFY2(fromCompact, fromCompact ? "" : qPrintable(fromCompact.error().message));
    QVERIFY(*fromCompact == lesson);
    // What is written depends on the lesson alone, not on the layout of the file it was read from.
    QCOMPARE(Written(*fromCompact), bytes);

    // One byte past the limit. The refusal names the note, because the limit is set on the note
    // itself and not on the sum of what this lesson happens to hold.
    lesson.note += "x";
    const auto refused = WriteLesson(lesson);
    QVERIFY(!refused);
    QCOMPARE(refused.error().fault, LessonFault::TooLarge);
    QCOMPARE(refused.error().part, "note");
}

void TestLessonFile::writerRefusesWhatTheReaderWould_data()
{
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<LessonFault>("fault");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("message");
    // The rows start from the full lesson, which the writer accepts, so each refusal comes from
    // the one change made here.
    const auto with = [](const std::function<void(Lesson&)>& change) {
        Lesson lesson = FullLesson();
        change(lesson);
        return lesson;
    };
    const qsizetype room = LessonMaxNoteBytes();
    // 1,048,000 bytes alone are below the 1,048,576 of 1 MiB, but above the room of a note. The
    // row would fail if only the size of the whole file were limited.
    QTest::addRow("a note of 1,048,000 letters")
        << with([](Lesson& l) { l.note = QString(1048000, 'x'); }) << LessonFault::TooLarge << "note"
        << QString("The note takes 1048000 bytes in the file, more than the %1 a note may take so that a lesson "
                   "always fits in 1 MiB.")
               .arg(room);
    // The smallest number of six-byte characters that is too many. Were the room 20 bytes, 20 / 6
    // + 1 = 4 characters would take 24, while 3 take 18 and fit. Far fewer characters than the
    // room has bytes are thus refused.
    const qsizetype controls = room / 6 + 1;
    QTest::addRow("a note of control characters")
        << with([controls](Lesson& l) { l.note = QString(controls, QChar(0x02)); }) << LessonFault::TooLarge << "note"
        << QString("The note takes %1 bytes in the file, more than the %2 a note may take so that a lesson always "
                   "fits in 1 MiB.")
               .arg(controls * 6)
               .arg(room);
    // Only the first text is too long, by a single character, and it is the quantity of F that the
    // refusal has to name.
    QTest::addRow("a field longer than a field holds")
        << with([](Lesson& l) {
               l.texts = {QString(LessonMaxFieldLength + 1, '5'), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
           })
        << LessonFault::WrongKind << "inputs.quantityOfF" << "The part \"inputs.quantityOfF\" should be a text of at most 5000 characters.";
    // Half of a surrogate pair has no UTF-8 form, so it could not be written and read back as the
    // same note.
    QTest::addRow("a lone surrogate in the note") << with([](Lesson& l) { l.note = QString(QChar(0xD800)) + "?"; })
                                                  << LessonFault::WrongKind << "note"
                                                  << "The part \"note\" should be a text.";
    QTest::addRow("capacity 0") << with([](Lesson& l) { l.capacity = 0; }) << LessonFault::CapacityOutOfRange
                                << "capacity" << "The capacity 0 is outside the range from 1 to 32,767.";
    // Equal ends are refused as well as reversed ones, since the low end must lie strictly below
    // the high one. The message gives both ends in short form.
    QTest::addRow("a value axis of no height")
        << with([](Lesson& l) { l.valueAxes[1] = ValueRange{40, 40}; }) << LessonFault::ValueAxisOutOfRange
        << "valueAxes.unitCost"
        << "The value axis from 40 to 40 cannot be shown: its low end must lie below its high end, and neither may be "
           "beyond a thousand million million.";
    // The capacity is lowered along with the marker because the full lesson's capacity is the
    // highest there is. 30 is a valid capacity, so the fault has to be the marker's.
    QTest::addRow("a marker beyond the capacity")
        << with([](Lesson& l) {
               l.capacity = 30;
               l.markerQuantity = 31;
           }) << LessonFault::MarkerOutOfRange
        << "markerQuantity" << "The marker quantity 31 is outside the range from 0 to the capacity 30.";
}

void TestLessonFile::writerRefusesWhatTheReaderWould()
{
    QFETCH(Lesson, lesson);
    QFETCH(LessonFault, fault);
    QFETCH(QString, part);
    QFETCH(QString, message);
    // Fault, part and message are all compared. The messages are worded like those ReadLesson
    // gives in badLesson, where the capacity of 0 appears with the same sentence.
    const auto written = WriteLesson(lesson);
    QVERIFY(!written);
    QCOMPARE(written.error().fault, fault);
    QCOMPARE(written.error().part, part);
    QCOMPARE(written.error().message, message);
}

void TestLessonFile::unknownNamesAreIgnored()
{
    // One unknown name at the top level and one inside a group. Neither may be refused, and
    // neither may disturb the known parts, which keep the starting values 500 and 20 checked
    // below.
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

void TestLessonFile::taxesAreKeptWithTheirVersion_data()
{
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<int>("version");
    // The version is the lowest that can hold the lesson: 1 as long as the taxes item is off and
    // both tax texts are exactly "0", otherwise 2.
    QTest::addRow("no taxes") << FullLesson() << 1;
    QTest::addRow("taxes on") << TaxedLesson() << 2;
    Lesson itemOnly = FullLesson();
    itemOnly.taxes = true;
    QTest::addRow("the item on, both taxes 0") << itemOnly << 2;
    // Kept while the item is off, so that turning it on brings them back.
    Lesson taxesOff = TaxedLesson();
    // Writing this as version 1 would lose the texts 100 and -2,5 without a word.
    taxesOff.taxes = false;
    QTest::addRow("a tax typed, the item off") << taxesOff << 2;
    Lesson typedOver = FullLesson();
    // It is the text that decides and not the number: "0.0" is worth 0, but version 1 has no place
    // for it and it would come back as "0".
    typedOver.texts[Field::PerUnitTax] = "0.0";
    QTest::addRow("a tax typed as another 0") << typedOver << 2;
}

void TestLessonFile::taxesAreKeptWithTheirVersion()
{
    QFETCH(Lesson, lesson);
    QFETCH(int, version);
    const QByteArray bytes = Written(lesson);
    const QJsonObject top = QJsonDocument::fromJson(bytes).object();
    QCOMPARE(top["version"].toInt(), version);
    // The function that tells the version must agree with the version actually written.
    QCOMPARE(LessonVersionOf(lesson), version);
    // A version 1 lesson is written as version 1 always was: no taxes in it.
    QCOMPARE(top.contains("taxes"), version >= 2);
    QCOMPARE(top["inputs"].toObject().contains("lumpSumTax"), version >= 2);
    QCOMPARE(top["inputs"].toObject().contains("perUnitTax"), version >= 2);
    if (version >= 2) {
        // The texts are compared with the lesson's own, so the comma in "-2,5" has to reach the
        // file unchanged.
        QCOMPARE(top["taxes"].toBool(), lesson.taxes);
        QCOMPARE(top["inputs"]["lumpSumTax"].toString(), lesson.texts[Field::LumpSumTax]);
        QCOMPARE(top["inputs"]["perUnitTax"].toString(), lesson.texts[Field::PerUnitTax]);
    }
    const auto read = ReadLesson(bytes);
    QVERIFY2(read, read ? "" : qPrintable(read.error().message));
    QVERIFY(*read == lesson);
}

void TestLessonFile::aVersionOneLessonOpensWithoutTaxes()
{
    // As a Tallivo before the taxes wrote it: version 1, no tax fields, no
    // taxes item; a tax a later hand added to it is not of that version.
    QJsonObject top = QJsonDocument::fromJson(Written(FullLesson())).object();
    QCOMPARE(top["version"].toInt(), 1);
    QJsonObject inputs = top["inputs"].toObject();
    // The version decides what is read, not the presence of a name: in a version 1 file these two
    // parts count as unknown ones and are passed over.
    inputs["lumpSumTax"] = "100";
    top["inputs"] = inputs;
    top["taxes"] = true;
    const auto read = ReadLesson(QJsonDocument(top).toJson());
    QVERIFY2(read, read ? "" : qPrintable(read.error().message));
    QVERIFY(!read->taxes);
    QCOMPARE(read->texts[Field::LumpSumTax], "0");
    QCOMPARE(read->texts[Field::PerUnitTax], "0");
    QCOMPARE(read->texts[Field::FPrice], " 450 ");
    // Equal as a whole, since the full lesson has the taxes off and both texts at "0", the very
    // values the reader fills in for version 1.
    QVERIFY(*read == FullLesson());

    // A version 2 lesson must have them.
    QJsonObject later = QJsonDocument::fromJson(Written(TaxedLesson())).object();
    // First the item at the top level is taken away, then a single field within the inputs; each
    // has to be reported under its own name.
    later.remove("taxes");
    const auto missing = ReadLesson(QJsonDocument(later).toJson());
    QVERIFY(!missing);
    QCOMPARE(missing.error().fault, LessonFault::MissingPart);
    QCOMPARE(missing.error().part, "taxes");
    // Built afresh, because the object above has already lost its taxes item, which would be
    // reported in place of the field.
    later = QJsonDocument::fromJson(Written(TaxedLesson())).object();
    QJsonObject laterInputs = later["inputs"].toObject();
    laterInputs.remove("perUnitTax");
    later["inputs"] = laterInputs;
    const auto missingField = ReadLesson(QJsonDocument(later).toJson());
    QVERIFY(!missingField);
    QCOMPARE(missingField.error().part, "inputs.perUnitTax");
}

void TestLessonFile::aLaterVersionIsRefused()
{
    QJsonObject top = QJsonDocument::fromJson(Written(TaxedLesson())).object();
    // Everything but the version is valid, so the version alone causes the refusal. The constant
    // keeps this test right when the version is raised; the rows elsewhere that spell out version
    // 3 and "up to version 2" have to be changed by hand.
    top["version"] = LessonVersion + 1;
    const auto read = ReadLesson(QJsonDocument(top).toJson());
    QVERIFY(!read);
    QCOMPARE(read.error().fault, LessonFault::LaterVersion);
}

void TestLessonFile::markerMayBeLeftOutOrNull_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // -1 can stand for no marker because the reader refuses markers below 0, so it never clashes
    // with one that was read.
    QTest::addColumn<int>("marker"); // -1 for none
    QTest::addRow("left out") << WithoutPart("markerQuantity") << -1;
    QTest::addRow("null") << WithPart("markerQuantity", QJsonValue::Null) << -1;
    // 0 is a real quantity and must not be mistaken for no marker; the capacity of 20 in the next
    // row is still within the range.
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

void TestLessonFile::valueAxesMayBeLeftOutOrNull_data()
{
    // A lesson of an earlier version has no value axes: its charts fit theirs.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("middleSet");
    // The form the writer uses: each chart is named, and null means that the chart has no axis of
    // its own.
    const QJsonObject middle{{"totalCost", QJsonValue::Null},
                             {"unitCost", QJsonObject{{"low", 35}, {"high", 65.5}}},
                             {"profit", QJsonValue::Null}};
    QTest::addRow("left out") << WithoutPart("valueAxes") << false;
    QTest::addRow("null") << WithPart("valueAxes", QJsonValue::Null) << false;
    // Ties the case to the writer: a default lesson has no axes set, and its file must read back
    // that way.
    QTest::addRow("each null") << Written(Lesson{}) << false;
    // A chart that is not named is treated like one that is null, so a group need not be complete.
    // Within one axis, however, both ends are required, as badLesson shows.
    QTest::addRow("one chart's, the others left out")
        << WithPart("valueAxes", QJsonObject{{"unitCost", QJsonObject{{"low", 35}, {"high", 65.5}}}}) << true;
    QTest::addRow("one chart's") << WithPart("valueAxes", middle) << true;
}

void TestLessonFile::valueAxesMayBeLeftOutOrNull()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, middleSet);
    const auto read = ReadLesson(bytes);
    QVERIFY2(read, read ? "" : qPrintable(read.error().message));
    // Index 1 is the unit cost. The other two must stay unset in every row, which would reveal an
    // axis read into the wrong place.
    QVERIFY(!read->valueAxes[0] && !read->valueAxes[2]);
    // The range is wrapped in an optional so that both arms of the conditional have a common type.
    QCOMPARE(read->valueAxes[1], middleSet ? std::optional(ValueRange{35, 65.5}) : std::nullopt);
}

void TestLessonFile::badLesson_data()
{
    // An empty part means that the fault lies with the file as a whole. That holds for the file
    // over 1 MiB too, although its note is what makes it so large: the file's size is refused
    // without naming a part, while the writer's refusal of a long note names it.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<LessonFault>("fault");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("message");

    // Shortens the rows whose bytes are not JSON: their fault is the same and they have no part.
    // Lines and columns count from 1. In the row with three accented letters each takes two bytes,
    // so a column counted in bytes would come out as 20 and not 17.
    const auto notJson = [](const QByteArray& bytes, const QString& message) {
        return std::tuple{bytes, LessonFault::NotJson, QString(), message};
    };
    const auto rows = {
        std::tuple{"empty", std::tuple{QByteArray(), LessonFault::Empty, QString(), QString("The file is empty.")}},
        std::tuple{"nothing but blank space",
                   std::tuple{QByteArray(" \n\t\r\n"), LessonFault::Empty, QString(),
                              QString("The file is empty: it holds nothing but blank space.")}},
        std::tuple{"a blank before the text",
                   notJson(" x", "The file is not JSON text: illegal value at line 1, column 3.")},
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
                   std::tuple{WithPart("version", 3), LessonFault::LaterVersion, QString(),
                              QString("The lesson was written by a later version of Tallivo (lesson version 3); "
                                      "this version reads lessons up to version 2.")}},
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
                                                QString("The capacity 32,768 is outside the range from 1 to 32,767.")}},
        // Written in the fewest digits that read back to it, not as "1.0000000000000001e+300".
        std::tuple{"capacity 1e300", std::tuple{WithPart("capacity", 1e300), LessonFault::CapacityOutOfRange,
                                                QString("capacity"),
                                                QString("The capacity 1e+300 is outside the range from 1 to 32,767.")}},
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
        std::tuple{"value axes as a list",
                   std::tuple{WithPart("valueAxes", QJsonArray{1, 2}), LessonFault::WrongKind, QString("valueAxes"),
                              QString("The part \"valueAxes\" should be a group of named parts.")}},
        std::tuple{"a value axis without its top",
                   std::tuple{WithPart("valueAxes", QJsonObject{{"profit", QJsonObject{{"low", 3}}}}), LessonFault::WrongKind,
                              QString("valueAxes.profit"),
                              QString("The part \"valueAxes.profit\" should be null or a group of the numbers \"low\" and \"high\".")}},
        std::tuple{"a value axis upside down",
                   std::tuple{WithPart("valueAxes", QJsonObject{{"unitCost", QJsonObject{{"low", 65}, {"high", 35.5}}}}),
                              LessonFault::ValueAxisOutOfRange, QString("valueAxes.unitCost"),
                              QString("The value axis from 65 to 35.5 cannot be shown: its low end must lie below its "
                                      "high end, and neither may be beyond a thousand million million.")}},
        std::tuple{"a value axis beyond the limit",
                   std::tuple{WithPart("valueAxes", QJsonObject{{"totalCost", QJsonObject{{"low", 0}, {"high", 1e300}}}}),
                              LessonFault::ValueAxisOutOfRange, QString("valueAxes.totalCost"),
                              QString("The value axis from 0 to 1e+300 cannot be shown: its low end must lie below its "
                                      "high end, and neither may be beyond a thousand million million.")}},
        std::tuple{"no note", std::tuple{WithoutPart("note"), LessonFault::MissingPart, QString("note"),
                                         QString("The part \"note\" is missing.")}},
        std::tuple{"a note that is no text",
                   std::tuple{QByteArray(Changed([](QJsonObject&) {}).replace("\"note\": \"\"", "\"note\": \"\\ud800\"")),
                              LessonFault::WrongKind, QString("note"), QString("The part \"note\" should be a text.")}},
        std::tuple{"larger than 1 MiB",
                   std::tuple{WithPart("note", QString(1024 * 1024, 'x')), LessonFault::TooLarge, QString(),
                              QString("The file is larger than 1 MiB, the most a lesson may hold.")}},
    };
    // The first binding takes the row's name, the second its four columns, which must be streamed
    // in the order they were added above. The name goes in through "%s" because addRow treats its
    // first argument as a format.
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
    // The message is compared first: a failed QCOMPARE ends the test, and the message tells more
    // about what went wrong than the fault or the part.
    QCOMPARE(read.error().message, message);
    QCOMPARE(read.error().fault, fault);
    QCOMPARE(read.error().part, part);
}

void TestLessonFile::fileRoundTripReplacesAnEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.tallivo");
    // The second write goes to a path that already has a file, and must replace it as a whole: the
    // first lesson differs from the second and may leave nothing behind.
    QVERIFY(WriteLessonFile(path, Lesson{}));
    QVERIFY(WriteLessonFile(path, FullLesson()));
    const auto read = ReadLessonFile(path);
    QVERIFY2(read, read ? "" : qPrintable(read.error().message));
    QVERIFY(*read == FullLesson());
    // The lesson is alone in the folder, so no temporary or backup file remains beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"lesson.tallivo"});
}

void TestLessonFile::badFileNamesTheFile_data()
{
    // An optional without bytes and one with an empty array are different cases: the first gives
    // no file, the second a file of length 0, and each has its own fault.
    QTest::addColumn<std::optional<QByteArray>>("bytes"); // none: no file at all
    QTest::addColumn<LessonFault>("fault");
    QTest::addColumn<QString>("reason");
    // This reason is the usual Unix wording for a missing file, so the row is tied to such a
    // platform.
    QTest::addRow("no such file") << std::optional<QByteArray>() << LessonFault::CannotRead
                                  << "No such file or directory.";
    QTest::addRow("an empty file") << std::optional(QByteArray()) << LessonFault::Empty << "The file is empty.";
    // The second line holds the 8 characters of "format" with its quotes, and the text ends there,
    // so the position reported is column 9, just past the end.
    QTest::addRow("not JSON") << std::optional(QByteArray("{\n\"format\"")) << LessonFault::NotJson
                              << "The file is not JSON text: unterminated string at line 2, column 9.";
    QTest::addRow("a later version") << std::optional(WithPart("version", 3)) << LessonFault::LaterVersion
                                     << "The lesson was written by a later version of Tallivo (lesson version 3); "
                                        "this version reads lessons up to version 2.";
}

void TestLessonFile::badFileNamesTheFile()
{
    QFETCH(std::optional<QByteArray>, bytes);
    QFETCH(LessonFault, fault);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("week 3.tallivo");
    if (bytes) {
        // The file object lives only in this block. Leaving it closes the file and flushes what
        // was written, so ReadLessonFile below sees all the bytes.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(*bytes);
    }
    const auto read = ReadLessonFile(path);
    QVERIFY(!read);
    QCOMPARE(read.error().fault, fault);
    // The reason is the message ReadLesson gives for the same bytes, set behind a sentence with
    // the path. Passing both to one arg call fills them in together, so a percent sign in the path
    // cannot be taken for a placeholder.
    QCOMPARE(read.error().message, QString("The lesson \"%1\" cannot be opened. %2").arg(path, reason));
}

void TestLessonFile::fileLargerThanOneMebibyteIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.tallivo");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Gives the file its length without writing a megabyte of text. One byte over the limit is
    // enough, since the size is what counts here and not the content.
    QVERIFY(file.resize(LessonMaxBytes + 1));
    file.close();
    const auto read = ReadLessonFile(path);
    QVERIFY(!read);
    QCOMPARE(read.error().fault, LessonFault::TooLarge);
    QVERIFY(read.error().message.contains(path));

    // Exactly 1 MiB is still read (and found not to be JSON).
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Cut back by that one byte, the file passes the size check and goes on to the parser, which
    // finds no JSON in it. The change of fault shows that the limit itself is still allowed.
    QVERIFY(file.resize(LessonMaxBytes));
    file.close();
    QCOMPARE(ReadLessonFile(path).error().fault, LessonFault::NotJson);
}

void TestLessonFile::aLongNoteOfAnEarlierVersionOpens()
{
    // Written before a note had its room: a file under 1 MiB whose note is
    // longer than a note may now be. It opens, so nothing is lost; saving it
    // as it is is refused, with the reason, until the note is shorter.
    const QString note(LessonMaxNoteBytes() + 40000, 'x');
    const QByteArray bytes = WithPart("note", note);
    // Guards the premise: the file must be under the limit for files while its note is over the
    // limit for notes. Should the two limits change so that this no longer holds, the test stops
    // here and not at a misleading refusal.
    QVERIFY(bytes.size() < LessonMaxBytes);
    const auto read = ReadLesson(bytes);
    QVERIFY2(read, read ? "" : qPrintable(read.error().message));
    QCOMPARE(read->note, note);
    // The reader limits only the file as a whole, the writer also the note, so this lesson can be
    // opened but not saved.
    const auto written = WriteLesson(*read);
    QVERIFY(!written);
    QCOMPARE(written.error().fault, LessonFault::TooLarge);
    QCOMPARE(written.error().part, "note");
    Lesson shorter = *read;
    // truncate counts characters, which equals bytes here because the note is all x. The note is
    // then exactly at its limit, which the writer accepts.
    shorter.note.truncate(LessonMaxNoteBytes());
    QVERIFY(WriteLesson(shorter).has_value());
}

// Has to stand at global scope and before the first use of the type as a column, just below.
Q_DECLARE_METATYPE(testing::SpecialFile)

void TestLessonFile::specialFileIsRefusedUnopened_data()
{
    using testing::SpecialFile;
    QTest::addColumn<SpecialFile>("kind");
    QTest::addColumn<QString>("reason");
    // The link to a named pipe gets the same reason as the pipe, so links are followed before the
    // kind is judged. A folder has a reason of its own.
    const QString special = "It is not a file but a device, a named pipe or a socket.";
    QTest::addRow("a named pipe") << SpecialFile::NamedPipe << special;
    QTest::addRow("a link to a named pipe") << SpecialFile::LinkToNamedPipe << special;
    QTest::addRow("a folder") << SpecialFile::Folder << "It is a folder, not a file.";
    QTest::addRow("a device that never ends") << SpecialFile::Device << special;
    QTest::addRow("a socket") << SpecialFile::Socket << special;
}

void TestLessonFile::specialFileIsRefusedUnopened()
{
    QFETCH(testing::SpecialFile, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.tallivo");
    QVERIFY(testing::MakeSpecialFile(kind, path));
    // Set up before the read, so that it can notice a reader coming to the path. Opening a named
    // pipe normally waits until its other end is opened, and a device may never come to an end;
    // that is why the kind must be found out without opening the file.
    const testing::PipeWatch watch(path);
    const auto read = ReadLessonFile(path);
    // Checked before the result, because a refusal that came only after the file had been opened
    // would look the same in the error.
    QVERIFY2(!watch.readerCame(), "the file was opened");
    QVERIFY(!read);
    QCOMPARE(read.error().fault, LessonFault::NotAFile);
    QCOMPARE(read.error().message, QString("The lesson \"%1\" cannot be opened. %2").arg(path, reason));
}

void TestLessonFile::linkToALessonOpens()
{
    QTemporaryDir dir;
    QVERIFY(WriteLessonFile(dir.filePath("lesson.tallivo"), FullLesson()));
    // The counterpart of the link to a named pipe: a link as such is no reason to refuse, only
    // what it leads to.
    QVERIFY(QFile::link(dir.filePath("lesson.tallivo"), dir.filePath("link.tallivo")));
    const auto read = ReadLessonFile(dir.filePath("link.tallivo"));
    QVERIFY2(read, read ? "" : qPrintable(read.error().message));
    QVERIFY(*read == FullLesson());
}

void TestLessonFile::unwritableFileLeavesNothing()
{
    QTemporaryDir dir;
    // The folder in this path does not exist, so the writer cannot create the file, and it must
    // not create the folder either.
    const QString path = dir.filePath("missing folder/lesson.tallivo");
    const auto written = WriteLessonFile(path, FullLesson());
    QVERIFY(!written);
    QCOMPARE(written.error().fault, LessonFault::CannotWrite);
    // Only the beginning is compared, up to the colon; the reason after it is left open.
    QVERIFY2(written.error().message.startsWith(QString("The lesson could not be saved as \"%1\": ").arg(path)),
             qPrintable(written.error().message));
    // AllEntries takes in folders as well as files, so a folder made on the way would be found
    // too.
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestLessonFile::folderIsNotWrittenOver()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.tallivo");
    // The folder has the very name of the lesson to be saved.
    QVERIFY(QDir().mkdir(path));
    const auto written = WriteLessonFile(path, FullLesson());
    QVERIFY(!written);
    QCOMPARE(written.error().fault, LessonFault::CannotWrite);
    QCOMPARE(written.error().message,
             QString("The lesson could not be saved as \"%1\". It is a folder, not a file.").arg(path));
    // The folder must still be a folder, and the only entry: neither replaced by the lesson nor
    // joined by a temporary file.
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"lesson.tallivo"});
}

// A lesson the writer refuses leaves the file it would have replaced as it was.
void TestLessonFile::refusedLessonLeavesTheEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.tallivo");
    QVERIFY(WriteLessonFile(path, FullLesson()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closed before the write and opened again afterwards by its path, so the later read sees
    // whatever file is there by then. A handle kept open could go on showing the old content even
    // if the file had been replaced.
    file.close();

    Lesson large = FullLesson();
    // More than a note may take, so WriteLesson refuses the lesson, and the earlier file must not
    // have been emptied or replaced by then.
    large.note = QString(1048000, 'x');
    const auto written = WriteLessonFile(path, large);
    QVERIFY(!written);
    QCOMPARE(written.error().fault, LessonFault::TooLarge);
    // The sentence about saving comes first and the writer's own reason follows it, the same order
    // as when a file cannot be opened.
    QVERIFY2(written.error().message.startsWith(
                 QString("The lesson could not be saved as \"%1\". The note takes 1048000 bytes").arg(path)),
             qPrintable(written.error().message));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte by byte with what was there before, which is stricter than reading the lesson
    // and comparing that.
    QCOMPARE(file.readAll(), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"lesson.tallivo"});
}

// Runs with a core application object but without a graphical one, so no display is needed. The
// moc output below belongs to the Q_OBJECT class defined in this source file.
QTEST_GUILESS_MAIN(TestLessonFile)
#include "tst_lesson_file.moc"
