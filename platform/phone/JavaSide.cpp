/*
 * Keeps two tables of functions under string keys: methods that the game calls and natives that
 * call the game. A method's key includes its signature, so overloads live side by side, while a
 * native has one entry per class and name. Defining either again replaces it.
 */
#include "phone/JavaSide.h"

#include <algorithm>
#include <array>

namespace phone {

namespace {

std::string parameterList(const Arguments& arguments) {
    // Indexed by the alternative that a `Value` holds, so the order must match the variant's. A
    // string and an integer give "(Ljava/lang/String;I)".
    constexpr std::array<const char*, std::variant_size_v<Value>> kTypes{"V", "Z", "I", "F", "C", "Ljava/lang/String;"};
    std::string list = "(";
    for (const Value& argument : arguments)
        list += kTypes[argument.index()];
    return list + ")";
}

} // namespace

JavaSide& JavaSide::shared() {
    static JavaSide side;
    return side;
}

std::string JavaSide::classPath(const std::string& package, const std::string& className) {
    std::string path = package + "." + className;
    std::ranges::replace(path, '.', '/');
    return path;
}

void JavaSide::defineMethod(const std::string& classPath, const std::string& name, const std::string& signature,
                            Method method) {
    // A key looks like "org/game/Ads.init()V".
    _methods[classPath + "." + name + signature] = std::move(method);
}

Value JavaSide::call(const std::string& classPath, const std::string& name, const std::string& signature,
                     const Arguments& arguments) const {
    const std::string key = classPath + "." + name + signature;
    const auto found = _methods.find(key);
    if (found == _methods.end())
        throw NoSuchMethod("no Java method " + key);
    // The closing parenthesis is part of the prefix, so "(I)" fits "(I)V" but not "(IZ)V". The
    // return type is not compared.
    if (!signature.starts_with(parameterList(arguments)))
        throw NoSuchMethod(key + " was given " + parameterList(arguments));
    return found->second(arguments);
}

void JavaSide::registerNative(const std::string& classPath, const std::string& name, Native native) {
    _natives[classPath + "." + name] = std::move(native);
}

void JavaSide::callNative(const std::string& classPath, const std::string& name, const Arguments& arguments) const {
    const auto found = _natives.find(classPath + "." + name);
    if (found == _natives.end())
        throw NoSuchMethod("no native " + classPath + "." + name);
    found->second(arguments);
}

} // namespace phone
