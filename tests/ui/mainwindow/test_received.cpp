// Documents from outside: received messages, the filter plug-in's hand-off
// file and drops onto the window.
#include "mainwindowfixture.h"
#include "modalrun.h"

#include "MP_calc.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/previewlabel.h"
#include "ui/painter/selectivepainter.h"
#include "ui/painter/sepa_maskcontainer.h"
#include "ui/painter/stencilpainter.h"
#include "ui/panels/dockwindowlink.h"
#include "ui/panels/postprocessingdock.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include <vector>

namespace {

struct SLoad {
    QStringList paths;
    bool series = false;
    int rawDevelopment = -1;
};

class ReceivedTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_rawDevelopment = MP_UI_GetRawDevOnLoadMode();
        m_ask = MP_UI_GetAskForSaveProjectMode();
        m_folder = m_home.path() + QStringLiteral("/plugin");
        ASSERT_TRUE(QDir().mkpath(m_folder));
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        MP_UI_SetRawDevOnLoadMode(m_rawDevelopment);
        MP_UI_SetAskForSaveProjectMode(m_ask);
    }

    // Builds the window with the loaders replaced by recorders.
    void buildFaked()
    {
        build();
        m_window->m_fnReceivedLoad = [this](const QStringList &paths, bool series) {
            loads.push_back({paths, series, MP_UI_GetRawDevOnLoadMode()});
        };
        m_window->m_fnReceivedOpenProject = [this](const QString &path) { projects << path; };
    }

    QString image(const QString &name)
    {
        QImage picture(96, 64, QImage::Format_RGB32);
        picture.fill(qRgb(120, 80, 40));
        const QString path = m_folder + QLatin1Char('/') + name;
        EXPECT_TRUE(picture.save(path, "PPM"));
        return path;
    }

    // A hand-off file as the plug-in writes it; elements given as raw XML text.
    QString handOff(const QString &type, const QString &image, const QString &exportPath, const QString &exportImage)
    {
        const QString path = m_folder + QStringLiteral("/Data.lif");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QString text = QStringLiteral("<?xml version=\"1.0\"?>\r\n<General>\r\n"
                                            "<SourceApplication>Photoshop</SourceApplication>\r\n"
                                            "<PluginType>%1</PluginType>\r\n<ImageCount>1</ImageCount>\r\n"
                                            "<ImportPath>%2</ImportPath>\r\n<SourcePath>NA</SourcePath>\r\n"
                                            "<ImageList>\r\n<Image0000>%3</Image0000>\r\n</ImageList>\r\n"
                                            "<ExportPath>%4</ExportPath>\r\n<ExportImage>%5</ExportImage>\r\n"
                                            "</General>\r\n")
                                 .arg(type, m_folder, image, exportPath, exportImage);
        file.write(text.toUtf8());
        return path;
    }

    void drop(const QList<QUrl> &urls)
    {
        QMimeData data;
        data.setUrls(urls);
        m_window->show();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &event);
    }

    std::vector<SLoad> loads;
    QStringList projects;
    QString m_folder;
    int m_rawDevelopment = 0;
    int m_ask = 0;
};

} // namespace

TEST_F(ReceivedTest, MessagesOpenProjectsSingleImagesAndSeries)
{
    buildFaked();
    struct SCase {
        const char *message;
        QStringList paths; // empty: nothing loads
        bool series;
    };
    const SCase cases[] = {
        {"x/A.JPG", {"x/A.JPG"}, false},
        {"x/a.jpg x/b.jpg", {"x/a.jpg", "x/b.jpg"}, true},
        {"x/a.jpg x/b.png", {"x/a.jpg x/b.png"}, false},
        {"x/a.jpg x/b.jpg x/c.png", {"x/a.jpg", "x/b.jpg"}, true},
        {"x\\a.tiff", {"x/a.tiff"}, false},
        {"x/a.jpeg", {"x/a.jpeg"}, false},
        {"x/P.TAVINORPROJECT", {}, false},
        {"x/notes.txt", {}, false},
    };
    for (const SCase &c : cases) {
        loads.clear();
        CapturedOutput quiet;
        m_window->InterpretReceivedMessage(QLatin1String(c.message), false);
        if (c.paths.isEmpty()) {
            EXPECT_TRUE(loads.empty()) << c.message;
            continue;
        }
        ASSERT_EQ(loads.size(), 1u) << c.message;
        EXPECT_EQ(loads[0].paths, c.paths) << c.message;
        EXPECT_EQ(loads[0].series, c.series) << c.message;
    }
    EXPECT_TRUE(projects.isEmpty());

    loads.clear();
    m_window->InterpretReceivedMessage(QStringLiteral("x\\d.tavinorProject"), false);
    EXPECT_EQ(projects, QStringList{QStringLiteral("x/d.tavinorProject")});
    EXPECT_TRUE(loads.empty());
}

