#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/FontStyle.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A font file held in memory, with its faces opened per pixel size and style on first use.
// Bold comes from a separate bold face when one is set, otherwise it is drawn synthetically.
class Font {
  public:
    // Null with `error` set if the bytes are not a font SDL_ttf can open.
    static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, std::string name, long faceIndex,
                                           std::string& error);
    static std::shared_ptr<Font> FromFile(const std::string& path, long faceIndex, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return m_Name; }
    void SetBoldFace(std::shared_ptr<Font> bold) { m_Bold = std::move(bold); }
    bool HasBoldFace() const { return m_Bold != nullptr; }

    // The face for a size in pixels (clamped to 1..512) and style; null if it cannot be opened.
    TTF_Font* Face(int pixelSize, FontStyle style);

  private:
    struct FaceCloser {
        void operator()(TTF_Font* face) const;
    };
    // Keeps SDL_ttf initialised (it counts Init/Quit pairs) for as long as any face may be open.
    struct LibraryUse {
        LibraryUse();
        ~LibraryUse();
        bool ok;
    };

    Font(std::vector<uint8_t> bytes, std::string name, long faceIndex);
    TTF_Font* Open(int pixelSize);

    LibraryUse m_Library;
    std::vector<uint8_t> m_Bytes;
    std::string m_Name;
    long m_FaceIndex = 0;
    std::shared_ptr<Font> m_Bold;
    std::map<std::pair<int, FontStyle>, std::unique_ptr<TTF_Font, FaceCloser>> m_Faces;
};

}  // namespace engine
