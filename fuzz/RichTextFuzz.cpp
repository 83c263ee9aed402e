// The rich-text builder driven by the bytes: texts, numbers of every size (NaN and infinities
// too), colours, units and alignments outside their enumerations, and composite formats. Only
// the documented errors may be raised.
#include "engine/core/Exceptions.h"
#include "orvane/Utils/RichTextBuilder.h"
#include "support/FuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The input is read as a run of steps, each opening with an operation byte and a unit byte. The
// bytes 0, 0, 'h', 'i', 0 make one step: operation 0, unit 0, then Append of "hi", whose closing
// NUL is dropped, after which the input is empty and the loop ends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using orvane::RichTextBuilder;
    fuzz::FuzzInput input(data, size);
    RichTextBuilder builder;
    for (int steps = 0; steps < 64 && !input.Empty(); ++steps) {
        const std::uint8_t op = input.Byte();
        // Read even for operations that take no unit, so every step has the same two-byte head.
        const auto unit = static_cast<RichTextBuilder::Unit>(input.Byte() % 4);
        try {
            switch (op % 10) {
            case 0:
                builder.Append(std::string(input.Piece()));
                break;
            case 1:
                builder.Bold(input.Value<double>());
                break;
            case 2:
                builder.Align(std::string(input.Piece()),
                              static_cast<RichTextBuilder::Alignment>(input.Byte() % 6));
                break;
            case 3: {
                // Built in a statement of its own so that its floats are taken from the input
                // before the text.
                const engine::Color color(input.Value<float>(), input.Value<float>(), input.Value<float>(),
                                          input.Value<float>());
                builder.Color(std::string(input.Piece()), color);
                break;
            }
            case 4:
                builder.MonoSpace(std::string(input.Piece()), input.Value<float>(), unit);
                break;
            case 5:
                builder.BeginPosition(input.Value<float>(), unit).EndPosition();
                break;
            case 6:
                builder.BeginVOffset(input.Value<float>(), unit).BeginSize(input.Value<float>(), unit);
                builder.EndSize().EndVOffset();
                break;
            case 7:
                builder.Sprite(input.Piece());
                break;
            case 8:
                // Only red comes from the input; 2 and -1 lie outside the usual 0 to 1 range on
                // every run.
                builder.Sprite(input.Piece(), engine::Color(input.Value<float>(), 0.5f, 2.f, -1.f));
                break;
            default: {
                const std::string format(input.Piece());
                builder.AppendFormat(format, input.Value<int>(), std::string(input.Piece()));
                break;
            }
            }
        } catch (const engine::ArgumentOutOfRangeException&) {
        } catch (const engine::FormatException&) {
        }
    }
    (void)builder.ToString();
    return 0;
}
