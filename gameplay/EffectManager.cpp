#include "gameplay/EffectManager.h"

#include "engine/app/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/Template.h"
#include "engine/tween/TweenFactories.h"
#include "gameplay/GameDataManager.h"
#include "ui/ColorUtil.h"

namespace zentrapix {

namespace {

using ColorTable = std::map<int, std::string>;

// The values 2 … 8192 in order, zipped with one column of colours.
ColorTable ByValue(std::initializer_list<const char*> colors) {
    ColorTable table;
    int value = EffectManager::kMinValue;
    for (const char* color : colors) {
        table.emplace(value, color);
        value *= 2;
    }
    return table;
}

}  // namespace

void EffectManager::Awake() {
    const ColorTable day =
        ByValue({"#56a034", "#279565", "#2b9fad", "#3a54ba", "#5a23c2", "#66239e", "#a620b7", "#d5224c",
                 "#df3427", "#cd4516", "#e46515", "#b6a931", "#ffba00"});
    skinEffectColor = {
        {SkinType::DAY, day},
        {SkinType::NIGHT, day},
        {SkinType::NEON, ByValue({"#41b927", "#0d7362", "#1183b2", "#341783", "#702294", "#d03798", "#cf4b73",
                                  "#963c0d", "#beae3e", "#bdbf2b", "#81c63f", "#58ba3f", "#00fffc"})},
        {SkinType::NOTEBOOK,
         ByValue({"#18a892", "#239ea6", "#d0a437", "#cd6086", "#9c3e5e", "#c6275e", "#982692", "#d15555",
                  "#ca5c24", "#d57749", "#de9247", "#d5b028", "#4b4b4b"})},
        {SkinType::CoolSummer,
         ByValue({"#50bea7", "#3b67c0", "#340fbc", "#6f3cc0", "#8144dc", "#5fcc32", "#7cb832", "#b3cc2f",
                  "#8da125", "#63a71b", "#4aa337", "#309430", "#e9d840"})},
        {SkinType::OuterSpace,
         ByValue({"#ffffff", "#e1f4ff", "#92dcff", "#b1d9ff", "#96d7ff", "#b5eeff", "#58a8ff", "#31a9df",
                  "#72d1fa", "#b0d7f4", "#84abc9", "#729ecb", "#5078ff"})},
        {SkinType::Wooden,
         ByValue({"#A9FF47FF", "#A9FF47FF", "#A9FF47FF", "#85E6FFFF", "#85E6FFFF", "#85E6FFFF", "#D470FFFF",
                  "#D470FFFF", "#D470FFFF", "#D470FFFF", "#FF3CA1FF", "#FF3171FF", "#ff7131ff"})},
    };
}

engine::Color EffectManager::BurstColor(SkinType skin, int num) const {
    const auto table = skinEffectColor.find(skin);
    if (table == skinEffectColor.end())
        return engine::Color::White();
    const auto entry = table->second.find(num);
    if (entry == table->second.end())
        return engine::Color::White();
    return ColorUtil::ParseHtmlColor(entry->second).value_or(engine::Color::White());
}

const engine::Template* EffectManager::EffectTemplate() {
    // Loaded once per path: a missing template is logged by the loader once, not at every merge.
    if (m_LoadedPath != m_Effect) {
        m_Loaded = engine::Template::Load(m_Effect);
        m_LoadedPath = m_Effect;
    }
    return m_Loaded.get();
}

engine::Node* EffectManager::PlayEffect(engine::Vec2 position, int num) {
    if (num < kMinValue || num > kMaxValue || !m_EffectRoot)
        return nullptr;
    const engine::Template* effect = EffectTemplate();
    if (!effect)
        return nullptr;
    // The copy is coloured before it joins the scene, so its first particles already wear it.
    std::unique_ptr<engine::Node> built = effect->Build(m_EffectRoot->GetLayer());
    engine::Node* first = built->Child(0);
    auto* particles = first ? first->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!particles)
        return nullptr;
    const GameDataManager* data = GameDataManager::Instance();
    const engine::Color color = BurstColor(data ? data->UseSkinType() : SkinType::DAY, num);
    // Systems under the first child take the colour too, so a burst can layer several coloured parts.
    for (engine::ParticleSystem* system : first->GetComponentsInChildren<engine::ParticleSystem>(true))
        system->Main().startColor = color;

    engine::Node& copy = m_EffectRoot->AddChild(std::move(built));
    copy.SetActive(true);
    copy.SetLocalPosition(engine::Vec3(position, copy.LocalPosition().z));
    // The copy's own scale tween is its timer: it dies with the copy if the board goes first.
    engine::Handle<engine::Node> handle(copy);
    engine::tween::Scale(copy, copy.LocalScale(), kEffectSeconds).OnComplete([handle] {
        if (handle)
            engine::Destroy(*handle);
    });
    return &copy;
}

void EffectManager::PlayFireworksDisplay() {
    if (!m_FireEffect)
        return;
    m_FireTimer.Kill();
    engine::Node& fire = *m_FireEffect;
    // Switching it off and on again restarts the rockets that play on being enabled.
    fire.SetActive(false);
    fire.SetActive(true);
    engine::Handle<engine::Node> handle(fire);
    m_FireTimer = engine::tween::Scale(fire, fire.LocalScale(), kEffectSeconds).OnComplete([handle] {
        if (handle)
            handle->SetActive(false);
    });
}

}  // namespace zentrapix
