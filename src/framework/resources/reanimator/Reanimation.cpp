/*
 * Plays one animation over a shared definition. setCurrentTrack picks the frame range, update
 * moves the time within it and derives the frames around that time, and the draw methods read
 * those frames. Drawing has two paths: in low quality, whole frames are blitted from pictures
 * transformed once, otherwise each part is interpolated between two frames and transformed as it
 * is drawn. Pictures of the definition's own images are kept in the definition and shared between
 * instances, while those of replaced images belong to the instance. An attached child follows a
 * track through an anchor that drawing computes.
 */
#include "framework/resources/reanimator/Reanimation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Bitmap.h"
#include "platform/Error.h"

#include "framework/AppBase.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/resources/images/ImageData.h"
#include "framework/resources/reanimator/looptypes/ReanimLoopAlways.h"
#include "framework/resources/reanimator/looptypes/ReanimLoopOnceAndDie.h"
#include "framework/resources/reanimator/looptypes/ReanimLoopOnceAndHold.h"

namespace framework {

const std::shared_ptr<ReanimLoopType> Reanimation::LOOP_TYPE_ALWAYS = std::make_shared<ReanimLoopAlways>();
const std::shared_ptr<ReanimLoopType> Reanimation::LOOP_TYPE_ONCE_AND_DIE =
    std::make_shared<ReanimLoopOnceAndDie>();
const std::shared_ptr<ReanimLoopType> Reanimation::LOOP_TYPE_ONCE_AND_HOLD =
    std::make_shared<ReanimLoopOnceAndHold>();

namespace {

// Marks an anchor that has not been computed yet; prepareChild tests for it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Asks for the cache line at p: a prefetch where the machine has one; WebAssembly has none, so
// there a load of one byte that nothing may drop.
template <class T>
inline void touch(const T* p) {
#if defined(__wasm__)
    static_cast<void>(*reinterpret_cast<const volatile char*>(p));
#else
    __builtin_prefetch(p);
#endif
}

// What the null loop type stands for.
const std::shared_ptr<ReanimLoopType> kNoLoop = std::make_shared<ReanimLoopType>();

struct Edges {
    double left;
    double top;
    double right;
    double bottom;
};

// The whole pixels enclosing a w x h image placed by the matrix; nothing when the placement is not
// finite.
std::optional<Edges> mappedEdges(const platform::Matrix& m, double w, double h) {
    // All four corners are mapped, because a turn, skew or mirroring can make any of them the
    // outermost one.
    platform::Point corners[] = {m.transformPoint({0, 0}), m.transformPoint({w, 0}), m.transformPoint({w, h}),
                                 m.transformPoint({0, h})};
    Edges e{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const platform::Point& p : corners) {
        // Tested before the comparisons, since a NaN would slip through min and max unnoticed.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return std::nullopt;
        }
        e.left = std::min(e.left, p.x);
        e.right = std::max(e.right, p.x);
        e.top = std::min(e.top, p.y);
        e.bottom = std::max(e.bottom, p.y);
    }
    // Rounding goes outwards so that no partly covered pixel is lost: edges at 0.2 and 10.1 become
    // 0 and 11.
    return Edges{std::floor(e.left), std::floor(e.top), std::ceil(e.right), std::ceil(e.bottom)};
}

// The smallest rectangle outside which the bitmap is transparent (empty when it all is). A turned
// part leaves its picture's corners transparent, and most images have transparent margins.
platform::IntRect drawnPart(const platform::Bitmap& bitmap) {
    // The edges start inside out, so the first row with a pixel replaces them all. If there is
    // none, right stays at 0 and the result is the empty rectangle.
    int left = bitmap.width();
    int right = 0;
    int top = bitmap.height();
    int bottom = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        const uint32_t* row = bitmap.row(y);
        int x = 0;
        // A pixel counts as transparent only when its whole word is 0. For a row 0, 0, A, B, 0
        // this stops at 2 and the scan from the right gives an end of 4.
        while (x < bitmap.width() && row[x] == 0) {
            ++x;
        }
        if (x == bitmap.width()) {
            continue;
        }
        int end = bitmap.width();
        // Needs no lower bound, because the pixel found at x stops it.
        while (row[end - 1] == 0) {
            --end;
        }
        left = std::min(left, x);
        right = std::max(right, end);
        top = std::min(top, y);
        // Rows are visited downwards, so the last row with a pixel leaves its value here.
        bottom = y + 1;
    }
    return right > left ? platform::IntRect{left, top, right - left, bottom - top} : platform::IntRect{};
}

