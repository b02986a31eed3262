/*
 * Computes a track's value in two steps with one blending function: interp first picks a value
 * between the low and high of each neighbouring key by that key's distribution, then time blends
 * the two picks by the left key's curve. Keys have to be in ascending time, as the search takes
 * the first later key whose time is not below the one asked for.
 */
#include "framework/resources/particles/FloatParameterTrack.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/Error.h"

namespace framework {

namespace {

double picked(const FloatParameterTrackNode& node, double interp) {
    return FloatParameterTrack::curveEvaluate(interp, node.mLowValue, node.mHighValue, node.mDistribution);
}

} // namespace

// With LINEAR keys of value 10 at time 0 and 20 at time 0.5, time 0.25 gives fraction 0.5 and so
// 15. Before the first key and after the last, the value of that key holds.
double FloatParameterTrack::evaluate(double time, double interp) const {
    if (mNodes.empty()) {
        return 0;
    }
    const FloatParameterTrackNode& first = mNodes.front();
    if (time < first.mTime) {
        return picked(first, interp);
    }
    for (size_t i = 1; i < mNodes.size(); ++i) {
        const FloatParameterTrackNode& right = mNodes[i];
        if (right.mTime < time) {
            continue;
        }
        const FloatParameterTrackNode& left = mNodes[i - 1];
        double span = right.mTime - left.mTime;
        // Two keys at one time make a step; dividing there would give 0 / 0 and spread NaN into
        // positions and colours, so the step is taken as complete.
        double fraction = span == 0 ? 1 : (time - left.mTime) / span;
        return curveEvaluate(fraction, picked(left, interp), picked(right, interp), left.mCurveType);
    }
    return picked(mNodes.back(), interp);
}

double FloatParameterTrack::evaluateLast(double time, double interp) const {
    return time < 0 ? 0 : evaluate(time, interp);
}

double FloatParameterTrack::curveInvQuadS(double t) {
    return t <= 0.5 ? curveInvQuad(2 * t) * 0.5 : curveQuad(2 * (t - 0.5)) * 0.5 + 0.5;
}

// A triangle: 0 at t = 0, 1 at 0.5 and 0 again at 1, so a bounce ends at its start value.
double FloatParameterTrack::curveBounce(double t) {
    return 1 - std::abs(1 - 2 * t);
}

double FloatParameterTrack::curveEvaluate(double time, double start, double end, const CurveType* curve) {
    constexpr double kTurn = 2 * std::numbers::pi;
    // w may leave 0..1: SIN_WAVE at time 0.75 gives -1, so a run from 10 to 20 yields 0.
    double w;
    if (curve == &CurveType::CONSTANT) {
        w = 0;
    } else if (curve == &CurveType::LINEAR) {
        w = time;
    } else if (curve == &CurveType::EASE_IN) {
        w = curveQuad(time);
    } else if (curve == &CurveType::EASE_OUT) {
        w = curveInvQuad(time);
    } else if (curve == &CurveType::EASE_IN_OUT) {
        w = curveS(curveS(time));
    } else if (curve == &CurveType::EASE_IN_OUT_WEAK) {
        w = curveS(time);
    } else if (curve == &CurveType::FAST_IN_OUT) {
        w = curveInvQuadS(curveInvQuadS(time));
    } else if (curve == &CurveType::FAST_IN_OUT_WEAK) {
        w = curveInvQuadS(time);
    } else if (curve == &CurveType::BOUNCE) {
        w = curveBounce(time);
    } else if (curve == &CurveType::BOUNCE_FAST_MIDDLE) {
        w = curveQuad(curveBounce(time));
    } else if (curve == &CurveType::BOUNCE_SLOW_MIDDLE) {
        w = curveInvQuad(curveBounce(time));
    } else if (curve == &CurveType::SIN_WAVE) {
        w = std::sin(kTurn * time);
    } else if (curve == &CurveType::EASE_SIN_WAVE) {
        w = std::sin(kTurn * curveS(time));
    } else {
        throw platform::Error("Unknown curve type '" + (curve ? curve->name : std::string("null")) + "'");
    }
    return start + (end - start) * w;
}

// The node made by setDefault has a CONSTANT curve, so a defaulted track still counts as not set.
bool FloatParameterTrack::isSet() const {
    return !mNodes.empty() && mNodes.front().mCurveType != &CurveType::CONSTANT;
}

// Several nodes that are all 0 still answer false.
bool FloatParameterTrack::isConstantZero() const {
    return mNodes.empty() ||
           (mNodes.size() == 1 && mNodes.front().mLowValue == 0 && mNodes.front().mHighValue == 0);
}

void FloatParameterTrack::setDefault(double value) {
    // Zero is not stored, since an empty track evaluates to 0 already.
    if (!mNodes.empty() || value == 0) {
        return;
    }
    FloatParameterTrackNode node;
    node.mTime = 0;
    node.mLowValue = value;
    node.mHighValue = value;
    node.mCurveType = &CurveType::CONSTANT;
    node.mDistribution = &CurveType::LINEAR;
    mNodes.push_back(node);
}

// Both bounds are multiplied and blending is linear in them, so every value the track yields
// scales by the same factor.
void FloatParameterTrack::scale(double scale) {
    for (FloatParameterTrackNode& node : mNodes) {
        node.mLowValue *= scale;
        node.mHighValue *= scale;
    }
}

} // namespace framework
