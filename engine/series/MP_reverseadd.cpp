// Reverse-and-add step on long decimal numbers, byte form and 4-bit form:
// a serial pass for short numbers, chunk tasks and carry settling for long
// ones.
#include "MP_reverseadd.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kChunks = MP_ADDREVERSE_CHUNKS;

// Pass variables of the running step; one step runs at a time.
struct AddReverseVars {
    uint64_t length = 0;
    const unsigned char *digits = nullptr;
    unsigned char *result = nullptr;
    const unsigned short *pairs = nullptr;     // byte form
    const unsigned char *carries = nullptr;    // byte form
    const unsigned char *byteSums = nullptr;   // 4-bit form
    uint64_t chunkStart[kChunks + 1] = {};     // chunk j is [chunkStart[j], chunkStart[j + 1])
    unsigned char chunkCarry[kChunks] = {};
};
AddReverseVars g_addReverse;

// Digit and carry of every sum of two bytes and a carry (0..511): the
// single-digit table. Sums of real digits stay below 20; the rest only keeps
// wrong input inside the table.
constexpr int kSums = 512;
struct DigitTable {
    unsigned char digit[kSums];
    unsigned char carry[kSums];
    unsigned short word[kSums]; // digit | carry << 8
};
constexpr DigitTable makeDigitTable()
{
    DigitTable t{};
    for (int s = 0; s < kSums; ++s) {
        t.digit[s] = (unsigned char)(s % 10);
        t.carry[s] = s >= 10 ? 1 : 0;
        t.word[s] = (unsigned short)(t.digit[s] | t.carry[s] << 8);
    }
    return t;
}
constexpr DigitTable kDigit = makeDigitTable();

