/*
 * Checks the built packages against what the game code asks of them: images, fonts, animations,
 * effects, sounds and songs are taken from the built folder and compared with the manifest and the
 * requirements file. The suite's set-up fills the app's managers and a few static pointers once,
 * and the tests then read that shared state. Most tests walk the game's own tables, such as
 * HixImageLoader::ROWS and HixReanims::ALL, so a new row is covered without an edit here. Loading
 * has to be over before the tests look anything up.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

#include "platform/AudioDecode.h"
#include "platform/FileIo.h"
#include "platform/Log.h"
#include "platform/Package.h"
#include "platform/Png.h"
#include "platform/headless/HeadlessRuntime.h"

#include "framework/AppBase.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/fonts/FontData.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/fonts/TXTFontDescriptor.h"
#include "framework/resources/images/ImageData.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/particles/ParticleManager.h"
#include "framework/resources/reanimator/ReanimTrack.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/resources/reanimator/Reanimator.h"
#include "framework/resources/reanimator/XMLReanimDescriptor.h"
#include "framework/resources/sound/SoundManager.h"

#include "games/hix/BuiltGame.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/HixMusic.h"
#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImageLoader.h"
#include "games/hix/resources/HixParticles.h"
#include "games/hix/resources/HixReanims.h"
#include "games/hix/resources/HixResources.h"
#include "games/hix/resources/HixSoundLoader.h"

#include "hixassets/Manifest.h"
#include "hixassets/Requirements.h"

namespace hix {
namespace {

namespace fs = std::filesystem;

// The built game folder on the headless runtime. The title screen's own assets from main.pak are
// registered first, as the title screen does, then the library is loaded.
class BuiltPackage : public ::testing::Test {
protected:
    // GoogleTest calls this once before the suite's first test, so the tests share one load of the
    // packages and must not count on managers in a fresh state.
    static void SetUpTestSuite() {
        sApp = &test::BuiltGame::get().app();
        sReanimator = new framework::Reanimator(sApp);
        sParticles = new framework::ParticleManager(sApp);
        registerTitleAssets();
        auto& resources = sApp->resourceManager();
        // Ownership leaves through the returned shared_ptr. sLibrary only observes the object, so
        // that tests can question the library directly instead of through the manager.
        resources.setRootFactory([](std::shared_ptr<platform::Package> package) {
            auto library = std::make_shared<HixResources>(std::move(package));
            sLibrary = library.get();
            return library;
        });
        resources.loadResourceLibrary("resources.pak");
        // Loading moves on with the runtime's frames, so they are run here, 100 at most. A load
        // that is still going after that does not stop the set-up; TheLibraryLoadsWithEveryRow
        // reports it.
        for (int i = 0; i < 100 && resources.isLoading(); ++i) {
            test::BuiltGame::get().runtime().frame(10);
        }
    }

    // sApp is borrowed from test::BuiltGame and stays; the two managers were created by the
    // set-up.
    static void TearDownTestSuite() {
        delete sParticles;
        delete sReanimator;
    }

    static void registerTitleAssets() {
        auto main =
            platform::Package::parse(platform::readFileBytes(test::gameDir() / "main.pak"), "main.pak");
        // Gives a loader rather than a picture: the PNG is decoded when the inner closure is
        // called. That closure outlives this function, so it holds the package handle and the
        // entry name by value.
        auto bitmap = [main](const std::string& entry) {
            return [main, entry] { return platform::decodePng(main->entry(entry), entry); };
        };
        for (const char* id : kTitleImages) {
            auto descriptor = std::make_shared<framework::ImageDescriptor>(bitmap(std::string(id) + ".png"));
            sApp->imageManager().addDescriptor(id, descriptor);
            // The address serves for identity alone: it lets a test recognise this very descriptor
            // when the manager returns it.
            sTitleRows.insert(descriptor.get());
        }
        auto text = main->entry("FONT_TESKANERUV16.txt");
        auto font = std::make_shared<framework::TXTFontDescriptor>(
            std::string(text.begin(), text.end()),
            std::vector<framework::TXTFontDescriptor::BitmapAsset>{bitmap("FONT_TESKANERUV16.png")});
        sApp->fontManager().addDescriptor("FONT_TESKANERUV16", font);
        for (const char* id : {"REANIM_LOADBAR_SPROUT", "REANIM_LOADBAR_ZOMBIEHEAD"}) {
            auto xml = main->entry(std::string(id) + ".xml");
            sReanimator->loadReanim(id, std::make_shared<framework::XMLReanimDescriptor>(
                                            std::vector<uint8_t>(xml.begin(), xml.end())));
        }
    }

    // Each id is also the name of its picture in main.pak: IMAGE_LOADBAR_DIRT is read from
    // IMAGE_LOADBAR_DIRT.png. An id added here needs such an entry.
    static constexpr const char* kTitleImages[] = {
        "IMAGE_TITLESCREEN",
        "IMAGE_HIX_LOGO",
        "IMAGE_LOADBAR_DIRT",
        "IMAGE_LOADBAR_GRASS",
        "IMAGE_REANIM_SODROLLCAP",
        "IMAGE_REANIM_POTATOMINE_ROCK1",
        "IMAGE_REANIM_POTATOMINE_ROCK3",
        "IMAGE_REANIM_SPROUT_BODY",
        "IMAGE_REANIM_SPROUT_PETAL",
        "IMAGE_REANIM_ZOMBIE_HEAD",
        "IMAGE_REANIM_ZOMBIE_HAIR",
        "IMAGE_REANIM_ZOMBIE_JAW",
    };

    static inline framework::AppBase* sApp = nullptr;
    static inline framework::Reanimator* sReanimator = nullptr;
    static inline framework::ParticleManager* sParticles = nullptr;
    static inline HixResources* sLibrary = nullptr;
    static inline std::set<const framework::ResourceObject*> sTitleRows;

    // GoogleTest makes a new fixture object for each test, so both text files are read again per
    // test, unlike the static members above.
    const hixassets::Manifest mManifest = hixassets::Manifest::read(test::assetsDir() / "manifest.txt");
    const hixassets::Requirements mNeeds =
        hixassets::Requirements::read(test::assetsDir() / "requirements.txt");
};

TEST_F(BuiltPackage, TheLibraryLoadsWithEveryRow) {
    ASSERT_FALSE(sApp->resourceManager().isLoading());
    ASSERT_NE(sLibrary, nullptr);
    // The manager must hold the very object the factory made, not just some library.
    EXPECT_EQ(sApp->resourceManager().library(), sLibrary);
    EXPECT_EQ(sLibrary->table().size(), HixResources::ROW_COUNT);
}

// Goes through the image manager, as the game does, and checks the cel grid: an image of 2 rows
// and 3 columns must give 6 cels, each of the common cel size.
TEST_F(BuiltPackage, EveryImageDecodesAtItsSizeAndDividesIntoItsCels) {
    for (const auto& row : HixImageLoader::ROWS) {
        SCOPED_TRACE(row.id);
        const hixassets::ManifestRow* m = mManifest.find(row.id);
        ASSERT_TRUE(m);
        std::unique_ptr<framework::ImageInst> image = sApp->imageManager().getImageInst(row.id);
        const framework::ImageData& data = *image->data();
        ASSERT_EQ(data.cels.size(), static_cast<size_t>(row.rows * row.cols));
        // Multiplying back catches a picture that does not divide evenly: 3 columns of 33 pixels
        // make 99, which fails against a manifest width of 100. Images made by a font skip this
        // comparison but keep the cel checks.
        if (!m->madeByFont()) {
            EXPECT_EQ(data.celWidth * row.cols, m->width);
            EXPECT_EQ(data.celHeight * row.rows, m->height);
        }
        for (const auto& cel : data.cels) {
            EXPECT_EQ(cel.width(), data.celWidth);
            EXPECT_EQ(cel.height(), data.celHeight);
        }
    }
}

TEST_F(BuiltPackage, TitleScreenRegistrationsShadowTheLibrary) {
    for (const char* id : kTitleImages) {
        SCOPED_TRACE(id);
        auto local = sApp->resourceManager().getResource(id);
        // Either the registered descriptor or an ImageData is accepted, so the result does not
        // depend on whether another test has already used the image. The next check rules out the
        // library's own object.
        EXPECT_TRUE(sTitleRows.count(local.get()) || std::dynamic_pointer_cast<framework::ImageData>(local));
        EXPECT_NE(sLibrary->getResource(id), local);
    }
    // The title font is the text-format one: its layer names its picture file.
    auto title = sApp->fontManager().getFontInst("FONT_TESKANERUV16");
    // Fatal, because the next line indexes layer 0.
    ASSERT_EQ(title->data()->layerList.size(), 1u);
    EXPECT_EQ(title->data()->layerList[0]->mImageId, "_font_teskaneruv16.png");
    for (const char* id : {"REANIM_LOADBAR_SPROUT", "REANIM_LOADBAR_ZOMBIEHEAD"}) {
        EXPECT_TRUE(
            std::dynamic_pointer_cast<framework::ReanimDefinition>(sApp->resourceManager().getResource(id)))
            << id;
    }
    auto sprout = sReanimator->createReanimation("REANIM_LOADBAR_SPROUT");
    sprout->setCurrentTrack("anim_sprout");
    EXPECT_EQ(sprout->frameCount(), 17);
}

// UTF-16 code units of a UTF-8 text (the strings file's characters all lie in the basic plane).
std::u16string utf16(std::string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow, and the mask drops its length bits. For 0xC3
        // 0xA9, extra is 1, the mask is 0x1F and the code becomes 3 << 6 | 0x29, which is 0xE9.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? c : c & (0x3F >> extra);
        // The bound on i + k keeps a sequence cut short at the end of the text from being read
        // past it.
        for (int k = 1; k <= extra && i + static_cast<size_t>(k) < text.size(); ++k) {
            code = code << 6 | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        }
        out.push_back(static_cast<char16_t>(code));
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

TEST_F(BuiltPackage, EveryFontParsesAndDrawsEveryCharacterOfTheTexts) {
    std::ifstream in(test::assetsDir() / "properties/externalStrings.txt", std::ios::binary);
    std::string strings((std::istreambuf_iterator<char>(in)), {});
    std::set<char16_t> used;
    for (char16_t c : utf16(strings)) {
        // Control characters and the space need no picture, so they are not looked up below.
        if (c > ' ') {
            used.insert(c);
        }
    }
    for (const char* id : HixFonts::ALL) {
        SCOPED_TRACE(id);
        std::shared_ptr<framework::FontInst> font = sApp->fontManager().getFontInst(id);
        EXPECT_GT(font->getHeight(), 0);
        for (const auto& layer : font->data()->layerList) {
            // A real height, so that labels centre on it; never the whole atlas.
            EXPECT_LT(layer->height(), 80);
            // The whole set is tried on each layer, so a glyph missing from one layer is not
            // hidden by another that has it.
            for (char16_t c : used) {
                EXPECT_TRUE(layer->getCharData(c).mImage) << "U+" << static_cast<int>(c);
            }
        }
        EXPECT_GT(font->stringImageWidth(u"Ready, set, plant!"), 0);
    }
}

// First and last index whose transform has a non-negative frame: frames -1, 0, 0, -1 give {1, 2}.
// A gap inside does not split the range, and a track with no such frame gives {-1, -1}.
std::pair<int, int> rangeOf(const framework::ReanimTrack& track) {
    int first = -1, last = -1;
    for (int i = 0; i < track.numTransforms; ++i) {
        if (track.transforms[static_cast<size_t>(i)].frame >= 0) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    return {first, last};
}

TEST_F(BuiltPackage, EveryAnimationParsesWithTheClipsAndTracksTheCodeNeeds) {
    for (const char* id : HixReanims::ALL) {
        SCOPED_TRACE(id);
        std::unique_ptr<framework::Reanimation> anim = sReanimator->createReanimation(id);
        const hixassets::AnimationNeed* need = mNeeds.animation(id);
        // An id in HixReanims::ALL without an entry in the requirements file fails here, so the
        // two have to grow together.
        ASSERT_TRUE(need);
        const framework::ReanimDefinition& d = anim->definition();
        for (const auto& clip : need->clips) {
            SCOPED_TRACE(clip.name);
            ASSERT_NO_THROW(anim->setCurrentTrack(clip.name));
            // frameCount() is one less than the number of frames the requirements speak of: a
            // count of 17 stands for 18 frames.
            int frames = anim->frameCount() + 1;
            EXPECT_GE(frames, 2);
            EXPECT_TRUE(!clip.frames || frames == *clip.frames) << frames;
            // A limit left out passes by itself: the minimum falls back to 0 and the maximum to
            // the measured number.
            EXPECT_GE(frames, clip.minFrames.value_or(0));
            EXPECT_LE(frames, clip.maxFrames.value_or(frames));
        }
        for (const auto& track : need->tracks) {
            SCOPED_TRACE(track.name);
            int count = 0;
            for (const auto& t : d.tracks) {
                // Adds 1 for each match. Track names may repeat, and a need can ask for several
                // tracks of one name.
                count += t->name == track.name;
            }
            EXPECT_GE(count, track.count);
            if (track.direction == 0) {
                continue;
            }
            // The velocity track moves the asked way through every clip it is shown in.
            const framework::ReanimTrack& ground = d.getTrack(track.name);
            for (const auto& clip : need->clips) {
                // The clip's own track marks the stretch of the timeline where it is shown; the
                // velocity track is then sampled at both ends of that stretch.
                auto [first, last] = rangeOf(d.getTrack(clip.name));
                const auto* a = ground.transformAt(first);
                const auto* b = ground.transformAt(last);
                // Clips with the velocity track missing or hidden at either end are passed over.
                if (a && b && a->frame >= 0 && b->frame >= 0) {
                    // The sign of direction decides: moving from 10 to -30 with direction -1 gives
                    // 40, which passes, while standing still gives 0 and fails.
                    EXPECT_GT((b->tX - a->tX) * track.direction, 0) << clip.name;
                }
            }
        }
    }
}

TEST_F(BuiltPackage, EveryEffectParsesAndEndsOrLoopsAsTheCodeNeeds) {
    constexpr int kTicks = 3000;
    for (const char* id : HixParticles::ALL) {
        SCOPED_TRACE(id);
        std::unique_ptr<framework::ParticleSystem> effect = sParticles->spawnParticleSystem(id);
        const hixassets::EffectNeed* need = mNeeds.effect(id);
        ASSERT_TRUE(need);
        // Stops early once the effect dies. A one-shot effect has to be dead within kTicks
        // updates, and a looping one has to be alive after them.
        for (int i = 0; i < kTicks && !effect->mDead; ++i) {
            effect->update();
        }
        EXPECT_EQ(effect->mDead, !need->loops);
    }
}

TEST_F(BuiltPackage, SoundsKeepTheLengthsTheCodeTimesBy) {
    auto package =
        platform::Package::parse(platform::readFileBytes(test::gameDir() / "resources.pak"), "resources.pak");
    for (const auto& need : mNeeds.sounds()) {
        SCOPED_TRACE(need.id);
        auto row = std::find_if(HixSoundLoader::ROWS.begin(), HixSoundLoader::ROWS.end(),
                                [&](const auto& r) { return need.id == r.id; });
        // Fatal, because row is dereferenced next to find the sound's entry in the package.
        ASSERT_NE(row, HixSoundLoader::ROWS.end());
        double seconds = platform::decodeSound(package->entry(row->asset), need.id).lengthMs() / 1000;
        EXPECT_GE(seconds, need.min.value_or(0));
        EXPECT_LE(seconds, need.max.value_or(seconds));
        // An exact length may be off by one millisecond.
        if (need.length) {
            EXPECT_NEAR(seconds, *need.length, 0.001);
        }
    }
}

TEST_F(BuiltPackage, EveryFoleyKindPlaysFromTheLibrary) {
    framework::FoleyManager foley(sApp);
    for (const auto& [name, type] : HixFoleyType::ALL) {
        foley.loadFoley(*type);
    }
    // Past the repeat guard's first 100 ms.
    test::BuiltGame::get().runtime().advance(1000);
    for (const auto& [name, type] : HixFoleyType::ALL) {
        SCOPED_TRACE(std::string(name));
        ASSERT_NO_THROW(foley.playFoley(*type));
        int playing = 0;
        // Summed over the variations, so the check holds whichever of them playFoley chose.
        for (const std::string& id : type->variations()) {
            playing += sApp->soundManager().getNumPlaying(id);
        }
        EXPECT_GT(playing, 0);
        // Frees the channel for the next kind: the runtime mixes a limited number at once.
        sApp->soundManager().stopAll();
    }
}

TEST_F(BuiltPackage, EverySongIsInTheDataFolder) {
    for (const auto& track : HixMusic::ALL) {
        SCOPED_TRACE(track.file);
        std::vector<uint8_t> mp3 = platform::readFileBytes(test::gameDir() / track.file);
        // The duration has to exceed one second, so a file that is present but holds next to no
        // music fails too.
        EXPECT_GT(platform::mp3DurationMs(mp3, track.file), 1000);
    }
}

} // namespace
} // namespace hix
