/*
 * Fills the shared `JavaSide` with methods under the host's package, so that calls meant for the
 * phone end here. A method answers from `script`, runs an action or logs its arguments; results
 * that come later go back through natives. Since the handlers read `script` when they are called,
 * a change to it counts from the next call. The game must have registered a native before a method
 * that answers through it is called, or `callNative` throws.
 */
#include "phone/DesktopPhone.h"

namespace phone {

namespace {

constexpr int kWatchedToTheEnd = 1;

// Puts a space before each argument, so "gold" and 5 give " gold 5". Integers and strings are the
// types it takes; with another one `std::get` throws.
std::string describe(const Arguments& arguments) {
    std::string text;
    for (const Value& argument : arguments) {
        const auto* number = std::get_if<int>(&argument);
        text += " " + (number ? std::to_string(*number) : std::get<std::string>(argument));
    }
    return text;
}

} // namespace

DesktopPhone::DesktopPhone(Host host) : _host(std::move(host)) {
    defineActivity();
    defineAds();
    defineAnalytics();
    defineNotifications();
    defineSocial();
}

DesktopPhone::~DesktopPhone() {
    // The handlers hold `this`, so they must not outlive it. This clears the whole table,
    // including methods defined by others, so a second `DesktopPhone` alive at that time would
    // lose its own too.
    JavaSide::shared().forgetMethods();
}

void DesktopPhone::defineActivity() {
    define("AppActivity", "hasInternetConnection", "()Z", [this](const Arguments&) { return script.online; });
    define("AppActivity", "getAppVersion", "()Ljava/lang/String;",
           [this](const Arguments&) { return _host.appVersion; });
    defineReport("ShareDialog", "openDialog", "(Ljava/lang/String;)V");
}

void DesktopPhone::defineAds() {
    // An action is not handed the arguments, so what `init` was given stays out of the log.
    defineAction("AdsWrapper", "init", "(Ljava/lang/String;Ljava/lang/String;)V", [this] { _host.log("ads started"); });
    define("AdsWrapper", "isRewardedVideoAvailabled", "()Z",
           [this](const Arguments&) { return script.videoAvailable; });
    // The ending is copied when the video starts; changing the script during the pause affects the
    // next video.
    defineAction("AdsWrapper", "showRewardedVideo", "()V",
                 [this] { playVideo("rewardedVideoShown", script.rewardedVideoEnding); });
    defineAction("AdsWrapper", "showSkippableVideo", "()V", [this] {
        playVideo("skippableVideoShown", {"skippableVideoFinished", "skippableVideoClosed"});
    });
}

void DesktopPhone::defineAnalytics() {
    // The native runs inside `init`, so the game hears of the session before its own call has
    // returned.
    defineAction("FlurryImpl", "init", "(Ljava/lang/String;)V",
                 [this] { callBack("FlurryImpl", "nativeSessionStarted"); });
    defineReport("FlurryImpl", "logEvent", "(Ljava/lang/String;Ljava/lang/String;)V");
    defineAction("GameAnalyticsImpl", "init", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                 [this] { _host.log("game analytics started"); });
    for (const char* flow : {"balanceSource", "balanceSink"})
        defineReport("GameAnalyticsImpl", flow, "(Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V");
    defineReport("GameAnalyticsImpl", "designEvent", "(Ljava/lang/String;Ljava/lang/String;)V");
}

void DesktopPhone::defineNotifications() {
    defineReport("LocalNotification", "create", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    defineReport("LocalNotification", "remove", "(Ljava/lang/String;)V");
    defineAction("FirebaseImpl", "init", "()V", [this] {
        if (script.pushToken)
            callBack("FirebaseImpl", "onReceiveToken", {*script.pushToken});
        else
            callBack("FirebaseImpl", "onFailedReceiveToken");
    });
}

void DesktopPhone::defineSocial() {
    defineReport("FacebookImpl", "initialize", "()V");
    // Logging in leaves `accessToken` as it is. A test that scripts a successful login has to set
    // the token as well as the outcome.
    defineAction("FacebookImpl", "logInWithReadPermissions", "()V",
                 [this] { callBack("FacebookImpl", script.loginOutcome); });
    defineAction("FacebookImpl", "logOut", "()V", [this] { script.accessToken.clear(); });
    define("FacebookImpl", "getAccessToken", "()Ljava/lang/String;",
           [this](const Arguments&) { return script.accessToken; });
}

void DesktopPhone::define(const char* className, const char* name, const char* signature,
                          JavaSide::Method method) const {
    JavaSide::shared().defineMethod(JavaSide::classPath(_host.package, className), name, signature, std::move(method));
}

void DesktopPhone::defineAction(const char* className, const char* name, const char* signature,
                                std::function<void()> action) const {
    // The empty `Value` is what a void method returns.
    define(className, name, signature, [action = std::move(action)](const Arguments&) {
        action();
        return Value();
    });
}

void DesktopPhone::defineReport(const char* className, const char* name, const char* signature) const {
    // The lambda keeps the two pointers, not copies of the text, so both names must be string
    // literals or live as long as the method.
    define(className, name, signature, [=, this](const Arguments& arguments) {
        _host.log(std::string(className) + "." + name + describe(arguments));
        return Value();
    });
}

void DesktopPhone::callBack(const char* className, const std::string& native, const Arguments& arguments) const {
    JavaSide::shared().callNative(JavaSide::classPath(_host.package, className), native, arguments);
}

void DesktopPhone::playVideo(const char* shown, std::vector<std::string> ending) const {
    const std::string ads = JavaSide::classPath(_host.package, "AdsWrapper");
    JavaSide::shared().callNative(ads, shown, {});
    // The delayed part captures strings but not `this`, so it can still run after this object is
    // gone.
    _host.later(kVideoSeconds, [ads, ending = std::move(ending)] {
        // The natives follow one another without a further pause. Just "rewardedVideoFinished"
        // takes an argument, and a native called with the wrong ones would misread them.
        for (const std::string& native : ending)
            JavaSide::shared().callNative(
                ads, native, native == "rewardedVideoFinished" ? Arguments{kWatchedToTheEnd} : Arguments{});
    });
}

} // namespace phone
