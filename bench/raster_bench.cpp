// Draws one seeded scene of sprites into a 540 x 405 frame with our rasteriser and with pixman,
// checks that both pictures agree where pixman can express the same operation, and times each
// class of sprite (whole-pixel translation, scale, rotation) with both. Then the same for the
// busiest lawn's frame: its raster operations are recorded once and replayed both ways.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <pixman.h>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/RasterPixel.h"
#include "platform/RasterSetup.h"
#include "platform/SplitMix64.h"

#include "framework/graphics/Graphics2D.h"

#include "games/hix/logic/Board.h"

#include "BusyLawn.h"
#include "FrameRecording.h"

namespace {

using platform::Bitmap;
using platform::ColorTransform;
using platform::Matrix;

// Runs in two stages driven by main(): first the pictures are compared, then the same drawing is
// timed. scene() and recordedFrame() each build their data once, on first use, and the comparisons
// and benchmarks share it; since the comparisons come first, none of that building falls into a
// timed loop. drawOurs() and drawPixman() take the same Sprite, so a class of sprites can go
// through both. RatioReporter collects the fastest time of each benchmark by name, and main()
// looks those names up again to print the ratios. The exit status depends on the agreement alone,
// not on speed.
constexpr int kWidth = 540;
constexpr int kHeight = 405;
constexpr int kSprites = 300;
constexpr uint64_t kSeed = 0x5EED2024;
// The busiest lawn's frame against pixman's replay of it.
constexpr double kFrameGoal = 0.8;

// makeScene() deals the kinds out in turn, so 300 sprites give 100 of each.
enum class Kind { Translate, Scale, Rotate };
constexpr Kind kKinds[] = {Kind::Translate, Kind::Scale, Kind::Rotate};
const char* kindName(Kind k) {
    return k == Kind::Translate ? "translate" : k == Kind::Scale ? "scale" : "rotate";
}

// Alpha can be given to pixman as a mask. Colour scales and offsets the channels, which a mask
// cannot do, so those sprites are left out of the comparison and reach pixman already tinted.
enum class Tint { None, Alpha, Colour };

// Deleter for ImagePtr: it drops one reference and leaves the pixels alone, since they belong to
// the wrapped Bitmap.
struct PixmanImage {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using ImagePtr = std::unique_ptr<pixman_image_t, PixmanImage>;

// Makes a pixman view of the bitmap's own pixels, without a copy: what pixman draws appears in the
// Bitmap at once. The Bitmap must outlive the view and its pixel buffer must stay where it is.
// pixman takes the row stride in bytes, hence the 4 for each pixel.
ImagePtr wrap(Bitmap& bitmap) {
    return ImagePtr(pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.width(), bitmap.height(),
                                             bitmap.pixels(), bitmap.width() * 4));
}

// A sprite picture: a shaded ellipse with a soft edge and a dark rim, a translucent band, and
// transparent corners, as game sprites have.
Bitmap makeTexture(int width, int height, int variant) {
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    double rx = width / 2.0;
    double ry = height / 2.0;
    double radius = std::min(rx, ry);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel centres are mapped to about -1 to 1 on both axes, so r is 1 on the ellipse's
            // edge whatever the picture's proportions.
            double dx = (x + 0.5 - rx) / rx;
            double dy = (y + 0.5 - ry) / ry;
            double r = std::sqrt(dx * dx + dy * dy);
            // The distance to the edge, in pixels, ramps the alpha over 1.5 pixels: in a 16 x 16
            // picture radius is 8, so r = 0.9 gives 0.1 * 8 / 1.5 = 0.53. From r = 1 outwards the
            // clamp makes it 0.
            double alpha = std::clamp((1 - r) * radius / 1.5, 0.0, 1.0);
            if (y > height * 0.7 && y < height * 0.8) {
                alpha *= 0.45;
            }
            // Inside the rim the shade runs from about 1.4 at the top to 0.6 at the bottom. A base
            // of 200 can thus reach 280, which is why channel() clamps before converting.
            double shade = r > 0.85 ? 0.3 : 1.0 - 0.4 * dy;
            auto channel = [&](double base) {
                return static_cast<uint32_t>(std::clamp(base * shade, 0.0, 255.0));
            };
            // The % binds like *, so the variant's share is (40 * variant) % 160: variant 5 gives
            // 200 % 160 = 40 and a base of 130 before dx is added.
            uint32_t red = channel(90 + 40 * variant % 160 + 60 * dx);
            uint32_t green = channel(200 - 25 * variant % 120);
            uint32_t blue = channel(60 + 70 * (variant % 3) + 50 * dy);
            // The colours are not multiplied by alpha here; fromStraightArgb() takes them in this
            // straight form.
            argb[static_cast<size_t>(y) * width + x] =
                static_cast<uint32_t>(std::lround(alpha * 255)) << 24 | red << 16 | green << 8 | blue;
        }
    }
    return Bitmap::fromStraightArgb(width, height, argb.data());
}

