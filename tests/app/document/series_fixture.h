// Shared set-up of the document tests: engine start, a fresh HOME, a host
// standing in for the windows, 16-bit pictures handed to a series as
// decoded bitmaps, and a progress scope whose messages are recorded.
#ifndef TAVINOR_TESTS_SERIES_FIXTURE_H
#define TAVINOR_TESTS_SERIES_FIXTURE_H

#include "document/exposureseries.h"
#include "document/loaddevelopment.h"
#include "app/loading_fixture.h"
#include "core/options.h"
#include "stack/processinghost.h"

#include "MP_calc.h"
#include "MP_kernels.h"
#include "testpicture.h"

#include <FreeImage.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Texts in failure messages as text.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace SeriesFixture {

using TestPicture::Image;

// A 48-bit bitmap holding the picture exactly (scan line 0 is the bottom row).
inline FIBITMAP *toBitmap(const Image &img)
{
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, img.width, img.height);
    for (int y = 0; y < img.height; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, img.height - 1 - y));
        for (int x = 0; x < img.width; ++x) {
            row[x].red = img.at(x, y, 0);
            row[x].green = img.at(x, y, 1);
            row[x].blue = img.at(x, y, 2);
        }
    }
    return b;
}

// Grey picture of one level (plus a little noise so the measures see detail).
inline Image level(int w, int h, uint16_t value, uint32_t seed = 1)
{
    return TestPicture::flatNoisy(w, h, value, 300.0f, seed);
}

inline std::vector<uint16_t> pixels(const unsigned short *buffer, int w, int h)
{
    return buffer ? std::vector<uint16_t>(buffer, buffer + (size_t)w * h * 3) : std::vector<uint16_t>();
}

// The windows around the document, recording what the series asks of them.
class Host : public NullProcessingHost
{
public:
    bool dock = true;
    bool dockVisible = true;
    SFrameSettings frames;
    QString importApplication;
    QString pluginType;
    int saveMode = 8;
    int darkFlatButtons = 0, loadButtons = 0, compareUpdates = 0, fatalCalls = 0, changeCounter = 0;
    int saveEnabled = 0, timelineUnselected = 0, titleUpdates = 0, luminanceFromDialog = 0;
    float sourceNoise = -1.0f;
    QString sourceLabel, resultLabel, colorLabel;
    float sourceIcon = -1.0f, resultIcon = -1.0f;
    int iso = -2;
    std::map<std::string, int> statistics;
    SPainterMasks masks;

    bool HasDock() const override { return dock; }
    SFrameSettings GetFrameSettings() const override { return frames; }
    void SetDeNoiseDarkFlatButtonsEnabled() override { ++darkFlatButtons; }
    void SetDeNoiseDarkFlatLoadButtonEnabled() override { ++loadButtons; }
    bool IsPostProcessingDockVisible() const override { return dockVisible; }
    void UpdateCompareWindow() override { ++compareUpdates; }
    void SetSourceNoiseValue(float v) override { sourceNoise = v; }
    void SetSourceNoiseLabel(const QString &t) override { sourceLabel = t; }
    void SetSourceNoiseIcon(float n) override { sourceIcon = n; }
    void SetResultNoiseLabel(const QString &t) override { resultLabel = t; }
    void SetResultNoiseIcon(float n) override { resultIcon = n; }
    void SetColorNoiseLabel(const QString &t) override { colorLabel = t; }
    void SetDeNoiseExifToLabel(int v) override { iso = v; }
    QString GetImportApplication() const override { return importApplication; }
    QString GetPluginType() const override { return pluginType; }
    int GetProjectSaveMode() const override { return saveMode; }
    SPainterMasks GetSelectivePainterMasks() override { return masks; }
    void SetLuminanceRGBBySliderValues() override { ++luminanceFromDialog; }
    void EnableSaveProject() override { ++saveEnabled; }
    int IncreaseChangeCounter() override { return ++changeCounter; }
    void UnselectTimeline() override { ++timelineUnselected; }
    void UpdateWindowTitle() override { ++titleUpdates; }
    void ReportStatistic(const char *name, int value) override { statistics[name] = std::max(statistics[name], value); }
    void FatalOutOfMemory(const QString &, const QString &) override { ++fatalCalls; }
};

// Recording drivers bound to kernel names for a test's lifetime: each run
// is noted with its record, buffers and the engine's panorama mode; an
// optional effect then changes the destination.
struct KernelRun {
    std::string kernel;
    unsigned width = 0, height = 0;
    unsigned short *source = nullptr, *dest = nullptr;
    int category = 0;
    float start = 0.0f, span = 0.0f;
    int panorama = 0;
    std::shared_ptr<MP_Params> params;
};
using KernelEffect = std::function<void(unsigned, unsigned, unsigned short *, unsigned short *, MP_Params *)>;

