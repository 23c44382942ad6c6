// The mask controls panel.
#include "painter_fixture.h"

#include "temporaryhome.h"
#include "ui/painter/selectivepainter.h"
#include "ui/painter/sepa_selector.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/compoundslider.h"
#include "ui/widgets/controls.h"

#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using D = CSePa_MaskDescription;

struct MaskControls : ::testing::Test {
    TemporaryHome home;
    FileBatchHost host;
    CSelectivePainter dlg{nullptr, false};
    CSePa_MaskControls *mc() { return dlg.findChild<CSePa_MaskControls *>(); }
    bool Run(const std::function<void()> &body)
    {
        QTimer::singleShot(0, &dlg, [&] {
            body();
            dlg.OnClose();
        });
        return dlg.Show();
    }
};

TEST_F(MaskControls, ShippedTablesOfferNineStandardMasks)
{
    host.SetPicture(32, 24);
    QStringList names;
    bool anyKindButton = true;
    int typeIdx = -1;
    QString marker;
    Run([&] {
        CSePa_MaskControls *m = mc();
        typeIdx = m->TypeIdx();
        anyKindButton = false;
        for (int k = 0; k < 4; ++k)
            anyKindButton = anyKindButton || m->TypeButton(k)->isVisible();
        for (int i = 0; i < m->SubTypeSelector()->count(); ++i)
            names << m->SubTypeSelector()->itemText(i);
        dlg.MaskContainer()->GetBufferParam(D(D::eSTANDARD, 2))->bActive = true;
        m->Update(0);
        marker = m->SubTypeSelector()->itemIcon(2).pixmap(5, 5).toImage().pixelColor(2, 2).name();
    });
    EXPECT_FALSE(anyKindButton);
    EXPECT_EQ(typeIdx, 0);
    EXPECT_EQ(names, (QStringList{"mask_standard_originalblend", "mask_standard_expose_pos", "mask_standard_expose_neg",
                                  "mask_standard_colorize_pos", "mask_standard_colorize_neg",
                                  "mask_standard_details_pos", "mask_standard_details_neg",
                                  "mask_standard_contrast_pos", "mask_standard_contrast_neg"}));
    EXPECT_EQ(marker, QLatin1String("#00ff00"));
    CSePa_MaskControls *m = mc();
    EXPECT_EQ(m->MapToSubTypeIdx(0, 3), 5);
    EXPECT_EQ(m->MapToSubTypeIdx(0, 11), 6);
    EXPECT_EQ(m->MapToSubTypeIdx(0, 12), -1);
    EXPECT_EQ(m->MapToSubTypeIdx(1, 3), 3);
    EXPECT_EQ(m->MapToSubTypeIdx(4, 0), -1);
    EXPECT_EQ(CSePa_MaskControls::SubTypeName(7, 0), QLatin1String("___UNKNOWN___"));
}

TEST_F(MaskControls, EnableStatesFollowTheSelectedMask)
{
    host.SetPicture(32, 24);
    struct States {
        bool copy, clear, save, op, invert, remove, intensity, paste, undo, load, emptyPage;
    };
    States activeEmpty{}, inactive{};
    auto read = [&](States &s) {
        CSePa_MaskControls *m = mc();
        s.copy = m->CopyButton()->isEnabled();
        s.clear = m->ClearButton()->isEnabled();
        s.save = m->SaveButton()->isEnabled();
        s.op = m->OperationButton(0)->isEnabled();
        s.invert = m->InvertButton()->isEnabled();
        s.remove = m->RemoveButton()->isEnabled();
        s.intensity = m->IntensitySlider()->IsEnabled();
        s.paste = m->PasteButton()->isEnabled();
        s.undo = m->UndoButton()->isEnabled();
        s.load = m->LoadButton()->isEnabled();
        s.emptyPage = m->TypeControlStack()->currentIndex() == 0;
    };
    bool undoByShortcut = false;
    Run([&] {
        CSePa_MaskControls *m = mc();
        CSePa_MaskContainer *masks = dlg.MaskContainer();
        m->ActivateButton()->click(); // slot 0 active, nothing painted
        read(activeEmpty);
        m->OnCopy();
        masks->OnSelectMask(D(D::eSTANDARD, 1)); // inactive
        m->Update(0);
        read(inactive);

        // The undo shortcut acts like the button: nothing while it is disabled.
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("shortcuts.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[SelectivePainter]\nundo=Ctrl+Z\n");
        f.close();
        CShortcutHelper helper(ini);
        dlg.CreateShortcuts(&helper);
        QShortcut *undo = nullptr;
        for (QShortcut *s : m->findChildren<QShortcut *>())
            if (s->key() == QKeySequence(QStringLiteral("Ctrl+Z")))
                undo = s;
        ASSERT_NE(undo, nullptr);
        masks->OnSelectMask(D(D::eSTANDARD, 0));
        m->Update(0);
        m->InvertButton()->click(); // undo copy taken, mask all 65535
        emit undo->activated();
        undoByShortcut = masks->AccessSelectedMaskBuffer()->Buffer()[0] == 0;
    });
    EXPECT_FALSE(activeEmpty.copy);
    EXPECT_FALSE(activeEmpty.clear);
    EXPECT_FALSE(activeEmpty.save);
    EXPECT_FALSE(activeEmpty.op);
    EXPECT_TRUE(activeEmpty.invert);
    EXPECT_TRUE(activeEmpty.remove);
    EXPECT_TRUE(activeEmpty.intensity);
    EXPECT_FALSE(activeEmpty.paste);
    EXPECT_TRUE(activeEmpty.load);
    EXPECT_FALSE(activeEmpty.emptyPage);

    EXPECT_FALSE(inactive.intensity);
    EXPECT_FALSE(inactive.remove);
    EXPECT_FALSE(inactive.invert);
    EXPECT_FALSE(inactive.undo);
    EXPECT_TRUE(inactive.paste); // follows the clipboard
    EXPECT_TRUE(inactive.load);
    EXPECT_TRUE(inactive.emptyPage);
    EXPECT_TRUE(undoByShortcut);
}

} // namespace

