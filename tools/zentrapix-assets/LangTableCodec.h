#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/PList.h"

namespace zentrapix {

// The packaged text table "Data/Lang": an XML property list (language -> key -> text) in one zlib
// stream. `origin` names the file in error messages (AssetError, exit code 2).
class LangTableCodec {
  public:
    // The language every table must hold: the fallback of the text lookups.
    static constexpr std::string_view kDefaultLanguage = "CHINESESIMPLIFIED";

    static PList ParseSource(std::string_view xml, const std::string& origin);
    // The canonical XML of the table, deflated at the packaging level.
    static std::vector<uint8_t> Encode(const PList& table);
    static PList Decode(std::span<const uint8_t> packaged, const std::string& origin);

    // {language: {key: text}}; nested dicts and arrays keep their shape, entries their order.
    static nlohmann::ordered_json ToJson(const PList& table);
};

}  // namespace zentrapix
