// Tuning of the alignment searches per quality level.
#include "MP_align.h"
#include "MP_calc.h"

#include <cstdio>

float MP_align_zoom_percent = 0.1f;
int MP_align_zoom_steps = 100;
int MP_align_zoom_centersteps = 5;
int MP_align_zoom_abtastrate = 100;
int MP_align_zoom_abtastrateC = 100;
float MP_align_rotate_maxangle = 7.0f;
int MP_align_rotate_anglesteps = 75;
int MP_align_rotate_centersteps = 9;
int MP_align_rotate_abtastrate = 150;
int MP_align_rotate_abtastrateC = 150;
float MP_align_scroll_radius = 0.05f;
int MP_align_scroll_abtastrate = 450;
int MP_align_scroll_equallinesx_stop = 50;
int MP_align_scroll_equallinesy_stop = 50;
int MP_align_detail_equallines_stop = 90;
int MP_align_mulitpass_maxpasses = 6;
float MP_align_multipass_minimumimprove = 0.0004f;
float MP_align_minimum_improvement = 0.00001f;
float MP_def_pic_min_equality = 0.2f;
float MP_def_pic_percentil_for_equal = 0.9999f;
int MP_align_skip_on_no_change = 0;
int MP_align_use_self_congruence = 0;
int MP_align_pass_reduce = 0;
int MP_align_zoom_predict_direction = 0;

namespace {

// The values that differ between the quality levels.
struct AlignLevel {
    int rotateAngleSteps;
    int rotateCenterSteps;
    int rotateSampling;
    float scrollRadius;
    int scrollSampling;
};

constexpr AlignLevel kLevels[4] = {
    {50, 8, 100, 0.04f, 300},
    {75, 9, 150, 0.05f, 450},
    {100, 10, 200, 0.06f, 600},
    {150, 11, 250, 0.07f, 750},
};

} // namespace

extern "C" void MP_UI_SetAlignQualityValues(int level)
{
    if (level < 0 || level > 3)
        level = 1;
    const AlignLevel &l = kLevels[level];

    MP_align_zoom_percent = 0.1f;
    MP_align_zoom_steps = 100;
    MP_align_zoom_centersteps = 5;
    MP_align_zoom_abtastrate = 100;
    MP_align_zoom_abtastrateC = 100;
    MP_align_rotate_maxangle = 7.0f;
    MP_align_rotate_anglesteps = l.rotateAngleSteps;
    MP_align_rotate_centersteps = l.rotateCenterSteps;
    MP_align_rotate_abtastrate = l.rotateSampling;
    MP_align_rotate_abtastrateC = l.rotateSampling;
    MP_align_scroll_radius = l.scrollRadius;
    MP_align_scroll_abtastrate = l.scrollSampling;
    MP_align_scroll_equallinesx_stop = 50;
    MP_align_scroll_equallinesy_stop = 50;
    MP_align_detail_equallines_stop = 90;
    MP_align_mulitpass_maxpasses = 6;
    MP_align_multipass_minimumimprove = 0.0004f;
    MP_align_minimum_improvement = 0.00001f;
    MP_def_pic_min_equality = 0.2f;
    MP_def_pic_percentil_for_equal = 0.9999f;
    MP_align_skip_on_no_change = 0;
    MP_align_use_self_congruence = 0;
    MP_align_pass_reduce = 0;
    MP_align_zoom_predict_direction = 0;

    if (!MP_UI_GetShowExecuteKernelOutput())
        return;
    std::printf("------------------------------------ \r\n");
    std::printf("Align Quality: %d\r\n", level);
    std::printf("---------------- \r\n");
    std::printf("MP_align_scroll_radius: %f\r\n", MP_align_scroll_radius);
    std::printf("MP_align_scroll_abtastrate: %d\r\n", MP_align_scroll_abtastrate);
    std::printf("\r\n");
    std::printf("MP_align_zoom_percent: %f\r\n", MP_align_zoom_percent);
    std::printf("MP_align_zoom_steps: %d\r\n", MP_align_zoom_steps);
    std::printf("MP_align_zoom_centersteps: %d\r\n", MP_align_zoom_centersteps);
    std::printf("MP_align_zoom_abtastrate: %d\r\n", MP_align_zoom_abtastrate);
    std::printf("\r\n");
    std::printf("MP_align_rotate_maxangle: %f\r\n", MP_align_rotate_maxangle);
    std::printf("MP_align_rotate_anglesteps: %d\r\n", MP_align_rotate_anglesteps);
    std::printf("MP_align_rotate_centersteps: %d\r\n", MP_align_rotate_centersteps);
    std::printf("MP_align_rotate_abtastrate: %d\r\n", MP_align_rotate_abtastrate);
    std::printf("------------------------------------ \r\n");
}
