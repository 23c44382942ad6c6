// The selective painter dialog's control sections. The canvas section is
// complete; the other sections offer what the dialog, the painter and the
// canvas ask of them (their panels fill them in).
#ifndef TAVINOR_UI_PAINTER_SEPA_SECTIONS_H
#define TAVINOR_UI_PAINTER_SEPA_SECTIONS_H

#include "ui/painter/sepa_maskdescription.h"
#include "ui/painter/sepa_params.h"

#include <QColor>
#include <QFrame>

class CSelectivePainter;
class CSePa_Image;
class CShortcutHelper;

// Holds the canvas (and, later, the texture selector and colour wheel).
class CSePa_CentralControls : public QFrame
{
    Q_OBJECT

public:
    CSePa_CentralControls(CSelectivePainter *owner, QWidget *parent);
    void Init();
    void Exit();
    void Update(quint32 flags);
    bool IsImageActive() const { return true; }
    void CreateShortcuts(CShortcutHelper *helper);
    CSePa_Image *Canvas() const { return m_pCanvas; }

public slots:
    void OnOpenSelector(int) {}
    void OnOpenColorWheel(int, QColor) {}

signals:
    void SigUpdate(quint32 flags);
    void SigStopPainting();

private:
    CSePa_Image *m_pCanvas;
};

class CSePa_PaintControls : public QFrame
{
    Q_OBJECT

public:
    explicit CSePa_PaintControls(QWidget *parent) : QFrame(parent) {}
    void Init() {}
    void Clear() { m_Param.Reset(); }
    void Update() {}
    void CreateShortcuts(CShortcutHelper *) {}
    CSePa_PaintParam &GetPaintParam() { return m_Param; }

public slots:
    void OnStopPainting() {}

signals:
    void SigUpdate(quint32 flags);

private:
    CSePa_PaintParam m_Param;
};

class CSePa_MainControls : public QFrame
{
    Q_OBJECT

public:
    explicit CSePa_MainControls(QWidget *parent) : QFrame(parent) {}
    void Init() {}
    void Exit() {}
    void Update(quint32) {}

signals:
    void SigUpdate(quint32 flags);
};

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

class CSePa_PageControls : public QFrame
{
    Q_OBJECT

public:
    explicit CSePa_PageControls(QWidget *parent) : QFrame(parent) {}
    void Update() {}
};

#endif
