#include "ui/mainwindow/historyview.h"

#include "MP_calc.h"
#include "core/programsettings.h"
#include "ui/mainwindow/historyentries.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/widgethost.h"

#include <QDate>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>

using namespace HistoryEntries;

namespace {

float Clamp(float v, float lo, float hi) { return v < lo ? lo : std::min(v, hi); }

QString ToolTipForm(const QString &text) { return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"); }

} // namespace

HDRHistoryView::HDRHistoryView(QWidget *parent) : HDRInfoDialog(parent)
{
    const QSize size = BrowserView::PictureSize(BrowserView::ScreenSize());
    m_iWidth = size.width();
    m_iHeight = size.height();
    setWindowTitle(tr("History Viewer"));
    auto *column = new QVBoxLayout;
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(column);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(this), 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pImageButton = new QPushButton(tr("Bilder"), this);
    m_pProjectButton = new QPushButton(tr("Projekte"), this);
    for (QPushButton *button : {m_pImageButton, m_pProjectButton}) {
        button->setFixedSize(146, 34);
        button->setCheckable(true);
    }
    m_pImageButton->setChecked(true);
    top->addWidget(m_pImageButton, 0, Qt::AlignRight);
    top->addWidget(m_pProjectButton, 0, Qt::AlignLeft);
    m_pDaysBackComboBox = new GUI::CComboBox(this);
    m_pDaysBackComboBox->setFixedSize(130, 34);
    m_pDaysBackComboBox->setMaxVisibleItems(20);
    const std::pair<const char *, const char *> ages[] = {
        {QT_TR_NOOP("heute"), "HistoryDays_1"},      {QT_TR_NOOP("1 Woche"), "HistoryDays_7"},
        {QT_TR_NOOP("1 Monat"), "HistoryDays_30"},   {QT_TR_NOOP("3 Monate"), "HistoryDays_90"},
        {QT_TR_NOOP("1 Jahr"), "HistoryDays_365"},   {QT_TR_NOOP("alle"), "HistoryDays_all"}};
    for (const auto &[text, icon] : ages)
        m_pDaysBackComboBox->addItem(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()),
                                     QStringLiteral("  ") + tr(text));
    m_pDaysBackComboBox->setCurrentIndex(5);
    connect(m_pDaysBackComboBox, &QComboBox::currentIndexChanged, this, &HDRHistoryView::daysBackIndexChanged);
    top->addWidget(m_pDaysBackComboBox, 0, Qt::AlignRight);
    column->addLayout(top);
    connect(m_pImageButton, &QPushButton::clicked, this, &HDRHistoryView::imageButtonClicked);
    connect(m_pProjectButton, &QPushButton::clicked, this, &HDRHistoryView::projectButtonClicked);

    m_pView = BrowserView::CreateView(this, false, QSize(m_iWidth, m_iHeight), &m_pLabel);
    connect(m_pView, &BrowserScrollArea::doubleClick, this, &HDRHistoryView::doubleClick);
    connect(m_pView, &BrowserScrollArea::wheelZoom, this, &HDRHistoryView::wheelZoom);
    connect(m_pView, &BrowserScrollArea::cursorDrag, this, &HDRHistoryView::cursorDrag);
    connect(m_pView, &BrowserScrollArea::mousePressed, this, &HDRHistoryView::mousePressed);
    column->addWidget(m_pView);

