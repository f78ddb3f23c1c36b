#pragma once

#include "engine/widgets/PageIndicator.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

/// A scroll view of pages side by side, each as large as the view, that always comes to rest on one of them.
class PageView : public ScrollView {
public:
    PageView();

    void addPage(const IntrusivePtr<Widget>& page);
    void removeAllPages();
    int getPageCount() const { return static_cast<int>(getChildren().size()); }
    /// Null for an index without a page.
    Widget* getPage(int index) const;

    /// The page that is shown or being turned to; -1 only without pages.
    int getCurrentPageIndex() const { return _current; }
    /// An index without a page is ignored; a duration of 0 jumps.
    void scrollToPage(int index, float duration = kTurnSeconds);

    /// Hidden at first.
    PageIndicator& indicator() const { return *_indicator; }

    void setContentSize(Size size) override;

protected:
    void onReleased(Vec2 velocity) override;
    void onWheel(float amount) override { scrollToPage(_current + (amount < 0 ? 1 : -1)); }

private:
    static constexpr float kTurnSeconds = 0.35f;

    void arrangePages();

    IntrusivePtr<PageIndicator> _indicator = make<PageIndicator>();
    int _current = -1;
};

} // namespace engine
