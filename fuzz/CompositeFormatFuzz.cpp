// Composite format strings ("{0,-8:0.00} {1}") over arguments of several kinds. A bad text
// raises FormatException and nothing else.
#include "engine/core/Exceptions.h"
#include "engine/globalization/Format.h"
#include "support/FuzzCultures.h"
#include "support/FuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const auto& culture = fuzz::PickCulture(input.Byte());
    const int integer = input.Value<int>();
    const double real = input.Value<double>();
    const std::string text(input.Piece());
    const std::string_view format = input.Rest();
    try {
        engine::Format(culture, format, integer, real, text, 'c', true, std::int64_t(integer) << 20);
    } catch (const engine::FormatException&) {
    }
    return 0;
}
