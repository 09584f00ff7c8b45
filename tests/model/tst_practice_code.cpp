/*
 * Tests the six-symbol practice codes: the random generator under them, the writing and reading of
 * one code, the codes drawn from a class word and the reading of a typed list. A code joins a
 * version and a seed, and the tests go from those numbers to text and back again, or from a
 * damaged text to the fault and place reported. Tests ending in _data fill the rows that the test
 * of the same name then fetches one by one. Fixed seeds and fixed texts make each run the same.
 */
#include "model/practice_code.h"

#include <QTest>

#include <set>

using namespace tallivo;

// The data rows below carry CodeFault values, which QFETCH gets back by their meta type. The macro
// belongs outside any namespace, so the name is written in full.
Q_DECLARE_METATYPE(tallivo::CodeFault)

class TestPracticeCode : public QObject {
    Q_OBJECT

private slots:
    // SplitMix64's published first outputs from a state of 0: a change of
    // the generator, which would change every exercise, is seen here.
    void generatorGivesTheKnownSequence()
    {
        PracticeRandom random(0);
        QCOMPARE(random.next(), 0xE220A8397B1DCDAFull);
        QCOMPARE(random.next(), 0x6E789E6AA1B965F4ull);
        QCOMPARE(random.next(), 0x06C45D188009454Full);
    }

    // Both ends of between() are included: -3 to 3 is seven values. A draw that left out an end
    // would stay in range, so only the count of the set shows it.
    void drawsStayInRangeAndReachEveryValue()
    {
        PracticeRandom random(42);
        std::set<int> seen;
        for (int i = 0; i < 10000; ++i) {
            const int value = random.between(-3, 3);
            QVERIFY(value >= -3 && value <= 3);
            seen.insert(value);
        }
        QCOMPARE(seen.size(), std::size_t(7));
    }