TEST_F(ReceivedTest, RawDevelopmentPrefixHoldsOnlyWhileLoadingAndEmptyMessagesChangeNothing)
{
    buildFaked();
    MP_UI_SetRawDevOnLoadMode(0);
    MP_UI_SetAskForSaveProjectMode(1);
    m_window->InterpretReceivedMessage(QStringLiteral("-rawdevelopment x/a.cr2"), false);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].paths, QStringList{QStringLiteral("x/a.cr2")});
    EXPECT_EQ(loads[0].rawDevelopment, 1);
    EXPECT_EQ(MP_UI_GetRawDevOnLoadMode(), 0);
    EXPECT_EQ(MP_UI_GetAskForSaveProjectMode(), 1);

    CapturedOutput output;
    m_window->InterpretReceivedMessage(QString(), false);
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_TRUE(output.lines().filter(QStringLiteral("InterpretReceivedMessage: ")).size() == 1);
    EXPECT_EQ(MP_UI_GetRawDevOnLoadMode(), 0);
    EXPECT_EQ(MP_UI_GetAskForSaveProjectMode(), 1);
}

TEST_F(ReceivedTest, FilterHandOffAsStartDocumentEntersFilterModeWithTheNameIntact)
{
    // "&amp;" and two blanks: the name is read once, decoded, blanks kept.
    const QString picture = image(QStringLiteral("a &  b.ppm"));
    const QString lif = handOff(QStringLiteral("FILTER"), QStringLiteral("a &amp;  b.ppm"), m_folder,
                                QStringLiteral("Tavinor_Processed.ppm"));
    build(lif);
    // The start document opens once the window is shown.
    EXPECT_EQ(m_window->m_pExposureSeries, nullptr);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->m_pExposureSeries != nullptr; }, 30000));
    EXPECT_EQ(m_window->m_strPluginType, QStringLiteral("FILTER"));
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    ASSERT_NE(m_window->m_pExposureSeries->m_pMaster, nullptr);
    EXPECT_EQ(m_window->m_pExposureSeries->m_pMaster->m_strFilePath, QFileInfo(picture).canonicalFilePath());
    EXPECT_EQ(m_window->m_strExportPath, QFileInfo(m_folder).canonicalFilePath());
    EXPECT_EQ(m_window->m_strExportImage, QStringLiteral("Tavinor_Processed.ppm"));
    EXPECT_EQ(m_window->m_strImportApplication, QStringLiteral("Photoshop"));
    EXPECT_TRUE(m_window->m_strSourcePath.isEmpty());

    // From now on every further document is refused.
    m_host.texts.clear();
    m_window->InterpretReceivedMessage(picture, false);
    drop({QUrl::fromLocalFile(picture)});
    EXPECT_EQ(m_host.texts, QStringList(2, QStringLiteral("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.")));
}

