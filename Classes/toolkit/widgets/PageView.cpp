/*
 * Turns layout elements into pages: `loadXmlEntity` takes "page" and "pages" and leaves other
 * names to the base class, and `loadPage` silently skips an element that does not load as a
 * widget.
 */
#include "toolkit/widgets/PageView.h"

#include "toolkit/layout/xmlLoader.h"

bool PageView::init() {
    indicator().setVisible(true);
    return engine::PageView::init();
}

bool PageView::loadXmlEntity(const std::string& name, pugi::xml_node element) {
    if (name == "page") {
        loadPage(element);
    } else if (name == "pages") {
        for (const pugi::xml_node page : element.children())
            loadPage(page);
    } else {
        return NodeExt::loadXmlEntity(name, element);
    }
    return true;
}

void PageView::loadPage(pugi::xml_node element) {
    if (const auto page = dynamic_pointer_cast<engine::Widget>(xmlLoader::load_node(element)))
        addPage(page);
}
