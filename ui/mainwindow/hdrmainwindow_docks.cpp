// The windows of the lower folders that the main window builds and owns: the
// post-processing dock (with the DeNoise panel), the presets dock, the
// compare dock, the two crop dialogs and the RAW adjustment dialog. Small
// adapters give them the shapes of windowinterfaces.h; the main window
// answers their host calls (widget host, presets host, preset-browser link)
// and forwards the operator stack's dock side of the processing host to the
// post-processing dock.
#include "ui/mainwindow/hdrmainwindow.h"

#include "core/options.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "platform/paths.h"
#include "stack/postprocessing.h"
#include "ui/editors/comparedock.h"
#include "ui/editors/cropwindow.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/previewlabel.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/presetbrowserlink.h"
#include "ui/presets/hdrpresetcombinewindow.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/presets/presetshost.h"
#include "ui/raw/rawmodule.h"
#include "ui/settings/optionswindow.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/linkopening.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

class PostProcessingDockAdapter final : public IPostProcessingDock
{
public:
    explicit PostProcessingDockAdapter(HDRPostProcessingDockWidget *dock) : m_pDock(dock) {}
    HDRDockWidget *Widget() override { return m_pDock; }
    void SetCurrentPostProcessing(CPostProcessing *stack) override { m_pDock->SetCurrentPostProcessing(stack); }
    void UpdateRadarLabel(float x, float y) override { m_pDock->UpdateRadarLabel(x, y); }
    void SetExportAreaByImportApplication(const QString &application, const QString &pluginType) override
    {
        m_pDock->SetExportAreaByImportApplication(application, pluginType);
    }

private:
    HDRPostProcessingDockWidget *m_pDock;
};

class PresetTileAdapter final : public IPresetTile
{
public:
    explicit PresetTileAdapter(HDRPresetGroupBox *tile) : m_pTile(tile) {}
    CPostProcessing *Stack() override { return m_pTile->m_pPostProcessing; }
    QSize LabelSize() const override
    {
        return m_pTile->m_pLabel ? m_pTile->m_pLabel->size()
                                 : QSize(HDRPresetGroupBox::kThumbnailWidth, HDRPresetGroupBox::kThumbnailHeight);
    }
    void EnableChangeButtons() override
    {
        for (QPushButton *button : {m_pTile->m_pResetButton, m_pTile->m_pSaveButton})
            if (button)
                button->setEnabled(true);
    }
    // The tile's preset is the one applied: the flag the dock's
    // resetCalculatedStates clears and its preview restart highlights.
    void SetCalculated(bool calculated) override { m_pTile->m_bActive = calculated; }
    void UpdateLabelPixmap() override { m_pTile->UpdateLabelPixmap(); }
    HDRPresetGroupBox *Tile() const { return m_pTile; }

private:
    HDRPresetGroupBox *m_pTile;
};

class PresetsDockAdapter final : public IPresetsDock
{
public:
    explicit PresetsDockAdapter(HDRPresetsDockWidget *dock) : m_pDock(dock) {}
    HDRDockWidget *Widget() override { return m_pDock; }
    void StopPreviewTimer() override { m_pDock->StopPreviewTimer(); }
    void StartPreviewTimer(int intervalMs) override { m_pDock->StartPreviewTimer(intervalMs); }
    IPresetTile *GetSelectedPresetGroupBox() override { return Tile(m_pDock->GetSelectedPresetGroupBox()); }
    void CreateAllPreviews(bool reapply) override { m_pDock->CreateAllPreviews(reapply); }
    void StopAllPreviews() override { m_pDock->StopAllPreviews(); }
    void resetCalculatedStates() override { m_pDock->resetCalculatedStates(); }
    void resetLabelHighlights() override { m_pDock->resetLabelHighlights(); }
    void ExecPresetCombineWindow() override
    {
        if (m_pCombine)
            GetPresetsHost()->ExecDialog(*m_pCombine);
    }

    HDRPresetCombineWindow *m_pCombine = nullptr;

