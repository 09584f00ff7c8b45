// BuildCostTables on raw parameters: any doubles (NaN and infinities too),
// any Fixed4 counts, Q from 1 to 32,767 and every flag.

#include "model/cost_tables.h"
#include "table_invariants.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tallivo;
    constexpr std::size_t needed = 7 * sizeof(double) + 2 * sizeof(std::int64_t) + 3;
    if (size < needed)
        return 0;
    double doubles[7];
    std::memcpy(doubles, data, sizeof doubles);
    std::int64_t counts[2];
    std::memcpy(counts, data + sizeof doubles, sizeof counts);
    const std::uint8_t* rest = data + sizeof doubles + sizeof counts;
    const std::uint8_t flags = rest[0];
    const std::uint16_t raw = std::uint16_t(rest[1] | (rest[2] << 8));

    CostParameters p;
    p.F = doubles[0];
    p.Xc = doubles[1];
    p.Yc = doubles[2];
    p.Ye = doubles[3];
    p.Zc = doubles[4];
    p.I = doubles[5];
    p.P = doubles[6];
    p.Ze = Fixed4::fromCount(counts[0]);
    p.J = Fixed4::fromCount(counts[1]);
    // Small but for one input in 64, where it takes the whole range.
    p.Q = std::int16_t((flags & 0xF8) == 0xF8 && (raw & 0x8000) ? 1 + raw % 32767 : 1 + raw % 64);
    p.profitMode = (flags & 1) != 0;
    p.linear = (flags & 2) != 0;
    p.showMR = (flags & 4) != 0;

    const auto tables = BuildCostTables(p);
    if (!tables) {
        fuzz::CheckFailure(tables.error());
        return 0;
    }
    fuzz::CheckTables(*tables, p.Q, p.linear && p.showMR, p.linear);
    return 0;
}
