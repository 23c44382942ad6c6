// The selective painter's panels: mask display controls, scroll area and the
// stack of kind pages.
#include "painter_fixture.h"

#include "temporaryhome.h"
#include "ui/painter/selectivepainter.h"
#include "ui/painter/sepa_colorwheel.h"
#include "ui/painter/sepa_image.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/compoundslider.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

struct Panels : ::testing::Test {
    TemporaryHome home;
    FileBatchHost host;
    CSelectivePainter dlg{nullptr, false};
    CSePa_MaskDisplayControls *display() { return dlg.MaskDisplayControls(); }
};

TEST_F(Panels, MaskDisplayDefaultsAndColours)
{
    auto check = [&] {
        EXPECT_FLOAT_EQ(display()->GetMaskOpacity(), 0.5f);
        EXPECT_EQ(display()->GetMaskColor(), QColor(Qt::white));
        EXPECT_TRUE(display()->ColorButton(0)->isChecked());
        EXPECT_TRUE(display()->GrooveStops().endsWith(QLatin1String("#bfbfbf")));
    };
    check();
    QSignalSpy spy(display(), &CSePa_MaskDisplayControls::SigUpdate);
    struct Case {
        int button;
        const char *groove;
    } cases[] = {{1, "#bf0000"}, {2, "#bf7b00"}, {7, "#600060"}};
    for (const Case &c : cases) {
        QTest::mousePress(display()->ColorButton(c.button), Qt::LeftButton);
        QTest::mouseRelease(display()->ColorButton(c.button), Qt::LeftButton);
        EXPECT_TRUE(display()->GrooveStops().endsWith(QLatin1String(c.groove))) << c.button;
    }
    const int updates = int(spy.count());
    EXPECT_EQ(updates, 3);
    display()->OnMaskColorChanged(7); // already set: nothing
    EXPECT_EQ(spy.count(), updates);
    dlg.Clear();
    check();
}

TEST_F(Panels, OpacityOverrideShortcuts)
{
    CSePa_MaskDisplayControls *d = display();
    d->OnOpacityOverwriteMin();
    d->Update(0);
    EXPECT_FLOAT_EQ(d->GetMaskOpacity(), 0.0f);
    EXPECT_FALSE(d->OpacitySlider()->IsEnabled());
    d->OnOpacityOverwriteMin();
    d->Update(0);
    EXPECT_FLOAT_EQ(d->GetMaskOpacity(), 0.5f);
    EXPECT_TRUE(d->OpacitySlider()->IsEnabled());
    d->OnOpacityOverwriteMin();
    d->OnOpacityOverwriteMax();
    EXPECT_FLOAT_EQ(d->GetMaskOpacity(), 1.0f);

    // The keys come from the shortcut file: the plain key and Shift with it.
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("shortcuts.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[SelectivePainter]\ntoggleMaskOpacity=M\n");
    }
    CShortcutHelper helper(ini);
    dlg.CreateShortcuts(&helper);
    QStringList keys;
    for (QShortcut *s : d->findChildren<QShortcut *>())
        keys << s->key().toString();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("M"), QStringLiteral("Shift+M")}));
}

TEST(SePaScrollArea, KeepsItsPositionAcrossDisableUnlessTheRangeChanges)
{
    CSePa_ScrollArea area;
    auto *content = new QWidget;
    content->setFixedSize(100, 1000);
    area.setWidget(content);
    area.resize(120, 200);
    area.show();
    QApplication::processEvents();
    QScrollBar *bar = area.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 300);
    bar->setValue(300);
    {
        StdoutCapture out;
        area.setEnabled(true); // already enabled: nothing
        EXPECT_TRUE(out.Take().isEmpty());
    }
    area.setEnabled(false);
    EXPECT_EQ(area.StoredVisibleRegion(), 300);
    bar->setValue(0);
    area.setEnabled(true);
    EXPECT_EQ(bar->value(), 300);

    area.setEnabled(false);
    content->setFixedSize(100, 2000);
    QApplication::processEvents();
    EXPECT_FALSE(area.IsVisibleRegionAvailable());
    bar->setValue(10);
    area.setEnabled(true);
    EXPECT_EQ(bar->value(), 10);
}

