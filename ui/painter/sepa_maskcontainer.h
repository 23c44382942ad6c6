// The selective painter's masks: one 16-bit buffer per mask slot (12
// standard, 4 composite, 16 texture, 2 3D) with its record and kind settings,
// the clipboard, undo and overlay working buffers, the selected mask and two
// display images in the mask colour (the selected mask and the overlay). Only
// slots of enabled mask descriptions get buffers.
//
// Masks have the size of the painter's source picture. Opened again at
// another size (preview and full size differ, a loaded project brings its
// own), occupied masks are resampled to the new size and keep their records;
// the working buffers are dropped as after a geometry operation.
#ifndef TAVINOR_UI_PAINTER_SEPA_MASKCONTAINER_H
#define TAVINOR_UI_PAINTER_SEPA_MASKCONTAINER_H

#include "ui/painter/sepa_buffercontainer.h"
#include "ui/painter/sepa_host.h"
#include "ui/painter/sepa_maskdescription.h"

#include <QImage>
#include <QObject>

#include <array>
#include <memory>

class QSettings;

class CSePa_MaskContainer : public QObject, public CSePa_BufferContainer<TSePa_MaskBuffer>
{
    Q_OBJECT

public:
    static const QString ID_RESOLUTION;
    static const QString ID_STANDARD_MASK;
    static const QString ID_COMPOSITE_MASK;
    static const QString ID_TEXTURE_MASK;
    static const QString ID_3D_MASK;

    enum EMaskOperations : std::int32_t { eERODE = 0, eDILATE = 1, eSMOOTH = 2 };

    explicit CSePa_MaskContainer(ISePa_Owner *owner, QObject *parent = nullptr);
    ~CSePa_MaskContainer() override;

    // --- life cycle ------------------------------------------------------------
    void tCreateMasks(const Helper::CSize &size);
    void DestroyMasks();
    void tInit();
    void Exit();
    void Reset();
    bool IsInitialised() const { return m_bInitialised; }

    // --- access ----------------------------------------------------------------
    TSePa_MaskBuffer *AccessMaskBuffer(const CSePa_MaskDescription &desc);
    const TSePa_MaskBuffer *AccessMaskBuffer(const CSePa_MaskDescription &desc) const;
    TSePa_MaskBuffer *AccessSelectedMaskBuffer() { return AccessMaskBuffer(m_SelectedMask); }
    const TSePa_MaskBuffer *AccessSelectedMaskBuffer() const { return AccessMaskBuffer(m_SelectedMask); }
    TSePa_MaskBuffer *AccessOverlayMaskBuffer() { return m_Slots[kOverlay].get(); }
    const TSePa_MaskBuffer *AccessOverlayMaskBuffer() const { return m_Slots[kOverlay].get(); }

    SSePa_MaskBufferParam *GetBufferParam(const CSePa_MaskDescription &desc) { return AccessMaskBuffer(desc)->Param(); }
    SSePa_MaskBufferParam *GetSelectedMaskBufferParam() { return GetBufferParam(m_SelectedMask); }
    SSePa_MaskBufferParam *GetMasterBufferParam(const CSePa_MaskDescription &desc);
    SSePa_MaskBufferParam *GetSelectedMaskMasterBufferParam() { return GetMasterBufferParam(m_SelectedMask); }
    SSePa_MaskParam *GetParam(const CSePa_MaskDescription &desc);
    const SSePa_MaskParam *GetParam(const CSePa_MaskDescription &desc) const;
    SSePa_MaskParam *GetSelectedMaskParam() { return GetParam(m_SelectedMask); }
    SSePa_MaskParam *GetMasterParam(const CSePa_MaskDescription &desc);
    void SetParam(const CSePa_MaskDescription &desc, const SSePa_MaskParam &param);
    void SetSelectedMaskParam(const SSePa_MaskParam &param) { SetParam(m_SelectedMask, param); }

    const CSePa_MaskDescription &SelectedMask() const { return m_SelectedMask; }
    bool IsMaskSelected() const { return m_bInitialised && m_SelectedMask.IsValid(); }
    bool IsUndoAvailable() const;
    bool IsClipboardAvailable() const;
    const QImage &GetSelectedMaskImage() const;
    QImage &GetOverlayMaskImage();

    // --- operations on the selected mask ---------------------------------------
    void GenerateSelectedMaskImage(const SSePa_Brush &brush);
    void RefreshSelectedMaskImage();
    bool UtilizeSelectedMask(const SSePa_Brush &brush);
    bool ClearSelectedMask();
    bool InvertSelectedMask();
    bool PerformOnSelectedMask(EMaskOperations operation, bool strong);
    bool LoadToSelectedMask();
    void SaveSelectedMask() const;

