// Preset files (tavinpp_*.ini): the reader takes any bytes; what it accepts
// is clamped to the controls' ranges and survives a write and a second read.
#include "fuzzsupport.h"

#include "stack/postprocessing.h"

#include <cmath>

namespace {

bool SameValues(const SParameter &a, const SParameter &b, float tolerance)
{
    if (a.eType != b.eType)
        return false;
    for (int j = 0; j < MP_PARAM_VALUES; ++j)
        if (!(std::fabs(a.pfValues[j] - b.pfValues[j]) <= tolerance))
            return false;
    return true;
}

// Same operators; values within `tolerance` (the file's step is 0.001).
bool SameStack(const QVector<SOperator> &a, const QVector<SOperator> &b, float tolerance)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const SOperator &x = a[i], &y = b[i];
        if (x.strKernel != y.strKernel || x.eType != y.eType || x.bActive != y.bActive
            || x.iprecalcSmooth != y.iprecalcSmooth || x.bReadBWPoint != y.bReadBWPoint || x.bCalcBW != y.bCalcBW
            || x.bCalcGradation != y.bCalcGradation || x.vecParameters.size() != y.vecParameters.size())
            return false;
        for (qsizetype k = 0; k < x.vecParameters.size(); ++k)
            if (!SameValues(x.vecParameters[k], y.vecParameters[k], tolerance))
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString folder = FuzzSupport::Scratch();
    const QString path = folder + QStringLiteral("/tavinpp_fuzz.ini");
    FuzzSupport::Write(path, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    CPostProcessing stack;
    stack.SetSettingsPath(path);
    stack.FromSettings();
    if (stack.WasLastPresetRefused()) {
        FUZZ_CHECK(stack.m_vecOperators.isEmpty());
        return 0;
    }
    for (const SOperator &op : stack.m_vecOperators) {
        FUZZ_CHECK(CPostProcessing::IsDispatcherKernel(op.strKernel));
        FUZZ_CHECK(op.eType >= 0 && op.eType <= kOperatorTypeMax);
        for (const SParameter &set : op.vecParameters)
            for (float v : set.pfValues)
                FUZZ_CHECK(std::isfinite(v) && v >= 0.0f && v <= 100.0f);
    }

    // Written and read back: the same stack up to the file's step, and
    // exactly the same after a second round.
    const QString again = folder + QStringLiteral("/again.ini");
    FUZZ_CHECK(stack.ToSettings(again, false));
    CPostProcessing second;
    second.SetSettingsPath(again);
    FUZZ_CHECK(second.FromSettings());
    FUZZ_CHECK(SameStack(stack.m_vecOperators, second.m_vecOperators, 0.0011f));
    FUZZ_CHECK(second.GetUntranslatedDisplayName() == stack.GetUntranslatedDisplayName());
    FUZZ_CHECK(second.ToSettings(again, false));
    CPostProcessing third;
    third.SetSettingsPath(again);
    FUZZ_CHECK(third.FromSettings());
    FUZZ_CHECK(SameStack(second.m_vecOperators, third.m_vecOperators, 0.0f));

    // Appending keeps the stack there and adds the file's operators.
    const qsizetype before = second.m_vecOperators.size();
    second.FromSettings(path);
    FUZZ_CHECK(second.m_vecOperators.size() >= before);
    return 0;
}
