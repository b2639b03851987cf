// The vector span kernels, written once over a vector type V (read only by
// the files that make each vector form, inside their own unnamed namespace:
// everything here stays private to the form's file, so that code compiled
// for a wider instruction set is never shared with the rest of the program).
//
// V gives W 32-bit lanes and, on 16-bit lanes, the operations below; wide
// forms work on 128-bit quarters or halves side by side, which every
// operation here keeps apart, except Narrow32To16, which puts its results in
// order; AllEq32(a, b) tells whether every 32-bit lane of a equals b's. A
// form with kMaskedParts loads and stores the first n lanes of a vector alone
// (LoadPart32, StorePart32, LoadPart16, StorePart16: the other lanes are read
// as 0 and left unwritten); the others take short spans through a vector of
// scratch lanes.
//
// Every kernel gives exactly the values of the plain one. The channel
// products fit in 16 bits: a byte times a weight of at most 256 is at most
// 65280, and the sums that may pass 65535 are those the formulas keep to
// their low 16 bits anyway.

// Each kernel's loop body is inlined into both its call sites (the last
// vector and the loop): called, it would reload its constants every vector.
#define PLIX_KERNEL __attribute__((flatten))

template <class V> struct VectorKernels {
    typedef typename V::T T;
    static const int W = V::kWidth;

    // ---- Pieces ----

    // A pixel as two 32-bit words of two channels each: blue in the low half
    // and red in the high half (RB), green and alpha (GA). A byte times a
    // weight of at most 256 fits its half, so one 16-bit multiply makes the
    // products of two channels without widening the pixels to 16-bit lanes.
    static inline T RB(T x) { return V::And(x, V::Set32(0x00FF00FF)); }
    static inline T GA(T x) { return V::template Srli16<8>(x); }
    // Each 32-bit lane's value (at most 256) in both its halves.
    static inline T Pairs(T w) { return V::Or(w, V::template Slli32<16>(w)); }
    // The pixel of the high bytes of the halves of RB and GA products.
    static inline T HighBytes(T rb, T ga)
    {
        return V::Or(V::template Srli16<8>(rb), V::And(ga, V::Set32(0xFF00FF00)));
    }

    // (channel x weight) >> 8 for every byte, one weight per pixel (at most 256).
    static inline T Scale(T x, T w)
    {
        const T w2 = Pairs(w);
        return HighBytes(V::Mullo16(RB(x), w2), V::Mullo16(GA(x), w2));
    }

    // Blue, green and red multipliers (at most 256) laid out for RB and GA
    // halves; alpha's is 0.
    struct Multipliers {
        T mRB, mGA;
        Multipliers(uint32_t blue, uint32_t green, uint32_t red) : mRB(V::Set32(blue | red << 16)), mGA(V::Set32(green))
        {}
    };

    // (channel x multiplier) >> 8 for every byte, the same multipliers for every pixel.
    static inline T ScaleBy(T x, const Multipliers& m)
    {
        return HighBytes(V::Mullo16(RB(x), m.mRB), V::Mullo16(GA(x), m.mGA));
    }

    // x / 255 for 16-bit lanes x below 65536 (in a 32-bit lane: the low half,
    // the high half 0): (x x 0x8081) >> 23.
    static inline T Div255(T x, T magic) { return V::template Srli16<7>(V::MulhiU16(x, magic)); }

    // yes where the mask's lanes are set, no where they are clear (every
    // byte of a lane set or clear alike).
    static inline T Select(T mask, T yes, T no) { return V::Select(mask, yes, no); }

    // MixShiftEach with weight w per pixel: blue is ((d x (256 - w)) >> 8) +
    // ((s x w) >> 8), red and green are (d x (256 - w) + s x w) >> 8 (the low
    // bits of their products add up before the shift), and so is the top
    // byte, which the callers set as they need: a weight of 0 gives d whole.
    // No sum passes 65280.
    static inline T MixEach(T d, T s, T w)
    {
        const T w2 = Pairs(w), iw2 = V::Sub32(V::Set32(0x01000100), w2);
        const T dRB = V::Mullo16(RB(d), iw2), sRB = V::Mullo16(RB(s), w2);
        const T dGA = V::Mullo16(GA(d), iw2), sGA = V::Mullo16(GA(s), w2);
        const T blue = V::Add16(V::template Srli16<8>(dRB), V::template Srli16<8>(sRB));
        const T red = V::template Srli16<8>(V::Add16(dRB, sRB));
        return V::Or(Select(V::Set32(0x0000FFFF), blue, red), V::And(V::Add16(dGA, sGA), V::Set32(0xFF00FF00)));
    }

    // The tinted colour (top byte left as is when white: the callers ignore
    // it) and the effective alpha in each 32-bit lane.
    struct SoftTintVec {
        bool mWhite;
        Multipliers mMult; // tint's blue, green, red multipliers
        T mAlpha; // tint's alpha
        T mMagic;

        explicit SoftTintVec(const SoftTint& t)
            : mWhite(t.mWhite),
              mMult(t.mBlue, t.mGreen, t.mRed),
              mAlpha(V::Set32(t.mAlpha)), mMagic(V::Set32(0x8081))
        {}
        inline T Apply(T s, T& ea) const
        {
            T sa = V::template Srli32<24>(s);
            if (mWhite) {
                ea = sa;
                return s;
            }
            ea = Div255(V::Mullo16(sa, mAlpha), mMagic);
            return ScaleBy(s, mMult);
        }
    };

    // The lanes of out not marked in simple (lanes over a translucent
    // destination, which need a division) worked out one by one as
    // f(lane of a, lane of b, lane of c).
    template <class F> static inline T OneByOne(T out, T simple, T a, T b, T c, const F& f)
    {
        if (V::AllSet(simple))
            return out;
        uint32_t outs[W], as[W], bs[W], cs[W], simples[W];
        V::Store(outs, out);
        V::Store(as, a);
        V::Store(bs, b);
        V::Store(cs, c);
        V::Store(simples, simple);
        for (int k = 0; k < W; ++k)
            if (!simples[k])
                outs[k] = f(as[k], bs[k], cs[k]);
        return V::Load(outs);
    }

    // ---- Loops ----
    // Whole vectors; a span of at least one vector ends with the vector of
    // its last W pixels, worked out from their values before the loop and
    // stored after it (its pixels already written are written again with
    // the same values: destination and source never overlap); a shorter span
    // goes through a vector of scratch lanes.

    template <class E> static inline void CopyIn(E* to, const E* from, int count)
    {
        for (int k = 0; k < count; ++k)
            to[k] = from[k];
    }

    // f(destination address, source vector) reads the destination itself,
    // so that it can leave it unread where the source alone decides.
    template <class F> static inline void Span32Reading(uint32_t* d, const uint32_t* s, int count, const F& f)
    {
        if constexpr (V::kMaskedParts) {
            if (count < W) {
                uint32_t td[W];
                V::Store(td, V::LoadPart32(d, count));
                V::StorePart32(d, f(td, V::LoadPart32(s, count)), count);
                return;
            }
        }
        if (count < W) {
            uint32_t td[W] = {}, ts[W] = {};
            CopyIn(td, d, count);
            CopyIn(ts, s, count);
            V::Store(td, f(td, V::Load(ts)));
            CopyIn(d, td, count);
            return;
        }
        const int last = count - W;
        const T tail = f(d + last, V::Load(s + last));
        for (int i = 0; i < last; i += W)
            V::Store(d + i, f(d + i, V::Load(s + i)));
        V::Store(d + last, tail);
    }

    template <class F> static inline void Span32(uint32_t* d, const uint32_t* s, int count, const F& f)
    {
        Span32Reading(d, s, count, [&](const uint32_t* at, T sv) { return f(V::Load(at), sv); });
    }

    template <class F> static inline void Fill32(uint32_t* d, int count, const F& f)
    {
        if constexpr (V::kMaskedParts) {
            if (count < W) {
                V::StorePart32(d, f(V::LoadPart32(d, count)), count);
                return;
            }
        }
        if (count < W) {
            uint32_t td[W] = {};
            CopyIn(td, d, count);
            V::Store(td, f(V::Load(td)));
            CopyIn(d, td, count);
            return;
        }
        const int last = count - W;
        const T tail = f(V::Load(d + last));
        for (int i = 0; i < last; i += W)
            V::Store(d + i, f(V::Load(d + i)));
        V::Store(d + last, tail);
    }

    // 16-bit pixels from 32-bit native values: 2W pixels a step. f gets the
    // destination pixels, the values' low 16 bits and their alphas (16-bit lanes).
    template <class F> static inline T Step16(T dv, T n0, T n1, const F& f)
    {
        T low = V::Narrow32To16(n0, n1);
        T alpha = V::Narrow32To16(V::template Srli32<24>(n0), V::template Srli32<24>(n1));
        return f(dv, low, alpha);
    }

    template <class F> static inline T Step16(const uint16_t* d, const uint32_t* n, const F& f)
    {
        return Step16(V::Load(d), V::Load(n), V::Load(n + W), f);
    }

    template <class F> static inline void Span16(uint16_t* d, const uint32_t* n, int count, const F& f)
    {
        if constexpr (V::kMaskedParts) {
            if (count < 2 * W) {
                const T n0 = V::LoadPart32(n, count < W ? count : W);
                const T n1 = V::LoadPart32(n + W, count > W ? count - W : 0);
                V::StorePart16(d, Step16(V::LoadPart16(d, count), n0, n1, f), count);
                return;
            }
        }
        if (count < 2 * W) {
            uint16_t td[2 * W] = {};
            uint32_t tn[2 * W] = {};
            CopyIn(td, d, count);
            CopyIn(tn, n, count);
            V::Store(td, Step16(td, tn, f));
            CopyIn(d, td, count);
            return;
        }
        const int last = count - 2 * W;
        const T tail = Step16(d + last, n + last, f);
        for (int i = 0; i < last; i += 2 * W)
            V::Store(d + i, Step16(d + i, n + i, f));
        V::Store(d + last, tail);
    }

    // ---- Where a kernel draws: one span, or the span of each row of a rectangle ----
    // Each(f) runs a kernel's vector body over every span; Reading(f) a body
    // that reads the destination itself (32-bit destinations).

    struct OneSpan32 {
        uint32_t* mDest;
        const uint32_t* mSource;
        int mCount;
        template <class F> void Reading(const F& f) const { Span32Reading(mDest, mSource, mCount, f); }
        template <class F> void Each(const F& f) const { Span32(mDest, mSource, mCount, f); }
    };

    struct OneSpan16 {
        uint16_t* mDest;
        const uint32_t* mSource;
        int mCount;
        template <class F> void Each(const F& f) const { Span16(mDest, mSource, mCount, f); }
    };

    // Asks for the cache line at p. Written as an instruction the compiler
    // must keep: loops of nothing but prefetch hints are otherwise removed.
    static inline void Prefetch(const void* p)
    {
        __asm__ __volatile__("prefetcht0 %0" : : "m"(*static_cast<const char*>(p)));
    }

    // Rows lie a whole pitch apart, which the processor does not foresee:
    // the destination span of the row kAhead rows on is asked for while this
    // one is drawn (at the first row, those of the rows before it too), so
    // that blending does not stall on each row's first read.
    template <class D> struct RowSpans {
        static const int kAhead = 4;
        const Rows& mRows;

        void PrefetchRow(int row) const
        {
            const RowSpan span = mRows.mSpans[row];
            if (span.mEnd <= span.mFirst)
                return;
            const char* start = static_cast<const char*>(mRows.mDest) + row * mRows.mDestPitch +
                                static_cast<ptrdiff_t>(span.mFirst) * static_cast<ptrdiff_t>(sizeof(D));
            const size_t bytes = static_cast<size_t>(span.mEnd - span.mFirst) * sizeof(D);
            for (size_t at = 0; at < bytes; at += 64)
                Prefetch(start + at);
            Prefetch(start + bytes - 1);
        }

        template <class Draw> void ForEach(const Draw& draw) const
        {
            char* dest = static_cast<char*>(mRows.mDest);
            const uint32_t* source = mRows.mSource;
            for (int row = 0; row < mRows.mCount && row < kAhead; ++row)
                PrefetchRow(row);
            for (int row = 0; row < mRows.mCount; ++row, dest += mRows.mDestPitch, source += mRows.mSourceWidth) {
                if (row + kAhead < mRows.mCount)
                    PrefetchRow(row + kAhead);
                const RowSpan span = mRows.mSpans[row];
                if (span.mEnd > span.mFirst)
                    draw(reinterpret_cast<D*>(dest) + span.mFirst, source + span.mFirst, span.mEnd - span.mFirst);
            }
        }
        template <class F> void Reading(const F& f) const
        {
            ForEach([&](D* d, const uint32_t* s, int count) { Span32Reading(d, s, count, f); });
        }
        template <class F> void Each(const F& f) const
        {
            ForEach([&](D* d, const uint32_t* s, int count) {
                if constexpr (sizeof(D) == 4)
                    Span32(d, s, count, f);
                else
                    Span16(d, s, count, f);
            });
        }
    };

    // ---- Software image ----

    template <class Spans> static inline void OverOpaqueDestOn(const Spans& spans)
    {
        const T opaque = V::Set32(0xFF000000), full = V::Set32(255);
        spans.Reading([&](const uint32_t* at, T sv) {
            T sa = V::template Srli32<24>(sv);
            // The inside of a picture: every lane opaque, the source as it is
            // (the destination is not even read).
            if (V::AllEq32(sa, full))
                return sv;
            // A weight of 0 gives the destination itself, alpha included.
            T mixed = MixEach(V::Load(at), sv, sa);
            T drawn = V::Or(mixed, V::AndNot(V::CmpEq32(sa, V::Zero()), opaque));
            return Select(V::CmpEq32(sa, full), sv, drawn);
        });
    }

    static PLIX_KERNEL void OverOpaqueDest(uint32_t* d, const uint32_t* s, int count)
    {
        OverOpaqueDestOn(OneSpan32{d, s, count});
    }

    static PLIX_KERNEL void OverOpaqueDestRows(const Rows& rows)
    {
        OverOpaqueDestOn(RowSpans<uint32_t>{rows});
    }

    template <class Spans> static inline void OverOn(const Spans& spans, const SoftTint& tint)
    {
        const SoftTintVec t(tint);
        const T opaque = V::Set32(0xFF000000), full = V::Set32(255);
        if (tint.mOpaqueDest) {
            // Over opaque pixels no lane needs a division, and a weight of 0
            // gives the destination's own colour.
            spans.Each([&](T dv, T sv) {
                T ea;
                T p = t.Apply(sv, ea);
                return V::Or(MixEach(dv, p, ea), opaque);
            });
            return;
        }
        spans.Each([&](T dv, T sv) {
            T ea;
            T p = t.Apply(sv, ea);
            T keep = V::CmpEq32(ea, V::Zero());
            T out = Select(keep, dv, V::Or(MixEach(dv, p, ea), opaque));
            T simple = V::Or(keep, V::CmpEq32(V::template Srli32<24>(dv), full));
            return OneByOne(out, simple, dv, p, ea, BlendOverPixel);
        });
    }

    static PLIX_KERNEL void Over(uint32_t* d, const uint32_t* s, int count, const SoftTint& tint)
    {
        OverOn(OneSpan32{d, s, count}, tint);
    }

    static PLIX_KERNEL void OverRows(const Rows& rows, const SoftTint& tint)
    {
        OverOn(RowSpans<uint32_t>{rows}, tint);
    }

    static PLIX_KERNEL void OverExact(uint32_t* d, const uint32_t* s, int count)
    {
        const T opaque = V::Set32(0xFF000000), full = V::Set32(255);
        Span32Reading(d, s, count, [&](const uint32_t* at, T sv) {
            T ea = V::template Srli32<24>(sv);
            // The inside of a picture: every sample opaque, taken as it is.
            if (V::AllEq32(ea, full))
                return sv;
            T isFull = V::CmpEq32(ea, full);
            T dv = V::Load(at);
            T keep = V::CmpEq32(ea, V::Zero());
            T mixed = V::Or(MixEach(dv, sv, ea), opaque);
            T out = Select(isFull, sv, Select(keep, dv, mixed));
            T simple = V::Or(V::Or(keep, isFull), V::CmpEq32(V::template Srli32<24>(dv), full));
            return OneByOne(out, simple, dv, sv, ea, BlendOverPixel);
        });
    }

    static PLIX_KERNEL void OverEach(uint32_t* d, const uint32_t* s, int count)
    {
        const T opaque = V::Set32(0xFF000000), full = V::Set32(255),
                base = V::Set32(0x01000100);
        Span32(d, s, count, [&](T dv, T sv) {
            T sa = V::template Srli32<24>(sv);
            const T w2 = Pairs(sa), iw2 = V::Sub32(base, w2);
            // Every channel's products shifted apart, then added: no sum passes 255.
            T rb = V::Add16(V::template Srli16<8>(V::Mullo16(RB(dv), iw2)),
                            V::template Srli16<8>(V::Mullo16(RB(sv), w2)));
            T ga = V::Add16(V::template Srli16<8>(V::Mullo16(GA(dv), iw2)),
                            V::template Srli16<8>(V::Mullo16(GA(sv), w2)));
            T keep = V::CmpEq32(sa, V::Zero());
            T out = Select(keep, dv, V::Or(V::Or(rb, V::template Slli16<8>(ga)), opaque));
            T simple = V::Or(keep, V::CmpEq32(V::template Srli32<24>(dv), full));
            return OneByOne(out, simple, dv, sv, sa,
                            [](uint32_t dp, uint32_t sp, uint32_t) { return OverEachPixel(dp, sp); });
        });
    }

    template <class Spans> static inline void AddOn(const Spans& spans, const SoftTint& tint)
    {
        const SoftTintVec t(tint);
        const T colour = V::Set32(0x00FFFFFF), one = V::Set32(1);
        spans.Each([&](T dv, T sv) {
            T ea;
            T p = t.Apply(sv, ea);
            T gain = V::Or(V::And(Scale(p, V::Add32(ea, one)), colour), V::template Slli32<24>(ea));
            return V::AddsU8(dv, gain);
        });
    }

    static PLIX_KERNEL void Add(uint32_t* d, const uint32_t* s, int count, const SoftTint& tint)
    {
        AddOn(OneSpan32{d, s, count}, tint);
    }

    static PLIX_KERNEL void AddRows(const Rows& rows, const SoftTint& tint)
    {
        AddOn(RowSpans<uint32_t>{rows}, tint);
    }

    static PLIX_KERNEL void FillOver(uint32_t* d, int count, uint32_t q, uint32_t a)
    {
        const T qv = V::Set32(q), w2 = V::Set32(a | a << 16), iw2 = V::Set32((256 - a) | (256 - a) << 16);
        const T qRB = V::Mullo16(RB(qv), w2), qGA = V::Mullo16(GA(qv), w2);
        const T opaque = V::Set32(0xFF000000), full = V::Set32(255);
        Fill32(d, count, [&](T dv) {
            // MixShiftSum: the products are added before the shift.
            T rb = V::Add16(V::Mullo16(RB(dv), iw2), qRB);
            T ga = V::Add16(V::Mullo16(GA(dv), iw2), qGA);
            T out = V::Or(HighBytes(rb, ga), opaque);
            T simple = V::CmpEq32(V::template Srli32<24>(dv), full);
            return OneByOne(out, simple, dv, dv, dv,
                            [q, a](uint32_t dp, uint32_t, uint32_t) { return FillOverPixel(dp, q, a); });
        });
    }

    static PLIX_KERNEL void Fill8888(uint32_t* d, int count, uint32_t keep, uint32_t term)
    {
        const T k = V::Set16(static_cast<uint16_t>(keep)), colour = V::Set32(0x00FFFFFF), t = V::Set32(term);
        Fill32(d, count, [&](T dv) {
            // Each byte times keep fits 16 bits (keep is at most 256).
            return V::Add32(V::And(HighBytes(V::Mullo16(RB(dv), k), V::Mullo16(GA(dv), k)), colour), t);
        });
    }

    // ---- 32-bit display, byte channels ----

    static Multipliers TintMultipliers(const NativeTint& t) { return Multipliers(t.mCb, t.mCg, t.mCr); }

    template <class Spans> static inline void Blend8888On(const Spans& spans)
    {
        const T colour = V::Set32(0x00FFFFFF), base = V::Set32(256), full = V::Set32(255);
        spans.Reading([&](const uint32_t* at, T nv) {
            T na = V::template Srli32<24>(nv);
            // Every value opaque: the blend gives the values themselves
            // (the destination is not even read).
            if (V::AllEq32(na, full))
                return nv;
            T dv = V::Load(at);
            T ia = V::Sub32(base, na);
            return Select(V::CmpEq32(na, V::Zero()), dv, V::Add32(nv, V::And(Scale(dv, ia), colour)));
        });
    }

    static PLIX_KERNEL void Blend8888(uint32_t* d, const uint32_t* n, int count)
    {
        Blend8888On(OneSpan32{d, n, count});
    }

    static PLIX_KERNEL void Blend8888Rows(const Rows& rows)
    {
        Blend8888On(RowSpans<uint32_t>{rows});
    }

    template <class Spans> static inline void Tint8888On(const Spans& spans, const NativeTint& tint)
    {
        const Multipliers mult = TintMultipliers(tint);
        const T ca = V::Set32(tint.mCa), magic = V::Set32(0x8081);
        const T colour = V::Set32(0x00FFFFFF), base = V::Set32(0x01000100), full = V::Set32(255);
        const bool opaqueForm = tint.mOpaqueForm && tint.mCa == 255;
        spans.Each([&](T dv, T nv) {
            T na = V::template Srli32<24>(nv);
            T iat = V::Sub32(base, Pairs(Div255(V::Mullo16(na, ca), magic)));
            T rb = V::Add16(V::Mullo16(RB(dv), iat), V::Mullo16(RB(nv), mult.mRB));
            T ga = V::Add16(V::Mullo16(GA(dv), iat), V::Mullo16(GA(nv), mult.mGA));
            T blend = V::And(HighBytes(rb, ga), colour);
            T out = opaqueForm ? Select(V::CmpEq32(na, full), ScaleBy(nv, mult), blend) : blend;
            return Select(V::CmpEq32(na, V::Zero()), dv, out);
        });
    }

    static PLIX_KERNEL void Tint8888(uint32_t* d, const uint32_t* n, int count, const NativeTint& tint)
    {
        Tint8888On(OneSpan32{d, n, count}, tint);
    }

    static PLIX_KERNEL void Tint8888Rows(const Rows& rows, const NativeTint& tint)
    {
        Tint8888On(RowSpans<uint32_t>{rows}, tint);
    }

    template <class Spans> static inline void AddSat8888On(const Spans& spans)
    {
        const T colour = V::Set32(0x00FFFFFF);
        spans.Each([&](T dv, T nv) { return V::AddsU8(V::And(dv, colour), V::And(nv, colour)); });
    }

    static PLIX_KERNEL void AddSat8888(uint32_t* d, const uint32_t* n, int count)
    {
        AddSat8888On(OneSpan32{d, n, count});
    }

    static PLIX_KERNEL void AddSat8888Rows(const Rows& rows)
    {
        AddSat8888On(RowSpans<uint32_t>{rows});
    }

    template <class Spans> static inline void AddSatTint8888On(const Spans& spans, const NativeTint& tint)
    {
        // The multipliers of the alpha lanes are 0: the scaled value's top byte is 0.
        const T colour = V::Set32(0x00FFFFFF);
        const Multipliers mult = TintMultipliers(tint);
        spans.Each([&](T dv, T nv) { return V::AddsU8(V::And(dv, colour), ScaleBy(nv, mult)); });
    }

    static PLIX_KERNEL void AddSatTint8888(uint32_t* d, const uint32_t* n, int count, const NativeTint& tint)
    {
        AddSatTint8888On(OneSpan32{d, n, count}, tint);
    }

    static PLIX_KERNEL void AddSatTint8888Rows(const Rows& rows, const NativeTint& tint)
    {
        AddSatTint8888On(RowSpans<uint32_t>{rows}, tint);
    }

    // ---- 16-bit 565 display ----

    struct Channels565 {
        T r, g, b;
        Channels565(T x, T six, T five)
            : r(V::template Srli16<11>(x)), g(V::And(V::template Srli16<5>(x), six)), b(V::And(x, five))
        {}
    };

    static inline T Join565(T r, T g, T b)
    {
        return V::Or(V::template Slli16<11>(r), V::Or(V::template Slli16<5>(g), b));
    }

    template <class Spans> static inline void Blend565On(const Spans& spans)
    {
        const T six = V::Set16(63), five = V::Set16(31), base = V::Set16(256);
        spans.Each([&](T dv, T low, T alpha) {
            T ia = V::Sub16(base, alpha);
            Channels565 c(dv, six, five);
            T r = V::template Srli16<8>(V::Mullo16(c.r, ia));
            T g = V::template Srli16<8>(V::Mullo16(c.g, ia));
            T b = V::template Srli16<8>(V::Mullo16(c.b, ia));
            return Select(V::CmpEq16(alpha, V::Zero()), dv, V::Add16(low, Join565(r, g, b)));
        });
    }

    static PLIX_KERNEL void Blend565(uint16_t* d, const uint32_t* n, int count)
    {
        Blend565On(OneSpan16{d, n, count});
    }

    static PLIX_KERNEL void Blend565Rows(const Rows& rows)
    {
        Blend565On(RowSpans<uint16_t>{rows});
    }

    template <class Spans> static inline void Tint565On(const Spans& spans, const NativeTint& tint)
    {
        const T six = V::Set16(63), five = V::Set16(31), base = V::Set16(256), magic = V::Set16(0x8081);
        const T ca = V::Set16(static_cast<uint16_t>(tint.mCa)), full = V::Set16(255);
        const T cr = V::Set16(static_cast<uint16_t>(tint.mCr)), cg = V::Set16(static_cast<uint16_t>(tint.mCg)),
                cb = V::Set16(static_cast<uint16_t>(tint.mCb));
        const bool opaqueForm = tint.mOpaqueForm && tint.mCa == 255;
        spans.Each([&](T dv, T low, T alpha) {
            T iat = V::Sub16(base, Div255(V::Mullo16(alpha, ca), magic));
            Channels565 cd(dv, six, five), cn(low, six, five);
            T r = V::Add16(V::Mullo16(cd.r, iat), V::Mullo16(cn.r, cr));
            T g = V::Add16(V::Mullo16(cd.g, iat), V::Mullo16(cn.g, cg));
            T b = V::Add16(V::Mullo16(cd.b, iat), V::Mullo16(cn.b, cb));
            T blend = Join565(V::And(V::template Srli16<8>(r), five), V::And(V::template Srli16<8>(g), six),
                              V::And(V::template Srli16<8>(b), five));
            T keep = V::CmpEq16(alpha, V::Zero());
            if (!opaqueForm)
                return Select(keep, dv, blend);
            // The opaque formula: the value's channels scaled alone.
            T opaque = Join565(V::And(V::template Srli16<8>(V::Mullo16(cn.r, cr)), five),
                               V::And(V::template Srli16<8>(V::Mullo16(cn.g, cg)), six),
                               V::And(V::template Srli16<8>(V::Mullo16(cn.b, cb)), five));
            return Select(keep, dv, Select(V::CmpEq16(alpha, full), opaque, blend));
        });
    }

    static PLIX_KERNEL void Tint565(uint16_t* d, const uint32_t* n, int count, const NativeTint& tint)
    {
        Tint565On(OneSpan16{d, n, count}, tint);
    }

    static PLIX_KERNEL void Tint565Rows(const Rows& rows, const NativeTint& tint)
    {
        Tint565On(RowSpans<uint16_t>{rows}, tint);
    }

    template <class Spans> static inline void AddSat565On(const Spans& spans)
    {
        const T six = V::Set16(63), five = V::Set16(31);
        spans.Each([&](T dv, T low, T) {
            Channels565 cd(dv, six, five), cn(low, six, five);
            return Join565(V::Min16(V::Add16(cd.r, cn.r), five), V::Min16(V::Add16(cd.g, cn.g), six),
                           V::Min16(V::Add16(cd.b, cn.b), five));
        });
    }

    static PLIX_KERNEL void AddSat565(uint16_t* d, const uint32_t* n, int count)
    {
        AddSat565On(OneSpan16{d, n, count});
    }

    static PLIX_KERNEL void AddSat565Rows(const Rows& rows)
    {
        AddSat565On(RowSpans<uint16_t>{rows});
    }

    template <class Spans> static inline void AddSatTint565On(const Spans& spans, const NativeTint& tint)
    {
        const T six = V::Set16(63), five = V::Set16(31);
        const T cr = V::Set16(static_cast<uint16_t>(tint.mCr)), cg = V::Set16(static_cast<uint16_t>(tint.mCg)),
                cb = V::Set16(static_cast<uint16_t>(tint.mCb));
        spans.Each([&](T dv, T low, T) {
            Channels565 cd(dv, six, five), cn(low, six, five);
            T r = V::template Srli16<8>(V::Mullo16(cn.r, cr));
            T g = V::template Srli16<8>(V::Mullo16(cn.g, cg));
            T b = V::template Srli16<8>(V::Mullo16(cn.b, cb));
            return Join565(V::Min16(V::Add16(cd.r, r), five), V::Min16(V::Add16(cd.g, g), six),
                           V::Min16(V::Add16(cd.b, b), five));
        });
    }

    static PLIX_KERNEL void AddSatTint565(uint16_t* d, const uint32_t* n, int count, const NativeTint& tint)
    {
        AddSatTint565On(OneSpan16{d, n, count}, tint);
    }

    static PLIX_KERNEL void AddSatTint565Rows(const Rows& rows, const NativeTint& tint)
    {
        AddSatTint565On(RowSpans<uint16_t>{rows}, tint);
    }

    // A constant: the table is laid down by the compiler, not by code run at
    // start-up, which would be of this form's instruction set and stop the
    // program on a processor without it.
    static constexpr Table MakeTable()
    {
        return Table{OverOpaqueDest,     Over,           Add,           OverExact,          OverEach,
                     Blend8888,          Tint8888,       AddSat8888,    AddSatTint8888,     Blend565,
                     Tint565,            AddSat565,      AddSatTint565, FillOver,           Fill8888,
                     OverOpaqueDestRows, OverRows,       AddRows,       Blend8888Rows,      Tint8888Rows,
                     AddSat8888Rows,     AddSatTint8888Rows, Blend565Rows, Tint565Rows,     AddSat565Rows,
                     AddSatTint565Rows};
    }
};

#undef PLIX_KERNEL
