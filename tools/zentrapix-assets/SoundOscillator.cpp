#include "tools/zentrapix-assets/SoundOscillator.h"

namespace zentrapix {

SoundOscillator::SoundOscillator(Waveform wave, uint32_t seed) : m_Wave(wave) {
    // Spread nearby seeds apart (splitmix32 finaliser); xorshift must never hold 0.
    uint32_t mixed = seed + 0x9E3779B9u;
    mixed = (mixed ^ (mixed >> 16)) * 0x85EBCA6Bu;
    mixed = (mixed ^ (mixed >> 13)) * 0xC2B2AE35u;
    mixed ^= mixed >> 16;
    m_NoiseState = mixed ? mixed : 1;
}

}  // namespace zentrapix
