#pragma once

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "core/runtime/Subscriptions.h"
#include "model/DataStorage.h"
#include "phone/DesktopPhone.h"
#include "support/toolkit/ToolkitTest.h"
#include "toolkit/nodes/SmartScene.h"

namespace support {

/// The toolkit with a desktop phone whose reports can be read.
class PhoneTest : public ToolkitTest {
public:
    /// Whether a line of `phoneLog` holds the text.
    bool reported(std::string_view text) const { return phoneLog.find(text) != std::string::npos; }

    /// Every analytics event and notification so far, a line each.
    std::string phoneLog;
    phone::DesktopPhone phone;
    /// For listening to the client's model, which outlives the test and its locals: they end with the test.
    Subscriptions subscriptions;

protected:
    PhoneTest();
    ~PhoneTest() override;
};

/// The client with the shipped data, English texts, the phone's services and a new player, on an empty `SmartScene`.
/// It plays offline: the rules answer each request at once. The clock stands still until `advanceClock`.
class ClientTest : public PhoneTest {
public:
    static constexpr int kStartTime = 1'700'000'000;

    static BaseController& controller() { return BaseController::shared(); }
    static zr::ModelUser& user() { return *USER(); }
    static int& balance(zr::Resource currency) { return user().system_resources->resources.at(currency); }

    template <class Record>
    static const Record* record(const std::string& name) {
        return zr::DataStorage::shared().get<Record>(name);
    }

    /// As the engine's, and the client goes on running.
    static void useRealDrawing(engine::Size pixels = {1920, 1080});
    static void useHeadless(engine::Size pixels);

    /// Moves the device's clock and the model's.
    void advanceClock(int seconds);

    /// What the controller asked to run: "title", "search 2 bot", "friendly 7 master".
    std::vector<std::string> sceneRequests;

protected:
    ClientTest();
    ~ClientTest() override;

private:
    static void startClient();

    int _deviceTime = kStartTime;
};

} // namespace support
