/*
 * Builds small fonts in memory as FontData layers with hand-made glyphs, wraps them in FontInst
 * and checks the outcome as numbers or as pixels. The measuring tests compare widths, ascent and
 * height with sums worked out from the glyph values. The drawing tests paint onto a cleared Bitmap
 * through Graphics2D, by FontInst::draw or by setFont and drawString, and read the pixels back.
 * Instances made from one FontData share it, so some tests also check what a call leaves in it,
 * such as entries for missing characters or a height fixed on first read.
 */
#include "framework/resources/fonts/FontInst.h"

#include <gtest/gtest.h>

#include "framework/TestSupport.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/FontTestSupport.h"

using framework::FontData;
using framework::FontInst;
using framework::Graphics2D;
using framework::test::addGlyph;
using framework::test::addLayer;
using framework::test::clearBitmap;
using platform::Bitmap;

namespace {

constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t BLUE = 0xFF0000FF;

// Glyph a: width 10, an image 8 wide; glyph b: width 12, x offset 1, an image 11 wide.
std::shared_ptr<FontData> abFont() {
    auto font = std::make_shared<FontData>();
    auto& layer = addLayer(*font, 14, 20);
    addGlyph(layer, u'a', 10, 0, 8);
    addGlyph(layer, u'b', 12, 1, 11);
    // The space has an advance but no image, so it moves the pen without adding ink.
    addGlyph(layer, u' ', 4);
    return font;
}

// The columns of row y painted with the colour.
int paintedColumns(const Bitmap& b, int y, uint32_t argb) {
    int n = 0;
    for (int x = 0; x < b.width(); ++x) {
        // The whole ARGB value must match, so a pixel of the same colour with a lower alpha is not
        // counted.
        n += b.getPixel32(x, y) == argb ? 1 : 0;
    }
    return n;
}

} // namespace

TEST(FontInstMeasure, AdvancesAndInkOfTheLastGlyphImage) {
    FontInst f(abFont());
    struct Case {
        std::string text;
        double width;
        double ink;
    };
    // Width sums the advances; ink ends at the right edge of the last glyph that has an image.
    // "ab" gives 10 + 12 = 22 and 10 + 1 + 11 = 22. "ba" gives the same width, but its ink ends at
    // 12 + 0 + 8 = 20. The trailing space of "ab " adds 4 to the width only, and three spaces have
    // no ink at all.
    for (const Case& c :
         {Case{"", 0, 0}, Case{"ab", 22, 22}, Case{"ab ", 26, 22}, Case{"ba", 22, 20}, Case{"   ", 12, 0}}) {
        EXPECT_DOUBLE_EQ(f.stringWidth(c.text), c.width) << c.text;
        EXPECT_DOUBLE_EQ(f.stringImageWidth(c.text), c.ink) << c.text;
    }
    // The scale multiplies the finished measures; nothing is rounded to whole pixels.
    f.setScale(0.675);
    EXPECT_DOUBLE_EQ(f.stringWidth("ab"), 22 * 0.675);
    EXPECT_DOUBLE_EQ(f.stringImageWidth("ab"), 22 * 0.675);
    EXPECT_DOUBLE_EQ(f.getAscent(), 14 * 0.675);
    EXPECT_DOUBLE_EQ(f.getHeight(), 20 * 0.675);
    EXPECT_EQ(f.getLineSpacing(), 0);
}

TEST(FontInstMeasure, MissingCharacterMeasuresNothingAndLeavesEmptyEntriesInEveryLayer) {
    auto font = abFont();
    // A second layer without glyphs shows that the lookup reaches past the first layer.
    addLayer(*font);
    FontInst f(font);
    EXPECT_EQ(f.stringWidth("z"), 0);
    EXPECT_EQ(f.stringImageWidth("z"), 0);
    // Measuring writes to the shared FontData: a character that is not found gets an entry with
    // its code and no image in both layers. A maintainer who iterates over mCharData must expect
    // such entries.
    for (auto& layer : font->layerList) {
        ASSERT_EQ(layer->mCharData.count(u'z'), 1u);
        EXPECT_EQ(layer->mCharData.at(u'z').mCharCode, u'z');
        EXPECT_FALSE(layer->mCharData.at(u'z').mImage);
    }
}

