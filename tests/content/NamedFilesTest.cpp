/*
 * Checks that the XML assets parse and that the files named in them, or in the header of layout
 * paths, can be found. Names are gathered from attribute values and from quoted strings in source
 * text, so a broken reference shows up without playing up to the place that opens it.
 */
#include "base/Installation.h"
#include "content/LayoutFiles.h"
#include "core/device/FileSystemUtils.h"
#include "core/runtime/Split.h"
#include "support/toolkit/ToolkitTest.h"
#include "toolkit/resources/ImageManager.h"

#include <filesystem>

namespace {

using NamedFiles = support::ToolkitTest;

TEST_F(NamedFiles, EveryXmlFileIsWellFormed) {
    for (const std::string& file : content::xmlFiles())
        EXPECT_TRUE(xmlLoader::loadDoc(file)->document_element()) << file;
}

// The game data and the units' components name files that are opened only deep into a game.
TEST_F(NamedFiles, EveryFileThatAnAssetNamesExists) {
    const std::set<std::string> fileTypes = {".atlas", ".json", ".mp3", ".sai", ".ttf", ".xml"};
    content::forEachAttribute([&](const std::string& file, pugi::xml_attribute attribute) {
        const std::string name = attribute.value();
        // Values with one of these characters are not taken as plain file names.
        if (name.find_first_of("@[ ") != std::string::npos)
            return;
        SCOPED_TRACE(file);
        // Images are looked up through the ImageManager; other values count as files only if their
        // extension is listed, so "12.5" passes unchecked.
        if (name.ends_with(".png"))
            EXPECT_TRUE(ImageManager::shared().sprite(name)) << name;
        else
            EXPECT_TRUE(!fileTypes.contains(std::filesystem::path(name).extension()) ||
                        FileSystemUtils::isFileExist(name))
                << name;
    });
}

TEST_F(NamedFiles, EveryPathConstantNamesAFile) {
    const auto project = std::filesystem::canonical(engine::assetRoots().front()).parent_path();
    int constants = 0;
    // Splitting at the quotes isolates each literal: a = "x/y.xml"; becomes a = , then x/y.xml,
    // then the semicolon.
    for (const std::string& quoted :
         split(FileSystemUtils::getStringFromFile(project / "Classes/toolkit/layout/LayoutPaths.h"), '"')) {
        if (quoted.ends_with(".xml")) {
            EXPECT_TRUE(FileSystemUtils::isFileExist(quoted)) << quoted;
            ++constants;
        }
    }
    // Keeps the test from passing when the header yields no path at all.
    EXPECT_GT(constants, 0);
}

} // namespace
