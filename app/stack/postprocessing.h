// The operator stack: an ordered list of applied operators, the header of the
// preset it came from, and the finishing settings the post-processing dock
// pushes into it. The record and its preset-file form live in
// postprocessing.cpp and postprocessing_preset.cpp.
#ifndef TAVINOR_POSTPROCESSING_H
#define TAVINOR_POSTPROCESSING_H

#include "MP_calc.h"

#include <QPixmap>
#include <QSize>
#include <QDateTime>
#include <QString>
#include <QVector>

class CExposureSeries;

// Kind of control that produced a parameter set (SParameter::eType).
enum EParameterType {
    eSLIDER = 0,  // entry 0: slider position 0..1
    ePOS = 1,     // entries 0, 1: x, y 0..1
    eSPLINE = 2,  // entries 0..11: six (x, y) curve points
    eCOLOR = 3,   // entries 0..4: position on the colour circle, then red, green, blue
    eLINE = 4,    // entries 0..3: x1, y1, x2, y2
    eCOMBO = 5,   // entry 0: layer blend mode, entry 1: layer opacity in percent
    eGEO = 6      // all 256: 32 geometry records of 8 values
};

// Number of values in a geometry record and records in an eGEO set.
constexpr int kGeometryRecordValues = 8;
constexpr int kGeometryRecords = MP_PARAM_VALUES / kGeometryRecordValues;

// One parameter set of an operator; values a kind does not use are 0.
struct SParameter {
    int eType = eSLIDER;
    float pfValues[MP_PARAM_VALUES] = {};
};

// One applied operator. Copies are deep (the parameter list is a value).
struct SOperator {
    QString strKernel;              // "MP_calcPixel" + filter name
    unsigned int uiHash = 0;        // qHash of strKernel
    QString strName;                // catalogue display name; empty when read from a preset
    int eType = 0;                  // 0 tonemapping, 1 enhance, 2 geometry, 3 exposure,
                                    // 4 color, 5 smooth, 6 artwork, 7 mask
    bool bActive = true;
    int iprecalcSmooth = 0;         // > 0: local-contrast pre-pass before the kernel
    bool bReadBWPoint = false;      // measure luminance min/max before the kernel
    bool bCalcBW = false;           // black/white-point pass after the kernel
    bool bCalcGradation = false;    // stored only
    bool bPano = false;             // fit for panoramas (catalogue filter); not stored in presets
    QVector<SParameter> vecParameters;
};

// Highest operator kind (SOperator::eType).
constexpr int kOperatorTypeMax = 7;

class CPostProcessing
{
public:
    CPostProcessing();
    virtual ~CPostProcessing();

    // --- record -------------------------------------------------------------
    void SetSettingsPath(const QString &path) { m_strSettingsPath = path; }
    void SetCategory(const QString &category) { m_strCategory = category; }
    void SetDisplayName(const QString &name) { m_strDisplayName = name; }
    void SetTimeStamp(unsigned int stamp) { m_uiTimeStamp = stamp; }
    void SetFilmTyp(int filmTyp) { m_iFilmTyp = filmTyp; }
    void SetGreyScaleColor(float value) { m_fGreyScaleColor = value; }
    void SetGreyScaleSaturation(float value) { m_fGreyScaleSaturation = value; }
    void SetStructureData(int mode, float f0, float f1, float f2, float f3, float f4, bool flag,
                          int color0, int color1, int color2, int color3);
    void SetAccordingExposureSeries(CExposureSeries *series) { m_pExposureSeries = series; }

    const QString &GetSettingsPath() const { return m_strSettingsPath; }
    const QString &GetCategory() const { return m_strCategory; }
    const QString &GetSearchTag() const { return m_strSearchTag; }
    const QString &GetSearchTagTranslated() const { return m_strSearchTagTranslated; }
    unsigned int GetTimeStamp() const { return m_uiTimeStamp; }

