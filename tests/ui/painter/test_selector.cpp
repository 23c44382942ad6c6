// The texture selector page, its thumbnails and the database controls.
#include "painter_fixture.h"

#include "temporaryhome.h"
#include "ui/painter/sepa_host.h"
#include "ui/painter/sepa_selector.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

class TextureHost : public NullSePaHost
{
public:
    TextureHost() { SetSePaHost(this); }
    ~TextureHost() override { SetSePaHost(nullptr); }
    QString TextureDatabaseLoadFileDialog(QWidget *) override
    {
        ++loadDialogs;
        return QString();
    }
    int loadDialogs = 0;
};

struct Selector : ::testing::Test {
    TemporaryHome home;
    FileBatchHost widgets; // records message boxes
    TextureHost textures;

    void MakeUserTexture(int k)
    {
        const QString file = ISePa_Host::sUserTextureFile(800 + k);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("texture");
    }
};

TEST_F(Selector, WithoutUserTexturesOnlyLoadingIsOffered)
{
    CSePa_Selector selector;
    selector.Init(803);
    EXPECT_FALSE(selector.HasUserTextures());
    CSePa_TextureDatabaseControls *db = selector.DatabaseControls();
    db->OnShowSetControls();
    EXPECT_FALSE(db->SaveButton()->isEnabled());
    EXPECT_FALSE(db->ResetButton()->isEnabled());
    EXPECT_TRUE(db->LoadButton()->isEnabled());
    EXPECT_FALSE(db->DatabaseButton()->isEnabled());
    db->LoadButton()->click();
    EXPECT_EQ(textures.loadDialogs, 1);
    EXPECT_TRUE(widgets.boxes.isEmpty());
    EXPECT_EQ(selector.ThumbnailCount(), 64);
    EXPECT_TRUE(selector.Thumbnail(3)->Param().bSelected);
    EXPECT_FALSE(selector.Thumbnail(4)->Param().bSelected);

    // The close button re-announces the texture chosen before opening.
    QSignalSpy select(&selector, &CSePa_Selector::SigTextureSelect);
    QSignalSpy close(&selector, &CSePa_Selector::SigClose);
    selector.GeneralControls()->CloseButton()->click();
    ASSERT_EQ(select.count(), 1);
    EXPECT_EQ(select.at(0).at(0).toInt(), 803);
    EXPECT_EQ(close.count(), 1);
}

TEST_F(Selector, UserTexturesGetBorderAndDeleteButton)
{
    MakeUserTexture(5);
    CSePa_Selector selector;
    selector.Init(-1);
    EXPECT_TRUE(selector.HasUserTextures());
    CSePa_TextureThumbnail *five = selector.Thumbnail(5);
    EXPECT_TRUE(five->styleSheet().startsWith(QLatin1String("QWidget { border-color: rgb(")));
    EXPECT_TRUE(selector.Thumbnail(4)->styleSheet().isEmpty());
    five->UpdateControls();
    EXPECT_TRUE(five->DeleteButton()->IsEnabled());
    selector.Thumbnail(4)->UpdateControls();
    EXPECT_FALSE(selector.Thumbnail(4)->DeleteButton()->IsEnabled());

    QStringList order;
    QObject::connect(&selector, &CSePa_Selector::SigTextureSelect,
                     [&](int i) { order << QStringLiteral("select %1").arg(i); });
    QObject::connect(&selector, &CSePa_Selector::SigClose, [&] { order << QStringLiteral("close"); });
    QTest::mouseClick(five, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(order, (QStringList{QStringLiteral("select 805"), QStringLiteral("close")}));

    // Deleting the slot's texture removes its file and its border.
    selector.OnTextureDelete(5);
    EXPECT_FALSE(QFile::exists(ISePa_Host::sUserTextureFile(805)));
    EXPECT_TRUE(five->styleSheet().isEmpty());
    EXPECT_FALSE(selector.HasUserTextures());
}

TEST_F(Selector, ThumbnailSizesAndHoverButtons)
{
    CSePa_TextureThumbnail thumb(true);
    thumb.SetFixedSize(Helper::CSize(12, 12));
    EXPECT_EQ(thumb.size(), QSize(20, 20));
    EXPECT_EQ(thumb.iconSize(), QSize(10, 10));
    thumb.Clear();
    EXPECT_EQ(thumb.ShownKind(), CSePa_Thumbnail::eCHECKERBOARD);

    thumb.SetFixedSize(Helper::CSize(90, 90));
    thumb.SetControls();
    CSePa_ThumbnailButton *load = thumb.LoadButton();
    // 80 px icon: buttons of 26 -> 24 px, 5 px inside the lower corners.
    EXPECT_EQ(load->ButtonRect(), QRect(QPoint(10, 84 - 4 - 24), QSize(24, 24)));
    EXPECT_FALSE(load->IsHitting(load->ButtonRect().topLeft()));
    EXPECT_TRUE(load->IsHitting(load->ButtonRect().center()));

    // A press on a shown button does not select; release outside emits nothing.
    QSignalSpy loads(&thumb, &CSePa_TextureThumbnail::SigLoad);
    QSignalSpy released(&thumb, &QPushButton::released);
    load->SetEnable(true);
    load->SetVisible(true);
    load->OnShowTimer();
    const QPoint on = load->ButtonRect().center();
    QMouseEvent move(QEvent::MouseMove, QPointF(on), QPointF(on), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    load->mouseMoveEvent(&move);
    QTest::mousePress(&thumb, Qt::LeftButton, Qt::NoModifier, on);
    QTest::mouseRelease(&thumb, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
    EXPECT_EQ(loads.count(), 0);
    EXPECT_EQ(released.count(), 0);
    load->mouseMoveEvent(&move);
    QTest::mousePress(&thumb, Qt::LeftButton, Qt::NoModifier, on);
    QTest::mouseRelease(&thumb, Qt::LeftButton, Qt::NoModifier, on);
    EXPECT_EQ(loads.count(), 1);
}

} // namespace
