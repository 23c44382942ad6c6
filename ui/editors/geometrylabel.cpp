#include "ui/editors/geometrylabel.h"

#include "MP_display.h"
#include "ui/editors/geometrypainter.h"
#include "ui/stackeditor/positionpicker.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/helpermath.h"
#include "ui/widgets/widgethost.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <cstring>

CGeometryLabel::CGeometryLabel(CGeometryPainter *pParent) : GUI::CBaseLabel(pParent), m_pDialog(pParent)
{
    for (unsigned int i = 0; i < iNUM_GEOMETRIES; ++i) {
        m_pGeometries[i] = new CGeometry(this, i);
        if (pParent) {
            connect(m_pGeometries[i], &CGeometry::SigUpdateGeometry, pParent, &CGeometryPainter::OnUpdateGeometry);
            connect(m_pGeometries[i], &CGeometry::SigSelectionChanged, pParent,
                    &CGeometryPainter::OnSelectionChanged);
        }
    }
    setMouseTracking(true);
    Reset();
}

CGeometryLabel::~CGeometryLabel()
{
    for (CGeometry *g : m_pGeometries)
        delete g;
}

void CGeometryLabel::Reset()
{
    m_fFlashPhase = 0.0f;
    m_WorkingSize = QSize(0, 0);
    m_Frame.Clr();
    m_ImageFrame.Clr();
    for (CGeometry *g : m_pGeometries)
        g->Reset();
    std::memset(m_fDisplaySets, 0, sizeof(m_fDisplaySets));
}

bool CGeometryLabel::ShowGeometries() const { return m_pDialog && m_pDialog->ShowGeometries(); }
int CGeometryLabel::DisplayGeometriesMode() const { return m_pDialog ? m_pDialog->DisplayGeometriesMode() : 0; }
float CGeometryLabel::DisplayGeometriesIntensity() const
{
    return m_pDialog ? m_pDialog->DisplayGeometriesIntensity() : 0.5f;
}

bool CGeometryLabel::HasPixmap() const
{
    const QPixmap pm = pixmap();
    return GUI::IsPixmapValid(&pm);
}

bool CGeometryLabel::IsHittingFrame(const QPoint &p) const
{
    if (m_Frame.Left() > m_Frame.Right() || m_Frame.Top() > m_Frame.Bottom())
        return false;
    return p.x() >= m_Frame.Left() && p.x() <= m_Frame.Right() && p.y() >= m_Frame.Top() &&
           p.y() <= m_Frame.Bottom();
}

void CGeometryLabel::Update()
{
    int width = 0;
    int height = 0;
    const unsigned short *image = GetWidgetHost()->GetActualResultBuffer(&width, &height);
    if (m_WorkingSize.width() < 1 || m_WorkingSize.height() < 1 || !image || width != m_WorkingSize.width() ||
        height != m_WorkingSize.height())
        return;
    const QRect contents = contentsRect();
    const int w0 = contents.width();
    const int h0 = contents.height();
    if (w0 <= 2 * iBORDER || h0 <= 2 * iBORDER)
        return;
    const int wv = w0 - 2 * iBORDER;
    const int hv = h0 - 2 * iBORDER;

    Helper::SRangedRectRel rel;
    float l = 0.0f, t = 0.0f, r = 1.0f, b = 1.0f;
    MP_UI_previewGeometryViewCalcValues(wv, hv, width, height, &l, &t, &r, &b);
    rel.Set(l, t, r, b);
    Helper::SRangedRect<int> area;
    area.SetRange(Helper::SRange<int>(iBORDER, wv + iBORDER - 1), Helper::SRange<int>(iBORDER, hv + iBORDER - 1));
    area.Maximise();
    m_ImageFrame = Helper::CombineRects(area, rel);
    m_ImageFrame.InheritRange();

    m_Frame.SetRange(Helper::SRange<int>(0, w0 - 1), Helper::SRange<int>(0, h0 - 1));
    m_Frame.Set(m_ImageFrame.Left() - iBORDER, m_ImageFrame.Top() - iBORDER, m_ImageFrame.Right() + iBORDER,
                m_ImageFrame.Bottom() + iBORDER);
    m_Frame.InheritRange();

    for (CGeometry *g : m_pGeometries)
        g->Update();

    const float *sets = nullptr;
    int count = 0;
    if (ShowGeometries() && DisplayGeometriesMode() != 0) {
        std::memset(m_fDisplaySets, 0, sizeof(m_fDisplaySets));
        for (CGeometry *g : m_pGeometries)
            g->GetData(m_fDisplaySets);
        sets = m_fDisplaySets;
        count = iNUM_SET_FLOATS;
    }
    unsigned int *pixels = m_Pixels.Get(wv, hv);
    if (!pixels)
        return;
    if (MP_UI_previewGeometryViewGeometries(wv, hv, pixels, width, height, image, DisplayGeometriesIntensity(),
                                            sets, count) != 1)
        return;
    const QImage view(reinterpret_cast<const uchar *>(pixels), wv, hv, 4 * wv, QImage::Format_ARGB32);
    setPixmap(QPixmap::fromImage(view));
}

void CGeometryLabel::SetGeometries(const HDRPositionPicker *pPicker)
{
    if (!pPicker)
        return;
    for (CGeometry *g : m_pGeometries)
        g->SetData(pPicker);
}

void CGeometryLabel::GetGeometries(HDRPositionPicker *pPicker) const
{
    if (!pPicker)
        return;
    pPicker->ResetToDefaultValues(true);
    for (const CGeometry *g : m_pGeometries)
        g->GetData(pPicker);
}

