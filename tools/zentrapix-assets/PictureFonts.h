#pragma once

#include <memory>

#include "engine/render/Font.h"

namespace zentrapix {

// The faces the picture recipes write with, found through fontconfig like the engine finds its own:
// a bold Latin face for numbers and titles (DejaVu Sans Bold), its condensed cut for long numbers,
// and the CJK face for Chinese words. A missing face is an AssetError that names the package to
// install, since a silent fallback would bake different pictures on different machines.
class PictureFonts {
  public:
    PictureFonts();

    engine::Font& Bold() const { return *m_Bold; }
    engine::Font& CondensedBold() const { return *m_CondensedBold; }
    // Asked for FontStyle::Bold it uses a bold face when one is installed, else emboldens the glyphs.
    engine::Font& Chinese() const { return *m_Chinese; }

  private:
    std::shared_ptr<engine::Font> m_Bold;
    std::shared_ptr<engine::Font> m_CondensedBold;
    std::shared_ptr<engine::Font> m_Chinese;
};

}  // namespace zentrapix
