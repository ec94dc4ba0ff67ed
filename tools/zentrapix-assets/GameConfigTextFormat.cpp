/*
 * Reads the game configuration from protobuf text format and prints it as JSON. Parse rejects bad
 * syntax first and missing required fields second, both as an AssetError naming the origin. ToJson
 * goes through protobuf's own JSON printer and parses that text again into an ordered document.
 */
#include "tools/zentrapix-assets/GameConfigTextFormat.h"

#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/json_util.h>

#include <limits>

#include "tools/zentrapix-assets/AssetError.h"

namespace zentrapix {

namespace {

// Keeps the first syntax error (with its position) instead of letting protobuf log it.
class FirstErrorCollector : public google::protobuf::io::ErrorCollector {
  public:
    // Protobuf counts lines and columns from 0, editors from 1, hence the + 1 on both.
    void AddError(int line, google::protobuf::io::ColumnNumber column, const std::string& message) override {
        if (first.empty())
            first = "line " + std::to_string(line + 1) + ", column " + std::to_string(column + 1) + ": " +
                    message;
    }
    void AddWarning(int, google::protobuf::io::ColumnNumber, const std::string&) override {}

    std::string first;
};

}  // namespace

velmor::GameConfigAll GameConfigTextFormat::Parse(std::string_view text, const std::string& origin) {
    // ArrayInputStream takes its size as an int, so longer text must be refused before the cast
    // below.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw AssetError(origin, "too large for a configuration source");
    velmor::GameConfigAll config;
    FirstErrorCollector errors;
    google::protobuf::TextFormat::Parser parser;
    parser.RecordErrorsTo(&errors);
    // Missing fields are checked below, where all of them can be named at once.
    parser.AllowPartialMessage(true);
    google::protobuf::io::ArrayInputStream input(text.data(), static_cast<int>(text.size()));
    if (!parser.Parse(&input, &config))
        throw AssetError(origin, errors.first.empty() ? "not protobuf text format" : errors.first);
    if (!config.IsInitialized())
        throw AssetError(origin,
                         "GameConfigAll is missing required fields: " + config.InitializationErrorString());
    return config;
}

nlohmann::ordered_json GameConfigTextFormat::ToJson(const velmor::GameConfigAll& config) {
    google::protobuf::util::JsonPrintOptions options;
    // Otherwise the printer would turn names such as some_field into someField.
    options.preserve_proto_field_names = true;
    options.always_print_primitive_fields = true;
    std::string json;
    const auto status = google::protobuf::util::MessageToJsonString(config, &json, options);
    if (!status.ok())
        throw std::runtime_error("configuration could not be printed as JSON: " + status.ToString());
    // The ordered type keeps members in the order they were printed; plain nlohmann::json would
    // sort them by name.
    return nlohmann::ordered_json::parse(json);
}

}  // namespace zentrapix
