#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "data/proto/GameConfig.pb.h"

namespace zentrapix {

// The editable forms of the static game configuration: protobuf text format as the source in assets/,
// JSON with the schema's field names for inspection. `origin` names the file in error messages.
class GameConfigTextFormat {
  public:
    // Every required field must be present; otherwise an AssetError lists the missing ones.
    static velmor::GameConfigAll Parse(std::string_view text, const std::string& origin);
    // Members in field-number order, named as in the schema.
    static nlohmann::ordered_json ToJson(const velmor::GameConfigAll& config);
};

}  // namespace zentrapix
