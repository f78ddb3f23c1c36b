/*
 * Keeps the settings as an XML document in memory and saves it to disk after each `write`. Opening
 * reads the file, drops contents that belong to another device, stamps the device id and counts
 * the session. A key is an element under the root, with its text in the attribute "value".
 */
#include "core/device/UserData.h"

#include "base/Log.h"
#include "core/device/FileSystemUtils.h"
#include "core/runtime/BuildSettings.h"

namespace {

void setAttribute(pugi::xml_node parent, const char* element, const char* attribute, const std::string& value) {
    pugi::xml_node node = parent.child(element) ? parent.child(element) : parent.append_child(element);
    (node.attribute(attribute) ? node.attribute(attribute) : node.append_attribute(attribute)).set_value(value.c_str());
}

} // namespace

mlUserData::mlUserData() {
    _latest = this;
    open();
}

mlUserData::~mlUserData() {
    // An older store must not clear the pointer to a newer one.
    if (_latest == this)
        _latest = nullptr;
}

void mlUserData::open() {
    _path = FileSystemUtils::getWritablePath() + "sd.xml";
    const std::string& deviceId = BuildSettings::shared().deviceId;
    const bool parsed = static_cast<bool>(_document.load_file(_path.c_str()));
    const pugi::xml_node device = getCurrentXmlNode().child("device");
    // A file without a device element is kept and gets the id below.
    if (!parsed || (device && device.attribute("id").value() != deviceId))
        clear();
    setAttribute(getCurrentXmlNode(), "device", "id", deviceId);

    const int sessions = getSessionNumber();
    // Stops at the largest int instead of overflowing; the write also saves the device id set
    // above.
    write("session", sessions < std::numeric_limits<int>::max() ? sessions + 1 : sessions);
}

std::string mlUserData::get(const std::string& key, const std::string& fallback) const {
    return getCurrentXmlNode().child(key.c_str()).attribute("value").as_string(fallback.c_str());
}

void mlUserData::write(const std::string& key, const std::string& value) {
    setAttribute(getCurrentXmlNode(), key.c_str(), "value", value);
    save();
}

void mlUserData::clear() {
    _document.reset();
    // Settings hang from the document element, so an emptied document needs a new root before the
    // next `write`.
    _document.append_child("root");
}

void mlUserData::save() const {
    if (!FileSystemUtils::saveXml(_document, _path, ""))
        engine::log("Cannot save the settings to %s", _path.c_str());
}
