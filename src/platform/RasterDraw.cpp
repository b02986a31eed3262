#include "platform/RasterDraw.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <vector>

// The span kernels are plain loops the compiler vectorises. On x86-64 Linux, GCC also builds them
// for AVX2 and picks that build at load time where the processor has it; elsewhere (the web
// build included) they compile once, for the baseline.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define HIX_SPAN_KERNEL __attribute__((target_clones("avx2", "default")))
#else
#define HIX_SPAN_KERNEL
#endif

namespace platform::raster {

namespace {

constexpr uint32_t kPairMask = 0x00FF00FF;
constexpr uint64_t kWideLanes = 0x0000FFFF0000FFFF;
constexpr uint32_t kOpaque = 0xFF000000;
// Blocks of this many pixels are skipped when transparent and copied when opaque; the blend inside
// a block vectorises.
constexpr int kBlock = 8;

// Buffers reused across draws; the rasteriser runs on one thread.
struct Scratch {
    std::vector<uint32_t> samples;
    std::vector<uint32_t> transformed;
    std::vector<int32_t> columns;
    std::vector<uint16_t> leftWeights;
    std::vector<uint16_t> rightWeights;
    std::vector<uint32_t> lefts;
    std::vector<uint32_t> rights;
    std::vector<uint16_t> rows[2];
    std::vector<uint16_t> zeroRow;
};

Scratch& scratch() {
    thread_local Scratch s;
    return s;
}

// c * m / 255 rounded, for the two channels of a pair (0x00XX00YY) at once.
inline uint32_t scalePair(uint32_t pair, uint32_t m) {
    uint32_t t = pair * m + 0x00800080;
    return ((t + ((t >> 8) & kPairMask)) >> 8) & kPairMask;
}

inline uint32_t scale(uint32_t p, uint32_t m) {
    return scalePair(p & kPairMask, m) | (scalePair((p >> 8) & kPairMask, m) << 8);
}

inline uint32_t over(uint32_t d, uint32_t s) {
    return s + scale(d, 255 - (s >> 24));
}

enum class BlockKind { Transparent, Opaque, Mixed };

// Whole 64-bit words make the test cheap enough to run on every block.
inline BlockKind classifyBlock(const uint32_t* source) {
    uint64_t words[kBlock / 2];
    std::memcpy(words, source, sizeof(words));
    uint64_t any = 0;
    uint64_t all = ~uint64_t{0};
    for (uint64_t w : words) {
        any |= w;
        all &= w;
    }
    constexpr uint64_t kAlphas = 0xFF000000FF000000;
    return any == 0                     ? BlockKind::Transparent
           : (all & kAlphas) == kAlphas ? BlockKind::Opaque
                                        : BlockKind::Mixed;
}

// The block kernels work on a block as eight 32-bit pixels, as sixteen 16-bit lanes holding one
// channel each (the even channels, blue and red, then the odd ones, green and alpha, shifted down)
// and as 32 bytes, in the compiler's vector types, so that every step stays within a vector lane:
// no widening or narrowing across halves. Every channel is treated alike, so which lane holds which
// channel does not matter. x * y / 255 rounded is (t + (t >> 8)) >> 8 with t = x * y + 128, which
// equals (t * 257) >> 16 and stays within 16 bits.
using Pixels = uint32_t __attribute__((vector_size(kBlock * 4)));
using Lanes = uint16_t __attribute__((vector_size(kBlock * 4)));
using Bytes = uint8_t __attribute__((vector_size(kBlock * 4)));

// channels * factor / 255 rounded in each 16-bit lane. The vectors pass by pointer: the default
// build has no AVX, and vector values crossing a call would change the calling convention.
[[gnu::always_inline]] inline void scaleLanes(Pixels* out, const Pixels* channels, const Pixels* factor) {
    Lanes t = reinterpret_cast<Lanes>(*channels) * reinterpret_cast<Lanes>(*factor) + 128;
    *out = reinterpret_cast<Pixels>((t + (t >> 8)) >> 8);
}

// dest = s + dest * factor / 255 per channel, every byte added apart (wrapping as a byte does); the
// factor, 255 less the alpha, stands in both 16-bit halves of each pixel.
[[gnu::always_inline]] inline void blendLanes(uint32_t* __restrict dest, const Pixels* s,
                                              const Pixels* factor) {
    Pixels d;
    std::memcpy(&d, dest, sizeof(d));
    Pixels even = d & kPairMask;
    Pixels odd = (d >> 8) & kPairMask;
    scaleLanes(&even, &even, factor);
    scaleLanes(&odd, &odd, factor);
    Bytes out = reinterpret_cast<Bytes>(*s) + reinterpret_cast<Bytes>(even | (odd << 8));
    std::memcpy(dest, &out, sizeof(out));
}

inline void blendBlock(uint32_t* __restrict dest, const uint32_t* __restrict source) {
    Pixels s;
    std::memcpy(&s, source, sizeof(s));
    Pixels factor = 255 - (s >> 24);
    factor |= factor << 16;
    blendLanes(dest, &s, &factor);
}

// blendBlock of the source scaled by m / 255, in one pass.
inline void blendScaledBlock(uint32_t* __restrict dest, const uint32_t* __restrict source, uint8_t m) {
    Pixels s;
    std::memcpy(&s, source, sizeof(s));
    Pixels scale = Pixels{} + (uint32_t{m} | uint32_t{m} << 16);
    Pixels even = s & kPairMask;
    Pixels odd = (s >> 8) & kPairMask;
    scaleLanes(&even, &even, &scale);
    scaleLanes(&odd, &odd, &scale);
    Pixels scaled = even | (odd << 8);
    Pixels factor = 255 - (odd >> 16);
    factor |= factor << 16;
    blendLanes(dest, &scaled, &factor);
}

// The four channels of a pixel in 16-bit lanes: blue, red, green, alpha from the low end.
inline uint64_t expand(uint32_t p) {
    return (p & kPairMask) | (uint64_t{p & 0xFF00FF00u} << 24);
}

// Mixes two rows of horizontally weighted texels (16-bit lanes, weights summing to 128) with the
// vertical weight, truncating the 14-bit fraction.
inline uint32_t mixRows(uint64_t top, uint64_t bottom, uint32_t wy) {
    uint64_t even = (top & kWideLanes) * (128 - wy) + (bottom & kWideLanes) * wy;
    uint64_t odd = ((top >> 16) & kWideLanes) * (128 - wy) + ((bottom >> 16) & kWideLanes) * wy;
    return static_cast<uint32_t>(((even >> 14) & 0xFF) | ((even >> 38) & 0xFF00) | ((odd << 2) & 0xFF0000) |
                                 ((odd >> 22) & kOpaque));
}

inline uint64_t mixTexels(uint32_t left, uint32_t right, uint32_t wx) {
    return expand(left) * (128 - wx) + expand(right) * wx;
}

// The texels at columns[k] and the next one, for n columns whose two texels both exist.
HIX_SPAN_KERNEL void gatherTexelPairs(uint32_t* __restrict lefts, uint32_t* __restrict rights,
                                      const uint32_t* __restrict row, const int32_t* __restrict columns,
                                      int n) {
    for (int k = 0; k < n; ++k) {
        lefts[k] = row[columns[k]];
        rights[k] = row[columns[k] + 1];
    }
}

// Horizontally mixes left and right texels into four 16-bit lanes per pixel, lane j from byte j of
// the pixels in memory, with per-lane weights. A plain streaming loop, which vectorises.
HIX_SPAN_KERNEL void mixTexelRows(uint16_t* __restrict out, const uint32_t* __restrict left,
                                  const uint32_t* __restrict right, const uint16_t* __restrict leftWeights,
                                  const uint16_t* __restrict rightWeights, int n) {
    const uint8_t* l = reinterpret_cast<const uint8_t*>(left);
    const uint8_t* r = reinterpret_cast<const uint8_t*>(right);
    for (int j = 0; j < 4 * n; ++j) {
        out[j] = static_cast<uint16_t>(l[j] * leftWeights[j] + r[j] * rightWeights[j]);
    }
}

// Vertically mixes two rows of lanes into the bytes of n pixels, truncating the 14-bit fraction.
// Each lane (at most 255 * 128) is split into its high and low 7 bits so that every product fits
// 16 bits: (128 * hi + lo) >> 14 == (hi + (lo >> 7)) >> 7. The byte loop vectorises.
HIX_SPAN_KERNEL void mixLaneRows(uint32_t* __restrict out, const uint16_t* __restrict top,
                                 const uint16_t* __restrict bottom, uint32_t wy, int n) {
    uint16_t wb = static_cast<uint16_t>(wy);
    uint16_t wt = static_cast<uint16_t>(128 - wy);
    uint8_t* bytes = reinterpret_cast<uint8_t*>(out);
    for (int j = 0; j < 4 * n; ++j) {
        uint16_t hi = static_cast<uint16_t>((top[j] >> 7) * wt + (bottom[j] >> 7) * wb);
        uint16_t lo = static_cast<uint16_t>((top[j] & 127) * wt + (bottom[j] & 127) * wb);
        bytes[j] = static_cast<uint8_t>((hi + (lo >> 7)) >> 7);
    }
}

inline uint32_t weightOf(int64_t position) {
    return static_cast<uint32_t>(position >> 9) & 127;
}

inline int texelOf(int64_t position) {
    return static_cast<int>(position >> kFixedBits);
}

uint32_t texelOrZero(const SourceView& src, int x, int y) {
    return x >= 0 && x < src.width && y >= 0 && y < src.height ? src.at(x, y) : 0;
}

uint32_t bilinearChecked(const SourceView& src, int64_t u, int64_t v) {
    int x = texelOf(u);
    int y = texelOf(v);
    uint32_t wx = weightOf(u);
    uint64_t top = mixTexels(texelOrZero(src, x, y), texelOrZero(src, x + 1, y), wx);
    uint64_t bottom = mixTexels(texelOrZero(src, x, y + 1), texelOrZero(src, x + 1, y + 1), wx);
    return mixRows(top, bottom, weightOf(v));
}

inline void blendScaledRow(uint32_t* __restrict dest, const uint32_t* __restrict source, int n, uint32_t m) {
    int i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        if (classifyBlock(source + i) == BlockKind::Transparent) {
            continue;
        }
        blendScaledBlock(dest + i, source + i, static_cast<uint8_t>(m));
    }
    for (; i < n; ++i) {
        if (source[i] != 0) {
            dest[i] = over(dest[i], scale(source[i], m));
        }
    }
}

inline void blendRow(uint32_t* __restrict dest, const uint32_t* __restrict source, int n) {
    int i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        switch (classifyBlock(source + i)) {
        case BlockKind::Transparent:
            break;
        case BlockKind::Opaque:
            std::memcpy(dest + i, source + i, kBlock * sizeof(uint32_t));
            break;
        case BlockKind::Mixed:
            blendBlock(dest + i, source + i);
            break;
        }
    }
    for (; i < n; ++i) {
        uint32_t s = source[i];
        if (s >= kOpaque) {
            dest[i] = s;
        } else if (s != 0) {
            dest[i] = over(dest[i], s);
        }
    }
}

