/*
 * Captures the changes one drawing makes to a bitmap and plays them back, through Bitmap's own
 * calls or through pixman. While record() runs the drawing, willChange() turns each change
 * announced for the target into an Op, and keepSource() copies the pixels it read. PixmanFrame
 * then converts the Ops, in order, into ready composites through prepare(). Its images point
 * straight into the recording's kept bitmaps, so the recording must outlive the PixmanFrame and
 * not record again meanwhile. Both replays expect a target that starts as a copy of before(), and
 * compare() measures how far two results lie apart.
 */
#include "FrameRecording.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/RasterPixel.h"
#include "platform/RasterSetup.h"

namespace hixbench {

namespace {

using platform::Bitmap;
using platform::BitmapChange;
using platform::IntRect;

// Uninstalls the observer however the recorded drawing ends.
class Observing {
public:
    // Bitmap holds one observer for all bitmaps, and the destructor clears it instead of restoring
    // an earlier one, so recordings cannot nest.
    explicit Observing(platform::BitmapObserver* observer) { Bitmap::setObserver(observer); }
    ~Observing() { Bitmap::setObserver(nullptr); }
    Observing(const Observing&) = delete;
    Observing& operator=(const Observing&) = delete;
};

// The stride comes in pixels and pixman wants bytes: 540 becomes 2160. pixman neither copies nor
// owns the pixels, so they must outlive the image.
pixman_image_t* wrapBits(int width, int height, const uint32_t* pixels, int stride) {
    // pixman only reads a source; the target is wrapped through the same call.
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, const_cast<uint32_t*>(pixels),
                                    stride * static_cast<int>(sizeof(uint32_t)));
}

// Only narrows to pixman's 32 bits: the value must already be in 16.16 form and within its range.
pixman_fixed_t fixed(int64_t v) {
    return static_cast<pixman_fixed_t>(v);
}

// The bound on the translation keeps the later casts to int in range and turns infinities away. A
// shift of -3 passes, one of 2.5 takes the transform path.
bool wholePixelTranslation(const platform::Matrix& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) &&
           m.ty == std::floor(m.ty) && std::abs(m.tx) < 1e6 && std::abs(m.ty) < 1e6;
}

} // namespace

void FrameRecording::record(Bitmap& target, const std::function<void()>& draw) {
    mTarget = &target;
    mUnsupported.clear();
    // The copy has to be taken before draw() runs, since a replay starts from this picture.
    mBefore = target;
    mOps.clear();
    mSources.clear();
    mLastCopy.clear();
    {
        Observing observing(this);
        draw();
    }
    mTarget = nullptr;
    // Checked once the observer is gone, so the exception never passes through the drawing itself.
    // After a throw, ops() holds an incomplete list.
    if (!mUnsupported.empty()) {
        throw std::runtime_error(mUnsupported);
    }
}

void FrameRecording::willChange(const Bitmap& target, const BitmapChange& change) {
    // Changes to scratch bitmaps are announced here too. They need no Op: their result enters the
    // list as a source when it is drawn on the target.
    if (&target != mTarget) {
        return;
    }
    Op op;
    op.kind = change.kind;
    switch (change.kind) {
    case BitmapChange::Kind::Other:
        // Only the first such change is reported; its number is the count of operations kept
        // before it.
        if (mUnsupported.empty()) {
            mUnsupported = "operation " + std::to_string(mOps.size()) +
                           " of the frame changes its target in a way the recording cannot hold";
        }
        return;
    case BitmapChange::Kind::Fill:
        op.rect = change.rect;
        op.argb = change.argb;
        break;
    case BitmapChange::Kind::Copy:
        op.source = keepSource(*change.source);
        op.rect = change.rect;
        op.destX = change.destX;
        op.destY = change.destY;
        op.mergeAlpha = change.mergeAlpha;
        break;
    case BitmapChange::Kind::Draw:
        op.source = keepSource(*change.source);
        op.matrix = *change.matrix;
        // The optional parts arrive as pointers and are copied by value, because the Op outlives
        // this call. An absent one stays empty and is passed on as null in replay().
        if (change.colorTransform != nullptr) {
            op.colour = *change.colorTransform;
        }
        if (change.clip != nullptr) {
            op.clip = *change.clip;
        }
        op.smoothing = change.smoothing;
        if (change.sourceRect != nullptr) {
            op.sourceRect = *change.sourceRect;
        }
        break;
    }
    mOps.push_back(op);
}

