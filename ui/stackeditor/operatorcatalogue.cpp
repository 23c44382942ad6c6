#include "ui/stackeditor/operatorcatalogue.h"

#include "stack/postprocessing.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

#include <cmath>

namespace OperatorCatalogue {

namespace {

const char *const kKindNames[eKindCount] = {"combo", "geometry", "slider", "line", "position", "spline", "color"};

// Integer as the file writes it; text that is no integer counts as 0.
int readInt(const QDomElement &e, const char *attribute)
{
    bool ok = false;
    const int v = e.attribute(QLatin1String(attribute)).trimmed().toInt(&ok);
    return ok ? v : 0;
}

unsigned int readUnsigned(const QDomElement &e, const char *attribute, bool *ok)
{
    return e.attribute(QLatin1String(attribute)).trimmed().toUInt(ok);
}

// A relative value: 0..1, anything else (missing, no number, not finite) 0
// or the nearer end.
float readUnit(const QDomElement &e, const char *attribute)
{
    bool ok = false;
    const float v = e.attribute(QLatin1String(attribute)).trimmed().toFloat(&ok);
    if (!ok || !std::isfinite(v))
        return 0.0f;
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

bool isOne(const QDomElement &e, const char *attribute) { return e.attribute(QLatin1String(attribute)) == QLatin1String("1"); }

bool isShown(const QDomElement &e) { return isOne(e, "visible") && readInt(e, "version") <= 3; }

bool readControl(const QDomElement &e, EControlKind kind, SControl *c, QString *reason)
{
    c->eKind = kind;
    c->bShown = isShown(e);
    c->strName = e.attribute(QStringLiteral("name"));
    c->strTooltip = e.attribute(QStringLiteral("tooltip"));
    switch (kind) {
    case eSlider:
        c->bIsRadius = isOne(e, "isradius");
        c->bHasTexture = isOne(e, "hastexture");
        c->strStyle = e.attribute(QStringLiteral("style"));
        c->strLow = e.attribute(QStringLiteral("low"));
        c->strHigh = e.attribute(QStringLiteral("high"));
        c->strUnit = e.attribute(QStringLiteral("unit"));
        c->iMin = readInt(e, "min");
        c->iMax = readInt(e, "max");
        c->iGrating = readInt(e, "grating");
        c->fDefault = readUnit(e, "default");
        if (c->bHasTexture && (c->iMin < 0 || c->iMax >= kTextureSlots || c->iMin > c->iMax)) {
            *reason = QStringLiteral("texture slots %1..%2 outside 0..%3").arg(c->iMin).arg(c->iMax).arg(kTextureSlots - 1);
            return false;
        }
        break;
    case ePosition: {
        bool ok = false;
        c->uiPositionType = readUnsigned(e, "type", &ok);
        if (!ok)
            c->uiPositionType = 0;
        c->fX = readUnit(e, "x");
        c->fY = readUnit(e, "y");
        break;
    }
    case eLine:
        c->fX = readUnit(e, "x1");
        c->fY = readUnit(e, "y1");
        c->fX2 = readUnit(e, "x2");
        c->fY2 = readUnit(e, "y2");
        break;
    case eSpline: {
        bool ok = false;
        c->uiCategory = readUnsigned(e, "category", &ok);
        if (!ok || c->uiCategory > 1)
            c->uiCategory = 0;
        c->uiDefault = readUnsigned(e, "default", &ok);
        if (!ok || c->uiDefault < 1 || c->uiDefault > 11)
            c->uiDefault = 1;
        c->uiColor = readUnsigned(e, "color", &ok);
        if (!ok)
            c->uiColor = 0;
        break;
    }
    case eColor:
        c->fR = readUnit(e, "r");
        c->fG = readUnit(e, "g");
        c->fB = readUnit(e, "b");
        break;
    case eCombo:
    case eGeometry:
    case eKindCount:
        break;
    }
    return true;
}

// Elements named `name` anywhere below `parent`, in document order.
QVector<QDomElement> elementsBelow(const QDomNode &parent, const QString &name)
{
    QVector<QDomElement> found;
    const QDomNodeList list = parent.toElement().isNull() ? parent.toDocument().elementsByTagName(name)
                                                          : parent.toElement().elementsByTagName(name);
    found.reserve(list.size());
    for (int i = 0; i < list.size(); ++i)
        found.append(list.at(i).toElement());
    return found;
}

} // namespace

const char *KindElementName(EControlKind kind) { return kind >= 0 && kind < eKindCount ? kKindNames[kind] : ""; }

const QStringList &TypeWords()
{
    static const QStringList words = {QStringLiteral("tonemapping"), QStringLiteral("enhance"),
                                      QStringLiteral("geometry"),    QStringLiteral("exposure"),
                                      QStringLiteral("color"),       QStringLiteral("smooth"),
                                      QStringLiteral("artwork"),     QStringLiteral("mask")};
    return words;
}

int TypeFromWord(const QString &word) { return int(TypeWords().indexOf(word)); }

int SOperatorDefinition::ControlCount() const
{
    int n = 0;
    for (const QVector<SControl> &v : avControls)
        n += int(v.size());
    return n;
}

bool SOperatorDefinition::HasNoShownParameters() const
{
    for (int k = eSlider; k < eKindCount; ++k)
        if (!avControls[k].isEmpty())
            return false;
    for (int k : {eCombo, eGeometry})
        for (const SControl &c : avControls[k])
            if (c.bShown)
                return false;
    return true;
}

EReadResult ReadOperator(const QDomElement &element, SOperatorDefinition *definition, QString *reason)
{
    *definition = SOperatorDefinition();
    if (!isOne(element, "visible") || readInt(element, "version") > 3)
        return eSkipped;

    SOperatorDefinition &d = *definition;
    d.strName = element.attribute(QStringLiteral("name"));
    d.strKernel = element.attribute(QStringLiteral("kernel"));
    if (!CPostProcessing::IsDispatcherKernel(d.strKernel)) {
        *reason = QStringLiteral("unknown kernel");
        return eRefused;
    }
    d.strTypeWord = element.attribute(QStringLiteral("type"));
    d.eType = TypeFromWord(d.strTypeWord);
    if (d.eType < 0) {
        *reason = QStringLiteral("unknown type \"%1\"").arg(d.strTypeWord.left(40));
        return eRefused;
    }
    d.iPrecalcSmooth = readInt(element, "precalcSmooth");
    d.bReadBWPoint = isOne(element, "readBWpoint");
    d.bCalcBW = isOne(element, "calcBW");
    d.bCalcGradation = isOne(element, "calcGradation");
    d.bPano = isOne(element, "pano");

    for (int k = 0; k < eKindCount; ++k) {
        const QVector<QDomElement> elements = elementsBelow(element, QLatin1String(kKindNames[k]));
        if (d.ControlCount() + elements.size() > kMaxControls) {
            *reason = QStringLiteral("more than %1 controls").arg(kMaxControls);
            return eRefused;
        }
        for (const QDomElement &e : elements) {
            SControl control;
            if (!readControl(e, EControlKind(k), &control, reason))
                return eRefused;
            d.avControls[k].append(control);
        }
    }
    return eAccepted;
}

QVector<QDomElement> OperatorElements(const QDomDocument &document)
{
    const QDomElement root = document.documentElement();
    if (root.isNull())
        return {};
    return elementsBelow(root, QStringLiteral("operator"));
}

bool ParseDocument(QIODevice *device, QDomDocument *document, QString *error)
{
    QString message;
    int line = 0;
    int column = 0;
    if (document->setContent(device, &message, &line, &column))
        return true;
    *error = message + QStringLiteral(" at line ") + QString::number(line) + QStringLiteral(" column ")
             + QString::number(column);
    return false;
}

QString AddonXmlPath(const QString &userFolder, const QString &name, QString *reason)
{
    reason->clear();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QChar(0))) {
        *reason = QStringLiteral("not a plain file name");
        return QString();
    }
    const QString folder = userFolder + QStringLiteral("Addons/xml/");
    const QFileInfo file(folder + name);
    if (!file.exists())
        return QString();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalFile = file.canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonicalFile.isEmpty()
        || !canonicalFile.startsWith(canonicalFolder + QLatin1Char('/'))) {
        *reason = QStringLiteral("outside the add-on folder");
        return QString();
    }
    if (!QFileInfo(canonicalFile).isFile() || QFileInfo(canonicalFile).size() > kMaxAddonFileBytes) {
        *reason = QStringLiteral("not a file of at most %1 bytes").arg(kMaxAddonFileBytes);
        return QString();
    }
    return folder + name;
}

} // namespace OperatorCatalogue
