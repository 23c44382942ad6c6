#include "ui/painter/sepa_selector.h"

#include "MP_calc.h"
#include "MP_convert.h"
#include "MP_display.h"
#include "MP_zoom.h"
#include "ui/painter/sepa_host.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/dialogbase.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/helperexceptions.h"
#include "ui/widgets/helpermath.h"
#include "ui/widgets/widgethost.h"
#include "ui/widgets/widgetlog.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

QString ToolTip(const char *context, const char *key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate(context, key) + QStringLiteral("</p></H3><p></p>");
}

QIcon ThemeIcon(const char *name) { return QIcon::fromTheme(QLatin1String(name), QIcon()); }

} // namespace

// --- thumbnail ---------------------------------------------------------------------------------

Helper::CARGB32Buffer CSePa_Thumbnail::sARGB32BUFFER;
Helper::CRGB48Buffer CSePa_Thumbnail::sRGB48BUFFER;

CSePa_Thumbnail::CSePa_Thumbnail(bool checkerboardWhenEmpty, QWidget *parent)
    : QPushButton(parent), m_bCheckerboard(checkerboardWhenEmpty)
{
    SetFixedSize(Helper::CSize(20, 20));
}

CSePa_Thumbnail::~CSePa_Thumbnail()
{
    sARGB32BUFFER.Destroy();
    sRGB48BUFFER.Destroy();
}

void CSePa_Thumbnail::SetFixedSize(const Helper::CSize &requested)
{
    if (requested.width() < 1 || requested.height() < 1)
        return;
    const QSize size(std::max(requested.width(), 20), std::max(requested.height(), 20));
    if (this->size() == size && minimumSize() == size && maximumSize() == size)
        return;
    setFixedSize(size);
    setIconSize(size - QSize(10, 10));
    m_iShown = eNONE;
    SetIcon();
}

void CSePa_Thumbnail::SetTexture(const SIconParam &param)
{
    if (param.iTextureIdx < 0) {
        Clear();
        return;
    }
    m_Param = param;
    m_iShown = eNONE;
    m_iRequested = eTEXTURE;
    SetIcon();
}

void CSePa_Thumbnail::SetImage(const SIconParam &param)
{
    if (!param.Image.IsValid()) {
        Clear();
        return;
    }
    m_Param = param;
    m_iShown = eNONE;
    m_iRequested = eIMAGE;
    SetIcon();
}

void CSePa_Thumbnail::Clear()
{
    m_Param = SIconParam();
    m_iRequested = m_bCheckerboard ? eCHECKERBOARD : eEMPTY;
    SetIcon();
}

void CSePa_Thumbnail::SetIcon()
{
    if (m_iRequested == m_iShown)
        return;
    switch (m_iRequested) {
    case eEMPTY:
        if (!icon().isNull())
            setIcon(QIcon());
        break;
    case eCHECKERBOARD:
        DrawCheckerboard();
        break;
    case eIMAGE:
        DrawImage();
        break;
    case eTEXTURE:
        DrawTexture();
        break;
    default:
        break;
    }
    m_iShown = m_iRequested;
}

void CSePa_Thumbnail::DrawTexture()
{
    const QSize s = iconSize();
    if (s.width() < 10 || s.height() < 10 || m_Param.iTextureIdx < 0)
        return;
    sARGB32BUFFER.Create(s.width(), s.height());
    if (MP_UI_previewTextureView(s.width(), s.height(), sARGB32BUFFER.Buffer(), m_Param.iTextureIdx) != 1)
        return;
    QImage img = QImage(reinterpret_cast<const uchar *>(sARGB32BUFFER.Buffer()), s.width(), s.height(),
                        qsizetype(s.width()) * 4, QImage::Format_ARGB32)
                     .copy();
    if (m_Param.bSelected) {
        bool ok = false;
        const QRgb select =
            GetWidgetHost()->ReplaceStyleSheetCodes(QStringLiteral("STYLE_SELECTCOLOR")).toUInt(&ok, 16);
        if (ok) {
            QPainter p(&img);
            p.setPen(QColor(select));
            p.drawRect(img.rect().adjusted(0, 0, -1, -1));
            p.drawRect(img.rect().adjusted(1, 1, -2, -2));
            p.setPen(QColor(0x2E2E2E));
            p.drawRect(img.rect().adjusted(2, 2, -3, -3));
        }
    }
    setIcon(QIcon(QPixmap::fromImage(img)));
}

