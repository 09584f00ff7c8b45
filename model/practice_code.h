#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <expected>
#include <string_view>
#include <vector>

namespace tallivo {

// The generator of practice firms: SplitMix64, written out, so that a code
// gives the same exercise with any standard library, compiler and build. The
// standard distributions may differ between libraries; every draw here is an
// integer taken from the 64-bit output by rejection, never a double.
class PracticeRandom {
public:
    explicit PracticeRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        m_state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in 0 .. n - 1 for n >= 1: draws below 2^64 mod n are refused,
    // so that every remainder is equally likely.
    std::uint32_t below(std::uint32_t n);

    // Uniform in low .. high, both included, low <= high.
    int between(int low, int high) { return low + int(below(std::uint32_t(high - low + 1))); }

private:
    std::uint64_t m_state;
};

// The code's symbols: digits and capitals without 0, O, 1, I and L, which
// read alike (a lower-case l is an L), 31 in all. 31 is prime, which the
// check symbol needs.
inline constexpr std::string_view PracticeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr int PracticeCodeLength = 6;

// The generator's version: a change to how a code becomes a firm or its
// questions is a new version, so that an old code still names its exercise
// (or is refused as unknown, never read as another).
inline constexpr int PracticeGeneratorVersion = 1;

// A code's parts. Its first symbol is the version (symbol number version - 1),
// the next four the seed (base 31, first symbol most significant: 923,521
// exercises per version), the last a check symbol: the symbols' numbers
// a1 .. a6 weighted 1 .. 6 sum to a multiple of 31. As the weights differ
// modulo 31, any one mistyped symbol and any two swapped are caught.
struct PracticeCode {
    int version = PracticeGeneratorVersion;
    std::uint32_t seed = 0; // 0 .. 31^4 - 1
    friend bool operator==(const PracticeCode&, const PracticeCode&) = default;
};

inline constexpr std::uint32_t PracticeSeedCount = 31u * 31u * 31u * 31u;

// The code's six symbols. The version is 1 .. 31 and the seed below PracticeSeedCount.
QString PracticeCodeText(const PracticeCode& code);

// The n-th code of the current version, n taken modulo PracticeSeedCount:
// New exercise draws n, a class's answer sheet counts from a word.
PracticeCode PracticeCodeFromNumber(std::uint64_t n);

enum class CodeFault { WrongLength, NotASymbol, UnknownVersion, CheckFails };

// A sentence for the student, and the symbol at fault (from 1) where one is.
struct CodeFailure {
    CodeFault fault;
    QString message;
    int position = 0;
};

// Blank space around the code is dropped and lower case read as upper case;
// a code of this program's versions with a right check symbol is given.
std::expected<PracticeCode, CodeFailure> ParsePracticeCode(const QString& text);

// The seed of the generator for a code: the version keeps the sequences of
// two versions apart.
std::uint64_t PracticeSeed(const PracticeCode& code);

// A class's codes, to hand out: `n` distinct codes of the current version
// drawn from a class word ("7b maths"), the same on every machine and build.
// The word is hashed by FNV-1a over its UTF-8 bytes (no Qt hash, whose seed
// varies per run) after its blank space is trimmed and run together and its
// case folded, so that "7B  Maths" names the same class; the hash seeds
// PracticeRandom. `n` is at most PracticeSeedCount.
std::vector<PracticeCode> ClassCodes(QStringView word, int n);

// Codes as a teacher types them: separated by blank space, commas or
// semicolons, one a line or many. Each is read by ParsePracticeCode, and a
// code that comes again is kept once. The first that cannot be read fails
// the list, named with its place; a list without a code fails too.
struct CodeListFailure {
    QString message;
    QString code;     // as typed; empty for a list without a code
    int place = 0;    // from 1 in the list
};
std::expected<std::vector<PracticeCode>, CodeListFailure> ParsePracticeCodeList(QStringView text);

} // namespace tallivo