namespace {

class PictureHost : public NullSePaHost
{
public:
    PictureHost() { SetSePaHost(this); }
    ~PictureHost() override { SetSePaHost(nullptr); }
    QString ImageFileDialog(QWidget *) override { return QStringLiteral("/pictures/sky.tif"); }
    int LoadImageToRGB48Buffer(const QString &, int w, int h, unsigned short *pixels, int *fw, int *fh, bool) override
    {
        std::fill_n(pixels, std::size_t(w) * h * 3, 12345);
        *fw = 640;
        *fh = 480;
        return 0;
    }
};

// The composite and texture kinds are offered only through the test hook.
struct ExtraKinds : MaskControls {
    static void SetUpTestSuite() { D::sEnableExtraKindsForTesting(true); }
    static void TearDownTestSuite() { D::sEnableExtraKindsForTesting(false); }
};

TEST_F(ExtraKinds, CompositePageFollowsItsPicture)
{
    host.SetPicture(32, 24);
    PictureHost pictures;
    struct State {
        bool thumb, zoom, tiling, aspect, defaults;
    };
    State before{}, loaded{}, autoAspect{}, modified{};
    int kindButtons = 0;
    Run([&] {
        CSePa_MaskControls *m = mc();
        for (int k = 0; k < 4; ++k)
            kindButtons += m->TypeButton(k)->isVisible() ? 1 : 0;
        m->OnTypeSelected(1, false); // composite
        m->ActivateButton()->click();
        auto read = [&](State &s) {
            s.thumb = m->CompositeThumbnail()->isEnabled();
            s.zoom = m->ZoomSlider()->IsEnabled();
            s.tiling = m->TilingButton()->isEnabled();
            s.aspect = m->AspectSlider()->IsEnabled();
            s.defaults = m->COMDefaultsButton()->isEnabled();
        };
        read(before);
        m->CompositeThumbnail()->click();
        read(loaded);
        m->AutoAspectButton()->click();
        read(autoAspect);
        m->ZoomSlider()->SetValueFloat(0.9f, false);
        read(modified);
    });
    EXPECT_EQ(kindButtons, 3); // standard, composite, texture
    EXPECT_TRUE(before.thumb);
    EXPECT_FALSE(before.zoom);
    EXPECT_FALSE(before.tiling);
    EXPECT_FALSE(before.aspect);
    EXPECT_TRUE(loaded.zoom);
    EXPECT_TRUE(loaded.tiling);
    EXPECT_TRUE(loaded.aspect);
    EXPECT_FALSE(loaded.defaults);
    EXPECT_FALSE(autoAspect.aspect);
    EXPECT_TRUE(modified.defaults);
    const SSePa_MaskParam *p = dlg.MaskContainer()->GetParam(D(D::eCOMPOSITE, 0));
    EXPECT_EQ(p->iCOM_OriginalWidth, 640);
    EXPECT_TRUE(p->bCOM_AutoAspect);
    EXPECT_EQ(dlg.ImageContainer()->AccessCompositeImageBuffer(0)->Buffer()[0], 12345);
}

TEST_F(ExtraKinds, ChoosingATexture)
{
    host.SetPicture(32, 24);
    QList<quint32> updates;
    int index = -1;
    QString log;
    Run([&] {
        CSePa_MaskControls *m = mc();
        m->OnTypeSelected(2, false); // texture
        QObject::connect(m, &CSePa_MaskControls::SigUpdate, [&](quint32 f) { updates << f; });
        m->TXT_OnTextureClicked(); // opens the selector at the mask's texture
        EXPECT_FALSE(dlg.IsImageActive());
        StdoutCapture out;
        dlg.CentralControls()->Selector()->OnTextureSelect(5);
        log = out.Take();
        index = dlg.MaskContainer()->GetSelectedMaskParam()->iTXT_TextureIdx;
    });
    EXPECT_EQ(index, 805);
    EXPECT_TRUE(dlg.IsImageActive()); // back on the canvas
    EXPECT_TRUE(updates.contains(17u));
    EXPECT_TRUE(log.contains(QLatin1String("CSePa_Painter::PrepareData() -> Prepared for internal use.")));
}

} // namespace
