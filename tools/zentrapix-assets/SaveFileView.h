#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace zentrapix {

// The save file "prefsData.txt" made readable: the same document, with the JSON text of the player
// record under "user_GamePrefs" (in "StringData") replaced by the record itself.
class SaveFileView {
  public:
    static constexpr std::string_view kPlayerRecordKey = "user_GamePrefs";

    // An AssetError naming `origin` when the file is not a JSON object or the record is not JSON.
    static nlohmann::ordered_json Render(std::string_view text, const std::string& origin);
};

}  // namespace zentrapix