TEST(FontInstMeasure, LargestValuesOverTheLayers) {
    auto font = std::make_shared<FontData>();
    // Both references stay valid while layers are added, because the list holds pointers to the
    // layers and not the layers themselves.
    auto& low = addLayer(*font, 10, 18);
    auto& high = addLayer(*font, 16, 12);
    addGlyph(low, u'x', 9, 0, 9);
    addGlyph(high, u'x', 7, 3, 7);
    FontInst f(font);
    // The maxima are taken separately: the ascent of 16 comes from the second layer, the height of
    // 18 from the first.
    EXPECT_EQ(f.getAscent(), 16);
    EXPECT_EQ(f.getHeight(), 18);
    EXPECT_EQ(f.stringWidth("xx"), 18) << "the advance is the widest layer's";
    // The second layer is met last: 9 + 3 + 7.
    EXPECT_EQ(f.stringImageWidth("xx"), 19) << "the last layer's image sets the ink, not the largest edge";
    EXPECT_EQ(FontInst(std::make_shared<FontData>()).stringWidth("xx"), 0) << "no layers";
}

TEST(FontInstMeasure, HeightZeroTakesTheAtlasHeight) {
    auto font = std::make_shared<FontData>();
    // A height of 0 stands for "not given", so the 33 rows of the atlas image below are used
    // instead.
    auto& layer = addLayer(*font, 10, 0);
    layer.mImage =
        std::make_unique<framework::ImageInst>(std::make_shared<framework::ImageData>(Bitmap(4, 33)));
    EXPECT_EQ(FontInst(font).getHeight(), 33);
    EXPECT_EQ(layer.mHeight, 33) << "fixed on first read";
    // Once the layer has a height other than 0, that height wins over the atlas, also for a new
    // instance.
    layer.mHeight = 20;
    EXPECT_EQ(FontInst(font).getHeight(), 20);
}

TEST(FontInstMeasure, TextIsMeasuredByUtf16CodeUnits) {
    auto font = std::make_shared<FontData>();
    auto& layer = addLayer(*font);
    addGlyph(layer, u'\u00e9', 5);
    // U+1F331 is the surrogate pair D83C DF31 in UTF-16. Each half has its own glyph entry here,
    // so the width is 3 + 4 = 7.
    addGlyph(layer, 0xD83C, 3);
    addGlyph(layer, 0xDF31, 4);
    FontInst f(font);
    EXPECT_EQ(f.stringWidth("\u00e9"), 5);
    EXPECT_EQ(f.stringWidth("\U0001F331"), 7) << "a character beyond the first plane is two code units";
    // This overload takes UTF-16 directly; the narrow strings above have to be decoded from UTF-8
    // first, where U+00E9 takes two bytes.
    EXPECT_EQ(f.stringWidth(u"\u00e9\u00e9"), 10);
}

TEST(FontInstDraw, GlyphTopLeftIsTheDeviceOffsetPlusTheScaledPenUnderTheMatrix) {
    auto font = std::make_shared<FontData>();
    auto& layer = addLayer(*font);
    // This glyph has no image and serves only to move the pen, so all ink in the target belongs to
    // the second glyph.
    addGlyph(layer, u'p', 5);
    // Unsmoothed, so that the scaled glyph's edges are exact.
    addGlyph(layer, u'q', 5, 0, 2, 2, RED).mImage->doSmoothing = false;
    Bitmap target = clearBitmap(140, 60);
    Graphics2D g(target);
    g.translate(10, 0);
    auto f = std::make_shared<FontInst>(font);
    f->setScale(2);
    g.setFont(f);
    g.drawString("pq", 100, 50);
    // (100 + 10 + 2 * 5, 50), drawn twice as large.
    EXPECT_EQ(framework::test::inkBounds(target), (platform::IntRect{120, 50, 4, 4}));
    EXPECT_EQ(target.getPixel32(120, 50), RED);
    EXPECT_EQ(target.getPixel32(123, 53), RED);
    EXPECT_EQ(g.getTransform(), platform::Matrix::translation(10, 0)) << "the matrix is restored";
    // An empty text must leave the matrix alone as well.
    g.drawString("", 0, 0);
    EXPECT_EQ(g.getTransform(), platform::Matrix::translation(10, 0));
}

