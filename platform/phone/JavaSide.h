#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace phone {

/// What crosses the bridge; the empty alternative is the result of a void method.
using Value = std::variant<std::monostate, bool, int, float, char, std::string>;
using Arguments = std::vector<Value>;

/// A call that the other side has no method for.
class NoSuchMethod : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The phone's Java side as the game sees it: static methods known by class path, name and JNI signature, and the
/// natives through which it calls back.
class JavaSide {
public:
    using Method = std::function<Value(const Arguments&)>;
    using Native = std::function<void(const Arguments&)>;

    static JavaSide& shared();
    /// "org.game" and "Ads" give "org/game/Ads".
    static std::string classPath(const std::string& package, const std::string& className);

    void defineMethod(const std::string& classPath, const std::string& name, const std::string& signature,
                      Method method);
    void forgetMethods() { _methods.clear(); }
    /// Throws `NoSuchMethod` unless the method has this signature and the arguments fit it.
    Value call(const std::string& classPath, const std::string& name, const std::string& signature,
               const Arguments& arguments) const;

    void registerNative(const std::string& classPath, const std::string& name, Native native);
    /// Throws `NoSuchMethod` for one that the game has not registered.
    void callNative(const std::string& classPath, const std::string& name, const Arguments& arguments) const;

private:
    std::map<std::string, Method> _methods;
    std::map<std::string, Native> _natives;
};

} // namespace phone
