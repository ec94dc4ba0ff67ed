/*
 * Parses the save text, finds the player record among the "StringData" entries and swaps its text
 * for the parsed JSON, leaving the other entries as they were. The ordered JSON type keeps members
 * in the order of the file. A document without "StringData" comes back unchanged.
 */
#include "tools/zentrapix-assets/SaveFileView.h"

#include "tools/zentrapix-assets/AssetError.h"

namespace zentrapix {

using Json = nlohmann::ordered_json;

Json SaveFileView::Render(std::string_view text, const std::string& origin) {
    Json save;
    try {
        save = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw AssetError(origin, std::string("not JSON: ") + e.what());
    }
    if (!save.is_object())
        throw AssetError(origin, "not a save file: the document is not a JSON object");
    const auto strings = save.find("StringData");
    if (strings == save.end())
        return save;
    if (!strings->is_array())
        throw AssetError(origin, "not a save file: \"StringData\" is not an array");
    for (Json& entry : *strings) {
        // Entries of another form are skipped rather than refused, since only the player record
        // has to be understood.
        if (!entry.is_object())
            continue;
        const auto key = entry.find("Key");
        if (key == entry.end() || !key->is_string() || key->get<std::string>() != kPlayerRecordKey)
            continue;
        const auto value = entry.find("Value");
        if (value == entry.end() || !value->is_string())
            throw AssetError(origin, std::string(kPlayerRecordKey) + " does not hold a text");
        // An empty record is what the game treats as "no record yet"; show it as it is.
        if (value->get<std::string>().empty())
            continue;
        // The text is copied out and parsed before the assignment replaces it, so the entry is not
        // read while being overwritten. The loop goes on afterwards, so a repeated key is expanded
        // too.
        try {
            *value = Json::parse(value->get<std::string>());
        } catch (const Json::parse_error& e) {
            throw AssetError(origin,
                             std::string(kPlayerRecordKey) + " does not hold a JSON record: " + e.what());
        }
    }
    return save;
}

}  // namespace zentrapix
