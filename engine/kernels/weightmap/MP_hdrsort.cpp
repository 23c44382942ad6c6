// In-place sorts of integer keys that apply every move to one or four
// satellite arrays as well, so that entry i of each satellite stays with
// key i. The detail-removal passes sort a few entries per pixel with them.
#include "kernels/weightmap/MP_hdrweights.h"

#include <utility>

namespace {

// The entries of one sort: the keys and their satellites, moved together.
struct One {
    int *keys;
    int *sat;
    void swap(int i, int j) const
    {
        std::swap(keys[i], keys[j]);
        std::swap(sat[i], sat[j]);
    }
    struct Entry {
        int key, sat;
    };
    Entry take(int i) const { return Entry{keys[i], sat[i]}; }
    void put(int i, const Entry &e) const { keys[i] = e.key, sat[i] = e.sat; }
    void move(int to, int from) const { keys[to] = keys[from], sat[to] = sat[from]; }
};

struct Four {
    int *keys;
    int *r, *g, *b;
    unsigned int *n;
    void swap(int i, int j) const
    {
        std::swap(keys[i], keys[j]);
        std::swap(r[i], r[j]);
        std::swap(g[i], g[j]);
        std::swap(b[i], b[j]);
        std::swap(n[i], n[j]);
    }
    struct Entry {
        int key, r, g, b;
        unsigned int n;
    };
    Entry take(int i) const { return Entry{keys[i], r[i], g[i], b[i], n[i]}; }
    void put(int i, const Entry &e) const { keys[i] = e.key, r[i] = e.r, g[i] = e.g, b[i] = e.b, n[i] = e.n; }
    void move(int to, int from) const
    {
        keys[to] = keys[from], r[to] = r[from], g[to] = g[from], b[to] = b[from], n[to] = n[from];
    }
};

// Partition around the first entry; keys equal to the pivot go to its left.
template <class S> int partition(const S &s, int first, int last)
{
    if (last <= first)
        return first;
    const int p = s.keys[first];
    int i = first, j = last + 1;
    for (;;) {
        do
            ++i;
        while (i <= last && s.keys[i] <= p);
        do
            --j;
        while (s.keys[j] > p);
        if (i >= j)
            break;
        s.swap(i, j);
    }
    s.swap(first, j);
    return j;
}

template <class S> void quickSort(const S &s, int first, int last)
{
    while (first < last) {
        const int q = partition(s, first, last);
        quickSort(s, first, q - 1);
        first = q + 1;
    }
}

// Moves every entry down past the greater keys before it (index 0 is the
// lowest place); equal keys keep their order.
template <class S> void insertionSort(const S &s, int first, int end)
{
    for (int i = first + 1; i < end; ++i) {
        const auto e = s.take(i);
        int j = i;
        for (; j > 0 && s.keys[j - 1] > e.key; --j)
            s.move(j, j - 1);
        s.put(j, e);
    }
}

// Quick sort around the middle key down to ranges of 16 entries, which the
// insertion sort finishes.
template <class S> void quickSortInsertion(const S &s, int first, int last)
{
    if (first == last)
        return;
    while (last - first > 15) {
        const int p = s.keys[(first + last) / 2];
        int i = first, j = last;
        for (;;) {
            while (s.keys[i] < p)
                ++i;
            while (p < s.keys[j])
                --j;
            if (j < i)
                break;
            s.swap(i, j);
            ++i;
            --j;
            if (j < i)
                break;
        }
        if (j > first)
            quickSortInsertion(s, first, j);
        if (last <= i)
            return;
        first = i;
    }
    insertionSort(s, first, last + 1);
}

} // namespace

extern "C" {

int MP_partition(int *keys, int *sat, int first, int last) { return partition(One{keys, sat}, first, last); }

void MP_quickSort(int *keys, int *sat, int first, int last) { quickSort(One{keys, sat}, first, last); }

void MP_quickSortSingle(int *keys, int *sat, int count)
{
    while (count > 1) {
        const One s{keys, sat};
        const int p = keys[count / 2];
        int i = 0, j = count - 1;
        for (;;) {
            while (keys[i] < p)
                ++i;
            while (p < keys[j])
                --j;
            if (j <= i)
                break;
            s.swap(i, j);
            ++i;
            --j;
        }
        MP_quickSortSingle(keys, sat, i);
        keys += i;
        sat += i;
        count -= i;
    }
}

void MP_quickSortSingle2(int *keys, int *sat, int first, int last)
{
    const One s{keys, sat};
    while (first < last) {
        const int p = keys[first];
        int i = first, j = last;
        for (;;) {
            while (keys[i] <= p && i < last)
                ++i;
            while (keys[j] > p)
                --j;
            if (i >= j)
                break;
            s.swap(i, j);
        }
        s.swap(first, j);
        MP_quickSortSingle2(keys, sat, first, j - 1);
        first = j + 1;
    }
}

void MP_insertionSort(int *keys, int *sat, int first, int end) { insertionSort(One{keys, sat}, first, end); }

void MP_quickSortInsertion(int *keys, int *sat, int first, int last)
{
    quickSortInsertion(One{keys, sat}, first, last);
}

int MP_partitionRGB(int *keys, int *r, int *g, int *b, unsigned int *n, int first, int last)
{
    return partition(Four{keys, r, g, b, n}, first, last);
}

void MP_quickSortRGB(int *keys, int *r, int *g, int *b, unsigned int *n, int first, int last)
{
    quickSort(Four{keys, r, g, b, n}, first, last);
}

void MP_insertionSortRGB(int *keys, int *r, int *g, int *b, unsigned int *n, int first, int end)
{
    insertionSort(Four{keys, r, g, b, n}, first, end);
}

void MP_quickSortInsertionRGB(int *keys, int *r, int *g, int *b, unsigned int *n, int first, int last)
{
    quickSortInsertion(Four{keys, r, g, b, n}, first, last);
}

} // extern "C"
