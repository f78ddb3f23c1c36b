/*
 * Calls static Java methods from C++ and lets Java call back. A bind keeps the class path, the
 * method name and the parameter types in JNI form; each call adds the result type to complete the
 * signature. In the other direction, a registered native passes its work to the main thread's
 * scheduler.
 */
#include "services/JavaBind.h"

#include "core/runtime/BuildSettings.h"
#include "engine/app/Director.h"

namespace {

const std::string& jniType(const std::string& piece) {
    static const std::map<std::string, std::string> types{
        {"%b", "Z"}, {"%d", "I"}, {"%f", "F"}, {"%c", "C"}, {"%s", "Ljava/lang/String;"}};
    return types.at(piece);
}

std::string pathOf(const std::string& className) {
    return phone::JavaSide::classPath(BuildSettings::shared().javaPackage, className);
}

} // namespace

JavaBind::JavaBind(const std::string& className, std::string method, std::string_view argumentFormat)
    : _classPath(pathOf(className)), _method(std::move(method)) {
    constexpr std::size_t kPieceLength = 2;
    // Each piece is two characters, so "%s%d" becomes "Ljava/lang/String;I". An odd length leaves
    // a one-character piece, which the lookup rejects by throwing.
    for (std::size_t at = 0; at < argumentFormat.size(); at += kPieceLength)
        _parameters += jniType(std::string(argumentFormat.substr(at, kPieceLength)));
}

std::string JavaBind::signature(const std::string& result) const {
    // Two strings and no result give "(Ljava/lang/String;Ljava/lang/String;)V".
    return "(" + _parameters + ")" + (result == "void" ? "V" : jniType(result));
}

phone::Value JavaBind::invoke(const std::string& result, const phone::Arguments& arguments) const {
    return phone::JavaSide::shared().call(_classPath, _method, signature(result), arguments);
}

void JavaBind::registerNative(const std::string& className, const std::string& name, phone::JavaSide::Native handler) {
    phone::JavaSide::shared().registerNative(
        pathOf(className), name, [handler = std::move(handler)](const phone::Arguments& arguments) {
            // The handler and arguments are captured by value, because the posted work runs after
            // this call has returned and its arguments may be gone.
            engine::Director::shared().scheduler().post([handler, arguments] { handler(arguments); });
        });
}
