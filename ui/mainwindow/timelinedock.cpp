#include "ui/mainwindow/timelinedock.h"

#include "ui/mainwindow/hdrmainwindow.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/infodialog.h"

#include "core/hdrprogresswindow.h"
#include "core/projectfile.h"
#include "platform/system.h"

#include "MP_convert.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

#include <cstdlib>
#include <vector>

namespace {

constexpr double kGiB = 1073741824.0;

qint64 DefaultFolderBytes(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

double DefaultFreeSpace(const QString &folder)
{
    Platform::FileSystemStats stats;
    if (Platform::fileSystemStats(QFile::encodeName(folder).constData(), &stats) != 0)
        return -1.0;
    return double(stats.fragmentSize) * double(stats.freeBlocks) / kGiB;
}

HDRTimelineDockWidget::FolderBytesQuery s_folderBytes = DefaultFolderBytes;
HDRTimelineDockWidget::FreeSpaceQuery s_freeSpace = DefaultFreeSpace;

QString ButtonTip(const char *text)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("HDRTimelineDockWidget", text)
           + QStringLiteral("</p></H3><p></p>");
}

} // namespace

// --- thumbnail label --------------------------------------------------------------------------

HDRTimelineLabel::HDRTimelineLabel(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    SetChecked(false);
}

void HDRTimelineLabel::SetChecked(bool checked)
{
    m_bChecked = checked;
    setStyleSheet(checked ? QStringLiteral("QLabel { border: 2px solid #e0e0e0; }")
                          : QStringLiteral("QLabel { border: 2px solid transparent; }"));
}

// --- dock -----------------------------------------------------------------------------------------

void HDRTimelineDockWidget::SetDiskQueries(FolderBytesQuery folderBytes, FreeSpaceQuery freeSpace)
{
    s_folderBytes = folderBytes ? std::move(folderBytes) : DefaultFolderBytes;
    s_freeSpace = freeSpace ? std::move(freeSpace) : DefaultFreeSpace;
}

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    setFixedHeight(193);

    m_pContainer = new QWidget(this);
    m_pRowLayout = new QHBoxLayout(m_pContainer);
    m_pRowLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pRowLayout->setContentsMargins(10, 20, 10, 0);

    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setWidget(m_pContainer);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setWidget(m_pScrollArea);

    m_vecLabels.reserve(100);
    m_vecLoadButtons.reserve(100);
    m_vecDeleteButtons.reserve(100);
    m_vecGroupBoxes.reserve(100);
    m_iLastIndex = -1;
    m_strTitle = title;
    SetTitle();
    m_bRestoring = false;
}

QString HDRTimelineDockWidget::UserFolder() const
{
    return g_pHDRMainWindow ? g_pHDRMainWindow->m_strUserFolder : QString();
}

QString HDRTimelineDockWidget::PointFolder(int index) const
{
    return UserFolder() + QStringLiteral("temp%1").arg(index);
}

void HDRTimelineDockWidget::AddItem(const unsigned short *rgb48, int width, int height, int index, const QString &title,
                                    bool updateTitle)
{
    auto *box = new QGroupBox(title, m_pContainer);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(4);
    m_pRowLayout->addWidget(box);
    m_vecGroupBoxes.append(box);

    auto *label = new HDRTimelineLabel(box);
    label->setFixedSize(kThumbWidth, kThumbHeight);
    row->addWidget(label);
    if (rgb48 && width > 0 && height > 0) {
        std::vector<unsigned char> argb;
        try {
            argb.resize(size_t(width) * size_t(height) * 4);
        } catch (const std::bad_alloc &) {
            argb.clear();
        }
        if (!argb.empty()) {
            MP_UI_ConvertRGB48toARGB8888(width, height, rgb48, argb.data());
            const QImage image(argb.data(), width, height, width * 4, QImage::Format_ARGB32);
            label->setPixmap(QPixmap::fromImage(image).scaled(label->size()));
        }
    }
    m_vecLabels.append(label);

    auto makeButton = [&](const char *icon, const char *tip, void (HDRTimelineDockWidget::*slot)()) {
        auto *button = new QPushButton(QIcon::fromTheme(QLatin1String(icon)), QString(), box);
        button->setToolTip(ButtonTip(tip));
        button->setCheckable(false);
        button->setFixedSize(24, 24);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    QPushButton *load =
        makeButton("TimelineLoad", QT_TRANSLATE_NOOP("HDRTimelineDockWidget", "tooltip Timeline-Punkt einladen"),
                   &HDRTimelineDockWidget::loadButtonClicked);
    QPushButton *remove =
        makeButton("TimelineDelete", QT_TRANSLATE_NOOP("HDRTimelineDockWidget", "tooltip Timeline-Punkt löschen"),
                   &HDRTimelineDockWidget::deleteButtonClicked);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(load, 0, Qt::AlignHCenter | Qt::AlignTop);
    buttons->addStretch();
    buttons->addWidget(remove, 0, Qt::AlignHCenter | Qt::AlignBottom);
    row->addLayout(buttons);
    m_vecLoadButtons.append(load);
    m_vecDeleteButtons.append(remove);

    SetAllUnselected();
    label->SetChecked(true);
    m_pContainer->adjustSize();
    QCoreApplication::processEvents();
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());
    m_iLastIndex = index;
    UpdateTooltips();
    if (updateTitle)
        SetTitle();
}

