#include "ui/editors/cropdata.h"

#include <QtGlobal>

// --- SCropData -----------------------------------------------------------------

SCropData::SCropData() { Reset(); }

void SCropData::Reset()
{
    bCropUsed = false;
    bTextBottom = true;
    bTextBackground = false;
    bShowCenter = false;
    bHelperFlipX = false;
    bHelperFlipY = false;
    bSpiralFrames = true;
    fAspectRatio = -1.0f;
    fHelperRatio = -1.0f;
    iHelperType = 0;
    iTextSize = 1;
    strText = QString();
    strFont = QStringLiteral("Arial");
    rcSelection.Set(0.0f, 0.0f, 1.0f, 1.0f);
}

// --- SCropResult ---------------------------------------------------------------

SCropResult::SCropResult() { Reset(); }

void SCropResult::Reset()
{
    bRejected = true;
    sCropData.Reset();
}

// --- CAspectRatio --------------------------------------------------------------

#define DESC(key) QT_TRANSLATE_NOOP("CCropWindow", key)

// clang-format off
const CAspectRatio::SPreset CAspectRatio::sPRESETS[iNUM_PRESETS] = {
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Free")),                    nullptr,             false, -1.0f,   -1.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Free_AB_Fixed")),           nullptr,             false, 1.0f,    1.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Free_AB")),                 nullptr,             false, 1.0f,    1.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto")),                    DESC(QT_TRANSLATE_NOOP("CCropWindow", "(10 x 7)")),    false, 10.0f,   7.0f,    true},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto")),                    DESC(QT_TRANSLATE_NOOP("CCropWindow", "(7 x 10)")),    false, 7.0f,    10.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto")),                    DESC(QT_TRANSLATE_NOOP("CCropWindow", "(13 x 9)")),    false, 13.0f,   9.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto")),                    DESC(QT_TRANSLATE_NOOP("CCropWindow", "(9 x 13)")),    false, 9.0f,    13.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto")),                    DESC(QT_TRANSLATE_NOOP("CCropWindow", "(13 x 10)")),   false, 13.0f,   10.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto")),                    DESC(QT_TRANSLATE_NOOP("CCropWindow", "(10 x 13)")),   false, 10.0f,   13.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto")),                    DESC(QT_TRANSLATE_NOOP("CCropWindow", "(15 x 10)")),   false, 15.0f,   10.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto")),                    DESC(QT_TRANSLATE_NOOP("CCropWindow", "(10 x 15)")),   false, 10.0f,   15.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto")),                    DESC(QT_TRANSLATE_NOOP("CCropWindow", "(18 x 13)")),   false, 18.0f,   13.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto")),                    DESC(QT_TRANSLATE_NOOP("CCropWindow", "(13 x 18)")),   false, 13.0f,   18.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto")),                    DESC(QT_TRANSLATE_NOOP("CCropWindow", "(19 x 13)")),   false, 19.0f,   13.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto")),                    DESC(QT_TRANSLATE_NOOP("CCropWindow", "(13 x 19)")),   false, 13.0f,   19.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto")),                    DESC(QT_TRANSLATE_NOOP("CCropWindow", "(24 x 18)")),   false, 24.0f,   18.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto")),                    DESC(QT_TRANSLATE_NOOP("CCropWindow", "(18 x 24)")),   false, 18.0f,   24.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto")),                    DESC(QT_TRANSLATE_NOOP("CCropWindow", "(30 x 20)")),   false, 30.0f,   20.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto")),                    DESC(QT_TRANSLATE_NOOP("CCropWindow", "(20 x 30)")),   false, 20.0f,   30.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Mittelformat_Kleinst")),    nullptr,             false, 4.0f,    3.0f,    true},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Mittelformat_Kleinst")),    nullptr,             true,  3.0f,    4.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Mittelformat_Klassisch")),  nullptr,             false, 6.0f,    6.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Mittelformat_Rechteckig")), nullptr,             false, 7.0f,    6.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Mittelformat_Rechteckig")), nullptr,             true,  6.0f,    7.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Mittelformat_Gross")),      nullptr,             false, 9.0f,    6.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Mittelformat_Gross")),      nullptr,             true,  6.0f,    9.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Pocket_Film")),             nullptr,             false, 17.0f,   13.0f,   true},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Pocket_Film")),             nullptr,             true,  13.0f,   17.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Instamatic_Filme")),        nullptr,             false, 28.0f,   28.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Kleinbild_Halbformate")),   nullptr,             false, 24.0f,   24.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Minox_Filme")),             nullptr,             false, 11.0f,   8.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Minox_Filme")),             nullptr,             true,  8.0f,    11.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Portraet")),                DESC(QT_TRANSLATE_NOOP("CCropWindow", "2:1")),               false, 2.0f,    1.0f,    true},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Portraet")),                DESC(QT_TRANSLATE_NOOP("CCropWindow", "1:2")),               false, 1.0f,    2.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Portraet")),                DESC(QT_TRANSLATE_NOOP("CCropWindow", "3:2")),               false, 3.0f,    2.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Portraet")),                DESC(QT_TRANSLATE_NOOP("CCropWindow", "2:3")),               false, 2.0f,    3.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Portraet")),                DESC(QT_TRANSLATE_NOOP("CCropWindow", "4:3")),               false, 4.0f,    3.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Portraet")),                DESC(QT_TRANSLATE_NOOP("CCropWindow", "3:4")),               false, 3.0f,    4.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Din_A4")),                  nullptr,             false, 29.7f,   21.0f,   true},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Din_A4")),                  nullptr,             true,  21.0f,   29.7f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Din_B4")),                  nullptr,             false, 35.3f,   25.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Din_B4")),                  nullptr,             true,  25.0f,   35.3f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Din_C4")),                  nullptr,             false, 32.4f,   22.9f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Din_C4")),                  nullptr,             true,  22.9f,   32.4f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Din_D4")),                  nullptr,             false, 27.2f,   19.2f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Din_D4")),                  nullptr,             true,  19.2f,   27.2f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Goldener_Schnitt")),        nullptr,             false, 16.18f,  10.0f,   true},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Goldener_Schnitt")),        nullptr,             true,  10.0f,   16.18f,  false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Postkarte")),               nullptr,             false, 14.8f,   10.0f,   true},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Postkarte")),               nullptr,             true,  10.0f,   14.8f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Postkarte_Gross")),         nullptr,             false, 23.5f,   12.5f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Postkarte_Gross")),         nullptr,             true,  12.5f,   23.5f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Postkarte_US")),            nullptr,             false, 15.24f,  10.16f,  false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Postkarte_US")),            nullptr,             true,  10.16f,  15.24f,  false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Postkarte_US_Gross")),      nullptr,             false, 17.78f,  12.7f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Postkarte_US_Gross")),      nullptr,             true,  12.7f,   17.78f,  false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor")),                 DESC(QT_TRANSLATE_NOOP("CCropWindow", "3:2")),               false, 3.0f,    2.0f,    true},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor")),                 DESC(QT_TRANSLATE_NOOP("CCropWindow", "2:3")),               true,  2.0f,    3.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor")),                 DESC(QT_TRANSLATE_NOOP("CCropWindow", "4:3")),               false, 4.0f,    3.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor")),                 DESC(QT_TRANSLATE_NOOP("CCropWindow", "3:4")),               true,  3.0f,    4.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor")),                 DESC(QT_TRANSLATE_NOOP("CCropWindow", "5:3")),               false, 5.0f,    3.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor")),                 DESC(QT_TRANSLATE_NOOP("CCropWindow", "3:5")),               true,  3.0f,    5.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor")),                 DESC(QT_TRANSLATE_NOOP("CCropWindow", "5:4")),               false, 5.0f,    4.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor")),                 DESC(QT_TRANSLATE_NOOP("CCropWindow", "4:5")),               true,  4.0f,    5.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor")),                 DESC(QT_TRANSLATE_NOOP("CCropWindow", "16:9")),              false, 16.0f,   9.0f,    false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor")),                 DESC(QT_TRANSLATE_NOOP("CCropWindow", "9:16")),              true,  9.0f,    16.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor")),                 DESC(QT_TRANSLATE_NOOP("CCropWindow", "16:10")),             false, 16.0f,   10.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor")),                 DESC(QT_TRANSLATE_NOOP("CCropWindow", "10:16")),             true,  10.0f,   16.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor")),                 DESC(QT_TRANSLATE_NOOP("CCropWindow", "17:10")),             false, 17.0f,   10.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor")),                 DESC(QT_TRANSLATE_NOOP("CCropWindow", "10:17")),             true,  10.0f,   17.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor")),                 DESC(QT_TRANSLATE_NOOP("CCropWindow", "25:16")),             false, 25.0f,   16.0f,   false},
    {DESC(QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor")),                 DESC(QT_TRANSLATE_NOOP("CCropWindow", "16:25")),             true,  16.0f,   25.0f,   false},
};
// clang-format on

#undef DESC

CAspectRatio::CAspectRatio() : eRatio(eFREE), fFixedA(1.0f), fFixedB(1.0f), pfValue{1.0f, 1.0f} { Reset(); }

void CAspectRatio::Reset() { Set(eFREE); }

void CAspectRatio::Set(ERatios eNew)
{
    Helper::ArrFill<float, 2u>(pfValue, -1.0f);
    const int id = static_cast<int>(eNew);
    if (id < 0 || id >= iNUM_PRESETS)
        return;
    if (eNew == eIMAGE)
        Set(fFixedA, fFixedB, eNew);
    else
        Set(sPRESETS[id].fA, sPRESETS[id].fB, eNew);
}

void CAspectRatio::Set(float fA, float fB, ERatios eNew)
{
    SetValue(0, fA);
    SetValue(1, fB);
    eRatio = eNew;
}

void CAspectRatio::SetValue(unsigned int uiIdx, float fValue)
{
    if (uiIdx > 1)
        return;
    pfValue[uiIdx] = Helper::MathClamp<float>(fValue, fASPECT_VALUE_MIN, fASPECT_VALUE_MAX);
}

float CAspectRatio::GetValue(unsigned int uiIdx) const { return uiIdx <= 1 ? pfValue[uiIdx] : -1.0f; }

float CAspectRatio::Ratio() const
{
    if (eRatio == eFREE)
        return -1.0f;
    if (pfValue[0] > 0.0f && pfValue[1] > 0.0f)
        return pfValue[0] / pfValue[1];
    return -1.0f;
}

bool CAspectRatio::InputAvailable() const { return eRatio > eIMAGE; }

void CAspectRatio::SetFixedAB(float fA, float fB)
{
    fFixedA = fA;
    fFixedB = fB;
}

int CAspectRatio::sMetaTypeId()
{
    static const int id = qRegisterMetaType<CAspectRatio::ERatios>("CAspectRatio::ERatios");
    return id;
}