// The image pre-transformed into a picture of its own, whose destPt is its top-left corner in the
// animation's coordinates, and the part of it a draw copies (drawnPart). Nothing for a placement
// with no area (a scale of 0), one that is not finite, or one too large for a bitmap: such a frame
// is not drawn.
std::unique_ptr<ImageInst> makePicture(const platform::Matrix& matrix, const ImageInst& image,
                                       platform::IntRect& drawn) {
    std::optional<Edges> e = mappedEdges(matrix, image.width(), image.height());
    if (!e) {
        return nullptr;
    }
    double width = e->right - e->left;
    double height = e->bottom - e->top;
    // The limits are tested on doubles, before the casts to int below, which would be undefined
    // for a size too large for an int.
    if (!(width >= 1 && height >= 1) || width > platform::Bitmap::kMaxSide ||
        height > platform::Bitmap::kMaxSide ||
        width * height > static_cast<double>(platform::Bitmap::kMaxPixels)) {
        return nullptr;
    }
    platform::Bitmap pixels(static_cast<int>(width), static_cast<int>(height), true, 0);
    platform::Matrix placed = matrix;
    // Shifts the image so that its enclosing rectangle starts at (0, 0); destPt below remembers
    // the shift. An image from -3.4 to 7.2 gets a picture 12 wide, is moved right by 4 and has a
    // destPt.x of -4.
    placed.translate(-e->left, -e->top);
    pixels.draw(image.pixels(), placed, nullptr, nullptr, true);
    // Has to happen before the bitmap is moved into the picture on the next statement.
    drawn = drawnPart(pixels);
    auto picture = std::make_unique<ImageInst>(std::make_shared<ImageData>(std::move(pixels)));
    picture->destPt = {e->left, e->top};
    return picture;
}

// A placement that maps the image onto an area, with every number finite.
bool isDrawable(const platform::Matrix& m) {
    // A determinant of 0 means that the image collapses to a line or a point, as with a scale of
    // 0, where a and b are both 0.
    double values[] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    return std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); }) &&
           m.a * m.d - m.b * m.c != 0;
}

// A fraction of 0 gives exactly a; between 10 and 20 a fraction of 0.25 gives 12.5.
double lerp(double a, double b, double f) {
    return a + (b - a) * f;
}

// Balances a pushState however the drawing in between ends.
class StateScope {
public:
    explicit StateScope(Graphics2D& g) : mG(g) { mG.pushState(); }
    ~StateScope() { mG.popState(); }
    // A copy would pop the same state a second time, so copying is ruled out.
    StateScope(const StateScope&) = delete;
    StateScope& operator=(const StateScope&) = delete;

private:
    Graphics2D& mG;
};

} // namespace

Reanimation::Reanimation(std::shared_ptr<ReanimDefinition> definition)
    : mDefinition(std::move(definition)), mLoopType(LOOP_TYPE_ALWAYS), mLocatorX(kNaN), mLocatorY(kNaN) {
    // The other methods use the definition without testing it, so a null one is refused here.
    if (!mDefinition) {
        throw platform::ArgumentError("A reanimation needs a definition.");
    }
}

void Reanimation::setCurrentTrack(const std::string& name) {
    // Throws for an unknown name before anything is changed, so the previous track keeps playing.
    const ReanimTrack& track = mDefinition->getTrack(name);
    int start = -1;
    int end = -1;
    for (size_t i = 0; i < track.transforms.size(); ++i) {
        // Only the first and last shown frames matter; hidden frames between them stay part of the
        // range.
        if (track.transforms[i].isShown()) {
            if (start < 0) {
                start = static_cast<int>(i);
            }
            end = static_cast<int>(i);
        }
    }
    mCurrentTrack = name;
    mAnimTime = 0;
    mStartFrame = start;
    // This is the distance from first to last frame, not their number: frames 3 to 10 give 7. A
    // track with one shown frame or none gives 0, which keeps update from dividing by it.
    mFrameCount = end - start;
}