// Each thumbnail shows the large preview of its point; rebuilt whenever the
// numbering changes, so no tooltip names another point's folder.
void HDRTimelineDockWidget::UpdateTooltips()
{
    for (int i = 0; i < m_vecLabels.size(); ++i) {
        HDRTimelineLabel *label = m_vecLabels[i];
        if (label->pixmap().isNull()) {
            label->setToolTip(QString());
            continue;
        }
        QString image = PointFolder(i) + QStringLiteral("/undo.png");
        if (!QFileInfo::exists(image))
            image = PointFolder(i) + QStringLiteral("/undo.jpg");
        label->setToolTip(QStringLiteral("<H3>") + m_vecGroupBoxes[i]->title().toHtmlEscaped()
                          + QStringLiteral("<br/></H3><img src = '") + image.toHtmlEscaped() + QStringLiteral("'>"));
    }
}

void HDRTimelineDockWidget::RemoveEntryWidgets(int index)
{
    delete m_vecGroupBoxes[index]; // the label and buttons are its children
    m_vecLabels.remove(index);
    m_vecLoadButtons.remove(index);
    m_vecDeleteButtons.remove(index);
    m_vecGroupBoxes.remove(index);
}

void HDRTimelineDockWidget::DeleteItem(int index)
{
    if (index < 0 || index >= m_vecGroupBoxes.size())
        return;
    HDRMainWindow *window = g_pHDRMainWindow;
    bool intact = ProjectFile::RemoveDir(PointFolder(index));
    for (int f = index; intact && f < m_iLastIndex; ++f)
        intact = QDir().rename(PointFolder(f + 1), PointFolder(f));
    if (!intact) {
        // The folders no longer match the entries: show what is there of
        // this document's points.
        const int count = RebuildFromFolders(m_iLastIndex);
        if (window)
            window->setUndoLevel(count - 1);
    } else {
        RemoveEntryWidgets(index);
        if (window)
            window->setUndoLevel(window->m_iUndoLevel - 1);
        --m_iLastIndex;
        UpdateTooltips();
    }
    SetTitle();
    if (window)
        window->SetTimelineVisibleByEntryAmount();
}

void HDRTimelineDockWidget::Reset()
{
    if (!m_bRestoring)
        while (!m_vecGroupBoxes.isEmpty())
            RemoveEntryWidgets(int(m_vecGroupBoxes.size()) - 1);
    m_iLastIndex = -1;
    m_bRestoring = false;
    SetTitle();
}

int HDRTimelineDockWidget::RebuildFromFolders(int lastIndex)
{
    m_bRestoring = false;
    Reset();
    std::vector<unsigned short> thumbnail(size_t(kThumbBytes / 2));
    for (int n = 0; n <= lastIndex && QFileInfo(PointFolder(n)).isDir(); ++n) {
        const QString folder = PointFolder(n) + QLatin1Char('/');
        QFile data(folder + QStringLiteral("undo.dat"));
        const bool read = data.open(QIODevice::ReadOnly) && data.size() == kThumbBytes
                          && data.read(reinterpret_cast<char *>(thumbnail.data()), kThumbBytes) == kThumbBytes;
        const QString title = QFileInfo::exists(folder + QStringLiteral("datetime.ini"))
                                  ? QSettings(folder + QStringLiteral("datetime.ini"), QSettings::IniFormat)
                                        .value(QStringLiteral("datetime"))
                                        .toString()
                                  : QString();
        AddItem(read ? thumbnail.data() : nullptr, kThumbWidth, kThumbHeight, n, title, false);
    }
    SetTitle();
    return GetEntryAmount();
}

