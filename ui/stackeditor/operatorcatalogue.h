// Operator definition files: the XML that lists the operators a user can put
// on an effect stack, with the controls of each (sliders, positions, lines,
// curves, colours, the layer blend box and the geometry set).
//
// The reader turns one <operator> element into a plain record and checks it:
// it is the one place where outside text (add-on files) becomes numbers the
// widgets and kernels see. A definition is refused when it is not visible,
// is of a later version, names a kernel the dispatcher does not have (exact
// spelling), uses an unknown type word, has more controls than a kernel
// record has parameter rows, or asks for texture slots outside the table.
// Values are clamped to their control's range instead of refused.
#ifndef TAVINOR_UI_STACKEDITOR_OPERATORCATALOGUE_H
#define TAVINOR_UI_STACKEDITOR_OPERATORCATALOGUE_H

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>
#include <QVector>

namespace OperatorCatalogue {

// Kinds of control, in the order the reader builds them on a page.
enum EControlKind { eCombo = 0, eGeometry, eSlider, eLine, ePosition, eSpline, eColor, eKindCount };

// The element name of a kind ("combo", "geometry", ...).
const char *KindElementName(EControlKind kind);

// Operator types by their word; -1 for a word outside the table.
int TypeFromWord(const QString &word);
// The eight words in the order of their numbers.
const QStringList &TypeWords();

// Parameter rows of a kernel record: no operator can have more controls.
constexpr int kMaxControls = 11;
// Texture slots of the engine's table.
constexpr int kTextureSlots = 1024;
// Largest add-on operator file read.
constexpr qint64 kMaxAddonFileBytes = 4 * 1024 * 1024;

struct SControl {
    EControlKind eKind = eSlider;
    bool bShown = false;       // visible "1" and version <= 3
    QString strName;           // untranslated (translated by the page)
    QString strTooltip;
    // slider
    bool bIsRadius = false;
    bool bHasTexture = false;
    QString strStyle, strLow, strHigh, strUnit;
    int iMin = 0, iMax = 0, iGrating = 0;
    float fDefault = 0.0f;     // 0..1 of the range
    // position (fX, fY), line (fX..fY2)
    unsigned int uiPositionType = 0;
    float fX = 0.0f, fY = 0.0f, fX2 = 0.0f, fY2 = 0.0f;
    // curve
    unsigned int uiCategory = 0; // 0 gradation, 1 effect
    unsigned int uiDefault = 1;  // preset entry 1..11
    unsigned int uiColor = 0;    // colour scheme of the curve display
    // colour, 0..1
    float fR = 0.0f, fG = 0.0f, fB = 0.0f;
};

struct SOperatorDefinition {
    QString strName;           // untranslated display name
    QString strKernel;
    QString strTypeWord;
    int eType = 0;
    int iPrecalcSmooth = 0;
    bool bReadBWPoint = false;
    bool bCalcBW = false;
    bool bCalcGradation = false;
    bool bPano = false;
    // Controls by kind, each in document order.
    QVector<SControl> avControls[eKindCount];

    int ControlCount() const;
    // True when the page shows no control (no slider, line, position, curve
    // or colour, and combo and geometry hidden).
    bool HasNoShownParameters() const;
};

enum EReadResult {
    eAccepted,   // *definition holds the operator
    eSkipped,    // not visible or a later version: silently left out
    eRefused     // broken: *reason says why
};

// Reads one <operator> element.
EReadResult ReadOperator(const QDomElement &element, SOperatorDefinition *definition, QString *reason);

// Every <operator> element below the document element, in document order.
QVector<QDomElement> OperatorElements(const QDomDocument &document);

// Parses the file into document. False with "message at line L column C"
// in *error when it does not parse; the document then holds what the parser
// read before the failure.
bool ParseDocument(QIODevice *device, QDomDocument *document, QString *error);

// The path of an add-on's operator file below <userFolder>Addons/xml/. The
// name must be a plain file name and the existing file, resolved, must lie
// inside that folder and hold at most kMaxAddonFileBytes. Empty with *reason
// set otherwise. A missing file gives an empty path and an empty reason.
QString AddonXmlPath(const QString &userFolder, const QString &name, QString *reason);

} // namespace OperatorCatalogue

#endif
