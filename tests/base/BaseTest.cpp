/*
 * Checks the base helpers on their own: intrusive reference counting, transforms, UTF-8 and UTF-16
 * conversion, case folding and formatting. The tests need no fixture. Those about counting share
 * Link, which reports its destruction through an integer owned by the test and can hold a handle
 * to another Link.
 */
#include "base/CaseFolding.h"
#include "base/Format.h"
#include "base/IntrusivePtr.h"
#include "base/RefCounted.h"
#include "base/Transform.h"
#include "base/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Link : RefCounted {
    explicit Link(int& deaths) : deaths(&deaths) {}
    ~Link() override { ++*deaths; }
    int* deaths;
    IntrusivePtr<Link> next;
};

TEST(IntrusivePtr, TheLastHandleDeletesTheObject) {
    int deaths = 0;
    auto first = make_intrusive<Link>(deaths);
    IntrusivePtr<RefCounted> second = first;
    // Assigning the handle its own raw pointer must leave the count at 2, one for first and one
    // for second.
    first = first.get();
    EXPECT_EQ(first->getReferenceCount(), 2);
    first.reset();
    EXPECT_EQ(deaths, 0);
    second = nullptr;
    EXPECT_EQ(deaths, 1);
}

TEST(IntrusivePtr, CanBeAssignedFromInsideTheObjectItReleases) {
    int deaths = 0;
    auto head = make_intrusive<Link>(deaths);
    head->next = make_intrusive<Link>(deaths);
    // The source handle lives inside the object that this assignment destroys, so the new pointer
    // must be retained before the old one is released.
    head = head->next;
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(head->getReferenceCount(), 1);
}

TEST(RefCounted, CopyingNeverCopiesTheCount) {
    int deaths = 0;
    const auto original = make_intrusive<Link>(deaths);
    const IntrusivePtr<Link> holder = original.get();
    const auto copy = make_intrusive<Link>(*original);
    *original = *copy;
    EXPECT_EQ(copy->getReferenceCount(), 1);
    EXPECT_EQ(original->getReferenceCount(), 2);
}

TEST(Transform, ComposesInvertsAndBoundsMirroredRectangles) {
    // Scaling acts first: (1, 1) becomes (-2, 4), then the shift gives (8, 24). The negative
    // factor swaps left and right, so the rectangle's bounds have to be rebuilt from its mapped
    // corners.
    const Transform map = Transform::translation({10, 20}) * Transform::scaling(-2, 4);
    EXPECT_EQ(map.apply(Vec2(1, 1)), Vec2(8, 24));
    EXPECT_EQ(map.inverse().apply(Vec2(8, 24)), Vec2(1, 1));
    EXPECT_EQ(map.apply(Rect(0, 0, 5, 5)), Rect(0, 20, 10, 20));
    // A zero scale has no true inverse; what comes back must not put the origin inside the
    // rectangle.
    EXPECT_FALSE(Rect(0, 0, 100, 100).contains(Transform::scaling(0, 0).inverse().apply(Vec2())));
}

TEST(Utf8, RoundTripsEveryLengthOfCharacter) {
    const std::string text = "aЖ語😀";
    EXPECT_EQ(utf8ToUtf16(text), u"aЖ語😀");
    EXPECT_EQ(utf16ToUtf8(u"aЖ語😀"), text);
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
    // Counts characters, not bytes: 4 here, although the text takes 1 + 2 + 3 + 4 = 10 bytes.
    EXPECT_EQ(utf8Length(text), 4u);
}

TEST(Utf8, ReportsMalformedText) {
    for (const char* text : {"\x80", "\xD0", "\xD0z", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(utf8ToUtf16(text));
        EXPECT_EQ(decodeUtf8(text).front(), kReplacementCharacter);
    }
    EXPECT_FALSE(utf16ToUtf8(std::u16string(1, 0xD800)));
}

TEST(CaseFolding, GivesTextsEqualButForCaseOneFormInEveryScript) {
    const std::pair<const char*, const char*> cases[] = {
        {"Player3", "player3"},
        {"Ёжик Щука", "ёжик щука"},
        {"ЁЖИК", "ёжик"},
        {"ΣΊΣΥΦΟΣ", "σίσυφοσ"},
        {"ς", "σ"},
        {"Ǆ ǅ", "ǆ ǆ"},
        {"Łódź", "łódź"},
        {"Աբ", "աբ"},
        {"Ა", "ა"},
        {"Ｑ", "ｑ"},
        {"\u212A", "k"},
        {"𐐀", "𐐨"},
        {"Ꭰ", "Ꭰ"},
        {"ꭰ", "Ꭰ"},
        {"ẞ", "ß"},
        {"STRASSE", "strasse"},
        {"İ", "İ"},
        {"語 😀 7_-", "語 😀 7_-"},
        {"a\xD0", "a\uFFFD"},
        {"", ""},
    };
    for (const auto& [text, folded] : cases)
        EXPECT_EQ(foldCase(text), folded) << text;
}

TEST(CaseFolding, FoldsEveryCharacterToOneThatFoldsToItself) {
    std::u32string every;
    for (char32_t point = 0; point <= 0x10FFFF; ++point) {
        // Surrogates are left out because they have no valid UTF-8 form. Equal lengths below then
        // show that folding maps one character to one.
        if (point < 0xD800 || point >= 0xE000)
            every += point;
    }
    const std::string folded = foldCase(encodeUtf8(every));
    EXPECT_EQ(utf8Length(folded), every.size());
    EXPECT_EQ(foldCase(folded), folded);
}

TEST(Format, HasNoLengthLimit) {
    const std::string word(1000, 'x');
    EXPECT_EQ(format("%s=%d", word.c_str(), 7), word + "=7");
}

} // namespace
