/*
 * Compresses bytes to zlib streams in one call and inflates them piece by piece under a size cap.
 * Deflate throws when zlib fails, while Inflate returns nothing and describes the cause in
 * `error`. Inflate's loop hands in input slices and adds output room until the stream ends or an
 * error stops it. Success also requires that the stream uses up the whole input.
 */
#include "data/ZlibCodec.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace zentrapix {

namespace {

// zlib counts in uInt; feed it slices no larger than that.
constexpr std::size_t kMaxSlice = 1u << 30;
constexpr std::size_t kOutputChunk = 64 * 1024;

// zlib leaves `msg` null for some failures; the general text for the code is used then.
std::string ZlibMessage(const z_stream& stream, int code) {
    if (stream.msg)
        return stream.msg;
    return zError(code);
}

// Errors zlib reports while it is still reading the two header bytes mean "this is not zlib at all".
bool IsHeaderError(std::string_view message) {
    return message == "incorrect header check" || message == "unknown compression method" ||
           message == "invalid window size";
}

}  // namespace

std::vector<uint8_t> ZlibCodec::Deflate(std::span<const uint8_t> data, int level) {
    // compressBound gives the worst-case size, so one compress2 call has enough room; it then sets
    // `size` to the bytes really written.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> out(size);
    const int code = compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), level);
    if (code != Z_OK)
        throw std::runtime_error(std::string("zlib deflate failed: ") + zError(code));
    out.resize(size);
    return out;
}

std::vector<uint8_t> ZlibCodec::Deflate(std::string_view text, int level) {
    return Deflate(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), level);
}

std::optional<std::vector<uint8_t>> ZlibCodec::Inflate(std::span<const uint8_t> data, std::string& error,
                                                       std::size_t maxSize) {
    if (data.empty()) {
        error = "empty, not a zlib stream";
        return std::nullopt;
    }
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        error = "zlib could not start inflating";
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    std::size_t consumed = 0;
    int code = Z_OK;
    while (code != Z_STREAM_END) {
        // `consumed` counts bytes handed to zlib, not bytes it has used; the unused ones are in
        // avail_in.
        if (stream.avail_in == 0 && consumed < data.size()) {
            const std::size_t slice = std::min(kMaxSlice, data.size() - consumed);
            stream.next_in = const_cast<Bytef*>(data.data() + consumed);
            stream.avail_in = static_cast<uInt>(slice);
            consumed += slice;
        }
        // One byte of room past the cap tells "exactly maxSize" apart from "more than maxSize".
        const std::size_t chunk = std::min(kOutputChunk, maxSize + 1 - out.size());
        const std::size_t before = out.size();
        // Growing may move the buffer, so next_out is set anew each round; the second resize drops
        // the room inflate left unused.
        out.resize(before + chunk);
        stream.next_out = out.data() + before;
        stream.avail_out = static_cast<uInt>(chunk);
        code = inflate(&stream, Z_NO_FLUSH);
        out.resize(before + (chunk - stream.avail_out));
        if (out.size() > maxSize) {
            error = "inflates to more than " + std::to_string(maxSize) + " bytes";
            // Any code but Z_STREAM_END works here: it makes the check after the loop fail even if
            // the stream ended in this very round.
            code = Z_MEM_ERROR;
            break;
        }
        if (code == Z_STREAM_END)
            break;
        // Z_BUF_ERROR means no progress was possible. With input still to hand in, the loop goes
        // on; with none left, the stream is cut short.
        if (code == Z_BUF_ERROR && stream.avail_in == 0 && consumed == data.size()) {
            error = "truncated zlib stream (input ends after " + std::to_string(data.size()) + " bytes)";
            break;
        }
        if (code != Z_OK && code != Z_BUF_ERROR) {
            const std::string message = ZlibMessage(stream, code);
            error = (stream.total_in <= 2 || IsHeaderError(message)) ? "not a zlib stream: " + message
                                                                     : "corrupt zlib stream: " + message;
            break;
        }
    }
    // If a stream ends after 8 of 10 bytes, avail_in is 2 and nothing is left to hand in, so
    // `trailing` is 2 and the input is refused.
    const std::size_t trailing = stream.avail_in + (data.size() - consumed);
    // Each break in the loop leads here, so zlib's state is released before the results are
    // judged.
    inflateEnd(&stream);
    if (code != Z_STREAM_END)
        return std::nullopt;
    if (trailing != 0) {
        error = std::to_string(trailing) + " unexpected bytes after the end of the zlib stream";
        return std::nullopt;
    }
    return out;
}

}  // namespace zentrapix