// Gives the index of a kept copy equal to the source as it is now. A bitmap drawn twice unchanged
// yields index 0 both times; altered in between, it yields 0 and then 1. The comparison also
// covers a new bitmap that happens to sit at the address of a destroyed one.
int FrameRecording::keepSource(const Bitmap& source) {
    auto last = std::find_if(mLastCopy.begin(), mLastCopy.end(),
                             [&](const auto& entry) { return entry.first == &source; });
    if (last != mLastCopy.end() && *mSources[static_cast<size_t>(last->second)] == source) {
        return last->second;
    }
    int index = static_cast<int>(mSources.size());
    mSources.push_back(std::make_unique<Bitmap>(source));
    if (last != mLastCopy.end()) {
        last->second = index;
    } else {
        mLastCopy.emplace_back(&source, index);
    }
    return index;
}

// The filter gets the position in ops(), which is also the index PixmanFrame::expressible() takes,
// so both replays can be held to the same subset.
void FrameRecording::replay(Bitmap& target, const std::function<bool(size_t)>& filter) const {
    for (size_t i = 0; i < mOps.size(); ++i) {
        if (filter && !filter(i)) {
            continue;
        }
        const Op& op = mOps[i];
        switch (op.kind) {
        case BitmapChange::Kind::Fill:
            target.fillRect(op.rect, op.argb);
            break;
        case BitmapChange::Kind::Copy:
            target.copyPixels(source(op), op.rect, op.destX, op.destY, op.mergeAlpha);
            break;
        case BitmapChange::Kind::Draw:
            target.draw(source(op), op.matrix, op.colour ? &*op.colour : nullptr,
                        op.clip ? &*op.clip : nullptr, op.smoothing,
                        op.sourceRect ? &*op.sourceRect : nullptr);
            break;
        // willChange() returns before storing this kind, so it does not occur in the list.
        case BitmapChange::Kind::Other:
            break;
        }
    }
}

PixmanFrame::PixmanFrame(const FrameRecording& recording) {
    for (const FrameRecording::Op& op : recording.ops()) {
        mComposites.push_back(prepare(recording, op));
    }
}

// Sources and masks are all registered in mImages, and the tinted bitmaps they may point into are
// destroyed only after this body has run.
PixmanFrame::~PixmanFrame() {
    for (pixman_image_t* image : mImages) {
        pixman_image_unref(image);
    }
}

// Wraps just the view by starting at its first pixel and keeping the whole bitmap's stride: in a
// bitmap 64 wide, a view at (10, 2) starts at pixel 138. Sampling past the view then gives
// transparent pixels, not its neighbours. The view must lie inside the bitmap.
pixman_image_t* PixmanFrame::image(const Bitmap& bitmap, const IntRect& view) {
    pixman_image_t* made =
        wrapBits(view.width, view.height,
                 bitmap.pixels() + static_cast<ptrdiff_t>(view.y) * bitmap.width() + view.x, bitmap.width());
    mImages.push_back(made);
    return made;
}

size_t PixmanFrame::inexpressible() const {
    return static_cast<size_t>(std::count_if(mComposites.begin(), mComposites.end(),
                                             [](const Composite& c) { return !c.expressible; }));
}

