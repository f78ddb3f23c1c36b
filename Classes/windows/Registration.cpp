#include "windows/Registration.h"

#include "toolkit/layout/mlObjectFactory.h"
#include "windows/common/DialogLayer.h"
#include "windows/common/WidgetBank.h"
#include "windows/consent/GdprWindow.h"
#include "windows/rateus/WindowRateUs.h"

void registerWindowNodes() {
    mlObjectFactory& factory = mlObjectFactory::shared();
    factory.book<DialogLayer>("dialog_layer");
    factory.book<WidgetBank>("widget_bank");
    factory.book<GdprWindow>("gdpr_window");
    factory.book<WindowRateUs>("rateus_layer");
}