HIX_SPAN_KERNEL void blendSpan(uint32_t* __restrict dest, const uint32_t* __restrict source, int n,
                               uint32_t m) {
    if (m == 255) {
        blendRow(dest, source, n);
    } else {
        blendScaledRow(dest, source, n, m);
    }
}

// The general transform of n samples, block by block: transparent blocks stay transparent unless
// the transform colours them, opaque ones take the cheaper opaque form and, when they stay opaque,
// go straight to dest, leaving zeros in out. The rest of out is blended afterwards; blocks are
// written with vector stores, so reading them back does not stall.
inline void transformRow(uint32_t* __restrict out, uint32_t* __restrict dest,
                         const uint32_t* __restrict source, int n, const ColorParams& color,
                         const OpaqueTransform& opaque) {
    uint32_t* opaqueTarget = opaque.alphaOut == 255 ? dest : out;
    int i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        BlockKind kind = classifyBlock(source + i);
        if (kind == BlockKind::Opaque) {
            for (int k = 0; k < kBlock; ++k) {
                opaqueTarget[i + k] = opaque.apply(source[i + k]);
            }
            if (opaqueTarget == out) {
                continue;
            }
        } else if (kind == BlockKind::Mixed || color.coloursTransparent) {
            for (int k = 0; k < kBlock; ++k) {
                out[i + k] = transformPixel(source[i + k], color);
            }
            continue;
        }
        std::fill_n(out + i, kBlock, 0);
    }
    for (; i < n; ++i) {
        out[i] = transformPixel(source[i], color);
    }
}