TEST(SePaTypeControlStack, PagesFollowTheKindIndex)
{
    CSePa_TypeControlStack stack;
    for (int i = 0; i < 4; ++i)
        stack.addWidget(new QLabel(QString::number(i)));
    stack.SetCurrentIndex(1);
    stack.ShowCurrentIndex(true);
    EXPECT_EQ(stack.currentIndex(), 2);
    EXPECT_EQ(stack.widget(2)->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    EXPECT_EQ(stack.widget(0)->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
    stack.ShowCurrentIndex(false);
    EXPECT_EQ(stack.currentIndex(), 0);

    QSignalSpy enter(&stack, &CSePa_TypeControlStack::SigEnter);
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&stack, &e);
    EXPECT_EQ(enter.count(), 0);
    stack.SetCurrentIndex(3);
    QApplication::sendEvent(&stack, &e);
    EXPECT_EQ(enter.count(), 1);
}

TEST(SePaHelpers, HexColours)
{
    EXPECT_EQ(SePa_RGBToHexString(255, 165, 0, 0.75f), QLatin1String("bf7b00"));
    EXPECT_EQ(SePa_RGBToHexString(400, -3, 16, 1.0f), QLatin1String("ff0010"));
}

} // namespace

namespace {

struct Layout : Panels {
    bool Run(const std::function<void()> &body)
    {
        QTimer::singleShot(0, &dlg, [&] {
            body();
            dlg.OnClose();
        });
        return dlg.Show();
    }
};

TEST_F(Layout, SelectorAndWheelTakeTheCentreUntilEscape)
{
    host.SetPicture(64, 48);
    bool mainEnabled = true, pageEnabled = true, escapeOn = false, imageActive = true, back = false;
    QList<quint32> updates;
    int stops = 0;
    EXPECT_TRUE(Run([&] {
        CSePa_CentralControls *central = dlg.CentralControls();
        QObject::connect(central, &CSePa_CentralControls::SigUpdate, [&](quint32 f) { updates << f; });
        QObject::connect(central, &CSePa_CentralControls::SigStopPainting, [&] { ++stops; });
        central->OnOpenSelector(5);
        escapeOn = central->EscapeShortcut()->isEnabled();
        imageActive = central->IsImageActive();
        mainEnabled = dlg.MainControls()->isEnabled();
        pageEnabled = dlg.PageControls()->isEnabled();
        dlg.reject(); // Escape of the dialog does not close it now
        QApplication::setActiveWindow(&dlg);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
        QTest::keyClick(&dlg, Qt::Key_Escape);
        back = central->IsImageActive();
        central->OnOpenColorWheel(1, QColor(Qt::red));
        EXPECT_EQ(dlg.CentralControls()->ColorWheel()->CurrentColor(), QColor(Qt::red));
        central->OnCloseCentralControls();
    }));
    EXPECT_TRUE(escapeOn);
    EXPECT_FALSE(imageActive);
    EXPECT_FALSE(mainEnabled);
    EXPECT_FALSE(pageEnabled);
    EXPECT_TRUE(back);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(updates, (QList<quint32>{0, 0, 0, 0}));
    EXPECT_EQ(dlg.CentralControls()->Selector()->Selected(), 5);
}

TEST_F(Layout, RadarAndZoomControls)
{
    host.SetPicture(400, 300);
    bool oneToOneEnabledFitted = false, oneToOneEnabledAt1To1 = true;
    QImage radarTiny;
    QRect mapped;
    Run([&] {
        CSePa_Image *c = dlg.Canvas();
        c->setFixedSize(80, 60);
        dlg.Update(0x03);
        oneToOneEnabledFitted = dlg.MainControls()->OneToOneButton()->isEnabled();
        c->OnZoom1To1();
        dlg.Update(0);
        oneToOneEnabledAt1To1 = dlg.MainControls()->OneToOneButton()->isEnabled();
        CSePa_Radar *radar = dlg.MainControls()->Radar();
        radar->OnSetZoomAera(Helper::CRectF(0.5, 0.5, 0.005, 0.005));
        radarTiny = radar->grab().toImage();
        radar->CalcParam();
        mapped = radar->iMapToImageAera(radar->ZoomArea());
    });
    EXPECT_TRUE(oneToOneEnabledFitted);
    EXPECT_FALSE(oneToOneEnabledAt1To1);
    ASSERT_FALSE(radarTiny.isNull());
    EXPECT_LT(mapped.width(), 5);
    // A cross of size 6 at the centre: its diagonal ends are white, the
    // outline of a rectangle is not drawn.
    const QPoint m((mapped.left() + mapped.right()) / 2, (mapped.top() + mapped.bottom()) / 2);
    EXPECT_EQ(QColor(radarTiny.pixel(m + QPoint(2, 2))), QColor(Qt::white));
    EXPECT_EQ(QColor(radarTiny.pixel(m + QPoint(-2, 2))), QColor(Qt::white));
}

} // namespace

