/*
 * Draws small particle systems onto a bitmap and checks the pixels or the state that drawing
 * leaves in the image. restingParticle() builds an emitter with a single still particle,
 * systemOf() makes a running system of it, and a Canvas takes the drawing. Places and sizes are
 * read back as the bounds of the inked pixels, tints and cels from the image instance. That
 * instance belongs to the definition, so tests take a plain pointer to it before the definition is
 * moved into the system, and use it only while the system lives.
 */
#include <gtest/gtest.h>
#include <numbers>

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/images/ImageData.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/particles/ParticleEmitter.h"

#include "ParticleTestSupport.h"

using namespace framework;
using framework::test::constant;
using framework::test::emitterDef;
using framework::test::systemOf;

namespace {

// A sheet of rows x cols cels of w x h pixels; cel i is filled with colours[i].
std::unique_ptr<ImageInst> sheet(int rows, int cols, int w, int h, const std::vector<uint32_t>& colours) {
    // The cels are filled in directly, so the sheet's own bitmap can stay empty. The caller passes
    // rows * cols colours, row by row.
    auto data = std::make_shared<ImageData>(platform::Bitmap(), rows, cols);
    data->cels.clear();
    for (uint32_t c : colours) {
        data->cels.emplace_back(w, h, true, c);
    }
    return std::make_unique<ImageInst>(data);
}

// One resting particle at the origin, white and opaque, drawn from a 20 x 10 cel.
std::unique_ptr<ParticleEmitterDefinition> restingParticle() {
    auto def = emitterDef(1000);
    // At least one active and at most one launched keep the emitter at exactly one particle.
    def->mSpawnMinActive = constant(1);
    def->mSpawnMaxLaunched = constant(1);
    def->mImage = sheet(1, 1, 20, 10, {0xFFFFFFFF});
    // Smoothing could blend the cel's edges into the pixels around them and spoil the exact
    // bounds.
    def->mImage->doSmoothing = false;
    return def;
}

// The bounds of the pixels that are not transparent.
platform::IntRect inkOf(const platform::Bitmap& b) {
    // The bounds start inside out, so the first inked pixel sets all four sides. If r is still -1
    // at the end, nothing was drawn and the result is an empty rectangle.
    int l = b.width(), t = b.height(), r = -1, bt = -1;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if (b.getPixel32(x, y) >> 24) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                bt = std::max(bt, y);
            }
        }
    }
    return r < 0 ? platform::IntRect{} : platform::IntRect{l, t, r - l + 1, bt - t + 1};
}

struct Canvas {
    // target has to be declared before g, as members are built in this order and g draws on
    // target.
    platform::Bitmap target{200, 120, true, 0};
    Graphics2D g{target};
};

} // namespace