    void CopySelectedMaskToUndo();
    bool CopyUndoToSelectedMask();
    void ClearUndo() { m_UndoSource.Reset(); }
    void CopySelectedMaskToClipboard();
    bool CopyClipboardToSelectedMask();

    void GenerateOverlayMaskImage();
    void UtilizeOverlayMask();
    void ClearOverlayMask();

    // --- project -----------------------------------------------------------------
    void tSave(QSettings &settings, const QString &folder) const;
    void tLoad(QSettings &settings, const QString &folder, const TSePa_Version &version);
    QString FilePath(const QString &folder, const QString &prefix, unsigned index) const
    {
        return sFilePath(folder, prefix, index);
    }

public slots:
    void OnSelectMask(const CSePa_MaskDescription &desc);

signals:
    void SigUpdate(quint32 flags);

protected:
    void tPerformTask(ETask task, const SSePa_BufferDesc &desc, const Helper::CRect &rect, TSePa_MaskBuffer &scratch);
    void tPerformCrop(const SSePa_BufferDesc &desc, const Helper::CRect &rect, TSePa_MaskBuffer &scratch) override;
    void tPerformMirror(const SSePa_BufferDesc &desc, TSePa_MaskBuffer &scratch) override;
    void tPerformFlip(const SSePa_BufferDesc &desc, TSePa_MaskBuffer &scratch) override;
    void tPerformRotateLeft(const SSePa_BufferDesc &desc, TSePa_MaskBuffer &scratch) override;
    void tPerformRotateRight(const SSePa_BufferDesc &desc, TSePa_MaskBuffer &scratch) override;

private:
    // Slot layout: clipboard, undo, overlay, standard 0..11, composite 0..3,
    // texture 0..15, 3D 0..1, fallback.
    static constexpr int kClipboard = 0, kUndo = 1, kOverlay = 2, kFirstMask = 3;
    static constexpr int kFallback = kFirstMask + 12 + 4 + 16 + 2;
    static constexpr int kSlots = kFallback + 1;
    // Kind settings: standard 0..11, composite 12..15, texture 16..31, the
    // shared 3D record 32, fallback 33.
    static constexpr int kParam3D = 32, kParamFallback = 33, kParams = 34;

    static int sKindBase(int kind);                 // first mask slot of a kind
    static int sParamIndex(int kind, int slotIndex); // kind settings of a slot
    static QString sFilePrefix(int kind);
    static SSePa_ParamBase::EType sMaskType(int kind);
    static SSePa_ParamBase::EType sTypeType(int kind);

    bool IsSlotInRange(const CSePa_MaskDescription &desc) const;
    TSePa_MaskBuffer &Slot(int kind, int slotIndex) const { return *m_Slots[sKindBase(kind) + slotIndex]; }
    // Calls f(kind, slot index, buffer) for every enabled mask slot.
    template <typename F>
    void ForEachEnabled(F &&f) const;
    // The selected mask's buffer when a mask is selected and it is usable.
    TSePa_MaskBuffer *UsableSelected();
    void ConvertToDisplay(const TSePa_MaskBuffer &mask, Helper::CARGB32Buffer &display, const QRect &region,
                          bool alpha, int pitchWidth, int pitchHeight) const;
    static bool CopySamples(const TSePa_MaskBuffer &from, TSePa_MaskBuffer &to);
    // Another size for existing masks: occupied ones resampled, the rest empty.
    void tResampleMasks(const Helper::CSize &size);
    void DropWorkingBuffers(const Helper::CSize &size);

    ISePa_Owner *m_pOwner;
    bool m_bInitialised = false;
    bool m_bSelectedImageValid = false;
    bool m_bOverlayImageValid = false;
    CSePa_MaskDescription m_SelectedMask;
    CSePa_MaskDescription m_ClipboardSource;
    CSePa_MaskDescription m_UndoSource;
    QImage m_SelectedMaskImage;
    QImage m_OverlayImage;
    QImage m_EmptyImage;
    Helper::CARGB32Buffer m_SelectedDisplay;
    Helper::CARGB32Buffer m_OverlayDisplay;
    Helper::CARGB32Buffer m_BrushPatch;
    std::array<std::unique_ptr<TSePa_MaskBuffer>, kSlots> m_Slots;
    std::array<std::unique_ptr<SSePa_MaskParam>, kParams> m_Params;
    std::unique_ptr<SSePa_MaskBufferParam> m_pFallbackMaster;
};

#endif