    // The display name as shown: translated (context "PPPreset") unless the
    // preset is a user preset or the interface speaks German.
    QString GetDisplayName() const;
    // The translated category, a blank and the display name (or the display
    // name alone when there is no category).
    QString GetDisplayNameWithCategory() const;
    // The display name as the preset file holds it, never translated.
    const QString &GetUntranslatedDisplayName() const { return m_strDisplayName; }

    // True when `name` is exactly (whole, case-sensitive) one of the
    // dispatcher's kernel names.
    static bool IsDispatcherKernel(const QString &name);
    // The kernel's identity inside this process (catalogue rows, stack rows):
    // qHash of the name as an unsigned int. Never stored in a file.
    static unsigned int KernelHash(const QString &kernel);

    // Name of parameter group k of a preset file: "Parameter_0".."Parameter_9",
    // "Parameter_a".."Parameter_f"; empty for any other k.
    static QString GetGroupNameByIndex(int k);

    // Icon code of stack row `row`: 4 plain, 0/1 layer blend off/on, +2 when a
    // geometry record is set. Rows outside the stack give 4.
    int GetLayerIconIndex(int row) const;

    // Writes eight values into geometry record 0 of row `index` of params->p.
    // A row outside the matrix is left alone.
    static void SetGeometryToParams(MP_Params *params, int index, float direction, float halfWidth,
                                    float halfHeight, float hardness, float shape, float opacity,
                                    float centerX, float centerY);
    // Clears row `index` and writes record 0 of noise-area mode 1..7 (`size`
    // is the area-size slider value + 0.5). A row outside the matrix is left alone.
    static void SetGeometryModeToParams(MP_Params *params, int index, int mode, float size);

    // Class-wide result buffers (allocated with std::malloc, released with std::free).
    static unsigned short *GetBuffer() { return _s_pusBuffer; }
    static QSize GetBufferSize() { return _s_Size; }
    static void DeleteBuffer();
    static unsigned short *GetPreviewBuffer() { return _s_pusPreviewBuffer; }
    static QSize GetPreviewBufferSize() { return _s_PreviewSize; }

    // --- processing ---------------------------------------------------------
    // Prepares the main (or, with `thumbnail`, the thumbnail) result buffer:
    // the source scaled to the largest size with its aspect ratio inside
    // maxSize (never enlarged; maxSize below 1 keeps the source size). Out of
    // memory ends the program after a critical message box.
    static void InitBuffer(unsigned short *source, const QSize &sourceSize, const QSize &maxSize, bool thumbnail);
    // Runs the stack over the prepared buffer in place: film type, active
    // operators in order, finishing passes and displays. fullWidth and
    // fullHeight are the source image's full size. A main run reports
    // progress in category 5 and updates the windows; a thumbnail run works
    // on the thumbnail buffer and reports nothing.
    void Process(unsigned int fullWidth, unsigned int fullHeight, bool thumbnail);
    // Takes the film-type choice from the post-processing dock (nothing
    // changes without the dock).
    void SetProcessData();
    // Film-type recipe over `buffer` of `size` (a step of Process).
    void ProcessFilmType(unsigned int fullWidth, unsigned int fullHeight, bool thumbnail, unsigned short *buffer,
                         QSize size);
    // The selective painter's effects over `buffer` (a step of Process).
    void ProcessSelectivePainter(unsigned short *buffer, QSize size);

    // Writes a curve row: six points at x = 0, 0.2, ..., 1 with the given y values.
    static void SetCurveRow(float *row, const float (&y)[6]);
    // Text of the dock's result-noise label for a noise value.
    static QString ResultNoiseText(float noise);

    // Renders the thumbnail or main buffer at its own size; with
    // `borderColor` the frame colour is taken from the rendered image, else
    // it becomes (46, 46, 46).
    QPixmap CreatePixmap(bool borderColor, bool thumbnail);
    // Histogram of the main buffer.
    QPixmap CreateHistogram(int w, int h, bool luminance, bool red, bool green, bool blue, bool cumulative);

    float GetFilmTypIntensity() const { return m_fFilmTypIntensity; }
    float GetFilmTypGraining() const { return m_fFilmTypGraining; }
    int GetFilmTyp() const { return m_iFilmTyp; }