    void codesRoundTrip_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << quint32(0) << QStringLiteral("222222");
        QTest::newRow("second") << quint32(1) << QStringLiteral("22223U");
        // 12345 is 0, 12, 26, 7 in base 31, written 2EV9 after the version symbol 2, which counts
        // as 0. The weighted sum is 3 x 12 + 4 x 26 + 5 x 7 = 175, and a last symbol of 7 (written
        // 9) adds 6 x 7 to make 217 = 7 x 31.
        QTest::newRow("middle") << quint32(12345) << QStringLiteral("22EV99");
        QTest::newRow("last") << quint32(PracticeSeedCount - 1) << QStringLiteral("2ZZZZS");
    }
    void codesRoundTrip()
    {
        QFETCH(quint32, seed);
        QFETCH(QString, text);
        const PracticeCode code{PracticeGeneratorVersion, seed};
        QCOMPARE(PracticeCodeText(code), text);
        QCOMPARE(ParsePracticeCode(text).value(), code);
        QCOMPARE(PracticeCodeFromNumber(seed), code);
    }

    void everyThousandthSeedRoundTrips()
    {
        // The step of 997 is not a multiple of 31, so the last seed symbol changes from each code
        // to the next.
        for (std::uint32_t seed = 0; seed < PracticeSeedCount; seed += 997) {
            const PracticeCode code{PracticeGeneratorVersion, seed};
            const QString text = PracticeCodeText(code);
            QCOMPARE(text.size(), PracticeCodeLength);
            QCOMPARE(ParsePracticeCode(text).value(), code);
        }
    }

    void lowerCaseAndSurroundingBlanksAreRead()
    {
        QCOMPARE(ParsePracticeCode(QStringLiteral("  22ev99\t")).value(), (PracticeCode{1, 12345}));
        QCOMPARE(ParsePracticeCode(QStringLiteral("22eV99")).value(), (PracticeCode{1, 12345}));
    }

    void badCodesAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<CodeFault>("fault");
        QTest::addColumn<int>("position");
        // Positions count from 1. A fault of the whole code, its length or its check, has no one
        // place and gives 0.
        QTest::newRow("empty") << QString() << CodeFault::WrongLength << 0;
        QTest::newRow("short") << QStringLiteral("22EV9") << CodeFault::WrongLength << 0;
        QTest::newRow("long") << QStringLiteral("22EV999") << CodeFault::WrongLength << 0;
        // The blank keeps the length at six, so the fault is the symbol and not the length; blanks
        // are dropped only at the ends.
        QTest::newRow("inner blank") << QStringLiteral("22E V9") << CodeFault::NotASymbol << 4;
        QTest::newRow("zero") << QStringLiteral("22E099") << CodeFault::NotASymbol << 4;
        QTest::newRow("letter O") << QStringLiteral("22EO99") << CodeFault::NotASymbol << 4;
        QTest::newRow("one") << QStringLiteral("221V99") << CodeFault::NotASymbol << 3;
        QTest::newRow("letter I") << QStringLiteral("22IV99") << CodeFault::NotASymbol << 3;
        QTest::newRow("lower-case l") << QStringLiteral("22lV99") << CodeFault::NotASymbol << 3;
        QTest::newRow("not ASCII") << QStringLiteral("22\u00C9V99") << CodeFault::NotASymbol << 3;
        // W is symbol 27 where V is 26, so the sum grows by the weight 4 from 217 to 221, no
        // multiple of 31.
        QTest::newRow("mistyped") << QStringLiteral("22EW99") << CodeFault::CheckFails << 0;
        QTest::newRow("swapped") << QStringLiteral("22VE99") << CodeFault::CheckFails << 0;
        // Version 2 ("3" is symbol 1) with a right check symbol: 1 + 6 x 5 = 31.
        QTest::newRow("later version") << QStringLiteral("322227") << CodeFault::UnknownVersion << 1;
    }
    void badCodesAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(CodeFault, fault);
        QFETCH(int, position);
        const auto parsed = ParsePracticeCode(text);
        QVERIFY(!parsed);
        QCOMPARE(parsed.error().fault, fault);
        QCOMPARE(parsed.error().position, position);
        QVERIFY(!parsed.error().message.isEmpty());
    }

    // The weights 1 .. 6 differ modulo the prime 31: every single mistyped
    // symbol and every swap of two different symbols fails the check.
    void everySlipOfACodeIsCaught()
    {
        for (const std::uint32_t seed : {0u, 12345u, 500000u, PracticeSeedCount - 1}) {
            const QString code = PracticeCodeText({PracticeGeneratorVersion, seed});
            for (int i = 0; i < PracticeCodeLength; ++i) {
                for (const char symbol : PracticeAlphabet) {
                    // Each slip starts from a fresh copy, so that it differs from the right code
                    // in one place only. The alphabet also holds the symbol already there, which
                    // gives the code back and is passed over.
                    QString slip = code;
                    slip[i] = QLatin1Char(symbol);
                    if (slip != code)
                        QVERIFY2(!ParsePracticeCode(slip), qPrintable(slip));
                }
                // A swap changes the sum by the distance of the places times the difference of the
                // symbols: E and V in 22EV99 take 14 from 217, leaving 203. Seed 0 gives 222222,
                // where no swap changes anything.
                for (int j = i + 1; j < PracticeCodeLength; ++j) {
                    QString swapped = code;
                    std::swap(swapped[i], swapped[j]);
                    if (swapped != code)
                        QVERIFY2(!ParsePracticeCode(swapped), qPrintable(swapped));
                }
            }
        }
    }

    // A class word names its codes on every machine and build: the first
    // ones are fixed here, so that a change of the hash or the draws is seen.
    void classWordGivesItsCodes()
    {
        const std::vector<PracticeCode> codes = ClassCodes(u"7b maths", 30);
        QCOMPARE(codes.size(), std::size_t(30));
        std::set<std::uint32_t> seeds;
        for (const PracticeCode& code : codes) {
            QCOMPARE(code.version, PracticeGeneratorVersion);
            seeds.insert(code.seed);
        }
        // As many seeds as codes means that no two students of the class get the same exercise.
        QCOMPARE(seeds.size(), std::size_t(30));
        QCOMPARE(PracticeCodeText(codes[0]), QStringLiteral("23AJQG"));
        QCOMPARE(PracticeCodeText(codes[1]), QStringLiteral("2JYTQN"));
        QCOMPARE(ClassCodes(u"7b maths", 30), codes);
        // Blank space and case do not make another class.
        QCOMPARE(ClassCodes(u"  7B   Maths ", 30), codes);
        // Fewer codes are the first of more.
        QCOMPARE(ClassCodes(u"7b maths", 5), std::vector<PracticeCode>(codes.begin(), codes.begin() + 5));
        QVERIFY(ClassCodes(u"7c maths", 30) != codes);
        QVERIFY(ClassCodes(u"", 0).empty());
    }

    void typedCodeLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<int>("place");
        QTest::newRow("one a line") << QStringLiteral("222222\n22223U\n") << QStringList{"222222", "22223U"} << QString() << 0;
        QTest::newRow("commas and blanks") << QStringLiteral(" 22ev99, 222222 ;2ZZZZS")
                                           << QStringList{"22EV99", "222222", "2ZZZZS"} << QString() << 0;
        QTest::newRow("a code again") << QStringLiteral("222222 222222") << QStringList{"222222"} << QString() << 0;
        // One bad code refuses the whole list, though the codes around it are right. The place
        // counts the typed codes from 1, so the second line gives 2.
        QTest::newRow("mistyped") << QStringLiteral("222222\n22223V\n22EV99") << QStringList() << QStringLiteral("22223V") << 2;
        QTest::newRow("too short") << QStringLiteral("22EV9") << QStringList() << QStringLiteral("22EV9") << 1;
        // Separators alone are an error too, with no code to name and place 0.
        QTest::newRow("nothing") << QStringLiteral(" ,\n ") << QStringList() << QString() << 0;
    }
    void typedCodeLists()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, codes);
        QFETCH(QString, bad);
        QFETCH(int, place);
        const auto list = ParsePracticeCodeList(text);
        // An empty codes column marks a row that must be refused; the checks after this block are
        // for those rows.
        if (!codes.isEmpty()) {
            QVERIFY(list);
            QStringList read;
            for (const PracticeCode& code : *list)
                read << PracticeCodeText(code);
            QCOMPARE(read, codes);
            return;
        }
        QVERIFY(!list);
        QCOMPARE(list.error().code, bad);
        QCOMPARE(list.error().place, place);
        QVERIFY(!list.error().message.isEmpty());
        if (!bad.isEmpty())
            QVERIFY2(list.error().message.contains(QLatin1Char('"') + bad + QLatin1Char('"')), qPrintable(list.error().message));
    }

    void alphabetLeavesOutLookAlikes()
    {
        // Ten digits and 26 letters less the five look-alikes leave 31. The check symbol relies on
        // this number being prime, so a symbol cannot be added or dropped alone.
        QCOMPARE(PracticeAlphabet.size(), std::size_t(31));
        for (const char c : {'0', 'O', '1', 'I', 'L'})
            QVERIFY(PracticeAlphabet.find(c) == std::string_view::npos);
    }
};

// The guiless main needs no display. The moc file is included after the class because its Q_OBJECT
// stands in a source file.
QTEST_GUILESS_MAIN(TestPracticeCode)
#include "tst_practice_code.moc"
