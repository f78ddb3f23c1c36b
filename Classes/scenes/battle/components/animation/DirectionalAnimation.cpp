/*
 * Shares skin selection, mirroring and clip changes among the directional controllers. The name of
 * the current clip decides whether a request starts anything; visibility and facing are updated
 * even when it does not.
 */
#include "scenes/battle/components/animation/DirectionalAnimation.h"

#include "toolkit/widgets/SpineNode.h"

void DirectionalAnimation::runShoot(bool prepare, std::string_view customAnimationName) {
    if (!prepare)
        return;
    runAttack(customAnimationName);
    // Forgetting the name lets the next idle or move start, even if the same clip ran before the
    // attack.
    _currentAnimation.clear();
}

bool DirectionalAnimation::switchTo(std::string_view clip) {
    if (_currentAnimation == clip)
        return false;
    _currentAnimation = clip;
    return true;
}

void DirectionalAnimation::showOnly(const SpineNode* skin) {
    for (SpineNode* each : spineNodes())
        each->setVisible(each == skin);
}

void DirectionalAnimation::face(engine::Vec2 direction) {
    for (SpineNode* skin : spineNodes())
        skin->setScaleX(direction.x > 0 ? -1.f : 1.f);
}

void DirectionalAnimation::faceGoal() {
    if (const auto way = towardsGoal())
        face(*way);
}

void DirectionalAnimation::loopAll(std::string_view clip) {
    for (SpineNode* skin : spineNodes())
        loop(skin, clip);
}

void DirectionalAnimation::playAll(std::string_view clip) {
    for (SpineNode* skin : spineNodes())
        playOnce(skin, clip);
}

void DirectionalAnimation::walk(const SpineNode* skin) {
    showOnly(skin);
    faceGoal();
    if (switchTo("move"))
        loopAll("move");
}

void DirectionalAnimation::stand(SpineNode* skin) {
    showOnly(skin);
    if (switchTo("idle"))
        loop(skin, "idle");
}

void DirectionalAnimation::fall(SpineNode* skin) {
    showOnly(skin);
    if (switchTo("death"))
        playOnce(skin, "death");
}
