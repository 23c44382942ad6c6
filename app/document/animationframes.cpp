#include "document/animationframes.h"

#include "MP_runtime.h"
#include "core/openclmanager.h"

#include <algorithm>
#include <cstring>

namespace AnimationFrames {

SSplit Split(int frame, int width)
{
    SSplit split;
    int k = 0;
    if (frame >= 1 && frame <= 4) {
        k = frame;
        split.bAfterLeft = true;
    } else if (frame >= 5 && frame <= 9) {
        split.bAfterRight = true;
    } else if (frame >= 10 && frame <= 13) {
        k = frame - 9;
        split.bAfterRight = true;
    }
    split.iColumn = int((std::int64_t(k) * width) / 5);
    return split;
}

bool ComposeFrame(int frame, const unsigned short *after, const unsigned short *before, int width, int height,
                  unsigned short *out)
{
    if (frame < 0 || frame >= iFRAMES || !after || !before || !out || width < 1 || height < 1)
        return false;
    const SSplit split = Split(frame, width);
    const unsigned short *left = split.bAfterLeft ? after : before;
    const unsigned short *right = split.bAfterRight ? after : before;
    const size_t row = size_t(width) * 3;
    const size_t leftSamples = size_t(split.iColumn) * 3;
    for (int y = 0; y < height; ++y) {
        const size_t at = size_t(y) * row;
        if (leftSamples)
            std::memcpy(out + at, left + at, leftSamples * sizeof(unsigned short));
        std::memcpy(out + at + leftSamples, right + at + leftSamples, (row - leftSamples) * sizeof(unsigned short));
    }
    return true;
}

void FrameParameters(MP_Params *params, int fullWidth, int fullHeight, int width, int height, int depthWidth,
                     int depthHeight, void *depthMap)
{
    std::memset(params, 0, sizeof(MP_Params));
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = MP_UI_GetPreviewScalingFactorFromResolution(fullWidth, fullHeight, width, height);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->depthmapwidth = depthWidth;
    params->depthmapheight = depthHeight;
    params->depthmap = depthMap;
}

void RunEffectPasses(const SEffects &effects, unsigned short *frame, int width, int height, MP_Params *params)
{
    if (!frame || width < 1 || height < 1)
        return;
    auto run = [&](const char *name) {
        OpenCLManager::getInstance()->executeKernel(name, unsigned(width), unsigned(height), frame, frame, 6, 6, params,
                                                    -1, 0.0f, 0.0f, true, true);
    };
    if (effects.iLight != 0)
        run((effects.iLight & 8) ? "MP_calcPixel3draytrace" : "MP_calcPixel3dlight");
    if (effects.iFocus != 0)
        run("MP_calcPixel3dfocallength");
    if (effects.iRotation & (1 | 2 | 4 | 8))
        run("MP_calcPixel3drotation");
    else if (effects.iStereo != 0)
        run("MP_calcPixel3dstereo");
    if (effects.iStereo == 2 || effects.iStereo == 3) {
        const size_t channel = effects.iStereo == 2 ? 1 : 2;
        const size_t samples = size_t(width) * size_t(height) * 3;
        for (size_t i = channel; i < samples; i += 3)
            frame[i] = 0;
    }
}

QSize WebOutputSize(int width, int height, int widthOption)
{
    if (width < 1 || height < 1)
        return QSize();
    float w = float(width), h = float(height);
    float W = w, H = h;
    if (widthOption > 0) {
        W = float(widthOption);
        H = float(int(h * W / w));
    } else if (width < height) {
        if (height > 1024) {
            W = float(int(w * 1024.0f / h));
            H = 1024.0f;
        }
    } else if (width > 1280) {
        H = float(int(h * 1280.0f / w));
        W = 1280.0f;
    }
    return QSize(std::max(1, int(W)), std::max(1, int(H)));
}

void PlaceInFrame(const unsigned short *picture, int pw, int ph, unsigned short *frame, int fw, int fh)
{
    if (!frame || fw < 1 || fh < 1)
        return;
    std::fill_n(frame, size_t(fw) * size_t(fh) * 3, static_cast<unsigned short>(0));
    if (!picture || pw < 1 || ph < 1)
        return;
    const int x0 = (fw - pw) / 2, y0 = (fh - ph) / 2;
    const int fromX = std::max(0, -x0), toX = std::min(pw, fw - x0);
    if (fromX >= toX)
        return;
    for (int y = std::max(0, -y0); y < ph && y0 + y < fh; ++y)
        std::memcpy(frame + (size_t(y0 + y) * fw + size_t(x0 + fromX)) * 3, picture + (size_t(y) * pw + fromX) * 3,
                    size_t(toX - fromX) * 3 * sizeof(unsigned short));
}

} // namespace AnimationFrames
