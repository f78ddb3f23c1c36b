#pragma once

#include "engine/widgets/PageView.h"
#include "toolkit/nodes/NodeExt.h"

/// A page view whose pages a layout writes as "page" elements, or inside "pages".
class PageView : public Extended<engine::PageView> {
public:
    bool init() override;
    bool loadXmlEntity(const std::string& name, pugi::xml_node element) override;

private:
    void loadPage(pugi::xml_node element);
};