// Works out everything replay() needs, so that no preparation falls into the timed part. An early
// return leaves the source null, which replay() skips, yet still fills the operation's slot and
// keeps indices aligned.
PixmanFrame::Composite PixmanFrame::prepare(const FrameRecording& recording, const FrameRecording::Op& op) {
    const Bitmap& dest = recording.before();
    const IntRect destRect = dest.rect();
    Composite c;
    if (op.kind == BitmapChange::Kind::Fill) {
        // A fill replaces the pixels by the premultiplied colour, opaque on an opaque target.
        IntRect r = platform::raster::clipToBounds(op.rect, dest.width(), dest.height());
        uint32_t pixel = platform::raster::premultiply(dest.transparent() ? op.argb : op.argb | 0xFF000000);
        // pixman takes 16 bits per channel, and multiplying by 257 maps 0 to 0 and 255 to exactly
        // 65535.
        auto channel = [&](int k) {
            return static_cast<uint16_t>(platform::raster::channelOf(pixel, k) * 257);
        };
        // The fields are red, green, blue and alpha, hence channels 2, 1, 0 and 3.
        pixman_color_t colour{channel(2), channel(1), channel(0), channel(3)};
        c.source = pixman_image_create_solid_fill(&colour);
        mImages.push_back(c.source);
        c.op = PIXMAN_OP_SRC;
        c.destX = r.x;
        c.destY = r.y;
        c.width = r.width;
        c.height = r.height;
        return c;
    }
    const Bitmap& source = recording.source(op);
    if (op.kind == BitmapChange::Kind::Copy) {
        IntRect s = platform::raster::clipToBounds(op.rect, source.width(), source.height());
        if (s.isEmpty()) {
            return c;
        }
        // What clipping cuts off the source's left or top moves the destination along: a rectangle
        // at x -3 copied to 20 starts at source 0 and lands at 23.
        IntRect placed{op.destX + (s.x - op.rect.x), op.destY + (s.y - op.rect.y), s.width, s.height};
        IntRect d = placed.intersection(destRect);
        if (d.isEmpty()) {
            return c;
        }
        bool blend = op.mergeAlpha && source.transparent();
        // Without blending, a transparent source copied into an opaque target takes its straight
        // colours, which pixman has no operator for.
        c.expressible = blend || dest.transparent() || !source.transparent();
        c.op = blend ? PIXMAN_OP_OVER : PIXMAN_OP_SRC;
        c.source = image(source, source.rect());
        // Clipping at the target works the other way: placed at x -4, the copy starts 4 pixels
        // further into the source.
        c.sourceX = s.x + (d.x - placed.x);
        c.sourceY = s.y + (d.y - placed.y);
        c.destX = d.x;
        c.destY = d.y;
        c.width = d.width;
        c.height = d.height;
        return c;
    }
    platform::raster::DrawSetup setup;
    const platform::ColorTransform* colour = op.colour ? &*op.colour : nullptr;
    const IntRect* sourceRect = op.sourceRect ? &*op.sourceRect : nullptr;
    const platform::Rectangle* clip = op.clip ? &*op.clip : nullptr;
    if (!platform::raster::prepareDraw(dest, source, op.matrix, colour, clip, op.smoothing, sourceRect,
                                       setup)) {
        return c;
    }
    IntRect view = source.rect();
    int originX = 0;
    int originY = 0;
    if (sourceRect != nullptr) {
        view = platform::raster::clipToBounds(*sourceRect, source.width(), source.height());
        // The matrix counts from the corner of the requested rectangle, not of the clipped view. A
        // rectangle at x -2 gives a view at 0 and an origin of 2, so the view lands 2 units
        // further right before the matrix applies.
        originX = view.x - sourceRect->x;
        originY = view.y - sourceRect->y;
    }
    const Bitmap* pixels = &source;
    using Kind = platform::raster::ColorParams::Kind;
    if (setup.color.kind == Kind::General) {
        // pixman gets the source tinted beforehand: the timing compares like with like, the picture
        // differs (the tint applies before sampling, not after).
        auto tinted = std::make_unique<Bitmap>(source);
        tinted->applyColorTransform(tinted->rect(), *colour);
        pixels = tinted.get();
        // The image made below points into this bitmap's pixels, so it is kept as long as the
        // images are.
        mTinted.push_back(std::move(tinted));
        c.expressible = false;
    } else if (setup.color.kind == Kind::AlphaScale) {
        // Only the mask's alpha scales the source: 128 becomes 32896, about half.
        pixman_color_t alpha{0, 0, 0, static_cast<uint16_t>(setup.color.alphaScale * 257)};
        c.mask = pixman_image_create_solid_fill(&alpha);
        mImages.push_back(c.mask);
    }
    c.source = image(*pixels, view);
    // Every sample falls on a pixel centre here, so smoothing has no effect and a plain offset
    // replaces the transform.
    if (wholePixelTranslation(op.matrix)) {
        IntRect placed{static_cast<int>(op.matrix.tx) + originX, static_cast<int>(op.matrix.ty) + originY,
                       view.width, view.height};
        IntRect d = placed.intersection(setup.clipArea);
        if (d.isEmpty()) {
            // Marks the operation as drawing nothing; the image stays in mImages and is released
            // with the others.
            c.source = nullptr;
            return c;
        }
        c.sourceX = d.x - placed.x;
        c.sourceY = d.y - placed.y;
        c.destX = d.x;
        c.destY = d.y;
        c.width = d.width;
        c.height = d.height;
        return c;
    }
    // The same 16.16 inverse our rasteriser samples with, moved to the view's corner.
    std::optional<platform::raster::FixedMatrix> f = platform::raster::fixedInverse(op.matrix);
    if (!f) {
        c.source = nullptr;
        return c;
    }
    const int64_t one = platform::raster::kFixedOne;
    // pixman's transform leads from target to source, as the inverse does. Subtracting the origin,
    // scaled to 16.16, turns positions in the requested rectangle into positions in the view.
    pixman_transform_t transform{{{fixed(f->a), fixed(f->c), fixed(f->tx - originX * one)},
                                  {fixed(f->b), fixed(f->d), fixed(f->ty - originY * one)},
                                  {0, 0, pixman_fixed_1}}};
    pixman_image_set_transform(c.source, &transform);
    pixman_image_set_filter(c.source, op.smoothing ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr,
                            0);
    // pixman applies the transform to source coordinates, so these must equal the target's for the
    // inverse to receive true target positions.
    c.sourceX = setup.area.x;
    c.sourceY = setup.area.y;
    c.destX = setup.area.x;
    c.destY = setup.area.y;
    c.width = setup.area.width;
    c.height = setup.area.height;
    return c;
}