    // The one adapter of a tile (null for null).
    PresetTileAdapter *Tile(HDRPresetGroupBox *tile)
    {
        if (!tile)
            return nullptr;
        std::unique_ptr<PresetTileAdapter> &adapter = m_Tiles[tile];
        if (!adapter)
            adapter = std::make_unique<PresetTileAdapter>(tile);
        return adapter.get();
    }

private:
    HDRPresetsDockWidget *m_pDock;
    std::unordered_map<HDRPresetGroupBox *, std::unique_ptr<PresetTileAdapter>> m_Tiles;
};

class CompareDockAdapter final : public ICompareDock
{
public:
    explicit CompareDockAdapter(CCompareDockWidget *dock) : m_pDock(dock) {}
    bool Refresh() override { return m_pDock->Refresh(); }
    void setVisible(bool visible) override { m_pDock->setVisible(visible); }

private:
    CCompareDockWidget *m_pDock;
};

class CropWindowAdapter final : public ICropWindow
{
public:
    CropWindowAdapter(HDRMainWindow *window, CCropWindow *crop) : m_pWindow(window), m_pCrop(crop) {}
    bool Show(SCropSelection *selection) override
    {
        const SCropResult result = m_pCrop->Show();
        if (result.bRejected)
            return false;
        if (selection && m_pWindow->CropSelectionFromCropData(&result.sCropData, selection)
            && !result.sCropData.bCropUsed) {
            // No selection made: the whole picture, whatever ratio the list showed.
            selection->fLeft = selection->fTop = 0.0f;
            selection->fRight = selection->fBottom = 1.0f;
            selection->fAspectRatio = -1.0f;
        }
        return true;
    }
    void Reset() override { m_pCrop->Reset(); }

private:
    HDRMainWindow *m_pWindow;
    CCropWindow *m_pCrop;
};

// What the preset browser asks of the main window. Modal runs and the fatal
// start-up error go on to the host installed before the window (tests
// answer them there).
class PresetsHostAdapter final : public IPresetsHost
{
public:
    explicit PresetsHostAdapter(HDRMainWindow *window) : m_pWindow(window) {}
    QString ApplicationFolder() const override { return QCoreApplication::applicationDirPath(); }
    QString UserFolderPath() const override { return m_pWindow->m_strUserFolder; }
    bool AddonIsValid(int slot) const override { return m_pWindow->AddonIsValid(slot); }
    QString AddonGetPresetPrefix(int slot) const override
    {
        return m_pWindow->AddonIsValid(slot) ? m_pWindow->m_sAddon[slot].strPresets : QString();
    }
    QString ReplaceStyleSheetCodes(const QString &styleSheet) const override
    {
        return m_pWindow->ReplaceStyleSheetCodes(styleSheet, std::numeric_limits<int>::max());
    }
    void Homepage() override { m_pWindow->homepage(); }
    void FatalError(const QString &title, const QString &text, int code) override
    {
        m_pPrevious->FatalError(title, text, code);
    }
    bool AskSafetyQuestions() const override
    {
        return !m_pWindow->m_pOptionsWindow || m_pWindow->m_pOptionsWindow->AskSafetyQuestions();
    }
    int ExecInputDialog(HDRInputDialog &dialog) override { return m_pPrevious->ExecInputDialog(dialog); }
    int ExecDialog(QDialog &dialog) override { return m_pPrevious->ExecDialog(dialog); }
    QString PathFromFolderSettings(const QString &key) const override
    {
        return m_pWindow->pathfromFolderSettings(key);
    }
    QString OptionsPath(EPath which) const override
    {
        return m_pWindow->m_pOptionsWindow ? m_pWindow->m_pOptionsWindow->GetPath(HDROptionsWindow::EPaths(int(which))) : QString();
    }
    bool IsPreviewMode() const override { return COptions::getInstance()->m_bPreviewMode; }
    void TogglePreviewModeButton() override { m_pWindow->TogglePreviewButton(); }
    bool SaveImageFile(const QString &path, const unsigned short *rgb48, int quality, int width, int height) override
    {
        const CExposure *master = m_pWindow->m_pExposureSeries ? m_pWindow->m_pExposureSeries->m_pMaster : nullptr;
        return m_pWindow->SaveImageFileWithSelection(path, rgb48, quality, false, width, height,
                                                     master ? master->m_strFilePath : QString(), nullptr);
    }
    void HandleStatistic(const QString &name, int n) override { m_pWindow->ReportStatistic(qPrintable(name), n); }
    QString MasterCameraModel() const override
    {
        const CExposure *master = Master();
        return master ? master->m_strCameraModel : QString();
    }
    int MasterIsoSpeed() const override
    {
        const CExposure *master = Master();
        return master ? std::max(0, master->m_iISOSpeedRatings) : 0;
    }
    void OpenLocalFile(const QString &path) override { GUI::OpenLinkOrShowAddress(QUrl::fromLocalFile(path), m_pWindow); }
    int RunPictureBrowser(const QVector<SPresetPicture> &pictures, const QStringList &names,
                          int referenceSlot) override
    {
        QVector<HDRMainWindow::SBrowserPicture> shown;
        shown.reserve(pictures.size());
        for (const SPresetPicture &picture : pictures)
            shown.append({picture.pucRGB, picture.iWidth, picture.iHeight});
        return m_pWindow->RunAlgorithmBrowser(shown, names, referenceSlot);
    }

