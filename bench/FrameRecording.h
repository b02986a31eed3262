#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <pixman.h>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

namespace hixbench {

// The raster operations one drawing makes on its target (each fill, copy and draw with its source,
// matrix, tint, clip and blend), kept with copies of their sources as they were at the time, so
// that the same list can be replayed on a copy of the target through our rasteriser and through
// pixman.
class FrameRecording : public platform::BitmapObserver {
public:
    struct Op {
        platform::BitmapChange::Kind kind = platform::BitmapChange::Kind::Fill;
        // Index into sources(); -1 for a fill.
        int source = -1;
        // The fill's rectangle or the copy's source rectangle.
        platform::IntRect rect;
        uint32_t argb = 0;
        int destX = 0;
        int destY = 0;
        bool mergeAlpha = false;
        platform::Matrix matrix;
        std::optional<platform::ColorTransform> colour;
        std::optional<platform::Rectangle> clip;
        bool smoothing = false;
        std::optional<platform::IntRect> sourceRect;
    };

    // Records what draw does to target. Throws when draw changes the target in a way the list
    // cannot hold (a pixel set, a channel copy, a colour transform in place).
    void record(platform::Bitmap& target, const std::function<void()>& draw);

    // The target as it was before the drawing.
    const platform::Bitmap& before() const { return mBefore; }
    const std::vector<Op>& ops() const { return mOps; }
    const platform::Bitmap& source(const Op& op) const { return *mSources[static_cast<size_t>(op.source)]; }

    // Replays the operations whose index filter accepts (all when null) on target through our
    // rasteriser.
    void replay(platform::Bitmap& target, const std::function<bool(size_t)>& filter = nullptr) const;

    void willChange(const platform::Bitmap& target, const platform::BitmapChange& change) override;

private:
    int keepSource(const platform::Bitmap& source);

    const platform::Bitmap* mTarget = nullptr;
    std::string mUnsupported;
    platform::Bitmap mBefore;
    std::vector<Op> mOps;
    std::vector<std::unique_ptr<platform::Bitmap>> mSources;
    // The last copy kept of each source bitmap seen, reused while its pixels stay the same.
    std::vector<std::pair<const platform::Bitmap*, int>> mLastCopy;
};

// A recording prepared for pixman: one composite per operation, over pixman images of the kept
// sources. pixman cannot express a colour transform, so a colour-tinted draw composites a copy of
// its source tinted beforehand (its picture differs; expressible() tells which operations are
// exact). An alpha-only tint is a solid mask.
class PixmanFrame {
public:
    explicit PixmanFrame(const FrameRecording& recording);
    ~PixmanFrame();
    PixmanFrame(const PixmanFrame&) = delete;
    PixmanFrame& operator=(const PixmanFrame&) = delete;

    // Replays the operations (only the expressible ones when asked) on target, a bitmap of the
    // recording's target size.
    void replay(platform::Bitmap& target, bool expressibleOnly = false) const;
    // Replays onto a pixman image made over such a bitmap (the timed form).
    void replay(pixman_image_t* target, bool expressibleOnly = false) const;

    // Whether pixman draws operation index of the recording exactly as we do.
    bool expressible(size_t index) const { return mComposites[index].expressible; }
    // Operations pixman cannot express.
    size_t inexpressible() const;

private:
    // One per operation of the recording; an operation that changes nothing has no source.
    struct Composite {
        pixman_op_t op = PIXMAN_OP_OVER;
        pixman_image_t* source = nullptr;
        pixman_image_t* mask = nullptr;
        int sourceX = 0;
        int sourceY = 0;
        int destX = 0;
        int destY = 0;
        int width = 0;
        int height = 0;
        bool expressible = true;
    };
    Composite prepare(const FrameRecording& recording, const FrameRecording::Op& op);
    pixman_image_t* image(const platform::Bitmap& bitmap, const platform::IntRect& view);

    std::vector<Composite> mComposites;
    std::vector<pixman_image_t*> mImages;
    std::vector<std::unique_ptr<platform::Bitmap>> mTinted;
};

// Per-pixel comparison of two pictures of one size.
struct PictureDifference {
    int differing = 0;
    int worst = 0;
};
PictureDifference compare(const platform::Bitmap& a, const platform::Bitmap& b);

} // namespace hixbench
