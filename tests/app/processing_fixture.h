// Shared set-up of the operator-stack tests: recording stub drivers bound to
// kernel names, a host that stands in for the windows, and stack builders.
#ifndef TAVINOR_TESTS_PROCESSING_FIXTURE_H
#define TAVINOR_TESTS_PROCESSING_FIXTURE_H

#include "document/iexposure.h"
#include "core/options.h"
#include "stack/postprocessing.h"
#include "stack/processinghost.h"

#include "MP_calc.h"
#include "testpicture.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ProcessingTest {

// One kernel run as a stub driver saw it.
struct Call {
    std::string kernel;
    int category = 0;
    float start = 0.0f;
    float span = 0.0f;
    bool sourceIsDest = true;
    unsigned int width = 0, height = 0;
    std::shared_ptr<MP_Params> params;
    std::vector<unsigned short> source; // first samples of the source
};

inline std::vector<Call> calls;

using Effect = std::function<int(unsigned, unsigned, unsigned short *, unsigned short *, MP_Params *)>;

// dest = source + trunc(1000 * p[0][0]) + 10 * p[1][0], limited: depends on
// the record, so a different record gives a different picture.
inline int brighten(unsigned w, unsigned h, unsigned short *s, unsigned short *d, MP_Params *p)
{
    const int add = (int)(1000.0f * p->p[0][0]) + (int)(10.0f * p->p[1][0]);
    for (size_t i = 0; i < (size_t)w * h * 3; ++i)
        d[i] = (unsigned short)std::clamp((int)s[i] + add, 0, 65535);
    return 0;
}

constexpr int kSlots = 16;
inline std::string slotName[kSlots];
inline Effect slotEffect[kSlots];

template <int I>
int slotDriver(unsigned w, unsigned h, unsigned short *s, unsigned short *d, unsigned, unsigned, MP_Params *p)
{
    Call c;
    c.kernel = slotName[I];
    c.category = _category;
    c.start = _progressstart;
    c.span = _progressdelta;
    c.sourceIsDest = s == d;
    c.width = w;
    c.height = h;
    c.params = std::make_shared<MP_Params>(*p);
    if (s)
        c.source.assign(s, s + std::min<size_t>(12, (size_t)w * h * 3));
    calls.push_back(std::move(c));
    return slotEffect[I] ? slotEffect[I](w, h, s, d, p) : 0;
}

template <int... I>
constexpr std::array<MP_KernelDriver, sizeof...(I)> makeDrivers(std::integer_sequence<int, I...>)
{
    return {slotDriver<I>...};
}
inline const auto slotDrivers = makeDrivers(std::make_integer_sequence<int, kSlots>());

// Binds recording stubs for the test's lifetime and restores the drivers after.
class Stubs
{
public:
    ~Stubs()
    {
        for (auto it = m_old.rbegin(); it != m_old.rend(); ++it)
            MP_SetKernelDriver(it->first.c_str(), it->second);
    }
    void bind(const char *kernel, Effect effect = brighten)
    {
        const int i = (int)m_old.size();
        slotName[i] = kernel;
        slotEffect[i] = std::move(effect);
        m_old.emplace_back(kernel, MP_SetKernelDriver(kernel, slotDrivers[i]));
    }

private:
    std::vector<std::pair<std::string, MP_KernelDriver>> m_old;
};

inline std::vector<Call> callsOf(const std::string &kernel)
{
    std::vector<Call> out;
    for (const Call &c : calls)
        if (c.kernel == kernel)
            out.push_back(c);
    return out;
}

inline std::vector<std::string> kernelOrder()
{
    std::vector<std::string> out;
    for (const Call &c : calls)
        out.push_back(c.kernel);
    return out;
}

// A host with a dock whose answers the tests set.
class FakeHost : public NullProcessingHost
{
public:
    bool dock = true;
    SFilmTypeChoice film;
    float filmRecord[kFilmTypeValues] = {};
    SNoiseAreaSettings area;
    SFrameSettings frames;
    SGrainSettings grain;
    bool painterFirst = false;
    SBorrowedImage dark, flat;
    QString resultLabel;
    int iconClears = 0;
    int painterCalls = 0, stencilCalls = 0, changeCounter = 0, fatalCalls = 0;
    bool displayGamma = false;

