#pragma once

#include <memory>

class Model;

/// Once a second: moves the model's clock, completes research whose time is over, and sends the heartbeat.
class UpdateManager {
public:
    /// Sets the model's clock to the device's, until an answer brings the server's.
    explicit UpdateManager(std::shared_ptr<Model> model);
    UpdateManager(const UpdateManager&) = delete;
    UpdateManager& operator=(const UpdateManager&) = delete;
    ~UpdateManager();

    /// From now on the model's clock runs from its present value.
    void changeModelTime();
    void update(float dt);

private:
    struct OnlineStatus {
        int lastStatusTime = 0;
    };

    void updateTime();
    void updateTechnologies();
    void updateOnlineStatus();

    /// 0 until the first synchronisation.
    int _syncDeviceTime = 0;
    int _syncModelTime = 0;
    std::shared_ptr<Model> _model;
    OnlineStatus _status;
};