void CSePa_Thumbnail::DrawImage()
{
    const QSize s = iconSize();
    if (s.width() < 10 || s.height() < 10 || !m_Param.Image.IsValid())
        return;
    const QSize fitted = Helper::MathAdjustAspect(s, QSize(m_Param.Image.m_Size));
    if (fitted.width() < 1 || fitted.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    sRGB48BUFFER.Create(fitted.width(), fitted.height());
    sARGB32BUFFER.Create(fitted.width(), fitted.height());
    const Helper::CSize src = m_Param.Image.m_Size;
    MP_MT_zoomPreviewPicture(m_Param.Image.m_pBuffer, sRGB48BUFFER.Buffer(), float(fitted.width()),
                             float(fitted.height()), float(fitted.width()), float(src.width()), float(src.height()),
                             0.0f, 0.0f, float(src.width()), float(src.height()));
    MP_UI_ConvertRGB48toARGB8888(fitted.width(), fitted.height(), sRGB48BUFFER.Buffer(), sARGB32BUFFER.Buffer());
    const QImage img(reinterpret_cast<const uchar *>(sARGB32BUFFER.Buffer()), fitted.width(), fitted.height(),
                     qsizetype(fitted.width()) * 4, QImage::Format_ARGB32);
    setIcon(QIcon(QPixmap::fromImage(img)));
}

void CSePa_Thumbnail::DrawCheckerboard()
{
    const QSize s = iconSize();
    if (s.width() < 10 || s.height() < 10)
        return;
    QImage img(s, QImage::Format_ARGB32);
    if (Helper::DrawCheckerboard(img, 8, QColor(0x585858), QColor(0xA8A8A8)))
        setIcon(QIcon(QPixmap::fromImage(img)));
}

// --- hover button ---------------------------------------------------------------------------------

CSePa_ThumbnailButton::CSePa_ThumbnailButton(CSePa_TextureThumbnail *thumbnail)
    : QObject(thumbnail), m_pThumbnail(thumbnail), m_pTimer(new QTimer(this))
{
    m_pTimer->setSingleShot(true);
    m_pTimer->setInterval(500);
    connect(m_pTimer, &QTimer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

void CSePa_ThumbnailButton::SetSize(int s)
{
    m_iInset = std::max(0, (s - 20) / 2);
    m_rcButton = QRect(QPoint(0, 0), QPoint(s - 1, s - 1));
    m_rcIcon = QRect(QPoint(m_iInset, m_iInset), QPoint(s - 1 - m_iInset, s - 1 - m_iInset));
}

void CSePa_ThumbnailButton::SetPosition(const QPoint &p)
{
    m_rcButton.translate(p);
    m_rcIcon.translate(p);
}

void CSePa_ThumbnailButton::SetVisible(bool visible)
{
    if (visible) {
        if (!m_bVisible && !m_pTimer->isActive())
            m_pTimer->start();
        return;
    }
    if (m_pTimer->isActive())
        m_pTimer->stop();
    m_bVisible = false;
}

bool CSePa_ThumbnailButton::IsHitting(const QPoint &p) const
{
    return p.x() > m_rcButton.left() && p.x() < m_rcButton.right() && p.y() > m_rcButton.top()
           && p.y() < m_rcButton.bottom();
}

void CSePa_ThumbnailButton::Repaint() { m_pThumbnail->update(m_rcButton); }

void CSePa_ThumbnailButton::ShowToolTip(bool show)
{
    if (show == m_bToolTipShown)
        return;
    m_bToolTipShown = show;
    QToolTip::showText(QCursor::pos(), show ? m_strToolTip : QString(), m_pThumbnail);
}

void CSePa_ThumbnailButton::HandleMousePosition(const QPoint &p)
{
    const bool hit = IsHitting(p);
    if (m_iState == 0 && hit) {
        m_iState = 1;
        ShowToolTip(true);
    } else if (m_iState == 1 && !hit) {
        m_iState = 0;
        ShowToolTip(false);
    }
}

void CSePa_ThumbnailButton::OnShowTimer()
{
    if (!m_bEnabled)
        return;
    m_bVisible = true;
    HandleMousePosition(m_pThumbnail->mapFromGlobal(QCursor::pos()));
    Repaint();
}

void CSePa_ThumbnailButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_bEnabled || !m_bVisible)
        return;
    const int before = m_iState;
    HandleMousePosition(event->position().toPoint());
    if (m_iState != before)
        Repaint();
}

void CSePa_ThumbnailButton::mousePressEvent(QMouseEvent *event)
{
    if (!m_bEnabled || !m_bVisible)
        return;
    const int before = m_iState;
    if (m_iState == 1 && IsHitting(event->position().toPoint())) {
        m_iState = 2;
        event->accept();
    }
    if (m_iState != before)
        Repaint();
}

void CSePa_ThumbnailButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_bEnabled || !m_bVisible)
        return;
    const int before = m_iState;
    if (m_iState == 2) {
        m_iState = 0;
        const QPoint p = event->position().toPoint();
        HandleMousePosition(p);
        if (IsHitting(p))
            emit SigPressed();
    }
    if (m_iState != before)
        Repaint();
}

