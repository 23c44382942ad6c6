// Curve files and the curve clipboard of the position picker.
#include "pickerfixture.h"

#include "ui/stackeditor/splinepresets.h"
#include "ui/widgets/controls.h"

#include <QFile>
#include <QPushButton>

namespace {

void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QVector<float> curve(const HDRPositionPicker &picker)
{
    float v[HDRPositionPicker::kValues];
    picker.GetValues(v);
    return QVector<float>(v, v + 12);
}

} // namespace

TEST_F(PickerTest, SavedCurveLoadsIntoTheOtherFamily)
{
    HDRPositionPicker gradation(HDRPositionPicker::eSpline, QStringLiteral("a"), nullptr,
                                HDRPositionPicker::eSplGradation);
    gradation.SetSplineMode(HDRPositionPicker::eSplGradation, 7);
    HDRPositionPicker effect(HDRPositionPicker::eSpline, QStringLiteral("b"), nullptr, HDRPositionPicker::eSplEffect);
    effect.SetSplineMode(HDRPositionPicker::eSplEffect, 1);

    host.chosenPath = file(QStringLiteral("curve.ini"));
    gradation.CurveButton(2)->click(); // save
    QSignalSpy updates(&effect, &HDRPositionPicker::valueUpdated);
    effect.CurveButton(3)->click(); // load
    EXPECT_EQ(curve(effect), curve(gradation));
    EXPECT_EQ(effect.SplineComboBox()->currentIndex(), 0);
    EXPECT_EQ(updates.count(), 1);

    // The clipboard file works the same way.
    effect.SetSplineMode(HDRPositionPicker::eSplEffect, 3);
    effect.CurveButton(0)->click();
    gradation.CurveButton(1)->click();
    EXPECT_EQ(curve(gradation), curve(effect));
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("spline.ini"))));
}

TEST_F(PickerTest, CurveFileReadingTakesWhatIsSound)
{
    struct SCase {
        const char *name;
        QByteArray text;
        bool accepted;
        QVector<float> expected; // first twelve values after reading
    };
    const QVector<float> linear = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    const SCase cases[] = {
        {"x2 without y2 leaves point 1", "[General]\nx2=0.3\nx3=0.5\ny3=0.9\n", true,
         {0, 0, 0.2f, 0.2f, 0.5f, 0.9f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
        {"a value that is no number refuses the file", "[General]\nx3=0.5\ny3=nan\n", false, linear},
        {"points out of order are sorted", "[General]\nx2=0.7\ny2=0.1\n", true,
         {0, 0, 0.4f, 0.4f, 0.6f, 0.6f, 0.7f, 0.1f, 0.8f, 0.8f, 1, 1}},
        {"values beyond 0..1 are limited", "[General]\ny6=4\n", true,
         {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
        {"an old variant float reads", "[General]\nx4=@Variant(\\0\\0\\0\\x87?\\0\\0\\0)\ny4=0.25\n", true,
         {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.5f, 0.25f, 0.8f, 0.8f, 1, 1}},
    };
    for (const SCase &c : cases) {
        HDRPositionPicker picker(HDRPositionPicker::eSpline, QStringLiteral("c"), nullptr);
        picker.SetSplineMode(HDRPositionPicker::eSplGradation, 1);
        const QString path = file(QStringLiteral("case.ini"));
        writeText(path, c.text);
        host.chosenPath = path;
        host.boxes.clear();
        QSignalSpy updates(&picker, &HDRPositionPicker::valueUpdated);
        picker.CurveButton(3)->click();
        EXPECT_EQ(curve(picker), c.expected) << c.name;
        EXPECT_EQ(host.boxes.isEmpty(), c.accepted) << c.name;
        EXPECT_EQ(updates.count(), c.accepted ? 1 : 0) << c.name;
        EXPECT_EQ(picker.SplineComboBox()->currentIndex(), c.accepted ? 0 : 1) << c.name;
    }
}

TEST_F(PickerTest, FailedCurveSaveIsReported)
{
    HDRPositionPicker picker(HDRPositionPicker::eSpline, QStringLiteral("c"), nullptr);
    host.chosenPath = file(QStringLiteral("missing/folder/curve.ini"));
    picker.CurveButton(2)->click();
    EXPECT_EQ(host.boxes.size(), 1);
}

TEST_F(PickerTest, RefreshShowsTheMatchingPresetSilently)
{
    HDRPositionPicker picker(HDRPositionPicker::eSpline, QStringLiteral("c"), nullptr, HDRPositionPicker::eSplEffect);
    picker.SetSplineMode(HDRPositionPicker::eSplEffect, 2);
    QSignalSpy updates(&picker, &HDRPositionPicker::valueUpdated);
    picker.SetPos(0.2f, 0.06f, 1); // within 0.05 of "lights"
    picker.RefreshComboBox();
    EXPECT_EQ(picker.SplineComboBox()->currentIndex(), 2);
    picker.SetPos(0.2f, 0.5f, 1);
    picker.RefreshComboBox();
    EXPECT_EQ(picker.SplineComboBox()->currentIndex(), 0);
    EXPECT_EQ(updates.count(), 0);
}