// Colours and blends a width x height block of samples into dest (strides in pixels), a row at a
// time through buffer (width pixels).
HIX_SPAN_KERNEL void blendTransformed(uint32_t* dest, ptrdiff_t destStride, const uint32_t* source,
                                      ptrdiff_t sourceStride, int width, int height, const ColorParams& color,
                                      uint32_t* buffer) {
    OpaqueTransform opaque(color);
    for (int y = 0; y < height; ++y, dest += destStride, source += sourceStride) {
        transformRow(buffer, dest, source, width, color, opaque);
        blendRow(dest, buffer, width);
    }
}

// Colours and blends n samples into dest. opaqueSamples promises every sample has alpha 255.
void finishSpan(uint32_t* dest, const uint32_t* samples, int n, const ColorParams& color,
                bool opaqueSamples) {
    switch (color.kind) {
    case ColorParams::Kind::Identity:
        if (opaqueSamples) {
            std::memcpy(dest, samples, static_cast<size_t>(n) * sizeof(uint32_t));
        } else {
            blendSpan(dest, samples, n, 255);
        }
        break;
    case ColorParams::Kind::AlphaScale:
        blendSpan(dest, samples, n, color.alphaScale);
        break;
    case ColorParams::Kind::General: {
        std::vector<uint32_t>& transformed = scratch().transformed;
        transformed.resize(static_cast<size_t>(n));
        blendTransformed(dest, 0, samples, 0, n, 1, color, transformed.data());
        break;
    }
    }
}

