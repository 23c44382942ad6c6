#include "ui/panels/variantrun.h"
#include "ui/panels/presetbrowserlink.h"

#include "ui/widgets/widgethost.h"
#include "ui/widgets/widgetlog.h"

#include "core/options.h"
#include "stack/postprocessing.h"

#include "MP_calc.h"

#include <QStringList>
#include <QVector>

#include <new>
#include <vector>

std::unique_ptr<unsigned char[]> EightBitCopy(const unsigned short *picture, int width, int height)
{
    if (!picture || width <= 0 || height <= 0)
        return nullptr;
    const size_t samples = size_t(width) * size_t(height) * 3u;
    std::unique_ptr<unsigned char[]> copy(new (std::nothrow) unsigned char[samples]);
    if (!copy)
        return nullptr;
    for (size_t i = 0; i < samples; ++i)
        copy[i] = static_cast<unsigned char>(picture[i] >> 8);
    return copy;
}

void RecomputeForced(CPostProcessing *stack)
{
    if (stack) {
        stack->m_bChanged = true;
        stack->m_bForced = true;
    }
    GetWidgetHost()->UpdateCurrentPostProcessing();
}

int RunVariantBrowser(const SVariantRun &run)
{
    IWidgetHost *host = GetWidgetHost();
    COptions *options = COptions::getInstance();
    const bool previewMode = options->m_bPreviewMode;
    host->StopAllPresetPreviews();
    if (!previewMode)
        host->TogglePreviewButton();

    MP_UI_SetShowPreviewGenerationMode(1);
    MP_UI_SetPreviewGenerationProgressTime(0.0f);
    const double start = MP_UI_GetActualTime();

    // The pictures belong to this run and go with it on every path.
    std::vector<std::unique_ptr<unsigned char[]>> pictures;
    QVector<const unsigned char *> images;
    QStringList captions;
    QVector<int> entryOfVariant;
    int width = 0, height = 0, preselected = 0;
    for (int i = 0; i < run.iCount; ++i) {
        MP_UI_SetPreviewGenerationProgress(float(i + 1) / float(run.iCount));
        const QString caption = run.caption(i);
        if (caption.isEmpty())
            continue;
        if (entryOfVariant.size() >= kMaxBrowserVariants)
            break;
        run.show(i);
        if (run.recompute)
            run.recompute();
        MP_UI_SetPreviewGenerationProgressTime(float(MP_UI_CalcTimeDifference(start)));
        int w = 0, h = 0;
        const unsigned short *result = host->GetActualResultBuffer(&w, &h);
        std::unique_ptr<unsigned char[]> picture = EightBitCopy(result, w, h);
        // All pictures share the browser's size; one that differs or could
        // not be made leaves its variant without a picture.
        if (picture && width == 0) {
            width = w;
            height = h;
        }
        const bool usable = picture && w == width && h == height;
        images.append(usable ? picture.get() : nullptr);
        if (usable)
            pictures.push_back(std::move(picture));
        captions.append(caption);
        if (i == run.iCurrent)
            preselected = int(entryOfVariant.size());
        entryOfVariant.append(i);
    }
    MP_UI_SetShowPreviewGenerationMode(0);
    GUI::LogLine(QStringLiteral("Create Images: ") + QString::number(MP_UI_CalcTimeDifference(start))
                 + QStringLiteral(" ms"));
    host->StopAllPresetPreviews();

    const int chosen = host->ExecVariantBrowser(images, width, height, captions, preselected);
    pictures.clear();
    if (chosen == -2)
        return -2;
    const int entry = chosen >= 0 && chosen < entryOfVariant.size() ? entryOfVariant[chosen] : run.iCurrent;
    run.show(entry);
    if (options->m_bPreviewMode != previewMode)
        host->TogglePreviewButton();
    else if (run.recomputeAfter)
        run.recomputeAfter();
    else if (run.recompute)
        run.recompute();
    if (run.bRestartPresetPreviews) {
        IPresetBrowserLink *browser = GetPresetBrowserLink();
        if (browser->IsBrowserVisible())
            browser->CreateAllPreviews(true);
    }
    return entry;
}
