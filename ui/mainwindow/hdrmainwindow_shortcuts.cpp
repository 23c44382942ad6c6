// Keyboard shortcuts of the window: the menu actions' keys and four
// window-wide shortcuts, read from the shipped shortcuts.ini through one
// registry that the editor windows then read their own keys from.
#include "ui/mainwindow/hdrmainwindow.h"

#include "ui/editors/cropwindow.h"
#include "ui/editors/geometrypainter.h"
#include "ui/editors/srcomparewindow.h"
#include "ui/mainwindow/algorithmbrowser.h"
#include "ui/mainwindow/historyview.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/raw/rawmodule.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/windows/shortcutwindow.h"

#include <QAction>
#include <QShortcut>

#include <memory>

void HDRMainWindow::setShortcut(QAction *action, const QString &name)
{
    if (!action || !m_pShortcutHelper)
        return;
    const QKeySequence sequence = m_pShortcutHelper->GetShortcut(name);
    if (!sequence.isEmpty())
        action->setShortcut(sequence);
}

void HDRMainWindow::createShortcuts() { createShortcutsFrom(CShortcutHelper::ShippedFilePath()); }

void HDRMainWindow::createShortcutsFrom(const QString &path)
{
    // A second reading replaces the window-wide shortcuts of the first.
    for (QShortcut **shortcut :
         {&m_pZoomInShortcut, &m_pZoomOutShortcut, &m_pZoomActualSizeShortcut, &m_pRadarLockShortcut}) {
        delete *shortcut;
        *shortcut = nullptr;
    }
    m_strShortcutFile = path;
    auto helper = std::make_unique<CShortcutHelper>(path);
    m_pShortcutHelper = helper.get();

    m_pShortcutHelper->SetCategory(QStringLiteral("Menu"));
    const std::pair<QAction *, const char *> menuKeys[] = {
        {m_pNewProjectAct, "newProjectAct"},
        {m_pOpenProjectAct, "openProjectAct"},
        {m_pSaveProjectAct, "saveProjectAct"},
        {m_pSaveProjectAsAct, "saveProjectAsAct"},
        {m_pLoadImageAct, "loadImageAct"},
        {m_pSaveResultImageAct, "saveResultImageAct"},
        {m_pSendResultImageToAct, "sendResultImageToAct"},
        {m_pCreateExposureSeriesAct, "createExposureSeriesAct"},
        {m_pSetUndoAct, "setUndoAct"},
        {m_pTimelineWindowAct, "timelineWindowAct"},
        {m_pExitAct, "exitAct"},
        {m_pRawModuleAct, "rawModuleAct"},
        {m_pPostProcessingAct, "postProcessingAct"},
        {m_pRawDevelopmentAct, "rawDevelopmentAct"},
        {m_pRestoreDefaultWindowStateAct, "restoreDefaultWindowStateAct"},
        {m_pPropertiesAct, "propertiesAct"},
        {m_pBatchProcessingAct, "batchProcessingAct"},
        {m_pHomepageAct, "homepageAct"},
        {m_pAboutAct, "aboutAct"},
        {m_pExifAct, "showExifAct"},
        {m_pHistogramMenuAct, "showHistogramMenuAct"},
        {m_pShowFullscreenAct, "showFullscreenAct"},
        {m_pFrameColorAct, "frameColorAct"},
    };
    for (const auto &[action, name] : menuKeys)
        setShortcut(action, QLatin1String(name));

    m_pShortcutHelper->SetCategory(QStringLiteral("PaintToolBar"));
    m_pShortcutHelper->SetCategory(QStringLiteral("Other"));
    auto windowShortcut = [this](const char *name) {
        const QKeySequence sequence = m_pShortcutHelper->GetShortcut(QLatin1String(name));
        if (sequence.isEmpty())
            return static_cast<QShortcut *>(nullptr);
        auto *shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        return shortcut;
    };
    m_pZoomInShortcut = windowShortcut("zoomIn");
    m_pZoomOutShortcut = windowShortcut("zoomOut");
    m_pZoomActualSizeShortcut = windowShortcut("zoomActualSize");
    m_pRadarLockShortcut = windowShortcut("magnifierLock");
    if (m_pImagePreview) {
        if (m_pZoomInShortcut)
            connect(m_pZoomInShortcut, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::zoomInClicked);
        if (m_pZoomOutShortcut)
            connect(m_pZoomOutShortcut, &QShortcut::activated, m_pImagePreview, &HDRImagePreview::zoomOutClicked);
        if (m_pZoomActualSizeShortcut)
            connect(m_pZoomActualSizeShortcut, &QShortcut::activated, m_pImagePreview,
                    &HDRImagePreview::actualSizeClicked);
    }
    // The magnifier lock is reached by name: the dock offers it once its
    // magnifier panel has the lock.
    if (m_pRadarLockShortcut && m_pPostProcessingDock
        && m_pPostProcessingDock->metaObject()->indexOfSlot("OnRadarLock()") >= 0)
        connect(m_pRadarLockShortcut, SIGNAL(activated()), m_pPostProcessingDock, SLOT(OnRadarLock()));

    // The editors read their own categories from the same registry.
    if (m_pGeometryPainterWindow)
        m_pGeometryPainterWindow->CreateShortcuts(m_pShortcutHelper);
    if (m_pSRCompareWindow)
        m_pSRCompareWindow->CreateShortcuts(m_pShortcutHelper);
    if (m_pHistoryView)
        m_pHistoryView->CreateShortcuts(m_pShortcutHelper);
    // The RAW adjustment dialog not built yet gets its keys when it is; the
    // list shows them all the same.
    if (m_pRawModule)
        m_pRawModule->CreateShortcuts(m_pShortcutHelper);
    else
        CRawModule::RecordShortcuts(m_pShortcutHelper);
    if (m_pAlgorithmBrowser)
        m_pAlgorithmBrowser->CreateShortcuts(m_pShortcutHelper);
    createPainterShortcuts(m_pShortcutHelper);
    for (const char *name : {"crop_window", "crop_window_es"})
        if (CCropWindow *crop = findChild<CCropWindow *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            crop->CreateShortcuts(m_pShortcutHelper);

    // The shortcut list shows what was recorded, before the registry goes.
    if (m_pShortcutWindow)
        m_pShortcutWindow->CreateText(m_pShortcutHelper);
    m_pShortcutHelper = nullptr;
}