void PixmanFrame::replay(Bitmap& target, bool expressibleOnly) const {
    pixman_image_t* image = wrapBits(target.width(), target.height(), target.pixels(), target.width());
    replay(image, expressibleOnly);
    // Frees only the wrapper; the pixels remain the bitmap's.
    pixman_image_unref(image);
}

void PixmanFrame::replay(pixman_image_t* target, bool expressibleOnly) const {
    // The order matters, since later composites blend over the result of earlier ones.
    for (const Composite& c : mComposites) {
        if (c.source == nullptr || (expressibleOnly && !c.expressible)) {
            continue;
        }
        pixman_image_composite32(c.op, c.source, c.mask, target, c.sourceX, c.sourceY, 0, 0, c.destX, c.destY,
                                 c.width, c.height);
    }
}

// The pixel count comes from the first picture alone, so the second must have the same size. A
// pixel counts once, by its largest channel difference: 0xFF102030 against 0xFF112233 adds one
// differing pixel with a worst of 3.
PictureDifference compare(const Bitmap& a, const Bitmap& b) {
    PictureDifference result;
    const size_t n = static_cast<size_t>(a.width()) * static_cast<size_t>(a.height());
    for (size_t i = 0; i < n; ++i) {
        int diff = 0;
        for (int k = 0; k < 4; ++k) {
            diff = std::max(diff, std::abs(static_cast<int>(platform::raster::channelOf(a.pixels()[i], k)) -
                                           static_cast<int>(platform::raster::channelOf(b.pixels()[i], k))));
        }
        result.differing += diff != 0;
        result.worst = std::max(result.worst, diff);
    }
    return result;
}

} // namespace hixbench
