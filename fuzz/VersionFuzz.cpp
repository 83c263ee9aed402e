// Version texts and their comparison: two texts split at a NUL. A version that cannot be read
// raises FormatException or OverflowException; a comparison is antisymmetric.
#include "engine/core/Exceptions.h"
#include "orvane/Utils/VersionUtils.h"
#include "support/FuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool Compare(std::string_view a, std::string_view b, int& result) {
    try {
        result = orvane::VersionUtils::Compare(a, b);
        return true;
    } catch (const engine::FormatException&) {
    } catch (const engine::OverflowException&) {
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::string_view a = input.Piece();
    const std::string_view b = input.Rest();
    int ab = 0, ba = 0, aa = 0;
    const bool forward = Compare(a, b, ab);
    if (forward != Compare(b, a, ba)) std::abort();
    if (forward && (ab < -1 || ab > 1 || ab != -ba)) std::abort();
    if (Compare(a, a, aa) && aa != 0) std::abort();
    return 0;
}