void CSePa_ThumbnailButton::leaveEvent()
{
    if (!m_bEnabled)
        return;
    ShowToolTip(false);
    const int before = m_iState;
    m_iState = 0;
    if (before != 0)
        Repaint();
}

void CSePa_ThumbnailButton::paintEvent(QPainter &painter)
{
    if (!m_bEnabled || !m_bVisible)
        return;
    const QColor base(Qt::darkGray);
    const QColor dark = base.darker(200);
    const QColor fill = QColor(QRgb(m_iState == 0 ? MP_UI_GetButtonBackgroundColor() : MP_UI_GetButtonHoverColor()));
    painter.fillRect(m_rcButton, fill);
    const bool sunken = m_iState == 2;
    painter.setPen(sunken ? dark : base);
    painter.drawLine(m_rcButton.topLeft(), m_rcButton.topRight());
    painter.drawLine(m_rcButton.topLeft(), m_rcButton.bottomLeft());
    painter.setPen(sunken ? base : dark);
    painter.drawLine(m_rcButton.topRight(), m_rcButton.bottomRight());
    painter.drawLine(m_rcButton.bottomLeft(), m_rcButton.bottomRight());
    if (!m_Icon.isNull()) {
        const QIcon::Mode mode = m_iState == 0 ? QIcon::Normal : m_iState == 1 ? QIcon::Active : QIcon::Selected;
        painter.drawPixmap(m_rcIcon, m_Icon.pixmap(m_rcIcon.size(), mode));
    }
}

// --- texture thumbnail ------------------------------------------------------------------------------------