void Reanimation::setLoopType(std::shared_ptr<ReanimLoopType> loopType) {
    // Replacing null by an object lets update call the loop type without a test.
    mLoopType = loopType ? std::move(loopType) : kNoLoop;
}

void Reanimation::update() {
    if (!mCurrentTrack || mFrameCount == 0 || mIsDead) {
        return;
    }
    // Kept for shouldTriggerTimedEvent, which looks at the span between the previous time and the
    // new one.
    mLastAnimTime = mAnimTime;
    // Time runs from 0 to 1 over the range, so the rate, in frames per second, is divided by the
    // range's length. At rate 12 over 20 frames, a second of updates adds 0.6.
    mAnimTime += SECONDS_PER_UPDATE * mAnimRate / mFrameCount;
    // Held here: a loop type may replace itself, which would otherwise release it mid-call.
    std::shared_ptr<ReanimLoopType> loopType = mLoopType;
    // A rate of 0 takes the negative branch.
    if (mAnimRate > 0) {
        loopType->updatePositive(*this);
    } else {
        loopType->updateNegative(*this);
    }
    // Comes after the loop type, which may have changed the time. It asks mLoopType rather than
    // the local copy, so a loop type that has just been replaced no longer decides about holding.
    mFrameTime.update(mAnimTime, mStartFrame, mFrameCount, mLoopType->doHold());
    // The child advances by its own rate and range, but only when this animation gets this far: a
    // dead parent, or one without a range, stops it too.
    if (mChild) {
        mChild->update();
    }
}

// Tells whether the last update passed the given time, for forward playback only. The span
// includes its start and excludes its end, so that consecutive updates report a time once: going
// from 0.2 to 0.3 reports 0.2 now and leaves 0.3 to the next update.
bool Reanimation::shouldTriggerTimedEvent(double time) const {
    if (mFrameCount == 0 || mLastAnimTime < 0 || mAnimRate <= 0) {
        return false;
    }
    if (mAnimTime >= mLastAnimTime) {
        return mLastAnimTime <= time && time < mAnimTime;
    }
    // The time went backwards, so the animation wrapped. From 0.95 to 0.05, both 0.97 and 0.02
    // were passed.
    return time >= mLastAnimTime || time < mAnimTime;
}

// Measures horizontal movement only, from the matrices of two frames. With allFrames it is the
// distance across the range in pixels, otherwise the distance covered per update at the current
// rate.
double Reanimation::getTrackVelocity(const std::string& trackName, bool allFrames) const {
    const ReanimTrack& track = mDefinition->getTrack(trackName);
    const ReanimTransform* before = track.transformAt(allFrames ? mStartFrame : mFrameTime.mFrameBefore);
    const ReanimTransform* after =
        track.transformAt(allFrames ? mStartFrame + mFrameCount - 1 : mFrameTime.mFrameAfter);
    if (before == nullptr) {
        return 0;
    }
    if (after == nullptr) {
        // Without a following frame the track is treated as standing still, so the distance
        // becomes 0.
        after = before;
    }
    double distance = after->matrix.tx - before->matrix.tx;
    // Seconds per update times frames per second gives the frames passed in one update. If that is
    // 0.12 and the frames lie 5 pixels apart, the result is 0.6.
    return allFrames ? distance : distance * SECONDS_PER_UPDATE * mAnimRate;
}

platform::Point Reanimation::getTrackPosition(const std::string& trackName) const {
    const ReanimTransform* t = mDefinition->getTrack(trackName).transformAt(mFrameTime.mFrameBefore);
    return t != nullptr ? platform::Point{t->kX, t->kY} : platform::Point{};
}

void Reanimation::attachReanimation(std::shared_ptr<Reanimation> child, const std::string& trackName,
                                    double offsetX, double offsetY) {
    // Each animation has at most one child, so following the chain finds every descendant. A cycle
    // would make update and draw recurse without end; the test runs before any field changes.
    for (const Reanimation* r = child.get(); r != nullptr; r = r->mChild.get()) {
        if (r == this) {
            throw platform::ArgumentError("An animation cannot be attached below itself.");
        }
    }
    mChild = std::move(child);
    mChildTrack = trackName;
    mChildOffsetX = offsetX;
    mChildOffsetY = offsetY;
    // A null child detaches the current one. A new child takes this animation's position until
    // prepareChild places it at the anchor.
    if (mChild) {
        mChild->setX(mX);
        mChild->setY(mY);
    }
}

