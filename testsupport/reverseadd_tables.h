// The caller's lookup tables of the reverse-and-add step, built as the
// engine header describes (for tests and benchmarks).
#ifndef TAVINOR_REVERSEADD_TABLES_H
#define TAVINOR_REVERSEADD_TABLES_H

#include "MP_reverseadd.h"

#include <vector>

namespace ReverseAddTables {

struct ByteForm {
    std::vector<unsigned short> pairs = std::vector<unsigned short>(MP_ADDREVERSE_TABLE_SIZE, 0);
    std::vector<unsigned char> carries = std::vector<unsigned char>(MP_ADDREVERSE_TABLE_SIZE, 0);
    ByteForm()
    {
        for (int s1 = 0; s1 <= 18; ++s1)
            for (int s0 = 0; s0 <= 19; ++s0) {
                const int c = s1 + (s0 >= 10 ? 1 : 0);
                pairs[s0 + 256 * s1] = (unsigned short)((s0 % 10) | (c % 10) << 8);
                carries[s0 + 256 * s1] = c >= 10 ? 1 : 0;
            }
    }
};

struct FourBitForm {
    std::vector<unsigned char> byteSums = std::vector<unsigned char>(2 * MP_ADDREVERSE4BIT_TABLE_SIZE, 0);
    FourBitForm()
    {
        for (int B = 0; B < 256; ++B)
            for (int F = 0; F < 256; ++F) {
                const int lo = (F & 15) + (B >> 4);
                const int hi = (F >> 4) + (B & 15) + (lo >= 10 ? 1 : 0);
                byteSums[2 * (256 * B + F)] = (unsigned char)((lo % 10) | (hi % 10) << 4);
                byteSums[2 * (256 * B + F) + 1] = hi >= 10 ? 1 : 0;
            }
    }
};

} // namespace ReverseAddTables

#endif
