#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace engine {

void AudioClip::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    // Safe with or without an open device: the mixer first takes the chunk off any channel using it.
    Mix_FreeChunk(chunk);
}

AudioClip::AudioClip(std::string path, ChunkPtr chunk, double lengthSeconds)
    : m_Path(std::move(path)), m_Chunk(std::move(chunk)), m_Length(lengthSeconds < 0 ? 0 : lengthSeconds) {
    const size_t slash = m_Path.find_last_of('/');
    m_Name = slash == std::string::npos ? m_Path : m_Path.substr(slash + 1);
}

}  // namespace engine
