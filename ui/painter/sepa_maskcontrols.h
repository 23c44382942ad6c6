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
    void TXT_OnSelect(int iTextureIdx);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateTypeSelector(QVBoxLayout *layout);
    void CreateMaskSelector(QVBoxLayout *layout);
    void CreateMaskControls(QVBoxLayout *layout);
    void CreateGeneralControls(QVBoxLayout *layout);
    void CreateTypeControls(QVBoxLayout *layout);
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
};

#endif
