// The clone-stencil retouch window: a modal dialog that shows the current
// post-processing result at a zoomable size, lets the user place up to 200
// stencils over defects (sensor spots, scratches), finds a source for each
// and shows the corrected picture live. The one instance lives as long as the
// main window and holds the stencils for the whole program: the
// post-processing run and the project file read them through the record
// interface (GetNumStencils, GetStencilData, SetStencilData,
// GetStencilRawData). There is no cancel: every edit acts at once.
//
// What the dialog needs of the main window (the picture to open on and the
// pixmap bridge) comes through IStencilPainterHost, which the main window
// installs when it creates the dialog; without it the dialog has no picture
// to open on and makes its pixmaps directly.
#ifndef TAVINOR_UI_PAINTER_STENCILPAINTER_H
#define TAVINOR_UI_PAINTER_STENCILPAINTER_H

#include "stack/stencildata.h"
#include "ui/painter/stencilview.h"
#include "ui/widgets/dialogbase.h"
#include "ui/widgets/growingbuffer.h"
#include "ui/widgets/helpertypes.h"

#include <QPixmap>
#include <QSize>

#include <memory>
#include <vector>

class CShortcutHelper;
class HDRSlider;
class QImage;
class QPushButton;
class QShortcut;

namespace GUI {
class CSlider;
class COpacityGroupBox;
class COpacityLabel;
class COpacityPushButton;
} // namespace GUI

class IStencilPainterHost
{
public:
    virtual ~IStencilPainterHost() = default;
    // The post-processing result (preview or full size, whichever is
    // current) and its size; null and 0 x 0 without a document.
    virtual const unsigned short *GetActualPPBuffer(int *width, int *height) = 0;
    // A pixmap of the image, made on the GUI thread.
    virtual QPixmap CreatePixmap(const QImage &image) = 0;
};

// No main window: no picture to open on, pixmaps made directly.
class NullStencilPainterHost : public IStencilPainterHost
{
public:
    const unsigned short *GetActualPPBuffer(int *width, int *height) override
    {
        *width = 0;
        *height = 0;
        return nullptr;
    }
    QPixmap CreatePixmap(const QImage &image) override;
};

class CStencilPainter : public GUI::CDialog
{
    Q_OBJECT

public:
    static constexpr float fWINDOW_SCALE = 0.85f;
    static constexpr float fDEFAULT_VARIATION_INTENSITY = 0.5f;

    explicit CStencilPainter(QWidget *parent = nullptr);
    ~CStencilPainter() override;

    // Borrowed; null restores the default host.
    void SetHost(IStencilPainterHost *host) { m_pHost = host; }
    IStencilPainterHost *Host() const;

    // Runs the dialog on the picture (RGB48, width x height); false for a
    // missing picture or when the program closed the dialog.
    bool Show(unsigned short *image, unsigned int width, unsigned int height);
    // Show() on the host's post-processing result; false without one.
    bool ShowOnHostPicture();
    void Clear();
    void Reset();

    unsigned GetNumStencils() const { return m_pView->GetNumStencils(); }
    const SStencilData &GetStencilData(unsigned index) { return m_pView->GetStencilData(index); }
    void SetStencilData(unsigned index, const SStencilData &data) { m_pView->SetStencilData(index, data); }
    // A copy, consistent even while the GUI thread edits the stencils.
    SStencilRawData GetStencilRawData() const { return m_pView->GetStencilRawData(); }
    // Every stencil copied in place within the buffer (width x height RGB48),
    // as the post-processing run applies them; false for a missing buffer.
    bool ApplyToBuffer(unsigned short *buffer, const QSize &size) const;
    QRectF GetZoomRect() const { return m_pView->GetZoomRect(); }
    QPixmap *GetPixmap(unsigned index);
    bool AreResourcesValid() const;
    void CreateShortcuts(CShortcutHelper *helper);

    void SetNewStencil(bool b);
    void SetShowSources(bool b);
    void SetStencilsEnabled(bool b);
    void SetVariationEnabled(bool b);

    // What the view and the radar read.
    const Helper::SImageMetric &Image() const { return m_Image; }
    const SStencilData &NewStencilTemplate() const { return m_NewStencil; }
    bool IsNewStencilMode() const { return m_bNewStencilMode; }
    bool IsShowSources() const { return m_bShowSources; }
    bool IsStencilsEnabled() const { return m_bStencilsEnabled; }
    bool IsVariationEnabled() const { return m_bVariationEnabled; }
    bool IsMouseInside() const { return m_bMouseInside; }
    float VariationIntensity() const { return m_fVariationIntensity; }
    bool ArePixmapsOutdated() const { return m_bPixmapsOutdated; }

