#pragma once

#include <cstdint>

namespace engine {

// What the renderer did, for the bench and for tests that prove work was skipped.
struct RenderStats {
    uint64_t frames = 0;
    uint64_t drawCalls = 0;    // textured or solid copies and geometry batches sent to SDL
    uint64_t clears = 0;       // frame or camera clears (skipped under an opaque full-screen picture)
    uint64_t textRenders = 0;  // texts whose picture was rebuilt
    uint64_t glyphRuns = 0;    // lines of glyphs rasterised by SDL_ttf

    RenderStats operator-(const RenderStats& o) const {
        return {frames - o.frames, drawCalls - o.drawCalls, clears - o.clears, textRenders - o.textRenders,
                glyphRuns - o.glyphRuns};
    }
};

}  // namespace engine