    // The host installed before the window; never null.
    IPresetsHost *m_pPrevious = nullptr;

private:
    const CExposure *Master() const
    {
        return m_pWindow->m_pExposureSeries ? m_pWindow->m_pExposureSeries->m_pMaster : nullptr;
    }

    HDRMainWindow *m_pWindow;
};

// What the DeNoise panel asks of the preset browser.
class PresetBrowserLinkAdapter final : public IPresetBrowserLink
{
public:
    explicit PresetBrowserLinkAdapter(HDRPresetsDockWidget *dock) : m_pDock(dock) {}
    bool IsFilterButtonChecked(int category) const override { return m_pDock->IsFilterButtonChecked(category); }
    void SelectFirstVisiblePreset() override { m_pDock->SelectFirstVisiblePreset(); }
    void SelectFilterButton(int category) override { m_pDock->SelectFilterButton(category); }
    void ScrollToActivePreset() override { m_pDock->ScrollToActivePreset(); }
    // The automatic noise reduction looks its ISO presets up by key and
    // applies them as a click on the tile would.
    HDRPresetGroupBox *GetPresetGroupBoxByKey(const QString &categoryKey, const QString &displayName) const override
    {
        return m_pDock->GetPresetGroupBoxByKey(categoryKey, displayName);
    }
    HDRPresetGroupBox *GetSelectedPresetGroupBox() const override { return m_pDock->GetSelectedPresetGroupBox(); }
    void LabelClicked(HDRPresetGroupBox *tile) override
    {
        if (tile)
            m_pDock->LabelClicked(tile);
    }
    // The finishing panels that change every tile.
    void StopAllPreviews() override { m_pDock->StopAllPreviews(); }
    void CreateAllPreviews(bool force) override { m_pDock->CreateAllPreviews(force); }
    void SetAllGreyScale(float colour, float saturation) override { m_pDock->SetAllGreyScale(colour, saturation); }
    void SetAllFilmTypes(int filmTyp) override { m_pDock->SetAllFilmTypes(filmTyp); }
    void SetAllStructureData(int type, float smooth, float v1, float v2, float v3, float v4, bool show, int c1, int c2,
                             int c3, int c4) override
    {
        m_pDock->SetAllStructureData(type, smooth, v1, v2, v3, v4, show, c1, c2, c3, c4);
    }
    bool IsBrowserVisible() const override { return m_pDock->isVisible(); }

private:
    HDRPresetsDockWidget *m_pDock;
};

} // namespace

