/*
 * Ties the type names that layouts use to the C++ classes of the battle's nodes. The views book
 * themselves through their own function, and the rest go one by one into the shared
 * `mlObjectFactory`. The bookings have to be made before a layout that uses one of these names is
 * built.
 */
#include "scenes/battle/Registration.h"

#include "scenes/battle/BattleInterface.h"
#include "scenes/battle/BattleLayer.h"
#include "scenes/battle/FogOfWar.h"
#include "scenes/battle/developer/CheatWidget.h"
#include "scenes/battle/developer/EditorUnits.h"
#include "scenes/battle/ui/GoalArrowNode.h"
#include "scenes/battle/ui/MenuUnit.h"
#include "scenes/battle/ui/MiniMap.h"
#include "scenes/battle/ui/MoveMarkerNode.h"
#include "scenes/battle/ui/SelectUnitMarker.h"
#include "scenes/battle/ui/TargetMarker.h"
#include "scenes/battle/ui/WidgetAbilities.h"
#include "scenes/battle/ui/WidgetAbilityItem.h"
#include "scenes/battle/ui/WidgetDamaged.h"
#include "scenes/battle/ui/WidgetHero.h"
#include "scenes/battle/ui/WidgetNoConnection.h"
#include "scenes/battle/ui/WidgetScore.h"
#include "scenes/battle/ui/WidgetVictory.h"
#include "scenes/battle/viewes/Registration.h"
#include "scenes/battle/windows/BattleResultLayer.h"
#include "toolkit/layout/mlObjectFactory.h"

// Each string is a key that has to match the layouts letter for letter, so renaming one here means
// renaming it there too. The class is passed as a template argument, which is why its full header
// is included above. A new kind of battle node needs both its include and a line here.
void registerBattleNodes() {
    registerBattleViewes();
    mlObjectFactory& factory = mlObjectFactory::shared();
    factory.book<BattleLayer>("battle_layer");
    factory.book<BattleInterface>("battle_interface");
    factory.book<FogOfWar>("fog_war");
    factory.book<MenuUnit>("menu_unit");
    factory.book<GoalArrowNode>("goal_arrow");
    factory.book<MoveMarkerNode>("move_marker");
    factory.book<SelectUnitMarker>("select_unit_marker");
    factory.book<TargetMarker>("target_marker");
    factory.book<MiniMap>("widget_minimap");
    factory.book<WidgetAbilities>("widget_abilities");
    factory.book<WidgetAbilityItem>("widget_ability_item");
    factory.book<WidgetDamaged>("widget_damaged");
    factory.book<WidgetHero>("widget_hero");
    factory.book<WidgetNoConnection>("widget_no_connection");
    factory.book<WidgetScore>("widget_score");
    factory.book<WidgetVictory>("widget_victory");
    factory.book<BattleResultLayer>("battle_result_layer");
    factory.book<CheatWidget>("cheat_widget");
    factory.book<EditorUnits>("editor_units");
}
