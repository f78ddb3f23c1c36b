/*
 * Builds small assets in memory and writes them out through the test. Everything visual draws on
 * one 32 by 32 image, whose four plain colours tell which part was drawn. The plist, atlas, font
 * and particle files name that image and the skeleton reaches it through the atlas regions, so a
 * change to its name or size has to be matched in them.
 */
#include "support/engine/SampleFiles.h"

#include "base/Format.h"

namespace support {

namespace {

engine::Image quarters() {
    // Indexed by row, then column: pixel (20, 5) reads kColors[5 / 16][20 / 16], which is [0][1],
    // green.
    constexpr engine::Rgb kColors[2][2] = {{engine::kRed, engine::kGreen}, {{0, 0, 255}, engine::kWhite}};
    engine::Image image(32, 32);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = kColors[y / 16][x / 16];
    }
    return image;
}

std::string frame(const char* name, int x, int y) {
    return engine::format("<key>things/%s.png</key><dict><key>frame</key><string>{{%d,%d},{16,16}}</string></dict>",
                          name, x, y);
}

/// Frames with a header (128 kbit/s, 44.1 kHz) and no sound.
std::string silentSecond() {
    std::string bytes;
    // An unpadded frame takes 144 * 128000 / 44100 = 417 bytes, 4 of header and 413 of zeros. It
    // holds 1152 samples, so 39 frames last about 1.02 seconds.
    for (int frame = 0; frame < 39; ++frame)
        bytes += "\xFF\xFB\x90\xC4" + std::string(413, '\0');
    return bytes;
}

} // namespace

void writeSampleFiles(const EngineTest& test) {
    test.writeImage("quarters.png", quarters());
    test.folder.write("things.plist", "<plist><dict><key>frames</key><dict>" + frame("red", 0, 0) +
                                          frame("run_1", 16, 0) + frame("run_2", 0, 16) +
                                          "</dict><key>metadata</key><dict><key>textureFileName</"
                                          "key><string>quarters.png</string></dict></dict></plist>");
    // The palm is the whole image and the fist its red quarter, so the skin "red", which maps palm
    // to fist, shows plain red.
    test.folder.write("arm.atlas", "quarters.png\nfilter: Linear,Linear\nrepeat: none\n"
                                   "palm\n  xy: 0, 0\n  size: 32, 32\nfist\n  xy: 0, 0\n  size: 16, 16\n");
    test.folder.write("arm.json", R"({
        "bones": [{"name": "arm"}, {"name": "bullet_bone", "parent": "arm", "x": 100}],
        "slots": [{"name": "hand", "bone": "bullet_bone", "attachment": "palm"}],
        "skins": {"default": {"hand": {"palm": {}, "fist": {}}}, "red": {"hand": {"palm": {"path": "fist"}}}},
        "animations": {
            "rest": {},
            "swing": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 1, "angle": 90}]}},
                      "events": [{"time": 0.5, "name": "hit"}]},
            "slide": {"bones": {"arm": {"translate": [{"time": 0, "curve": [0.8, 0, 1, 1]}, {"time": 1, "x": 100}]}},
                      "slots": {"hand": {"attachment": [{"time": 0, "name": null}]}}}}})");
    // Ids 48 and 49 are the characters 0 and 1, on the left and right halves of the image. Each
    // advances 20 for a width of 16, which leaves a gap of 4.
    test.folder.write("digits.fnt", "info size=32\ncommon lineHeight=32 base=32\npage id=0 file=\"quarters.png\"\n"
                                    "char id=48 x=0 y=0 width=16 height=32 xadvance=20\n"
                                    "char id=49 x=16 y=0 width=16 height=32 xadvance=20\n");
    test.folder.write("sparks.xml", R"(<particles image="quarters.png" additive="true" rate="60" life="1" x="150" y="50"
        speed="100 300" angle="60 120" spin="90" start_size="30" end_size="5" end_color="ffffff00"/>)");
    test.folder.write("second.mp3", silentSecond());
}

} // namespace support
