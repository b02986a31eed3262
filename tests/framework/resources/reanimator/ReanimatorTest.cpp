/*
 * Checks how an id in the resource manager turns into playable animations. A descriptor stored
 * under the id is parsed on the first createReanimation, and the resulting definition replaces it,
 * so later calls build new instances around the same definition. loadReanim does the parsing at
 * once. In both cases a failed parse must leave the stored resource as it was. Images named by the
 * frames have to be registered before parsing.
 */
#include "framework/resources/reanimator/Reanimator.h"

#include <gtest/gtest.h>

#include "platform/Bytes.h"

#include "framework/AppTestSupport.h"
#include "framework/TestSupport.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/reanimator/ByteReanimDescriptor.h"
#include "framework/resources/reanimator/ReanimTestSupport.h"
#include "framework/resources/reanimator/XMLReanimDescriptor.h"

using framework::ByteReanimDescriptor;
using framework::ImageDescriptor;
using framework::Reanimator;
using framework::XMLReanimDescriptor;
using framework::test::errorOf;

namespace {

// Writes the binary form in the order it is read back: the leading values with the track count of
// 2, then for each track a header with its frame count followed by that many frames. The counts
// must match what is written after them.
std::shared_ptr<ByteReanimDescriptor> bodyAnimation() {
    platform::ByteWriter out;
    out.writeInt(12);
    out.writeInt(2);
    framework::test::writeTrackHeader(out, "anim_idle", 2);
    framework::test::writeShownFrame(out, {});
    framework::test::writeShownFrame(out, {});
    framework::test::writeTrackHeader(out, "body", 2);
    framework::test::writeShownFrame(out, framework::test::shownAt(0, "IMAGE_BODY"));
    // This frame names no image and so takes over the one of the frame before it.
    framework::test::writeShownFrame(out, framework::test::shownAt(1));
    return std::make_shared<ByteReanimDescriptor>(out.take());
}

// The application has to be started before the Reanimator gets its pointer. As a member of the
// derived struct, the Reanimator is also destroyed before the application it points to.
struct ReanimatorFixture : hixtest::AppFixture {
    ReanimatorFixture() {
        startUp();
        reanimator = std::make_unique<Reanimator>(app.get());
    }
    void addBodyImage() {
        app->imageManager().addDescriptor("IMAGE_BODY", std::make_shared<ImageDescriptor>([] {
                                              return platform::Bitmap(5, 5, true, 0xFFFF0000);
                                          }));
    }
    std::unique_ptr<Reanimator> reanimator;
};

TEST(Reanimator, ParsesADescriptorOnceAndSharesTheDefinition) {
    ReanimatorFixture f;
    f.addBodyImage();
    auto& resources = f.app->resourceManager();
    resources.setResource("REANIM_BODY", bodyAnimation());
    auto first = f.reanimator->createReanimation("REANIM_BODY");
    auto second = f.reanimator->createReanimation("REANIM_BODY");
    EXPECT_NE(first.get(), second.get());
    // Instances differ but share one definition by address, so a change to the definition would
    // reach both.
    EXPECT_EQ(&first->definition(), &second->definition());
    EXPECT_EQ(resources.getResource("REANIM_BODY").get(), &first->definition())
        << "the definition takes the descriptor's place";
    EXPECT_EQ(first->loopType(), framework::Reanimation::LOOP_TYPE_ALWAYS);
    EXPECT_EQ(first->currentTrack(), std::nullopt);
    // Track 1 is "body". Its second frame was written without an image, so a width of 5 shows that
    // the image of the first frame was carried over.
    EXPECT_EQ(first->definition().tracks[1]->transforms[1].image->width(), 5);
}

TEST(Reanimator, MissingIdsAndImagesAreErrorsThatStoreNothing) {
    ReanimatorFixture f;
    EXPECT_EQ(errorOf([&] { f.reanimator->createReanimation("REANIM_NONE"); }),
              "Reanimation type 'REANIM_NONE' is not loaded!");
    auto descriptor = bodyAnimation();
    f.app->resourceManager().setResource("REANIM_BODY", descriptor);
    EXPECT_EQ(errorOf([&] { f.reanimator->createReanimation("REANIM_BODY"); }),
              "Image 'IMAGE_BODY' is not loaded.");
    // The descriptor is still stored after the failure, which is why the same id works once the
    // image is there, without setting the resource again.
    EXPECT_EQ(f.app->resourceManager().getResource("REANIM_BODY"), descriptor);
    f.addBodyImage();
    EXPECT_EQ(f.reanimator->createReanimation("REANIM_BODY")->definition().numTracks, 2);
}

TEST(Reanimator, LoadReanimParsesNowAndReplacesWhatTheIdHeld) {
    ReanimatorFixture f;
    f.addBodyImage();
    // The first resource has two tracks and its replacement one, so the track count tells which of
    // them is in use.
    f.app->resourceManager().setResource("REANIM_LOADBAR_SPROUT", bodyAnimation());
    f.reanimator->loadReanim("REANIM_LOADBAR_SPROUT",
                             std::make_shared<XMLReanimDescriptor>(framework::test::bytesOf(
                                 "<reanim><fps>12</fps><track><name>anim_sprout</name><t><f>0</f></t></track>"
                                 "</reanim>")));
    auto sprout = f.reanimator->createReanimation("REANIM_LOADBAR_SPROUT");
    EXPECT_EQ(sprout->definition().numTracks, 1);
    EXPECT_NO_THROW(sprout->setCurrentTrack("anim_sprout"));

    auto broken = std::make_shared<XMLReanimDescriptor>(
        framework::test::bytesOf("<reanim><track><t><i>IMAGE_GONE</i></t></track></reanim>"));
    // The missing image is found while parsing, before the new definition is stored. The id
    // therefore keeps the one-track definition loaded above.
    EXPECT_EQ(errorOf([&] { f.reanimator->loadReanim("REANIM_LOADBAR_SPROUT", broken); }),
              "Image 'IMAGE_GONE' is not loaded.");
    EXPECT_EQ(f.reanimator->createReanimation("REANIM_LOADBAR_SPROUT")->definition().numTracks, 1);
}

} // namespace
