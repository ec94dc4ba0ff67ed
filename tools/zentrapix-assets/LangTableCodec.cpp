/*
 * Carries the text table between source XML, the deflated stream that is packaged, and ordered
 * JSON. Decode undoes Encode's compression and hands the text to ParseSource, so both readers
 * report a bad table in the same way, as an AssetError carrying the origin.
 */
#include "tools/zentrapix-assets/LangTableCodec.h"

#include "data/ZlibCodec.h"
#include "tools/zentrapix-assets/AssetError.h"

namespace zentrapix {

namespace {

nlohmann::ordered_json ValueToJson(const PListValue& value) {
    if (const auto* text = value.AsString())
        return *text;
    if (const auto* dict = value.AsDict())
        return LangTableCodec::ToJson(*dict);
    // A value that is neither string nor dict must be an array here; a new kind of value needs its
    // own branch before this.
    auto items = nlohmann::ordered_json::array();
    for (const auto& item : *value.AsArray())
        items.push_back(ValueToJson(item));
    return items;
}

}  // namespace

PList LangTableCodec::ParseSource(std::string_view xml, const std::string& origin) {
    std::string error;
    auto table = PList::Parse(xml, error);
    if (!table)
        throw AssetError(origin, error);
    return std::move(*table);
}

std::vector<uint8_t> LangTableCodec::Encode(const PList& table) {
    return ZlibCodec::Deflate(table.ToXml());
}

PList LangTableCodec::Decode(std::span<const uint8_t> packaged, const std::string& origin) {
    std::string error;
    const auto xml = ZlibCodec::Inflate(packaged, error);
    if (!xml)
        throw AssetError(origin, error);
    // The view borrows the inflated bytes, which live until the parse has returned.
    return ParseSource(std::string_view(reinterpret_cast<const char*>(xml->data()), xml->size()), origin);
}

nlohmann::ordered_json LangTableCodec::ToJson(const PList& table) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& entry : table)
        object[entry.key] = ValueToJson(entry.value);
    return object;
}

}  // namespace zentrapix
