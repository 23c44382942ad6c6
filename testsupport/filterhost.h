// A stand-in for the host of the filter plug-in: it owns a document in
// memory, fills the filter record, serves the requested tiles through its
// advance-state callback, takes the output tiles back and counts what the
// plug-in asked of it. One host is active at a time (the callbacks take no
// argument).
#ifndef TAVINOR_TESTSUPPORT_FILTERHOST_H
#define TAVINOR_TESTSUPPORT_FILTERHOST_H

#include "FilterHost.h"

#include <cstdint>
#include <cstddef>
#include <vector>

class FakeFilterHost {
public:
    // depth 8, 16 or 32 bits per sample; planes samples per pixel.
    FakeFilterHost(int width, int height, int16_t imageMode, int depth, int planes);
    ~FakeFilterHost();
    FakeFilterHost(const FakeFilterHost &) = delete;
    FakeFilterHost &operator=(const FakeFilterHost &) = delete;

    // Samples of the source document and of the output, in the host's range
    // (8-bit 0..255, 16-bit 0..32768, 32-bit floats).
    void setSource(int x, int y, int plane, double value);
    double source(int x, int y, int plane) const;
    double output(int x, int y, int plane) const;
    bool outputEqualsSource() const;

    // The source document's samples, interleaved, in the host's sample type.
    std::vector<uint8_t> &sourceBytes() { return m_source; }

    // Calls the plug-in with a selector; for About the about record is passed.
    int16_t call(int16_t selector);
    // What the host does before Start: makes this host the active one and
    // fills the output with the source. For runs outside call().
    void beginStart();
    // Takes the last output tile back, as the host does after the plug-in returns.
    void endStart() { commitOutput(); }

    // The plug-in's record in the data handle (null before the first filter call).
    void *globalsBlock() const;

    // Host behaviour.
    enum class Handles { Host, None, Failing };
    void setHandles(Handles handles);
    void removeBigDocument();             // a host without 32-bit coordinates
    int abortAtQuery = -1;                // the abort callback answers true at this query (0-based)
    int failAdvanceAt = -1;               // advance-state call that answers advanceError
    int16_t advanceError = -9999;
    bool nullInData = false;              // answers 0 but delivers no input data
    int outRowBytesShortfall = 0;         // output stride this many bytes below the tile's
    bool withAdvanceState = true;
    bool withAboutWindow = true;

    // Counters.
    int advanceCalls = 0;
    int abortQueries = 0;
    int handleLocks = 0;
    int handleUnlocks = 0;
    int handlesCreated = 0;
    int parameterUnlocks = 0;
    std::vector<HostRect32> inputTiles; // every requested input rectangle

    FilterRecord record{};
    HostBigDocumentData bigDocument{};
    HostPlatformData platform{};
    HostHandleProcs procs{};
    AboutRecord about{};
    intptr_t data = 0;
    int16_t result = 0;

    int width() const { return m_width; }
    int height() const { return m_height; }
    int planes() const { return m_planes; }
    size_t bytesPerSample() const { return (size_t)m_depth / 8; }
    void setParametersHandle(bool on);

private:
    static int16_t Advance();
    static uint8_t Abort();
    int16_t advance();
    void commitOutput();
    HostRect32 currentRect(bool input) const;
    bool tileFits(const HostRect32 &rect, int lo, int hi) const;
    double get(const std::vector<uint8_t> &image, size_t index) const;
    void put(std::vector<uint8_t> &image, size_t index, double value);

    int m_width;
    int m_height;
    int m_depth;
    int m_planes;
    std::vector<uint8_t> m_source;
    std::vector<uint8_t> m_output;
    std::vector<uint8_t> m_inTile;
    std::vector<uint8_t> m_outTile;
    bool m_outPending = false;
    HostRect32 m_outRect{};
    int m_outLo = 0;
    int m_outHi = 0;
    int m_outStride = 0;
    HostHandle m_parameters = nullptr;
    Handles m_handles = Handles::Host;
};

#endif