class Recorder
{
public:
    static constexpr int kSlots = 40;
    ~Recorder()
    {
        for (auto it = m_old.rbegin(); it != m_old.rend(); ++it)
            MP_SetKernelDriver(it->first.c_str(), it->second);
        runs().clear();
    }
    void bind(const char *kernel, KernelEffect effect = {})
    {
        const int i = (int)m_old.size();
        names()[i] = kernel;
        effects()[i] = std::move(effect);
        m_old.emplace_back(kernel, MP_SetKernelDriver(kernel, drivers()[(size_t)i]));
    }
    static std::vector<KernelRun> &runs()
    {
        static std::vector<KernelRun> r;
        return r;
    }
    static std::vector<KernelRun> of(const std::string &kernel)
    {
        std::vector<KernelRun> out;
        for (const KernelRun &r : runs())
            if (r.kernel == kernel)
                out.push_back(r);
        return out;
    }
    static std::vector<std::string> order()
    {
        std::vector<std::string> out;
        for (const KernelRun &r : runs())
            out.push_back(r.kernel);
        return out;
    }

private:
    static std::string *names()
    {
        static std::string n[kSlots];
        return n;
    }
    static KernelEffect *effects()
    {
        static KernelEffect e[kSlots];
        return e;
    }
    template <int I>
    static int driver(unsigned w, unsigned h, unsigned short *s, unsigned short *d, unsigned, unsigned, MP_Params *p)
    {
        KernelRun r;
        r.kernel = names()[I];
        r.width = w;
        r.height = h;
        r.source = s;
        r.dest = d;
        r.category = _category;
        r.start = _progressstart;
        r.span = _progressdelta;
        r.panorama = MP_UI_GetPanoramaMode();
        r.params = std::make_shared<MP_Params>(*p);
        runs().push_back(r);
        if (effects()[I])
            effects()[I](w, h, s, d, p);
        return 0;
    }
    template <int... I> static std::array<MP_KernelDriver, sizeof...(I)> make(std::integer_sequence<int, I...>)
    {
        return {driver<I>...};
    }
    static const std::array<MP_KernelDriver, kSlots> &drivers()
    {
        static const auto d = make(std::make_integer_sequence<int, kSlots>());
        return d;
    }
    std::vector<std::pair<std::string, MP_KernelDriver>> m_old;
};

class Base : public LoadingFixture::Base
{
protected:
    void SetUp() override
    {
        LoadingFixture::Base::SetUp();
        SetProcessingHost(&host);
        SetLoadDevelopmentOptions(SLoadDevelopmentOptions{});
        COptions::getInstance()->m_bPreviewMode = false;
    }
    void TearDown() override
    {
        for (auto it = m_replaced.rbegin(); it != m_replaced.rend(); ++it)
            MP_SetKernelDriver(it->first.c_str(), it->second);
        m_replaced.clear();
        SetProcessingHost(nullptr);
        SetLoadDevelopmentOptions(SLoadDevelopmentOptions{});
        COptions::getInstance()->m_bPreviewMode = false;
        LoadingFixture::Base::TearDown();
    }
    // Opens a progress scope with the given categories and records its lines.
    void record(std::initializer_list<unsigned> categories)
    {
        ProgressServices::set(&services);
        scope = std::make_unique<HDRProgressThread>((unsigned)categories.size(), 1000000);
        for (unsigned c : categories)
            HDRProgressThread::OpenCategory(c, false);
        QObject::connect(scope.get(), &HDRProgressThread::sendMessage, scope.get(),
                         [this](SMessage m, f32) {
                             if (m.strMessage.isEmpty())
                                 progress.push_back(m);
                             else
                                 messages.push_back(m);
                         },
                         Qt::DirectConnection);
    }
    int count(const QString &text) const
    {
        return (int)std::count_if(messages.begin(), messages.end(),
                                  [&](const SMessage &m) { return m.strMessage.contains(text); });
    }
    // Adds a picture to the series as a decoded request.
    bool add(CExposureSeries &series, const Image &img, const QString &name)
    {
        return series.Add(SExposure{QStringLiteral("/pictures/") + name, toBitmap(img), -1.0f});
    }
    void bind(const char *kernel, MP_KernelDriver driver)
    {
        m_replaced.emplace_back(kernel, MP_SetKernelDriver(kernel, driver));
    }

    Host host;
    std::vector<SMessage> progress;
    std::vector<std::pair<std::string, MP_KernelDriver>> m_replaced;
};

} // namespace SeriesFixture

#endif
