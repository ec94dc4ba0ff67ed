#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// A decoded sound resource: its samples already in the mixer's output format, so playing it costs
// nothing but a channel. Loaded through Resources from ".ogg" or ".wav" files.
class AudioClip {
  public:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    // path: the resource path without extension ("Sounds/merge"); the clip's name is its last part.
    AudioClip(std::string path, ChunkPtr chunk, double lengthSeconds);

    const std::string& Path() const { return m_Path; }
    const std::string& Name() const { return m_Name; }
    double Length() const { return m_Length; }
    Mix_Chunk* Chunk() const { return m_Chunk.get(); }

  private:
    std::string m_Path;
    std::string m_Name;
    ChunkPtr m_Chunk;
    double m_Length;
};

}  // namespace engine
