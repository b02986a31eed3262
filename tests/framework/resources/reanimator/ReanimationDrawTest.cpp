/*
 * Draws small hand-built animations onto a bitmap in memory and reads the pixels back, comparing
 * the two ways a Reanimation can draw. draw keeps a ready picture in each frame it shows while
 * AppBase::LOW_QUALITY is true, and drawLerp works from the source images and interpolates between
 * frames. Pictures live in the definition, which several instances may share, and tints are left
 * on the image that was drawn, so the order of draws matters in the checks. Time moves by choosing
 * a range track and a rate and then calling update.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "platform/Bitmap.h"

#include "framework/AppBase.h"
#include "framework/TestSupport.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/resources/reanimator/ReanimTestSupport.h"
#include "framework/resources/reanimator/Reanimation.h"

using framework::Graphics2D;
using framework::ImageInst;
using framework::Reanimation;
using framework::ReanimDefinition;
using framework::ReanimTransform;
using framework::test::errorOf;
using framework::test::frameAt;
using framework::test::markerTrack;
using framework::test::trackOf;

namespace {

// Each call makes a new instance, so tints set on one image while drawing do not show up on
// another.
std::shared_ptr<ImageInst> solid(int width, int height, uint32_t argb) {
    return std::make_shared<ImageInst>(
        std::make_shared<framework::ImageData>(platform::Bitmap(width, height, true, argb)));
}

struct Canvas {
    Canvas(int width = 200, int height = 120) : pixels(width, height, true, 0), g(pixels) {}
    uint32_t at(int x, int y) const { return pixels.getPixel32(x, y); }
    uint32_t alphaAt(int x, int y) const { return at(x, y) >> 24; }
    // The bitmap must stay declared before g: members are built in declaration order, and g is
    // constructed on the finished bitmap and draws into it.
    platform::Bitmap pixels;
    Graphics2D g;
};

// Two frames of one step: the range of "anim_move" is frames 0 and 1.
std::shared_ptr<ReanimDefinition> twoFrames(std::vector<ReanimTransform> a,
                                            std::vector<ReanimTransform> b = {}) {
    // The marker is track 0 and the drawn part is track 1, which the tests index directly. Without
    // b, the second frame repeats the first one's position and image but not its scale, turn or
    // alpha. It reads frames[0] because a[0] has already been moved from; a must hold at least one
    // frame.
    auto def = std::make_shared<ReanimDefinition>();
    def->addTrack(markerTrack("anim_move", "ss"));
    std::vector<ReanimTransform> frames;
    frames.push_back(std::move(a[0]));
    frames.push_back(b.empty() ? frameAt(frames[0].tX, frames[0].tY, true, frames[0].image)
                               : std::move(b[0]));
    def->addTrack(trackOf("part", std::move(frames)));
    return def;
}

// Moves the frame into the vector; a braced list would copy it.
std::vector<ReanimTransform> one(ReanimTransform t) {
    std::vector<ReanimTransform> v;
    v.push_back(std::move(t));
    return v;
}

// Plays "anim_move" at a rate that puts the time at the given fraction of its one step.
void playTo(Reanimation& r, double fraction) {
    // One update at rate 100 advances one whole frame, so a fraction of 0.25 gives rate 25 and
    // leaves the time a quarter of the way from frame 0 to frame 1.
    r.setCurrentTrack("anim_move");
    r.setLoopType(Reanimation::LOOP_TYPE_ONCE_AND_HOLD);
    r.setAnimRate(fraction * 100);
    r.update();
}

TEST(ReanimationDraw, CachedPictureEnclosesTheFrameAndLandsAtThePositionPlusItsCorner) {
    auto def = twoFrames(one(frameAt(2.5, 3.2, true, solid(10, 20, 0xFFFFFFFF))));
    Reanimation r(def);
    r.setX(100);
    r.setY(50);
    Canvas c;
    c.g.translate(10, 0);
    r.draw(c.g);
    const ReanimTransform& t = def->tracks[1]->transforms[0];
    ASSERT_TRUE(t.cache);
    // The image covers x 2.5 to 12.5 and y 3.2 to 23.2. Rounded outwards that is 2 to 13 and 3 to
    // 24, hence 11 by 21 with its corner at (2, 3).
    EXPECT_EQ(t.cache->width(), 11);
    EXPECT_EQ(t.cache->height(), 21);
    EXPECT_EQ(t.cache->destPt.x, 2);
    EXPECT_EQ(t.cache->destPt.y, 3);
    EXPECT_EQ(t.matrix.tx, 2.5) << "the frame keeps its true placement";
    EXPECT_EQ(t.matrix.ty, 3.2);
    // The left column is 10 from the translation + 100 from the position + 2 from the corner =
    // 112, and the top row is 50 + 3 = 53. Column 122 holds the part from 12 to 12.5, so about
    // half of 255.
    EXPECT_GT(c.alphaAt(112, 53), 0u);
    EXPECT_EQ(c.alphaAt(111, 53), 0u);
    EXPECT_EQ(c.alphaAt(112, 52), 0u);
    EXPECT_EQ(c.alphaAt(115, 60), 255u);
    EXPECT_NEAR(c.alphaAt(122, 60), 128, 1) << "half of the last column is covered";
    EXPECT_EQ(c.alphaAt(123, 60), 0u);
}

TEST(ReanimationDraw, InstancesShareOnePicturePerFrameEachWithItsOwnTint) {
    auto def = twoFrames(one(frameAt(0, 0, true, solid(4, 4, 0xFFFFFFFF))));
    Reanimation plain(def);
    Reanimation red(def);
    red.setX(10);
    red.useColor = true;
    red.overrideColor = framework::Color::RGB(1, 0, 0);
    // The additive alpha is added to the override's, and as made the two sum to 2; zero keeps the
    // multiplier at 1.
    red.additiveColor.alpha = 0;
    Canvas c;
    plain.draw(c.g);
    const ImageInst* picture = def->tracks[1]->transforms[0].cache.get();
    red.draw(c.g);
    // Drawing plain again after red checks that the red tint left on the shared picture does not
    // carry over to an untinted instance.
    plain.draw(c.g);
    EXPECT_EQ(def->tracks[1]->transforms[0].cache.get(), picture);
    EXPECT_EQ(c.at(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(c.at(11, 1), 0xFFFF0000u);
}

TEST(ReanimationDraw, HiddenTracksAreSkippedByBothPathsWithTheirNamesakes) {
    auto def = std::make_shared<ReanimDefinition>();
    def->addTrack(markerTrack("anim_move", "s"));
    def->addTrack(trackOf("anim_hair", {}));
    def->tracks[1]->transforms.push_back(frameAt(0, 0, true, solid(2, 2, 0xFFFFFFFF)));
    def->addTrack(trackOf("anim_hair", {}));
    def->tracks[2]->transforms.push_back(frameAt(5, 0, true, solid(2, 2, 0xFFFFFFFF)));
    Reanimation r(def);
    r.setTrackVisible("anim_hair", false);
    // An unknown name is ignored here, whereas overrideImage raises an error for one.
    r.setTrackVisible("no_such_track", false);
    for (bool lerp : {false, true}) {
        Canvas c;
        lerp ? r.drawLerp(c.g) : r.draw(c.g);
        EXPECT_EQ(c.alphaAt(0, 0), 0u);
        EXPECT_EQ(c.alphaAt(5, 0), 0u);
    }
    r.setTrackVisible("anim_hair", true);
    Canvas c;
    r.draw(c.g);
    EXPECT_EQ(c.alphaAt(0, 0), 255u);
    EXPECT_EQ(c.alphaAt(5, 0), 255u);
}

// A cached draw copies only the part of the picture that is not transparent: the same pixels as the
// whole picture, tinted or not.
TEST(ReanimationDraw, CachedDrawCopiesThePicturesVisiblePartOnly) {
    // An image with transparent margins, turned, so that the picture's corners are transparent too.
    platform::Bitmap pixels(12, 10, true, 0);
    pixels.fillRect({3, 2, 6, 5}, 0xC0FF8000);
    pixels.setPixel32(8, 6, 0xFF00FF00);
    auto image = std::make_shared<ImageInst>(std::make_shared<framework::ImageData>(std::move(pixels)));
    ReanimTransform turned = frameAt(20.3, 15.7, true, image);
    // Equal angles turn the image without skewing it. frameAt has already built the matrix for
    // angle 0, so it has to be calculated again after the change.
    turned.kX = 0.6;
    turned.kY = 0.6;
    turned.calcMatrix();
    auto def = twoFrames(one(std::move(turned)));
    for (bool tinted : {false, true}) {
        Reanimation r(def);
        r.setX(7.5);
        r.setY(3.25);
        r.useColor = tinted;
        r.additiveColor = framework::Color::ARGB(0, 0.2, 0, 0);
        Canvas cached;
        cached.pixels.fillRect({0, 0, 200, 120}, 0xFF204060);
        Canvas whole;
        // Both canvases start from the same opaque background, so a wrongly blended pixel shows as
        // a difference.
        whole.pixels = cached.pixels;
        r.draw(cached.g);
        const ReanimTransform& t = def->tracks[1]->transforms[0];
        ASSERT_TRUE(t.cache);
        const platform::IntRect& part = t.cacheDrawn;
        // The areas are multiplied as 64-bit values so that the products cannot overflow an int.
        EXPECT_LT(int64_t{part.width} * part.height, int64_t{t.cache->width()} * t.cache->height());
        EXPECT_FALSE(part.isEmpty());
        // This must follow r.draw, which makes the picture and leaves the tint on it; the
        // whole-picture blit then uses the same tint at the same position.
        whole.g.blitImage(*t.cache, 7.5, 3.25);
        EXPECT_EQ(cached.pixels, whole.pixels) << (tinted ? "tinted" : "");
    }
}

TEST(ReanimationDraw, TheTwoPathsTintAndFadeAsDesigned) {
    auto image = solid(4, 4, 0xFFFFFFFF);
    ReanimTransform half = frameAt(0, 0, true, image);
    half.alpha = 0.5;
    auto def = twoFrames(one(std::move(half)));
    Reanimation r(def);
    r.overrideColor = framework::Color::RGB(1, 0, 0);

    // Untinted unless useColor is set, and blind to the frame's own alpha.
    Canvas cached;
    r.draw(cached.g);
    EXPECT_EQ(cached.at(1, 1), 0xFFFFFFFFu);
    // Always tinted, with the frame's alpha times the caller's.
    Canvas lerped;
    r.drawLerp(lerped.g, nullptr, 0.5);
    // Frame alpha 0.5 times the caller's 0.5 is 0.25, or about 64 of 255 in the pixel. The values
    // can be read from image because this path tints the source image itself.
    EXPECT_EQ(image->alpha(), 0.25);
    EXPECT_EQ(image->red(), 1);
    EXPECT_EQ(image->green(), 0);
    uint32_t pixel = lerped.at(1, 1);
    EXPECT_NEAR(pixel >> 24, 64, 1);
    EXPECT_EQ(pixel & 0xFFFFFF, 0xFF0000u);

    // With useColor and the colours as made, the cached alpha multiplier is 1 + 1.
    Reanimation fresh(def);
    fresh.useColor = true;
    Canvas tinted;
    fresh.draw(tinted.g);
    EXPECT_EQ(def->tracks[1]->transforms[0].cache->alpha(), 2);
    fresh.drawLerp(tinted.g);
    // The image still carried 0.25 from the earlier draw; the alpha is set afresh to 0.5 * 1, not
    // multiplied onto it.
    EXPECT_EQ(image->alpha(), 0.5);
}

TEST(ReanimationDraw, InterpolatedPartsMoveBetweenFramesButNeverTowardsAHiddenOne) {
    auto image = solid(4, 4, 0xFFFFFFFF);
    struct Case {
        bool nextShown;
        int left;
    } cases[] = {{true, 2}, {false, 0}};
    // At a quarter of the step from x 0 to x 8 the part stands at 2. If the next frame is hidden
    // it stays at 0, and the first check then reads column -1, outside the bitmap, where 0 is
    // expected.
    for (const Case& k : cases) {
        auto def = twoFrames(one(frameAt(0, 0, true, image)), one(frameAt(8, 0, k.nextShown, image)));
        def->tracks[0]->transforms[1].frame = 0;
        Reanimation r(def);
        playTo(r, 0.25);
        ASSERT_EQ(r.frameTime().mFraction, 0.25);
        Canvas c;
        r.drawLerp(c.g);
        EXPECT_EQ(c.alphaAt(k.left - 1, 1), 0u) << k.nextShown;
        EXPECT_EQ(c.alphaAt(k.left, 1), 255u) << k.nextShown;
    }
}

TEST(ReanimationDraw, InterpolatedDrawingShowsTheImageOfTheFrameBefore) {
    auto def = twoFrames(one(frameAt(0, 0, true, solid(2, 2, 0xFFFF0000))),
                         one(frameAt(0, 0, true, solid(2, 2, 0xFF0000FF))));
    Reanimation r(def);
    // Three quarters of the way the blue image is nearer, yet the red one is still drawn: images
    // are neither blended nor switched at the midpoint.
    playTo(r, 0.75);
    Canvas c;
    r.drawLerp(c.g);
    EXPECT_EQ(c.at(0, 0), 0xFFFF0000u);
}

// A parent whose "hand" track has moved by (3, -2) on the frame shown, with a child that draws a
// 1 x 1 dot.
struct ChildScene {
    ChildScene() {
        auto def = std::make_shared<ReanimDefinition>();
        def->addTrack(markerTrack("anim_move", "sss"));
        std::vector<ReanimTransform> hand;
        hand.push_back(frameAt(10, 10));
        hand.push_back(frameAt(13, 8));
        hand.push_back(frameAt(13, 8));
        def->addTrack(trackOf("hand", std::move(hand)));
        parent = std::make_unique<Reanimation>(def);
        auto childDef = std::make_shared<ReanimDefinition>();
        childDef->addTrack(trackOf("dot", {}));
        childDef->tracks[0]->transforms.push_back(frameAt(0, 0, true, solid(1, 1, 0xFF00FF00)));
        child = std::make_shared<Reanimation>(childDef);
        parent->setX(20);
        parent->setY(30);
        // Attaching comes after the parent is placed, because it puts the child at the parent's
        // position, and before the update, while hand is still at (10, 10). The move to (13, 8) is
        // what the child then follows. Frames 1 and 2 are equal, so interpolation adds no
        // movement.
        parent->attachReanimation(child, "hand");
        parent->setCurrentTrack("anim_move");
        parent->setAnimRate(100);
        parent->update();
    }
    std::unique_ptr<Reanimation> parent;
    std::shared_ptr<Reanimation> child;
};

TEST(ReanimationDraw, ChildAnchorFollowsItsTrackOnePixelLowerWhenCached) {
    ChildScene s;
    ASSERT_EQ(s.parent->frameTime().mFrameBefore, 1);
    ASSERT_EQ(s.parent->frameTime().mFraction, 0);
    EXPECT_TRUE(std::isnan(s.parent->locatorX()));
    Canvas c;
    s.parent->draw(c.g);
    // x is 20 + 3 = 23. y would be 30 - 2 = 28, as in the interpolated draw below, but the cached
    // path puts the child one pixel lower, at 29.
    EXPECT_EQ(s.child->x(), 23);
    EXPECT_EQ(s.child->y(), 29);
    EXPECT_EQ(c.at(23, 29), 0xFF00FF00u);

    Canvas l;
    s.parent->drawLerp(l.g);
    EXPECT_EQ(s.child->x(), 23);
    EXPECT_EQ(s.child->y(), 28);
    EXPECT_EQ(l.at(23, 28), 0xFF00FF00u);

    // The caller's transform moves parent and child once.
    Canvas shifted;
    platform::Matrix right = platform::Matrix::translation(20, 0);
    s.parent->drawLerp(shifted.g, &right);
    // The dot moves from 23 to 43. A dot at 63 would mean that the transform was applied once for
    // the parent and again for the child.
    EXPECT_EQ(shifted.at(43, 28), 0xFF00FF00u);
    EXPECT_EQ(shifted.alphaAt(63, 28), 0u);
    EXPECT_EQ(shifted.g.getTransform(), platform::Matrix::identity());

    // The tint goes down to the child.
    s.parent->useColor = true;
    s.parent->additiveColor.red = 0.5;
    s.parent->draw(c.g);
    EXPECT_TRUE(s.child->useColor);
    EXPECT_EQ(s.child->additiveColor.red, 0.5);
}

TEST(ReanimationDraw, ChildWithoutAnAnchorAndDeadInstancesDrawNothing) {
    ChildScene s;
    s.parent->setTrackVisible("hand", false);
    Canvas c;
    s.parent->draw(c.g);
    s.parent->drawLerp(c.g);
    EXPECT_TRUE(std::isnan(s.parent->locatorX()));
    EXPECT_EQ(s.child->x(), 20) << "left where attaching put it";
    EXPECT_EQ(c.pixels, Canvas().pixels);

    // The anchor is made visible again so that the dead flag alone can account for the empty
    // canvas.
    s.parent->setTrackVisible("hand", true);
    s.parent->mIsDead = true;
    s.parent->draw(c.g);
    s.parent->drawLerp(c.g);
    EXPECT_EQ(c.pixels, Canvas().pixels);
}

TEST(ReanimationDraw, OverridingAnImageChangesOneInstanceOnly) {
    auto def = std::make_shared<ReanimDefinition>();
    def->addTrack(markerTrack("anim_move", "ss"));
    std::vector<ReanimTransform> head;
    head.push_back(frameAt(0, 0, true, solid(2, 2, 0xFFFF0000)));
    head.push_back(frameAt(0, 0, true));
    def->addTrack(trackOf("anim_head1", std::move(head)));
    Reanimation mad(def);
    Reanimation calm(def);
    EXPECT_EQ(errorOf([&] { mad.overrideImage("anim_head9", solid(1, 1, 0xFF0000FF)); }),
              "Track 'anim_head9' does not exist!");
    mad.overrideImage("anim_head1", solid(3, 3, 0xFF00FF00));
    mad.overrideImage("anim_head1", solid(3, 3, 0xFF0000FF));
    for (bool lerp : {false, true}) {
        Canvas c;
        lerp ? mad.drawLerp(c.g) : mad.draw(c.g);
        // Pixel (2, 2) lies inside the 3 by 3 override but outside the original 2 by 2 image. Blue
        // there shows that the second override replaced the first, and calm must leave it empty.
        EXPECT_EQ(c.at(2, 2), 0xFF0000FFu) << lerp;
        Canvas d;
        lerp ? calm.drawLerp(d.g) : calm.draw(d.g);
        EXPECT_EQ(d.at(0, 0), 0xFFFF0000u) << lerp;
        EXPECT_EQ(d.alphaAt(2, 2), 0u) << lerp;
    }
    // Bounds use the overriding image too, so two instances of one definition can differ in size.
    EXPECT_EQ(mad.getBoundsForFrame(), (platform::Rectangle{0, 0, 3, 3}));
    EXPECT_EQ(calm.getBoundsForFrame(), (platform::Rectangle{0, 0, 2, 2}));

    // A frame without an image stays empty whatever overrides the track.
    mad.setCurrentTrack("anim_move");
    mad.setAnimRate(100);
    mad.setLoopType(std::make_shared<framework::ReanimLoopType>());
    mad.update();
    ASSERT_EQ(mad.frameTime().mFrameBefore, 1);
    Canvas c;
    mad.draw(c.g);
    EXPECT_EQ(c.pixels, Canvas().pixels);
}

TEST(ReanimationDraw, BoundsCoverEveryImageOnEveryFrame) {
    auto def = std::make_shared<ReanimDefinition>();
    std::vector<ReanimTransform> frames;
    frames.push_back(frameAt(-40, 5, true, solid(10, 10, 0xFFFFFFFF)));
    frames.push_back(frameAt(-20.5, -3, false, solid(10, 2, 0xFFFFFFFF)));
    frames.push_back(frameAt(0, 0, true));
    def->addTrack(trackOf("arm", std::move(frames)));
    Reanimation r(def);
    r.setTrackVisible("arm", false);
    r.setX(500);
    // The images span x -40 to -30 and -20.5 to -10.5, and y 5 to 15 and -3 to -1. Together that
    // is -40 to -10.5 by -3 to 15, and rounding the right edge out to -10 gives 30 by 18.
    EXPECT_EQ(r.getBoundsForFrame(), (platform::Rectangle{-40, -3, 30, 18}))
        << "hidden frames and hidden tracks count; the position does not";

    Reanimation empty(twoFrames(one(frameAt(0, 0))));
    EXPECT_EQ(empty.getBoundsForFrame(), platform::Rectangle{});
}

TEST(ReanimationDraw, CachedAndInterpolatedAgreeOnWholeUntintedFrames) {
    auto def = std::make_shared<ReanimDefinition>();
    def->addTrack(markerTrack("anim_move", "s"));
    platform::Bitmap gradient(9, 7, true, 0);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) {
            // Red rises by 28 per column to 224 and green by 36 per row to 216, so neither carries
            // into the next channel. Alpha stays at 0x80 and no two pixels are equal, which makes
            // a shifted or flipped copy visible.
            gradient.setPixel32(x, y, 0x80000000u + static_cast<uint32_t>(x * 0x1C0000 + y * 0x2400 + 0x30));
        }
    }
    auto picture = std::make_shared<ImageInst>(std::make_shared<framework::ImageData>(gradient));
    std::vector<ReanimTransform> body;
    body.push_back(frameAt(12, 7, true, picture));
    def->addTrack(trackOf("body", std::move(body)));
    std::vector<ReanimTransform> arm;
    arm.push_back(frameAt(-3, 20, true, solid(5, 3, 0xC0336699)));
    def->addTrack(trackOf("arm", std::move(arm)));
    Reanimation r(def);
    r.setX(30);
    r.setY(-2);

    Canvas cached;
    Canvas lerped;
    cached.pixels.fillRect({0, 0, 200, 120}, 0xFF204060);
    lerped.pixels.fillRect({0, 0, 200, 120}, 0xFF204060);
    // The offsets are whole numbers, like the positions of the frames and of r, so neither path
    // has to blend across pixel edges.
    cached.g.translate(4, 9);
    lerped.g.translate(4, 9);
    r.draw(cached.g);
    r.drawLerp(lerped.g);
    EXPECT_EQ(cached.pixels, lerped.pixels);
    EXPECT_NE(cached.pixels, Canvas().pixels);
}

TEST(ReanimationDraw, LowQualityOffDrawsInterpolated) {
    ReanimTransform half = frameAt(0, 0, true, solid(2, 2, 0xFFFFFFFF));
    half.alpha = 0.5;
    auto def = twoFrames(one(std::move(half)));
    Reanimation r(def);
    // This is a static setting shared by the whole program. It goes back to true right after the
    // draw, before the checks, because the tests of cached pictures depend on it.
    framework::AppBase::LOW_QUALITY = false;
    Canvas c;
    r.draw(c.g);
    framework::AppBase::LOW_QUALITY = true;
    EXPECT_NEAR(c.alphaAt(0, 0), 128, 1);
    EXPECT_FALSE(def->tracks[1]->transforms[0].cache) << "interpolated drawing makes no pictures";
}

TEST(ReanimationDraw, FramesThatCannotBePlacedAreSkipped) {
    struct Case {
        const char* what;
        double sX;
        double tX;
        bool lerpDraws;
    } cases[] = {{"zero scale", 0, 0, false},
                 {"not a number", 1, std::nan(""), false},
                 {"too large for a picture", 1e6, 0, true}};
    // Zero scale and a position that is not a number leave nothing to place on either path. A
    // scale of 1e6 makes the 4-pixel image 4,000,000 wide: no picture is made for it, but the
    // interpolated path still draws the part on the canvas.
    for (const Case& k : cases) {
        ReanimTransform t = frameAt(0, 0, true, solid(4, 4, 0xFFFFFFFF));
        t.sX = k.sX;
        t.tX = k.tX;
        t.calcMatrix();
        auto def = twoFrames(one(std::move(t)));
        Reanimation r(def);
        Canvas cached;
        r.draw(cached.g);
        EXPECT_EQ(cached.pixels, Canvas().pixels) << k.what;
        EXPECT_FALSE(def->tracks[1]->transforms[0].cache) << k.what;
        Canvas lerped;
        r.drawLerp(lerped.g);
        EXPECT_EQ(lerped.pixels != Canvas().pixels, k.lerpDraws) << k.what;
        // The graphics transform has to be restored even when the frame was skipped.
        EXPECT_EQ(lerped.g.getTransform(), platform::Matrix::identity()) << k.what;
    }
}

TEST(ReanimationDraw, TracksShorterThanTheRangeAndRangesPastTheirEndDrawSafely) {
    auto def = std::make_shared<ReanimDefinition>();
    def->addTrack(markerTrack("anim_move", "ssss"));
    def->addTrack(markerTrack("anim_never", "...."));
    def->addTrack(trackOf("short", {}));
    def->tracks[2]->transforms.push_back(frameAt(0, 0, true, solid(2, 2, 0xFFFFFFFF)));
    Reanimation r(def);
    r.attachReanimation(std::make_shared<Reanimation>(twoFrames(one(frameAt(0, 0)))), "short");
    r.setCurrentTrack("anim_move");
    // Three frames per update take the time from frame 0 to frame 3 and on past the range of four.
    // The short track has one frame, so it shows on the first pass alone; the child attached to it
    // also makes both paths look up an anchor beyond the track's end.
    r.setAnimRate(300);
    r.setLoopType(std::make_shared<framework::ReanimLoopType>());
    for (int i = 0; i < 5; ++i) {
        Canvas c;
        r.draw(c.g);
        r.drawLerp(c.g);
        EXPECT_EQ(c.alphaAt(0, 0), i == 0 ? 255u : 0u) << i;
        r.update();
    }
    // This track has no shown frame, so it gives no range to play. No pixel is checked: updating
    // and drawing just have to return normally.
    r.setCurrentTrack("anim_never");
    r.update();
    Canvas c;
    r.draw(c.g);
    r.drawLerp(c.g);
}

} // namespace
