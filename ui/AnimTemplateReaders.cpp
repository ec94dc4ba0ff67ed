/*
 * Fills the animated and two-state parts of views from their template fields. The one public
 * function gives the registry a component name and, where there are fields to read, a function
 * that takes the component and a field reader and sets the component's members. Plain values go
 * through Read, enum names through the tables at the top, links to other parts through Reference,
 * and pictures through a resource path loaded on the spot. Reading a picture therefore needs the
 * engine instance with its resources.
 */
#include "ui/AnimTemplateReaders.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "ui/AutoRotation.h"
#include "ui/ButtonSwitchObj.h"
#include "ui/ButtonSwitchSprite.h"
#include "ui/CommonAnimation.h"
#include "ui/LoopText.h"
#include "ui/Rotate.h"
#include "ui/ScaleTweener.h"
#include "ui/StatuImage.h"
#include "ui/UIEffect.h"

namespace zentrapix {

namespace {

using engine::EnumName;
using engine::FieldReader;

// Templates write the name on the left; a new enum value needs a row here before a template can
// use it.
constexpr EnumName<CommonAnimation::Space> kSpaces[] = {{"Self", CommonAnimation::Space::Self},
                                                        {"World", CommonAnimation::Space::World}};
constexpr EnumName<CommonAnimation::DisappearType> kDisappearTypes[] = {
    {"Destroy", CommonAnimation::DisappearType::Destroy},
    {"Disable", CommonAnimation::DisappearType::Disable}};
constexpr EnumName<UIEffect::Type> kEffectTypes[] = {{"None", UIEffect::Type::None},
                                                     {"Zoom", UIEffect::Type::Zoom}};

// A picture by resource path; "" for none. A missing picture is logged by the resources.
void ReadSprite(FieldReader& f, std::string_view key, std::shared_ptr<engine::Sprite>& out) {
    // With no path read the sprite stays as it was, with an empty path it is cleared, and
    // otherwise it becomes whatever Load returns.
    if (std::string path; f.Read(key, path))
        out = path.empty() ? nullptr : engine::Engine::Instance().GetResources().Load<engine::Sprite>(path);
}

// Each of the seven channels, from point to fillAmount, has four fields: a switch, a list, a delay
// and a time. A new channel needs a line in each of the four blocks, and the settings after them
// are shared by all channels.
void ReadCommonAnimation(CommonAnimation& c, FieldReader& f) {
    f.Read("point", c.point);
    f.Read("angle", c.angle);
    f.Read("scale", c.scale);
    f.Read("color", c.color);
    f.Read("alpha", c.alpha);
    f.Read("size", c.size);
    f.Read("fillAmount", c.fillAmount);

    f.Read("pointList", c.pointList);
    f.Read("angleList", c.angleList);
    f.Read("scaleList", c.scaleList);
    f.Read("colorList", c.colorList);
    f.Read("alphaList", c.alphaList);
    f.Read("sizeList", c.sizeList);
    f.Read("fillAmountList", c.fillAmountList);

    f.Read("pointDelayTime", c.pointDelayTime);
    f.Read("angleDelayTime", c.angleDelayTime);
    f.Read("scaleDelayTime", c.scaleDelayTime);
    f.Read("colorDelayTime", c.colorDelayTime);
    f.Read("alphaDelayTime", c.alphaDelayTime);
    f.Read("sizeDelayTime", c.sizeDelayTime);
    f.Read("fillAmountDelayTime", c.fillAmountDelayTime);

    f.Read("pointTime", c.pointTime);
    f.Read("angleTime", c.angleTime);
    f.Read("scaleTime", c.scaleTime);
    f.Read("colorTime", c.colorTime);
    f.Read("alphaTime", c.alphaTime);
    f.Read("sizeTime", c.sizeTime);
    f.Read("fillAmountTime", c.fillAmountTime);

    f.Read("space", c.space, kSpaces);
    f.Read("isLoop", c.isLoop);
    f.Read("isPingPong", c.isPingPong);
    // The key is spelled like the member, unlike the "isForward" of AutoRotation, so templates
    // must write it this way.
    f.Read("isFoward", c.isFoward);
    f.Read("isAutoPlay", c.isAutoPlay);
    f.Read("isBackInit", c.isBackInit);
    f.Read("isDisappear", c.isDisappear);
    f.Read("isPause", c.isPause);
    f.Read("isStop", c.isStop);
    f.Read("disType", c.disType, kDisappearTypes);
}

}  // namespace

void RegisterUiAnimTemplateReaders(engine::ComponentRegistry& registry) {
    registry.Register<CommonAnimation>("CommonAnimation", ReadCommonAnimation);
    registry.Register<ScaleTweener>("ScaleTweener", [](ScaleTweener& c, FieldReader& f) {
        f.Read("MaxScale", c.MaxScale);
        f.Read("time", c.time);
    });
    registry.Register<UIEffect>(
        "UIEffect",
        // "type" names the component.
        [](UIEffect& c, FieldReader& f) { f.Read("effectType", c.type, kEffectTypes); });
    // Registered without a reader, as no template field is taken for it.
    registry.Register<Rotate>("Rotate");
    registry.Register<AutoRotation>("AutoRotation", [](AutoRotation& c, FieldReader& f) {
        f.Read("speed", c.speed);
        f.Read("isForward", c.isForward);
    });
    registry.Register<LoopText>("LoopText", [](LoopText& c, FieldReader& f) {
        f.Reference("text", c.text);
        f.Reference("canvasGroup", c.canvasGroup);
        f.Reference("fitter", c.fitter);
        f.Reference("root", c.root);
    });
    registry.Register<ButtonSwitchObj>("ButtonSwitchObj", [](ButtonSwitchObj& c, FieldReader& f) {
        f.Reference("btn", c.btn);
        f.Reference("onGo", c.onGo);
        f.Reference("offGo", c.offGo);
    });
    registry.Register<ButtonSwitchSprite>("ButtonSwitchSprite", [](ButtonSwitchSprite& c, FieldReader& f) {
        ReadSprite(f, "spriteOn", c.spriteOn);
        ReadSprite(f, "spriteOff", c.spriteOff);
    });
    registry.Register<StatuImage>("StatuImage", [](StatuImage& c, FieldReader& f) {
        std::vector<std::string> paths;
        // Without a list the component keeps the sprites it has; a list that was read, even an
        // empty one, replaces them.
        if (!f.Read("Sprites", paths))
            return;
        c.Sprites.clear();
        // A picture that does not load is left out and later ones move up: of a, b and c with b
        // missing, c lands at index 1, not 2.
        for (const std::string& path : paths)
            if (auto sprite = engine::Engine::Instance().GetResources().Load<engine::Sprite>(path))
                c.Sprites.push_back(std::move(sprite));
    });
}

}  // namespace zentrapix
