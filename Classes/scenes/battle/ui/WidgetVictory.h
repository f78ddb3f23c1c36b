#pragma once

#include "model/battle/Side.h"
#include "scenes/battle/BattleLink.h"
#include "toolkit/nodes/PlainNodes.h"

namespace engine {
class Text;
}

class Camp;

/// Who is winning and how long is left: the tug bar of the camps' health, the players' names and online marks, the
/// clock and its countdown notices.
class WidgetVictory : public NodeExt_, public BattleLink {
public:
    void setController(const std::shared_ptr<BattleController>& controller) override;

    void onLoaded() override;
    void update(float dt) override;

private:
    /// One side's half of the bar.
    struct Half {
        void bind(engine::Node* root, Side side, const std::string& nickname);
        float getHealth() const;
        void show(float share, bool leads);

        /// The model keeps its camps to the end.
        const Camp* camp = nullptr;
        engine::Node* progress = nullptr;
        engine::Node* container = nullptr;
        engine::Text* health = nullptr;
        IntrusivePtr<engine::Node> star;
    };

    void onChanged();
    void onChangeHealth() { onChanged(); }
    /// Runs the event player_online, player_offline, opponent_online or opponent_offline.
    void onChangeOnlineStatus(Side side, bool online);
    void createNotification(int seconds);

    Half _player;
    Half _opponent;
    engine::Text* _timer = nullptr;
    float _previousTimeLeft = 0;
};
