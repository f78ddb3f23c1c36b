#pragma once

#include "engine/widgets/ScrollView.h"
#include "toolkit/widgets/Button.h"

/// A header button that opens a scrolling list below it. The children that it is given are the list's items.
class DropDownMenu : public Extended<engine::Widget> {
public:
    static DropDownMenu* create() { return engine::create<DropDownMenu>(); }

    bool init() override;

    bool isOpen() const { return _list->isVisible(); }
    void open() { show(true); }
    void close() { show(false); }
    void switchState() { show(!isOpen()); }

    /// A plain item that closes the list when it is clicked. Its title is not localised.
    void addItem(const std::string& title, const std::function<void()>& callback);
    void arrange();

    using NodeExt::setProperty;
    bool setProperty(const std::string& keyword, const std::string& value) override;
    using Widget::addChild;
    void addChild(const IntrusivePtr<engine::Node>& child) override;
    void setContentSize(engine::Size size) override;
    void onEnter() override;

private:
    void show(bool open);
    void setImage();

    IntrusivePtr<Button> _header = engine::make<Button>();
    /// Unseen and huge: while the list is open, a tap anywhere else lands here.
    IntrusivePtr<engine::Button> _closeCatcher = engine::make<engine::Button>("square.png");
    IntrusivePtr<engine::ScrollView> _list = engine::make<engine::ScrollView>();
    IntrusivePtr<engine::Layout> _content = engine::make<engine::Layout>();
    float _menuHeight = 300;
    std::string _closedImage;
    std::string _openImage;
};