// Owns the adapters and the installed hosts. Built before the windows it
// adapts, so that it goes first when the main window's children are
// deleted: the hosts it installed are removed before the windows go.
class HDRLowerWindows : public QObject
{
public:
    explicit HDRLowerWindows(HDRMainWindow *window) : QObject(window), m_pWindow(window), m_PresetsHost(window)
    {
        m_pPreviousPresetsHost = GetPresetsHost();
        m_PresetsHost.m_pPrevious = m_pPreviousPresetsHost;
        SetPresetsHost(&m_PresetsHost);
    }
    ~HDRLowerWindows() override
    {
        if (GetPresetsHost() == &m_PresetsHost)
            SetPresetsHost(m_pPreviousPresetsHost == &m_PresetsHost ? nullptr : m_pPreviousPresetsHost);
        if (m_pLink && GetPresetBrowserLink() == m_pLink.get())
            SetPresetBrowserLink(nullptr);
        // The window's interface pointers must not outlive their adapters.
        if (m_pPostProcessing && m_pWindow->m_pPostProcessingDockWidget == m_pPostProcessing.get())
            m_pWindow->m_pPostProcessingDockWidget = nullptr;
        if (m_pPresets && m_pWindow->m_pPresetsDockWidget == m_pPresets.get())
            m_pWindow->m_pPresetsDockWidget = nullptr;
        if (m_pCompare && m_pWindow->m_pCompareDock == m_pCompare.get())
            m_pWindow->m_pCompareDock = nullptr;
        if (m_pCrop && m_pWindow->m_pCropWindow == m_pCrop.get())
            m_pWindow->m_pCropWindow = nullptr;
        if (m_pSeriesCrop && m_pWindow->m_pSeriesCropWindow == m_pSeriesCrop.get())
            m_pWindow->m_pSeriesCropWindow = nullptr;
        m_pWindow->m_pPostProcessingDock = nullptr;
        m_pWindow->m_pPresetsDock = nullptr;
        m_pWindow->m_pCompareWindow = nullptr;
        m_pWindow->m_pRawModule = nullptr;
    }

    HDRMainWindow *m_pWindow;
    PresetsHostAdapter m_PresetsHost;
    IPresetsHost *m_pPreviousPresetsHost = nullptr;
    std::unique_ptr<PostProcessingDockAdapter> m_pPostProcessing;
    std::unique_ptr<PresetsDockAdapter> m_pPresets;
    std::unique_ptr<PresetBrowserLinkAdapter> m_pLink;
    std::unique_ptr<CompareDockAdapter> m_pCompare;
    std::unique_ptr<CropWindowAdapter> m_pCrop;
    std::unique_ptr<CropWindowAdapter> m_pSeriesCrop;
};

// --- construction -------------------------------------------------------------------------------

void HDRMainWindow::createPostProcessingDock()
{
    if (!m_pLowerWindows)
        m_pLowerWindows = new HDRLowerWindows(this);
    m_pPostProcessingDock = new HDRPostProcessingDockWidget(tr("Expertenmodus"), this);
    m_pPostProcessingDock->setObjectName(QStringLiteral("m_pPostProcessingDockWidget"));
    m_pPostProcessingDock->setVisible(false);
    m_pPostProcessingDock->SetInitialUserPath(m_strUserFolder);
    m_pPostProcessingDock->CollapsiblesFromSettings();
    m_pLowerWindows->m_pPostProcessing = std::make_unique<PostProcessingDockAdapter>(m_pPostProcessingDock);
    m_pPostProcessingDockWidget = m_pLowerWindows->m_pPostProcessing.get();
}

