/*
 * Ties the names that layouts use to the node classes of the title scene, so that the factory can
 * build them by name.
 */
#include "scenes/title/Registration.h"

#include "scenes/title/AreaNewUnitNode.h"
#include "scenes/title/AreaPreviewNode.h"
#include "scenes/title/HeroViewNotification.h"
#include "scenes/title/WidgetBannerOffers.h"
#include "scenes/title/chests/ChestSlotFreeNode.h"
#include "scenes/title/chests/ChestSlotNode.h"
#include "scenes/title/chests/ChestsMenu.h"
#include "toolkit/layout/mlObjectFactory.h"

// Has to run before a layout with these names is loaded. The strings must match the layouts
// exactly.
void registerTitleNodes() {
    mlObjectFactory& factory = mlObjectFactory::shared();
    factory.book<AreaPreviewNode>("area_preview_node");
    factory.book<AreaNewUnitNode>("area_new_unit_node");
    factory.book<HeroViewNotification>("hero_view_notification");
    factory.book<WidgetBannerOffers>("widget_banner_offers");
    factory.book<ChestsMenu>("chests_menu");
    factory.book<ChestSlotNode>("chest_slot");
    factory.book<ChestSlotFreeNode>("chest_free_slot");
}
