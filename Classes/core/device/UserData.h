#pragma once

#include "core/runtime/Conversions.h"
#include "core/runtime/Singlton.h"

#include <pugixml.hpp>

#include <string>
#include <type_traits>

/// The settings file, "sd.xml" in the writable folder. Every write saves the whole of it.
class mlUserData {
public:
    /// Reads the file and counts one more session.
    mlUserData();
    mlUserData(const mlUserData&) = delete;
    mlUserData& operator=(const mlUserData&) = delete;
    virtual ~mlUserData();

    /// The store made last, while it lives.
    static mlUserData* getInstance() { return _latest; }

    std::string get(const std::string& key, const std::string& fallback = {}) const;
    /// The key must be a valid XML name.
    void write(const std::string& key, const std::string& value);

    template <class T>
    requires std::is_integral_v<T> T get(const std::string& key, T fallback = {})
    const { return strTo<T>(get(key, toStr(fallback))); }

    template <class T>
    requires std::is_integral_v<T>
    void write(const std::string& key, T value) { write(key, toStr(value)); }

    int getSessionNumber() const { return get<int>("session"); }
    std::string lang_get() const { return get("userlanguage"); }
    void lang_set(const std::string& language) { write("userlanguage", language); }

    /// Forgets every setting; the file follows at the next write.
    void clear();
    void save() const;
    /// Starts a new session from the file in the writable folder, which may be another folder by now.
    void open();

    pugi::xml_node getCurrentXmlNode() const { return _document.document_element(); }

private:
    static inline mlUserData* _latest = nullptr;

    std::string _path;
    pugi::xml_document _document;
};

/// The game's one settings store.
class UserData final : public mlUserData, public Singlton<UserData> {};