bool Reanimation::isTrackDrawn(size_t index) const {
    // The vector stays empty until setTrackVisible is first called, and empty means that every
    // track is drawn.
    return mTrackDrawn.empty() || mTrackDrawn[index];
}

ImageInst* Reanimation::overrideOf(size_t index) const {
    // Null means that the track shows its own images, whether no override was ever set or only
    // other tracks have one.
    return mImageOverrides.empty() ? nullptr : mImageOverrides[index].get();
}

bool Reanimation::isChildTrack(const ReanimTrack& track) const {
    return mChildTrack && track.name == *mChildTrack;
}

// The matrix of the range's first frame, from which the anchor's movement is measured. The
// fallback is returned by reference, so it has to outlive the use of the result; passing the
// current matrix as fallback makes the movement 0.
const platform::Matrix& Reanimation::rangeOrigin(const ReanimTrack& track,
                                                 const platform::Matrix& fallback) const {
    const ReanimTransform* first = track.transformAt(mStartFrame);
    return first != nullptr ? first->matrix : fallback;
}

bool Reanimation::prepareChild() {
    // The child's tint is overwritten before each of its draws, so colours set directly on an
    // attached child do not last.
    mChild->useColor = useColor;
    mChild->additiveColor.copy(additiveColor);
    mChild->overrideColor.copy(overrideColor);
    // An anchor never computed (the child's track not drawn yet) has no place to put the child.
    if (std::isnan(mLocatorX) || std::isnan(mLocatorY)) {
        return false;
    }
    mChild->setX(mLocatorX + mChildOffsetX);
    mChild->setY(mLocatorY + mChildOffsetY);
    return true;
}

void Reanimation::draw(Graphics2D& g) {
    if (mIsDead) {
        return;
    }
    // Everything below is the low-quality path; it shows the frame before the current time and
    // ignores the fraction.
    if (!AppBase::LOW_QUALITY) {
        drawLerp(g);
        return;
    }
    // A part's track, frame and picture are mostly out of the cache by the time it is drawn (the
    // pixels of a frame push them out), and each is found through the one before. The parts of a
    // chunk are looked up before any is drawn, so that their lookups wait for the memory together
    // rather than one after another.
    const auto& tracks = mDefinition->tracks;
    const int frame = mFrameTime.mFrameBefore;
    constexpr size_t kChunk = 16;
    ReanimTransform* found[kChunk];
    for (size_t first = 0; first < tracks.size(); first += kChunk) {
        // The last chunk may be short: 35 tracks are drawn as 16, 16 and 3.
        const size_t n = std::min(kChunk, tracks.size() - first);
        for (size_t k = 0; k < n; ++k) {
            ReanimTransform* t = tracks[first + k]->transformAt(frame);
            found[k] = t;
            // On a frame's first draw there is no picture yet, and a wholly transparent one has no
            // pixel to ask for.
            if (t != nullptr && t->cache && !t->cacheDrawn.isEmpty()) {
                const platform::Bitmap& picture = t->cache->pixels();
                touch(picture.row(t->cacheDrawn.y) + t->cacheDrawn.x);
            }
        }
        for (size_t k = 0; k < n; ++k) {
            drawCachedPart(g, first + k, found[k]);
        }
    }
    // The child is drawn after all tracks and so lies on top of them, unlike in drawLerp, where it
    // follows its own track.
    if (mChild && prepareChild()) {
        mChild->draw(g);
    }
}