    auto *bottom = new QHBoxLayout;
    m_pClearButton = new QPushButton(tr("History löschen"), this);
    m_pAutoButton = new QPushButton(tr("Automatisch"), this);
    m_pAutoButton->setCheckable(true);
    m_pExitButton = new QPushButton(tr("History Exit"), this);
    for (QPushButton *button : {m_pClearButton, m_pAutoButton, m_pExitButton})
        button->setFixedSize(136, 34);
    bottom->addWidget(m_pClearButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    bottom->addWidget(m_pAutoButton, 0, Qt::AlignHCenter | Qt::AlignBottom);
    bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(bottom);
    connect(m_pClearButton, &QPushButton::clicked, this, &HDRHistoryView::clearClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRHistoryView::exitClicked);

    m_pImageButton->setToolTip(ToolTipForm(tr("tooltip Histoyview ImageButton")));
    m_pProjectButton->setToolTip(ToolTipForm(tr("tooltip Histoyview ProjectButton")));
    m_pDaysBackComboBox->setToolTip(ToolTipForm(tr("Tooltip History Daysback")));
    m_pClearButton->setToolTip(ToolTipForm(tr("tooltip History löschen")));
    m_pAutoButton->setToolTip(ToolTipForm(tr("tooltip History automatisch")));
    m_pExitButton->setToolTip(ToolTipForm(tr("tooltip Historyview verlassen")));
    ClearImageCache();
}

HDRHistoryView::~HDRHistoryView() = default;

void HDRHistoryView::ResetPosition(bool bProject) { m_fShown[bProject ? 1 : 0] = -1.0f; }

void HDRHistoryView::CreateShortcuts(CShortcutHelper *pHelper)
{
    if (!pHelper)
        return;
    pHelper->SetCategory(QStringLiteral("HistoryViewer"));
    const std::pair<const char *, void (HDRHistoryView::*)()> keys[] = {
        {"previousPage", &HDRHistoryView::previousPage}, {"nextPage", &HDRHistoryView::nextPage},
        {"toStart", &HDRHistoryView::toStart},           {"toEnd", &HDRHistoryView::toEnd},
        {"toPrev", &HDRHistoryView::toPrev},             {"toNext", &HDRHistoryView::toNext}};
    for (int i = 0; i < 6; ++i) {
        m_pShortcuts[i] = pHelper->CreateShortcut(this, QString::fromLatin1(keys[i].first));
        if (m_pShortcuts[i])
            connect(m_pShortcuts[i], &QShortcut::activated, this, keys[i].second);
    }
}

int HDRHistoryView::Current() const { return m_pProjectButton->isChecked() ? 1 : 0; }

int HDRHistoryView::DaysBack(int index)
{
    static const int days[] = {0, 7, 30, 90, 365, kNoDay};
    return days[std::clamp(index, 0, 5)];
}

QStringList HDRHistoryView::FilterByAge(const QStringList &all, int today, int days)
{
    QStringList kept;
    for (const QString &entry : all) {
        const int day = GetHistoryEntryJulianDay(entry);
        if (day == kNoDay || qint64(today) - day <= days)
            kept << entry;
    }
    return kept;
}

void HDRHistoryView::resetData()
{
    m_strInfoText.clear();
    m_fInfoOpacity = 0.0f;
    m_iSliderX1 = m_iSliderY1 = 2147483647;
    m_iSliderX2 = m_iSliderY2 = 0;
    m_strCandidate.clear();
    m_strSelectedEntry.clear();
    m_listAllImages.clear();
    m_listAllProjects.clear();
    CreateHistoryLists(&m_listAllProjects, &m_listAllImages);
    daysBackIndexChanged();
    m_pAutoButton->setChecked(false);
    m_fAutoPhase = 0.01f;
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "History Viewer initialized... \nImage Entries found: " << m_listImages.size()
                  << "\nProject Entries found: " << m_listProjects.size() << std::endl;
}

void HDRHistoryView::daysBackIndexChanged() { filterEntryLists(DaysBack(m_pDaysBackComboBox->currentIndex())); }

void HDRHistoryView::filterEntryLists(int iDays)
{
    const int today = int(m_iToday ? m_iToday : QDate::currentDate().toJulianDay());
    m_listImages = FilterByAge(m_listAllImages, today, iDays);
    m_listProjects = FilterByAge(m_listAllProjects, today, iDays);
    const QStringList *lists[2] = {&m_listImages, &m_listProjects};
    for (int l = 0; l < 2; ++l) {
        m_fLast[l] = float(lists[l]->size() - 1);
        if (m_fShown[l] < 0.0f) {
            m_fShown[l] = m_fLast[l] - 0.25f;
            m_fTarget[l] = Clamp(m_fLast[l], 0.0f, m_fLast[l]);
        }
        m_fShown[l] = Clamp(m_fShown[l], 0.0f, m_fLast[l]);
        m_fTarget[l] = Clamp(m_fTarget[l], 0.0f, m_fLast[l]);
    }
    m_pImageButton->setText(tr("Bilder") + QString::asprintf(" (%d)", int(m_listImages.size())));
    m_pProjectButton->setText(tr("Projekte") + QString::asprintf(" (%d)", int(m_listProjects.size())));
}

void HDRHistoryView::showEvent(QShowEvent *event)
{
    resetData();
    m_fFrameInterval = BrowserView::CalibrateFrames([this] { calcView(); }, m_pLabel, 1);
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRHistoryView::calcView);
    m_pTimer->start(int(m_fFrameInterval));
    QDialog::showEvent(event);
}