TEST_F(ReceivedTest, FilterHandOffWhileRunningIsRefusedAndExportHandOffDropsItsExportValues)
{
    image(QStringLiteral("bild.ppm"));
    const QString lif = handOff(QStringLiteral("FILTER"), QStringLiteral("bild.ppm"), m_folder,
                                QStringLiteral("Tavinor_Processed.ppm"));
    build();
    m_window->InterpretReceivedMessage(lif, false);
    ASSERT_EQ(m_host.texts.size(), 1);
    EXPECT_TRUE(m_host.texts[0].startsWith(QStringLiteral("Bilddaten aus dem Filter-Plugin können nicht")));
    EXPECT_TRUE(m_window->m_strPluginType.isEmpty());
    EXPECT_EQ(m_window->m_pExposureSeries, nullptr);

    // Another plug-in type loads as an ordinary document: the result never
    // goes back to the hand-off folder.
    handOff(QStringLiteral("EXPORT"), QStringLiteral("bild.ppm"), QStringLiteral("/tmp"), QStringLiteral("../x.tif"));
    m_window->m_fnReceivedLoad = [this](const QStringList &paths, bool series) { loads.push_back({paths, series}); };
    m_window->InterpretReceivedMessage(lif, false);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].paths, QStringList{QFileInfo(m_folder).canonicalFilePath() + QStringLiteral("/bild.ppm")});
    EXPECT_EQ(m_window->m_strPluginType, QStringLiteral("EXPORT"));
    EXPECT_TRUE(m_window->m_strExportPath.isEmpty());
    EXPECT_TRUE(m_window->m_strExportImage.isEmpty());
}

TEST_F(ReceivedTest, HandOffFilesBreakingARuleLoadNothing)
{
    image(QStringLiteral("bild.ppm"));
    QFile::copy(m_folder + QStringLiteral("/bild.ppm"), m_folder + QStringLiteral("/bild.txt"));
    const QString other = m_home.path() + QStringLiteral("/anderswo");
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(QFile::link(m_home.path() + QStringLiteral("/plugin/../fremd.ppm"), m_folder + QStringLiteral("/link.ppm")));
    image(QStringLiteral("../fremd.ppm"));
    struct SCase {
        QString image, exportPath, exportImage;
    };
    const SCase cases[] = {
        {"bild.ppm", m_folder, "../x.ppm"},
        {"bild.ppm", m_folder, "x.tif"},
        {"bild.ppm", other, "x.ppm"},
        {"bild.ppm", m_folder, ""},
        {"../fremd.ppm", m_folder, "x.ppm"},
        {"link.ppm", m_folder, "x.ppm"},
        {"fehlt.ppm", m_folder, "x.ppm"},
        {"bild.txt", m_folder, "x.ppm"},
    };
    build();
    for (const SCase &c : cases) {
        m_host.texts.clear();
        const QString lif = handOff(QStringLiteral("FILTER"), c.image, c.exportPath, c.exportImage);
        CapturedOutput quiet;
        m_window->InterpretReceivedMessage(lif, true);
        const QString what = c.image + QLatin1Char(' ') + c.exportPath + QLatin1Char(' ') + c.exportImage;
        ASSERT_EQ(m_host.texts.size(), 1) << what.toStdString();
        EXPECT_TRUE(m_host.texts[0].startsWith(QStringLiteral("Die Übergabedatei ist ungültig.\n\n"))) << what.toStdString();
        EXPECT_TRUE(m_window->m_strPluginType.isEmpty()) << what.toStdString();
        EXPECT_EQ(m_window->m_pExposureSeries, nullptr) << what.toStdString();
    }
}

TEST_F(ReceivedTest, DropsOpenByKindAndAddOnsOnlyAfterYes)
{
    buildFaked();
    const QString a = image(QStringLiteral("a.ppm"));
    drop({QUrl::fromLocalFile(a), QUrl::fromLocalFile(m_folder + QStringLiteral("/notes.txt"))});
    drop({QUrl::fromLocalFile(a)});
    drop({QUrl::fromLocalFile(QStringLiteral("/x/p.tavinorProject"))});
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].paths, (QStringList{a, m_folder + QStringLiteral("/notes.txt")}));
    EXPECT_TRUE(loads[0].series);
    EXPECT_EQ(loads[1].paths, QStringList{a});
    EXPECT_FALSE(loads[1].series);
    EXPECT_EQ(projects, QStringList{QStringLiteral("/x/p.tavinorProject")});

    // Not a package of this program: the import says so, but only after "Ja".
    const QString package = m_folder + QStringLiteral("/Extra.orbaddon");
    QFile file(package);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Addon]\nname=Extra\n");
    file.close();
    const QString question = QStringLiteral("Soll das Addon \"Extra.orbaddon\" importiert werden?");
    m_host.texts.clear();
    drop({QUrl::fromLocalFile(package)});
    EXPECT_EQ(m_host.texts, QStringList{question});
    m_host.answerYes = true;
    m_host.texts.clear();
    drop({QUrl::fromLocalFile(package)});
    ASSERT_EQ(m_host.texts.size(), 2);
    EXPECT_EQ(m_host.texts[0], question);
    EXPECT_TRUE(m_host.texts[1].startsWith(QStringLiteral("Dieses Addon ist nicht kompatibel zu")));
    EXPECT_FALSE(QFileInfo::exists(userFolder() + QStringLiteral("Addons/Extra.orbaddon")));
}

