/*
 * Feeds text helpers with awkward input and compares the exact result: links to be opened or
 * refused, form values, Base64 and shortened strings. A fake system collects the opened links, so
 * the refused ones show by their absence.
 */
#include "engine/core/Url.h"
#include "engine/core/Base64.h"
#include "engine/services/OutsideInput.h"
#include "tests/support/FakeHost.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::string_literals;

TEST(OpenLink, OpensOnlyTheWebAndTheStores)
{
    const std::vector<std::string> safe{"http://a.example/x", "HTTPS://a.example", "market://details?id=a.b",
                                        "itms-apps://a.example/app"};
    test::FakeSystem system;
    for (const auto& link : safe)
        openLink(system, link);
    // The s suffix matters for the link with a null byte: as a plain C string it would end there
    // and look like an accepted one. A leading blank, a missing host and a leading dash are
    // refused as well.
    for (const auto& link : {""s, "file:///etc/passwd"s, "javascript:alert(1)"s, "/bin/sh"s, "--help"s,
                             "smb://a.example/x"s, " http://a.example"s, "http://a.example/\0x"s, "http://"s})
        openLink(system, link);
    EXPECT_EQ(system.openedUrls, safe);
}

TEST(Url, FormsEncodeEveryValue)
{
    // A blank becomes %20 and not a plus sign, é is encoded as its two UTF-8 bytes, and an empty
    // value keeps its equals sign.
    EXPECT_EQ(formEncode({{"a b", "1&c=2/é?#"}, {"empty", ""}}), "a%20b=1%26c%3D2%2F%C3%A9%3F%23&empty=");
}

TEST(Base64, PadsEveryLengthAndKeepsHighBytes)
{
    // Lengths from 0 to 4 cover each kind of padding. The last case has bytes above 127 and ends
    // in a null byte, which the s suffix keeps.
    const std::pair<std::string, std::string> cases[]{
        {"", ""}, {"k", "aw=="}, {"k:", "azo="}, {"k:s", "azpz"}, {"\xFB\xFF\xFE\0"s, "+//+AA=="}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(toBase64(bytes), text);
}

TEST(Shortened, NeverCutsACharacter)
{
    // The limit counts bytes. é takes two, so a limit of 2 would split it and it is left out; with
    // 3 it fits.
    EXPECT_EQ(shortened("aéb", 2), "a");
    EXPECT_EQ(shortened("aéb", 3), "aé");
    EXPECT_EQ(shortened("aéb", 9), "aéb");
}

} // namespace
} // namespace engine