Bitmap makeBackground() {
    Bitmap background(kWidth, kHeight, false);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            uint32_t g = 120 + static_cast<uint32_t>(40 * std::sin(x * 0.05) * std::cos(y * 0.07));
            background.setPixel32(x, y, 0xFF000000 | (g / 3) << 16 | g << 8 | (g / 4));
        }
    }
    return background;
}

// One placed sprite with all that either rasteriser needs, prepared ahead so that no tint setup is
// timed for pixman. tintedImage views the pixels of tinted, so moving a Sprite must leave that
// buffer in place. It is declared after tinted and is therefore released before it.
struct Sprite {
    int texture = 0;
    Kind kind = Kind::Translate;
    Tint tint = Tint::None;
    Matrix matrix;
    ColorTransform colour;
    ImagePtr mask;                // the alpha tint, for pixman
    std::optional<Bitmap> tinted; // the texture with the colour tint applied, for pixman's timing
    ImagePtr tintedImage;
};

// images[i] is the view of textures[i], and a sprite's texture number indexes both. The views are
// declared after the textures, so they are released first.
struct Scene {
    std::vector<Bitmap> textures;
    std::vector<ImagePtr> images;
    std::vector<Sprite> sprites;
    Bitmap background = makeBackground();
};

Scene makeScene() {
    Scene scene;
    const int sizes[][2] = {{16, 16}, {24, 24}, {32, 32},  {40, 56},   {48, 48},  {64, 64},
                            {80, 60}, {96, 96}, {112, 80}, {128, 128}, {128, 64}, {56, 120}};
    for (int i = 0; i < 12; ++i) {
        scene.textures.push_back(makeTexture(sizes[i][0], sizes[i][1], i));
    }
    // The views are made only once all textures are in the vector, because push_back can move the
    // Bitmaps while it grows.
    for (Bitmap& texture : scene.textures) {
        scene.images.push_back(wrap(texture));
    }
    // One generator feeds all choices below in sequence, so an added or removed draw changes every
    // sprite after it, and with them the timings.
    platform::SplitMix64 rng(kSeed);
    for (int i = 0; i < kSprites; ++i) {
        Sprite s;
        s.texture = rng.below(static_cast<int>(scene.textures.size()));
        s.kind = kKinds[i % 3];
        const Bitmap& texture = scene.textures[static_cast<size_t>(s.texture)];
        double cx = rng.real(0, kWidth);
        double cy = rng.real(0, kHeight);
        // Moves the picture's middle to the origin first, so that scaling and rotation turn about
        // the middle and the last translation puts it at (cx, cy). A 40 x 56 texture starts with
        // (-20, -28).
        Matrix m = Matrix::translation(-texture.width() / 2.0, -texture.height() / 2.0);
        if (s.kind == Kind::Translate) {
            // All texture sizes are even, so half of them is whole and the rounded position keeps
            // tx and ty whole as well: width 40 at cx = 100.3 gives tx = 100 - 20 = 80.
            // drawPixman() relies on this when it casts them to int.
            m.translate(std::round(cx), std::round(cy));
        } else if (s.kind == Kind::Scale) {
            m.scale(rng.real(0.5, 2), rng.real(0.5, 2));
            m.translate(cx, cy);
        } else {
            double scale = rng.real(0.6, 1.5);
            m.scale(scale, scale);
            m.rotate(rng.real(0, 2 * std::numbers::pi));
            m.translate(cx, cy);
        }
        s.matrix = m;
        // Values 0 to 4 leave the sprite untinted, 5 to 7 tint its alpha and 8 or 9 its colour:
        // roughly five, three and two tenths of the scene.
        int tint = rng.below(10);
        if (tint >= 5 && tint < 8) {
            s.tint = Tint::Alpha;
            s.colour.alphaMultiplier = rng.real(0.3, 1);
            // The alpha is taken from our rasteriser's own parameters, so both sides work with the
            // same rounded value and not with two roundings of the multiplier.
            uint32_t alpha = platform::raster::makeColorParams(&s.colour).alphaScale;
            // Multiplying by 257 spreads an 8-bit value over pixman's 16-bit range: 255 becomes
            // 65535 and 128 becomes 32896. The mask acts through its alpha alone, so the colour
            // channels stay 0.
            pixman_color_t colour{0, 0, 0, static_cast<uint16_t>(alpha * 257)};
            s.mask = ImagePtr(pixman_image_create_solid_fill(&colour));
        } else if (tint >= 8) {
            s.tint = Tint::Colour;
            // Inside braces the calls run from left to right, which ties each random number to its
            // field.
            s.colour = {rng.real(0, 2),    rng.real(0, 2),    rng.real(0, 2),    rng.real(0.5, 1),
                        rng.real(-40, 40), rng.real(-40, 40), rng.real(-40, 40), 0};
            // The tint is worked into a Bitmap belonging to this sprite, since other sprites use
            // the same texture without it.
            s.tinted = texture;
            s.tinted->applyColorTransform(s.tinted->rect(), s.colour);
            s.tintedImage = wrap(*s.tinted);
        }
        scene.sprites.push_back(std::move(s));
    }
    return scene;
}

