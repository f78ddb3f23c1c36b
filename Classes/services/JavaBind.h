#pragma once

#include "phone/JavaSide.h"

#include <string_view>

/// One static method of the Java side. Formats are made of "%b", "%d", "%f", "%c" and "%s"; any other piece throws
/// std::out_of_range.
class JavaBind {
public:
    JavaBind(const std::string& className, std::string method, std::string_view argumentFormat = {});

    /// The JNI signature with that result: a format piece or "void".
    std::string signature(const std::string& result) const;

    void call(const phone::Arguments& arguments = {}) const { invoke("void", arguments); }
    bool callForBool() const { return std::get<bool>(invoke("%b", {})); }
    std::string callForText() const { return std::get<std::string>(invoke("%s", {})); }

    /// The Java side may call a native on any thread; `handler` runs later, on the main one.
    static void registerNative(const std::string& className, const std::string& name, phone::JavaSide::Native handler);

private:
    phone::Value invoke(const std::string& result, const phone::Arguments& arguments) const;

    std::string _classPath;
    std::string _method;
    std::string _parameters;
};
