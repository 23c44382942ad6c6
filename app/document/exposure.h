// One photograph of a document: its picture at full and preview size (the
// IExposure part), where it came from, what its metadata says, how it takes
// part in the merge, and its weight and correction maps.
//
// Adding an image: construct; Load(path, bitmap); on success
// Prepare(bitmap, value), which converts and develops the picture (the
// bitmap passes to the exposure); on failure delete the exposure.
#ifndef TAVINOR_EXPOSURE_H
#define TAVINOR_EXPOSURE_H

#include "document/iexposure.h"

#include <FreeImage.h>

#include <QMap>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <utility>

class CExposure : public IExposure
{
public:
    CExposure();
    ~CExposure() override;

    bool CreateBuffer() override;
    void ClearBuffer() override;
    // Takes the path and both sizes from the bitmap (which stays the
    // caller's); converts nothing.
    virtual bool Load(const QString &path, FIBITMAP *bitmap);
    // Creates the buffers, converts and develops the bitmap (released here in
    // every case) and measures the average luminance.
    virtual bool Prepare(FIBITMAP *bitmap, float value);
    // Writes the bitmap into the picture and develops it with the load
    // options of the RAW development window; takes over the bitmap and sets
    // it to null. A bitmap of another size than the exposure is refused.
    virtual bool ConvertToExposure(FIBITMAP *&bitmap, float value);

    // Decodes the file again and converts it into this exposure.
    bool Reload();
    void SetFilePath(const QString &path);
    // The text behind the last "/" or "\" of a path.
    static QString ExtractFileName(const QString &path);

    // The one converter of decoded bitmaps into working images.
    static void own_FreeImage_ConvertToRGB16(FIBITMAP *bitmap, unsigned short *destination, bool multithreaded);

    // --- re-exposure and transforms ------------------------------------------
    void ReExpose(float value);
    void ReExposeRAWPrv(float target);
    bool Synthetic(const CExposure *source, float value);
    void Flip();
    void Mirror();
    void RotateRight();
    void RotateLeft();
    // Crops to [left, right) x [top, bottom); the rectangle is clipped to the
    // picture, and an empty one changes nothing.
    void Resize(int left, int top, int right, int bottom, bool withPreview);

    // --- metadata ------------------------------------------------------------
    std::pair<QMap<unsigned int, QString> &, QMap<unsigned int, QString> &> GetExif();
    void LoadExif();
    void ParseExif(FIBITMAP *bitmap);
    void ParseMetadata(FIBITMAP *bitmap, const char *title, FREE_IMAGE_MDMODEL model);
    void SetDateTime(FIBITMAP *bitmap);
    QString GetGPSNSvalue() const;
    QString GetGPSWEvalue() const;
    // The hemisphere references as the file gives them ("N"/"S", "E"/"W").
    QString GetGPSLatitudeRef() const { return m_strGPSLatitudeRef; }
    QString GetGPSLongitudeRef() const { return m_strGPSLongitudeRef; }
    void SetGPSData(const QString &latitudeRef, const QString &longitudeRef, const QString &latitude,
                    const QString &longitude);
    void SetISOSpeedRatings(int v) { m_iISOSpeedRatings = v; }
    void SetSourceDPIValue(int v) { m_iSourceDPIValue = v; }
    void SetDestDPIValue(int v) { m_iDestDPIValue = v; }
    void SetExposureTime(float v) { m_fExposureTime = v; }
    void SetCameraMaker(const QString &v) { m_strCameraMaker = v; }
    void SetCameraModel(const QString &v) { m_strCameraModel = v; }
    void SetDateTimeString(const QString &v) { m_strDateTime = v; }
    void SetDateTimeOriginalString(const QString &v) { m_strDateTimeOriginal = v; }

    // Capture time in seconds since 1980-01-01 00:00:00 (camera's local
    // time) of an EXIF date text "YYYY:MM:DD HH:MM:SS"; -1 for a year outside
    // 1980..2054 or a month outside 1..12.
    static qint64 CaptureTimeFromText(const QString &text);
    // The value text and the time in seconds of an EXIF "ExposureTime" text
    // ("N/D sec" or "N sec"); the shown fraction is snapped to the usual
    // shutter series.
    static QString ExposureTimeText(const QString &value, float *seconds);

    QString m_strFilePath;
    QString m_strFileName;
    QMap<unsigned int, QString> m_mapExifTitles;
    QMap<unsigned int, QString> m_mapExifTables;
    bool m_bExifLoaded = false;
    float m_fAvgLuminance = 0.0f;
    float m_fGlobalWeight = 0.5f;
    qint64 m_iDateTime = -1;
    int m_iISOSpeedRatings = -1;
    int m_iSourceDPIValue = 300;
    int m_iDestDPIValue = 300;
    QString m_strCameraMaker;
    QString m_strCameraModel;
    float m_fExposureTime = 0.0f;
    QString m_strGPSLatitudeRef;
    QString m_strGPSLongitudeRef;
    QString m_strGPSLatitude;
    QString m_strGPSLongitude;
    QString m_strDateTime;
    QString m_strDateTimeOriginal;
    unsigned short *m_pusAWeightBuffer = nullptr;
    short *m_psMWeightBuffer = nullptr;
    unsigned short *m_pusAWeightBufferPreview = nullptr;
    short *m_psMWeightBufferPreview = nullptr;
    bool m_bMWeightInitialised = false;
    bool m_bMaster = false;
    bool m_bDark = false;
    bool m_bFlat = false;
    bool m_bActive = true;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.5f;
    bool m_bSyntheticPreviewMode = false;

    // Grey picture of the weight map (with its correction) at the size
    // current in preview mode, fitted into w x h (w <= 0: natural size);
    // null without a weight map.
    QPixmap CreatePixmapFromWeightmap(int w, int h);

protected:
    // Frees both pictures and both weight maps (the correction maps stay).
    void FreeImagesAndWeights();
    // Preview size of a full size under a megapixel budget.
    void SetPreviewSizeFor(float megapixels);
};

// The batch browser's exposure: only the maps of the current mode, a very
// small preview, and a conversion without load-time development.
class CExposureBatch : public CExposure
{
public:
    CExposureBatch() = default;
    ~CExposureBatch() override = default;

    bool CreateBuffer() override;
    void ClearBuffer() override;
    bool Load(const QString &path, FIBITMAP *bitmap) override;
    // Converts the bitmap, which stays with the caller.
    bool Prepare(FIBITMAP *bitmap, float value) override;
    bool ConvertToExposure(FIBITMAP *&bitmap, float value) override;
};

#endif
