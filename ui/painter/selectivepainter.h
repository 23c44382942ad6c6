// The selective painter's window: the user paints masks over the current
// picture and switches their effects on. The one instance lives as long as
// the main window; it holds its masks while closed, its engine record is read
// by the post-processing pipeline on every recompute, it follows the main
// window's geometry operations and it saves and loads its part of a project
// in the sub-folder "SelectivePainter" of the project's data folder.
//
// Saving writes the new set into a temporary folder beside that sub-folder
// and swaps it in only when every step succeeded; only the set's own files
// (SelectivePainter.ini, "...Mask??.dat", "CompositeImage??.dat") are
// replaced, other files and symbolic links stay.
#ifndef TAVINOR_UI_PAINTER_SELECTIVEPAINTER_H
#define TAVINOR_UI_PAINTER_SELECTIVEPAINTER_H

#include "core/iproject.h"
#include "stack/processinghost.h"
#include "ui/painter/sepa_host.h"
#include "ui/painter/sepa_imagecontainer.h"
#include "ui/painter/sepa_layout.h"
#include "ui/painter/sepa_maskdisplaycontrols.h"
#include "ui/painter/sepa_paintcontrols.h"
#include "ui/painter/sepa_maskcontainer.h"
#include "ui/painter/sepa_painter.h"
#include "ui/painter/sepa_maskcontrols.h"
#include "ui/widgets/dialogbase.h"

class CShortcutHelper;
class CSePa_Image;

class CSelectivePainter : public GUI::CDialog, public IProject, public ISePa_Owner
{
    Q_OBJECT

public:
    static const QString STR_DIR_NAME;
    static const QString ID_FILE_VERSION_MAJOR;
    static const QString ID_FILE_VERSION_MINOR;
    static constexpr float fWINDOW_SCALE = 0.9f;
    static constexpr int kVersionMajor = 2;
    static constexpr int kVersionMinor = 0;

    // registered false keeps the dialog out of the project participants
    // (tests that build more than one).
    explicit CSelectivePainter(QWidget *parent = nullptr, bool registered = true);
    ~CSelectivePainter() override;

    bool Show();
    const SSePa_Data &GetData() const { return m_pPainter->Data(); }
    // What the main window's processing host answers for the pipeline: the
    // effects applied in place to buffer (width x height RGB48) against the
    // unprocessed reference of the same size, over the whole picture; false
    // without a reference or when the engine refuses. And the standard masks
    // for the RAW step.
    bool ApplyToBuffer(unsigned short *buffer, const QSize &size, const unsigned short *reference) const;
    SPainterMasks GetStandardMasks() const;
    void Clear();
    void RotateRight();
    void RotateLeft();
    void Flip();
    void Mirror();
    void Crop(const Helper::CRect &rect);

    void SaveProject(QSettings &project, const QString &folder) const override;
    void LoadProject(QSettings &project, const QString &folder) override;
    void CreateShortcuts(CShortcutHelper *helper);

    Helper::SImageMetric GetSourceImage() const;
    Helper::SImageMetric GetHDRImage() const;
    void Update(quint32 flags);
    void ProcessException(const std::exception &e, bool clear) const;

    // What the sections, the painter and the canvas reach through the dialog.
    CSePa_MaskContainer *MaskContainer() const { return m_pMasks; }
    CSePa_ImageContainer *ImageContainer() const { return m_pImages; }
    CSePa_Painter *Painter() const { return m_pPainter; }
    CSePa_Image *Canvas() const;
    CSePa_PaintControls *PaintControls() const { return m_pPaintControls; }
    CSePa_MaskDisplayControls *MaskDisplayControls() const { return m_pMaskDisplayControls; }
    CSePa_CentralControls *CentralControls() const { return m_pCentralControls; }
    CSePa_MainControls *MainControls() const { return m_pMainControls; }
    CSePa_PageControls *PageControls() const { return m_pPageControls; }
    bool IsImageActive() const { return m_pCentralControls->IsImageActive(); }
    CSePa_PaintParam &GetPaintParam() const { return m_pPaintControls->GetPaintParam(); }
    float GetMaskOpacity() const { return m_pMaskDisplayControls->GetMaskOpacity(); }
    QColor GetMaskColor() const override { return m_pMaskDisplayControls->GetMaskColor(); }
    void CalcResult(const SSePa_Brush &brush) override { m_pPainter->CalcResult(brush); }

public slots:
    void reject() override;
    void OnClose() { accept(); }
    void OnUpdate(quint32 flags) { Update(flags); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool Init();
    void Exit();
    void tSaveInto(const QString &target) const;
    template <typename F>
    void Guarded(F &&f, bool clear);

    CSePa_MaskContainer *m_pMasks;
    CSePa_ImageContainer *m_pImages;
    CSePa_Painter *m_pPainter;
    CSePa_CentralControls *m_pCentralControls;
    CSePa_PaintControls *m_pPaintControls;
    CSePa_MainControls *m_pMainControls;
    CSePa_MaskDisplayControls *m_pMaskDisplayControls;
    CSePa_MaskControls *m_pMaskControls;
    CSePa_PageControls *m_pPageControls;
    int m_iWindowWidth = 0;
    int m_iWindowHeight = 0;
};

#endif
