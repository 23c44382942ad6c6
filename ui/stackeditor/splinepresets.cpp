#include "ui/stackeditor/splinepresets.h"

#include "core/settingsfile.h"
#include "core/settingsvalue.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <utility>

namespace SplinePresets {

const float s_ppppfSplineDefaults[kFamilies][kPresets][kPickerPoints][2] = {
    {
        {{0.0f, 0.0f}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1.0f, 1.0f}}, // "eSplGradation linear"
        {{0.0f, 0.0f}, {0.2f, 0.27f}, {0.4f, 0.52f}, {0.6f, 0.74f}, {0.8f, 0.9f}, {1.0f, 1.0f}}, // "eSplGradation over exposed"
        {{0.0f, 0.0f}, {0.2f, 0.08f}, {0.4f, 0.2f}, {0.6f, 0.39f}, {0.8f, 0.7f}, {1.0f, 1.0f}}, // "eSplGradation under exposed"
        {{0.0f, 0.0f}, {0.2f, 0.26f}, {0.4f, 0.45f}, {0.6f, 0.55f}, {0.8f, 0.75f}, {1.0f, 1.0f}}, // "eSplGradation compress"
        {{0.0f, 0.0f}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1.0f, 1.0f}}, // "eSplGradation expand"
        {{0.0f, 0.0f}, {0.2f, 0.4f}, {0.4f, 0.49f}, {0.6f, 0.51f}, {0.8f, 0.6f}, {1.0f, 1.0f}}, // "eSplGradation compress intense"
        {{0.0f, 0.2f}, {0.2f, 0.0f}, {0.4f, 0.3f}, {0.6f, 0.7f}, {0.8f, 1.0f}, {1.0f, 0.8f}}, // "eSplGradation overexpand"
        {{0.0f, 0.0f}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.65f}, {0.8f, 0.88f}, {1.0f, 1.0f}}, // "eSplGradation bright light"
        {{0.0f, 0.0f}, {0.2f, 0.12f}, {0.4f, 0.35f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1.0f, 1.0f}}, // "eSplGradation deep shadow"
        {{0.0f, 0.0f}, {0.2f, 0.16f}, {0.27f, 0.33f}, {0.73f, 0.67f}, {0.8f, 0.84f}, {1.0f, 1.0f}}, // "eSplGradation Artwork"
        {{0.0f, 1.0f}, {0.2f, 0.8f}, {0.4f, 0.6f}, {0.6f, 0.4f}, {0.8f, 0.2f}, {1.0f, 0.0f}}, // "eSplGradation inverted"
    },
    {
        {{0.0f, 1.0f}, {0.2f, 1.0f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}}, // "eSplEffect flat"
        {{0.0f, 0.0f}, {0.2f, 0.02f}, {0.4f, 0.04f}, {0.6f, 0.2f}, {0.8f, 0.8f}, {1.0f, 1.0f}}, // "eSplEffect lights"
        {{0.0f, 0.0f}, {0.2f, 0.15f}, {0.4f, 0.85f}, {0.6f, 0.85f}, {0.8f, 0.15f}, {1.0f, 0.0f}}, // "eSplEffect midtones"
        {{0.0f, 1.0f}, {0.2f, 0.8f}, {0.4f, 0.2f}, {0.6f, 0.04f}, {0.8f, 0.02f}, {1.0f, 0.0f}}, // "eSplEffect shadows"
        {{0.0f, 1.0f}, {0.15f, 0.8f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {0.85f, 0.8f}, {1.0f, 1.0f}}, // "eSplEffect extremes"
        {{0.0f, 0.0f}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1.0f, 1.0f}}, // "eSplEffect constant low"
        {{0.0f, 1.0f}, {0.2f, 0.9f}, {0.4f, 0.65f}, {0.6f, 0.35f}, {0.8f, 0.1f}, {1.0f, 0.0f}}, // "eSplEffect cut extremes"
        {{0.0f, 1.0f}, {0.2f, 1.0f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 0.8f}, {1.0f, 0.0f}}, // "eSplEffect protect light"
        {{0.0f, 0.0f}, {0.2f, 0.8f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}}, // "eSplEffect protect shadow"
        {{0.0f, 0.0f}, {0.2f, 0.8f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 0.8f}, {1.0f, 0.0f}}, // "eSplEffect protect light&shadow"
        {{0.0f, 0.5f}, {0.2f, 0.9f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.8f, 0.9f}, {1.0f, 0.5f}}, // "eSplEffect centered"
    },
};

QString EntryKey(int family, int entry)
{
    static const char *const keys[kFamilies][kPresets + 1] = {
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation custom"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation linear"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation over exposed"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation under exposed"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation expand"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress intense"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation overexpand"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation bright light"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation deep shadow"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation Artwork"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation inverted")},
        {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect custom"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect flat"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect lights"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect midtones"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect shadows"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect extremes"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect constant low"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect cut extremes"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect shadow"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light&shadow"), QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect centered")},
    };
    if (family < 0 || family >= kFamilies || entry < 0 || entry > kPresets)
        return QString();
    return QString::fromUtf8(keys[family][entry]);
}

namespace {

QString pointKey(char axis, int point) { return QString(QLatin1Char(axis)) + QString::number(point + 1); }

float unit(double v) { return float(std::clamp(v, 0.0, 1.0)); }

} // namespace

bool ReadCurveFile(const QString &path, SCurveFile *file, QString *error)
{
    *file = SCurveFile();
    if (!QFileInfo(path).isFile())
        return true;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        *error = QStringLiteral("%1 cannot be read").arg(path);
        return false;
    }
    SCurveFile read;
    for (int i = 0; i < kCurvePoints; ++i) {
        const QString kx = pointKey('x', i), ky = pointKey('y', i);
        if (!settings.contains(kx) || !settings.contains(ky))
            continue;
        double x = 0.0, y = 0.0;
        if (!SettingsValueToDouble(settings.value(kx), &x) || !SettingsValueToDouble(settings.value(ky), &y)) {
            *error = QStringLiteral("%1: point %2 is not a finite number").arg(path).arg(i + 1);
            return false;
        }
        read.abHasPoint[i] = true;
        read.afX[i] = unit(x);
        read.afY[i] = unit(y);
    }
    *file = read;
    return true;
}

bool WriteCurveFile(const QString &path, const float *values, QString *error)
{
    return WriteSettingsFile(
        path,
        [values](QSettings &settings) {
            for (int i = 0; i < kCurvePoints; ++i) {
                settings.setValue(pointKey('x', i), values[2 * i]);
                settings.setValue(pointKey('y', i), values[2 * i + 1]);
            }
        },
        error);
}

void SortCurvePoints(float *values)
{
    std::pair<float, float> points[kCurvePoints];
    for (int i = 0; i < kCurvePoints; ++i)
        points[i] = {values[2 * i], values[2 * i + 1]};
    std::stable_sort(std::begin(points), std::end(points),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (int i = 0; i < kCurvePoints; ++i) {
        values[2 * i] = points[i].first;
        values[2 * i + 1] = points[i].second;
    }
}

} // namespace SplinePresets