void HDRHistoryView::done(int r)
{
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

void HDRHistoryView::calcView()
{
    const double start = MP_UI_GetActualTime();
    const float T = m_fFrameInterval;
    const int l = Current();
    const QStringList &list = l ? m_listProjects : m_listImages;
    const float last = m_fLast[l];
    if (m_pAutoButton->isChecked()) {
        m_fTarget[l] = last * (std::cos(2.0f * float(M_PI) * m_fAutoPhase) + 1.0f) / 2.0f;
        m_fAutoPhase += (T / 30.0f * 0.007f) / std::max(1.0f, last);
        if (m_fAutoPhase > 1.0f)
            m_fAutoPhase -= 1.0f;
    }
    m_fShown[l] += (m_fTarget[l] - m_fShown[l]) * 0.1f * T / 30.0f;
    m_fShown[l] = Clamp(m_fShown[l], 0.0f, last);
    const float U = m_fShown[l];
    const int n = int(list.size());
    const int W = m_iWidth, H = m_iHeight;

    if (m_Frame.size() != QSize(W, H))
        m_Frame = QImage(W, H, QImage::Format_RGB32);
    QString hovered;
    int hoveredIndex = -1;
    if (!m_Frame.isNull()) {
        // The background: a dark upper half, a floor brightening downward.
        for (int r = 0; r < H; ++r) {
            const int grey = r < H / 2 ? 23 : 23 + ((r - H / 2) * 104) / std::max(1, H / 2);
            std::fill_n(reinterpret_cast<QRgb *>(m_Frame.scanLine(r)), W, qRgb(grey, grey, grey));
        }
        QPainter painter(&m_Frame);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QPoint pointer = m_pView->m_CurrentPos;
        for (int k = -5; k <= 5; ++k) {
            const int i = int(U) + k;
            if (i < 0 || i >= n)
                continue;
            const int slot = AddImageToCache(ThumbnailPath(list[i]));
            const QImage &image = m_Cache[slot];
            if (image.isNull())
                continue;
            const float x0 = (float(k) - std::fmod(U, 1.0f)) * float(W) / 6.0f + float(W) / 2.0f;
            const float d = x0 - float(W) / 2.0f;
            const float F = 1.0f - d * d / (float(W) * float(W) / 4.0f);
            const float xc = x0 + 0.5f * d * F;
            const float yb = 0.5f * float(H) + 0.15f * float(H) * F;
            const float aspect = float(image.width()) / float(std::max(1, image.height()));
            const float a = Clamp(std::pow(1.3333334f / aspect, 0.25f), 0.5f, 1.5f);
            const float s = Clamp(float(W) / 3000.0f * 2.59f * a * F, 0.001f, 999.0f);
            float opacity = 0.75f - 0.7f * (1.0f - F);
            const QImage scaled = image.scaled(int(float(image.width()) * s), int(float(image.height()) * s),
                                               Qt::IgnoreAspectRatio, Qt::FastTransformation);
            const int left = int(xc - 0.5f * float(scaled.width())), right = int(xc + 0.5f * float(scaled.width()));
            const int top = int(yb - float(scaled.height())), bottom = int(yb);
            if (pointer.x() >= left && pointer.x() < right && pointer.y() >= top && pointer.y() < bottom) {
                hovered = list[i];
                hoveredIndex = i;
                opacity = 1.0f;
            }
            painter.setOpacity(opacity);
            painter.drawImage(left, top, scaled);
            if (!scaled.isNull()) {
                painter.setOpacity(0.09f - 0.085f * (1.0f - F));
                const QImage reflection =
                    scaled.scaled(scaled.width(), int(float(scaled.height()) * 0.5f), Qt::IgnoreAspectRatio,
                                  Qt::FastTransformation)
                        .mirrored(false, true);
                painter.drawImage(left, int(yb + 40.0f * F), reflection);
            }
        }
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        if (hoveredIndex >= 0) {
            const QString line = PathLine(GetHistoryEntryProjectPath(hovered), GetHistoryEntryFilePaths(hovered),
                                          GetHistoryEntryImages(hovered), W);
            if (line == m_strInfoText) {
                m_fInfoOpacity = Clamp(m_fInfoOpacity + 0.005f * m_pLabel->m_fLastRenderTime, 0.0f, 1.0f);
            } else {
                m_strInfoText = line;
                m_fInfoOpacity = 0.0f;
            }
            painter.setOpacity(m_fInfoOpacity);
            QFont font(QStringLiteral("Arial"));
            font.setPointSize(W / 240 + 12);
            painter.setFont(font);
            painter.setPen(QColor(255, 255, 255, 240));
            auto text = [&](float y, const QString &t) {
                painter.drawText(QRect(0, int(y * float(H)), W, int(0.05f * float(H))), Qt::AlignCenter, t);
            };
            text(0.03f, tr("Eintrag") + QString::asprintf(" %d / %d", hoveredIndex + 1, n));
            text(0.08f, line);
            const int w = GetHistoryEntryWidth(hovered), h = GetHistoryEntryHeight(hovered);
            if (w > 0 && h > 0)
                text(0.13f, tr("Auflösung") + QString::asprintf(": %d x %d ", w, h)
                                + QString::asprintf(" - %.2f ", double(w) * double(h) / 1000000.0) + tr("Megapixel"));
            const QString camera = GetHistoryEntryCameraData(hovered);
            if (!camera.isEmpty() && !camera.contains(QStringLiteral("unknown"), Qt::CaseInsensitive))
                text(0.85f, tr("Kameradaten") + QStringLiteral(": ") + camera);
            text(0.9f, tr("Hinzugefügt") + QStringLiteral(": ") + GetHistoryEntryTimeDate(hovered));
        } else {
            m_strInfoText.clear();
            m_fInfoOpacity = 0.0f;
        }
        if (n == 0) {
            painter.setOpacity(1.0);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            QFont font(QStringLiteral("Arial"));
            font.setPointSize(24);
            painter.setFont(font);
            painter.setPen(QColor(255, 255, 255, 240));
            painter.drawText(QRect(0, int(0.45f * float(H)), W, int(0.1f * float(H))), Qt::AlignCenter,
                             tr("keine Einträge gefunden"));
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        const int y = int(0.98f * float(H));
        painter.setPen(QColor(255, 255, 255, 240));
        painter.setBrush(QColor(255, 255, 255, 240));
        painter.setOpacity(0.5);
        painter.drawLine(0, y, W, y);
        painter.setOpacity(1.0);
        if (n > 1) {
            const int kx = int(float(W - 11) * U / float(n - 1));
            painter.drawEllipse(QRect(kx + 1, y - 3, 6, 6));
        }
        m_iSliderX1 = 0;
        m_iSliderX2 = W;
        m_iSliderY1 = int(0.96f * float(H)) - 10;
        m_iSliderY2 = H + 10;
        painter.end();
        SetPixmap(QPixmap::fromImage(m_Frame));
    }
    m_strCandidate = hovered;
    m_pLabel->m_fLastRenderTime = float(MP_UI_CalcTimeDifference(start));
}

int HDRHistoryView::GetImageCacheIndex(const QString &path) const
{
    for (int i = kCacheSlots - 1; i >= 0; --i)
        if (m_CacheKeys[i] == path)
            return i;
    return -1;
}

int HDRHistoryView::AddImageToCache(const QString &path)
{
    const int found = GetImageCacheIndex(path);
    if (found >= 0)
        return found;
    int slot = -1;
    for (int i = 0; i < kCacheSlots && slot < 0; ++i)
        if (m_CacheKeys[i].isEmpty())
            slot = i;
    if (slot < 0) {
        slot = m_iCacheCounter;
        m_iCacheCounter = (m_iCacheCounter + 1) % kCacheSlots;
    }
    m_Cache[slot] = QImage(path);
    m_CacheKeys[slot] = path;
    return slot;
}

void HDRHistoryView::ClearImageCache()
{
    for (QString &key : m_CacheKeys)
        key.clear();
    m_iCacheCounter = 0;
}

void HDRHistoryView::ClampTargets()
{
    for (int l = 0; l < 2; ++l)
        m_fTarget[l] = Clamp(m_fTarget[l], 0.0f, m_fLast[l]);
}

void HDRHistoryView::imageButtonClicked()
{
    m_pImageButton->setChecked(true);
    m_pProjectButton->setChecked(false);
    ClampTargets();
}

void HDRHistoryView::projectButtonClicked()
{
    m_pImageButton->setChecked(false);
    m_pProjectButton->setChecked(true);
    ClampTargets();
}

void HDRHistoryView::toNext()
{
    m_fTarget[Current()] = float(int(m_fTarget[Current()] + 1.0f));
    ClampTargets();
}

void HDRHistoryView::toPrev()
{
    m_fTarget[Current()] = float(int(m_fTarget[Current()] - 0.51f));
    ClampTargets();
}

void HDRHistoryView::nextPage()
{
    m_fTarget[Current()] = float(int(m_fTarget[Current()] + 3.0f));
    ClampTargets();
}

void HDRHistoryView::previousPage()
{
    m_fTarget[Current()] = float(int(m_fTarget[Current()] - 2.51f));
    ClampTargets();
}

void HDRHistoryView::toStart() { m_fTarget[Current()] = 0.0f; }

void HDRHistoryView::toEnd() { m_fTarget[Current()] = m_fLast[Current()]; }

void HDRHistoryView::doubleClick()
{
    m_strSelectedEntry = m_strCandidate;
    if (!m_strSelectedEntry.isEmpty()) {
        m_pAutoButton->setChecked(false);
        close();
    }
}

void HDRHistoryView::cursorDrag(qint32 iDeltaX, qint32)
{
    m_pAutoButton->setChecked(false);
    m_fTarget[Current()] += float(iDeltaX) / 350.0f * 1.5f;
    ClampTargets();
}

void HDRHistoryView::mousePressed(qint32 iPosX, qint32 iPosY)
{
    if (iPosY < m_iSliderY1 || iPosY > m_iSliderY2)
        return;
    m_pAutoButton->setChecked(false);
    const int l = Current();
    const float n = float((l ? m_listProjects : m_listImages).size());
    m_fTarget[l] = (n - 1.0f) * Clamp(float(iPosX - m_iSliderX1) / float(std::max(1, m_iSliderX2 - m_iSliderX1)),
                                      0.0f, 1.0f);
}

void HDRHistoryView::clearClicked()
{
    const IProgramSettings *settings = ProgramSettings::get();
    if (settings && settings->AskSafetyQuestions()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("History löschen?"),
                          tr("Wollen Sie alle History Einträge endgültig löschen?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.SetYesIsStandardButton();
        GetWidgetHost()->ExecMessageBox(box);
        if (!box.YesClicked())
            return;
    }
    HistoryClearAll();
    ClearImageCache();
    close();
}