unsigned int CGeometryLabel::GetNumGeometries() const
{
    unsigned int n = 0;
    for (const CGeometry *g : m_pGeometries)
        n += g->IsInUse() ? 1 : 0;
    return n;
}

unsigned int CGeometryLabel::GetUnusedGeometry() const
{
    for (unsigned int i = 0; i < iNUM_GEOMETRIES; ++i)
        if (!m_pGeometries[i]->IsInUse())
            return i;
    return uiNONE;
}

unsigned int CGeometryLabel::GetHighestUsedGeometry() const
{
    for (unsigned int i = iNUM_GEOMETRIES; i-- > 0;)
        if (m_pGeometries[i]->IsInUse())
            return i;
    return uiNONE;
}

unsigned int CGeometryLabel::GetSelectedGeometry() const
{
    for (unsigned int i = 0; i < iNUM_GEOMETRIES; ++i)
        if (m_pGeometries[i]->IsSelected())
            return i;
    return uiNONE;
}

void CGeometryLabel::SelectGeometry(unsigned int i)
{
    if (i >= iNUM_GEOMETRIES || !m_pGeometries[i]->IsInUse())
        return;
    DeselectGeometries();
    m_pGeometries[i]->Select(true);
}

void CGeometryLabel::DeselectGeometries()
{
    for (CGeometry *g : m_pGeometries)
        g->Deselect();
}

void CGeometryLabel::SelectOther(bool bNext)
{
    const unsigned int highest = GetHighestUsedGeometry();
    if (highest == uiNONE)
        return;
    // Unsigned on purpose: without a selection next gives 0 and previous a
    // value above every slot, which wraps to the highest used one.
    const unsigned int selected = GetSelectedGeometry();
    unsigned int target = bNext ? selected + 1u : selected - 1u;
    if (target > highest)
        target = bNext ? 0u : highest;
    SelectGeometry(target);
}

void CGeometryLabel::AddGeometry(bool bPositive)
{
    const unsigned int slot = GetUnusedGeometry();
    if (slot == uiNONE)
        return;
    DeselectGeometries();
    m_pGeometries[slot]->SetDefaults(bPositive);
    SelectGeometry(slot);
}

void CGeometryLabel::DeleteSelectedGeometry()
{
    const unsigned int s = GetSelectedGeometry();
    if (s == uiNONE)
        return;
    DeselectGeometries();
    for (unsigned int j = s + 1; j < iNUM_GEOMETRIES; ++j)
        m_pGeometries[j - 1]->CopyData(*m_pGeometries[j]);
    m_pGeometries[iNUM_GEOMETRIES - 1]->Reset();
    SelectGeometry(GetHighestUsedGeometry());
}

void CGeometryLabel::DuplicateSelectedGeometry()
{
    const unsigned int s = GetSelectedGeometry();
    const unsigned int slot = GetUnusedGeometry();
    if (s == uiNONE || slot == uiNONE)
        return;
    DeselectGeometries();
    m_pGeometries[slot]->CopyData(*m_pGeometries[s]);
    m_pGeometries[slot]->SetDefaultPosition();
    SelectGeometry(slot);
}

void CGeometryLabel::InvertGeometry(unsigned int i)
{
    if (i < iNUM_GEOMETRIES && m_pGeometries[i]->IsInUse())
        m_pGeometries[i]->Invert();
}

void CGeometryLabel::InvertSelectedGeometry() { InvertGeometry(GetSelectedGeometry()); }

void CGeometryLabel::InvertAll()
{
    for (unsigned int i = 0; i < iNUM_GEOMETRIES; ++i)
        InvertGeometry(i);
}

void CGeometryLabel::MoveSelectedGeometry(const QPoint &delta)
{
    const unsigned int s = GetSelectedGeometry();
    if (s != uiNONE)
        m_pGeometries[s]->Move(delta);
}

void CGeometryLabel::SetSelectedData(const SGeometryData &data)
{
    const unsigned int s = GetSelectedGeometry();
    if (s != uiNONE)
        m_pGeometries[s]->SetData(data);
}

const SGeometryData &CGeometryLabel::GetSelectedData() const
{
    static SGeometryData s_Data;
    const unsigned int s = GetSelectedGeometry();
    if (s == uiNONE)
        s_Data.Reset();
    else
        s_Data = m_pGeometries[s]->GetData();
    return s_Data;
}

void CGeometryLabel::OnTimer(float fMilliseconds)
{
    if (!HasPixmap())
        return;
    const float p = m_fFlashPhase + fMilliseconds;
    m_fFlashPhase = std::max(p - std::floor(p / fFLASH_TIME) * fFLASH_TIME, 0.0f);
}

void CGeometryLabel::paintEvent(QPaintEvent *event)
{
    if (!HasPixmap())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap pm = pixmap();
    painter.drawPixmap(iBORDER, iBORDER, pm);
    for (const CGeometry *g : m_pGeometries)
        g->OnPaint(painter);
}

void CGeometryLabel::mousePressEvent(QMouseEvent *event)
{
    if (HasPixmap()) {
        for (CGeometry *g : m_pGeometries)
            g->OnMousePressEvent(event, false);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (HasPixmap()) {
        for (CGeometry *g : m_pGeometries)
            g->OnMouseMoveEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (HasPixmap()) {
        for (CGeometry *g : m_pGeometries)
            g->OnMouseReleaseEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CGeometryLabel::leaveEvent(QEvent *event)
{
    if (HasPixmap()) {
        for (CGeometry *g : m_pGeometries)
            g->OnLeaveEvent();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}
