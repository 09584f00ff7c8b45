/*
 * Writes and reads short exercise codes, and draws sets of them from a word. A code is a number in
 * base 31: its first symbol holds the version, the next four the seed, and the last makes a
 * weighted sum divisible by 31. PracticeCodeText and ParsePracticeCode are inverses and must
 * change together, as must CheckSymbol and the sum in the parser. ClassCodes and
 * ParsePracticeCodeList both build lists without duplicates on top of these.
 */
#include "model/practice_code.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace tallivo {

namespace {

constexpr int Base = int(PracticeAlphabet.size());
// The check depends on 31 being prime and on the factor 26 in CheckSymbol, so an alphabet of
// another size must not compile.
static_assert(Base == 31);

// Its context in the translations: lupdate reads the calls of Tr::tr.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(PracticeCode)
};

// The symbol whose weighted sum with the first five makes a multiple of 31.
int CheckSymbol(const int (&symbols)[PracticeCodeLength - 1])
{
    // For a sum of 40 the rest is 9, and (31 - 9) x 26 = 572 leaves 14; then 40 + 6 x 14 = 124 = 4
    // x 31.
    int sum = 0;
    for (int i = 0; i < PracticeCodeLength - 1; ++i)
        sum += (i + 1) * symbols[i];
    // 6 x 26 = 156 = 5 x 31 + 1: 26 is the inverse of the last weight.
    return ((Base - sum % Base) * 26) % Base;
}

int SymbolNumber(QChar c)
{
    const char16_t upper = c.toUpper().unicode();
    // This must come before the cut to char: U+0141 would lose its high byte and pass for "A".
    if (upper > 0x7F)
        return -1;
    const auto at = PracticeAlphabet.find(char(upper));
    return at == std::string_view::npos ? -1 : int(at);
}

} // namespace

std::uint32_t PracticeRandom::below(std::uint32_t n)
{
    // The threshold is 2^64 mod n, and draws below it are thrown away, so the draws left are a
    // multiple of n in number and no remainder is favoured. For n = 10 it is 6. n must not be 0.
    const std::uint64_t threshold = (0 - std::uint64_t(n)) % n;
    for (;;) {
        const std::uint64_t r = next();
        if (r >= threshold)
            return std::uint32_t(r % n);
    }
}

QString PracticeCodeText(const PracticeCode& code)
{
    int symbols[PracticeCodeLength - 1];
    symbols[0] = code.version - 1;
    std::uint32_t seed = code.seed;
    // Division yields the last digit first, so the places are filled from the right. A seed of 100
    // = 3 x 31 + 7 gives the symbols 0, 0, 3, 7. Four places hold seeds below 31^4 = 923521;
    // higher digits would be dropped.
    for (int i = PracticeCodeLength - 2; i >= 1; --i) {
        symbols[i] = int(seed % Base);
        seed /= Base;
    }
    QString text;
    for (const int symbol : symbols)
        text += QLatin1Char(PracticeAlphabet[std::size_t(symbol)]);
    text += QLatin1Char(PracticeAlphabet[std::size_t(CheckSymbol(symbols))]);
    return text;
}

PracticeCode PracticeCodeFromNumber(std::uint64_t n)
{
    // Any number gives a code of the current version; numbers that differ by a multiple of
    // PracticeSeedCount give the same one.
    return {PracticeGeneratorVersion, std::uint32_t(n % PracticeSeedCount)};
}