TEST(ParticleDraw, MatrixCentresSpinsScalesStretchesAndIgnoresTheContextsScale) {
    struct Case {
        const char* what;
        double spin, scale, stretch;
        platform::IntRect ink;
    } cases[] = {
        {"plain", 0, 0, 0, {30, 25, 20, 10}},
        {"quarter turn, stretched twice", std::numbers::pi / 2, 0, 2, {35, 10, 10, 40}},
        {"twice the size", 0, 2, 0, {20, 20, 40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto def = restingParticle();
        // A 0 in the table leaves the track as the emitter has it.
        if (c.spin != 0) {
            def->mParticleSpinAngle = constant(c.spin);
        }
        if (c.scale != 0) {
            def->mParticleScale = constant(c.scale);
        }
        if (c.stretch != 0) {
            def->mParticleStretch = constant(c.stretch);
        }
        auto system = systemOf(std::move(def));
        system->setPosition(10, 10);
        Canvas canvas;
        // The particle's centre is expected at the translation plus the position: 30 + 10 = 40 and
        // 20 + 10 = 30. With the context's scale ignored, the 20 x 10 cel starts at 40 - 10 = 30
        // and 30 - 5 = 25. The stretch works on the height after the spin: the turned cel is 10
        // wide and 20 high, and the height doubles to 40.
        canvas.g.scale(2, 2);
        canvas.g.translate(30, 20);
        ASSERT_EQ(canvas.g.getTransform().tx, 30);
        system->draw(canvas.g);
        EXPECT_EQ(inkOf(canvas.target), c.ink);
        EXPECT_EQ(canvas.g.getTransform().a, 2) << "the context's state is restored";
    }
}

TEST(ParticleDraw, TintFromTracksBrightnessAndOverride) {
    struct Case {
        const char* what;
        double particle, brightness;
        Color override;
        bool useColor;
        double a, r, g, b;
    } cases[] = {
        {"nothing set", 1, 1, Color::ARGB(1, 1, 1, 1), false, 1, 1, 1, 1},
        {"chilled override", 1, 1, Color::ARGB(1, 0.29, 0.29, 1), true, 1, 0.29, 0.29, 1},
        {"half tracks, double brightness", 0.5, 2, Color::ARGB(1, 1, 1, 1), true, 1, 1, 1, 1},
        {"half tracks", 0.5, 1, Color::ARGB(1, 1, 1, 1), true, 0.5, 0.5, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto def = restingParticle();
        // An empty colour track would evaluate to 0 and turn the particle black. A default does
        // not count as set, so the first case can still expect useColor to be false.
        for (auto* t : {&def->mSystemRed, &def->mSystemGreen, &def->mSystemBlue, &def->mParticleRed,
                        &def->mParticleGreen, &def->mParticleBlue}) {
            t->setDefault(1);
        }
        if (c.particle != 1) {
            def->mParticleRed = constant(c.particle);
            def->mParticleGreen = constant(c.particle);
            def->mParticleBlue = constant(c.particle);
            def->mParticleAlpha = constant(c.particle);
        }
        // Brightness multiplies alpha as well as the colours, so 0.5 * 2 gives 1 in all four.
        // useColor is true even then: it depends on what was set, not on the resulting tint.
        if (c.brightness != 1) {
            def->mParticleBrightness = constant(c.brightness);
        }
        ImageInst* image = def->mImage.get();
        auto system = systemOf(std::move(def));
        system->mEmitterList[0]->mColorOverride = c.override;
        Canvas canvas;
        system->draw(canvas.g);
        EXPECT_EQ(image->useColor, c.useColor);
        EXPECT_DOUBLE_EQ(image->alpha(), c.a);
        EXPECT_DOUBLE_EQ(image->red(), c.r);
        EXPECT_DOUBLE_EQ(image->green(), c.g);
        EXPECT_DOUBLE_EQ(image->blue(), c.b);
    }
}

TEST(ParticleDraw, ParticlesThatAreNotDrawn) {
    auto dark = restingParticle();
    dark->mSystemBrightness = constant(0);
    auto hidden = restingParticle();
    hidden->mParticleFlags.setFlags(ParticleFlags::HARDWARE_ONLY);
    hidden->mSystemDuration = constant(5);
    auto blank = restingParticle();
    blank->mImage.reset();
    auto transparent = restingParticle();
    // An empty alpha track evaluates to 0.
    transparent->mParticleAlpha = {};

    // The list holds pointers because a unique_ptr cannot be copied into it. Each definition is
    // moved into its system and is null afterwards.
    for (auto* def : {&dark, &hidden, &blank, &transparent}) {
        auto system = systemOf(std::move(*def));
        Canvas canvas;
        system->setPosition(50, 50);
        system->draw(canvas.g);
        EXPECT_TRUE(inkOf(canvas.target).isEmpty());
        EXPECT_EQ(system->mEmitterList[0]->mParticleList.size(), 1u) << "still updated";
    }
}

TEST(ParticleDraw, OlderParticlesLieOnTopAndAnimatedFramesRunOverALife) {
    // Three frames of three colours; a particle shows frame 0, 1 and 2 over its three updates.
    auto def = emitterDef(1000);
    def->mSpawnRate = constant(100);
    def->mParticleDuration = constant(3);
    def->mAnimated = true;
    def->mImageFrames = 3;
    def->mImage = sheet(1, 3, 4, 4, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF});
    auto system = systemOf(std::move(def));
    // Two more updates bring the oldest particle to its third, where it shows the blue frame 2.
    // Younger particles at the same spot show earlier frames, so a blue centre means that the
    // oldest was drawn last.
    system->update();
    system->update();
    Canvas canvas;
    system->setPosition(10, 10);
    system->draw(canvas.g);
    EXPECT_EQ(canvas.target.getPixel32(10, 10), 0xFF0000FFu) << "the oldest, at its last frame, on top";
}

TEST(ParticleDraw, CelsCountFromTheStartCellAndStayInTheSheet) {
    std::vector<uint32_t> colours;
    for (uint32_t i = 0; i < 8; ++i) {
        // The low byte is the cel's number plus 1, so one pixel tells which cel was drawn, and an
        // empty pixel cannot pass for cel 0.
        colours.push_back(0xFF000000 | (i + 1));
    }
    struct Case {
        bool animated;
        int col, row, frames;
        std::vector<double> times;
        std::vector<int> cels;
    } cases[] = {
        {true, 0, 0, 4, {0, 0.2, 0.25, 0.5, 0.74, 0.75, 1}, {0, 0, 1, 2, 2, 3, 3}},
        {true, 1, 1, 2, {0, 0.5, 1}, {5, 6, 6}},
        {true, 3, 1, 4, {0, 1}, {7, 7}},
        {false, 2, 0, 1, {0.3}, {2}},
    };
    // The start cel is row * 4 + col, and an animated particle adds the whole part of time *
    // frames, at most frames - 1. From column 1, row 1 with 2 frames the start is 5; time 0.5 adds
    // 1, and time 1 would add 2 but is held at 1, so both give 6. A start at cel 7 stays at 7, the
    // last cel of the sheet.
    for (const Case& c : cases) {
        auto def = restingParticle();
        def->mImage = sheet(2, 4, 2, 2, colours);
        def->mAnimated = c.animated;
        def->mImageCol = c.col;
        def->mImageRow = c.row;
        def->mImageFrames = c.frames;
        ImageInst* image = def->mImage.get();
        auto system = systemOf(std::move(def));
        Particle& p = system->mEmitterList[0]->mParticleList.front();
        for (size_t i = 0; i < c.times.size(); ++i) {
            // Set by hand with no update before the draw, since an update could compute the time
            // anew.
            p.mParticleTimeValue = c.times[i];
            Canvas canvas;
            system->draw(canvas.g);
            EXPECT_EQ(image->pixels().getPixel32(0, 0) & 0xFF, static_cast<uint32_t>(c.cels[i] + 1))
                << "time " << c.times[i] << " from cell " << c.col << "," << c.row;
        }
    }
}
