/*
 * Paints display lists with the real painter and the shipped pictures and fonts, and judges them
 * by their pixels. An Easel keeps its painter and its pixels from one paint to the next, so a test
 * can see both what a change repaints and what the picture then looks like. The painting tests
 * compare whole pictures or count pixels; the lettering tests mostly measure the rectangle around
 * a text's ink, or compare two texts that must look the same. The image cache is tested by itself
 * at the end.
 */
#include "platform/desktop/paint/painter.h"
#include "platform/desktop/shipped.h"

#include <gmock/gmock.h>

#include <random>

namespace velquist::desktop {
namespace {

constexpr Pixel white = solid(colours::white);
constexpr Point middle = whole_screen.centre();

/// A painter and the pixels it paints on.
struct Easel {
    explicit Easel(PixelSize size = design_size) : size(size), pixels(size.width * size.height) {}

    // Returns the regions that were painted again, which is none when the list shows the same as
    // the one before.
    std::vector<PixelRect> paint(const DisplayList& list) {
        return painter.paint({pixels.data(), size, size.width}, list);
    }
    Pixel at(int x, int y) const { return pixels[y * size.width + x]; }

    /// Paints a text on white, and returns the rectangle around its ink.
    PixelRect write(std::string_view text, const TextStyle& style) {
        // The white box covers the whole screen, so nothing of an earlier text remains to be
        // measured.
        DisplayList list;
        list.add(Box{whole_screen, colours::white});
        list.add(text, middle, style);
        paint(list);
        // Starts empty and grows by each pixel that is not white. Right and bottom lie one past
        // the ink: a lone pixel at 3, 5 gives 3, 5, 4, 6. White text therefore leaves it empty.
        PixelRect ink;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                if (at(x, y) != white)
                    ink = ink | PixelRect{x, y, x + 1, y + 1};
        return ink;
    }

    // Scales each face to a size of 40, so a face of size 20 is drawn at twice its size. The
    // pixels are returned as a copy, which a later paint does not change.
    std::vector<Pixel> picture_of(std::string_view text, const Font& font = fnt_prociono) {
        write(text, left_aligned(font, 40 / font.size));
        return pixels;
    }