TEST(FontInstDraw, LayersDrawInOrderEachWithItsOwnPen) {
    auto font = std::make_shared<FontData>();
    auto& bottom = addLayer(*font);
    auto& top = addLayer(*font);
    // The advances differ between the layers, 6 below and 3 above, so a pen shared by both would
    // put the second glyph of one of them in the wrong place.
    addGlyph(bottom, u'a', 6, 0, 4, 1, RED);
    addGlyph(top, u'a', 3, 0, 2, 1, BLUE);
    Bitmap target = clearBitmap(20, 1);
    Graphics2D g(target);
    FontInst(font).draw(g, 0, 0, u"aa");
    // Bottom glyphs at 0 and 6, top glyphs over them at 0 and 3.
    std::vector<uint32_t> expected = {BLUE, BLUE, RED, BLUE, BLUE, 0, RED, RED, RED, RED, 0};
    for (size_t x = 0; x < expected.size(); ++x) {
        EXPECT_EQ(target.getPixel32(static_cast<int>(x), 0), expected[x]) << x;
    }
}

TEST(FontInstDraw, LayerColourTimesInstanceColour) {
    auto font = std::make_shared<FontData>();
    // The layer colour is a signed 32-bit ARGB value, hence the cast of opaque green. Multiplied
    // with the white glyph it gives pure green.
    auto& layer = addLayer(*font, 0, 0, static_cast<int32_t>(0xFF00FF00));
    addGlyph(layer, u'a', 4, 0, 4, 1, WHITE);
    Bitmap target = clearBitmap(8, 2);
    Graphics2D g(target);
    FontInst green(font);
    FontInst halfGreen(font);
    // The arguments start with alpha, so this halves the opacity and leaves the colour channels
    // alone.
    halfGreen.setColor(0.5, 1, 1, 1);
    green.draw(g, 0, 0, u"a");
    halfGreen.draw(g, 4, 1, u"a");
    // Drawing with the first instance again, after the half-transparent one, shows that the
    // other's colour did not stay on the glyph image both use.
    green.draw(g, 0, 1, u"a");
    EXPECT_EQ(paintedColumns(target, 0, 0xFF00FF00), 4);
    EXPECT_EQ(paintedColumns(target, 1, 0xFF00FF00), 4) << "the shared glyph takes each instance's colour";
    uint32_t half = target.getPixel32(5, 1);
    // Half of 255 is 127.5, so either way of rounding is accepted.
    EXPECT_NEAR(static_cast<int>(half >> 24), 128, 1);
    EXPECT_EQ(half & 0x00FFFFFF, 0x0000FF00u);
}

TEST(FontInstDraw, ClipOfTheContextAppliesToEveryGlyph) {
    auto font = std::make_shared<FontData>();
    addGlyph(addLayer(*font), u'a', 4, 0, 4, 1, RED);
    Bitmap target = clearBitmap(12, 1);
    Graphics2D g(target);
    g.setFont(std::make_shared<FontInst>(font));
    // The three glyphs would cover columns 0 to 11. The clip ends inside the second one, at
    // columns 4 to 7, so a glyph that is only partly inside must be cut and not dropped.
    g.setClipRect(0, 0, 6, 1);
    g.drawString("aaa", 0, 0);
    EXPECT_EQ(paintedColumns(target, 0, RED), 6);
}