void HDRMainWindow::createPresetDock()
{
    if (!m_pLowerWindows)
        m_pLowerWindows = new HDRLowerWindows(this);
    m_pPresetsDock = new HDRPresetsDockWidget(tr("Voreinstellungen"), this);
    m_pPresetsDock->setObjectName(QStringLiteral("m_pPresetsDockWidget"));
    m_pPresetsDock->setVisible(false);
    HDRLowerWindows *lower = m_pLowerWindows;
    lower->m_pPresets = std::make_unique<PresetsDockAdapter>(m_pPresetsDock);
    m_pPresetsDockWidget = lower->m_pPresets.get();
    lower->m_pLink = std::make_unique<PresetBrowserLinkAdapter>(m_pPresetsDock);
    SetPresetBrowserLink(lower->m_pLink.get());
    connect(m_pPresetsDock, &HDRPresetsDockWidget::combineClicked, this, &HDRMainWindow::presetCombineClicked);
    // The dock's signals name its own tile class; the window takes them
    // through the tile's adapter.
    using Apply = void (HDRPresetsDockWidget::*)(CPostProcessing *, HDRPresetGroupBox *);
    using Preview = void (HDRPresetsDockWidget::*)(CPostProcessing *, HDRPresetGroupBox *, bool);
    connect(m_pPresetsDock, static_cast<Apply>(&HDRPresetsDockWidget::updatePostProcessing), this,
            [this](CPostProcessing *stack, HDRPresetGroupBox *tile) {
                if (m_pLowerWindows && m_pLowerWindows->m_pPresets)
                    updatePostProcessing(stack, m_pLowerWindows->m_pPresets->Tile(tile));
            });
    connect(m_pPresetsDock, static_cast<Preview>(&HDRPresetsDockWidget::updatePostProcessing), this,
            [this](CPostProcessing *stack, HDRPresetGroupBox *tile, bool preview) {
                if (m_pLowerWindows && m_pLowerWindows->m_pPresets)
                    updatePostProcessing(stack, m_pLowerWindows->m_pPresets->Tile(tile), preview);
            });
}

void HDRMainWindow::connectPostProcessingDock()
{
    // The four stage docks switch the stage when one of them is shown.
    for (IStageDock *dock : std::initializer_list<IStageDock *>{m_pPresetsDockWidget, m_pPostProcessingDockWidget})
        if (dock)
            connect(dock->Widget(), &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged,
                    Qt::UniqueConnection);
}

void HDRMainWindow::createPresetCombineWindow()
{
    if (!m_pPresetsDock || !m_pLowerWindows || !m_pLowerWindows->m_pPresets)
        return;
    auto *combine = new HDRPresetCombineWindow(this, m_pPresetsDock);
    combine->setObjectName(QStringLiteral("preset_combine_window"));
    m_pLowerWindows->m_pPresets->m_pCombine = combine;
}

void HDRMainWindow::createCompareDock()
{
    if (!m_pLowerWindows)
        m_pLowerWindows = new HDRLowerWindows(this);
    m_pCompareWindow = new CCompareDockWidget(this);
    m_pCompareWindow->setObjectName(QStringLiteral("compare_window"));
    m_pCompareWindow->setVisible(false);
    connect(m_pCompareWindow, &CCompareDockWidget::SigClosed, this, &HDRMainWindow::OnCompareWindowClosed);
    m_pLowerWindows->m_pCompare = std::make_unique<CompareDockAdapter>(m_pCompareWindow);
    m_pCompareDock = m_pLowerWindows->m_pCompare.get();
}

void HDRMainWindow::createRAWModule()
{
    if (m_pRawModule)
        return;
    m_pRawModule = new CRawModule(this);
    m_pRawModule->setObjectName(QStringLiteral("raw_adjust_window"));
    // Its keys come from the file the window's own keys were read from.
    CShortcutHelper keys(m_strShortcutFile.isEmpty() ? CShortcutHelper::ShippedFilePath() : m_strShortcutFile);
    m_pRawModule->CreateShortcuts(&keys);
}

void HDRMainWindow::createCropWindows()
{
    if (!m_pLowerWindows)
        m_pLowerWindows = new HDRLowerWindows(this);
    auto *crop = new CCropWindow(this, CCropWindow::eMODE_RESULT);
    crop->setObjectName(QStringLiteral("crop_window"));
    auto *seriesCrop = new CCropWindow(this, CCropWindow::eMODE_EXPOSURE_SERIES);
    seriesCrop->setObjectName(QStringLiteral("crop_window_es"));
    m_pLowerWindows->m_pCrop = std::make_unique<CropWindowAdapter>(this, crop);
    m_pLowerWindows->m_pSeriesCrop = std::make_unique<CropWindowAdapter>(this, seriesCrop);
    m_pCropWindow = m_pLowerWindows->m_pCrop.get();
    m_pSeriesCropWindow = m_pLowerWindows->m_pSeriesCrop.get();
}