    PixelSize size;
    std::vector<Pixel> pixels;
    Painter painter{shipped_assets()};
};

/// One of everything that can be drawn, by turns, anywhere on or about the screen.
void add_thing(DisplayList& list, unsigned seed) {
    // Everything follows from the seed, so a seed that stays in its place from frame to frame
    // draws exactly the same thing again.
    std::minstd_rand chance(seed);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(chance); };
    const Point at{between(-50, screen_width + 50), between(-50, screen_height + 50)};
    // Two seeds in five are drawn at their plain size; the others shrink to nothing, are enlarged
    // or mirrored, or come out almost too small to see.
    const double zoom = std::array{1.0, 1.0, 0.0, between(-3, 3), between(-0.01, 0.01)}[seed % 5];
    const double alpha = between(0, 2);
    TextStyle style = faded(alpha, centred(fnt_prociono, between(0.5, 2)));
    style.zoom = zoom;
    if (seed % 3 == 0)
        list.add(Sprite{art("tile"), at, art("tile")->size * between(0.5, 2), {zoom, seed % 2 ? 1 : zoom}, alpha});
    else if (seed % 3 == 1)
        list.add(Box{Rect::around(at, {between(0, 300), between(0, 300)}), colours::ink, alpha, between(0, 40)});
    else
        list.add("Riddle#" + std::to_string(seed), at, style);
}

// One easel repaints only what differs from its last list, the other is made to paint everything,
// and after each frame the two must agree in every pixel.
TEST(Painting, RepaintingWhatChangedGivesTheSamePictureAsPaintingAfresh) {
    Easel patched({500, 400}), fresh({500, 400});
    std::minstd_rand chance(1);
    std::vector<unsigned> things(16); // Seeds, or 0 for a gap.
    for (int frame = 0; frame < 300; ++frame) {
        // Makes one, two or three changes by turns: in frame 2 the count runs through 2, 1 and 0.
        // A quarter of them empty a place.
        for (int changes = frame % 3; changes >= 0; --changes)
            things[chance() % things.size()] = chance() % 4 == 0 ? 0 : chance();
        DisplayList list;
        for (const unsigned seed : things)
            if (seed != 0)
                add_thing(list, seed);
        patched.paint(list);
        fresh.painter.invalidate();
        fresh.paint(list);
        ASSERT_TRUE(patched.pixels == fresh.pixels) << "frame " << frame;
    }
}

TEST(Painting, APulseRepaintsOnlyItsOwnSurroundings) {
    Easel easel;
    const auto pulse = [&](double zoom) {
        DisplayList list;
        list.add(*art("backdrop"), middle);
        list.add(Sprite{art("tile"), middle, art("tile")->size, Scale::both(zoom)});
        list.add("Still", {100, 100}, centred(fnt_prociono, 1));
        return easel.paint(list);
    };
    pulse(1);
    const auto regions = pulse(1.1);
    ASSERT_EQ(regions.size(), 1);
    EXPECT_LT(regions[0].width() * regions[0].height(), 82 * 82);
    EXPECT_THAT(pulse(1.1), testing::IsEmpty());
}

TEST(Painting, WhiteOnWhiteLeavesNoFringeHoweverItIsFiltered) {
    Easel easel;
    for (const double zoom : {1.0, 1.37, -0.6})
        for (const double angle : {0, 45}) {
            // Filtering mixes a letter's edge with the transparent pixels beside it. If those
            // carried a darker colour, white letters would show a grey outline here.
            TextStyle style = faded(0.7, centred(fnt_schoolbooknew, 1, colours::white));
            style.zoom = zoom;
            style.angle = angle;
            EXPECT_TRUE(easel.write("Fringe", style).empty()) << zoom << " at " << angle;
        }
}

TEST(Painting, AnotherShapeOfWindowIsFilledToTheScreensEdgeAndNoFurther) {
    for (const PixelSize size : {PixelSize{1000, 900}, {901, 300}, {200, 768}, {1, 1}}) {
        Easel easel(size);
        DisplayList list;
        // Reaches beyond the screen on all sides, so that only clipping can keep the white within
        // it.
        list.add(Box{{-300, -300, 1700, 1100}, colours::white});
        easel.paint(list);
        const PixelRect screen = Viewport(size).screen();
        EXPECT_EQ(std::ranges::count(easel.pixels, white), screen.width() * screen.height());
        // The backdrop alone must also cover the margins beside the screen, so not one white pixel
        // may remain.
        list.add(*art("backdrop"), middle);
        easel.paint(list);
        EXPECT_EQ(std::ranges::count(easel.pixels, white), 0) << size.width << " by " << size.height;
    }
}

TEST(Lettering, CapitalsAndNumbersSitOnTheirPointInEveryFace) {
    Easel easel;
    for (const Font* font : all_fonts)
        for (const char* text : {"H", "100", "HH#H"}) {
            const PixelRect ink = easel.write(text, centred(*font, 1));
            // The tolerance grows with the face: size 40 allows 2 pixels across, and size 100
            // allows 2 up and down. Capitals and digits are used because they have no descenders
            // to shift the middle of the ink.
            EXPECT_NEAR((ink.left + ink.right) / 2.0, middle.x, 1 + font->size / 40) << font->file << ": " << text;
            EXPECT_NEAR((ink.top + ink.bottom) / 2.0, middle.y, 1 + font->size / 100) << font->file << ": " << text;
        }
}

TEST(Lettering, HangsSlantsShrinksAndKerns) {
    Easel easel;
    TextStyle style = hanging(left_aligned(fnt_schoolbooknew, 0.5));
    const PixelRect level = easel.write("HHHHHH", style);
    EXPECT_GT(level.top, middle.y);
    EXPECT_NEAR(level.left, middle.x, 2);
    EXPECT_NEAR(easel.write("HHHHHH", within(100, style)).width(), 100, 3);
    // The same six letters, but A and V meet five times in the first text and once in the second,
    // so only kerning can make the first narrower.
    EXPECT_LT(easel.write("AVAVAV", style).width(), easel.write("AAAVVV", style).width() - 5);
    style.angle = 45;
    // At 45 degrees the line rises to the right by its length divided by the root of 2, and y
    // grows downwards, so the top moves up by that much.
    EXPECT_NEAR(easel.write("HHHHHH", style).top, middle.y - (level.width() - 12) / std::sqrt(2), 6);
}

TEST(Lettering, AHashBreaksTheLineUnlessTheTextIsSetOnOneLine) {
    Easel easel;
    const TextStyle style = centred(fnt_prociono, 1);
    const PixelRect plain = easel.write("AB", style);
    const PixelRect broken = easel.write("A#B", style);
    EXPECT_GT(broken.height(), 2 * plain.height());
    EXPECT_LT(broken.width(), plain.width());
    const PixelRect whole = easel.write("A#B", on_one_line(style));
    EXPECT_EQ(whole.height(), plain.height());
    EXPECT_GT(whole.width(), plain.width() + 10);
}

TEST(Lettering, WhatAFaceLacksComesFromTheFallbackAndControlsDrawNothing) {
    Easel easel;
    // A tab, a control character, U+0085 as two bytes of UTF-8, and a line end: none may draw
    // anything or move the letters.
    EXPECT_TRUE(easel.picture_of("a\tb\x01\xC2\x85\r\n") == easel.picture_of("ab"));
    EXPECT_TRUE(easel.picture_of("\xFF") == easel.picture_of("\uFFFD"));
    EXPECT_TRUE(easel.picture_of("漢") == easel.picture_of("\uFFFD"));
    EXPECT_FALSE(easel.picture_of("Ж") == easel.picture_of("\uFFFD"));
    // The fallback's letter is scaled to the size of the face it stands in for, so both ways of
    // asking for it must give the same width.
    EXPECT_EQ(easel.write("Ж", centred(fnt_prociono, 1)).width(),
              easel.write("Ж", centred(fnt_font1, fnt_prociono.size / fnt_font1.size)).width());
    // An accent above the face's ascent must not push its line down.
    EXPECT_EQ(easel.write("HÅ", centred(fnt_prociono2, 1)).bottom, easel.write("HA", centred(fnt_prociono2, 1)).bottom);
}

TEST(Lettering, HostileTextDoesNoHarm) {
    std::string noise(5000, 0);
    std::ranges::generate(noise, std::minstd_rand(1));
    Easel easel({683, 384});
    // The last text needs its length given, because it begins with a zero byte: 1 byte, then 3, 2
    // and 2 make 8. It ends in the middle of a character.
    for (const std::string& text : {noise, std::string(1'000'000, '9'), std::string(1'000'000, '#'), std::string(),
                                    std::string("\0\u200B\u0301\xF0\x9F", 8)}) {
        easel.write(text, centred(fnt_prociono2, 1));
        // This easel is half the size of the design, so 400 units are 200 pixels, and 4 more are
        // allowed for the edges.
        EXPECT_LE(easel.write(text, within(400, centred(fnt_prociono, 1))).width(), 204);
    }
}

TEST(ImageCache, ForgetsOldImagesButNotOneThatShows) {
    ImageCache<int> cache;
    const auto make = [] { return RoundedBox{{100, 100}, 20, white}.to_image(); };
    const SharedImage showing = cache.get(0, make);
    // Held only weakly, so the cache alone keeps this image alive, while the one above has a
    // second owner.
    const std::weak_ptr<const Image> gone_by = cache.get(1, make);
    for (int key = 2; key < 1000; ++key)
        cache.get(key, make);
    EXPECT_TRUE(gone_by.expired());
    EXPECT_EQ(cache.get(0, make), showing);
}

} // namespace
} // namespace velquist::desktop
