#include "engine/app/HeadlessView.h"

#include "base/Log.h"
#include "engine/app/Director.h"
#include "engine/http/HttpClient.h"

#include <thread>

namespace engine {

float HeadlessView::waitForFrame(float interval) {
    using Clock = std::chrono::steady_clock;
    Director& director = Director::shared();
    if (director.isRealTime()) {
        // Late frames are made up for, so that two processes on a busy machine keep the same time.
        _frameDue += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(interval));
        std::this_thread::sleep_until(_frameDue);
    } else {
        // Otherwise minutes of game time would pass during one request, and no run could be repeated.
        director.http().waitForAll();
        _frameDue = Clock::now();
    }
    return interval;
}

void HeadlessView::showMessageBox(const std::string& title, const std::string& text) {
    log("%s: %s", title.c_str(), text.c_str());
}

void HeadlessView::openUrl(const std::string& url) {
    log("Open %s", url.c_str());
}

} // namespace engine