// --- widget host --------------------------------------------------------------------------------

bool HDRMainWindow::IsPostProcessingStageChecked() const
{
    return m_pPostProcessingAct && m_pPostProcessingAct->isChecked();
}

QLabel *HDRMainWindow::PreviewImageLabel() const
{
    return m_pImagePreview ? m_pImagePreview->m_pPreviewLabel : nullptr;
}

bool HDRMainWindow::CurrentSeriesView(SSeriesView *view) const
{
    const CExposureSeries *series = m_pExposureSeries;
    if (!view || !series || series->m_iWidth <= 0 || series->m_iHeight <= 0 || m_bBatchWindowOpen)
        return false;
    view->pSeries = m_pExposureSeries;
    view->iFullWidth = series->m_iWidth;
    view->iFullHeight = series->m_iHeight;
    view->iPreviewWidth = series->m_iPreviewWidth;
    view->iPreviewHeight = series->m_iPreviewHeight;
    view->pusPreview = series->m_pusPreviewBuffer;
    return true;
}

void HDRMainWindow::SetAutoDenoiseActive(bool bActive)
{
    if (m_pPostProcessingDock)
        m_pPostProcessingDock->m_bDeNoiseAutoOptimize = bActive;
}

bool HDRMainWindow::AddonIsValid(int slot) const
{
    return slot >= 0 && slot < kAddonSlots && m_sAddon[slot].bValid;
}

QString HDRMainWindow::AddonGetXmlName(int slot) const
{
    return AddonIsValid(slot) ? m_sAddon[slot].strPpXml : QString();
}

// --- processing host: the post-processing dock's side -------------------------------------------

bool HDRMainWindow::HasDock() const { return m_pPostProcessingDock != nullptr; }

SNoiseAreaSettings HDRMainWindow::GetNoiseAreaSettings() const
{
    return m_pPostProcessingDock ? m_pPostProcessingDock->GetDeNoiseAreaSettings() : SNoiseAreaSettings{};
}

SFrameSettings HDRMainWindow::GetFrameSettings() const
{
    return m_pPostProcessingDock ? m_pPostProcessingDock->GetDeNoiseFrameSettings() : SFrameSettings{};
}

bool HDRMainWindow::IsDenoiseRGBFromImage() const
{
    return m_pPostProcessingDock && m_pPostProcessingDock->IsDenoiseRGBBFromImage();
}

int HDRMainWindow::GetChannelShowMode() const
{
    return m_pPostProcessingDock ? m_pPostProcessingDock->GetDeNoiseChannelShowMode() : 0;
}

float HDRMainWindow::GetDifferenceContrast() const
{
    return m_pPostProcessingDock ? m_pPostProcessingDock->GetDeNoiseDifferenceContrast() : 0.0f;
}

// The values are kept beside the dock as well, so that the batch worker
// reads them at once; what changes the dock's widgets runs on the GUI thread
// (posted there from the worker).
float HDRMainWindow::GetSourceNoiseValue() const
{
    if (m_pPostProcessingDock && QThread::currentThread() == thread())
        return m_pPostProcessingDock->m_fDeNoiseSourceValue;
    return m_fMeasuredSourceNoise.load();
}

void HDRMainWindow::SetResultNoiseValue(float value)
{
    m_fMeasuredResultNoise = value;
    RunOnGuiThread([this, value] {
        if (m_pPostProcessingDock)
            m_pPostProcessingDock->m_fDeNoiseResultValue = value;
    });
}

void HDRMainWindow::SetSourceNoiseValue(float value)
{
    m_fMeasuredSourceNoise = value;
    RunOnGuiThread([this, value] {
        if (m_pPostProcessingDock)
            m_pPostProcessingDock->m_fDeNoiseSourceValue = value;
    });
}

