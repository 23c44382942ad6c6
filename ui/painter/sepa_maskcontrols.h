// The panel in which the user chooses the mask to work on and manages it:
// kind buttons (shown only when more than one kind is offered), the mask
// selector row (activate, sub-type selector, remove), the intensity of the
// selected mask, the whole-mask operations and a stack of kind pages. It owns
// no mask data: every update re-reads the mask container.
#ifndef TAVINOR_UI_PAINTER_SEPA_MASKCONTROLS_H
#define TAVINOR_UI_PAINTER_SEPA_MASKCONTROLS_H

#include "ui/painter/sepa_controlbase.h"
#include "ui/painter/sepa_maskcontainer.h"
#include "ui/painter/sepa_maskdescription.h"
#include "ui/painter/sepa_selector.h"

#include <QColor>
#include <QIcon>
#include <QVarLengthArray>

#include <array>

class CShortcutHelper;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class QVBoxLayout;
namespace GUI {
class CComboBox;
class CPushButton;
class CSlider;
} // namespace GUI

class CSePa_MaskControls : public CSePa_ControlBase<CSePa_ScrollArea>
{
    Q_OBJECT

public:
    static const CSePa_MaskDescription::EType s_pType[4];

    explicit CSePa_MaskControls(CSelectivePainter *dialog);

    void Update(unsigned int flags);
    void Reset();
    void Init() {}
    void DeactivateDependantMasks() {}
    void CreateShortcuts(CShortcutHelper *helper);

    static bool IsTypeIdxValid(int kindIdx) { return kindIdx >= 0 && kindIdx < 4; }
    int MapToSubTypeIdx(int kindIdx, unsigned entry) const;
    static QString SubTypeName(int kindIdx, unsigned slot);
    bool AreControlsEnabled() const;
    bool IsMaskAvailable(const CSePa_MaskDescription &desc) const;

    int TypeIdx() const { return m_iTypeIdx; }
    GUI::CComboBox *SubTypeSelector() const { return m_pSubTypeSelector; }
    QPushButton *TypeButton(int i) const { return m_apTypeButtons[i]; }
    CSePa_TypeControlStack *TypeControlStack() const { return m_pTypeControlStack; }
    GUI::CPushButton *ActivateButton() const { return m_pActivateButton; }
    GUI::CPushButton *RemoveButton() const { return m_pRemoveButton; }
    GUI::CPushButton *UndoButton() const { return m_pUndoButton; }
    GUI::CPushButton *OperationButton(int i) const { return m_apOperationButtons[i]; }
    GUI::CPushButton *InvertButton() const { return m_pInvertButton; }
    GUI::CPushButton *ClearButton() const { return m_pClearButton; }
    GUI::CPushButton *CopyButton() const { return m_pCopyButton; }
    GUI::CPushButton *PasteButton() const { return m_pPasteButton; }
    GUI::CPushButton *SaveButton() const { return m_pSaveButton; }
    GUI::CPushButton *LoadButton() const { return m_pLoadButton; }
    GUI::CSlider *IntensitySlider() const { return m_pIntensitySlider; }
    CSePa_Thumbnail *CompositeThumbnail() const { return m_pCompositeThumbnail; }
    CSePa_Thumbnail *TextureThumbnail() const { return m_pTextureThumbnail; }
    GUI::CPushButton *TilingButton() const { return m_pTilingButton; }
    GUI::CPushButton *AutoAspectButton() const { return m_pAutoAspectButton; }
    GUI::CSlider *AspectSlider() const { return m_pAspectSlider; }
    GUI::CSlider *ZoomSlider() const { return m_pZoomSlider; }
    GUI::CPushButton *COMDefaultsButton() const { return m_pCOMDefaultsButton; }
    GUI::CSlider *TXTSlider(int i) const { return m_apTXTSliders[i]; }
    bool LoadImage();
    void RemoveImage();
    void UpdateImageParam();
    void UpdateTextureParam();

signals:
    void SigSelected(const CSePa_MaskDescription &desc);
    void SigStopPainting();
    void SigUpdate(quint32 flags);
    void SigSelectTexture(int index);
    void SigOpenColorWheel(int index, QColor color);

public slots:
    void OnTypeSelected(int iTypeIdx, bool bForce = false);
    void OnSubTypeSelected(int iCBIdx);
    void OnImageEntered() {}
    void OnActivate();
    void OnIntensity();
    void OnRemove();
    void OnUndo();
    void OnOperation(int iIdx);
    void OnInvert();
    void OnClear();
    void OnCopy();
    void OnPaste();
    void OnSave();
    void OnLoad();
    void COM_OnImageClicked();
    void COM_OnZoom();
    void COM_OnScrollH();
    void COM_OnScrollV();
    void COM_OnLuminance();
    void COM_OnAspect();
    void COM_OnTiling();
    void COM_OnAutoAspect();
    void COM_OnImageFlipX();
    void COM_OnImageFlipY();
    void TXT_OnTextureClicked();
    void TXT_OnSelect(int iTextureIdx);
    void TXT_OnScale();
    void TXT_OnSpecularity();
    void TXT_OnLuminance();
    void TXT_OnImageStructure();
    void TXT_OnDistortH();
    void TXT_OnDistortV();
    void TXT_OnColorSource();
    void Common_OnDefaults();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateTypeSelector(QVBoxLayout *layout);
    void CreateMaskSelector(QVBoxLayout *layout);
    void CreateMaskControls(QVBoxLayout *layout);
    void CreateGeneralControls(QVBoxLayout *layout);
    void CreateTypeControls(QVBoxLayout *layout);
    void CreateCompositeControls(QVBoxLayout *layout);
    void CreateTextureControls(QVBoxLayout *layout);
    void CreateCommonControls(QVBoxLayout *layout, GUI::CPushButton **slot);
    void InitTypeControls();
    GUI::CSlider *MakeSlider(QVBoxLayout *layout, const char *name, const char *tip, float reset,
                             void (CSePa_MaskControls::*slot)());
    void SetRel(float SSePa_MaskParam::*field, GUI::CSlider *slider);
    void FlipComposite(bool mirror);
    void UpdateCompositeControls(const SSePa_MaskParam &p, bool a);
    void UpdateTextureControls(const SSePa_MaskParam &p, bool a);
    GUI::CPushButton *MakeButton(const char *icon, const char *tip);
    void InitTypeSelector();
    void InitSubTypeSelector();
    void UpdateSubTypeSelector();
    void UpdateControls();
    void PerformOperation(CSePa_MaskContainer::EMaskOperations op, bool strong);
    void Recompute();
    CSePa_MaskContainer *Masks() const;
    int CurrentKindIdx() const;

