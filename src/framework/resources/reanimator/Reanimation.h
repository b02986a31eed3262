#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Geometry.h"

#include "framework/graphics/Color.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/reanimator/ReanimDefinition.h"
#include "framework/resources/reanimator/ReanimFrameTime.h"
#include "framework/resources/reanimator/looptypes/ReanimLoopType.h"

namespace framework {

class Graphics2D;

// One playing animation over a shared definition: it plays the frame range of one track at the
// rate its owner sets, one update per 10 ms tick, and draws either whole cached frames or frames
// interpolated between their neighbours.
class Reanimation {
public:
    static constexpr double SECONDS_PER_UPDATE = 1.0 / 100;
    static const std::shared_ptr<ReanimLoopType> LOOP_TYPE_ALWAYS;
    static const std::shared_ptr<ReanimLoopType> LOOP_TYPE_ONCE_AND_DIE;
    static const std::shared_ptr<ReanimLoopType> LOOP_TYPE_ONCE_AND_HOLD;

    explicit Reanimation(std::shared_ptr<ReanimDefinition> definition);
    Reanimation(const Reanimation&) = delete;
    Reanimation& operator=(const Reanimation&) = delete;

    // The playing track's name, also after a loop type changed it; none before one is set.
    const std::optional<std::string>& currentTrack() const { return mCurrentTrack; }
    // Plays the frames on which that track is shown, from time 0; throws "Track '<name>' does not
    // exist!" for a name the definition lacks, leaving the instance unchanged.
    void setCurrentTrack(const std::string& name);

    // Frame steps per second; above 0 plays forwards. Takes effect at the next update.
    double animRate() const { return mAnimRate; }
    void setAnimRate(double rate) { mAnimRate = rate; }
    // 0 is the range's first frame, 1 its last. Set freely: the loop type corrects it at the next update.
    double animTime() const { return mAnimTime; }
    void setAnimTime(double time) { mAnimTime = time; }
    const std::shared_ptr<ReanimLoopType>& loopType() const { return mLoopType; }
    // A null loop type does nothing at the range's end, like the base type.
    void setLoopType(std::shared_ptr<ReanimLoopType> loopType);

    double x() const { return mX; }
    double y() const { return mY; }
    void setX(double x) { mX = x; }
    void setY(double y) { mY = y; }

    ReanimDefinition& definition() const { return *mDefinition; }
    // Frame steps of the range: last frame index minus first.
    int frameCount() const { return mFrameCount; }
    int startFrame() const { return mStartFrame; }
    const ReanimFrameTime& frameTime() const { return mFrameTime; }

    // One tick: advances the time, applies the loop type, finds the frames and updates the child.
    // Nothing without a track, for a range without steps, or once dead.
    void update();
    // True when the last update passed the given time of the range; each time reports once a pass.
    bool shouldTriggerTimedEvent(double time) const;
    // The track's horizontal movement: per tick at the current rate, or with allFrames over the range.
    double getTrackVelocity(const std::string& trackName, bool allFrames = false) const;
    // The two skew angles (radians) of the track at the frame before the current time, as x and y:
    // not its translation, whatever the name says. The game places debris by them.
    platform::Point getTrackPosition(const std::string& trackName) const;

    // Makes child the one attached child: updated after this instance and drawn with it, at the
    // track's movement since the range's first frame plus the offset. Throws an ArgumentError for a
    // child that is this instance or has it attached below, which would update and draw forever.
    void attachReanimation(std::shared_ptr<Reanimation> child, const std::string& trackName,
                           double offsetX = 0, double offsetY = 0);
    const std::shared_ptr<Reanimation>& child() const { return mChild; }
    // The child's anchor as the last drawing of its track computed it; NaN before that.
    double locatorX() const { return mLocatorX; }
    double locatorY() const { return mLocatorY; }

    // Whole frames from pictures kept with the definition, copied unscaled to the context's
    // translation plus the position; the context's scale, rotation and clip do not apply. With the
    // application's low-quality switch off, draws as drawLerp does.
    void draw(Graphics2D& g);
    // Every part placed between the frames around the current time, under the optional transform,
    // with the parts' opacity multiplied by alpha.
    void drawLerp(Graphics2D& g, const platform::Matrix* transform = nullptr, double alpha = 1);
    // Tracks are drawn until hidden; tracks sharing the name share the setting. Any name is accepted.
    void setTrackVisible(const std::string& trackName, bool isVisible);
    // This instance draws image in place of the track's own on every frame that has an image.
    // Throws "Track '<name>' does not exist!" for a name the definition lacks.
    void overrideImage(const std::string& trackName, std::shared_ptr<ImageInst> image);
    // Left, top, width and height, in the animation's own coordinates, of every image on every frame
    // of every track; the empty rectangle for an animation without images.
    platform::Rectangle getBoundsForFrame() const;

    bool mIsDead = false;
    Color overrideColor{1, 1, 1, 1};
    Color additiveColor{1, 0, 0, 0};
    // Whether the cached drawing tints; the interpolated drawing always does.
    bool useColor = false;

private:
    bool isTrackDrawn(size_t index) const;
    ImageInst* overrideOf(size_t index) const;
    bool isChildTrack(const ReanimTrack& track) const;
    // The track's placement at the range's first frame: what the child's anchor moves from.
    const platform::Matrix& rangeOrigin(const ReanimTrack& track, const platform::Matrix& fallback) const;
    // Draws the part of track index at the current frame, t (its transform there, or null).
    void drawCachedPart(Graphics2D& g, size_t index, ReanimTransform* t);
    void drawLerpPart(Graphics2D& g, size_t index, double alpha);
    // The picture of an overriding image on a frame and its drawn part (ReanimTransform::cacheDrawn).
    struct Picture {
        std::unique_ptr<ImageInst> image;
        platform::IntRect drawn;
    };
    const Picture* overridePicture(const ReanimTransform& transform, const ImageInst& image);
    // Hands the tint and position to the child; false while the anchor is unknown.
    bool prepareChild();

    std::shared_ptr<ReanimDefinition> mDefinition;
    std::optional<std::string> mCurrentTrack;
    int mStartFrame = 0;
    int mFrameCount = 0;
    double mAnimTime = 0;
    double mLastAnimTime = 0;
    double mAnimRate = 0;
    std::shared_ptr<ReanimLoopType> mLoopType;
    ReanimFrameTime mFrameTime;
    double mX = 0;
    double mY = 0;

    // The visibility map and the image overrides, kept per track index (tracks sharing a name get
    // the same entry) so that drawing looks nothing up by name; empty until first set.
    std::vector<bool> mTrackDrawn;
    std::vector<std::shared_ptr<ImageInst>> mImageOverrides;
    // Pictures of overriding images, per frame; this instance's alone.
    std::unordered_map<const ReanimTransform*, Picture> mOverridePictures;

    std::shared_ptr<Reanimation> mChild;
    std::optional<std::string> mChildTrack;
    double mChildOffsetX = 0;
    double mChildOffsetY = 0;
    double mLocatorX;
    double mLocatorY;
};

} // namespace framework