// Whole-texel offsets with unit scale: rows of the source blend straight into the destination.
void drawTranslated(Bitmap& dest, const DrawSetup& s) {
    const SourceView& src = s.source;
    const IntRect& a = s.area;
    int dx = texelOf(s.u0);
    int dy = texelOf(s.v0);
    auto [t0, t1] = solveSpan(s.u0, kFixedOne, 0, src.width * kFixedOne - 1, a.x, a.x + a.width);
    auto [q0, q1] = solveSpan(s.v0, kFixedOne, 0, src.height * kFixedOne - 1, a.y, a.y + a.height);
    if (!s.color.coloursTransparent) {
        if (t0 >= t1 || q0 >= q1) {
            return;
        }
        uint32_t* to = dest.row(q0) + t0;
        const uint32_t* from = src.row(q0 + dy) + (t0 + dx);
        int width = t1 - t0;
        if (s.color.kind == ColorParams::Kind::General) {
            std::vector<uint32_t>& transformed = scratch().transformed;
            transformed.resize(static_cast<size_t>(width));
            blendTransformed(to, dest.width(), from, src.stride, width, q1 - q0, s.color, transformed.data());
        } else if (src.opaque && s.color.kind == ColorParams::Kind::Identity) {
            for (int y = q0; y < q1; ++y, to += dest.width(), from += src.stride) {
                std::memcpy(to, from, static_cast<size_t>(width) * sizeof(uint32_t));
            }
        } else {
            blendRect(to, dest.width(), from, src.stride, width, q1 - q0,
                      s.color.kind == ColorParams::Kind::AlphaScale ? s.color.alphaScale : 255);
        }
        return;
    }
    // The transform makes transparent texels visible: the covered pixels beyond the texels (the
    // smoothed half-pixel border) are drawn as transparent samples.
    auto [c0, c1] = solveSpan(s.u0, kFixedOne, s.uMin, s.uMax, a.x, a.x + a.width);
    auto [r0, r1] = solveSpan(s.v0, kFixedOne, s.vMin, s.vMax, a.y, a.y + a.height);
    std::vector<uint32_t>& samples = scratch().samples;
    samples.assign(static_cast<size_t>(std::max(0, c1 - c0)), 0);
    for (int y = r0; y < r1; ++y) {
        std::fill(samples.begin(), samples.end(), 0);
        if (y >= q0 && y < q1 && t0 < t1) {
            std::memcpy(samples.data() + (t0 - c0), src.row(y + dy) + (t0 + dx),
                        static_cast<size_t>(t1 - t0) * sizeof(uint32_t));
        }
        finishSpan(dest.row(y) + c0, samples.data(), c1 - c0, s.color, false);
    }
}

// Axis-aligned scale (and flips): the texel column and weight of each destination column are
// shared by all rows, and each source row is weighted horizontally once, however many
// destination rows use it.
class ScaledDraw {
public:
    ScaledDraw(Bitmap& dest, const DrawSetup& s) : mDest(dest), mS(s), mSrc(s.source), mScratch(scratch()) {}

