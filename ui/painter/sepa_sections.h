// The selective painter dialog's paint and mask control sections as far as
// the dialog, the painter and the canvas ask of them (their panels fill them
// in). The central, navigation and page sections are in sepa_layout.h.
#ifndef TAVINOR_UI_PAINTER_SEPA_SECTIONS_H
#define TAVINOR_UI_PAINTER_SEPA_SECTIONS_H

#include "ui/painter/sepa_maskdescription.h"
#include "ui/painter/sepa_params.h"

#include <QColor>
#include <QFrame>

class CSelectivePainter;
class CSePa_Image;
class CShortcutHelper;

class CSePa_MaskControls : public QFrame
{
    Q_OBJECT

public:
    explicit CSePa_MaskControls(QWidget *parent) : QFrame(parent) {}
    void Update(quint32) {}
    void CreateShortcuts(CShortcutHelper *) {}

public slots:
    void TXT_OnSelect(int) {}
    void OnImageEntered() {}

signals:
    void SigUpdate(quint32 flags);
    void SigStopPainting();
    void SigSelected(const CSePa_MaskDescription &desc);
    void SigSelectTexture(int index);
    void SigOpenColorWheel(int index, QColor color);
};

#endif
