// The choices of the RAW development window: how a loaded image is
// developed (noise reduction, hot pixels, dark areas, white balance, source
// colour space), how it is scaled on loading, and how a new series is
// aligned, optimised and de-ghosted. The window publishes a snapshot of its
// controls here from the GUI thread whenever they change; document work on
// any thread reads the snapshot, never the widgets. Until the window exists
// (and in tools and tests) every option is off.
#ifndef TAVINOR_LOADDEVELOPMENT_H
#define TAVINOR_LOADDEVELOPMENT_H

struct SLoadDevelopmentOptions {
    bool bDenoise = false;          // m_pDenoiseGroupBox
    int iDenoiseQuality = 1;        // GetDenoiseQualityByCheckdState: 0, 1 or 2
    float fDenoiseStrength = 0.0f;  // m_pDenoiseSlider, 0..1
    bool bDenoiseDark = false;      // m_pDenoiseDarkCheckBox
    bool bDenoiseHotPixel = false;  // m_pDenoiseHotPixelCheckBox
    bool bOptimizeGroup = false;    // m_pOptimizeGroupBox
    bool bOptimizeDarkGrey = false; // m_pOptimizeDarkGreyCheckBox
    bool bWhiteBalance = false;     // m_pWhiteBalanceGroupBox
    // The chosen temperature, 1000..16500, or -1 for "automatisch" (the
    // picture's own white).
    float fWhiteBalanceKelvin = 6500.0f;
    bool bColorspace = false;       // m_pColorspaceGroupBox
    int iColorspace = 0;            // m_pColorspaceComboBox, 0..23
    bool bAlignment = false;        // m_pAlignmentGroupBox
    bool bAlignDisplacement = false; // m_pAlignmentDisplacementCheckBox
    bool bAlignDetail = false;      // m_pAlignmentDetailCheckBox
    bool bAlignMicroDetails = false; // m_pAlignmentMicroDetailsCheckBox
    bool bAlignRotate = false;      // m_pAlignmentRotateCheckBox
    bool bAlignZoom = false;        // m_pAlignmentZoomCheckBox
    bool bAlignAutoCrop = false;    // m_pAlignmentAutoCropCheckBox
    bool bAlignMultiPass = false;   // m_pAlignmentAlignGeneticCheckBox
    int iAlignQuality = 0;          // GetAlignQualityByCheckdState: 0..3
    int iAlignInterpolation = 0;    // m_pAlignmentReduceArtifactsComboBox: 0..6
    float fAlignRadius = 0.5f;      // "Suchradius" slider, 0..1
    float fAlignAccuracy = 0.5f;    // "Genauigkeit" slider, 0..1
    bool bOptimizeExposure = false; // m_pOptimizeExposureCheckBox
    bool bDeGhost = false;          // m_pDeGhostGroupBox
    float fDeGhost = 0.5f;          // m_pDeGhostSlider, 0..1
    float fDeGhostBlend = 1.0f;     // m_pDeGhostBlendSlider, 0..1
    bool bDeGhostLocal = false;     // m_pDeGhostLocalCheckBox
    int iScalePercent = 100;        // "RAW Skalierung Spinbox": 25..400
    int iScaleMethod = 1;           // "RAW Skalierung Methode": 0..5 (others: bilinear)
};

// The options in force now (a copy; read at the moment of conversion).
SLoadDevelopmentOptions GetLoadDevelopmentOptions();
// Publishes options, each kept within its range: indices within their
// lists, fractions within 0..1, the scale within 25..400 and a temperature
// below 0 (or not a number) as -1.
void SetLoadDevelopmentOptions(const SLoadDevelopmentOptions &options);

// For its lifetime, GetLoadDevelopmentOptions on the constructing thread
// answers with the copy given (kept within range as above): a batch job
// works with the options of its start while the dialog may change.
class CLoadDevelopmentOptionsScope
{
public:
    explicit CLoadDevelopmentOptionsScope(const SLoadDevelopmentOptions &options);
    ~CLoadDevelopmentOptionsScope();
    CLoadDevelopmentOptionsScope(const CLoadDevelopmentOptionsScope &) = delete;
    CLoadDevelopmentOptionsScope &operator=(const CLoadDevelopmentOptionsScope &) = delete;

private:
    SLoadDevelopmentOptions m_Options;
    const SLoadDevelopmentOptions *m_pPrevious;
};

// The 24 source colour spaces: RGB-to-XYZ matrices (row by row; entries 0 to
// 15 adapted to D50 with the Bradford transform, 16 to 23 at their own
// white) and their inverses.
extern const float ColorSpacesRGBXYZ[24][9];
extern const float ColorSpacesXYZRGB[24][9];

#endif
