// Operator stack record: construction, accessors, display names, group names,
// layer icons, geometry records and the class-wide result buffers.
#include "stack/postprocessing.h"
#include "core/options.h"
#include "stack/postprocessinghost.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>
#include <cstring>

unsigned short *CPostProcessing::_s_pusBuffer = nullptr;
unsigned short *CPostProcessing::_s_pusPreviewBuffer = nullptr;
QSize CPostProcessing::_s_Size(-1, -1);
QSize CPostProcessing::_s_PreviewSize(-1, -1);

namespace {

NullPostProcessingHost g_defaultHost;
IPostProcessingHost *g_pHost = nullptr;

// A stored float read as an integer code; NaN and out-of-range values give 0.
int truncToInt(float v)
{
    if (!(std::fabs(v) < 2147483520.0f))
        return 0;
    return static_cast<int>(v);
}

bool rowInMatrix(const MP_Params *params, int index)
{
    return params && index >= 0 && index < MP_PARAM_SLOTS;
}

} // namespace

IPostProcessingHost *GetPostProcessingHost()
{
    return g_pHost ? g_pHost : &g_defaultHost;
}

void SetPostProcessingHost(IPostProcessingHost *host)
{
    g_pHost = host;
}

CPostProcessing::CPostProcessing() = default;

CPostProcessing::~CPostProcessing() = default;

void CPostProcessing::SetStructureData(int mode, float f0, float f1, float f2, float f3, float f4,
                                       bool flag, int color0, int color1, int color2, int color3)
{
    m_iStructureMode = mode;
    m_pfStructureValues[0] = f0;
    m_pfStructureValues[1] = f1;
    m_pfStructureValues[2] = f2;
    m_pfStructureValues[3] = f3;
    m_pfStructureValues[4] = f4;
    m_bStructureFlag = flag;
    m_piStructureColors[0] = color0;
    m_piStructureColors[1] = color1;
    m_piStructureColors[2] = color2;
    m_piStructureColors[3] = color3;
}

QString CPostProcessing::GetDisplayName() const
{
    if (m_strCategory == QLatin1String("user")
        || COptions::getInstance()->m_strLocale == QLatin1String("de_DE"))
        return m_strDisplayName;
    return QCoreApplication::translate("PPPreset", m_strDisplayName.toUtf8().constData());
}

QString CPostProcessing::GetDisplayNameWithCategory() const
{
    if (m_strCategory.isEmpty())
        return GetDisplayName();
    return QCoreApplication::translate("PPPresetCategory", m_strCategory.toUtf8().constData())
           + QLatin1Char(' ') + GetDisplayName();
}

QString CPostProcessing::GetGroupNameByIndex(int k)
{
    if (k >= 0 && k <= 9)
        return QStringLiteral("Parameter_%1").arg(k);
    if (k >= 10 && k <= 15)
        return QStringLiteral("Parameter_") + QLatin1Char(char('a' + (k - 10)));
    return QString();
}

int CPostProcessing::GetLayerIconIndex(int row) const
{
    if (row < 0 || row >= m_vecOperators.size())
        return 4;
    int code = 4;
    for (const SParameter &set : m_vecOperators[row].vecParameters) {
        if (set.eType == eCOMBO) {
            code = truncToInt(set.pfValues[0]) != 0 ? 1 : 0;
        } else if (set.eType == eGEO) {
            for (int r = 0; r < kGeometryRecords; ++r) {
                if (set.pfValues[r * kGeometryRecordValues] != 0.0f) {
                    code |= 2;
                    break;
                }
            }
        }
    }
    return code;
}

void CPostProcessing::SetGeometryToParams(MP_Params *params, int index, float direction,
                                          float halfWidth, float halfHeight, float hardness,
                                          float shape, float opacity, float centerX, float centerY)
{
    if (!rowInMatrix(params, index))
        return;
    float *row = params->p[index];
    row[0] = direction;
    row[1] = halfWidth;
    row[2] = halfHeight;
    row[3] = hardness;
    row[4] = shape;
    row[5] = opacity;
    row[6] = centerX;
    row[7] = centerY;
}

void CPostProcessing::SetGeometryModeToParams(MP_Params *params, int index, int mode, float size)
{
    if (!rowInMatrix(params, index))
        return;
    std::memset(params->p[index], 0, sizeof(params->p[index]));
    switch (mode) {
    case 1: SetGeometryToParams(params, index, 1, 0.38f * size, 0.38f * size, 1, 0, 1, 0.5f, 0.5f); break;
    case 2: SetGeometryToParams(params, index, 1, 0.3f * size, 0.3f * size, 1, 0.5f, 1, 0.5f, 0.5f); break;
    case 3: SetGeometryToParams(params, index, 1, 0.25f * size, 0.25f * size, 1, 1, 1, 0.5f, 0.5f); break;
    case 4: SetGeometryToParams(params, index, 1, 0.5f * size, 0.75f, 1, 1, 1, 0, 0.5f); break;
    case 5: SetGeometryToParams(params, index, 1, 0.5f * size, 0.75f, 1, 1, 1, 1, 0.5f); break;
    case 6: SetGeometryToParams(params, index, 1, 0.75f, 0.25f * size, 1, 1, 1, 0.5f, 0.5f); break;
    case 7: SetGeometryToParams(params, index, 1, 0.25f * size, 0.75f, 1, 1, 1, 0.5f, 0.5f); break;
    default: break;
    }
}

void CPostProcessing::DeleteBuffer()
{
    std::free(_s_pusBuffer);
    _s_pusBuffer = nullptr;
    std::free(_s_pusPreviewBuffer);
    _s_pusPreviewBuffer = nullptr;
}