namespace {

// A photograph with unsaved work on it (a mask painted in the selective
// painter, two stencil corrections) meets documents from outside, loaded by
// the window's own loaders.
class ReceivedWorkTest : public ReceivedTest
{
protected:
    void SetUp() override
    {
        ReceivedTest::SetUp();
        SetWidgetHost(&m_boxes);
        MP_UI_SetAskForSaveProjectMode(1); // as the program starts
    }

    QString photo(const QString &name, int shade)
    {
        QImage picture(400, 300, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb((x + shade) % 256, (y * 2 + shade) % 256, shade));
        const QString path = m_folder + QLatin1Char('/') + name;
        EXPECT_TRUE(picture.save(path, "JPEG", 95));
        return path;
    }

    // What the person sees of the document and the work on it.
    struct SWork {
        CExposureSeries *pSeries = nullptr;
        QString strTitle;
        QImage preview;
        std::vector<unsigned short> mask;
        int iStencils = 0;
    };
    SWork work() const
    {
        SWork w;
        w.pSeries = m_window->m_pExposureSeries;
        w.strTitle = m_window->windowTitle();
        w.preview = m_window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage();
        const SSePa_Data &data = m_window->m_pSelectivePainterWindow->GetData();
        if (const unsigned short *mask = data.apusStdMask[1])
            w.mask.assign(mask, mask + size_t(data.uiMaskWidth) * data.uiMaskHeight);
        w.iStencils = GetDockWindowLink()->GetNumStencils();
        return w;
    }

    // The photograph loaded, a block painted into the "darken" mask and two
    // stencils set; nothing saved.
    void openWithWork()
    {
        build();
        m_window->show();
        {
            CapturedOutput quiet;
            m_window->loadImage(photo(QStringLiteral("photo.jpg"), 40), true);
        }
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        CSelectivePainter *painter = m_window->m_pSelectivePainterWindow;
        WhenShown(painter, [painter] {
            using D = CSePa_MaskDescription;
            CSePa_MaskContainer *masks = painter->MaskContainer();
            TSePa_MaskBuffer *mask = masks->AccessMaskBuffer(D(D::eSTANDARD, 1));
            std::fill(mask->Buffer(), mask->Buffer() + mask->Width() * 40, 50000);
            mask->Rec().bOccupied = true;
            masks->GetBufferParam(D(D::eSTANDARD, 1))->bActive = true;
            painter->OnClose();
        });
        {
            CapturedOutput quiet;
            m_window->m_pPostProcessingDock->m_pSelectivePainterOpenButton->click();
        }
        SStencilData stencil;
        stencil.fRadiusRel = 0.05f;
        stencil.SrcPosRel = QPointF(0.7, 0.6);
        stencil.DstPosRel = QPointF(0.3, 0.4);
        IDockWindowLink *link = GetDockWindowLink();
        link->SetStencilData(0, stencil);
        stencil.DstPosRel = QPointF(0.5, 0.5);
        link->SetStencilData(1, stencil);
        m_window->m_pSaveProjectAct->setEnabled(true);
        const SWork w = work();
        ASSERT_FALSE(w.mask.empty());
        ASSERT_EQ(w.mask.front(), 50000) << "the painted block";
        ASSERT_EQ(w.iStencils, 2);
        ASSERT_FALSE(w.preview.isNull());
    }