// Glyphs wholly outside the clip are skipped: whatever the matrix, a clipped text must paint
// exactly what the unclipped one paints inside the clip, and nothing outside it.
TEST(FontInstDraw, ClippedTextPaintsWhatTheWholeTextPaintsInsideTheClip) {
    auto font = abFont();
    struct Case {
        const char* what;
        platform::Matrix matrix;
        platform::Rectangle clip;
    };
    platform::Matrix turned;
    turned.rotate(1.0);
    turned.translate(60, 5);
    platform::Matrix shrunk;
    shrunk.scale(0.7, 1.3);
    shrunk.translate(3.25, 2.5);
    // The first clip runs from 13.5 to 33.5, so its edges pass exactly through the centres of
    // columns 13 and 33. The third one still holds columns 2 and 3 of the text, which starts at x
    // = 2.
    std::vector<Case> cases = {
        {"plain, clip across glyphs", platform::Matrix(), {13.5, 0, 20, 30}},
        {"plain, clip of one column", platform::Matrix(), {50, 0, 1, 30}},
        {"plain, clip left of the text", platform::Matrix(), {0, 0, 4, 30}},
        {"turned", turned, {70, 15, 25, 40}},
        {"shrunk, smoothed edges", shrunk, {20, 4, 9.5, 11}},
        {"clip below the text", platform::Matrix(), {0, 25, 100, 10}},
    };
    for (const Case& c : cases) {
        auto draw = [&](const platform::Rectangle* clip) {
            Bitmap target = clearBitmap(120, 80);
            Graphics2D g(target);
            g.setTransform(c.matrix);
            if (clip) {
                // The clip is set after the matrix yet is compared with target pixels further
                // down, so it counts in device coordinates and is not turned or shrunk with the
                // text.
                g.setClipRect(clip->x, clip->y, clip->width, clip->height);
            }
            // A new instance for each drawing keeps a layout from the unclipped run out of the
            // clipped one.
            auto f = std::make_shared<FontInst>(font);
            f->setScale(1.5);
            g.setFont(f);
            g.drawString("ab ba abab bb aa", 2, 3);
            return target;
        };
        Bitmap whole = draw(nullptr);
        Bitmap clipped = draw(&c.clip);
        int inside = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                // A pixel belongs to the clip when its centre does, which decides the columns at
                // fractional edges.
                bool in = c.clip.contains(x + 0.5, y + 0.5);
                inside += in && whole.getPixel32(x, y) != 0 ? 1 : 0;
                ASSERT_EQ(clipped.getPixel32(x, y), in ? whole.getPixel32(x, y) : 0u)
                    << c.what << " at " << x << "," << y;
            }
        }
        // Without this check a case whose clip misses the text would pass by comparing blank
        // pixels. The one case meant to be blank is found by the word "below" in its label, so
        // renaming it changes what is checked.
        if (std::string(c.what).find("below") == std::string::npos) {
            EXPECT_GT(inside, 0) << c.what << ": the case clips ink";
        }
    }
}

// The layout of the last text is kept; anything else drawn, measured or set on the instance
// must not be drawn from a stale one.
TEST(FontInstDraw, KeptLayoutFollowsTheTextAndTheInstance) {
    auto font = abFont();
    // The reference picture comes from an instance that has drawn nothing before, so it cannot
    // hold a kept layout.
    auto fresh = [&](const std::string& text, double scale) {
        Bitmap target = clearBitmap(80, 30);
        Graphics2D g(target);
        FontInst f(font);
        f.setScale(scale);
        f.draw(g, 1, 1, text, g.state().clipRect);
        return target;
    };
    // The second bitmap is read at the coordinates of the first, so both must have the same size;
    // here they are all 80 x 30.
    auto same = [](const Bitmap& a, const Bitmap& b) {
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.getPixel32(x, y) != b.getPixel32(x, y)) {
                    return false;
                }
            }
        }
        return true;
    };
    // This single instance lives through all the steps below. Their order matters, since each one
    // draws over the layout that the step before left behind.
    FontInst kept(font);
    auto drawKept = [&](auto text) {
        Bitmap target = clearBitmap(80, 30);
        Graphics2D g(target);
        // A narrow literal arrives as const char* and takes the UTF-8 overload with a clip
        // rectangle; a u"" literal takes the UTF-16 one without.
        if constexpr (std::is_same_v<decltype(text), const char*>) {
            kept.draw(g, 1, 1, text, g.state().clipRect);
        } else {
            kept.draw(g, 1, 1, text);
        }
        return target;
    };
    EXPECT_TRUE(same(drawKept("ab"), fresh("ab", 1)));
    EXPECT_TRUE(same(drawKept("ab"), fresh("ab", 1))) << "drawn again unchanged";
    EXPECT_TRUE(same(drawKept("ba"), fresh("ba", 1))) << "a changed text";
    EXPECT_TRUE(same(drawKept(u"abb"), fresh("abb", 1))) << "the same font drawn from code units";
    EXPECT_TRUE(same(drawKept("abb"), fresh("abb", 1))) << "and from UTF-8 again";
    EXPECT_TRUE(same(drawKept("b"), fresh("b", 1))) << "a prefix of the text before";
    // The text stays "b", so only the changed scale can make the kept layout stale.
    kept.setScale(2);
    EXPECT_TRUE(same(drawKept("b"), fresh("b", 2))) << "a new scale";
    // If both scales painted the same pixels, the check above would also pass with the old layout.
    EXPECT_FALSE(same(fresh("b", 2), fresh("b", 1))) << "the case tells scales apart";
}