namespace {

void setLabelText(QLabel *label, const QString &text)
{
    if (label)
        label->setText(text);
}

SBorrowedImage borrowFrame(const CExposure *frame, const CExposureSeries *series, bool preview)
{
    if (!frame || !series)
        return {};
    if (preview)
        return {frame->m_pusPreviewBuffer, series->m_iPreviewWidth, series->m_iPreviewHeight};
    return {frame->m_pusBuffer, series->m_iWidth, series->m_iHeight};
}

} // namespace

void HDRMainWindow::SetResultNoiseLabel(const QString &text)
{
    RunOnGuiThread([this, text] {
        if (m_pPostProcessingDock)
            setLabelText(m_pPostProcessingDock->m_pDeNoiseResultValueLabel, text);
    });
}

void HDRMainWindow::SetSourceNoiseLabel(const QString &text)
{
    RunOnGuiThread([this, text] {
        if (m_pPostProcessingDock)
            setLabelText(m_pPostProcessingDock->m_pDeNoiseSourceValueLabel, text);
    });
}

void HDRMainWindow::SetColorNoiseLabel(const QString &text)
{
    RunOnGuiThread([this, text] {
        if (m_pPostProcessingDock)
            setLabelText(m_pPostProcessingDock->m_pDeNoiseColorNoiseValueLabel, text);
    });
}

void HDRMainWindow::SetResultNoiseIcon(float noise)
{
    RunOnGuiThread([this, noise] {
        if (m_pPostProcessingDock)
            m_pPostProcessingDock->SetDeNoiseIconByValue(false, noise);
    });
}

void HDRMainWindow::NoteMeasuredSourceNoise(float value)
{
    // The source icon's step is the ISO step the automatic search starts from.
    float iso = 0.0f;
    const char *icon = nullptr;
    HDRPostProcessingDockWidget::DeNoiseIsoStep(value, &iso, &icon);
    m_fMeasuredSourceNoise = value;
    m_fMeasuredSourceIso = iso;
}

void HDRMainWindow::SetSourceNoiseIcon(float noise)
{
    NoteMeasuredSourceNoise(noise);
    RunOnGuiThread([this, noise] {
        if (m_pPostProcessingDock)
            m_pPostProcessingDock->SetDeNoiseIconByValue(true, noise);
    });
}

void HDRMainWindow::ClearResultNoiseIcon()
{
    RunOnGuiThread([this] {
        if (m_pPostProcessingDock)
            m_pPostProcessingDock->ClearDeNoiseIcon(false);
    });
}

void HDRMainWindow::SetDeNoiseExifToLabel(int iso)
{
    RunOnGuiThread([this, iso] {
        if (m_pPostProcessingDock)
            m_pPostProcessingDock->SetDeNoiseExifToLabel(iso);
    });
}

SBorrowedImage HDRMainWindow::GetDarkFrame(bool preview) const
{
    return borrowFrame(m_pExposureSeries ? m_pExposureSeries->GetDarkFrame() : nullptr, m_pExposureSeries, preview);
}

SBorrowedImage HDRMainWindow::GetFlatFrame(bool preview) const
{
    return borrowFrame(m_pExposureSeries ? m_pExposureSeries->GetFlatFrame() : nullptr, m_pExposureSeries, preview);
}

void HDRMainWindow::SetDeNoiseDarkFlatButtonsEnabled()
{
    RunOnGuiThread([this] {
        if (m_pPostProcessingDock)
            m_pPostProcessingDock->SetDeNoiseDarkFlatButtonsEnabled();
    });
}

void HDRMainWindow::SetDeNoiseDarkFlatLoadButtonEnabled()
{
    RunOnGuiThread([this] {
        if (m_pPostProcessingDock)
            m_pPostProcessingDock->SetDeNoiseDarkFlatLoadButtonEnabled();
    });
}

bool HDRMainWindow::IsPostProcessingDockVisible() const
{
    return m_pPostProcessingDock && m_pPostProcessingDock->isVisible();
}

void HDRMainWindow::destroyLowerWindows()
{
    delete m_pLowerWindows;
    m_pLowerWindows = nullptr;
}
