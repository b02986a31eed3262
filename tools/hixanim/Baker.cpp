/*
 * Computes where each part of a rig lands on every frame and lays it out as plain tracks. The
 * clips lie end to end on one timeline; the marker tracks come first, then one track per part in
 * the rig's order. Parents are sorted ahead of children once, each frame then samples the keys and
 * multiplies matrices down the tree, and a last pass over each part's whole track unwinds the
 * angles and rounds. A fault in the rig ends the bake with an exception and no partial result.
 */
#include "hixanim/Baker.h"

#include <cmath>
#include <numbers>

#include "platform/Geometry.h"

#include "framework/resources/reanimator/ReanimDefinition.h"

#include "hixanim/SourceError.h"

namespace hixanim {

namespace {

// Maps progress u between two keys, from 0 up to but not including 1. Step stays at 0, so a value
// holds until the next key takes over; InOut at 0.25 gives 2 * 0.0625 = 0.125.
double eased(Ease ease, double u) {
    switch (ease) {
    case Ease::Linear:
        return u;
    case Ease::In:
        return u * u;
    case Ease::Out:
        return 1 - (1 - u) * (1 - u);
    case Ease::InOut:
        return u < 0.5 ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
    case Ease::Step:
        return 0;
    }
    return u;
}

// Times outside the keys hold the nearest end value, and rest serves only a channel without keys.
// The ease belongs to the key a stretch starts from: from 10 at frame 0 to 20 at frame 4 with
// InOut, frame 1 gives 10 + 10 * 0.125 = 11.25.
double sample(const std::vector<ValueKey>& keys, double t, double rest) {
    if (keys.empty()) {
        return rest;
    }
    if (t <= keys.front().time.frames) {
        return keys.front().value;
    }
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const ValueKey& a = keys[i];
        const ValueKey& b = keys[i + 1];
        if (t < b.time.frames) {
            // Reached only with a at or before t and b after it, so keys that share a frame never
            // divide by zero.
            double u = (t - a.time.frames) / (b.time.frames - a.time.frames);
            return a.value + (b.value - a.value) * eased(a.ease, u);
        }
    }
    return keys.back().value;
}

// The latest key at or before t, or null.
template <typename Key>
const Key* latest(const std::vector<Key>& keys, double t) {
    const Key* found = nullptr;
    for (const Key& k : keys) {
        if (k.time.frames <= t) {
            found = &k;
        }
    }
    return found;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// steps counts the steps per unit: 0.3 at 256 gives round(76.8) / 256 = 77/256. Adding 0.0 turns a
// negative zero into a plain one.
double rounded(double value, double steps) {
    return std::round(value * steps) / steps + 0.0;
}

// The angle plus whole turns that lies nearest to the reference, so that frames interpolate the
// short way round.
double nearestTurn(double degrees, double reference) {
    // With reference 170, -175 becomes 185: round(-345 / 360) is -1, so a turn is added and the
    // step is 15 degrees instead of 345.
    return degrees - 360 * std::round((degrees - reference) / 360);
}

// A part's state on one frame with its parents already folded in, so a child looks only one level
// up.
struct PartState {
    platform::Matrix world;
    double alpha = 1;
    bool shown = true;
};

// Serves one bake: order() appends to mOrder without clearing it, so run() is to be called once
// per object.
class Baking {
public:
    explicit Baking(const Rig& rig) : mRig(rig) {}

    BakedAnimation run() {
        order();
        BakedAnimation out;
        out.fps = static_cast<int>(mRig.fps);
        int total = 0;
        for (const Clip& clip : mRig.clips) {
            // total is still the sum of the earlier clips here: clips of 10 and 5 frames start at
            // 0 and 10.
            out.clips.push_back({clip.name, total, clip.frames, {}});
            for (const Event& e : clip.events) {
                out.clips.back().events.emplace_back(e.name, e.fraction);
            }
            total += clip.frames;
        }
        size_t trackCount = mRig.clips.size() + mRig.parts.size();
        // Checked before any track is allocated, and in double so that the product cannot wrap
        // around.
        if (static_cast<double>(trackCount) * total > framework::ReanimDefinition::MAX_TRANSFORMS) {
            throw SourceError(mRig.file, 0,
                              std::to_string(trackCount) + " tracks of " + std::to_string(total) +
                                  " frames exceed the " +
                                  std::to_string(framework::ReanimDefinition::MAX_TRANSFORMS) +
                                  " frames an animation may hold");
        }
        for (const Clip& clip : mRig.clips) {
            for (const Part& part : mRig.parts) {
                if (part.track == clip.name) {
                    throw SourceError(mRig.file, clip.line,
                                      "clip '" + clip.name + "' has the name of the track of part '" +
                                          part.id + "' (line " + std::to_string(part.line) + ")");
                }
            }
        }
        for (const BakedClip& clip : out.clips) {
            BakedTrack marker{clip.name, std::vector<BakedFrame>(static_cast<size_t>(total))};
            for (int f = clip.first; f < clip.first + clip.frames; ++f) {
                marker.frames[static_cast<size_t>(f)].shown = true;
            }
            out.tracks.push_back(std::move(marker));
        }
        size_t firstPart = out.tracks.size();
        for (const Part& part : mRig.parts) {
            out.tracks.push_back({part.track, {}});
            out.tracks.back().frames.reserve(static_cast<size_t>(total));
        }
        // Owns the closed copies that keys points into. The next keysOf() call clears it, so those
        // pointers are good for the current clip only.
        std::vector<PartKeys> looped;
        for (const Clip& clip : mRig.clips) {
            std::vector<const PartKeys*> keys = keysOf(clip, looped);
            for (int offset = 0; offset < clip.frames; ++offset) {
                frame(clip, keys, offset, out.tracks, firstPart);
            }
        }
        // Runs over the joined timeline, so angles also stay continuous from one clip into the
        // next.
        for (size_t p = 0; p < mRig.parts.size(); ++p) {
            finish(mRig.parts[p], out.tracks[firstPart + p]);
        }
        return out;
    }

private:
    // Parents before children, refusing unknown parents and cycles.
    void order() {
        std::map<std::string, size_t> index;
        for (size_t i = 0; i < mRig.parts.size(); ++i) {
            index[mRig.parts[i].id] = i;
        }
        mParent.assign(mRig.parts.size(), -1);
        for (size_t i = 0; i < mRig.parts.size(); ++i) {
            const Part& p = mRig.parts[i];
            if (!p.parent.empty()) {
                auto found = index.find(p.parent);
                if (found == index.end()) {
                    throw SourceError(mRig.file, p.line,
                                      "part '" + p.id + "' has no parent named '" + p.parent + "'");
                }
                mParent[i] = static_cast<int>(found->second);
            }
        }
        // 0 is unvisited, 1 is on the path being followed, 2 is already placed in mOrder.
        std::vector<int> state(mRig.parts.size(), 0);
        for (size_t i = 0; i < mRig.parts.size(); ++i) {
            visit(static_cast<int>(i), state);
        }
    }

    // Walks up the parents first and appends i after them. Meeting a part in state 1 means the
    // path has come back to it, which also catches a part that names itself.
    void visit(int i, std::vector<int>& state) {
        if (state[static_cast<size_t>(i)] == 2) {
            return;
        }
        const Part& p = mRig.parts[static_cast<size_t>(i)];
        if (state[static_cast<size_t>(i)] == 1) {
            throw SourceError(mRig.file, p.line, "part '" + p.id + "' is its own ancestor");
        }
        state[static_cast<size_t>(i)] = 1;
        if (mParent[static_cast<size_t>(i)] >= 0) {
            visit(mParent[static_cast<size_t>(i)], state);
        }
        state[static_cast<size_t>(i)] = 2;
        mOrder.push_back(i);
    }

    // The keys of each part in a clip (null for a part it does not key), closed into a loop where
    // the clip loops: a value keyed before the last frame comes back to its first key there.
    std::vector<const PartKeys*> keysOf(const Clip& clip, std::vector<PartKeys>& looped) const {
        std::vector<const PartKeys*> keys(mRig.parts.size(), nullptr);
        looped.clear();
        // The returned pointers aim into looped, so it must not reallocate while it fills.
        looped.reserve(clip.keys.size());
        for (size_t p = 0; p < mRig.parts.size(); ++p) {
            auto found = clip.keys.find(mRig.parts[p].id);
            if (found == clip.keys.end()) {
                continue;
            }
            keys[p] = &found->second;
            if (!clip.loop) {
                continue;
            }
            PartKeys& closed = looped.emplace_back(found->second);
            for (auto& values : closed.values) {
                // In a loop of 10 frames with keys at 0 and 5, the first value is added again at
                // frame 9, and the ease of the key at 5 shapes the return. A value already keyed
                // on the last frame stays as it is, and image and show keys are not closed.
                if (!values.empty() && values.back().time.frames < clip.frames - 1) {
                    ValueKey back = values.front();
                    back.time.frames = clip.frames - 1;
                    values.push_back(back);
                }
            }
            keys[p] = &closed;
        }
        return keys;
    }

    void frame(const Clip& clip, const std::vector<const PartKeys*>& clipKeys, int offset,
               std::vector<BakedTrack>& tracks, size_t firstPart) {
        std::vector<PartState> states(mRig.parts.size());
        // This order guarantees that states[parent] is filled before a child reads it.
        for (int i : mOrder) {
            const Part& part = mRig.parts[static_cast<size_t>(i)];
            const PartKeys* keys = clipKeys[static_cast<size_t>(i)];
            Values v = part.rest;
            std::string image = part.image;
            // The clip's lists override the part's own default, and show keys override both from
            // their first key onwards.
            bool shown = part.hidden ? clip.shown.count(part.id) != 0 : clip.hidden.count(part.id) == 0;
            if (keys != nullptr) {
                for (int c = 0; c < kChannelCount; ++c) {
                    v[c] = sample(keys->values[c], offset, part.rest[c]);
                }
                if (const ImageKey* k = latest(keys->images, offset)) {
                    image = k->image;
                }
                if (const ShowKey* k = latest(keys->shows, offset)) {
                    shown = k->shown;
                }
            }
            // Skew turns only the y axis. Angle 30 and skew 10 with scales of 1 come back out
            // below as kx 30 and ky 40.
            double skewX = -radians(v[kAngle]);
            double skewY = -radians(v[kAngle] + v[kSkew]);
            // The pivot moves to the origin first, so that scale and rotation act about it, and
            // only then is the part placed. An unturned, unscaled part with pivot (10, 0) at (50,
            // 20) has its corner at (40, 20).
            platform::Matrix world = platform::Matrix::translation(-part.pivotX, -part.pivotY);
            world.concat({std::cos(skewX) * v[kScaleX], -std::sin(skewX) * v[kScaleX],
                          std::sin(skewY) * v[kScaleY], std::cos(skewY) * v[kScaleY], 0, 0});
            world.translate(v[kPosX], v[kPosY]);
            PartState& state = states[static_cast<size_t>(i)];
            state.alpha = v[kAlpha];
            state.shown = shown;
            int parent = mParent[static_cast<size_t>(i)];
            if (parent >= 0) {
                const PartState& p = states[static_cast<size_t>(parent)];
                // The parent's matrix includes its pivot shift, so a child's position counts from
                // the corner of the parent's image, not from its pivot.
                world.concat(p.world);
                state.alpha *= p.alpha;
                state.shown = state.shown && p.shown;
            }
            state.world = world;

            BakedFrame f;
            f.shown = state.shown;
            f.x = world.tx;
            f.y = world.ty;
            // Lengths are never negative, so a mirrored axis comes out as a positive scale and a
            // half turn of its angle.
            f.sx = std::hypot(world.a, world.b);
            f.sy = std::hypot(world.c, world.d);
            f.kx = std::atan2(world.b, world.a) * 180 / std::numbers::pi;
            f.ky = -std::atan2(world.c, world.d) * 180 / std::numbers::pi;
            f.alpha = state.alpha;
            f.image = std::move(image);
            // Indexed by i, not by the place in mOrder, so the tracks keep the rig's order.
            tracks[firstPart + static_cast<size_t>(i)].frames.push_back(std::move(f));
        }
    }

    // Keeps angles continuous, rounds every value to what the formats store alike, and refuses an
    // image taken away: both formats read a frame without an image id as the image before.
    void finish(const Part& part, BakedTrack& track) {
        const BakedFrame* previous = nullptr;
        std::string lastImage;
        for (BakedFrame& f : track.frames) {
            f.kx = nearestTurn(f.kx, previous != nullptr ? previous->kx : 0);
            // The first ky is matched to kx, which keeps both angles on the same turn.
            f.ky = nearestTurn(f.ky, previous != nullptr ? previous->ky : f.kx);
            previous = &f;
            // Hidden frames do not count, since the writers store no image for them.
            if (f.shown && f.image.empty() && !lastImage.empty()) {
                throw SourceError(mRig.file, part.line,
                                  "part '" + part.id + "' shows no image after showing '" + lastImage +
                                      "': the animation formats cannot take an image away");
            }
            if (f.shown && !f.image.empty()) {
                lastImage = f.image;
            }
        }
        for (BakedFrame& f : track.frames) {
            f.x = rounded(f.x, 1000);
            f.y = rounded(f.y, 1000);
            f.kx = rounded(f.kx, 1000);
            f.ky = rounded(f.ky, 1000);
            f.sx = rounded(f.sx, 10000);
            f.sy = rounded(f.sy, 10000);
            // A multiple of 1/256 reads back alike from the binary format's single-precision field.
            f.alpha = rounded(f.alpha, 256);
        }
    }

    const Rig& mRig;
    // Index of each part's parent, or -1 for a part without one.
    std::vector<int> mParent;
    std::vector<int> mOrder;
};

} // namespace

BakedAnimation bake(const Rig& rig) {
    return Baking(rig).run();
}

} // namespace hixanim
