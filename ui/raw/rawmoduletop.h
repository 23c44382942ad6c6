// The two small sections at the top of the RAW adjustment window's right
// column: the zoom option of the large preview, and the histogram of the
// picture the large preview shows (redrawn whenever it shows a new one).
#ifndef TAVINOR_UI_RAW_RAWMODULETOP_H
#define TAVINOR_UI_RAW_RAWMODULETOP_H

#include "ui/raw/rawmodulepreview.h"
#include "ui/widgets/compoundslider.h"
#include "ui/widgets/controls.h"

#include <QLabel>
#include <QSize>

class CRawModuleHistogramm : public QLabel
{
    Q_OBJECT

public:
    CRawModuleHistogramm(const QSize &size, QWidget *parent);

    // Background and frame only.
    void Init();
    // The histogram of the picture; an invalid picture or a failed drawing
    // leaves the shown one.
    void Update(const SRawModuleImageParam &image);

    QSize m_Size;
    Helper::CGrowingBuffer<unsigned int> m_uiBuffer;

private:
    void ShowBuffer();
};

class CRawModuleTopControls : public GUI::CSectionFrame
{
    Q_OBJECT

public:
    explicit CRawModuleTopControls(QWidget *parent);

    void Init() { m_pHistogramm->Init(); }
    void UpdateHistogramm(const SRawModuleImageParam &image) { m_pHistogramm->Update(image); }

    CRawModuleHistogramm *m_pHistogramm = nullptr;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
};

class CRawModuleOptions : public GUI::CSectionFrame
{
    Q_OBJECT

public:
    explicit CRawModuleOptions(QWidget *parent);

    void Update() { UpdateControls(); }
    // The zoom slider follows the large preview.
    void UpdateControls();

    GUI::CSlider *m_pZoomSlider = nullptr;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigResetZoom();

public slots:
    void OnZoom();
};

#endif
