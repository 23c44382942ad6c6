#include "ui/painter/sepa_painter.h"

#include "MP_convert.h"
#include "MP_masks.h"
#include "painter/MP_paintertools.h"
#include "ui/painter/selectivepainter.h"
#include "ui/widgets/helpermath.h"

#include <cstring>

namespace {
using D = CSePa_MaskDescription;

bool inside(const QPoint &p, int w, int h) { return p.x() >= 0 && p.y() >= 0 && p.x() <= w - 1 && p.y() <= h - 1; }
} // namespace

CSePa_Painter::CSePa_Painter(CSelectivePainter *owner) : QObject(nullptr), m_pOwner(owner) { Reset(); }

void CSePa_Painter::Reset()
{
    m_eMode = eINACTIVE;
    m_iBlock = 0;
    m_bMaskWasInactive = false;
    m_uiCommitted = 0;
    m_ptLast = QPoint(-1, -1);
    m_iDataId = -1;
    m_Brush.Reset();
    ResetData();
}

void CSePa_Painter::SetActive(EMode mode, int dataId)
{
    GUI::LogLine(QStringLiteral("CSePa_Painter::SetActive() -> Mode: %1 - DataId: %2").arg(int(mode)).arg(dataId));
    m_eMode = mode;
    m_iDataId = mode == eINACTIVE ? -1 : dataId;
}

// --- life cycle -------------------------------------------------------------------------

void CSePa_Painter::tInit()
{
    Exit();
    Reset();
    if (!m_pOwner->MaskContainer()->IsCreated())
        throw CSePa_ExceptionMasksNotAvailable();
    const Helper::SImageMetric hdr = m_pOwner->GetHDRImage();
    const Helper::SImageMetric src = m_pOwner->GetSourceImage();
    if (!hdr.IsValid() || !src.IsValid() || hdr.m_Size != src.m_Size)
        throw Helper::CExceptionInvalidParameter();
    m_DestImage.Create(src.m_Size);
    std::memcpy(m_DestImage.Buffer(), src.m_pBuffer, m_DestImage.ElementCount() * sizeof(unsigned short));
}

void CSePa_Painter::Exit()
{
    PrepareData(false);
    MP_UI_ReleaseCreateMaskBuffer();
    m_DestImage.Destroy();
    m_BrushDisplay.Destroy();
}

Helper::SImageMetric CSePa_Painter::GetDestImage() const
{
    return Helper::SImageMetric(m_DestImage.Buffer(), m_DestImage.Size());
}

// --- engine record ----------------------------------------------------------------------------

