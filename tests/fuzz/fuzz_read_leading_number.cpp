// ReadLeadingNumber on arbitrary bytes: it reads a finite number or reports
// an overflow, and blanks anywhere in the text change nothing.

#include "model/number_reading.h"
#include "table_invariants.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tallivo;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = ReadLeadingNumber(text);
    if (value)
        fuzz::Check(std::isfinite(*value), "a read value that is not finite");
    else
        fuzz::Check(value.error() == NumberFailure::Overflow, "a reading failure other than overflow");

    std::string spaced;
    for (char c : text) {
        spaced += c;
        spaced += ' ';
    }
    const auto again = ReadLeadingNumber(spaced);
    fuzz::Check(again.has_value() == value.has_value() && (!value || *again == *value || (std::isnan(*again) && std::isnan(*value))),
                "blanks changed what was read");
    return 0;
}