    // --- preset file --------------------------------------------------------
    // Writes the stack to the settings path (or `path`); `user` saves it as a
    // user preset. The file is replaced atomically; false when it could not be
    // written (the old file is then left as it was; see GetLastPresetError()).
    bool ToSettings(bool user);
    bool ToSettings(const QString &path, bool user);
    // Reads the settings path into the stack. False when an operator was
    // skipped because the catalogue does not list its kernel, or when the file
    // was refused as damaged (the stack is then unchanged).
    bool FromSettings();
    // Appends the operators of the preset at `path`; the header stays.
    bool FromSettings(const QString &path);
    // Puts the stack and header back to what the settings path held when it
    // was last read, without reading it again (the operators are shared until
    // edited); reads the file when no such copy is kept (never read, refused,
    // or written since). Answers as FromSettings().
    bool ResetToSettings();
    // Why the last read or write failed; empty after a clean one.
    const QString &GetLastPresetError() const { return m_strLastPresetError; }
    // True when the last read refused the whole file (damaged, unknown kernel).
    bool WasLastPresetRefused() const { return m_bLastPresetRefused; }

    // --- public data, edited in place by the windows ------------------------
    QVector<SOperator> m_vecOperators;
    bool m_bRefresh = false;
    bool m_bChanged = false;
    bool m_bForced = false;

protected:
    QString m_strDisplayName;
    QString m_strCategory;
    QString m_strSettingsPath;
    bool m_bAppend = false;
    unsigned int m_uiTimeStamp = 0;
    float m_fGreyScaleColor = 0.0f;
    float m_fGreyScaleSaturation = 0.0f;
    int m_iStructureMode = 0;
    float m_pfStructureValues[5] = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    int m_piStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    bool m_bStructureFlag = false;
    int m_iFilmTyp = 0;
    float m_fFilmTypIntensity = 0.0f;
    float m_fFilmTypGraining = 0.0f;
    CExposureSeries *m_pExposureSeries = nullptr;
    QString m_strSearchTagTranslated = QStringLiteral("");
    QString m_strSearchTag;

    QString m_strLastPresetError;
    bool m_bLastPresetRefused = false;

    // What the last sound read of a whole preset file gave, for ResetToSettings.
    struct SReadCopy {
        QString path; // empty: no copy kept
        // The file as it was when read: a change on disk makes the next reset read it.
        struct SFileStamp {
            qint64 size = -1; // -1: no file
            QDateTime modified;
            bool operator==(const SFileStamp &) const = default;
        } file;
        QVector<SOperator> operators;
        unsigned int timeStamp = 0;
        QString displayName;
        QString category;
        QString searchTag;
        QString searchTagTranslated;
        bool allListed = true;
    };
    SReadCopy m_ReadCopy;
    // A file's size and time of its last change; the empty stamp when it does not exist.
    static SReadCopy::SFileStamp FileStamp(const QString &path);

    // One run: its buffer and size, the source's full size and the kind.
    struct SRun {
        unsigned short *buffer = nullptr;
        int width = 0;
        int height = 0;
        unsigned int fullWidth = 0;
        unsigned int fullHeight = 0;
        bool thumbnail = false;
    };
    // Clears the record and writes the header fields (loop step, luminance
    // weights, scaling factor from the full size to the buffer, kernel exponent).
    static void FillRecordHeader(MP_Params *params, const SRun &run);
    // Runs one kernel over the run's buffer (source null: the buffer itself).
    // A kernel that cannot get memory is reported as an error of a main run.
    static int RunKernel(const char *kernel, const SRun &run, MP_Params *params, int category, float start,
                         float span, const unsigned short *source = nullptr);
    // "BEGIN"/"END" and section banners: kernel output on, no slider
    // animation, main run.
    static bool PrintBanners(const SRun &run);
    void ProcessOperators(const SRun &run, unsigned short *unprocessed);
    void ProcessFinishing(const SRun &run);

    static unsigned short *_s_pusBuffer;
    static unsigned short *_s_pusPreviewBuffer;
    static QSize _s_Size;
    static QSize _s_PreviewSize;
};

#endif
