#include "ui/mainwindow/algorithmbrowser.h"

#include "MP_calc.h"
#include "core/progressservices.h"
#include "ui/shell/shortcuthelper.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

// Upper count, columns, rows.
const int kLandscape[][3] = {{1, 1, 1}, {2, 2, 1}, {4, 2, 2}, {6, 3, 2}, {8, 4, 2}, {12, 4, 3}, {15, 5, 3}, {18, 6, 3}, {20, 5, 4}, {24, 6, 4}, {30, 6, 5}, {35, 7, 5}, {40, 8, 5}, {45, 9, 5}, {48, 8, 6}, {54, 9, 6}, {60, 10, 6}, {66, 11, 6}, {72, 12, 6}, {84, 12, 7}, {98, 14, 7}, {105, 15, 7}, {120, 15, 8}, {128, 16, 8}, {136, 17, 8}, {144, 18, 8}, {162, 18, 9}, {171, 19, 9}, {180, 20, 9}, {210, 21, 10}, {220, 22, 10}, {242, 22, 11}, {253, 23, 11}, {300, 25, 12}, {312, 26, 12}, {338, 26, 13}, {351, 27, 13}, {378, 27, 14}, {392, 28, 14}, {450, 30, 15}, {512, 32, 16}};
const int kPortrait[][3] = {{1, 1, 1}, {2, 2, 1}, {3, 3, 1}, {4, 4, 1}, {8, 4, 2}, {10, 5, 2}, {12, 6, 2}, {14, 7, 2}, {21, 7, 3}, {24, 8, 3}, {27, 9, 3}, {30, 10, 3}, {40, 10, 4}, {48, 12, 4}, {56, 14, 4}, {60, 15, 4}, {75, 15, 5}, {80, 16, 5}, {90, 18, 5}, {120, 20, 6}, {175, 25, 7}, {200, 25, 8}, {270, 30, 9}, {315, 35, 9}, {350, 35, 10}, {400, 40, 10}, {440, 40, 11}, {480, 40, 12}, {512, 42, 13}};

float Clamp(float v, float lo, float hi) { return v < lo ? lo : std::min(v, hi); }

// A colour token of the scheme as an opaque colour, or none.
bool SchemeColour(const char *token, QRgb *out)
{
    bool ok = false;
    const uint rgb = ProgressServices::get().replaceStyleSheetCodes(QString::fromLatin1(token)).trimmed().toUInt(&ok, 16);
    if (ok)
        *out = 0xFF000000u | rgb;
    return ok;
}

} // namespace

