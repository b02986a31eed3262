#pragma once

#include <vector>

#include "framework/resources/particles/CurveType.h"
#include "framework/resources/particles/FloatParameterTrackNode.h"

namespace framework {

// A numeric parameter over a life axis from 0 to 1: keys holding value ranges, in ascending order
// of time as stored. One pick per particle (or emitter) chooses the same relative place in every
// key's range, so a value varies smoothly over a life and differs from particle to particle.
class FloatParameterTrack {
public:
    std::vector<FloatParameterTrackNode> mNodes;

    // The value at a time for a pick in 0..1; 0 without nodes.
    double evaluate(double time, double interp) const;
    // 0 for a time below 0 (no previous time), else evaluate.
    double evaluateLast(double time, double interp) const;
    // start + (end - start) x w(time); throws an Error for a missing curve.
    static double curveEvaluate(double time, double start, double end, const CurveType* curve);

    // True when the first node's time curve is not CONSTANT; later nodes are not looked at.
    bool isSet() const;
    // No nodes, or exactly one whose low and high values are 0.
    bool isConstantZero() const;
    // Without nodes and for a value other than 0: one unset node holding the value.
    void setDefault(double value);
    void scale(double scale);

    static double curveQuad(double t) { return t * t; }
    static double curveInvQuad(double t) { return 2 * t - t * t; }
    static double curveS(double t) { return 3 * t * t - 2 * t * t * t; }
    static double curveInvQuadS(double t);
    static double curveBounce(double t);
};

} // namespace framework