void CSePa_Painter::PrepareData(bool internal)
{
    ResetData();
    CSePa_MaskContainer *masks = m_pOwner->MaskContainer();
    CSePa_ImageContainer *images = m_pOwner->ImageContainer();
    if (masks->IsCreated())
        m_Data.SetMaskResolution(masks->Size());
    auto maskOf = [&](int kind, int i) { return masks->AccessMaskBuffer(D(D::EType(kind), i)); };
    for (int i = 0; i < SEPA_STD_SLOTS; ++i) {
        TSePa_MaskBuffer *b = maskOf(D::eSTANDARD, i);
        m_Data.apusStdMask[i] = b->Buffer();
        m_Data.aiStdActive[i] = b->Rec().bActive ? 1 : 0;
        m_Data.afStdIntensity[i] = b->Rec().Intensity();
    }
    for (int i = 0; i < SEPA_COM_SLOTS; ++i) {
        m_Data.apusCOM_Image[i] = images->AccessCompositeImageBuffer(unsigned(i))->Buffer();
        TSePa_MaskBuffer *b = maskOf(D::eCOMPOSITE, i);
        m_Data.apusCOM_Mask[i] = b->Buffer();
        m_Data.aiCOM_Active[i] = b->Rec().bActive ? 1 : 0;
        m_Data.afCOM_Intensity[i] = b->Rec().Intensity();
        const SSePa_MaskParam *p = D(D::eCOMPOSITE, i).IsValid() ? masks->GetParam(D(D::eCOMPOSITE, i)) : nullptr;
        if (!p)
            continue;
        m_Data.afCOM_Zoom[i] = p->COM_Zoom();
        m_Data.afCOM_ScrollH[i] = p->COM_ScrollH();
        m_Data.afCOM_ScrollV[i] = p->COM_ScrollV();
        m_Data.aiCOM_Tiling[i] = p->bCOM_Tiling ? 1 : 0;
        m_Data.afCOM_Luminance[i] = p->COM_Luminance();
        m_Data.aiCOM_AutoAspect[i] = p->bCOM_AutoAspect ? 1 : 0;
        m_Data.afCOM_Aspect[i] = p->COM_Aspect();
        m_Data.aiCOM_OriginalWidth[i] = p->iCOM_OriginalWidth;
        m_Data.aiCOM_OriginalHeight[i] = p->iCOM_OriginalHeight;
    }
    for (int i = 0; i < SEPA_TXT_SLOTS; ++i) {
        TSePa_MaskBuffer *b = maskOf(D::eTEXTURE, i);
        m_Data.apusTXT_Mask[i] = b->Buffer();
        m_Data.aiTXT_Active[i] = b->Rec().bActive ? 1 : 0;
        m_Data.afTXT_Intensity[i] = b->Rec().Intensity();
        const SSePa_MaskParam *p = D(D::eTEXTURE, i).IsValid() ? masks->GetParam(D(D::eTEXTURE, i)) : nullptr;
        if (!p)
            continue;
        m_Data.aiTXT_TextureIdx[i] = p->iTXT_TextureIdx;
        m_Data.afTXT_Scale[i] = p->TXT_Scale();
        m_Data.afTXT_Specularity[i] = p->TXT_Specularity();
        m_Data.afTXT_Luminance[i] = p->TXT_Luminance();
        m_Data.afTXT_ImageStructure[i] = p->TXT_ImageStructure();
        m_Data.afTXT_DistortH[i] = p->TXT_DistortH();
        m_Data.afTXT_DistortV[i] = p->TXT_DistortV();
        m_Data.afTXT_ColorSource[i] = p->TXT_ColorSource();
    }
    const Helper::SImageMetric hdr = m_pOwner->GetHDRImage();
    const Helper::SImageMetric src = m_pOwner->GetSourceImage();
    if (internal && hdr.IsValid() && src.IsValid() && hdr.m_Size == src.m_Size && m_DestImage.IsUsable()
        && m_DestImage.Size() == src.m_Size) {
        m_Data.pusReference = hdr.m_pBuffer;
        m_Data.pusSource = src.m_pBuffer;
        m_Data.pusDestination = m_DestImage.Buffer();
        m_Data.SetImageResolution(m_DestImage.Size());
        GUI::LogLine(QStringLiteral("CSePa_Painter::PrepareData() -> Prepared for internal use."));
    } else {
        GUI::LogLine(QStringLiteral("CSePa_Painter::PrepareData() -> Prepared for external use."));
    }
}

void CSePa_Painter::CalcResult(const SSePa_Brush &brush)
{
    if (IsDrawMode())
        GUI::LogLine(QStringLiteral("CSePa_Painter::CalcResult() -> Brush area only: %1")
                         .arg(brush.IsValid() ? QStringLiteral("Yes") : QStringLiteral("No")));
    PrepareData(true);
    m_Data.SetBrush(brush);
    const int code = MP_UI_CalcSPEffects(&m_Data);
    const char *name = code == -1 ? "MP_OUTOFMEMORY" : code == 0 ? "MP_SUCCESS" : code == -2 ? "MP_ZEROPOINTER"
                                                                                            : "___UNKNOWN___";
    GUI::LogLine(QStringLiteral("CSePa_Painter::CalcResult() -> Calculation: %1").arg(QLatin1String(name)));
}

// --- brush ----------------------------------------------------------------------------------------

int CSePa_Painter::MinAddDistance() const
{
    return Helper::MathClamp(m_pOwner->GetPaintParam().GetBrushSize() / 4, 1, 5);
}

bool CSePa_Painter::IsPositionAvailable(const QPoint &p) const
{
    if (m_ptLast.x() < 0 || m_ptLast.y() < 0)
        return true;
    const qint64 dx = p.x() - m_ptLast.x(), dy = p.y() - m_ptLast.y();
    const qint64 d = MinAddDistance();
    return dx * dx + dy * dy >= d * d;
}