    // The widgets (tests and the shortcut switching read them).
    CStencilLabel *View() const { return m_pView; }
    CStencilPainterRadarLabel *Radar() const { return m_pRadar; }
    GUI::CSlider *ZoomSlider() const { return m_pZoomSlider; }
    GUI::CSlider *NewSizeSlider() const { return m_pNewSizeSlider; }
    GUI::CSlider *SizeSlider() const { return m_pSizeSlider; }
    HDRSlider *VariationSlider() const { return m_pVariationSlider; }
    QPushButton *VariationButton() const { return m_pVariationButton; }
    QPushButton *StencilsButton() const { return m_pStencilsButton; }
    QPushButton *ShowSourcesButton() const { return m_pShowSourcesButton; }
    QPushButton *RecalcAllButton() const { return m_pRecalcAllButton; }
    QPushButton *DeleteAllButton() const { return m_pDeleteAllButton; }
    GUI::COpacityGroupBox *StencilGroup() const { return m_pStencilGroup; }
    GUI::COpacityPushButton *NewStencilButton() const { return m_pNewStencilButton; }
    GUI::COpacityPushButton *BestMatchButton() const { return m_pBestMatchButton; }
    GUI::COpacityPushButton *DeleteButton() const { return m_pDeleteButton; }
    QPushButton *FinishButton() const { return m_pFinishButton; }
    // The shortcut of that name and modifier (0 none, 1 Shift, 2 Ctrl); null
    // when it was not created.
    QShortcut *Shortcut(const QString &name, int modifier = 0) const;

public slots:
    void OnUpdate();
    void OnSetNewStencil(bool bState);
    void OnCreatePixmap();
    void OnZoomUpdated();
    void OnEnableVariation(bool bState);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool bState);
    void OnShowSources(bool bState);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool bState);
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnToggleBestMatch();
    void OnDeleteSelected();
    void OnFinish();
    void OnSelectOther(int iMode);
    void OnMoveStencil(int iIdx);
    void OnSizePlus();
    void OnSizeMinus();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    enum EShortcutScope { eALWAYS, eMOUSE_INSIDE, eEDITING };
    struct SShortcut {
        QShortcut *pShortcut;
        QString strName;
        int iModifier;
        EShortcutScope eScope;
    };

    void Update();
    void BuildWindow();
    void BuildPixmap(unsigned index);
    void ResizeSelected(bool search);
    void SetSelectedBestMatch(bool toggle);
    void SwitchShortcuts();
    void ReleaseResources();

    IStencilPainterHost *m_pHost = nullptr;
    int m_iWindowWidth = 0;
    int m_iWindowHeight = 0;
    float m_fVariationIntensity = fDEFAULT_VARIATION_INTENSITY;
    bool m_bShortcutsCreated = false;
    bool m_bMouseInside = false;
    bool m_bNewStencilMode = false;
    bool m_bVariationEnabled = false;
    bool m_bStencilsEnabled = true;
    bool m_bShowSources = false;
    bool m_bPixmapsOutdated = true;
    Helper::SImageMetric m_Image;
    SStencilData m_NewStencil;
    Helper::CRGB48Buffer m_WorkImage;
    Helper::CARGB32Buffer m_DisplayImage;
    std::unique_ptr<QPixmap> m_apPixmap[2];
    std::vector<SShortcut> m_vecShortcuts;

    CStencilLabel *m_pView = nullptr;
    CStencilPainterRadarLabel *m_pRadar = nullptr;
    GUI::CSlider *m_pZoomSlider = nullptr;
    QPushButton *m_pVariationButton = nullptr;
    HDRSlider *m_pVariationSlider = nullptr;
    QPushButton *m_pStencilsButton = nullptr;
    QPushButton *m_pShowSourcesButton = nullptr;
    QPushButton *m_pRecalcAllButton = nullptr;
    QPushButton *m_pDeleteAllButton = nullptr;
    GUI::COpacityGroupBox *m_pStencilGroup = nullptr;
    GUI::COpacityPushButton *m_pNewStencilButton = nullptr;
    GUI::CSlider *m_pNewSizeSlider = nullptr;
    GUI::COpacityLabel *m_pSelectedCaption = nullptr;
    GUI::CSlider *m_pSizeSlider = nullptr;
    GUI::COpacityPushButton *m_pBestMatchButton = nullptr;
    GUI::COpacityPushButton *m_pDeleteButton = nullptr;
    QPushButton *m_pFinishButton = nullptr;
};

#endif
