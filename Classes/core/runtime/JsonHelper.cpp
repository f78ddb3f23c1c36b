/*
 * Streams text through jsoncpp in both directions; an empty text skips the parser, which would
 * throw on it, and an empty indentation suppresses line breaks.
 */
#include "core/runtime/JsonHelper.h"

#include <json/reader.h>
#include <json/writer.h>

#include <sstream>

Json::Value JsonHelper::strToJson(const std::string& text) {
    Json::Value value;
    if (!text.empty()) {
        std::istringstream stream(text);
        stream >> value;
    }
    return value;
}

std::string JsonHelper::jsonToStr(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}