void HDRTimelineDockWidget::SetTitle()
{
    QString title = m_strTitle;
    const int count = GetEntryAmount();
    if (count > 0) {
        title += QString::asprintf(" - %d ", count)
                 + (count == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
        const double used = GetUsedHDDMemoryInGB();
        if (used > 0.0)
            title += QString::asprintf(" - %.2f GB ", used);
        const double free = GetFreeHDDMemoryInGB();
        if (free >= 0.0)
            title += QString::asprintf("(%.2f GB ", free) + tr("verfügbar") + QStringLiteral(")");
    }
    setWindowTitle(title);
}

double HDRTimelineDockWidget::GetUsedHDDMemoryInGB() const
{
    if (m_iLastIndex < 0)
        return -1.0 / kGiB;
    double total = -1.0;
    for (int n = 0; n <= m_iLastIndex; ++n)
        total += double(s_folderBytes(PointFolder(n)));
    return total / kGiB;
}

double HDRTimelineDockWidget::GetFreeHDDMemoryInGB() const { return s_freeSpace(UserFolder()); }

int HDRTimelineDockWidget::GetAutoDeleteAmount(int limit, double minFree) const
{
    const double used = GetUsedHDDMemoryInGB();
    const double free = GetFreeHDDMemoryInGB();
    if (used <= 0.0 || free <= 0.0)
        return -1;
    const int last = m_iLastIndex;
    if (free >= minFree && last < limit)
        return -1;
    if (last <= 0)
        return -1;
    const int excess = last >= limit ? last - limit + 1 : 0;
    int need = 0;
    if (free < minFree)
        need = int((minFree - free) / (used / double(last + 1)));
    return std::max(excess, need);
}

void HDRTimelineDockWidget::AutoDeleteCheck(int limit, double minFree, int expected)
{
    if (expected < 1)
        return;
    int deleted = 0;
    for (;;) {
        const double used = GetUsedHDDMemoryInGB();
        const double free = GetFreeHDDMemoryInGB();
        if (!(used > 0.0 && free > 0.0))
            break;
        const bool tooLittleSpace = free < minFree && m_iLastIndex > 0;
        const bool tooMany = free >= minFree && m_iLastIndex >= limit && m_iLastIndex > 0;
        if (!tooLittleSpace && !tooMany)
            break;
        const int before = GetEntryAmount();
        DeleteItem(0);
        if (GetEntryAmount() >= before)
            break; // nothing could be deleted: stop rather than loop
        ++deleted;
        HDRProgressThread::AddMessage(17, float(deleted) / float(expected));
    }
    HDRProgressThread::AddMessage(17, 1.0f);
}

void HDRTimelineDockWidget::SetAllUnselected()
{
    for (HDRTimelineLabel *label : m_vecLabels)
        label->SetChecked(false);
}

void HDRTimelineDockWidget::SetSelectedByIndex(int index)
{
    if (index >= 0 && index < m_vecLabels.size())
        m_vecLabels[index]->SetChecked(true);
}

void HDRTimelineDockWidget::SetDefaultSizing(bool resize)
{
    if (resize && isFloating())
        adjustSize();
}

void HDRTimelineDockWidget::loadButtonClicked()
{
    const int index = int(m_vecLoadButtons.indexOf(qobject_cast<QPushButton *>(sender())));
    HDRMainWindow *window = g_pHDRMainWindow;
    if (!window)
        return;
    if (window->m_uiChangeCounter > 3)
        window->SaveUndo();
    if (index < 0)
        return;
    m_bRestoring = true;
    window->RestoreTimeline(index);
    SetAllUnselected();
    SetSelectedByIndex(index);
}

void HDRTimelineDockWidget::deleteButtonClicked()
{
    const int index = int(m_vecDeleteButtons.indexOf(qobject_cast<QPushButton *>(sender())));
    HDRMainWindow *window = g_pHDRMainWindow;
    if (index < 0 || !window)
        return;
    if (window->m_pOptionsWindow && window->m_pOptionsWindow->AskSafetyQuestions()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Löschen eines Undo-Punktes"),
                          tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        window->ExecMessageBox(box);
        if (!box.YesClicked())
            return;
    }
    DeleteItem(index);
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent *event)
{
    emit SigClosed();
    QDockWidget::closeEvent(event);
}
