/*
 * Runs the battle, window and title registrations, then ties the names tips_button and
 * matchmaking_monitor to node classes in the shared factory.
 */
#include "app/launch/Registration.h"

#include "scenes/battle/Registration.h"
#include "scenes/title/Registration.h"
#include "toolkit/layout/mlObjectFactory.h"
#include "toolkit/widgets/Button.h"
#include "windows/Registration.h"

void registration() {
    registerBattleNodes();
    registerWindowNodes();
    registerTitleNodes();
    mlObjectFactory::shared().book<TipsButton>("tips_button");
    mlObjectFactory::shared().book<engine::Node>("matchmaking_monitor");
}
