/*
 * Ties five names used in layouts to their node classes in the shared factory. It has to run
 * before the first layout that uses one of these names is loaded.
 */
#include "scenes/battle/viewes/Registration.h"

#include "scenes/battle/viewes/BulletEffect.h"
#include "scenes/battle/viewes/LightingTeslaView.h"
#include "scenes/battle/viewes/ParabolicBullet.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/layout/mlObjectFactory.h"

void registerBattleViewes() {
    mlObjectFactory& factory = mlObjectFactory::shared();
    factory.book<Unit>("unit");
    factory.book<BulletEffect>("bullet_effect");
    factory.book<SplashEffect>("splash_effect");
    factory.book<LightingTeslaView>("lighting_tesla_view");
    factory.book<ParabolicBullet>("parabolic_bullet");
}