namespace {

TEST_F(Layout, PaintControlsDriveThePainterAndShowTheirSliders)
{
    host.SetPicture(64, 48);
    QList<quint32> updates;
    int modeAfterAdd = -1, modeAfterSecond = -1;
    bool sizeShownInPick = true, toleranceShownInPick = false, opacityShownInPick = true, edgeInPick = true;
    bool opacityInFill = false, sizeInFill = true, edgeInFill = true;
    bool editDisabledWithoutMask = false, editEnabledWithMask = false;
    Run([&] {
        CSePa_PaintControls *paint = dlg.PaintControls();
        dlg.MaskContainer()->OnSelectMask(CSePa_MaskDescription()); // nothing selected
        editDisabledWithoutMask = !paint->EditButton(0)->isEnabled();
        dlg.MaskContainer()->OnSelectMask(CSePa_MaskDescription(CSePa_MaskDescription::eSTANDARD, 0));
        editEnabledWithMask = paint->EditButton(0)->isEnabled();
        QObject::connect(paint, &CSePa_PaintControls::SigUpdate, [&](quint32 f) { updates << f; });
        paint->EditButton(0)->click();
        modeAfterAdd = dlg.Painter()->Mode();
        paint->EditButton(0)->click();
        modeAfterSecond = dlg.Painter()->Mode();

        paint->EditButton(5)->click(); // pick
        auto shown = [](GUI::CSliderHideCapsule *c, GUI::CSlider *s) { return c->currentWidget() == s; };
        sizeShownInPick = shown(paint->SliderCapsule(0), paint->SizeSlider());
        toleranceShownInPick = shown(paint->SliderCapsule(0), paint->ToleranceSlider());
        opacityShownInPick = paint->SliderCapsule(1)->currentIndex() != 0;
        edgeInPick = paint->SliderCapsule(2)->currentIndex() != 0;
        paint->EditButton(6)->click(); // fill
        opacityInFill = paint->SliderCapsule(1)->currentIndex() != 0;
        sizeInFill = paint->SliderCapsule(0)->currentIndex() != 0;
        edgeInFill = paint->SliderCapsule(2)->currentIndex() != 0;
        paint->OnStopPainting();
    });
    EXPECT_EQ(modeAfterAdd, CSePa_Painter::eADD);
    EXPECT_EQ(modeAfterSecond, CSePa_Painter::eINACTIVE);
    ASSERT_GE(updates.size(), 2);
    EXPECT_EQ(updates[0], 4u);
    EXPECT_EQ(updates[1], 0u);
    EXPECT_FALSE(sizeShownInPick);
    EXPECT_TRUE(toleranceShownInPick);
    EXPECT_FALSE(opacityShownInPick);
    EXPECT_FALSE(edgeInPick);
    EXPECT_TRUE(opacityInFill);
    EXPECT_FALSE(sizeInFill);
    EXPECT_FALSE(edgeInFill);
    EXPECT_TRUE(editDisabledWithoutMask);
    EXPECT_TRUE(editEnabledWithMask);
    EXPECT_EQ(dlg.Painter()->Mode(), CSePa_Painter::eINACTIVE);
    EXPECT_FALSE(dlg.PaintControls()->StopShortcut()->isEnabled());
}

TEST_F(Layout, LargestBrushFollowsTheSourcePicture)
{
    EXPECT_FALSE(dlg.Show()); // no picture: the dialog does not open ...
    dlg.PaintControls()->Init(); // ... and the strip falls back to half of 1024
    EXPECT_EQ(dlg.GetPaintParam().iBrushSizeMax, 512);
    host.SetPicture(600, 400); // sqrt(240000 / 24e6) = 0.1
    dlg.PaintControls()->Init();
    EXPECT_EQ(dlg.GetPaintParam().iBrushSizeMax, 102);
}

} // namespace
