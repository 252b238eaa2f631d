/*
 * Plays the launch from its first frame to the menu against fake devices and counts the frames on
 * the way. With a valid stored id the menu opens in frame 91; without one, a launch that is online
 * and able to save asks the server and holds the menu back until a reply comes. The tests set up a
 * Player, launch it, answer or break what it asks for, and then look at messages, requests and the
 * save. The waits return the frames they took, so frames already spent are subtracted from the
 * expected total.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

TEST(StartUp, WithAStoredIdTheMenuOpensInFrame91AndNothingIsAsked) {
    Player player;
    player.launch();
    player.wait(20);
    EXPECT_TRUE(player.sees("Loading."));
    player.wait(1);
    EXPECT_TRUE(player.sees("Loading.."));
    player.wait(30);
    EXPECT_TRUE(player.sees("Loading"));
    // The waits above took 20 + 1 + 30 = 51 frames, which leaves 40 until frame 91.
    EXPECT_EQ(player.wait_for(rm_main), 91 - 51);
    EXPECT_THAT(player.http.requests, IsEmpty());
    EXPECT_THAT(player.dialogs.messages, IsEmpty());
    EXPECT_THAT(player.audio.looping, ElementsAre("snd_bkg"));
    EXPECT_THAT(player.store.products, AllOf(SizeIs(10), Contains("80_diamonds|Get 80 Diamonds|Consumable")));
}

TEST(StartUp, TheMenuWaitsForANewIdWhichIsKeptOnlyIfItIsValid) {
    // "Bad Gateway" and "Not found 12" have exactly ten letters and digits once their spaces are
    // dropped, as has "AB-CDE12345" without its hyphen, so a check that skipped odd characters
    // would take them for ids. The byte-order mark is written in octal because such an escape ends
    // after three digits, while a hexadecimal one would swallow the letters A to E that follow.
    const std::tuple<int, const char*, const char*, bool> replies[] = {
        {200, " ABCDE12345\r\n", "ABCDE12345", true},
        {200, "\357\273\277ABCDE12345", "ABCDE12345", true}, // After a byte-order mark.
        {200, "ABCDE1234", "null", false},
        {200, "ABCDE123456", "null", false},
        {200, "AB-CDE12345", "null", false},
        {200, "Bad Gateway", "null", false},
        {200, "<html><body>Sign in to the hotel wifi</body></html>", "null", false},
        {404, "Not found 12", "null", false},
        {Http::Reply::failed, "", "null", false},
    };
    for (const auto& [status, body, id, kept] : replies) {
        Player player({.platform = Platform::android, .has_id = false});
        player.launch();
        // 200 frames are well past the usual 91, so it is the open request that holds the menu
        // back.
        player.wait(200);
        EXPECT_THAT(player.http.requests,
                    ElementsAre("GET http://server/game/uniquecustomerid/cipwithos.php?os=3&gamename=4"));
        player.http.reply("cipwithos", body, status);
        EXPECT_EQ(player.wait_for(rm_main), 1);
        EXPECT_EQ(player.state().cipher, id) << body;
        EXPECT_EQ(player.saved_text("cipher", "secret").has_value(), kept) << body;
    }
}

TEST(StartUp, ALaunchThatCannotSaveAsksForNoIdAndGoesOn) {
    // The flag picks the failure: true makes the save file unreadable, false lets it be read but
    // fails each disk step from the first on.
    const std::pair<const char*, bool> cases[] = {
        {"[coins]\ntotcoins=7\n", true}, {"[coins]\ntotcoins=7\n", false}, {"[purchase]\nchkstatus=0\n", false}};
    for (const auto& [saved, unreadable] : cases) {
        Player player({.saved = saved, .has_id = false});
        if (unreadable)
            player.disk.unreadable.insert(save_file);
        else
            player.disk.steps_until_failure = 0;
        player.launch();
        EXPECT_EQ(player.wait_for(rm_main), 91) << saved << unreadable;
        EXPECT_THAT(player.http.requests, IsEmpty()) << saved << unreadable;
        EXPECT_EQ(player.state().cipher, State::nobody) << saved << unreadable;
    }
}

TEST(StartUp, APlayerWithoutAnIdIsNamedInNoRequestAndLosesNothingOnceALaterLaunchGetsOne) {
    for (const bool online : {true, false}) {
        Player player({.saved = "[coins]\ntotcoins=99", .has_id = false});
        player.device.online = online;
        player.launch();
        player.wait(1);
        // Offline no request was sent, and reply would throw for want of one.
        if (online)
            player.http.reply("cipwithos", "Service Unavailable", 503);
        player.wait_for(rm_main);
        player.settle();
        player.device.online = true;
        player.open(rm_level);
        player.tap("1");
        player.wait_for(rm_play);
        player.settle();
        player.wait(150); // What spends takes a tap only once it has stood a second.
        // An offline launch has already complained, so the list is emptied to leave only the
        // message of the next tap.
        player.dialogs.messages.clear();
        player.tap(Point{88, 344}); // "Buy more coins & diamonds", on the web purchase page
        EXPECT_THAT(player.dialogs.messages, ElementsAre("Internet connection required")) << online;
        player.solve();
        player.go_on();
        EXPECT_THAT(player.http.sent("customer_id"), IsEmpty()) << online;
        EXPECT_THAT(player.links.opened, IsEmpty()) << online;

        player.relaunch("NEWID12345");
        player.open(rm_play);
        player.http.reply("purchasechk", "2000t5");
        player.solve();
        player.go_on();
        // The stored 99, 100 for each of the two solved levels and the 2000 of the reply make
        // 2299.
        EXPECT_EQ(player.saved("coins", "totcoins"), 99 + 100 + 2000 + 100) << online;
        EXPECT_THAT(player.http.sent("customer_id"),
                    ElementsAre("GET http://server/game/velquist/tovanel/purchasechk.php?customer_id=NEWID12345",
                                EndsWith("?customer_id=NEWID12345&name=" + player.state().username + "&score=800")))
            << online;
    }
}

TEST(StartUp, AStoredIdIsTheIdOnlyIfItIsTenLettersAndDigits) {
    // The first value is five letters but ten bytes in UTF-8, so a check of the length in bytes
    // would pass it. The second has ten characters with a hyphen among them, and the third is one
    // short.
    for (const std::string stored : {"\u00e9\u00e9\u00e9\u00e9\u00e9", "ABCD-12345", "ABCDE1234"}) {
        Player player({.platform = Platform::android, .saved = "[cipher]\nsecret=" + stored, .has_id = false});
        player.launch();
        player.wait(200);
        EXPECT_THAT(player.http.requests, ElementsAre(HasSubstr("cipwithos"))) << stored;
        player.http.reply("cipwithos", "NEWID12345");
        player.wait_for(rm_main);
        EXPECT_EQ(player.saved_text("cipher", "secret"), "NEWID12345");
        // The save with the bad id is kept under another name and not lost when the new id is
        // stored.
        EXPECT_THAT(player.disk.contents(std::string(save_file) + ".damaged"), HasSubstr("secret=" + stored));
    }
}

TEST(StartUp, OfflineItComplainsEvery20FramesAndGoesOn) {
    Player player({.has_id = false});
    player.device.online = false;
    player.launch();
    EXPECT_THAT(player.dialogs.messages, ElementsAre("Internet connection required"));
    player.dialogs.messages.clear();
    EXPECT_EQ(player.wait_until([&] { return !player.dialogs.messages.empty(); }), 21);
    EXPECT_EQ(player.wait_for(rm_main), 91 - 21);
    // The messages come in frames 21, 41, 61 and 81; the next would be due in 101, after the menu
    // has opened. The capital C tells them from the message of the launch itself.
    EXPECT_EQ(player.dialogs.messages, Lines(4, "Internet Connection required"));
    EXPECT_THAT(player.http.requests, IsEmpty());
}

TEST(StartUp, WithoutAServerANewPlayerMeetsNoMessageAndEmptyLinksOpenNothing) {
    Player player({.platform = Platform::android, .has_id = false});
    player.publisher = {.identity = Platform::android};
    player.relaunch();
    player.tap(Kind::obj_winph);
    player.charm.routines.at("Contact-us")();
    EXPECT_THAT(player.dialogs.messages, IsEmpty());
    EXPECT_THAT(player.links.opened, IsEmpty());
    // The address is empty, and FakeHttp answers such a request by itself, so the launch goes on
    // without a reply from the test.
    EXPECT_THAT(player.http.requests, Each("GET "));
    player.open(rm_help);
    EXPECT_THAT(player.texts(), AllOf(Contains("Gameplay"), Not(Contains(HasSubstr("email")))));
}

TEST(StartUp, ALaunchThatEndedOnASideScreenStillSlidesItsFirstMenuIn) {
    auto player = Player::on_screen(rm_help);
    player.launch();
    player.wait_for(rm_main);
    player.wait(1);
    // A menu reached from a side screen stands in place at once. After a launch the title must
    // still be right of the screen, one frame into its slide.
    EXPECT_GT(player.text("Velquist")->at.x, screen_width);
    EXPECT_THAT(player.log.debug_lines,
                ElementsAre(EndsWith("File Exists"), EndsWith("Map Exists"), EndsWith("Purchase Exists")));
}

} // namespace
} // namespace velquist::test