    void expectUnchanged(const SWork &before)
    {
        const SWork after = work();
        EXPECT_EQ(after.pSeries, before.pSeries);
        EXPECT_EQ(after.strTitle.toStdString(), before.strTitle.toStdString());
        EXPECT_TRUE(after.preview == before.preview) << "the preview shows another picture";
        EXPECT_TRUE(after.mask == before.mask) << "the painted mask is gone";
        EXPECT_EQ(after.iStencils, before.iStencils);
        EXPECT_TRUE(m_window->m_pSaveProjectAct->isEnabled()) << "the work is still unsaved";
    }

    ButtonPressingHost m_boxes;
    ContinuingServices m_progress;
};

const std::string kSaveQuestion = "Projekt nicht gespeichert. Speichern?";

} // namespace

// A second start hands over a picture: the same save question as the File
// menu; "Abbrechen" keeps the document with its work, "Nein" lets the new
// picture replace it.
TEST_F(ReceivedWorkTest, ReceivedPictureAsksAboutUnsavedWorkAndCancelKeepsIt)
{
    openWithWork();
    const SWork before = work();
    const QString other = photo(QStringLiteral("other.jpg"), 160);

    m_boxes.press = QStringLiteral("Abbrechen");
    {
        CapturedOutput quiet;
        m_window->receiveMessage(other);
    }
    EXPECT_EQ(m_boxes.informative.join(QLatin1Char('|')).toStdString(), kSaveQuestion);
    expectUnchanged(before);
    // The same for the picture of a hand-off file: nothing of the file
    // reaches the kept document.
    const QString application = m_window->m_strImportApplication;
    m_boxes.informative.clear();
    {
        CapturedOutput quiet;
        m_window->receiveMessage(handOff(QStringLiteral("EXPORT"), QStringLiteral("other.jpg"), m_folder,
                                         QStringLiteral("Tavinor_Processed.ppm")));
    }
    EXPECT_EQ(m_boxes.informative.join(QLatin1Char('|')).toStdString(), kSaveQuestion);
    expectUnchanged(before);
    EXPECT_TRUE(m_window->m_strPluginType.isEmpty());
    EXPECT_EQ(m_window->m_strImportApplication, application);

    m_boxes.press = QStringLiteral("Nein");
    m_boxes.informative.clear();
    {
        CapturedOutput quiet;
        m_window->receiveMessage(other);
    }
    EXPECT_EQ(m_boxes.informative.join(QLatin1Char('|')).toStdString(), kSaveQuestion);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    ASSERT_NE(m_window->m_pExposureSeries->m_pMaster, nullptr);
    EXPECT_EQ(m_window->m_pExposureSeries->m_pMaster->m_strFilePath, QFileInfo(other).canonicalFilePath());
    EXPECT_TRUE(m_progress.errorLogs.isEmpty());
}

// A handed-over file that does not decode is reported and leaves the
// document as it was, without a question about it.
TEST_F(ReceivedWorkTest, ReceivedBadFileKeepsTheDocumentAndShowsTheError)
{
    openWithWork();
    const SWork before = work();
    QFile text(m_folder + QStringLiteral("/text.tif"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Nur eine Notiz, kein Bild.\n");
    text.close();
    QFile whole(photo(QStringLiteral("half.jpg"), 90));
    ASSERT_TRUE(whole.open(QIODevice::ReadWrite));
    ASSERT_TRUE(whole.resize(whole.size() / 2));
    whole.close();

    for (const char *name : {"text.tif", "half.jpg"}) {
        SCOPED_TRACE(name);
        m_progress.errorLogs.clear();
        m_boxes.informative.clear();
        {
            CapturedOutput quiet;
            m_window->receiveMessage(m_folder + QLatin1Char('/') + QLatin1String(name));
        }
        ASSERT_EQ(m_progress.errorLogs.size(), 1);
        EXPECT_TRUE(m_progress.errorLogs.first().contains(QLatin1String(name))) << m_progress.errorLogs.first().toStdString();
        EXPECT_TRUE(m_boxes.informative.isEmpty()) << "asked about a picture that cannot come";
        expectUnchanged(before);
    }
}