void CSePa_Painter::GenerateBrush(const Helper::CPoint &canvasPos, const Helper::CPoint &imagePos)
{
    m_Brush.Reset();
    const Helper::SImageMetric src = m_pOwner->GetSourceImage();
    if (!IsDrawMode() || !src.IsValid() || !inside(imagePos, src.m_Size.width(), src.m_Size.height()))
        return;
    const CSePa_PaintParam::SParam p = m_pOwner->GetPaintParam().GetParam();
    MP_UI_CalcSPBrush(p.iBrushMode, imagePos.x(), imagePos.y(), src.m_Size.width(), src.m_Size.height(),
                      src.m_pBuffer, p.fBrushSizeRel, p.fOpacity, p.fEdgeDetect, p.fSoftness);
    m_BrushDisplay.Create(MP_SP_BRUSH_SIDE, MP_SP_BRUSH_SIDE);
    const QColor c = m_pOwner->GetMaskColor();
    MP_MT_ConvertGrey16toARGB8888(MP_SP_BRUSH_SIDE, MP_SP_BRUSH_SIDE, 0, 0, MP_SP_BRUSH_SIDE, MP_SP_BRUSH_SIDE, 0.25f,
                                  MP_SP_BRUSH_SIDE, MP_SP_BRUSH_SIDE, MP_UI_GetSPBrushPointer(), m_BrushDisplay.Buffer(),
                                  1, c.red(), c.green(), c.blue());
    const QImage img(reinterpret_cast<const uchar *>(m_BrushDisplay.Buffer()), MP_SP_BRUSH_SIDE, MP_SP_BRUSH_SIDE,
                     MP_SP_BRUSH_SIDE * 4, QImage::Format_ARGB32);
    m_Brush.Set(canvasPos, imagePos, p.iBrushSize, p.fBrushSizeRel, img);
}

void CSePa_Painter::CommitBrush()
{
    CSePa_MaskContainer *masks = m_pOwner->MaskContainer();
    if (!IsDrawMode() || m_iBlock != 1 || !masks->IsMaskSelected())
        return;
    TSePa_MaskBuffer *b = masks->AccessSelectedMaskBuffer();
    if (!b->IsUsable() || !m_Brush.IsValid() || !IsPositionAvailable(m_Brush.ptEnd))
        return;
    const unsigned short clip =
        Helper::MathLerp<unsigned short>(0, 65535, m_pOwner->GetPaintParam().GetParam().fOpacity);
    const int x = m_Brush.ptEnd.x(), y = m_Brush.ptEnd.y(), w = b->Width(), h = b->Height();
    switch (m_eMode) {
    case eADD:
        MP_UI_AddSPBrushToMask(x, y, w, h, b->Buffer());
        break;
    case eADD_CLIP:
        MP_UI_AddSPBrushToMaskClip(x, y, w, h, b->Buffer(), clip);
        break;
    case eSUB:
        MP_UI_SubSPBrushToMask(x, y, w, h, b->Buffer());
        break;
    case eSUB_CLIP:
        MP_UI_SubSPBrushToMaskClip(x, y, w, h, b->Buffer(), clip);
        break;
    default:
        MP_UI_BlurSPBrushToMask(x, y, w, h, b->Buffer());
        break;
    }
    masks->UtilizeSelectedMask(m_Brush);
    m_ptLast = m_Brush.ptEnd;
    ++m_uiCommitted;
}

// --- blocks ------------------------------------------------------------------------------------------

bool CSePa_Painter::BeginBlock(int state, const char *name, const char *flagLine)
{
    GUI::LogLine(QLatin1String(name));
    m_iBlock = state;
    const SSePa_MaskBufferParam *rec = m_pOwner->MaskContainer()->AccessSelectedMaskBuffer()->Param();
    m_bMaskWasInactive = !rec->bActive;
    if (m_bMaskWasInactive && flagLine)
        GUI::LogLine(QLatin1String(flagLine));
    return true;
}

void CSePa_Painter::BeginDrawBlock()
{
    if (!IsDrawMode())
        return;
    m_uiCommitted = 0;
    m_ptLast = QPoint(-1, -1);
    BeginBlock(1, "CSePa_Painter::BeginDrawBlock()", "CSePa_Painter::BeginDrawBlock() -> Mask needs to be enabled.");
    m_pOwner->MaskContainer()->CopySelectedMaskToUndo();
}

bool CSePa_Painter::EndDrawBlock()
{
    if (!IsDrawMode() || m_iBlock != 1)
        return false;
    GUI::LogLine(QStringLiteral("CSePa_Painter::EndDrawBlock() -> %1 Brush(es) has/have been committed.").arg(m_uiCommitted));
    if (m_uiCommitted > 0) {
        m_pOwner->MaskContainer()->RefreshSelectedMaskImage();
        CalcResult((!m_bMaskWasInactive && m_uiCommitted == 1) ? m_Brush : SSePa_Brush());
    }
    m_iBlock = 0;
    return m_uiCommitted > 0;
}

void CSePa_Painter::BeginPickBlock()
{
    if (!IsPickMode())
        return;
    BeginBlock(2, "CSePa_Painter::BeginPickBlock()", "CSePa_Painter::BeginPickBlock() -> Mask needs to be anabled.");
    m_pOwner->MaskContainer()->CopySelectedMaskToUndo();
}