    void run() {
        const IntRect& a = mS.area;
        std::tie(mC0, mC1) = solveSpan(mS.u0, mS.dux, mS.uMin, mS.uMax, a.x, a.x + a.width);
        auto [r0, r1] = solveSpan(mS.v0, mS.dvy, mS.vMin, mS.vMax, a.y, a.y + a.height);
        if (mC0 >= mC1 || r0 >= r1) {
            return;
        }
        mN = mC1 - mC0;
        size_t n = static_cast<size_t>(mN);
        mScratch.samples.resize(n);
        mScratch.columns.resize(n);
        for (int k = 0; k < mN; ++k) {
            mScratch.columns[static_cast<size_t>(k)] = texelOf(mS.u0 + mS.dux * (mC0 + k));
        }
        if (!mS.smooth) {
            runNearest(r0, r1);
        } else {
            runBilinear(r0, r1);
        }
    }

private:
    void runNearest(int r0, int r1) {
        const int32_t* columns = mScratch.columns.data();
        uint32_t* samples = mScratch.samples.data();
        for (int y = r0; y < r1; ++y) {
            const uint32_t* srow = mSrc.row(texelOf(mS.v0 + mS.dvy * y));
            for (int k = 0; k < mN; ++k) {
                samples[k] = srow[columns[k]];
            }
            finishSpan(mDest.row(y) + mC0, samples, mN, mS.color, mSrc.opaque);
        }
    }

    void runBilinear(int r0, int r1) {
        auto [i0, i1] = solveSpan(mS.u0, mS.dux, 0, (mSrc.width - 1) * kFixedOne - 1, mC0, mC1);
        mInner0 = i0 - mC0;
        mInner1 = std::max(i0, i1) - mC0;
        size_t lanes = 4 * static_cast<size_t>(mN);
        mScratch.rows[0].resize(lanes);
        mScratch.rows[1].resize(lanes);
        mScratch.zeroRow.assign(lanes, 0);
        mScratch.lefts.resize(static_cast<size_t>(mN));
        mScratch.rights.resize(static_cast<size_t>(mN));
        mScratch.leftWeights.resize(lanes);
        mScratch.rightWeights.resize(lanes);
        for (int k = 0; k < mN; ++k) {
            uint16_t right = static_cast<uint16_t>(weightOf(mS.u0 + mS.dux * (mC0 + k)));
            std::fill_n(mScratch.leftWeights.data() + 4 * k, 4, static_cast<uint16_t>(128 - right));
            std::fill_n(mScratch.rightWeights.data() + 4 * k, 4, right);
        }
        mTags[0] = mTags[1] = -1;
        uint32_t* samples = mScratch.samples.data();
        for (int y = r0; y < r1; ++y) {
            int64_t v = mS.v0 + mS.dvy * y;
            int ty = texelOf(v);
            uint32_t wy = weightOf(v);
            const uint16_t* top = weightedRow(ty, ty + 1);
            const uint16_t* bottom = wy == 0 ? top : weightedRow(ty + 1, ty);
            mixLaneRows(samples, top, bottom, wy, mN);
            finishSpan(mDest.row(y) + mC0, samples, mN, mS.color, false);
        }
    }

    // The horizontally weighted source row y, computed into the slot not holding row keep.
    const uint16_t* weightedRow(int y, int keep) {
        if (y < 0 || y >= mSrc.height) {
            return mScratch.zeroRow.data();
        }
        for (int slot = 0; slot < 2; ++slot) {
            if (mTags[slot] == y) {
                return mScratch.rows[slot].data();
            }
        }
        int slot = mTags[0] == keep ? 1 : 0;
        mTags[slot] = y;
        uint16_t* out = mScratch.rows[slot].data();
        const uint32_t* srow = mSrc.row(y);
        const int32_t* columns = mScratch.columns.data();
        uint32_t* lefts = mScratch.lefts.data();
        uint32_t* rights = mScratch.rights.data();
        auto checked = [&](int k) {
            int x = columns[k];
            lefts[k] = x >= 0 ? srow[x] : 0;
            rights[k] = x + 1 < mSrc.width ? srow[x + 1] : 0;
        };
        for (int k = 0; k < mInner0; ++k) {
            checked(k);
        }
        gatherTexelPairs(lefts + mInner0, rights + mInner0, srow, columns + mInner0, mInner1 - mInner0);
        for (int k = mInner1; k < mN; ++k) {
            checked(k);
        }
        mixTexelRows(out, lefts, rights, mScratch.leftWeights.data(), mScratch.rightWeights.data(), mN);
        return out;
    }

