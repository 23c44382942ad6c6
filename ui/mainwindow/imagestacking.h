// The working core of image stacking: reads up to 30,000 frames in batches,
// brings them to one exposure, corrects light frames with a master dark and
// flat, aligns light frames to the first one, and combines all frames by a
// plain average or a per-pixel outlier rejection over strips kept in
// temporary files. Runs on the calling thread inside a progress scope that
// the caller opened (category 1); loading and alignment go through the
// worker scheduler, the pixel passes through the engine's task pool.
//
// Every engine setting the run changes (kernel output, luminance weights,
// alignment tuning, zoom table) is restored when the run object ends.
#ifndef TAVINOR_UI_MAINWINDOW_IMAGESTACKING_H
#define TAVINOR_UI_MAINWINDOW_IMAGESTACKING_H

#include "stack/processinghost.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

// What is stacked.
enum EStackingKind { eSTACK_DARK = 1, eSTACK_FLAT = 2, eSTACK_LIGHT = 3, eSTACK_LIGHT_DARK_FLAT = 4 };

// The dark/flat controls of the noise-reduction panel and the alignment
// choices of the RAW development options, as fractions 0..1 (the defaults of
// those controls until the caller fills them).
struct SStackingControls {
    float fDarkIterations = 0.25f; // "Iterationen"
    float fDarkRadius = 0.51f;     // "Korrekturradius"
    float fDarkThreshold = 0.5f;   // "Schwellwert"
    float fFlatStrength = 0.5f;    // "Flatframe Stärke"
    float fAlignRadius = 0.5f;     // "Suchradius" (already mapped)
    float fAlignAccuracy = 0.5f;   // "Genauigkeit" (already mapped)
    int iAlignQuality = 1;
    int iInterpolation = 0;

    // Takes the panel's dark- and flat-frame sliders.
    void TakeFrameSliders(const SFrameSettings &f)
    {
        fDarkIterations = f.fIteration;
        fDarkRadius = f.fMatrix;
        fDarkThreshold = f.fSigma;
        fFlatStrength = f.fIntensity;
    }

    int DarkIterations() const { return int(39.0f * fDarkIterations + 0.1f) + 1; }
    int DarkMethod() const { return int(2.0f * fDarkRadius + 0.1f) + 1; }
    int DarkThreshold() const { return int(4096.0f * fDarkThreshold) + 1024; }
};

// An RGB48 master frame (null when none).
struct SStackingMaster {
    std::unique_ptr<unsigned short[]> pBuffer;
    int iWidth = 0, iHeight = 0;
    explicit operator bool() const { return bool(pBuffer); }
};

class CImageStacking
{
public:
    static constexpr int kMaxFrames = 30000;
    static constexpr int kStripRows = 512;

    CImageStacking();
    ~CImageStacking();
    CImageStacking(const CImageStacking &) = delete;
    CImageStacking &operator=(const CImageStacking &) = delete;

    // --- the run's choices ---------------------------------------------------------------
    int m_iKind = eSTACK_DARK;
    int m_iAlignment = 2;     // 1 rotation first, 2 shift first
    int m_iMethod = 0;        // 0 average, 2 sigma clipping, 3 non-linear adjustment
    QStringList m_listFiles;  // sorted by the caller
    SStackingMaster m_MasterDark, m_MasterFlat;
    SStackingControls m_Controls;
    // Reads the panel's dark- and flat-frame sliders into the controls before
    // each light frame is corrected (none: the controls stay as they are).
    std::function<void(SStackingControls &)> m_fnReadFrameControls;
    QString m_strTitle;
    // Bytes the noise removal may hold at once (0: from the available memory).
    uint64_t m_uiMemoryBudget = 0;

    // Runs the frame processing and the combination; false when no result
    // could be made (the reason is in the progress window).
    bool Run();

    // --- the result ----------------------------------------------------------------------
    int m_iWidth = 0, m_iHeight = 0;
    int m_iConverted = 0;
    QString m_strFirstPath;
    // The combined picture (RGB48, width x height), or empty.
    std::unique_ptr<unsigned short[]> TakeResult();
    // The folder of this run's strip files (removed with every strip when the
    // run ends); empty before Run.
    QString StripFolder() const;

    // The name the save dialog proposes for the result.
    static QString ProposedName(const QString &firstPath, int converted, int kind, const QString &myImage,
                                const QString &masterSuffix);

private:
    struct SState;
    std::unique_ptr<SState> d;
};

// The master frame of a file (decoded and converted to RGB48), or none.
SStackingMaster LoadStackingMaster(const QString &path);

#endif
