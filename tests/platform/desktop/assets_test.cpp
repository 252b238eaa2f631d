/*
 * Checks the shipped data with the real loaders of the desktop build: pictures, riddles, fonts and
 * sounds. Pictures and questions are rendered and their painted pixels measured. The sound tests
 * run without an audio device, and the last test damages a copy of the data to see that the
 * loaders name the file at fault.
 */
#include "catalogue/catalogue.h"
#include "platform/desktop/audio.h"
#include "platform/desktop/paint/painter.h"
#include "platform/desktop/shipped.h"
#include "platform/services/data_file.h"

#include <gmock/gmock.h>

#include <set>

namespace velquist::desktop {
namespace {

namespace fs = std::filesystem;

const fs::path data = VELQUIST_DATA_DIR;

// Finds the smallest rectangle around all pixels that are not zero, with right and bottom one past
// the last pixel. Each line is blended into a fresh row of zeros, so nothing carries over from the
// line above. An image with no ink gives the empty rectangle that the search starts with.
PixelRect ink_of(const Image& image) {
    const PixelRect& bounds = image.bounds();
    PixelRect ink;
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        std::vector<Pixel> row(bounds.width());
        image.blend_row(y, bounds.left, row);
        for (int x = bounds.left; x < bounds.right; ++x)
            if (row[x - bounds.left] != 0)
                ink = ink | PixelRect{x, y, x + 1, y + 1};
    }
    return ink;
}

TEST(Art, IsExactlyTheListedPicturesEachAtTheSizeOfItsTapArea) {
    // Starts with every file in the folder and loses each one that the list names, so whatever
    // remains is a file that no picture uses. The paths match because both sides are built from
    // the same folder.
    std::set<fs::path> unlisted(fs::directory_iterator(data / "art"), {});
    for (const auto& [name, size] : pictures::all) {
        const fs::path file = data / "art" / (std::string(name) + ".svg");
        const Image image = Svg(file).to_image(0);
        EXPECT_EQ(image.bounds().width(), size.width) << name;
        EXPECT_EQ(image.bounds().height(), size.height) << name;
        EXPECT_FALSE(ink_of(image).empty()) << name;
        unlisted.erase(file);
    }
    EXPECT_THAT(unlisted, testing::IsEmpty());
}

TEST(Questions, AllLieWellInsideThePad) {
    const Catalogue catalogue = load_data_file(data / "riddles.tsv", Catalogue::parse);
    Typesetter typesetter(data / "fonts", all_fonts, fnt_font1);
    const Size pad = art("question_pad")->size;
    // The pad less a margin of 24 on each side. The ink is measured around the text's own origin,
    // so it is moved to (220, 240) before the two are compared.
    const Rect paper = Rect::around({630, 231}, {pad.width - 2 * 24, pad.height - 2 * 24});
    for (const Difficulty difficulty : {Difficulty::easy, Difficulty::medium, Difficulty::hard})
        for (int level = 1; level <= 100; ++level) {
            const Riddle& riddle = *catalogue.find(difficulty, level);
            const Image text = typesetter.to_image(riddle.question, left_aligned(fnt_prociono, riddle.scale), 1);
            const PixelRect ink = ink_of(text).moved({220, 240});
            EXPECT_TRUE(paper.contains(Point(ink.left, ink.top)) && paper.contains(Point(ink.right, ink.bottom)))
                << "level " << level << " reaches (" << ink.right << ", " << ink.bottom << "): " << riddle.question;
        }
}

class WithoutAudioDevice : public testing::Test {
protected:
    // No driver has this name, so no device can be opened. The override priority makes the hint
    // win even over a driver set in the environment.
    WithoutAudioDevice() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none such", SDL_HINT_OVERRIDE); }

    // As a member of the fixture it is destroyed after the test body's own objects, so the audio
    // is gone before SDL shuts down.
    Shutdown<SDL_Quit> sdl;
};

TEST_F(WithoutAudioDevice, EverySoundLoadsPlaysAndCanBeStoppedAlone) {
    MixerAudio audio(shipped_assets());
    std::vector all(sounds::effects.begin(), sounds::effects.end());
    all.push_back(sounds::snd_bkg);
    // Looped, so that no sound can end by itself before its turn to be stopped. Each later sound
    // must still be playing when the loop below gets to it, which shows that a stop ends only its
    // own sound.
    for (const Sound sound : all)
        audio.play(sound, 1, Audio::Repeat::looped);
    for (const Sound sound : all) {
        EXPECT_TRUE(audio.is_playing(sound)) << sound.name;
        audio.stop(sound);
        EXPECT_FALSE(audio.is_playing(sound)) << sound.name;
    }
}

TEST_F(WithoutAudioDevice, ASoundTakesTheVoiceOnlyOfOneNoHigher) {
    MixerAudio audio(shipped_assets());
    // A hundred looped sounds of priority 5 leave no voice free. A sound of priority 4 then gets
    // none, while one of equal priority takes a voice over.
    for (int count = 0; count < 100; ++count)
        audio.play(sounds::alpha, 5, Audio::Repeat::looped);
    audio.play(sounds::level, 4, Audio::Repeat::looped);
    EXPECT_FALSE(audio.is_playing(sounds::level));
    audio.play(sounds::level, 5, Audio::Repeat::looped);
    EXPECT_TRUE(audio.is_playing(sounds::level));
}

TEST_F(WithoutAudioDevice, AMissingOrBrokenAssetIsNamedAtTheStart) {
    const ScratchFolder copy;
    // Building the two objects is the whole start, as both must load their assets in the
    // constructor for the error to come here.
    const auto start = [assets = shipped_assets(copy.path())] { Painter{assets}, MixerAudio{assets}; };
    for (const char* name : {"art/save.svg", "fonts/Prociono.otf", "sounds/alpha.wav", "sounds/snd_bkg.wav"}) {
        // Existing files are skipped, so each round only restores the file removed at the end of
        // the round before. Without that removal the shortened file would stay and be blamed in
        // the next round.
        fs::copy(data, copy.path(), fs::copy_options::recursive | fs::copy_options::skip_existing);
        fs::resize_file(copy.path() / name, fs::file_size(data / name) / 2);
        EXPECT_THAT(start, testing::ThrowsMessage<DataError>(testing::HasSubstr(name))) << "cut short";
        fs::remove(copy.path() / name);
        EXPECT_THAT(start, testing::ThrowsMessage<DataError>(testing::HasSubstr(name))) << "missing";
    }
}

} // namespace
} // namespace velquist::desktop