    bool HasDock() const override { return dock; }
    bool IsDisplayGammaChecked() const override { return displayGamma; }
    SFilmTypeChoice GetFilmTypeChoice() const override { return film; }
    bool GetFilmTypeRecord(int, float *values) const override
    {
        std::copy(filmRecord, filmRecord + kFilmTypeValues, values);
        return true;
    }
    SNoiseAreaSettings GetNoiseAreaSettings() const override { return area; }
    SFrameSettings GetFrameSettings() const override { return frames; }
    SGrainSettings GetGrainSettings() const override { return grain; }
    bool IsSelectivePainterOptimize() const override { return painterFirst; }
    SBorrowedImage GetDarkFrame(bool) const override { return dark; }
    SBorrowedImage GetFlatFrame(bool) const override { return flat; }
    void SetResultNoiseLabel(const QString &text) override { resultLabel = text; }
    void ClearResultNoiseIcon() override { ++iconClears; }
    int IncreaseChangeCounter() override { return ++changeCounter; }
    bool ApplySelectivePainter(unsigned short *, QSize) override { return ++painterCalls, true; }
    bool ApplyStencils(unsigned short *, QSize) override { return ++stencilCalls, true; }
    void FatalOutOfMemory(const QString &, const QString &) override { ++fatalCalls; }
};

// Per-user files in a fresh folder, engine started, fake host installed.
class Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toUtf8());
        MP_UI_Init("", 4);
        MP_UI_SetShowExecuteKernelOutput(0);
        COptions::getInstance()->m_bPreviewMode = false;
        SetProcessingHost(&host);
        calls.clear();
    }
    void TearDown() override
    {
        SetProcessingHost(nullptr);
        CPostProcessing::DeleteBuffer();
        MP_UI_Release();
        MP_ResetSettingsToInitialValues();
        COptions::getInstance()->m_bPreviewMode = false;
        qputenv("HOME", m_oldHome);
    }

    // Prepares the main (or thumbnail) buffer from a picture at its own size.
    static void prepare(TestPicture::Image &img, bool thumbnail = false, QSize maxSize = QSize(0, 0))
    {
        CPostProcessing::InitBuffer(img.pixels(), QSize(img.width, img.height), maxSize, thumbnail);
    }
    static std::vector<unsigned short> mainBuffer()
    {
        const QSize s = CPostProcessing::GetBufferSize();
        const unsigned short *b = CPostProcessing::GetBuffer();
        return std::vector<unsigned short>(b, b + (size_t)s.width() * s.height() * 3);
    }

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    FakeHost host;
    Stubs stubs;
};

inline SParameter slider(float v)
{
    SParameter p;
    p.eType = eSLIDER;
    p.pfValues[0] = v;
    return p;
}

inline SParameter combo(float mode, float opacity)
{
    SParameter p;
    p.eType = eCOMBO;
    p.pfValues[0] = mode;
    p.pfValues[1] = opacity;
    return p;
}

inline SParameter flatCurve()
{
    SParameter p;
    p.eType = eSPLINE;
    for (int i = 0; i < 6; ++i) {
        p.pfValues[2 * i] = 0.2f * i;
        p.pfValues[2 * i + 1] = 1.0f;
    }
    return p;
}

inline SParameter geometry()
{
    SParameter p;
    p.eType = eGEO;
    return p;
}

inline SOperator makeOperator(const char *kernel, std::vector<SParameter> sets, bool active = true)
{
    SOperator op;
    op.strKernel = QString::fromLatin1(kernel);
    op.strName = op.strKernel.mid(12);
    op.bActive = active;
    for (const SParameter &s : sets)
        op.vecParameters.push_back(s);
    return op;
}

// A luminance-denoise operator: strength, quality, curve, layer, geometry.
inline SOperator lumHD(float strength, float quality, float mode = 0.0f, float opacity = 100.0f,
                       const char *kernel = "MP_calcPixelDeNoiseLumHD")
{
    return makeOperator(kernel, {slider(strength), slider(quality), flatCurve(), combo(mode, opacity), geometry()});
}

} // namespace ProcessingTest

#endif
