// The position picker: dragging points, colours, spin boxes and picking
// from the preview.
#include "pickerfixture.h"

#include "ui/stackeditor/splinepresets.h"
#include "ui/widgets/controls.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "MP_calc.h"

#include <cmath>

namespace {

float value(const HDRPositionPicker &picker, int i)
{
    float v[HDRPositionPicker::kValues];
    picker.GetValues(v);
    return v[i];
}

} // namespace

TEST_F(PickerTest, CurveDragKeepsPointsApartAndReportsOnceAtRelease)
{
    HDRPositionPicker picker(HDRPositionPicker::eSpline, QStringLiteral("Kurve"), nullptr);
    picker.SetSplineMode(HDRPositionPicker::eSplGradation, 1); // linear: (0,0) (0.2,0.2) ... (1,1)
    QSignalSpy updates(&picker, &HDRPositionPicker::valueUpdated);

    // Point 2 (0.4, 0.4) towards point 1: x stays, y follows. Display y runs downwards.
    drag(picker, 0.4f, 1.0f - 0.4f, 0.21f, 1.0f - 0.7f);
    EXPECT_EQ(value(picker, 4), 0.4f);
    EXPECT_NEAR(value(picker, 5), 0.7f, 0.01f);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(picker.SplineComboBox()->currentIndex(), 0);

    // The end points keep x 0 and 1.
    drag(picker, 0.0f, 1.0f, 0.3f, 0.5f);
    drag(picker, 1.0f, 0.0f, 0.7f, 0.5f);
    EXPECT_EQ(value(picker, 0), 0.0f);
    EXPECT_EQ(value(picker, 10), 1.0f);
    EXPECT_EQ(updates.count(), 3);

    // A press on empty space grabs nothing and reports nothing.
    drag(picker, 0.5f, 0.1f, 0.6f, 0.2f);
    EXPECT_EQ(updates.count(), 3);

    updates.clear();
    picker.SplineComboBox()->setCurrentIndex(4);
    EXPECT_EQ(updates.count(), 1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(value(picker, 2 * i), SplinePresets::s_ppppfSplineDefaults[0][3][i][0]);
        EXPECT_EQ(value(picker, 2 * i + 1), SplinePresets::s_ppppfSplineDefaults[0][3][i][1]);
    }
    picker.SplineComboBox()->setCurrentIndex(0); // the custom entry changes nothing
    EXPECT_EQ(updates.count(), 1);
}

TEST_F(PickerTest, LinePointStaysAwayFromTheOther)
{
    HDRPositionPicker picker(HDRPositionPicker::eLine, QStringLiteral("Linie"), nullptr);
    picker.SetDefaultValue(0.2f, 0.2f, 0u);
    picker.SetDefaultValue(0.8f, 0.8f, 1u);
    picker.ResetToDefaultValues(false);
    drag(picker, 0.8f, 0.8f, 0.23f, 0.22f);
    EXPECT_EQ(value(picker, 2), 0.8f);
    EXPECT_EQ(value(picker, 3), 0.8f);
    drag(picker, 0.8f, 0.8f, 0.5f, 0.6f);
    EXPECT_NEAR(value(picker, 2), 0.5f, 0.01f);
}

TEST_F(PickerTest, ColourDragOutsideTheCircleLandsOnItsRim)
{
    HDRPositionPicker picker(HDRPositionPicker::eColor, QStringLiteral("Farbe"), nullptr);
    QSignalSpy updates(&picker, &HDRPositionPicker::valueUpdated);
    QWidget *display = picker.Display();
    sendMouse(display, QEvent::MouseButtonPress, 0.5f, 0.5f, Qt::LeftButton, Qt::LeftButton);
    sendMouse(display, QEvent::MouseMove, 0.95f, 0.95f, Qt::LeftButton);
    sendMouse(display, QEvent::MouseButtonRelease, 0.95f, 0.95f, Qt::NoButton, Qt::LeftButton);
    const float x = value(picker, 0), y = value(picker, 1);
    EXPECT_NEAR(std::hypot(x - 0.5f, y - 0.5f), 0.5f, 1e-4f);
    EXPECT_NEAR(x, y, 1e-4f);
    EXPECT_GT(x, 0.5f);
    EXPECT_EQ(updates.count(), 1);
    // The spin boxes show the colour at that place.
    EXPECT_EQ(picker.SpinBox(0)->value(), int(value(picker, 2) * 255.0f + 0.5f));
}