    CSelectivePainter *m_pPainterDialog;
    unsigned m_uiNumEnabledTypes = 0;
    int m_iTypeIdx = -1;
    bool m_bImageIconSet = false;
    bool m_bTextureIconSet = false;
    QIcon m_iconInactive;
    QIcon m_iconActive;
    QVarLengthArray<int, 256> m_aiSubTypeOrder;
    GUI::CComboBox *m_pSubTypeSelector = nullptr;
    CSePa_Thumbnail::SIconParam m_sImageIcon;
    CSePa_Thumbnail::SIconParam m_sTextureIcon;
    GUI::CPushButton *m_pActivateButton = nullptr;
    GUI::CSlider *m_pIntensitySlider = nullptr;
    GUI::CPushButton *m_pRemoveButton = nullptr;
    GUI::CPushButton *m_pUndoButton = nullptr;
    std::array<GUI::CPushButton *, 6> m_apOperationButtons{};
    GUI::CPushButton *m_pInvertButton = nullptr;
    GUI::CPushButton *m_pClearButton = nullptr;
    GUI::CPushButton *m_pCopyButton = nullptr;
    GUI::CPushButton *m_pPasteButton = nullptr;
    GUI::CPushButton *m_pSaveButton = nullptr;
    GUI::CPushButton *m_pLoadButton = nullptr;
    CSePa_TypeControlStack *m_pTypeControlStack = nullptr;
    std::array<QPushButton *, 4> m_apTypeButtons{};
    QGroupBox *m_pGroupBox = nullptr;
    CSePa_Thumbnail *m_pCompositeThumbnail = nullptr;
    CSePa_Thumbnail *m_pTextureThumbnail = nullptr;
    GUI::CPushButton *m_pTilingButton = nullptr;
    GUI::CPushButton *m_pAutoAspectButton = nullptr;
    GUI::CPushButton *m_pFlipXButton = nullptr;
    GUI::CPushButton *m_pFlipYButton = nullptr;
    GUI::CSlider *m_pAspectSlider = nullptr;
    GUI::CSlider *m_pZoomSlider = nullptr;
    GUI::CSlider *m_pScrollHSlider = nullptr;
    GUI::CSlider *m_pScrollVSlider = nullptr;
    GUI::CSlider *m_pCOMLuminanceSlider = nullptr;
    std::array<GUI::CSlider *, 7> m_apTXTSliders{};
    GUI::CPushButton *m_pCOMDefaultsButton = nullptr;
    GUI::CPushButton *m_pTXTDefaultsButton = nullptr;
};

#endif
