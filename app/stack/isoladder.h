// The ISO ladder of the noise display, the automatic noise reduction and the
// shipped ISO presets: thirty ISO steps and the upper bounds of
// x = noise * 100 that place a measured noise in each of them.
#ifndef TAVINOR_APP_STACK_ISOLADDER_H
#define TAVINOR_APP_STACK_ISOLADDER_H

namespace IsoLadder {

constexpr int kSteps = 30;
constexpr int kIso[kSteps] = {50, 80, 100, 125, 200, 250, 400, 500, 800, 1000, 1250, 1600, 2000, 2500, 3200,
                              4000, 5000, 6400, 8000, 10000, 12800, 25600, 51200, 102400, 204800, 409600,
                              819200, 1000000, 2000000, 4000000};
// Exclusive upper bounds of x = noise * 100 per step; the last step is open upwards.
constexpr float kBounds[kSteps - 1] = {0.37f, 0.76f, 1.01f, 1.32f, 2.15f, 2.65f, 3.92f, 4.64f, 6.44f, 7.43f,
                                       8.52f, 9.84f, 11.15f, 12.56f, 14.25f, 15.91f, 17.68f, 19.79f, 21.83f,
                                       24.01f, 26.57f, 34.72f, 44.36f, 55.59f, 68.54f, 83.32f, 100.03f,
                                       105.23f, 124.62f};

// The step a measured noise falls in; a noise that is not a number falls in
// the top step.
inline int StepOf(float noise)
{
    const float x = noise * 100.0f;
    for (int i = 0; i < kSteps - 1; ++i)
        if (x < kBounds[i])
            return i;
    return kSteps - 1;
}

} // namespace IsoLadder

#endif