TEST_F(PickerTest, PositionSpinBoxesUseTheFullImageSize)
{
    host.series.iFullWidth = 4000;
    host.series.iFullHeight = 3000;
    HDRPositionPicker picker(HDRPositionPicker::ePosition, QStringLiteral("Position"), nullptr);
    picker.UpdateExposureSeries();
    picker.SetPos(0.5f, 0.25f, 0);
    EXPECT_EQ(picker.SpinBox(0)->value(), 2000);
    EXPECT_EQ(picker.SpinBox(1)->value(), 750);
    QSignalSpy updates(&picker, &HDRPositionPicker::valueUpdated);
    picker.SpinBox(0)->setValue(1000);
    EXPECT_EQ(value(picker, 0), 0.25f);
    EXPECT_EQ(updates.count(), 1);

    // Without a document the maxima stay.
    host.series = SSeriesView();
    picker.UpdateExposureSeries();
    EXPECT_EQ(picker.SpinBox(0)->maximum(), 4000);
}

TEST_F(PickerTest, PickingPositionsStaysOnUntilAKey)
{
    QLabel preview;
    preview.resize(200, 100);
    preview.show();
    host.preview = &preview;
    HDRPositionPicker picker(HDRPositionPicker::ePosition, QStringLiteral("Position"), nullptr);
    QSignalSpy updates(&picker, &HDRPositionPicker::valueUpdated);
    picker.PositionButton()->click();
    ASSERT_TRUE(picker.PositionButton()->isChecked());
    EXPECT_EQ(HDRPositionPicker::s_ePickingMode, HDRPositionPicker::ePosition);

    QTest::mouseClick(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
    EXPECT_NEAR(value(picker, 0), 0.25f, 1e-3f);
    EXPECT_NEAR(value(picker, 1), 0.25f, 1e-3f);
    QTest::mouseClick(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(150, 75));
    EXPECT_NEAR(value(picker, 0), 0.75f, 1e-3f);
    EXPECT_EQ(updates.count(), 2);
    EXPECT_TRUE(picker.PositionButton()->isChecked());

    QTest::keyClick(&preview, Qt::Key_A);
    EXPECT_FALSE(picker.PositionButton()->isChecked());
    EXPECT_EQ(HDRPositionPicker::s_ePickingMode, -1);
    QTest::mouseClick(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(updates.count(), 2);
}

TEST_F(PickerTest, PipetteAveragesSamplesInsideThePicture)
{
    // A picture twice as wide as high shown in a square label: the sample's
    // row follows the height ratio, and samples at the edge stay inside.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 0));
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y, qRgb(200, 100, 50));
    QLabel preview;
    preview.setPixmap(QPixmap::fromImage(image));
    preview.setScaledContents(true);
    preview.resize(100, 100);
    preview.show();
    host.preview = &preview;
    HDRPositionPicker picker(HDRPositionPicker::eColor, QStringLiteral("Farbe"), nullptr);
    picker.PipetteButton()->click();
    QTest::mouseClick(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(99, 99));
    EXPECT_EQ(picker.SpinBox(0)->value(), 200);
    EXPECT_EQ(picker.SpinBox(1)->value(), 100);
    EXPECT_EQ(picker.SpinBox(2)->value(), 50);
    QTest::keyClick(&preview, Qt::Key_Escape);
    EXPECT_FALSE(picker.PipetteButton()->isChecked());
}

TEST_F(PickerTest, GeometriesBeyondTheLastAreIgnored)
{
    HDRPositionPicker picker(HDRPositionPicker::eGeometry, QString(), nullptr);
    picker.SetGeometry(1, 2, 3, 4, 5, 6, 7, 8, 31);
    picker.SetGeometry(9, 9, 9, 9, 9, 9, 9, 9, 32);
    float v[HDRPositionPicker::kValues];
    picker.GetValues(v);
    EXPECT_EQ(v[248], 1.0f);
    EXPECT_EQ(v[255], 8.0f);
    EXPECT_EQ(std::count(v, v + HDRPositionPicker::kValues, 9.0f), 0);
}

TEST_F(PickerTest, DrawingWaitsForARunningComputation)
{
    HDRPositionPicker picker(HDRPositionPicker::eColor, QStringLiteral("Farbe"), nullptr);
    picker.show();
    QCoreApplication::processEvents();
    picker.Display()->setPixmap(QPixmap());
    MP_UI_SetIsCalculatingMode(1);
    picker.SetColor(255, 0, 0);
    picker.UpdateDisplay();
    QTest::qWait(80);
    EXPECT_TRUE(picker.Display()->pixmap().isNull());
    MP_UI_SetIsCalculatingMode(0);
    QTest::qWait(80);
    EXPECT_FALSE(picker.Display()->pixmap().isNull());
}
