// Reverse-and-add step on long decimal numbers, byte form and 4-bit form,
// serial and chunked, with every chunk task.
#include "MP_reverseadd.h"
#include "reverseadd_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using Digits = std::vector<unsigned char>; // one digit per entry, least significant first

Digits fromString(const std::string &number)
{
    Digits d(number.rbegin(), number.rend());
    for (unsigned char &c : d)
        c = (unsigned char)(c - '0');
    return d;
}

std::string toString(const Digits &d)
{
    std::string s;
    for (auto it = d.rbegin(); it != d.rend(); ++it)
        s += (char)('0' + *it);
    return s;
}

// Schoolbook n + reverse(n).
Digits reference(const Digits &d)
{
    const size_t L = d.size();
    Digits out(L);
    int c = 0;
    for (size_t k = 0; k < L; ++k) {
        const int s = d[k] + d[L - 1 - k] + c;
        out[k] = (unsigned char)(s % 10);
        c = s / 10;
    }
    if (c)
        out.push_back(1);
    return out;
}

std::vector<unsigned char> pack(const Digits &d, size_t bytes, unsigned char fill)
{
    std::vector<unsigned char> p(bytes, fill);
    for (size_t k = 0; k < d.size(); ++k)
        p[k / 2] = (unsigned char)((p[k / 2] & (k & 1 ? 0x0F : 0xF0)) | d[k] << (k & 1 ? 4 : 0));
    return p;
}

unsigned nibbleAt(const std::vector<unsigned char> &p, size_t k) { return (p[k / 2] >> (k & 1 ? 4 : 0)) & 15u; }

const ReverseAddTables::ByteForm &byteTables()
{
    static const ReverseAddTables::ByteForm t;
    return t;
}
const ReverseAddTables::FourBitForm &fourBitTables()
{
    static const ReverseAddTables::FourBitForm t;
    return t;
}

// One step of the byte form; the result holds the digits the step reports
// (L + 1 when it returns 1). A guard byte behind the result must stay.
struct Step {
    Digits digits;
    int grew = 0;
};

Step byteStep(const Digits &d, MP_TaskFunc task = nullptr)
{
    const auto &t = byteTables();
    std::vector<unsigned char> result(d.size() + 2, 0xEE);
    const int grew = task ? MP_MT_AddReverseChunked(task, d.data(), result.data(), d.size(), t.pairs.data(),
                                                    t.carries.data())
                          : MP_MT_AddReverse(d.data(), result.data(), d.size(), t.pairs.data(), t.carries.data());
    EXPECT_EQ(result.back(), 0xEE) << "written beyond the result";
    if (!grew)
        EXPECT_EQ(result[d.size()], 0xEE) << "digit L written without a carry";
    result.resize(d.size() + (size_t)grew);
    return Step{Digits(result.begin(), result.end()), grew};
}

Step fourBitStep(const Digits &d, MP_TaskFunc task = nullptr)
{
    const auto &t = fourBitTables();
    const size_t L = d.size();
    const std::vector<unsigned char> in = pack(d, (L + 1) / 2, 0xC0);
    std::vector<unsigned char> result((L + 2) / 2 + 1, 0xEE);
    const int grew = task ? MP_MT_AddReverse4BitChunked(task, in.data(), result.data(), L, t.byteSums.data())
                          : MP_MT_AddReverse4Bit(in.data(), result.data(), L, t.byteSums.data());
    EXPECT_EQ(result.back(), 0xEE) << "written beyond the result";
    if (L % 2 == 0)
        EXPECT_EQ(result[L / 2] & 0xF0, 0xE0) << "the other nibble of digit L's byte changed";
    if (!grew)
        EXPECT_EQ(nibbleAt(result, L), 0xEu) << "digit L written without a carry";
    Digits out(L + (size_t)grew);
    for (size_t k = 0; k < out.size(); ++k)
        out[k] = (unsigned char)nibbleAt(result, k);
    return Step{out, grew};
}

struct Variant {
    const char *name;
    bool fourBit;
    MP_TaskFunc task; // null: the plain step
};

const Variant kVariants[] = {
    {"byte step", false, nullptr},
    {"AddReverse0", false, MP_Task_AddReverse0},
    {"AddReverse1", false, MP_Task_AddReverse1},
    {"AddReverse2", false, MP_Task_AddReverse2},
    {"AddReverse3", false, MP_Task_AddReverse3},
    {"AddReverse4", false, MP_Task_AddReverse4},
    {"4-bit step", true, nullptr},
    {"AddReverse0_4Bit", true, MP_Task_AddReverse0_4Bit},
    {"AddReverse1_4Bit", true, MP_Task_AddReverse1_4Bit},
    {"AddReverse2_4Bit", true, MP_Task_AddReverse2_4Bit},
    {"AddReverse3_4Bit", true, MP_Task_AddReverse3_4Bit},
    {"AddReverse3Table_4Bit", true, MP_Task_AddReverse3Table_4Bit},
};

Step run(const Variant &v, const Digits &d) { return v.fourBit ? fourBitStep(d, v.task) : byteStep(d, v.task); }

