// The menu bar: its menus and entries, the style and font-size sub-menus that
// show the current scheme, the frame-colour entry, and the slots behind menu
// entries that open pages, files and windows or reset settings.
#include "ui/mainwindow/hdrmainwindow.h"
#include "ui/settings/panoramaview.h"

#include "ui/raw/rawdevelopmentwindow.h"

#include "MP_calc.h"
#include "core/hdrprogresswindow.h"
#include "core/options.h"
#include "platform/paths.h"
#include "stack/postprocessing.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/raw/rawformatwindow.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/linkopening.h"
#include "ui/windows/shortcutwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

#include <iostream>
#include <memory>

namespace {

const QString kButtonStyle = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
// The maker's web site, opened by the logo while no news text is known.
const QString kMakerSite = QStringLiteral("https://www.orbavine.example/");

QMenu *AddEntries(QMenu *menu, std::initializer_list<QAction *> actions)
{
    for (QAction *action : actions) {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
    return menu;
}

// Stops the preset previews around a modal window in the post-processing
// stage and rebuilds them afterwards while that stage still shows.
class CPresetPreviewPause
{
public:
    explicit CPresetPreviewPause(HDRMainWindow *window) : m_pWindow(window)
    {
        if (Active())
            m_pWindow->m_pPresetsDockWidget->StopAllPreviews();
    }
    ~CPresetPreviewPause()
    {
        if (Active())
            m_pWindow->m_pPresetsDockWidget->CreateAllPreviews(true);
    }
    CPresetPreviewPause(const CPresetPreviewPause &) = delete;
    CPresetPreviewPause &operator=(const CPresetPreviewPause &) = delete;

private:
    bool Active() const
    {
        return m_pWindow->m_pPostProcessingAct && m_pWindow->m_pPostProcessingAct->isChecked()
            && m_pWindow->m_pPresetsDockWidget;
    }
    HDRMainWindow *m_pWindow;
};

} // namespace

void HDRMainWindow::createMenus()
{
    QAction *const separator = nullptr;

    m_pFileMenu = new QMenu(tr("Datei"), this);
    m_pProjectMenu = new QMenu(tr("Projekte..."), this);
    m_pProjectMenu->setIcon(QIcon::fromTheme(QStringLiteral("menuProject"), QIcon()));
    AddEntries(m_pProjectMenu, {m_pOpenProjectAct, m_pSaveProjectAct, m_pSaveProjectAsAct});
    AddEntries(m_pFileMenu, {m_pNewProjectAct, separator, m_pLoadImageAct, m_pLoadAndStackImagesAct,
                             m_pExposureSeriesBrowseAct, m_pHistoryShowAct, separator, m_pSaveResultImageAct,
                             m_pSendResultImageToAct, m_pCreateExposureSeriesAct, separator});
    m_pFileMenu->addMenu(m_pProjectMenu);
    AddEntries(m_pFileMenu, {separator, m_pExitAct});

    m_pEditMenu = AddEntries(new QMenu(tr("Bearbeiten"), this), {m_pRawModuleAct, m_pPostProcessingAct});

    m_pViewMenu = AddEntries(new QMenu(tr("Ansicht"), this),
                             {m_pExifAct, m_pHistogramMenuAct, m_pShowFullscreenAct, separator, separator});
    m_pStyleMenu = AddEntries(new QMenu(tr("Styles..."), this),
                              {m_pStyleSheetFreeAct, m_pStyleSheet1Act, m_pStyleSheet2Act, m_pStyleSheet3Act,
                               m_pStyleSheet4Act, m_pStyleSheet5Act, m_pStyleSheet6Act, m_pStyleSheet7Act});
    m_pStyleMenu->setIcon(QIcon::fromTheme(QStringLiteral("StyleMenu"), QIcon()));
    m_pViewMenu->addMenu(m_pStyleMenu);
    setStyleCodeMenuActTextIcon();
    m_pFontMenu = AddEntries(new QMenu(tr("Fontsize..."), this), {m_pFontSize1Act, m_pFontSize2Act, m_pFontSize3Act});
    m_pFontMenu->setIcon(QIcon::fromTheme(QStringLiteral("FontMenu"), QIcon()));
    m_pViewMenu->addMenu(m_pFontMenu);
    setStyleFontSizeMenuActTextIcon();
    AddEntries(m_pViewMenu, {separator, m_pFrameColorAct, separator, m_pRestoreDefaultWindowStateAct});

    // The 32-bit batch entry joins "Stapelverarbeitung..." when the batch window makes it.
    m_pExtrasMenu = AddEntries(new QMenu(tr("Extras"), this),
                               {m_pBatchProcessingAct, m_pRawDevelopmentAct, separator, m_pBenchmarkAct, separator,
                                m_pPropertiesAct});
    m_pResetMenu = AddEntries(new QMenu(tr("Zurücksetzen"), this), {m_pResetInterfaceSettingsAct});
    m_pResetMenu->setIcon(QIcon::fromTheme(QStringLiteral("GlobalReset"), QIcon()));
    m_pExtrasMenu->addMenu(m_pResetMenu);
    AddEntries(m_pExtrasMenu, {separator, m_pSetUndoAct, m_pTimelineWindowAct});

    m_pInfoMenu = AddEntries(new QMenu(tr("Information"), this),
                             {m_pHomepageAct, m_pShortcutAct, m_pRawFormatAct, m_pStatisticAct, separator,
                              m_pUpdateCheckAct, m_pAboutAct});
    m_pAddonMenu =
        AddEntries(new QMenu(tr("Addons"), this), {m_pAddonImportAct, m_pAddonRemoveAct, m_pAddonInfoAct});

    for (QMenu *menu : {m_pFileMenu, m_pEditMenu, m_pViewMenu, m_pExtrasMenu, m_pAddonMenu, m_pInfoMenu})
        menuBar()->addMenu(menu);
}

void HDRMainWindow::setStyleCodeMenuActTextIcon()
{
    QAction *const schemes[] = {m_pStyleSheet1Act, m_pStyleSheet2Act, m_pStyleSheet3Act, m_pStyleSheet4Act,
                                m_pStyleSheet5Act, m_pStyleSheet6Act, m_pStyleSheet7Act};
    const bool known = (m_iStyleCode >= 0 && m_iStyleCode <= 6) || m_iStyleCode == 99;
    if (m_pStyleMenu && known) {
        const bool free = m_iStyleCode == 99;
        // The title names the scheme in the words of its own entry.
        QAction *const chosen = free ? m_pStyleSheetFreeAct : schemes[m_iStyleCode];
        const QString name = chosen ? chosen->text() : QString();
        m_pStyleMenu->setTitle(tr("Styles...") + QStringLiteral(" (") + name + QStringLiteral(")"));
        m_pStyleMenu->setIcon(QIcon::fromTheme(
            free ? QStringLiteral("StyleSheetFree") : QStringLiteral("StyleSheet%1").arg(m_iStyleCode + 1), QIcon()));
    }
    for (int i = 0; i < 7; ++i)
        if (schemes[i])
            schemes[i]->setChecked(m_iStyleCode == i);
    if (m_pStyleSheetFreeAct)
        m_pStyleSheetFreeAct->setChecked(m_iStyleCode == 99);
}

void HDRMainWindow::setStyleFontSizeMenuActTextIcon()
{
    QAction *const sizes[] = {m_pFontSize1Act, m_pFontSize2Act, m_pFontSize3Act};
    if (m_pFontMenu && m_iStyleFontSize >= 0 && m_iStyleFontSize <= 2)
        m_pFontMenu->setIcon(QIcon::fromTheme(QStringLiteral("FontSize%1").arg(m_iStyleFontSize + 1), QIcon()));
    for (int i = 0; i < 3; ++i)
        if (sizes[i])
            sizes[i]->setChecked(m_iStyleFontSize == i);
}

void HDRMainWindow::frameColorClicked(bool checked)
{
    if (m_pFrameColorAct)
        m_pFrameColorAct->setText(checked ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

void HDRMainWindow::help()
{
    QString path = Platform::contentsFolder() + QStringLiteral("/help/") + QStringLiteral("tavin")
                 + QStringLiteral("help%1_") + COptions::getInstance()->m_strLocale + QStringLiteral(".pdf");
    path.replace(QStringLiteral("%1"), QStringLiteral("3"));
    ReportStatistic("m_iHelpOpened", 1);
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "Öffne: " << path.toStdString() << std::endl;
    GUI::OpenLinkOrShowAddress(QUrl::fromLocalFile(path), this);
}

void HDRMainWindow::homepage()
{
    ReportStatistic("m_iHomepageOpened", 1);
    QString address = tr("Homepage URL");
    // Without its translation the homepage itself is opened.
    if (!address.contains(QStringLiteral("CODE_HOMEPAGEURL")))
        address = QStringLiteral("CODE_HOMEPAGEURL");
    address.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_strHomepageURL);
    GUI::OpenLinkOrShowAddress(QUrl(address), this);
}

void HDRMainWindow::korvaneLogo()
{
    if (m_strVersionNewsText.isEmpty()) {
        GUI::OpenLinkOrShowAddress(QUrl(kMakerSite), this);
        return;
    }
    // Downloaded text: shown as plain text, never interpreted.
    HDRMessageBox box(this, QMessageBox::Information, tr("Neuigkeiten"), m_strVersionNewsText, QString(), tr("Ok"));
    box.setTextFormat(Qt::PlainText);
    SetNoticeBoxStyle(box);
    ExecMessageBox(box);
}

void HDRMainWindow::benchmark()
{
    ReportStatistic("m_iBenchmarkOpened", 1);
    std::cout << "IsPostProcessingModeActive(): " << (m_pPostProcessingAct && m_pPostProcessingAct->isChecked() ? 1 : 0)
              << std::endl;
    CPresetPreviewPause pause(this);
    runBenchmark();
}

void HDRMainWindow::panoramaView()
{
    if (!m_pPanoramaView)
        return;
    ReportStatistic("m_iPanoramaViewerOpened", 1);
    CPresetPreviewPause pause(this);
    m_pPanoramaView->exec();
}

void HDRMainWindow::properties()
{
    ReportStatistic("m_iOptionsOpened", 1);
    if (!m_pOptionsWindow)
        return;
    const bool document = m_pExposureSeries != nullptr;
    std::unique_ptr<CPresetPreviewPause> pause;
    if (document)
        pause = std::make_unique<CPresetPreviewPause>(this);
    m_pOptionsWindow->exec();
    if (!m_pExposureSeries || !m_pOptionsWindow->m_bSettingsApplied)
        return;
    AutoDeleteTimeline(false);
    {
        HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(false, true);
    }
    if (IsExposureStage()) {
        updateExposureDisplay(true, true, false);
    } else if (CPostProcessing *stack = m_pCurrentPostProcessing) {
        stack->m_bRefresh = true;
        updateCurrentPostProcessing();
        stack->m_bRefresh = false;
        if (m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(false);
    }
}

bool HDRMainWindow::AskBeforeReset(const QString &title, const QString &text)
{
    if (!m_pOptionsWindow || !m_pOptionsWindow->m_pAutoSafeBoxCheckBox
        || !m_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked())
        return true;
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(kButtonStyle);
    ExecMessageBox(box);
    return box.YesClicked();
}

void HDRMainWindow::resetInterfaceSettings()
{
    if (!AskBeforeReset(tr("Interface zurücksetzen"),
                        tr("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    for (QAction *action : {m_pStyleSheet3Act, m_pFontSize2Act, m_pRestoreDefaultWindowStateAct})
        if (action)
            action->trigger();
}

void HDRMainWindow::resetGfxCalcSettings()
{
    if (!AskBeforeReset(tr("Berechnungseinstellungen zurücksetzen"),
                        tr("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    const CPresetPreviewPause pause(this);
    if (m_pRAWDevelopmentWindow)
        m_pRAWDevelopmentWindow->ResetToDefaultValues();
}

void HDRMainWindow::createShortcutWindow()
{
    m_pShortcutWindow = new HDRShortcutWindow(this);
    m_pShortcutWindow->setObjectName(QStringLiteral("shortcut_window"));
}

void HDRMainWindow::createRawformatWindow() { m_pRawformatWindow = new HDRRawformatWindow(this); }

void HDRMainWindow::shortcut()
{
    if (m_pShortcutWindow)
        m_pShortcutWindow->exec();
}

void HDRMainWindow::rawformat()
{
    if (m_pRawformatWindow)
        m_pRawformatWindow->exec();
}