QSize HDRAlgorithmBrowser::GridSize(int n, bool portrait)
{
    if (n <= 0)
        return QSize(1, 1);
    const auto &table = portrait ? kPortrait : kLandscape;
    const int count = portrait ? int(std::size(kPortrait)) : int(std::size(kLandscape));
    for (int i = 0; i < count; ++i)
        if (n <= table[i][0])
            return QSize(table[i][1], table[i][2]);
    return QSize(table[count - 1][1], table[count - 1][2]);
}

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget *parent) : HDRInfoDialog(parent)
{
    const QSize size = BrowserView::PictureSize(BrowserView::ScreenSize());
    m_iWidth = size.width();
    m_iHeight = size.height();
    setWindowTitle(tr("Varianten-Browser"));
    auto *column = new QVBoxLayout;
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(column);
    m_pView = BrowserView::CreateView(this, true, QSize(m_iWidth, m_iHeight), &m_pLabel);
    connect(m_pView, &BrowserScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
    connect(m_pView, &BrowserScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
    connect(m_pView, &BrowserScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
    column->addWidget(m_pView);
    auto *bottom = new QHBoxLayout;
    m_pExitButton = new QPushButton(tr("Browser schließen"), this);
    m_pExitButton->setFixedSize(136, 34);
    m_pExitButton->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip VariantenBrowser schließen")
                              + QStringLiteral("</p></H3><p></p>"));
    bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(bottom);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);
}

HDRAlgorithmBrowser::~HDRAlgorithmBrowser() = default;

void HDRAlgorithmBrowser::SetImageBufferPointer(unsigned char *pBuffer, int iIndex, int iWidth, int iHeight)
{
    if (!pBuffer || iIndex < 0 || iIndex >= kSlots || iWidth <= 0 || iHeight <= 0)
        return;
    m_Slots[iIndex] = SSlot{pBuffer, iWidth, iHeight, 0.05f};
}

void HDRAlgorithmBrowser::ClearImageBufferPointers()
{
    for (SSlot &slot : m_Slots)
        slot = SSlot{};
}

void HDRAlgorithmBrowser::CloseControlled()
{
    m_iSelected = -2;
    reject();
}

void HDRAlgorithmBrowser::CreateShortcuts(CShortcutHelper *pHelper)
{
    if (!pHelper)
        return;
    pHelper->SetCategory(QStringLiteral("HDRAlgorithmBrowser"));
    const std::pair<const char *, void (HDRAlgorithmBrowser::*)()> keys[] = {
        {"zoomIn", &HDRAlgorithmBrowser::shortcutZoomIn},       {"zoomOut", &HDRAlgorithmBrowser::shortcutZoomOut},
        {"moveLeft", &HDRAlgorithmBrowser::shortcutMoveLeft},   {"moveRight", &HDRAlgorithmBrowser::shortcutMoveRight},
        {"moveUp", &HDRAlgorithmBrowser::shortcutMoveUp},       {"moveDown", &HDRAlgorithmBrowser::shortcutMoveDown},
        {"toStart", &HDRAlgorithmBrowser::shortcutToStart},     {"toCenter", &HDRAlgorithmBrowser::shortcutToCenter},
        {"select", &HDRAlgorithmBrowser::shortcutSelect}};
    for (int i = 0; i < 9; ++i) {
        m_pShortcuts[i] = pHelper->CreateShortcut(this, QString::fromLatin1(keys[i].first));
        if (m_pShortcuts[i])
            connect(m_pShortcuts[i], &QShortcut::activated, this, keys[i].second);
    }
}

void HDRAlgorithmBrowser::showEvent(QShowEvent *event)
{
    m_iHovered = -1;
    m_iSelected = -1;
    m_fMaxZoom = 2.2f;
    m_fZoom = m_fZoomS = 1.0f;
    m_fCenterX = m_fCenterY = m_fCenterXS = m_fCenterYS = 0.5f;
    m_fFrameInterval = BrowserView::CalibrateFrames([this] { calcView(); }, m_pLabel, 1);
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
    m_pTimer->start(int(m_fFrameInterval));
    QDialog::showEvent(event);
}

void HDRAlgorithmBrowser::done(int r)
{
    delete m_pTimer;
    m_pTimer = nullptr;
    // The caller frees its pictures after the run: no slot keeps a pointer
    // into them for the next one.
    for (SSlot &slot : m_Slots)
        slot = SSlot{};
    QDialog::done(r);
}

void HDRAlgorithmBrowser::UpdateGrid()
{
    const int n = std::min(m_iNumImages, int(kSlots));
    bool portrait = false;
    for (int i = 0; i < n; ++i)
        if (m_Slots[i].pBuffer) {
            portrait = m_Slots[i].iWidth < m_Slots[i].iHeight;
            break;
        }
    const QSize grid = GridSize(n, portrait);
    m_iColumns = grid.width();
    m_iRows = grid.height();
    m_fMarginX = 0.5f / float(std::max(1, m_iColumns));
    m_fMarginY = 0.5f / float(std::max(1, m_iRows));
}

void HDRAlgorithmBrowser::calcView()
{
    const double start = MP_UI_GetActualTime();
    const float T = m_fFrameInterval;
    m_fZoomS += (m_fZoom - m_fZoomS) * T * 0.01f;
    m_fCenterXS += (m_fCenterX - m_fCenterXS) * T * 0.016f;
    m_fCenterYS += (m_fCenterY - m_fCenterYS) * T * 0.016f;
    const float Z = m_fZoomS, X = m_fCenterXS, Y = m_fCenterYS;
    const int W = m_iWidth, H = m_iHeight;
    if (m_Frame.size() != QSize(W, H))
        m_Frame = QImage(W, H, QImage::Format_RGB32);
    int hovered = -1;
    if (!m_Frame.isNull()) {
        QRgb background = qRgb(46, 46, 46), border = qRgb(46, 46, 46);
        QRgb scheme = 0;
        if (SchemeColour("STYLE_BORDERCOLOR", &border) && SchemeColour("STYLE_BACKGROUND+1", &scheme))
            background = scheme;
        m_Frame.fill(background);
        UpdateGrid();
        const int n = std::min(m_iNumImages, int(kSlots));
        const QPoint pointer = m_pView->m_CurrentPos;
        QPainter painter(&m_Frame);
        // Until a thumbnail is drawn, an empty cell takes 95 % of its cell.
        int tw = int(0.95f * float(W / m_iColumns)), th = int(0.95f * float(H / m_iRows));
        for (int i = 0; i < m_iColumns * m_iRows; ++i) {
            const int column = i % m_iColumns, row = i / m_iColumns;
            const float cx = float(W) * (0.5f + ((float(column) + 0.5f) / float(m_iColumns) - (1.0f - X)) * Z);
            const float cy = float(H) * (0.5f + ((float(row) + 0.5f) / float(m_iRows) - (1.0f - Y)) * Z);
            SSlot *slot = i < n && i < kSlots ? &m_Slots[i] : nullptr;
            if (slot && slot->pBuffer) {
                const float fit = std::min(float(W / m_iColumns) / float(slot->iWidth),
                                           float(H / m_iRows) / float(slot->iHeight));
                m_fMaxZoom = 1.0f / fit / 0.95f;
                const float s = Clamp(fit * 0.95f * Z, 0.0f, 1.0f);
                slot->fGrowth = Clamp(slot->fGrowth + 0.002f * T * 1.5f * std::pow(float(n - i) / float(n), 0.2f),
                                      0.05f, 1.0f);
                const float f = slot->fGrowth * s;
                tw = int(float(slot->iWidth) * f);
                th = int(float(slot->iHeight) * f);
                const int left = int(cx - 0.5f * float(tw)), right = int(cx + 0.5f * float(tw));
                const int top = int(cy - 0.5f * float(th)), bottom = int(cy + 0.5f * float(th));
                m_CellRects[i] = QRect(left, top, tw, th);
                if (pointer.x() >= left && pointer.x() < right && pointer.y() >= top && pointer.y() < bottom)
                    hovered = i;
                if (right >= 0 && left <= W && bottom >= 0 && top <= H) {
                    const QImage picture(slot->pBuffer, slot->iWidth, slot->iHeight, slot->iWidth * 3,
                                         QImage::Format_RGB888);
                    painter.setCompositionMode(QPainter::CompositionMode_Source);
                    painter.setOpacity(1.0);
                    painter.drawImage(QRect(left, top, tw, th), picture);
                    int add = 0, grey = 176;
                    if (i == hovered) {
                        painter.setOpacity(0.75);
                        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine));
                        painter.setBrush(Qt::NoBrush);
                        painter.drawRect(QRect(left, top, tw, th));
                        add = std::min(14, tw / 70);
                        grey = 255;
                    } else {
                        add = std::min(12, tw / 70);
                    }
                    painter.setOpacity(1.0);
                    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                    painter.setRenderHint(QPainter::TextAntialiasing, false);
                    QFont font(QStringLiteral("Arial"));
                    font.setPointSize(std::max(1, int(W / 240 + add)));
                    painter.setFont(font);
                    const QRect box(int(cx) - int(0.4f * float(W)), int(cy - 0.45f * float(th)) - int(0.05f * float(H)),
                                    int(0.8f * float(W)), int(0.1f * float(H)));
                    const QString caption = m_lstNames.value(i);
                    painter.setPen(QColor(16, 16, 16));
                    painter.drawText(box.translated(2, 2), Qt::AlignCenter, caption);
                    painter.setPen(QColor(grey, grey, grey));
                    painter.drawText(box, Qt::AlignCenter, caption);
                }
            } else {
                const QRect cell(int(cx - 0.5f * float(tw)), int(cy - 0.5f * float(th)), tw, th);
                if (i < kSlots)
                    m_CellRects[i] = cell;
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                painter.setOpacity(0.1);
                painter.fillRect(cell, Qt::black);
                painter.setOpacity(1.0);
                painter.setPen(QColor::fromRgb(border));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(cell);
            }
        }
        painter.end();
        SetPixmap(QPixmap::fromImage(m_Frame));
    }
    m_iHovered = hovered;
    m_pLabel->m_fLastRenderTime = float(MP_UI_CalcTimeDifference(start));
}

