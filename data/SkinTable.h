#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "ui/SkinInfo.h"

namespace zentrapix {

// The skin records of the game, set in a scene template (the "Main" scene's "SkinTable" node). The
// configuration manager reads them from the template when it first needs them, without loading the
// scene; in a loaded scene the component only carries them.
class SkinTable : public engine::Component {
  public:
    std::vector<SkinInfo> m_ConfigList;

    // The records of the first SkinTable in the scene template at `templatePath` (nested templates
    // are not searched). Empty, with a warning, when the template or the table is missing.
    static std::vector<SkinInfo> ReadFromTemplate(const std::string& templatePath);
};

}  // namespace zentrapix