CSePa_TextureThumbnail::CSePa_TextureThumbnail(bool checkerboardWhenEmpty, QWidget *parent)
    : CSePa_Thumbnail(checkerboardWhenEmpty, parent), m_pLoad(new CSePa_ThumbnailButton(this)),
      m_pDelete(new CSePa_ThumbnailButton(this))
{
    setMouseTracking(true);
    m_pLoad->SetIcon(ThemeIcon("SP_texture_Load"));
    m_pLoad->SetToolTip(ToolTip("CSePa_TextureThumbnail", QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Load")));
    m_pDelete->SetIcon(ThemeIcon("SP_texture_Delete"));
    m_pDelete->SetToolTip(ToolTip("CSePa_TextureThumbnail", QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Delete")));
    connect(m_pLoad, &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnLoadPresssed);
    connect(m_pDelete, &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnDeletePresssed);
    SetControls();
    UpdateControls();
}

CSePa_TextureThumbnail::~CSePa_TextureThumbnail() = default;

void CSePa_TextureThumbnail::SetControls()
{
    const QRect icon = GetIconRect();
    int c = Helper::MathClamp(std::min(icon.width(), icon.height()) / 3, 10, 24);
    c -= c % 2;
    m_pLoad->SetSize(c);
    m_pDelete->SetSize(c);
    m_pLoad->SetPosition(QPoint(icon.left() + 5, icon.bottom() - 4 - c));
    m_pDelete->SetPosition(QPoint(icon.right() - 4 - c, icon.bottom() - 4 - c));
}

void CSePa_TextureThumbnail::UpdateControls()
{
    m_pLoad->SetEnable(true);
    m_pDelete->SetEnable(Param().bUserTexture);
}

void CSePa_TextureThumbnail::showEvent(QShowEvent *event)
{
    SetControls();
    CSePa_Thumbnail::showEvent(event);
}

void CSePa_TextureThumbnail::resizeEvent(QResizeEvent *event)
{
    SetControls();
    CSePa_Thumbnail::resizeEvent(event);
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent *event)
{
    CSePa_Thumbnail::paintEvent(event);
    UpdateControls();
    QPainter painter(this);
    m_pLoad->paintEvent(painter);
    m_pDelete->paintEvent(painter);
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(false);
    m_pLoad->mousePressEvent(event);
    if (event->isAccepted())
        return;
    m_pDelete->mousePressEvent(event);
    if (event->isAccepted())
        return;
    CSePa_Thumbnail::mousePressEvent(event);
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent *event)
{
    m_pLoad->SetVisible(true);
    m_pDelete->SetVisible(true);
    m_pLoad->mouseMoveEvent(event);
    m_pDelete->mouseMoveEvent(event);
    CSePa_Thumbnail::mouseMoveEvent(event);
}

void CSePa_TextureThumbnail::mouseReleaseEvent(QMouseEvent *event)
{
    m_pLoad->mouseReleaseEvent(event);
    m_pDelete->mouseReleaseEvent(event);
    CSePa_Thumbnail::mouseReleaseEvent(event);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent *event)
{
    m_pLoad->SetVisible(false);
    m_pDelete->SetVisible(false);
    m_pLoad->leaveEvent();
    m_pDelete->leaveEvent();
    CSePa_Thumbnail::leaveEvent(event);
}

void CSePa_TextureThumbnail::OnLoadPresssed()
{
    GUI::LogLine(QStringLiteral("CSePa_TextureThumbnail::OnLoadPresssed()"));
    emit SigLoad();
}

void CSePa_TextureThumbnail::OnDeletePresssed()
{
    GUI::LogLine(QStringLiteral("CSePa_TextureThumbnail::OnDeletePresssed()"));
    emit SigDelete();
}

// --- bottom row ---------------------------------------------------------------------------------------------

CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(CSePa_Selector *selector)
    : QWidget(selector), m_pSelector(selector)
{
    const char *ctx = "CSePa_TextureDatabaseControls";
    auto *row = new QHBoxLayout(this);
    auto *dbCapsule = new GUI::CPushButtonHideCapsule(this);
    m_pDatabase = new QPushButton(QCoreApplication::translate(ctx, QT_TRANSLATE_NOOP("CSePa_TextureDatabaseControls", "Texturdatenbank")), this);
    m_pDatabase->setFixedSize(212, 34);
    m_pDatabase->setIcon(ThemeIcon("SP_tdb"));
    m_pDatabase->setToolTip(ToolTip(ctx, QT_TRANSLATE_NOOP("CSePa_TextureDatabaseControls", "tooltip Selective Painter Window Texture Database Controls")));
    dbCapsule->AddObject(m_pDatabase);
    dbCapsule->SetActiveObject(0);
    row->addWidget(dbCapsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addSpacing(17);
    connect(m_pDatabase, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);
    auto make = [&](GUI::CPushButtonHideCapsule *&capsule, QPushButton *&button, const char *icon, const char *tip) {
        capsule = new GUI::CPushButtonHideCapsule(this);
        button = new QPushButton(this);
        button->setFixedSize(68, 34);
        button->setIcon(ThemeIcon(icon));
        button->setToolTip(ToolTip(ctx, tip));
        capsule->AddObject(button);
        row->addWidget(capsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
    };
    make(m_pLoadCapsule, m_pLoad, "SP_tdb_load", QT_TRANSLATE_NOOP("CSePa_TextureDatabaseControls", "tooltip Selective Painter Window Texture Load Database"));
    make(m_pSaveCapsule, m_pSave, "SP_tdb_save", QT_TRANSLATE_NOOP("CSePa_TextureDatabaseControls", "tooltip Selective Painter Window Texture Save Database"));
    make(m_pResetCapsule, m_pReset, "SP_tdb_default", QT_TRANSLATE_NOOP("CSePa_TextureDatabaseControls", "tooltip Selective Painter Window Texture Reset Database"));
    connect(m_pLoad, &QPushButton::clicked, selector, &CSePa_Selector::OnLoadSet);
    connect(m_pSave, &QPushButton::clicked, selector, &CSePa_Selector::OnSaveSet);
    connect(m_pReset, &QPushButton::clicked, selector, &CSePa_Selector::OnResetSet);
    Update();
}

void CSePa_TextureDatabaseControls::ShowSetControls(bool shown)
{
    GUI::LogLine(QStringLiteral("CSePa_TextureDatabaseControls::ShowSetControls(): %1").arg(shown ? 1 : 0));
    m_bShown = shown;
    Update();
}

void CSePa_TextureDatabaseControls::Update()
{
    m_pDatabase->setEnabled(!m_bShown);
    for (GUI::CPushButtonHideCapsule *c : {m_pLoadCapsule, m_pSaveCapsule, m_pResetCapsule})
        c->SetActiveObject(m_bShown ? 0 : -1);
    const bool user = m_pSelector->HasUserTextures();
    m_pSave->setEnabled(user);
    m_pReset->setEnabled(user);
}

void CSePa_TextureDatabaseControls::leaveEvent(QEvent *event)
{
    OnHideSetControls();
    QWidget::leaveEvent(event);
}

void CSePa_TextureDatabaseControls::showEvent(QShowEvent *event)
{
    OnHideSetControls();
    QWidget::showEvent(event);
}

CSePa_TextureGeneralControls::CSePa_TextureGeneralControls(CSePa_Selector *selector) : QWidget(selector)
{
    const char *ctx = "CSePa_TextureGeneralControls";
    auto *layout = new QVBoxLayout(this);
    auto *capsule = new GUI::CPushButtonHideCapsule(this);
    m_pClose = new QPushButton(QCoreApplication::translate(ctx, QT_TRANSLATE_NOOP("CSePa_TextureGeneralControls", "Schließen")), this);
    m_pClose->setFixedSize(212, 34);
    m_pClose->setToolTip(ToolTip(ctx, QT_TRANSLATE_NOOP("CSePa_TextureGeneralControls", "tooltip Selective Painter Window Texture Close Selector")));
    capsule->AddObject(m_pClose);
    capsule->SetActiveObject(0);
    layout->addWidget(capsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pClose, &QPushButton::clicked, selector, &CSePa_Selector::OnClose);
}

// --- selector ------------------------------------------------------------------------------------------------

CSePa_Selector::CSePa_Selector(QWidget *parent, int rows, int columns)
    : QWidget(parent), m_iRows(rows), m_iColumns(columns)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CreateGrid();
    CreateBottomControls();
}

void CSePa_Selector::CreateGrid()
{
    if (m_iRows < 1 || m_iColumns < 1)
        return;
    m_pGrid = new QWidget(this);
    m_pGrid->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    static_cast<QVBoxLayout *>(layout())->addWidget(m_pGrid, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    auto *grid = new QGridLayout(m_pGrid);
    grid->setSpacing(18);
    for (int r = 0; r < m_iRows; ++r) {
        for (int c = 0; c < m_iColumns; ++c) {
            const int k = int(m_Thumbnails.size());
            auto *t = new CSePa_TextureThumbnail(false, nullptr);
            m_Thumbnails.append(t);
            grid->addWidget(t, r, c);
            connect(t, &QPushButton::released, this, [this, k] { OnTextureSelect(k); });
            connect(t, &CSePa_TextureThumbnail::SigLoad, this, [this, k] { OnTextureLoad(k); });
            connect(t, &CSePa_TextureThumbnail::SigDelete, this, [this, k] { OnTextureDelete(k); });
        }
    }
}

void CSePa_Selector::CreateBottomControls()
{
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    auto spacer = [] { return new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); };
    m_pDatabase = new CSePa_TextureDatabaseControls(this);
    m_pGeneral = new CSePa_TextureGeneralControls(this);
    row->addSpacerItem(spacer());
    row->addWidget(m_pDatabase, 0, Qt::AlignBottom);
    row->addSpacerItem(spacer());
    row->addSpacerItem(spacer());
    row->addWidget(m_pGeneral, 0, Qt::AlignBottom);
    row->addSpacerItem(spacer());
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

CSePa_TextureThumbnail *CSePa_Selector::Thumbnail(int k) const { return IsPosition(k) ? m_Thumbnails[k] : nullptr; }

void CSePa_Selector::Init(int selectedTextureIdx)
{
    m_iSelected = selectedTextureIdx;
    InitGrid();
}

void CSePa_Selector::InitGrid()
{
    const QColor line(QRgb(MP_UI_GetLineColor(1)));
    const QString border =
        QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }").arg(line.red()).arg(line.green()).arg(line.blue());
    m_bUserTextures = false;
    ISePa_Host *host = GetSePaHost();
    for (int k = 0; k < m_Thumbnails.size(); ++k) {
        const int slot = 800 + k;
        CSePa_TextureThumbnail *t = m_Thumbnails[k];
        if (slot < 864) {
            const bool user = host->SelectivePainterIsUserTexture(slot);
            m_bUserTextures = m_bUserTextures || user;
            const QString sheet = user ? border : QString();
            if (t->styleSheet() != sheet)
                t->setStyleSheet(sheet);
            CSePa_Thumbnail::SIconParam p;
            p.bSelected = slot == m_iSelected;
            p.bUserTexture = user;
            p.iTextureIdx = slot;
            t->SetTexture(p);
            t->setEnabled(true);
        } else {
            t->Clear();
            t->setEnabled(false);
        }
    }
    m_pDatabase->Update();
}

void CSePa_Selector::ResizeGrid()
{
    const QRect contents = contentsRect();
    const int available = contents.height() - 68;
    if (contents.width() <= 0 || available <= 0 || m_iRows < 1 || m_iColumns < 1)
        return;
    const int cell = std::min(available / m_iRows, contents.width() / m_iColumns) - 18;
    if (cell < 1)
        return;
    for (CSePa_TextureThumbnail *t : m_Thumbnails)
        t->SetFixedSize(Helper::CSize(cell, cell));
}

void CSePa_Selector::resizeEvent(QResizeEvent *event)
{
    ResizeGrid();
    QWidget::resizeEvent(event);
}

void CSePa_Selector::showEvent(QShowEvent *event)
{
    ResizeGrid();
    QWidget::showEvent(event);
}

void CSePa_Selector::OnTextureSelect(int k)
{
    GUI::LogLine(QStringLiteral("CSePa_Selector::OnTextureSelect() -> %1").arg(k));
    if (IsPosition(k))
        emit SigTextureSelect(m_Thumbnails[k]->Param().iTextureIdx);
    emit SigClose();
}

void CSePa_Selector::OnClose()
{
    GUI::LogLine(QStringLiteral("CSePa_Selector::OnClose()"));
    if (m_iSelected >= 0)
        emit SigTextureSelect(m_iSelected);
    emit SigClose();
}

void CSePa_Selector::OnTextureLoad(int k)
{
    if (!IsPosition(k))
        return;
    const int slot = m_Thumbnails[k]->Param().iTextureIdx;
    const QString path = GetSePaHost()->ImageFileDialog(this);
    GUI::LogLine(QStringLiteral("CSePa_Selector::OnTextureLoad() -> Index: %1 / %2").arg(slot).arg(path));
    if (path.isEmpty())
        return;
    if (GetSePaHost()->SelectivePainterLoadAndCreateUserTexture(path, slot) == 0)
        InitGrid();
}

void CSePa_Selector::OnTextureDelete(int k)
{
    if (!IsPosition(k))
        return;
    const int slot = m_Thumbnails[k]->Param().iTextureIdx;
    GUI::LogLine(QStringLiteral("CSePa_Selector::OnTextureDelete() -> Index: %1").arg(slot));
    ISePa_Host *host = GetSePaHost();
    if (host->SelectivePainterRemoveUserTexture(slot) == 0) {
        host->SelectivePainterUpdateTextures();
        InitGrid();
    }
}

void CSePa_Selector::OnLoadSet()
{
    GUI::LogLine(QStringLiteral("CSePa_Selector::OnLoadSet()"));
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank laden"),
                            tr("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"), tr("Ja"), tr("Nein"),
                            m_bUserTextures, true))
        return;
    ISePa_Host *host = GetSePaHost();
    const QString path = host->TextureDatabaseLoadFileDialog(this);
    if (!path.isEmpty() && host->SelectivePainterLoadTextureDatabase(path) == 0)
        InitGrid();
}

void CSePa_Selector::OnSaveSet()
{
    GUI::LogLine(QStringLiteral("CSePa_Selector::OnSaveSet()"));
    ISePa_Host *host = GetSePaHost();
    const QString path = host->TextureDatabaseSaveFileDialog(this);
    if (!path.isEmpty())
        host->SelectivePainterSaveTextureDatabase(path);
}

void CSePa_Selector::OnResetSet()
{
    GUI::LogLine(QStringLiteral("CSePa_Selector::OnResetSet()"));
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank zurücksetzen"),
                            tr("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    ISePa_Host *host = GetSePaHost();
    host->SelectivePainterRemoveAllUserTextures();
    host->SelectivePainterUpdateTextures();
    InitGrid();
}
