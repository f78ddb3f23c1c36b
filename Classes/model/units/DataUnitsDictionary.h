#pragma once

#include "model/framework/Object.h"

namespace zr {

/// The units that one kind of build slot offers, and its menu's layout.
class MenuBuyUnitParameters : public Object {
public:
    std::string path_to_xml;
    std::vector<std::string> units;

    ZR_CLASS(MenuBuyUnitParameters, Object, path_to_xml, units);
};

/// The layout file of every unit and the battle's build menus: one record, named `DEFAULT`.
class DataUnitsDictionary : public Object {
public:
    static constexpr const char* DEFAULT = "default";

    std::string name;
    std::map<std::string, std::string> unit_xml;
    std::map<std::string, MenuBuyUnitParameters> menu_buy_unit;

    ZR_CLASS(DataUnitsDictionary, Object, name, unit_xml, menu_buy_unit);
};

} // namespace zr
