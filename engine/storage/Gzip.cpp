/*
 * Compresses and expands whole gzip streams in memory with zlib. Compress sizes its output up
 * front and makes a single deflate call. Decompress does not know the final size, so it inflates
 * through a fixed buffer and lets the result grow up to maxSize. It accepts exactly one complete
 * stream; damaged, truncated or oversized input, or bytes after the end, raise FormatException.
 */
#include "engine/storage/Gzip.h"

#include "engine/core/Exceptions.h"

#include <algorithm>
#include <climits>
#include <zlib.h>

namespace engine {

namespace {

// zlib's window bits plus 16 ask for the gzip wrapper instead of zlib's own.
constexpr int GzipWindowBits = 15 + 16;

} // namespace

std::string Gzip::Compress(std::string_view data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw IOException("gzip: cannot start compressing");
    std::string out;
    // deflateBound gives the worst-case size, which lets the one Z_FINISH call below reach
    // Z_STREAM_END; the string is cut to the bytes written afterwards.
    out.resize(deflateBound(&stream, uLong(data.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const std::size_t written = out.size() - stream.avail_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw IOException("gzip: compression failed");
    out.resize(written);
    return out;
}

std::string Gzip::Decompress(std::string_view data, std::size_t maxSize) {
    // avail_in is an unsigned int, so the cast below would cut a longer size.
    if (data.size() > UINT_MAX) throw FormatException("gzip: the stream is too large");
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw IOException("gzip: cannot start decompressing");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    std::string out;
    char buffer[16384];
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        // Empty input, for one, makes inflate return Z_BUF_ERROR without a message, hence the
        // fallback text.
        if (result != Z_OK && result != Z_STREAM_END) {
            const std::string reason = stream.msg ? stream.msg : "the data is not a complete gzip stream";
            inflateEnd(&stream);
            throw FormatException("gzip: " + reason);
        }
        const std::size_t produced = sizeof buffer - stream.avail_out;
        // Checked before appending, so out never grows past maxSize: with a limit of 20000, a
        // first full buffer of 16384 bytes fits, while a second would make 32768 and is refused.
        if (out.size() + produced > maxSize) {
            inflateEnd(&stream);
            throw FormatException("gzip: the data is larger than " + std::to_string(maxSize) + " bytes");
        }
        out.append(buffer, produced);
        // Input used up before the stream's end: the stream was cut short.
        if (result == Z_OK && stream.avail_in == 0 && produced == 0) {
            inflateEnd(&stream);
            throw FormatException("gzip: the stream is cut short");
        }
    }
    // A second gzip member after the first counts as trailing data too.
    const bool trailing = stream.avail_in != 0;
    inflateEnd(&stream);
    if (trailing) throw FormatException("gzip: more data follows the stream");
    return out;
}

} // namespace engine
