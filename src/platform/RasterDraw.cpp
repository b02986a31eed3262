#include "platform/RasterDraw.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

// The span kernels are plain loops the compiler vectorises. On x86-64 Linux, GCC also builds them
// for AVX2 and picks that build at load time where the processor has it; elsewhere (the web
// build included) they compile once, for the baseline.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define HIX_SPAN_KERNEL __attribute__((target_clones("avx2", "default")))
#else
#define HIX_SPAN_KERNEL
#endif
// On the helpers a kernel calls, lambdas included: the kernel's AVX2 build reaches them only when
// they are inlined into it.
#define HIX_INLINE __attribute__((always_inline))

namespace platform::raster {

namespace {

constexpr uint32_t kPairMask = 0x00FF00FF;
// Blocks of this many pixels are skipped when transparent and copied when opaque; the blend inside
// a block vectorises. WebAssembly's vectors are half as wide as AVX2's: there a block of four fills
// one, and the engine keeps a block's values in registers (a test builds that width natively too).
#if defined(__wasm__) || defined(HIX_RASTER_NARROW_BLOCKS)
constexpr int kBlock = 4;
#else
constexpr int kBlock = 8;
#endif

// Rows of a rectangle are asked of the memory this many rows before they are worked on: a sprite's
// picture is mostly not in the cache, and its rows are short.
constexpr int kRowsAhead = 2;

// Asks for the cache lines of n pixels from row on; a hint, which may point past a bitmap.
HIX_INLINE inline void prefetchRow(const uint32_t* row, int n) {
#if defined(__wasm__)
    // WebAssembly has no prefetch, and the loop would stay behind empty.
    static_cast<void>(row);
    static_cast<void>(n);
#else
    for (int i = 0; i < n; i += 16) {
        __builtin_prefetch(row + i);
    }
    __builtin_prefetch(row + (n - 1));
#endif
}

// Buffers reused across draws; the rasteriser runs on one thread.
struct Scratch {
    std::vector<uint32_t> samples;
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

enum class BlockKind { Transparent, Opaque, Mixed };

// Whole 64-bit words make the test cheap enough to run on every block; WebAssembly tests the
// block as one vector, the load shared with the blend's.
HIX_INLINE inline BlockKind classifyBlock(const uint32_t* source) {
#if defined(__wasm_simd128__)
    static_assert(kBlock == 4);
    v128_t pixels = wasm_v128_load(source);
    const v128_t opaque = wasm_u32x4_const_splat(0xFF000000);
    return !wasm_v128_any_true(pixels)                          ? BlockKind::Transparent
           : wasm_i32x4_all_true(wasm_u32x4_ge(pixels, opaque)) ? BlockKind::Opaque
                                                                : BlockKind::Mixed;
#else
    // Loaded one by one: through an array the compiler goes by way of the stack.
    uint64_t w0;
    uint64_t w1;
    std::memcpy(&w0, source, sizeof(w0));
    std::memcpy(&w1, source + 2, sizeof(w1));
    uint64_t any = w0 | w1;
    uint64_t all = w0 & w1;
    if constexpr (kBlock == 8) {
        uint64_t w2;
        uint64_t w3;
        std::memcpy(&w2, source + 4, sizeof(w2));
        std::memcpy(&w3, source + 6, sizeof(w3));
        any |= w2 | w3;
        all &= w2 & w3;
    }
    constexpr uint64_t kAlphas = 0xFF000000FF000000;
    return any == 0                     ? BlockKind::Transparent
           : (all & kAlphas) == kAlphas ? BlockKind::Opaque
                                        : BlockKind::Mixed;
#endif
}

// The block kernels work on a block as kBlock 32-bit pixels, as twice as many 16-bit lanes holding
// one channel each (the even channels, blue and red, then the odd ones, green and alpha, shifted
// down) and as four times as many bytes, in the compiler's vector types, so that every step stays
// within a vector lane: no widening or narrowing across halves. Every channel is treated alike, so
// which lane holds which channel does not matter. x * y / 255 rounded is (t + (t >> 8)) >> 8 with
// t = x * y + 128, which equals (t * 257) >> 16 and stays within 16 bits.
using Pixels = uint32_t __attribute__((vector_size(kBlock * 4)));
using Lanes = uint16_t __attribute__((vector_size(kBlock * 4)));
using Bytes = uint8_t __attribute__((vector_size(kBlock * 4)));
using Ints = int32_t __attribute__((vector_size(kBlock * 4)));
using Floats = float __attribute__((vector_size(kBlock * 4)));

// channels * factor / 255 rounded in each 16-bit lane. The vectors pass by pointer: the default
// build has no AVX, and vector values crossing a call would change the calling convention.
HIX_INLINE inline void scaleLanes(Pixels* out, const Pixels* channels, const Pixels* factor) {
    Lanes t = reinterpret_cast<Lanes>(*channels) * reinterpret_cast<Lanes>(*factor) + 128;
    *out = reinterpret_cast<Pixels>((t + (t >> 8)) >> 8);
}

// dest = s + dest * factor / 255 per channel, every byte added apart (wrapping as a byte does); the
// factor, 255 less the alpha, stands in both 16-bit halves of each pixel.
HIX_INLINE inline void blendLanes(uint32_t* __restrict dest, const Pixels* s, const Pixels* factor) {
    Pixels d;
    std::memcpy(&d, dest, sizeof(d));
    Pixels even = d & kPairMask;
    Pixels odd = (d >> 8) & kPairMask;
    scaleLanes(&even, &even, factor);
    scaleLanes(&odd, &odd, factor);
    Bytes out = reinterpret_cast<Bytes>(*s) + reinterpret_cast<Bytes>(even | (odd << 8));
    std::memcpy(dest, &out, sizeof(out));
}

// dest = s over dest for a block.
HIX_INLINE inline void blendPixels(uint32_t* __restrict dest, const Pixels* s) {
    Pixels factor = 255 - (*s >> 24);
    factor |= factor << 16;
    blendLanes(dest, s, &factor);
}

HIX_INLINE inline void blendBlock(uint32_t* __restrict dest, const uint32_t* __restrict source) {
    Pixels s;
    std::memcpy(&s, source, sizeof(s));
    blendPixels(dest, &s);
}

// blendBlock of the source scaled by m / 255, in one pass.
HIX_INLINE inline void blendScaledBlock(uint32_t* __restrict dest, const uint32_t* __restrict source,
                                        uint8_t m) {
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

// How much of the colour transform's arithmetic a transform needs. Without offsets the additions
// of +0 change no result, and are left out. Without offsets and with an alpha multiplier of 1 the
// alpha stays (a * 1 clamped is a, exactly), f = alpha / a is exactly 1 where a > 0, and where
// a == 0 every channel is clamped to 0 whatever it is: each channel is c * mult rounded, clamped
// to 0..a, the same bits with no division.
enum class TintForm { Full, NoOffsets, ColoursOnly };

// A colour transform's numbers, each in every lane of a vector.
struct TintLanes {
    Floats mult[4];
    Floats offset[4];
    TintForm form = TintForm::ColoursOnly;
    bool coloursTransparent = false;

    explicit TintLanes(const ColorParams& t) : coloursTransparent(t.coloursTransparent) {
        bool offsets = false;
        for (int k = 0; k < 4; ++k) {
            mult[k] = Floats{} + t.mult[k];
            offset[k] = Floats{} + t.offset[k];
            offsets = offsets || t.offset[k] != 0;
        }
        form = offsets ? TintForm::Full : t.mult[3] != 1 ? TintForm::NoOffsets : TintForm::ColoursOnly;
    }
};

// clampChannel in every lane.
HIX_INLINE inline void clampLanes(Floats* v) {
    Ints magnitude = reinterpret_cast<Ints>(*v) & 0x7FFFFFFF;
    Ints below = reinterpret_cast<Ints>(*v - 255.0f) & 0x7FFFFFFF;
    *v = 0.5f * (reinterpret_cast<Floats>(magnitude) - reinterpret_cast<Floats>(below) + 255.0f);
}

// transformPixel of each pixel of a block: the same float operations in the same order, lane by
// lane, so the same bits; Form leaves out what the transform does not need (TintForm).
template <TintForm Form>
HIX_INLINE inline void transformLanes(Pixels* out, const Pixels* in, const TintLanes* t) {
    constexpr bool kOffsets = Form == TintForm::Full;
    Ints a = reinterpret_cast<Ints>(*in >> 24);
    Ints alphaOut = a;
    Floats alpha{};
    Floats f{};
    if constexpr (Form != TintForm::ColoursOnly) {
        alpha = __builtin_convertvector(a, Floats) * t->mult[3];
        if constexpr (kOffsets) {
            alpha += t->offset[3];
        }
        clampLanes(&alpha);
        alphaOut = __builtin_convertvector(alpha + 0.5f, Ints);
        Ints divisor = a > 1 ? a : 1;
        f = alpha / __builtin_convertvector(divisor, Floats);
    }
    Pixels result = reinterpret_cast<Pixels>(alphaOut) << 24;
    for (int k = 0; k < 3; ++k) {
        Floats c = __builtin_convertvector(reinterpret_cast<Ints>((*in >> (8 * k)) & 0xFF), Floats);
        Floats value = Form == TintForm::ColoursOnly ? c * t->mult[k] : c * (t->mult[k] * f);
        if constexpr (kOffsets) {
            value += t->offset[k] * (alpha / 255.0f);
        }
        Ints v = __builtin_convertvector(value + 0.5f, Ints);
        // Selections the compilers make lane-wise maximum and minimum instructions of.
        v = v > 0 ? v : 0;
        v = v < alphaOut ? v : alphaOut;
        result |= reinterpret_cast<Pixels>(v) << (8 * k);
    }
    *out = result;
}

// Copies n < kBlock pixels in pieces of fixed size, which compile to plain moves (a loop would
// become a call to memcpy).
HIX_INLINE inline void copyShort(uint32_t* __restrict to, const uint32_t* __restrict from, int n) {
    if (n & 4) {
        std::memcpy(to, from, 4 * sizeof(uint32_t));
        to += 4;
        from += 4;
    }
    if (n & 2) {
        std::memcpy(to, from, 2 * sizeof(uint32_t));
        to += 2;
        from += 2;
    }
    if (n & 1) {
        *to = *from;
    }
}

// Runs kernel(dest, source) on n < kBlock pixels as a whole block: the source padded with
// transparent pixels, the padding's results dropped.
template <class Kernel>
HIX_INLINE inline void paddedBlock(uint32_t* __restrict dest, const uint32_t* __restrict source, int n,
                                   const Kernel& kernel) {
    uint32_t d[kBlock] = {};
    uint32_t s[kBlock] = {};
    copyShort(d, dest, n);
    copyShort(s, source, n);
    kernel(d, s);
    copyShort(dest, d, n);
}

// Runs kernel(dest, source), which changes each pixel of a block by its own source and destination
// pixels alone, over a row of n pixels. A row of a block or more that does not divide into blocks
// ends with a block overlapping the one before it, worked out from the pixels as they were before
// the row (so that no pixel is blended twice) and stored last; a shorter row is one padded block.
// source may be dest.
template <class Kernel>
HIX_INLINE inline void forBlocks(uint32_t* dest, const uint32_t* source, int n, const Kernel& kernel) {
    if (n < kBlock) {
        if (n > 0) {
            paddedBlock(dest, source, n, kernel);
        }
        return;
    }
    const int whole = n & ~(kBlock - 1);
    uint32_t lastDest[kBlock];
    uint32_t lastSource[kBlock];
    if (whole < n) {
        std::memcpy(lastDest, dest + (n - kBlock), sizeof(lastDest));
        std::memcpy(lastSource, source + (n - kBlock), sizeof(lastSource));
    }
    for (int i = 0; i < whole; i += kBlock) {
        kernel(dest + i, source + i);
    }
    if (whole < n) {
        kernel(lastDest, lastSource);
        std::memcpy(dest + (n - kBlock), lastDest, sizeof(lastDest));
    }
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

HIX_INLINE inline uint32_t weightOf(int64_t position) {
    return static_cast<uint32_t>(position >> 9) & 127;
}

HIX_INLINE inline int texelOf(int64_t position) {
    return static_cast<int>(position >> kFixedBits);
}

HIX_INLINE inline uint32_t texelOrZero(const SourceView& src, int x, int y) {
    return x >= 0 && x < src.width && y >= 0 && y < src.height ? src.at(x, y) : 0;
}

// The four texels and the low 32 bits of the source positions (which hold the weights) of the
// bilinear footprints of a block of pixels, lane by lane.
struct Footprints {
    Pixels topLeft;
    Pixels topRight;
    Pixels bottomLeft;
    Pixels bottomRight;
    Pixels across;
    Pixels down;
};

// Bilinear samples of a block from its footprints: each channel weighed horizontally in 16-bit
// lanes, then vertically with the 14-bit sum split as in mixLaneRows, so that the result is the
// exact weighted sum, truncated. The weights of the right column and the lower row (0..127) are
// bits 9 to 15 of the positions; they stand in both 16-bit halves of a lane.
HIX_INLINE inline void mixBlock(Pixels* out, const Footprints& f) {
    Pixels wx = (f.across >> 9) & 127;
    Pixels wy = (f.down >> 9) & 127;
    wx |= wx << 16;
    wy |= wy << 16;
    Lanes w = reinterpret_cast<Lanes>(wx);
    Lanes iw = 128 - w;
    Lanes h = reinterpret_cast<Lanes>(wy);
    Lanes ih = 128 - h;
    Pixels result{};
    for (int shift = 0; shift < 16; shift += 8) {
        Lanes top = reinterpret_cast<Lanes>((f.topLeft >> shift) & kPairMask) * iw +
                    reinterpret_cast<Lanes>((f.topRight >> shift) & kPairMask) * w;
        Lanes bottom = reinterpret_cast<Lanes>((f.bottomLeft >> shift) & kPairMask) * iw +
                       reinterpret_cast<Lanes>((f.bottomRight >> shift) & kPairMask) * w;
        Lanes hi = (top >> 7) * ih + (bottom >> 7) * h;
        Lanes lo = (top & 127) * ih + (bottom & 127) * h;
        result |= reinterpret_cast<Pixels>((hi + (lo >> 7)) >> 7) << shift;
    }
    *out = result;
}

// The four texels of one pixel's footprint.
struct Quad {
    uint32_t topLeft;
    uint32_t topRight;
    uint32_t bottomLeft;
    uint32_t bottomRight;
};

// The footprint of pixel x + K of a row whose source position at pixel x is (u, v), stepping
// (du, dv) per pixel. A footprint outside [inner0, inner1) may reach beyond the source, where
// texels are transparent; a pixel at or past `end` gets transparent texels.
template <int K>
HIX_INLINE inline void gatherChecked(Quad* q, const SourceView& src, int64_t u, int64_t v, int64_t du,
                                     int64_t dv, int x, int inner0, int inner1, int end) {
    x += K;
    if (x >= end) {
        q[K] = {};
        return;
    }
    u += du * K;
    v += dv * K;
    int tx = texelOf(u);
    int ty = texelOf(v);
    if (x >= inner0 && x < inner1) {
        const uint32_t* p = src.row(ty) + tx;
        q[K] = {p[0], p[1], p[src.stride], p[src.stride + 1]};
    } else {
        q[K] = {texelOrZero(src, tx, ty), texelOrZero(src, tx + 1, ty), texelOrZero(src, tx, ty + 1),
                texelOrZero(src, tx + 1, ty + 1)};
    }
}

// The texel pairs row[at[k]], row[at[k] + 1] of a block of four, parted into the left texels and
// the right ones.
template <class Block>
HIX_INLINE inline void gatherPairs(Block* left, Block* right, const uint32_t* row, const uint32_t* at) {
    static_assert(sizeof(Block) == 4 * sizeof(uint32_t));
    using Pairs = uint64_t __attribute__((vector_size(16)));
    uint64_t q[4];
    for (int k = 0; k < 4; ++k) {
        std::memcpy(&q[k], row + at[k], sizeof(q[k]));
    }
    Block first = reinterpret_cast<Block>(Pairs{q[0], q[1]});
    Block second = reinterpret_cast<Block>(Pairs{q[2], q[3]});
    *left = __builtin_shufflevector(first, second, 0, 2, 4, 6);
    *right = __builtin_shufflevector(first, second, 1, 3, 5, 7);
}

// The footprints of a block from pixel x on, its texels put together into vectors lane by lane:
// written whole and read back as vectors, each read would wait for the writes. A block wholly in
// [inner0, inner1) is read without checks. The positions' low bits come from steps, K * (du, dv)
// in lane K.
template <int... K>
HIX_INLINE inline void gatherLanes(Footprints* f, const SourceView& src, int64_t u, int64_t v, int64_t du,
                                   int64_t dv, const Pixels* acrossSteps, const Pixels* downSteps, int x,
                                   int inner0, int inner1, int end, std::integer_sequence<int, K...>) {
    f->across = static_cast<uint32_t>(u) + *acrossSteps;
    f->down = static_cast<uint32_t>(v) + *downSteps;
    if (x >= inner0 && x + kBlock <= inner1 && x + kBlock <= end) {
        // Inside the source a position is below 2^31, so its 32 bits give the texel; the texels'
        // indexes are reckoned in the lanes too, and the texels go straight into the lanes.
        Pixels index =
            (f->down >> kFixedBits) * static_cast<uint32_t>(src.stride) + (f->across >> kFixedBits);
        uint32_t at[kBlock];
        std::memcpy(at, &index, sizeof(at));
        const uint32_t* top = src.pixels;
        const uint32_t* bottom = top + src.stride;
        if constexpr (sizeof...(K) == 4) {
            // A footprint's two texels of a row are one 64-bit load; the pairs of the block are then
            // parted into left and right lanes. Where vectors are 4 lanes wide (the web build), this
            // halves the loads and drops most lane insertions.
            gatherPairs(&f->topLeft, &f->topRight, top, at);
            gatherPairs(&f->bottomLeft, &f->bottomRight, bottom, at);
        } else {
            // Four bases and one index per lane, which the loads take as they are.
            f->topLeft = Pixels{top[at[K]]...};
            f->topRight = Pixels{(top + 1)[at[K]]...};
            f->bottomLeft = Pixels{bottom[at[K]]...};
            f->bottomRight = Pixels{(bottom + 1)[at[K]]...};
        }
    } else {
        Quad q[kBlock];
        (gatherChecked<K>(q, src, u, v, du, dv, x, inner0, inner1, end), ...);
        f->topLeft = Pixels{q[K].topLeft...};
        f->topRight = Pixels{q[K].topRight...};
        f->bottomLeft = Pixels{q[K].bottomLeft...};
        f->bottomRight = Pixels{q[K].bottomRight...};
    }
}

// The block kernels of the blends, each changing a block of dest by a block of source samples:
// source over dest; the source scaled by m / 255 first; the colour transform of the source.
struct BlendBlock {
    HIX_INLINE void operator()(uint32_t* __restrict d, const uint32_t* __restrict s) const {
        switch (classifyBlock(s)) {
        case BlockKind::Transparent:
            break;
        case BlockKind::Opaque:
            std::memcpy(d, s, kBlock * sizeof(uint32_t));
            break;
        case BlockKind::Mixed:
            blendBlock(d, s);
            break;
        }
    }
};

struct BlendScaledBlock {
    uint32_t m;
    HIX_INLINE void operator()(uint32_t* __restrict d, const uint32_t* __restrict s) const {
        if (classifyBlock(s) != BlockKind::Transparent) {
            blendScaledBlock(d, s, static_cast<uint8_t>(m));
        }
    }
};

// Transparent blocks are skipped unless the transform colours them.
template <TintForm Form>
struct TransformBlendBlock {
    const TintLanes& tint;
    HIX_INLINE void operator()(uint32_t* __restrict d, const uint32_t* __restrict s) const {
        if (tint.coloursTransparent || classifyBlock(s) != BlockKind::Transparent) {
            Pixels p;
            std::memcpy(&p, s, sizeof(p));
            transformLanes<Form>(&p, &p, &tint);
            blendPixels(d, &p);
        }
    }
};

// Runs row(kernel) with the transform blend kernel of the tint's form.
template <class Row>
HIX_INLINE inline void withTintKernel(const TintLanes& tint, const Row& row) {
    switch (tint.form) {
    case TintForm::Full:
        row(TransformBlendBlock<TintForm::Full>{tint});
        break;
    case TintForm::NoOffsets:
        row(TransformBlendBlock<TintForm::NoOffsets>{tint});
        break;
    case TintForm::ColoursOnly:
        row(TransformBlendBlock<TintForm::ColoursOnly>{tint});
        break;
    }
}

// Runs a blend kernel on a row, or a block in place of a row, with the colour that the kernel
// applies: kernel(BlendBlock{}) and so on, chosen once per call.
template <class Row>
HIX_INLINE inline void withBlendKernel(const ColorParams& color, const Row& row) {
    switch (color.kind) {
    case ColorParams::Kind::Identity:
        row(BlendBlock{});
        break;
    case ColorParams::Kind::AlphaScale:
        row(BlendScaledBlock{color.alphaScale});
        break;
    case ColorParams::Kind::General:
        withTintKernel(TintLanes(color), row);
        break;
    }
}

// K in lane K (a value, not a function: vectors never cross a call).
template <class Sequence>
struct LaneNumbers;
template <uint32_t... K>
struct LaneNumbers<std::integer_sequence<uint32_t, K...>> {
    static constexpr Pixels value{K...};
};

// The bilinear samples of pixels [from, to) of a row, the source position of pixel x being
// (ub + du * x, vb + dv * x), the footprints of [inner0, inner1) inside the source, blended into
// dest (the row's pixel `from`) by the block kernel as they are made. As in forBlocks, a row that
// does not divide into blocks ends with a block overlapping the one before it.
template <class Kernel>
HIX_INLINE inline void bilinearRow(uint32_t* dest, const SourceView& src, int64_t ub, int64_t vb, int64_t du,
                                   int64_t dv, int from, int to, int inner0, int inner1,
                                   const Kernel& kernel) {
    // A constant: filled lane by lane, the WebAssembly build made it anew for every row.
    constexpr Pixels lanes = LaneNumbers<std::make_integer_sequence<uint32_t, kBlock>>::value;
    const Pixels acrossSteps = lanes * static_cast<uint32_t>(du);
    const Pixels downSteps = lanes * static_cast<uint32_t>(dv);
    uint32_t samples[kBlock];
    auto sample = [&](int x) HIX_INLINE {
        Footprints f{};
        gatherLanes(&f, src, ub + du * x, vb + dv * x, du, dv, &acrossSteps, &downSteps, x, inner0, inner1,
                    to, std::make_integer_sequence<int, kBlock>{});
        Pixels block;
        mixBlock(&block, f);
        std::memcpy(samples, &block, sizeof(block));
    };
    // One place for the blocks of every kind of row, which keeps the code small: the whole blocks,
    // then a short row's one block or a long row's overlapping last one, worked on in `spare`.
    const int n = to - from;
    const bool shortRow = n < kBlock;
    const int whole = shortRow ? 0 : n & ~(kBlock - 1);
    const bool overlap = !shortRow && whole < n;
    uint32_t spare[kBlock] = {};
    if (shortRow) {
        copyShort(spare, dest, n);
    } else if (overlap) {
        std::memcpy(spare, dest + (n - kBlock), sizeof(spare));
    }
    const int blocks = whole / kBlock + (shortRow || overlap);
    for (int b = 0; b < blocks; ++b) {
        const bool last = b * kBlock >= whole;
        sample(last ? (shortRow ? from : to - kBlock) : from + b * kBlock);
        kernel(last ? spare : dest + b * kBlock, samples);
    }
    if (shortRow) {
        copyShort(dest, spare, n);
    } else if (overlap) {
        std::memcpy(dest + (n - kBlock), spare, sizeof(spare));
    }
}

HIX_INLINE inline void blendScaledRow(uint32_t* __restrict dest, const uint32_t* __restrict source, int n,
                                      uint32_t m) {
    forBlocks(dest, source, n, BlendScaledBlock{m});
}

HIX_INLINE inline void blendRow(uint32_t* __restrict dest, const uint32_t* __restrict source, int n) {
    forBlocks(dest, source, n, BlendBlock{});
}

HIX_SPAN_KERNEL void blendSpan(uint32_t* __restrict dest, const uint32_t* __restrict source, int n,
                               uint32_t m) {
    if (m == 255) {
        blendRow(dest, source, n);
    } else {
        blendScaledRow(dest, source, n, m);
    }
}

// Colours and blends a width x height block of samples into dest (strides in pixels).
HIX_SPAN_KERNEL void blendTransformed(uint32_t* dest, ptrdiff_t destStride, const uint32_t* source,
                                      ptrdiff_t sourceStride, int width, int height,
                                      const ColorParams& color) {
    withTintKernel(TintLanes(color), [&](const auto& kernel) HIX_INLINE {
        for (int y = 0; y < height; ++y, dest += destStride, source += sourceStride) {
            forBlocks(dest, source, width, kernel);
        }
    });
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
    case ColorParams::Kind::General:
        blendTransformed(dest, 0, samples, 0, n, 1, color);
        break;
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
            blendTransformed(to, dest.width(), from, src.stride, width, q1 - q0, s.color);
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

// floor(n / d) for d > 0.
inline int64_t floorDivide(int64_t n, int64_t d) {
    int64_t q = n / d;
    return q - (n % d < 0);
}

// floor(n / d) along the rows of a draw, n growing by a fixed amount per row: carried from row to
// row with additions alone, exactly.
class FloorTrack {
public:
    FloorTrack() = default;
    FloorTrack(int64_t n, int64_t perRow, int64_t d) : mD(d) {
        mQuotient = floorDivide(n, d);
        mRemainder = n - mQuotient * d;
        mQuotientStep = floorDivide(perRow, d);
        mRemainderStep = perRow - mQuotientStep * d;
    }

    int64_t value() const { return mQuotient; }

    void next() {
        mQuotient += mQuotientStep;
        mRemainder += mRemainderStep;
        bool carry = mRemainder >= mD;
        mQuotient += carry;
        mRemainder -= carry ? mD : 0;
    }

private:
    int64_t mD = 1;
    int64_t mQuotient = 0;
    int64_t mRemainder = 0;
    int64_t mQuotientStep = 0;
    int64_t mRemainderStep = 0;
};

// The x with lo <= base + step * x <= hi, row after row, base growing by baseStep per row: as a
// run [first, last) of whole pixels, exact, the ends carried by FloorTrack.
class RowRun {
public:
    RowRun(int64_t base, int64_t baseStep, int64_t step, int64_t lo, int64_t hi)
        : mBase(base), mBaseStep(baseStep), mLo(lo), mHi(hi), mConstant(step == 0) {
        if (mConstant) {
            return;
        }
        // A rising expression enters the run at lo and leaves it past hi; a falling one the other
        // way. first = ceil(enter / step) = -floor(-enter / step); last = floor(leave / step) + 1;
        // with the divisor made positive.
        int64_t d = step > 0 ? step : -step;
        int64_t sign = step > 0 ? 1 : -1;
        int64_t enter = (step > 0 ? lo : hi) - base;
        int64_t leave = (step > 0 ? hi : lo) - base;
        mFirst = FloorTrack(-sign * enter, sign * baseStep, d);
        mLast = FloorTrack(sign * leave, -sign * baseStep, d);
    }

    // The run of the current row within [from, to); empty when first >= last.
    std::pair<int, int> within(int from, int to) const {
        if (mConstant) {
            return mLo <= mBase && mBase <= mHi ? std::pair{from, to} : std::pair{from, from};
        }
        int64_t first = std::clamp<int64_t>(-mFirst.value(), from, to);
        int64_t last = std::clamp<int64_t>(mLast.value() + 1, first, to);
        return {static_cast<int>(first), static_cast<int>(last)};
    }

    void next() {
        mBase += mBaseStep;
        mFirst.next();
        mLast.next();
    }

private:
    int64_t mBase;
    int64_t mBaseStep;
    int64_t mLo;
    int64_t mHi;
    bool mConstant;
    FloorTrack mFirst;
    FloorTrack mLast;
};

// The rows of a rotation, shear, any affine map: per row, the run [c0, c1) of covered pixels and
// inside it the run [i0, i1) whose whole footprint lies in the source (sampled without bounds
// checks); row(y, ub, vb, c0, c1, i0, i1) draws a row whose source position at pixel x is
// (ub + dux * x, vb + dvx * x).
template <class Row>
HIX_INLINE inline void forAffineRows(const DrawSetup& s, const Row& row) {
    const SourceView& src = s.source;
    const IntRect& a = s.area;
    int64_t innerUMax = s.smooth ? (src.width - 1) * kFixedOne - 1 : s.uMax;
    int64_t innerVMax = s.smooth ? (src.height - 1) * kFixedOne - 1 : s.vMax;
    const int64_t ub0 = s.u0 + s.duy * a.y;
    const int64_t vb0 = s.v0 + s.dvy * a.y;
    RowRun coveredU(ub0, s.duy, s.dux, s.uMin, s.uMax);
    RowRun coveredV(vb0, s.dvy, s.dvx, s.vMin, s.vMax);
    RowRun insideU(ub0, s.duy, s.dux, 0, innerUMax);
    RowRun insideV(vb0, s.dvy, s.dvx, 0, innerVMax);
    for (int y = a.y; y < a.y + a.height;
         ++y, coveredU.next(), coveredV.next(), insideU.next(), insideV.next()) {
        auto [u0, u1] = coveredU.within(a.x, a.x + a.width);
        auto [c0, c1] = coveredV.within(u0, u1);
        if (c0 >= c1) {
            continue;
        }
        auto [w0, w1] = insideU.within(c0, c1);
        auto [i0, i1] = insideV.within(w0, w1);
        row(y, s.u0 + s.duy * y, s.v0 + s.dvy * y, c0, c1, i0, std::max(i0, i1));
    }
}

// The smoothed rows of an affine draw, blended by the kernel of its colour transform, chosen and
// set up once for the draw: a particle's rows are a block or two long.
HIX_SPAN_KERNEL void drawBilinearRows(Bitmap& dest, const DrawSetup& s) {
    withBlendKernel(s.color, [&](const auto& kernel) HIX_INLINE {
        forAffineRows(s, [&](int y, int64_t ub, int64_t vb, int c0, int c1, int i0, int i1) HIX_INLINE {
            bilinearRow(dest.row(y) + c0, s.source, ub, vb, s.dux, s.dvx, c0, c1, i0, i1, kernel);
        });
    });
}

void drawAffine(Bitmap& dest, const DrawSetup& s) {
    if (s.smooth) {
        drawBilinearRows(dest, s);
        return;
    }
    const SourceView& src = s.source;
    std::vector<uint32_t>& buffer = scratch().samples;
    buffer.resize(static_cast<size_t>(s.area.width));
    forAffineRows(s, [&](int y, int64_t ub, int64_t vb, int c0, int c1, int, int) {
        // Without smoothing a pixel reads one texel, and the inner run is the whole run.
        uint32_t* samples = buffer.data();
        int64_t u = ub + s.dux * c0;
        int64_t v = vb + s.dvx * c0;
        for (int x = 0; x < c1 - c0; ++x, u += s.dux, v += s.dvx) {
            samples[x] = src.at(texelOf(u), texelOf(v));
        }
        finishSpan(dest.row(y) + c0, samples, c1 - c0, s.color, src.opaque);
    });
}

} // namespace

HIX_SPAN_KERNEL void blendRect(uint32_t* dest, ptrdiff_t destStride, const uint32_t* source,
                               ptrdiff_t sourceStride, int width, int height, uint32_t alphaScale) {
    for (int y = 0; y < height; ++y, dest += destStride, source += sourceStride) {
        prefetchRow(source + kRowsAhead * sourceStride, width);
        prefetchRow(dest + kRowsAhead * destStride, width);
        if (alphaScale == 255) {
            blendRow(dest, source, width);
        } else {
            blendScaledRow(dest, source, width, alphaScale);
        }
    }
}

HIX_SPAN_KERNEL void transformSpan(uint32_t* out, const uint32_t* in, int n, const ColorParams& transform) {
    TintLanes tint(transform);
    // The transform always carries offsets here: an opaque bitmap's alpha is set by one.
    forBlocks(out, in, n, [&tint](uint32_t* to, const uint32_t* from) HIX_INLINE {
        Pixels p;
        std::memcpy(&p, from, sizeof(p));
        transformLanes<TintForm::Full>(&p, &p, &tint);
        std::memcpy(to, &p, sizeof(p));
    });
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
