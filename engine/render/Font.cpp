/*
 * Turns the bytes of a font file into SDL_ttf faces and keeps the opened ones in a map for reuse.
 * FromFile reads the bytes and hands them to FromBytes, which proves them by opening a face before
 * it gives the font out. Face asks the bold font first when bold is wanted, then the map, and
 * opens a new face through Open last. Open faces keep reading from m_Bytes, so the vector must not
 * change once one exists.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>

namespace engine {

Font::LibraryUse::LibraryUse() : ok(TTF_Init() == 0) {}
Font::LibraryUse::~LibraryUse() {
    if (ok)
        TTF_Quit();
}

void Font::FaceCloser::operator()(TTF_Font* face) const {
    TTF_CloseFont(face);
}

Font::Font(std::vector<uint8_t> bytes, std::string name, long faceIndex)
    : m_Bytes(std::move(bytes)), m_Name(std::move(name)), m_FaceIndex(faceIndex) {}

Font::~Font() {
    // Faces first: SDL_ttf must still be initialised when they close.
    m_Faces.clear();
}

std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, std::string name, long faceIndex,
                                      std::string& error) {
    std::shared_ptr<Font> font(new Font(std::move(bytes), std::move(name), faceIndex));
    if (!font->m_Library.ok) {
        error = TTF_GetError();
        return nullptr;
    }
    // A trial open at 16 pixels finds unusable bytes now rather than at the first text; the face
    // stays in the map.
    if (!font->Face(16, FontStyle::Normal)) {
        error = TTF_GetError();
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> Font::FromFile(const std::string& path, long faceIndex, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    // A failed open gives size -1 and an empty file 0; both end here before any read is tried.
    if (size <= 0 || !in.seekg(0) || !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "cannot read " + path;
        return nullptr;
    }
    return FromBytes(std::move(bytes), path, faceIndex, error);
}

TTF_Font* Font::Open(int pixelSize) {
    // The stream reads straight from m_Bytes, which lives as long as the face.
    SDL_RWops* stream = SDL_RWFromConstMem(m_Bytes.data(), static_cast<int>(m_Bytes.size()));
    if (!stream)
        return nullptr;
    // The 1 hands the stream over to SDL_ttf, which closes it even when the open fails.
    TTF_Font* face = TTF_OpenFontIndexRW(stream, 1, pixelSize, m_FaceIndex);
    if (face)
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    return face;
}

TTF_Font* Font::Face(int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (IsBold(style) && m_Bold) {
        // The bold font is asked without the bold flag, or its heavy glyphs would be emboldened
        // again. If it yields no face, the synthetic path below takes over.
        const FontStyle rest = IsItalic(style) ? FontStyle::Italic : FontStyle::Normal;
        if (TTF_Font* bold = m_Bold->Face(pixelSize, rest))
            return bold;
    }
    // The key uses the clamped size, so requests for 600 and 512 pixels share one face.
    const auto key = std::make_pair(pixelSize, style);
    if (auto it = m_Faces.find(key); it != m_Faces.end())
        return it->second.get();
    TTF_Font* face = Open(pixelSize);
    if (!face)
        return nullptr;
    int flags = TTF_STYLE_NORMAL;
    if (IsBold(style))
        flags |= TTF_STYLE_BOLD;  // synthetic: no bold face was given
    if (IsItalic(style))
        flags |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(face, flags);
    m_Faces.emplace(key, face);
    return face;
}

}  // namespace engine