void HDRAlgorithmBrowser::doubleClick()
{
    m_iSelected = m_iHovered;
    if (m_iSelected >= 0)
        close();
}

void HDRAlgorithmBrowser::wheelZoom(qint32 iDelta)
{
    m_fZoom = Clamp(m_fZoom + float(iDelta) * m_fFrameInterval * 0.0001f, 1.0f, m_fMaxZoom);
}

void HDRAlgorithmBrowser::shortcutZoomIn()
{
    const float step = m_iNumImages <= 150 ? 0.5f : 0.25f;
    m_fZoom = Clamp(m_fZoom + (m_fMaxZoom - 1.0f) * step, 1.0f, m_fMaxZoom);
}

void HDRAlgorithmBrowser::shortcutZoomOut()
{
    const float step = m_iNumImages <= 150 ? 0.5f : 0.25f;
    m_fZoom = Clamp(m_fZoom - (m_fMaxZoom - 1.0f) * step, 1.0f, m_fMaxZoom);
}

void HDRAlgorithmBrowser::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    const float Z = std::max(m_fZoomS, 0.0001f);
    m_fCenterX = Clamp(m_fCenterX - float(iDeltaX) / float(m_iWidth) / Z, m_fMarginX, 1.0f - m_fMarginX);
    m_fCenterY = Clamp(m_fCenterY - float(iDeltaY) / float(m_iHeight) / Z, m_fMarginY, 1.0f - m_fMarginY);
}

void HDRAlgorithmBrowser::shortcutMoveLeft()
{
    m_fCenterX = Clamp(m_fCenterX + 1.0f / float(std::max(1, m_iColumns)), m_fMarginX, 1.0f - m_fMarginX);
}

void HDRAlgorithmBrowser::shortcutMoveRight()
{
    m_fCenterX = Clamp(m_fCenterX - 1.0f / float(std::max(1, m_iColumns)), m_fMarginX, 1.0f - m_fMarginX);
}

void HDRAlgorithmBrowser::shortcutMoveUp()
{
    m_fCenterY = Clamp(m_fCenterY + 1.0f / float(std::max(1, m_iRows)), m_fMarginY, 1.0f - m_fMarginY);
}

void HDRAlgorithmBrowser::shortcutMoveDown()
{
    m_fCenterY = Clamp(m_fCenterY - 1.0f / float(std::max(1, m_iRows)), m_fMarginY, 1.0f - m_fMarginY);
}

void HDRAlgorithmBrowser::shortcutToStart()
{
    m_fZoom = 1.0f;
    m_fCenterX = m_fCenterY = 0.5f;
}

void HDRAlgorithmBrowser::shortcutToCenter() { m_fCenterX = m_fCenterY = 0.5f; }