inline uint16_t load16(const unsigned char *p)
{
    uint16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline uint64_t load64(const unsigned char *p)
{
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store16(unsigned char *p, uint16_t v) { std::memcpy(p, &v, sizeof v); }
inline void store32(unsigned char *p, uint32_t v) { std::memcpy(p, &v, sizeof v); }
inline void store64(unsigned char *p, uint64_t v) { std::memcpy(p, &v, sizeof v); }

// --- Byte form -------------------------------------------------------------------

// Digit k of the front plus digit L - 1 - k of the back.
inline unsigned addDigit(const AddReverseVars &v, uint64_t k, unsigned c)
{
    const unsigned s = v.digits[k] + v.digits[v.length - 1 - k] + c;
    v.result[k] = kDigit.digit[s];
    return kDigit.carry[s];
}

// Digits k, k + 1 from the 16-bit front pair f and back pair b (digit
// L - 1 - k in the low byte); returns the pair result, c the carry.
inline uint16_t addPair(const AddReverseVars &v, unsigned f, unsigned b, unsigned &c)
{
    const unsigned i = f + b + c;
    c = v.carries[i] & 1u;
    return v.pairs[i];
}

// How one group of eight digits reads its digits and writes its results.
enum class Reads { Pairs, Words };   // 16-bit pairs, or front and back as 64-bit words
enum class Stores { Each, Grouped }; // a store per pair, or one 64-bit store per group

template <Reads R, Stores S>
inline unsigned addGroup(const AddReverseVars &v, uint64_t k, unsigned c)
{
    const unsigned char *d = v.digits;
    const uint64_t L = v.length;
    uint64_t front = 0, back = 0;
    if constexpr (R == Reads::Words) {
        front = load64(d + k);
        back = __builtin_bswap64(load64(d + L - 8 - k)); // digits L - 1 - k downwards
    }
    uint64_t grouped = 0;
    for (int i = 0; i < 4; ++i) {
        const uint64_t j = k + 2 * (uint64_t)i;
        unsigned f, b;
        if constexpr (R == Reads::Words) {
            f = (unsigned)(front >> (16 * i)) & 0xFFFFu;
            b = (unsigned)(back >> (16 * i)) & 0xFFFFu;
        } else {
            f = load16(d + j);
            b = __builtin_bswap16(load16(d + L - 2 - j));
        }
        const uint16_t r = addPair(v, f, b, c);
        if constexpr (S == Stores::Grouped)
            grouped |= (uint64_t)r << (16 * i);
        else
            store16(v.result + j, r);
    }
    if constexpr (S == Stores::Grouped)
        store64(v.result + k, grouped);
    return c;
}

// Adds digits [k, end) with incoming carry c, Groups groups of eight digits
// per loop step, the rest one digit at a time; returns the outgoing carry.
template <int Groups, Reads R, Stores S>
unsigned addRange(const AddReverseVars &v, uint64_t k, uint64_t end, unsigned c)
{
    constexpr uint64_t kStep = 8 * Groups;
    while (end - k >= kStep) {
        for (int g = 0; g < Groups; ++g)
            c = addGroup<R, S>(v, k + 8 * (uint64_t)g, c);
        k += kStep;
    }
    for (; k < end; ++k)
        c = addDigit(v, k, c);
    return c;
}

template <int Groups, Reads R, Stores S>
void byteChunk(TaskFuncParams p)
{
    AddReverseVars &v = *static_cast<AddReverseVars *>(p.vars);
    if (!v.pairs || !v.carries) // a byte-form task in a 4-bit step
        return;
    v.chunkCarry[p.part] =
        (unsigned char)addRange<Groups, R, S>(v, v.chunkStart[p.part], v.chunkStart[p.part + 1], 0);
}

// --- 4-bit form --------------------------------------------------------------------

inline unsigned nibble(const unsigned char *d, uint64_t k) { return (d[k >> 1] >> ((k & 1) << 2)) & 15u; }

inline void setNibble(unsigned char *d, uint64_t k, unsigned x)
{
    const unsigned shift = (unsigned)(k & 1) << 2;
    d[k >> 1] = (unsigned char)((d[k >> 1] & ~(15u << shift)) | (x & 15u) << shift);
}

inline unsigned addNibble(const AddReverseVars &v, uint64_t k, unsigned c)
{
    const unsigned s = nibble(v.digits, k) + nibble(v.digits, v.length - 1 - k) + c;
    setNibble(v.result, k, kDigit.digit[s]);
    return kDigit.carry[s];
}

// The byte of the two opposite digits of front digits k, k + 1 (k even):
// digit L - 1 - k in the high nibble, digit L - 2 - k in the low one. For an
// even length both sit in one byte; for an odd one they straddle two.
template <bool OddLength>
inline unsigned backByte(const unsigned char *d, uint64_t L, uint64_t k)
{
    if constexpr (OddLength) {
        const uint64_t m = (L - 1 - k) >> 1;
        return ((unsigned)d[m] << 4 | (unsigned)d[m - 1] >> 4) & 0xFFu;
    } else {
        return d[(L - 2 - k) >> 1];
    }
}

// Two digits of one result byte through the single-digit table, from the
// front byte f and the back byte b.
template <bool Words>
inline unsigned char addByteDigits(unsigned f, unsigned b, unsigned &c)
{
    const unsigned lo = (f & 15u) + (b >> 4) + c;
    unsigned dlo, dhi;
    if constexpr (Words) {
        const unsigned w = kDigit.word[lo];
        const unsigned hi = (f >> 4) + (b & 15u) + (w >> 8);
        const unsigned wh = kDigit.word[hi];
        dlo = w & 0xFFu, dhi = wh & 0xFFu, c = wh >> 8;
    } else {
        const unsigned hi = (f >> 4) + (b & 15u) + kDigit.carry[lo];
        dlo = kDigit.digit[lo], dhi = kDigit.digit[hi], c = kDigit.carry[hi];
    }
    return (unsigned char)(dlo | dhi << 4);
}

// Finishes digits [k, end) one at a time.
inline unsigned addNibbles(const AddReverseVars &v, uint64_t k, uint64_t end, unsigned c)
{
    for (; k < end; ++k)
        c = addNibble(v, k, c);
    return c;
}

// Two digits (one byte, k even) per step, the back digits picked by masks
// whatever their position.
unsigned addBytesMasked(const AddReverseVars &v, uint64_t k, uint64_t end, unsigned c)
{
    const unsigned char *d = v.digits;
    const uint64_t L = v.length;
    for (; end - k >= 2; k += 2) {
        const uint64_t b1 = L - 1 - k, b2 = L - 2 - k;
        const unsigned m1 = (b1 & 1) ? 0xF0u : 0x0Fu, m2 = (b2 & 1) ? 0xF0u : 0x0Fu;
        const unsigned hiBack = (d[b1 >> 1] & m1) >> ((b1 & 1) << 2);
        const unsigned loBack = (d[b2 >> 1] & m2) >> ((b2 & 1) << 2);
        v.result[k >> 1] = addByteDigits<false>(d[k >> 1], hiBack << 4 | loBack, c);
    }
    return addNibbles(v, k, end, c);
}

// Two digits per step, one loop per parity of the back positions.
template <bool Words, bool OddLength>
unsigned addBytesByParity(const AddReverseVars &v, uint64_t k, uint64_t end, unsigned c)
{
    for (; end - k >= 2; k += 2)
        v.result[k >> 1] = addByteDigits<Words>(v.digits[k >> 1], backByte<OddLength>(v.digits, v.length, k), c);
    return addNibbles(v, k, end, c);
}

// Eight digits (four bytes) per step through the caller's byte-sum table.
template <bool OddLength>
unsigned addBytesTable(const AddReverseVars &v, uint64_t k, uint64_t end, unsigned c)
{
    const unsigned char *d = v.digits, *t = v.byteSums;
    for (; end - k >= 8; k += 8) {
        uint32_t out = 0;
        for (int i = 0; i < 4; ++i) {
            const uint64_t j = k + 2 * (uint64_t)i;
            const unsigned idx = (256u * backByte<OddLength>(d, v.length, j) + d[j >> 1] + c) & 0xFFFFu;
            out |= (uint32_t)t[2 * idx] << (8 * i);
            c = t[2 * idx + 1] & 1u;
        }
        store32(v.result + (k >> 1), out);
    }
    return addNibbles(v, k, end, c);
}

template <unsigned (*Even)(const AddReverseVars &, uint64_t, uint64_t, unsigned),
          unsigned (*Odd)(const AddReverseVars &, uint64_t, uint64_t, unsigned)>
unsigned byParity(const AddReverseVars &v, uint64_t k, uint64_t end, unsigned c)
{
    return (v.length & 1) ? Odd(v, k, end, c) : Even(v, k, end, c);
}

template <unsigned (*Range)(const AddReverseVars &, uint64_t, uint64_t, unsigned), bool NeedsTable = false>
void nibbleChunk(TaskFuncParams p)
{
    AddReverseVars &v = *static_cast<AddReverseVars *>(p.vars);
    if (NeedsTable && !v.byteSums) // a 4-bit table task in a byte-form step
        return;
    v.chunkCarry[p.part] = (unsigned char)Range(v, v.chunkStart[p.part], v.chunkStart[p.part + 1], 0);
}

// --- The step ------------------------------------------------------------------------

bool overlaps(const void *a, uint64_t aBytes, const void *b, uint64_t bBytes)
{
    const uintptr_t pa = (uintptr_t)a, pb = (uintptr_t)b;
    return pa < pb + bBytes && pb < pa + aBytes;
}

// Checks the buffers and fills the pass variables; false when the step must
// answer 0 without writing.
bool prepare(bool fourBit, const unsigned char *digits, unsigned char *result, uint64_t L,
             const unsigned short *pairs, const unsigned char *carries, const unsigned char *byteSums)
{
    if (L == 0 || L > (UINT64_MAX >> 2) || !digits || !result)
        return false;
    if (fourBit ? !byteSums : (!pairs || !carries))
        return false;
    const uint64_t inBytes = fourBit ? (L + 1) / 2 : L, outBytes = fourBit ? (L + 2) / 2 : L + 1;
    if (overlaps(digits, inBytes, result, outBytes))
        return false;
    g_addReverse = AddReverseVars{};
    g_addReverse.length = L;
    g_addReverse.digits = digits;
    g_addReverse.result = result;
    g_addReverse.pairs = pairs;
    g_addReverse.carries = carries;
    g_addReverse.byteSums = byteSums;
    return true;
}

inline unsigned digitAt(bool fourBit, const unsigned char *r, uint64_t i) { return fourBit ? nibble(r, i) : r[i]; }

inline void setDigitAt(bool fourBit, unsigned char *r, uint64_t i, unsigned x)
{
    if (fourBit)
        setNibble(r, i, x);
    else
        r[i] = (unsigned char)x;
}

// Chunks, tasks, and the settling of the chunk carries from the top chunk
// down; returns 1 when the number grew by a digit.
int runChunks(bool fourBit, MP_TaskFunc task)
{
    AddReverseVars &v = g_addReverse;
    const uint64_t L = v.length;
    for (int j = 0; j < kChunks; ++j) {
        uint64_t end = (uint64_t)((double)(j + 1) * (double)L / (double)kChunks);
        end = end < L ? end : L;
        if (fourBit)
            end &= ~(uint64_t)15; // chunks of whole bytes, never sharing one
        v.chunkStart[j + 1] = end > v.chunkStart[j] ? end : v.chunkStart[j];
    }
    v.chunkStart[kChunks] = L;

    TaskFuncParams t{};
    t.vars = &v;
    for (int j = 0; j < kChunks; ++j) {
        v.chunkCarry[j] = 0;
        if (v.chunkStart[j + 1] > v.chunkStart[j]) {
            t.part = j;
            C_AddTask(task, t);
        }
    }
    C_WaitTasks();

    uint64_t top = L;
    int grew = 0;
    for (int j = kChunks - 1; j >= 0; --j) {
        if (!v.chunkCarry[j])
            continue;
        for (uint64_t i = v.chunkStart[j + 1];; ++i) {
            if (i >= top) {
                if (top == L) { // real digits grow by one digit at most
                    setDigitAt(fourBit, v.result, top, 1);
                    ++top;
                    grew = 1;
                }
                break;
            }
            const unsigned x = digitAt(fourBit, v.result, i) + 1;
            if (x < 10) {
                setDigitAt(fourBit, v.result, i, x);
                break;
            }
            setDigitAt(fourBit, v.result, i, x - 10);
        }
    }
    return grew;
}

} // namespace

extern "C" {

void MP_Task_AddReverse0(TaskFuncParams p) { byteChunk<1, Reads::Pairs, Stores::Each>(p); }
void MP_Task_AddReverse1(TaskFuncParams p) { byteChunk<4, Reads::Pairs, Stores::Each>(p); }
void MP_Task_AddReverse2(TaskFuncParams p) { byteChunk<4, Reads::Words, Stores::Each>(p); }
void MP_Task_AddReverse3(TaskFuncParams p) { byteChunk<1, Reads::Words, Stores::Each>(p); }
void MP_Task_AddReverse4(TaskFuncParams p) { byteChunk<4, Reads::Pairs, Stores::Grouped>(p); }

void MP_Task_AddReverse0_4Bit(TaskFuncParams p) { nibbleChunk<addNibbles>(p); }
void MP_Task_AddReverse1_4Bit(TaskFuncParams p) { nibbleChunk<addBytesMasked>(p); }
void MP_Task_AddReverse2_4Bit(TaskFuncParams p)
{
    nibbleChunk<byParity<addBytesByParity<false, false>, addBytesByParity<false, true>>>(p);
}
void MP_Task_AddReverse3_4Bit(TaskFuncParams p)
{
    nibbleChunk<byParity<addBytesByParity<true, false>, addBytesByParity<true, true>>>(p);
}
void MP_Task_AddReverse3Table_4Bit(TaskFuncParams p)
{
    nibbleChunk<byParity<addBytesTable<false>, addBytesTable<true>>, true>(p);
}

int MP_MT_AddReverseChunked(MP_TaskFunc task, const unsigned char *digits, unsigned char *result, uint64_t length,
                            const unsigned short *pairs, const unsigned char *carries)
{
    if (!task || !prepare(false, digits, result, length, pairs, carries, nullptr))
        return 0;
    return runChunks(false, task);
}

int MP_MT_AddReverse4BitChunked(MP_TaskFunc task, const unsigned char *digits, unsigned char *result,
                                uint64_t length, const unsigned char *byteSums)
{
    if (!task || !prepare(true, digits, result, length, nullptr, nullptr, byteSums))
        return 0;
    return runChunks(true, task);
}

int MP_MT_AddReverse(const unsigned char *digits, unsigned char *result, uint64_t length,
                     const unsigned short *pairs, const unsigned char *carries)
{
    if (length > MP_ADDREVERSE_SERIAL_DIGITS)
        return MP_MT_AddReverseChunked(MP_Task_AddReverse1, digits, result, length, pairs, carries);
    if (!prepare(false, digits, result, length, pairs, carries, nullptr))
        return 0;
    const unsigned c = addRange<1, Reads::Pairs, Stores::Each>(g_addReverse, 0, length, 0);
    if (c)
        result[length] = 1;
    return (int)c;
}

int MP_MT_AddReverse4Bit(const unsigned char *digits, unsigned char *result, uint64_t length,
                         const unsigned char *byteSums)
{
    if (length > MP_ADDREVERSE_SERIAL_DIGITS)
        return MP_MT_AddReverse4BitChunked(MP_Task_AddReverse3Table_4Bit, digits, result, length, byteSums);
    if (!prepare(true, digits, result, length, nullptr, nullptr, byteSums))
        return 0;
    const unsigned c = addNibbles(g_addReverse, 0, length, 0);
    if (c)
        setNibble(result, length, 1);
    return (int)c;
}

} // extern "C"