    Bitmap& mDest;
    const DrawSetup& mS;
    const SourceView& mSrc;
    Scratch& mScratch;
    int mC0 = 0;
    int mC1 = 0;
    int mN = 0;
    int mInner0 = 0;
    int mInner1 = 0;
    int mTags[2] = {-1, -1};
};

// Rotation, shear, any affine map: per row, the run of covered pixels, inside it the run whose
// whole footprint lies in the source (sampled without bounds checks).
void drawAffine(Bitmap& dest, const DrawSetup& s) {
    const SourceView& src = s.source;
    const IntRect& a = s.area;
    int64_t innerUMax = s.smooth ? (src.width - 1) * kFixedOne - 1 : s.uMax;
    int64_t innerVMax = s.smooth ? (src.height - 1) * kFixedOne - 1 : s.vMax;
    std::vector<uint32_t>& buffer = scratch().samples;
    buffer.resize(static_cast<size_t>(a.width));
    for (int y = a.y; y < a.y + a.height; ++y) {
        int64_t ub = s.u0 + s.duy * y;
        int64_t vb = s.v0 + s.dvy * y;
        auto [u0, u1] = solveSpan(ub, s.dux, s.uMin, s.uMax, a.x, a.x + a.width);
        auto [c0, c1] = solveSpan(vb, s.dvx, s.vMin, s.vMax, u0, u1);
        if (c0 >= c1) {
            continue;
        }
        auto [w0, w1] = solveSpan(ub, s.dux, 0, innerUMax, c0, c1);
        auto [i0, i1] = solveSpan(vb, s.dvx, 0, innerVMax, w0, w1);
        i1 = std::max(i0, i1);
        uint32_t* samples = buffer.data() - c0;
        for (int x = c0; x < i0; ++x) {
            samples[x] = bilinearChecked(src, ub + s.dux * x, vb + s.dvx * x);
        }
        int64_t u = ub + s.dux * i0;
        int64_t v = vb + s.dvx * i0;
        if (s.smooth) {
            for (int x = i0; x < i1; ++x, u += s.dux, v += s.dvx) {
                const uint32_t* p = src.row(texelOf(v)) + texelOf(u);
                uint32_t wx = weightOf(u);
                uint64_t top = mixTexels(p[0], p[1], wx);
                uint64_t bottom = mixTexels(p[src.stride], p[src.stride + 1], wx);
                samples[x] = mixRows(top, bottom, weightOf(v));
            }
        } else {
            for (int x = i0; x < i1; ++x, u += s.dux, v += s.dvx) {
                samples[x] = src.at(texelOf(u), texelOf(v));
            }
        }
        for (int x = i1; x < c1; ++x) {
            samples[x] = bilinearChecked(src, ub + s.dux * x, vb + s.dvx * x);
        }
        finishSpan(dest.row(y) + c0, samples + c0, c1 - c0, s.color, src.opaque && !s.smooth);
    }
}

} // namespace

HIX_SPAN_KERNEL void blendRect(uint32_t* dest, ptrdiff_t destStride, const uint32_t* source,
                               ptrdiff_t sourceStride, int width, int height, uint32_t alphaScale) {
    for (int y = 0; y < height; ++y, dest += destStride, source += sourceStride) {
        if (alphaScale == 255) {
            blendRow(dest, source, width);
        } else {
            blendScaledRow(dest, source, width, alphaScale);
        }
    }
}

HIX_SPAN_KERNEL void transformSpan(uint32_t* out, const uint32_t* in, int n, const ColorParams& transform) {
    for (int i = 0; i < n; ++i) {
        out[i] = transformPixel(in[i], transform);
    }
}

void drawFast(Bitmap& dest, const DrawSetup& s) {
    bool axisAligned = s.duy == 0 && s.dvx == 0;
    bool unitScale = axisAligned && s.dux == kFixedOne && s.dvy == kFixedOne;
    bool wholeTexels = !s.smooth || (weightOf(s.u0) == 0 && weightOf(s.v0) == 0);
    if (unitScale && wholeTexels) {
        drawTranslated(dest, s);
    } else if (axisAligned) {
        ScaledDraw(dest, s).run();
    } else {
        drawAffine(dest, s);
    }
}

} // namespace platform::raster
