// The pictures of the composite masks: one 16-bit RGB picture per composite
// slot at the size of the painter's source picture. Only slots of enabled
// composite sub-types get storage; with none enabled the container is
// created at its size, holds nothing and saves only its resolution.
#ifndef TAVINOR_UI_PAINTER_SEPA_IMAGECONTAINER_H
#define TAVINOR_UI_PAINTER_SEPA_IMAGECONTAINER_H

#include "ui/painter/sepa_buffercontainer.h"
#include "ui/painter/sepa_host.h"

#include <QObject>

#include <array>
#include <memory>

class QSettings;

class CSePa_ImageContainer : public QObject, public CSePa_BufferContainer<TSePa_ImageBuffer>
{
    Q_OBJECT

public:
    static const QString ID_COMPOSITE_RESOLUTION;
    static const QString ID_COMPOSITE_IMAGE;

    explicit CSePa_ImageContainer(ISePa_Owner *owner, QObject *parent = nullptr);
    ~CSePa_ImageContainer() override;

    void tCreateImages(const Helper::CSize &size);
    void DestroyImages();
    void tInit();
    void Exit() {}
    void Reset() {}

    TSePa_ImageBuffer *AccessCompositeImageBuffer(unsigned index);

    void tSave(QSettings &settings, const QString &folder) const;
    void tLoad(QSettings &settings, const QString &folder, const TSePa_Version &version);
    QString FilePath(const QString &folder, const QString &prefix, unsigned index) const
    {
        return sFilePath(folder, prefix, index);
    }

protected:
    void tPerformTask(ETask task, const SSePa_BufferDesc &desc, const Helper::CRect &rect, TSePa_ImageBuffer &scratch);
    void tPerformCrop(const SSePa_BufferDesc &desc, const Helper::CRect &rect, TSePa_ImageBuffer &scratch) override;
    void tPerformMirror(const SSePa_BufferDesc &desc, TSePa_ImageBuffer &scratch) override;
    void tPerformFlip(const SSePa_BufferDesc &desc, TSePa_ImageBuffer &scratch) override;
    void tPerformRotateLeft(const SSePa_BufferDesc &desc, TSePa_ImageBuffer &scratch) override;
    void tPerformRotateRight(const SSePa_BufferDesc &desc, TSePa_ImageBuffer &scratch) override;

private:
    static bool IsSlotEnabled(int i);

    ISePa_Owner *m_pOwner;
    std::array<std::unique_ptr<TSePa_ImageBuffer>, 4> m_Slots;
    std::unique_ptr<TSePa_ImageBuffer> m_pFallback;
};

#endif
