#include "toolkit/layout/mlObjectFactory.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "toolkit/events/ActionEvents.h"
#include "toolkit/events/EventCreateNode.h"
#include "toolkit/events/EventPlaySound.h"
#include "toolkit/events/EventScene.h"
#include "toolkit/events/EventSetProperty.h"
#include "toolkit/events/SpineEvents.h"
#include "toolkit/nodes/LayerExt.h"
#include "toolkit/nodes/PlainNodes.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/DropDownMenu.h"
#include "toolkit/widgets/FillSprite.h"
#include "toolkit/widgets/PageView.h"
#include "toolkit/widgets/ScrollLayer.h"
#include "toolkit/widgets/SpineNode.h"
#include "toolkit/widgets/Wrappers.h"

mlObjectFactory::mlObjectFactory() {
    book<engine::ProgressTimer>("progresstimer");
    book<engine::Node>("node");
    book<engine::Sprite>("sprite");
    book<engine::Menu>("menu");
    book<engine::Layer>("layer");
    book<engine::ParticleSystem>("particle");
    book<engine::ParallaxNode>("paralax");

    book<uiImage>("ui_image");
    book<uiScrollView>("ui_scroll");
    book<Button>("ui_button");
    book<uiLayoutExt>("ui_layout");
    book<engine::Slider>("ui_slider");
    book<engine::Text>("ui_text");
    book<engine::TextField>("ui_textfield");
    book<EditBox>("ui_editbox");
    book<PageView>("ui_pageview");
    book<DropDownMenu>("ui_drop_down_menu");

    book<LayerExt>("layerext");
    book<NodeExt_>("nodeext");
    book<MenuExt>("menuext");
    book<SpriteExt>("spriteext");
    book<ScrollLayer>("scrolllayer");
    book<SpineNode>("spine");
    book<FillSprite>("fill");

    book<EventAction>("action");
    book<EventRunAction>("runaction");
    book<EventStopAction>("stopaction");
    book<EventStopAllAction>("stopallaction");
    book<EventStopAllAction>("stopallactions");
    book<EventSetProperty>("setproperty");
    book<EventPlaySound>("playsound");
    book<EventScene>("scenestack");
    book<EventCreateNode>("createnode");
    book<EventSpineAnimate>("spineanimate");
    book<EventSpineReset>("spinereset");
}

IntrusivePtr<engine::RefCounted> mlObjectFactory::build(const std::string& name) const {
    const auto builder = _builders.find(name);
    return builder != _builders.end() ? builder->second() : nullptr;
}