bool CSePa_Painter::EndPickBlock()
{
    if (!IsPickMode() || m_iBlock != 2)
        return false;
    GUI::LogLine(QStringLiteral("CSePa_Painter::EndPickBlock()"));
    CalcResult(SSePa_Brush());
    m_iBlock = 0;
    return true;
}

void CSePa_Painter::BeginPickMaskBlock()
{
    if (!IsPickMaskMode())
        return;
    GUI::LogLine(QStringLiteral("CSePa_Painter::BeginPickMaskBlock()"));
    m_iBlock = 3;
}

bool CSePa_Painter::EndPickMaskBlock()
{
    if (!IsPickMaskMode() || m_iBlock != 3)
        return false;
    GUI::LogLine(QStringLiteral("CSePa_Painter::EndPickMaskBlock()"));
    m_iBlock = 0;
    emit SigStopPainting();
    return true;
}

void CSePa_Painter::BeginFillBlock()
{
    if (!IsFillMode())
        return;
    BeginBlock(4, "CSePa_Painter::BeginFillBlock()", "CSePa_Painter::BeginFillBlock() -> Mask needs to be anabled.");
    m_pOwner->MaskContainer()->CopySelectedMaskToUndo();
}

bool CSePa_Painter::EndFillBlock()
{
    if (!IsFillMode() || m_iBlock != 4)
        return false;
    GUI::LogLine(QStringLiteral("CSePa_Painter::EndFillBlock()"));
    CalcResult(SSePa_Brush());
    m_iBlock = 0;
    return true;
}

// --- fill and picks ---------------------------------------------------------------------------------

void CSePa_Painter::Fill(const Helper::CPoint &p)
{
    CSePa_MaskContainer *masks = m_pOwner->MaskContainer();
    if (!IsFillMode() || m_iBlock != 4 || !masks->IsMaskSelected())
        return;
    TSePa_MaskBuffer *b = masks->AccessSelectedMaskBuffer();
    const Helper::SImageMetric src = m_pOwner->GetSourceImage();
    if (!b->IsUsable() || !src.IsValid())
        return;
    const unsigned short value =
        Helper::MathLerp<unsigned short>(0, 65535, m_pOwner->GetPaintParam().GetParam().fOpacity);
    if (!inside(p, src.m_Size.width(), src.m_Size.height())) {
        GUI::LogLine(QStringLiteral("CSePa_Painter::Fill() -> Position isn't within image."));
        return;
    }
    MP_UI_FillMaskAtPos(p.x(), p.y(), b->Width(), b->Height(), b->Buffer(), value);
    masks->UtilizeSelectedMask(SSePa_Brush());
}

void CSePa_Painter::Pick(const Helper::CPoint &p, bool preview)
{
    if (!IsPickMode())
        return;
    CSePa_MaskContainer *masks = m_pOwner->MaskContainer();
    TSePa_MaskBuffer *target = nullptr;
    if (preview)
        target = masks->AccessOverlayMaskBuffer();
    else if (m_iBlock == 2 && masks->IsMaskSelected())
        target = masks->AccessSelectedMaskBuffer();
    const Helper::SImageMetric src = m_pOwner->GetSourceImage();
    if (!target || !target->IsUsable() || !src.IsValid())
        return;
    if (!inside(p, src.m_Size.width(), src.m_Size.height())) {
        if (preview)
            masks->ClearOverlayMask();
        return;
    }
    const CSePa_PaintParam::SParam param = m_pOwner->GetPaintParam().GetParam();
    MP_UI_CreateMaskAtPos(param.iPickMode == 1 ? 1 : 0, preview ? 0 : 1, p.x(), p.y(), target->Width(),
                          target->Height(), param.fTolerance, target->Buffer(), src.m_pBuffer);
    if (preview)
        masks->UtilizeOverlayMask();
    else
        masks->UtilizeSelectedMask(SSePa_Brush());
}

void CSePa_Painter::PickMask(const Helper::CPoint &p)
{
    CSePa_MaskContainer *masks = m_pOwner->MaskContainer();
    if (!IsPickMaskMode() || m_iBlock != 3 || !masks->IsMaskSelected())
        return;
    const TSePa_MaskBuffer *b = masks->AccessSelectedMaskBuffer();
    if (!b->IsUsable() || !inside(p, b->Width(), b->Height()))
        return;
    const unsigned short value = b->Buffer()[std::size_t(p.y()) * b->Width() + p.x()];
    GUI::LogLine(QStringLiteral("CSePa_Painter::PickMask() -> Pos: %1 / %2 -> Data: %3").arg(p.x()).arg(p.y()).arg(value));
    emit SigPixelPicked(m_iDataId, value);
}
