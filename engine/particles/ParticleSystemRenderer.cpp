/*
 * Turns the live particles of the ParticleSystem on the same node into textured quads and hands
 * them to the renderer in one call. Draw asks Picture for the texture and the texels to show, then
 * combines each particle's current colour and size from the system with the tint, alpha and
 * transform of this draw. The sorting layer is held as an id, and both of its setters keep the old
 * one when the new one is unknown.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// The radius of the generated dot in texels: large enough to stay round when scaled up.
constexpr int kDotRadius = 32;
}  // namespace

ParticleSystemRenderer::ParticleSystemRenderer() {
    SetRaycastTarget(false);
}

void ParticleSystemRenderer::SetSortingLayerId(int id) {
    if (!SortingLayer::NameFromId(id).empty())
        m_SortingLayer = id;
}

std::string_view ParticleSystemRenderer::SortingLayerName() const {
    return SortingLayer::NameFromId(m_SortingLayer);
}

bool ParticleSystemRenderer::SetSortingLayerName(std::string_view name) {
    const int id = SortingLayer::IdFromName(name);
    if (id < 0) {
        Log::Error("ParticleSystemRenderer on '" + GetNode().Path() + "': no sorting layer '" +
                   std::string(name) + "'");
        return false;
    }
    m_SortingLayer = id;
    return true;
}

std::pair<Texture*, Rect> ParticleSystemRenderer::Picture() {
    if (m_Sprite && m_Sprite->GetTexture() && !m_Sprite->GetTexture()->Empty())
        return {m_Sprite->GetTexture().get(), m_Sprite->TextureRect()};
    // The dot is fetched on first need and then kept; if the fetch gives null, the next call tries
    // again.
    if (!m_Dot)
        m_Dot = Engine::Instance().Ui().RoundedCornerSprite(kDotRadius);
    if (!m_Dot)
        return {nullptr, {}};
    const Texture& dot = *m_Dot->GetTexture();
    return {m_Dot->GetTexture().get(),
            {0, 0, static_cast<float>(dot.Width()), static_cast<float>(dot.Height())}};
}

void ParticleSystemRenderer::Draw(const DrawContext& context) {
    const ParticleSystem* system = GetNode().GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0)
        return;
    auto [texture, source] = Picture();
    if (Material() == GraphicMaterial::Grey && texture)
        texture = &texture->Grey();
    // Particles in world space are placed by the world-to-screen part of the context alone.
    const Affine2D toScreen = system->Main().simulationSpace == ParticleSystem::SimulationSpace::World
                                  ? context.toScreen * GetNode().WorldToLocal()
                                  : context.toScreen;
    const Color tint = GetColor() * Tint();
    const float s0 = source.x, s1 = source.x + source.width;
    // The quad's lower corners take t0, the larger row, so the picture stands upright: with
    // source.y 10 and height 20, t0 is 30 and t1 is 10.
    const float t0 = source.y + source.height, t1 = source.y;  // texel rows run downward

    m_Vertices.clear();
    m_Indices.clear();
    for (const Particle& p : system->Particles()) {
        Color color = system->CurrentColor(p) * tint;
        color.a *= context.alpha;
        if (color.a <= 0)
            continue;
        // The grey texture removes colour from the texels only, so the vertex colour is reduced to
        // its brightness too. The weights add up to 1: white stays white, while pure red becomes
        // 0.299 in each channel.
        if (Material() == GraphicMaterial::Grey) {
            const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
            color = {luma, luma, luma, color.a};
        }
        const float half = system->CurrentSize(p) / 2;
        const float radians = p.rotation * 3.14159265358979f / 180.f;
        // Half-edges of the turned square. At size 24 and rotation 90, right is (0, 12) and up is
        // (-12, 0), so the first corner lies at (12, -12) from the particle's position.
        const Vec2 right = Vec2{std::cos(radians), std::sin(radians)} * half;
        const Vec2 up{-right.y, right.x};
        // Taken before the four vertices are added, so the indices point at this quad: the second
        // one drawn gets 4, 5, 6, 4, 6, 7.
        const auto base = static_cast<int>(m_Vertices.size());
        m_Vertices.push_back({toScreen.Apply(p.position - right - up), color, {s0, t0}});
        m_Vertices.push_back({toScreen.Apply(p.position + right - up), color, {s1, t0}});
        m_Vertices.push_back({toScreen.Apply(p.position + right + up), color, {s1, t1}});
        m_Vertices.push_back({toScreen.Apply(p.position - right + up), color, {s0, t1}});
        for (int i : {0, 1, 2, 0, 2, 3})
            m_Indices.push_back(base + i);
    }
    context.renderer.DrawTriangles(texture, m_Vertices, m_Indices);
}

}  // namespace engine
