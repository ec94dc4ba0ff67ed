/*
 * Converts the game configuration between its message object and its packaged bytes. Decode
 * inflates, parses and then checks the required fields, stopping at the first step that fails;
 * Encode checks the fields, serializes and deflates. Bad input is reported through the error text
 * when decoding, but by an exception when encoding.
 */
#include "data/GameConfigCodec.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <limits>
#include <stdexcept>

#include "data/ZlibCodec.h"

namespace zentrapix {

std::optional<velmor::GameConfigAll> GameConfigCodec::Decode(std::span<const uint8_t> packaged,
                                                             std::string& error) {
    std::string inflateError;
    const auto encoded = ZlibCodec::Inflate(packaged, inflateError);
    if (!encoded) {
        error = inflateError;
        return std::nullopt;
    }
    // The parser takes its length as an int, so a larger size would be cut by the cast below.
    if (encoded->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "record too large";
        return std::nullopt;
    }
    velmor::GameConfigAll config;
    // Parse leniently first so that a record that is only missing fields can say which ones.
    if (!config.ParsePartialFromArray(encoded->data(), static_cast<int>(encoded->size()))) {
        error = "not a GameConfigAll record (malformed protocol-buffers data)";
        return std::nullopt;
    }
    if (!config.IsInitialized()) {
        error = "GameConfigAll is missing required fields: " + config.InitializationErrorString();
        return std::nullopt;
    }
    return config;
}

std::vector<uint8_t> GameConfigCodec::Encode(const velmor::GameConfigAll& config) {
    if (!config.IsInitialized())
        throw std::invalid_argument("GameConfigAll is missing required fields: " +
                                    config.InitializationErrorString());
    std::string encoded;
    {
        // The inner scope matters: the coded stream flushes its buffer and trims the string's
        // unused tail only when destroyed, so the text is complete only after the closing brace.
        google::protobuf::io::StringOutputStream stream(&encoded);
        google::protobuf::io::CodedOutputStream coded(&stream);
        // Map fields otherwise have no fixed order, and equal records could give different bytes.
        coded.SetSerializationDeterministic(true);
        config.SerializeToCodedStream(&coded);
    }
    return ZlibCodec::Deflate(encoded);
}

}  // namespace zentrapix