class ReverseAdd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_UI_SetIdealThreadCount(4);
    }
};

TEST_F(ReverseAdd, SmallNumbers)
{
    for (bool fourBit : {false, true}) {
        auto step = [&](const Digits &d) { return fourBit ? fourBitStep(d) : byteStep(d); };
        Step s = step(fromString("56"));
        EXPECT_EQ(s.digits, (Digits{1, 2, 1}));
        EXPECT_EQ(s.grew, 1);
        s = step(fromString("12"));
        EXPECT_EQ(toString(s.digits), "33");
        EXPECT_EQ(s.grew, 0);

        // 89 -> 187 -> 968 -> 1837
        Digits n = fromString("89");
        const struct {
            const char *number;
            int grew;
        } chain[] = {{"187", 1}, {"968", 0}, {"1837", 1}};
        for (const auto &c : chain) {
            s = step(n);
            EXPECT_EQ(toString(s.digits), c.number) << (fourBit ? "4-bit" : "byte");
            EXPECT_EQ(s.grew, c.grew) << c.number;
            n = s.digits;
        }
    }
}

TEST_F(ReverseAdd, FourBitDigitsShareTheirBytes)
{
    const auto &t = fourBitTables();
    const unsigned char in[1] = {0x56}; // 56: digit 6 in the low nibble
    unsigned char result[2] = {0x77, 0xE7};
    EXPECT_EQ(MP_MT_AddReverse4Bit(in, result, 2, t.byteSums.data()), 1);
    EXPECT_EQ(result[0], 0x21);
    EXPECT_EQ(result[1], 0xE1) << "digit 2 in the low nibble, the high nibble kept";
}

TEST_F(ReverseAdd, EveryVariantMatchesSchoolbookAddition)
{
    std::mt19937 rng(27);
    std::uniform_int_distribution<int> digit(0, 9);
    std::vector<Digits> numbers;
    for (size_t L : {1, 2, 3, 17, 255, 300, 4096, 4097, 5000, 5001}) {
        Digits random(L);
        for (unsigned char &c : random)
            c = (unsigned char)digit(rng);
        numbers.push_back(random);
        numbers.push_back(Digits(L, 9)); // every chunk carries; the number grows
    }
    // Pairs summing to 9 everywhere except at the top of the lowest chunk
    // (digit 15 in 4-bit form, 18 in byte form): its carry ripples through
    // the chunks of nines above.
    Digits ripple(5000);
    for (size_t k = 0; k < ripple.size(); ++k)
        ripple[k] = k < 2500 ? 4 : 5;
    for (size_t k : {15, 18})
        ripple[k] = ripple[4999 - k] = 9;
    numbers.push_back(ripple);

    for (const Digits &n : numbers) {
        const Digits want = reference(n);
        for (const Variant &v : kVariants) {
            const Step s = run(v, n);
            ASSERT_EQ(s.grew, want.size() > n.size() ? 1 : 0) << v.name << ", L = " << n.size();
            ASSERT_EQ(s.digits, want) << v.name << ", L = " << n.size();
        }
    }
    const Step nines = byteStep(Digits(5000, 9));
    EXPECT_EQ(nines.digits.size(), 5001u);
    EXPECT_EQ(nines.digits.front(), 8);
    EXPECT_EQ(nines.digits.back(), 1);
}

TEST_F(ReverseAdd, SameBufferOrEmptyNumberAnswersZeroWithoutWriting)
{
    const auto &b = byteTables();
    const auto &f = fourBitTables();
    Digits buffer = fromString("123456789");
    buffer.push_back(0);
    const Digits before = buffer;
    EXPECT_EQ(MP_MT_AddReverse(buffer.data(), buffer.data(), 9, b.pairs.data(), b.carries.data()), 0);
    EXPECT_EQ(MP_MT_AddReverse(buffer.data(), buffer.data() + 4, 9, b.pairs.data(), b.carries.data()), 0);
    EXPECT_EQ(MP_MT_AddReverse4Bit(buffer.data(), buffer.data(), 9, f.byteSums.data()), 0);
    Digits big(5000, 9);
    big.push_back(0);
    EXPECT_EQ(MP_MT_AddReverse(big.data(), big.data(), 5000, b.pairs.data(), b.carries.data()), 0);
    EXPECT_EQ(big, [] { Digits d(5000, 9); d.push_back(0); return d; }());

    unsigned char out[4] = {7, 7, 7, 7};
    EXPECT_EQ(MP_MT_AddReverse(buffer.data(), out, 0, b.pairs.data(), b.carries.data()), 0);
    EXPECT_EQ(MP_MT_AddReverse4Bit(buffer.data(), out, 0, f.byteSums.data()), 0);
    EXPECT_EQ(MP_MT_AddReverse(buffer.data(), out, 3, nullptr, b.carries.data()), 0);
    EXPECT_EQ(MP_MT_AddReverse4BitChunked(MP_Task_AddReverse0, buffer.data(), out, 3, f.byteSums.data()), 0)
        << "a byte-form task in a 4-bit step adds nothing";
    EXPECT_EQ(buffer, before);
    EXPECT_EQ(out[3], 7);
}

} // namespace