void Reanimation::drawCachedPart(Graphics2D& g, size_t index, ReanimTransform* t) {
    if (!isTrackDrawn(index)) {
        return;
    }
    const ReanimTrack& track = *mDefinition->tracks[index];
    if (t == nullptr || !t->isShown()) {
        return;
    }
    // The anchor is computed before the image test, so a track that has no image can still carry
    // the child. It is this animation's position plus the track's movement since the range's first
    // frame.
    if (isChildTrack(track)) {
        const platform::Matrix& m0 = rangeOrigin(track, t->matrix);
        mLocatorX = mX + (t->matrix.tx - m0.tx);
        mLocatorY = mY + (t->matrix.ty - m0.ty) + 1;
    }
    if (!t->image) {
        return;
    }
    ImageInst* picture = nullptr;
    const platform::IntRect* drawn = nullptr;
    // A replaced image gets its picture from this instance's own store, because the cache in the
    // transform is shared with other instances of the definition.
    if (ImageInst* replacement = overrideOf(index)) {
        if (const Picture* p = overridePicture(*t, *replacement)) {
            picture = p->image.get();
            drawn = &p->drawn;
        }
    } else {
        if (!t->cache) {
            // Made on the first draw and then reused. If no picture can be made the cache stays
            // null, and the attempt is repeated on each draw of this frame.
            t->cache = makePicture(t->matrix, *t->image, t->cacheDrawn);
        }
        picture = t->cache.get();
        drawn = &t->cacheDrawn;
    }
    if (picture == nullptr) {
        return;
    }
    // Set before every blit, because another instance may have drawn the same picture with its own
    // colour.
    picture->useColor = useColor;
    if (useColor) {
        picture->setColor(overrideColor.alpha + additiveColor.alpha, overrideColor.red + additiveColor.red,
                          overrideColor.green + additiveColor.green, overrideColor.blue + additiveColor.blue);
    }
    g.blitImage(*picture, mX, mY, *drawn);
}

const Reanimation::Picture* Reanimation::overridePicture(const ReanimTransform& transform,
                                                         const ImageInst& image) {
    // The key is the transform's address, which holds as long as the definition's frames are not
    // moved or reallocated. The image is not part of the key, so overrideImage has to erase the
    // entries of a track it changes.
    auto found = mOverridePictures.find(&transform);
    if (found == mOverridePictures.end()) {
        Picture picture;
        picture.image = makePicture(transform.matrix, image, picture.drawn);
        // A failure is not stored, so the map contains only entries with a picture.
        if (!picture.image) {
            return nullptr;
        }
        found = mOverridePictures.emplace(&transform, std::move(picture)).first;
    }
    return &found->second;
}

void Reanimation::drawLerp(Graphics2D& g, const platform::Matrix* transform, double alpha) {
    if (mIsDead) {
        return;
    }
    // Undoes the transform below for the caller, even when a draw throws.
    StateScope scope(g);
    if (transform != nullptr) {
        g.transform(*transform);
    }
    for (size_t i = 0; i < mDefinition->tracks.size(); ++i) {
        drawLerpPart(g, i, alpha);
        // Must follow drawLerpPart, which sets the anchor for this track. Drawing the child here
        // puts it above its track and below the later ones. While the track is hidden, the child
        // stays at the last anchor computed.
        if (mChild && isChildTrack(*mDefinition->tracks[i]) && prepareChild()) {
            // No transform is passed, since the one applied above is still in effect and a second
            // pass would apply it twice.
            mChild->drawLerp(g, nullptr, alpha);
        }
    }
}