std::expected<PracticeCode, CodeFailure> ParsePracticeCode(const QString& text)
{
    const QString code = text.trimmed();
    if (code.size() != PracticeCodeLength)
        return std::unexpected(CodeFailure{
            CodeFault::WrongLength,
            Tr::tr("A code has 6 characters; \"%1\" has %2.").arg(code).arg(code.size())});
    int symbols[PracticeCodeLength];
    for (int i = 0; i < PracticeCodeLength; ++i) {
        symbols[i] = SymbolNumber(code[i]);
        if (symbols[i] < 0)
            return std::unexpected(CodeFailure{
                CodeFault::NotASymbol,
                Tr::tr("The character \"%1\" at place %2 is not in a code. Codes use the digits 2 to 9 and the "
                   "letters A to Z without I, L and O.")
                    .arg(code[i])
                    .arg(i + 1),
                i + 1});
    }
    // One wrong symbol changes the sum by its weight times a difference below 31, and swapping two
    // unequal symbols changes it by the product of two such differences. Neither is divisible by
    // the prime 31, so both are caught.
    int sum = 0;
    for (int i = 0; i < PracticeCodeLength; ++i)
        sum += (i + 1) * symbols[i];
    if (sum % Base != 0)
        return std::unexpected(CodeFailure{
            CodeFault::CheckFails,
            Tr::tr("The code \"%1\" is not a code: a character is mistyped or two are swapped.").arg(code.toUpper())});
    // The version is judged after the check sum, so a mistyped first symbol is reported as a
    // typing error and not as a later version.
    const int version = symbols[0] + 1;
    if (version > PracticeGeneratorVersion)
        return std::unexpected(CodeFailure{
            CodeFault::UnknownVersion,
            Tr::tr("The code \"%1\" is for a later version of Tallivo (exercise version %2); this version makes "
               "exercises up to version %3.")
                .arg(code.toUpper())
                .arg(version)
                .arg(PracticeGeneratorVersion),
            1});
    std::uint32_t seed = 0;
    for (int i = 1; i < PracticeCodeLength - 1; ++i)
        seed = seed * Base + std::uint32_t(symbols[i]);
    return PracticeCode{version, seed};
}

std::uint64_t PracticeSeed(const PracticeCode& code)
{
    // The version fills the bits above the 32 of the seed, so equal seeds of two versions start
    // different exercises.
    return (std::uint64_t(code.version) << 32) | code.seed;
}

std::vector<PracticeCode> ClassCodes(QStringView word, int n)
{
    // Spacing and case are evened out first, so "Blue  Sky" and " blue sky" lead to the same
    // codes.
    const QByteArray bytes = word.toString().simplified().toCaseFolded().toUtf8();
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char byte : bytes) {
        // The cast keeps bytes above 0x7F from being sign-extended where char is signed, which
        // would give words with accents other codes on other platforms.
        hash ^= std::uint8_t(byte);
        hash *= 0x100000001B3ull;
    }
    PracticeRandom random(hash);
    std::vector<PracticeCode> codes;
    // A negative n is raised to 0 here, as it would turn into a huge size; the loop then does not
    // run and the list is empty.
    codes.reserve(std::size_t(std::max(n, 0)));
    while (int(codes.size()) < n) {
        const PracticeCode code = PracticeCodeFromNumber(random.below(PracticeSeedCount));
        // A code drawn before is passed over and another is drawn, so the list holds n different
        // codes.
        if (std::ranges::find(codes, code) == codes.end())
            codes.push_back(code);
    }
    return codes;
}

std::expected<std::vector<PracticeCode>, CodeListFailure> ParsePracticeCodeList(QStringView text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    const QStringList typed = text.toString().split(separators, Qt::SkipEmptyParts);
    if (typed.isEmpty())
        return std::unexpected(CodeListFailure{Tr::tr("Type at least one code."), {}, 0});
    std::vector<PracticeCode> codes;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const auto code = ParsePracticeCode(typed[i]);
        // The first code that fails ends the reading and no partial list is returned. Its number
        // counts the codes as typed, repeats included, so the student can find it.
        if (!code)
            return std::unexpected(CodeListFailure{
                Tr::tr("The code \"%1\", number %2 in the list, cannot be used. %3").arg(typed[i]).arg(i + 1).arg(code.error().message),
                typed[i], int(i + 1)});
        // A repeated code is dropped without a failure and keeps the place where it first stood.
        // Codes are compared once parsed, so upper and lower case count as the same.
        if (std::ranges::find(codes, *code) == codes.end())
            codes.push_back(*code);
    }
    return codes;
}

} // namespace tallivo