// A colour tint is applied during this draw, while drawPixman() starts from the tinted picture, so
// the timings of our side include that work and pixman's do not.
void drawOurs(Bitmap& target, const Scene& scene, const Sprite& s) {
    target.draw(scene.textures[static_cast<size_t>(s.texture)], s.matrix,
                s.tint == Tint::None ? nullptr : &s.colour, nullptr, true);
}

// The destination pixels a sprite can touch, clipped to the frame.
platform::IntRect boundsOf(const Bitmap& texture, const Matrix& m) {
    // Starting from the infinities lets the first corner set all four limits. All four corners are
    // needed because a rotation can make any of them the outermost.
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (double x : {0.0, static_cast<double>(texture.width())}) {
        for (double y : {0.0, static_cast<double>(texture.height())}) {
            platform::Point p = m.transformPoint({x, y});
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    // One extra pixel on each side leaves room for bilinear blending at the edges: x from 10.3 to
    // 50.2 gives l = 9 and r = 52.
    int l = std::max(0, static_cast<int>(std::floor(minX)) - 1);
    int t = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    int r = std::min(kWidth, static_cast<int>(std::ceil(maxX)) + 1);
    int b = std::min(kHeight, static_cast<int>(std::ceil(maxY)) + 1);
    // A sprite wholly outside the frame would give a negative size: with minX = 560, l is 559 and
    // r is 540. It becomes 0, and drawPixman() then returns early.
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
}

// Transform and filter are stored in the source image, which several sprites may share, so both
// branches set them on every call; otherwise the last sprite's settings would still apply.
void drawPixman(pixman_image_t* target, const Scene& scene, const Sprite& s) {
    const Bitmap& texture = s.tinted ? *s.tinted : scene.textures[static_cast<size_t>(s.texture)];
    pixman_image_t* source =
        s.tinted ? s.tintedImage.get() : scene.images[static_cast<size_t>(s.texture)].get();
    pixman_image_t* mask = s.tint == Tint::Alpha ? s.mask.get() : nullptr;
    // At whole-pixel positions each source pixel lands on one target pixel, so no transform or
    // blending of neighbours is needed and pixman clips the rectangle to the target itself.
    if (s.kind == Kind::Translate) {
        pixman_image_set_transform(source, nullptr);
        pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_composite32(PIXMAN_OP_OVER, source, mask, target, 0, 0, 0, 0,
                                 static_cast<int>(s.matrix.tx), static_cast<int>(s.matrix.ty),
                                 texture.width(), texture.height());
        return;
    }
    // The same 16.16 inverse our rasteriser samples with.
    std::optional<platform::raster::FixedMatrix> f = platform::raster::fixedInverse(s.matrix);
    // A matrix without a usable inverse has no source position for a target pixel, so nothing is
    // drawn.
    if (!f) {
        return;
    }
    // pixman's transform leads from target to source and is stored by rows, so source x = a * x +
    // c * y + tx. That puts c, not b, beside a.
    pixman_transform_t transform{{{static_cast<pixman_fixed_t>(f->a), static_cast<pixman_fixed_t>(f->c),
                                   static_cast<pixman_fixed_t>(f->tx)},
                                  {static_cast<pixman_fixed_t>(f->b), static_cast<pixman_fixed_t>(f->d),
                                   static_cast<pixman_fixed_t>(f->ty)},
                                  {0, 0, pixman_fixed_1}}};
    pixman_image_set_transform(source, &transform);
    pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    platform::IntRect box = boundsOf(texture, s.matrix);
    if (box.isEmpty()) {
        return;
    }
    // The box's corner is passed as the source position too, because the transform expects frame
    // coordinates. With 0, 0 there, the picture would be sampled from the wrong place. Samples
    // outside the texture are transparent, so the box's margin adds nothing.
    pixman_image_composite32(PIXMAN_OP_OVER, source, mask, target, box.x, box.y, 0, 0, box.x, box.y,
                             box.width, box.height);
}

// Built on the first call and kept to the end of the program, so the comparison and both
// benchmarks draw the same sprites.
Scene& scene() {
    static Scene s = makeScene();
    return s;
}

struct Agreement {
    int worst = 0;     // largest difference of any channel
    int differing = 0; // pixels that differ at all
    int drawn = 0;     // pixels our drawing changed, so that agreement is not agreement on nothing
};

// Our picture against pixman's, both drawn over `before`.
Agreement agreementOf(const Bitmap& ours, const Bitmap& theirs, const Bitmap& before) {
    hixbench::PictureDifference d = hixbench::compare(ours, theirs);
    return {.worst = d.worst, .differing = d.differing, .drawn = hixbench::compare(ours, before).differing};
}

// Draws the sprites of one class (colour tints excepted) both ways and compares the frames.
Agreement agreement(Kind kind) {
    // Both frames start from the same background and receive the sprites in the same order. Order
    // matters, as overlapping sprites blend with what lies below, and a small difference there
    // carries on into the later ones.
    Scene& sc = scene();
    Bitmap ours = sc.background;
    Bitmap theirs = sc.background;
    ImagePtr target = wrap(theirs);
    for (const Sprite& s : sc.sprites) {
        if (s.kind == kind && s.tint != Tint::Colour) {
            drawOurs(ours, sc, s);
            drawPixman(target.get(), sc, s);
        }
    }
    return agreementOf(ours, theirs, sc.background);
}

// The background is copied once, before timing. Later iterations draw over the finished picture,
// so the loop measures sprites only. Colour-tinted sprites are included here, unlike in
// agreement().
void benchOurs(benchmark::State& state, Kind kind) {
    Scene& sc = scene();
    Bitmap target = sc.background;
    for (auto _ : state) {
        for (const Sprite& s : sc.sprites) {
            if (s.kind == kind) {
                drawOurs(target, sc, s);
            }
        }
        benchmark::DoNotOptimize(target.pixels());
        // Makes the compiler treat the pixels as read after each pass, so that the writes cannot
        // be dropped.
        benchmark::ClobberMemory();
    }
}

void benchPixman(benchmark::State& state, Kind kind) {
    Scene& sc = scene();
    Bitmap frame = sc.background;
    // Wrapped once outside the loop, so creating the view is not timed.
    ImagePtr target = wrap(frame);
    for (auto _ : state) {
        for (const Sprite& s : sc.sprites) {
            if (s.kind == kind) {
                drawPixman(target.get(), sc, s);
            }
        }
        benchmark::DoNotOptimize(frame.pixels());
        benchmark::ClobberMemory();
    }
}

// The busiest lawn's frame (BusyLawn.h), recorded after a few frames have made the animations'
// cached pictures, and prepared for pixman.
struct RecordedFrame {
    hixbench::FrameRecording recording;
    std::unique_ptr<hixbench::PixmanFrame> pixman;
};

// The lambda runs on the first call only. Its lawn and target are gone when it returns, so later
// replays have only the recording and the prepared pixman frame to work from.
RecordedFrame& recordedFrame() {
    static RecordedFrame frame = [] {
        RecordedFrame made;
        hixbench::BusyLawn lawn(HIX_GAME_DIR);
        Bitmap target(kWidth, kHeight, false, 0xFF000000);
        framework::Graphics2D g(target);
        for (int i = 0; i < 3; ++i) {
            g.reset();
            lawn.board().draw(g);
        }
        // From black, so that the pixels the frame draws are known.
        target.fillRect(target.rect(), 0xFF000000);
        g.reset();
        // Only the changes made to target while the callback runs are recorded; the warm-up frames
        // above are not part of it.
        made.recording.record(target, [&] { lawn.board().draw(g); });
        made.pixman = std::make_unique<hixbench::PixmanFrame>(made.recording);
        return made;
    }();
    return frame;
}

// What the frame is made of: operations by kind, draws by the rasteriser's classes and tints.
void describeFrame(const RecordedFrame& frame) {
    using platform::BitmapChange;
    using Colour = platform::raster::ColorParams::Kind;
    const hixbench::FrameRecording& rec = frame.recording;
    // Each operation ends up in just one of fills, copies, translated, scaled, affine or skipped,
    // so these add up to the total printed. The two tint counts overlap with the draws.
    int fills = 0, copies = 0, translated = 0, scaled = 0, affine = 0, tinted = 0, alphaOnly = 0, skipped = 0;
    int64_t drawnArea = 0;
    for (const hixbench::FrameRecording::Op& op : rec.ops()) {
        if (op.kind == BitmapChange::Kind::Fill) {
            ++fills;
            continue;
        }
        if (op.kind == BitmapChange::Kind::Copy) {
            ++copies;
            continue;
        }
        // Classes are read from the rasteriser's own setup and not from the matrix, so they show
        // the case it works with. A false result means that the draw reaches no pixel.
        platform::raster::DrawSetup s;
        if (!platform::raster::prepareDraw(rec.before(), rec.source(op), op.matrix,
                                           op.colour ? &*op.colour : nullptr, op.clip ? &*op.clip : nullptr,
                                           op.smoothing, op.sourceRect ? &*op.sourceRect : nullptr, s)) {
            ++skipped;
            continue;
        }
        // The braces widen the first factor, so the product is computed in 64 bits.
        drawnArea += int64_t{s.area.width} * s.area.height;
        // With no cross terms, a step along a target row or column stays in one source row or
        // column. If both steps are also exactly one it is a unit draw; a step of half a pixel
        // counts as scaled, and a quarter turn as affine.
        bool axisAligned = s.duy == 0 && s.dvx == 0;
        bool unit =
            axisAligned && s.dux == platform::raster::kFixedOne && s.dvy == platform::raster::kFixedOne;
        (unit ? translated : axisAligned ? scaled : affine) += 1;
        tinted += s.color.kind == Colour::General;
        alphaOnly += s.color.kind == Colour::AlphaScale;
    }
    std::printf(
        "\nThe busiest lawn's frame: %zu operations: %d fills, %d copies, %d draws (%d unit scale, %d "
        "axis-aligned scale, %d other affine; %d colour-tinted, %d alpha-tinted; %lld pixels reached), "
        "%d drawing nothing\n",
        rec.ops().size(), fills, copies, translated + scaled + affine, translated, scaled, affine, tinted,
        alphaOnly, static_cast<long long>(drawnArea), skipped);
}

// Replays the operations pixman can express both ways and compares the pictures.
Agreement frameAgreement(const RecordedFrame& frame) {
    Bitmap ours = frame.recording.before();
    // Operations pixman cannot express are left out of our picture as well; otherwise later ones
    // would blend over different pixels and the comparison would report that.
    frame.recording.replay(ours, [&](size_t i) { return frame.pixman->expressible(i); });
    Bitmap theirs = frame.recording.before();
    frame.pixman->replay(theirs, true);
    return agreementOf(ours, theirs, frame.recording.before());
}

void benchOursFrame(benchmark::State& state) {
    const RecordedFrame& frame = recordedFrame();
    Bitmap target = frame.recording.before();
    for (auto _ : state) {
        // No filter is passed, so the time covers the recording as a whole and not just the part
        // compared in frameAgreement().
        frame.recording.replay(target);
        benchmark::DoNotOptimize(target.pixels());
        benchmark::ClobberMemory();
    }
}

void benchPixmanFrame(benchmark::State& state) {
    const RecordedFrame& frame = recordedFrame();
    Bitmap target = frame.recording.before();
    ImagePtr image = wrap(target);
    for (auto _ : state) {
        frame.pixman->replay(image.get());
        benchmark::DoNotOptimize(target.pixels());
        benchmark::ClobberMemory();
    }
}

// Prints the usual table and remembers each run's time for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Only the "min" aggregate is kept, under the name given at registration, without the
    // repetition suffix. Its time is in the unit of the benchmark, here microseconds. Runs that
    // failed leave no entry, so a reader must expect names to be missing.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    // Comes first because it takes the library's own flags out of argv.
    benchmark::Initialize(&argc, argv);
    bool agree = true;
    std::printf("Agreement with pixman (untinted and alpha-tinted sprites, bilinear):\n");
    for (Kind kind : kKinds) {
        Agreement a = agreement(kind);
        // A difference of one step in an 8-bit channel passes as rounding. Once false, agree stays
        // false, while the remaining classes are still compared and printed.
        agree = agree && a.worst <= 1;
        std::printf("  %-9s %6d pixels drawn, %6d differ, largest channel difference %d%s\n", kindName(kind),
                    a.drawn, a.differing, a.worst, a.worst <= 1 ? "" : "  <-- beyond 1");
    }
    // The first call, so the game is loaded and its frame recorded here, before any timing.
    const RecordedFrame& frame = recordedFrame();
    describeFrame(frame);
    Agreement frameAgreed = frameAgreement(frame);
    agree = agree && frameAgreed.worst <= 1;
    std::printf("Agreement with pixman on the %zu of them pixman can express:\n  %-9s %6d pixels drawn, %6d "
                "differ, largest channel difference %d%s\n",
                frame.recording.ops().size() - frame.pixman->inexpressible(), "frame", frameAgreed.drawn,
                frameAgreed.differing, frameAgreed.worst, frameAgreed.worst <= 1 ? "" : "  <-- beyond 1");
    // The fastest of several repetitions is the figure least disturbed by other load on the machine.
    auto fastest = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    for (Kind kind : kKinds) {
        using Bench = void (*)(benchmark::State&, Kind);
        for (auto [name, function] : {std::pair<const char*, Bench>{"ours/", benchOurs},
                                      std::pair<const char*, Bench>{"pixman/", benchPixman}}) {
            // The name joins the side and the class, as in "ours/scale", and the table below looks
            // it up in that form. The statistic's name "min" must likewise match the one
            // RatioReporter tests for.
            benchmark::RegisterBenchmark((name + std::string(kindName(kind))).c_str(), function, kind)
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(7)
                ->ComputeStatistics("min", fastest)
                ->ReportAggregatesOnly();
        }
    }
    for (auto [name, function] :
         {std::pair<const char*, void (*)(benchmark::State&)>{"ours/frame", benchOursFrame},
          std::pair<const char*, void (*)(benchmark::State&)>{"pixman/frame", benchPixmanFrame}}) {
        benchmark::RegisterBenchmark(name, function)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(7)
            ->ComputeStatistics("min", fastest)
            ->ReportAggregatesOnly();
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nFastest of 7 runs, %d sprites (colour-tinted ones pre-tinted for pixman):\n", kSprites);
    std::printf("%-10s %12s %12s %12s\n", "class", "ours (us)", "pixman (us)", "ours/pixman");
    double oursTotal = 0;
    double theirsTotal = 0;
    for (Kind kind : kKinds) {
        auto ours = reporter.times.find(std::string("ours/") + kindName(kind));
        auto theirs = reporter.times.find(std::string("pixman/") + kindName(kind));
        // A command-line filter can leave out either side. Only classes timed on both count
        // towards the totals, so the "all" row compares like with like.
        if (ours != reporter.times.end() && theirs != reporter.times.end()) {
            std::printf("%-10s %12.1f %12.1f %12.2f\n", kindName(kind), ours->second, theirs->second,
                        ours->second / theirs->second);
            oursTotal += ours->second;
            theirsTotal += theirs->second;
        }
    }
    // Stays 0 when no class has both times, and the division is then skipped.
    if (theirsTotal > 0) {
        std::printf("%-10s %12.1f %12.1f %12.2f\n", "all", oursTotal, theirsTotal, oursTotal / theirsTotal);
    }
    auto oursFrame = reporter.times.find("ours/frame");
    auto theirsFrame = reporter.times.find("pixman/frame");
    if (oursFrame != reporter.times.end() && theirsFrame != reporter.times.end()) {
        // Below 1 our side is faster: 600 against 1000 microseconds gives 0.60 and meets the goal.
        // Missing it only adds a mark to the line.
        double ratio = oursFrame->second / theirsFrame->second;
        std::printf("%-10s %12.1f %12.1f %12.2f  busiest lawn's frame (goal <= %.1f)%s\n", "frame",
                    oursFrame->second, theirsFrame->second, ratio, kFrameGoal,
                    ratio <= kFrameGoal ? "" : "  ABOVE GOAL");
    }
    benchmark::Shutdown();
    return agree ? EXIT_SUCCESS : EXIT_FAILURE;
}