void Reanimation::drawLerpPart(Graphics2D& g, size_t index, double alpha) {
    if (!isTrackDrawn(index)) {
        return;
    }
    const ReanimTrack& track = *mDefinition->tracks[index];
    const ReanimTransform* a = track.transformAt(mFrameTime.mFrameBefore);
    if (a == nullptr || !a->isShown()) {
        return;
    }
    const ReanimTransform* b = track.transformAt(mFrameTime.mFrameAfter);
    // When the next frame is missing or hidden, the part holds its current placement.
    // Interpolating would pull it towards the neutral values of a hidden frame.
    if (b == nullptr || !b->isShown()) {
        b = a;
    }
    double f = mFrameTime.mFraction;
    double tX = lerp(a->tX, b->tX, f);
    double tY = lerp(a->tY, b->tY, f);
    // As in drawCachedPart, this precedes the image test so that a track without an image can
    // serve as anchor; here the position includes the fraction.
    if (isChildTrack(track)) {
        const platform::Matrix& m0 = rangeOrigin(track, a->matrix);
        mLocatorX = mX + (tX - m0.tx);
        mLocatorY = mY + (tY - m0.ty);
    }
    // Only numbers are interpolated. The image is the one of the earlier frame until the time
    // reaches the next.
    if (!a->image) {
        return;
    }
    double kX = lerp(a->kX, b->kX, f);
    double kY = lerp(a->kY, b->kY, f);
    double sX = lerp(a->sX, b->sX, f);
    double sY = lerp(a->sY, b->sY, f);
    double partAlpha = lerp(a->alpha, b->alpha, f);
    // The same formula as calcMatrix, applied to the interpolated angles and scales. Blending the
    // two finished matrices instead would shrink a part while it turns.
    platform::Matrix m{std::cos(kX) * sX, -std::sin(kX) * sX, std::sin(kY) * sY, std::cos(kY) * sY, tX, tY};
    if (!isDrawable(m)) {
        return;
    }
    ImageInst* replacement = overrideOf(index);
    ImageInst& image = replacement != nullptr ? *replacement : *a->image;
    // Colour is switched on whatever this animation's useColor says, because the opacity travels
    // with it. An alpha of 0.5 on a frame with alpha 0.5 draws at 0.25.
    image.useColor = true;
    image.setColor(alpha * partAlpha, overrideColor.red + additiveColor.red,
                   overrideColor.green + additiveColor.green, overrideColor.blue + additiveColor.blue);
    // A scope of its own keeps this part's matrix from reaching the next part or the child.
    StateScope scope(g);
    g.transform(m);
    g.drawImage(image, mX, mY);
}

// Affects every track of that name; a name that matches none is ignored. A track switched off here
// also stops updating the child's anchor, as both draw paths return before computing it.
void Reanimation::setTrackVisible(const std::string& trackName, bool isVisible) {
    const auto& tracks = mDefinition->tracks;
    if (mTrackDrawn.empty()) {
        mTrackDrawn.assign(tracks.size(), true);
    }
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i]->name == trackName) {
            mTrackDrawn[i] = isVisible;
        }
    }
}

void Reanimation::overrideImage(const std::string& trackName, std::shared_ptr<ImageInst> image) {
    // Called only for its exception on an unknown name, before any override is stored.
    mDefinition->getTrack(trackName);
    const auto& tracks = mDefinition->tracks;
    if (mImageOverrides.empty()) {
        mImageOverrides.resize(tracks.size());
    }
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i]->name == trackName) {
            // A null image removes the override, and the track shows its own images again.
            mImageOverrides[i] = image;
            for (const ReanimTransform& t : tracks[i]->transforms) {
                // Pictures made from the previous override would otherwise still be found by
                // overridePicture and drawn.
                mOverridePictures.erase(&t);
            }
        }
    }
}

// Encloses the images of all frames of all tracks, whatever the current range, time or track
// visibility. The result is in the animation's own coordinates, without mX and mY.
platform::Rectangle Reanimation::getBoundsForFrame() const {
    constexpr double kMax = std::numeric_limits<double>::max();
    // The edges start inside out, so the first image replaces all four.
    Edges all{kMax, kMax, -kMax, -kMax};
    bool any = false;
    const auto& tracks = mDefinition->tracks;
    for (size_t i = 0; i < tracks.size(); ++i) {
        ImageInst* replacement = overrideOf(i);
        for (const ReanimTransform& t : tracks[i]->transforms) {
            if (!t.image) {
                continue;
            }
            // A replacement may differ in size from the original, so its own width and height are
            // measured.
            const ImageInst& image = replacement != nullptr ? *replacement : *t.image;
            std::optional<Edges> e = mappedEdges(t.matrix, image.width(), image.height());
            // A frame whose placement is not finite is left out, so it cannot spoil the bounds of
            // the rest.
            if (!e) {
                continue;
            }
            all = {std::min(all.left, e->left), std::min(all.top, e->top), std::max(all.right, e->right),
                   std::max(all.bottom, e->bottom)};
            any = true;
        }
    }
    // Without any image the edges would stay at their extremes and give a negative size, which
    // callers allocate from.
    if (!any) {
        return {};
    }
    // Edges become a position and a size: left -10 and right 30 give a width of 40.
    return {all.left, all.top, all.right - all.left, all.bottom - all.top};
}

} // namespace framework
