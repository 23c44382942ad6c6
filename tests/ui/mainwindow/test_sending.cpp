// Sending the result on: back to the filter plug-in's host, and to an
// external program through the launcher.
#include "mainwindowfixture.h"

#include "MP_calc.h"
#include "app/loading_fixture.h"
#include "core/progressservices.h"
#include "core/options.h"
#include "platform/launcher.h"
#include "ui/mainwindow/hdroperatordock.h"
#include "ui/widgets/controls.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTranslator>

#include <sys/stat.h>

namespace {

class SendingTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A failed write waits for Continue in the progress window.
        ProgressServices::set(&m_progress);
        m_previewSize = MP_UI_GetPreviewSize();
        m_previewMode = COptions::getInstance()->m_bPreviewMode;
        m_ask = MP_UI_GetAskForSaveProjectMode();
        COptions::getInstance()->m_bPreviewMode = true;
        Platform::setProgramStarter([this](const QString &program, const QStringList &arguments) {
            started << (QStringList{program} + arguments);
            return true;
        });
        m_folder = m_home.path() + QStringLiteral("/plugin");
        ASSERT_TRUE(QDir().mkpath(m_folder));
    }
    void TearDown() override
    {
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        MainWindowTest::TearDown();
        Platform::setProgramStarter({});
        ProgressServices::set(nullptr);
        MP_UI_SetPreviewSize(m_previewSize);
        COptions::getInstance()->m_bPreviewMode = m_previewMode;
        MP_UI_SetAskForSaveProjectMode(m_ask);
    }

    // The window, with a preview well below the picture's size.
    void buildWindow()
    {
        build();
        MP_UI_SetPreviewSize(0.01f);
    }

    QString picture(const QString &path)
    {
        QImage image(450, 300, QImage::Format_RGB32);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 450; ++x)
                image.setPixel(x, y, qRgb(x / 2, y / 2, 128));
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // The window in filter mode on a hand-off file of the plug-in's form.
    void openFilterDocument()
    {
        picture(m_folder + QStringLiteral("/Tavinor.ppm"));
        QFile lif(m_folder + QStringLiteral("/Data.lif"));
        ASSERT_TRUE(lif.open(QIODevice::WriteOnly));
        lif.write(QStringLiteral("<?xml version=\"1.0\"?>\r\n<General>\r\n<SourceApplication>Photoshop</SourceApplication>"
                                 "<PluginType>FILTER</PluginType><ImageCount>1</ImageCount><ImportPath>%1</ImportPath>"
                                 "<SourcePath>NA</SourcePath><ImageList><Image0000>Tavinor.ppm</Image0000></ImageList>"
                                 "<ExportPath>%1</ExportPath><ExportImage>Tavinor_Processed.ppm</ExportImage></General>")
                      .arg(m_folder)
                      .toUtf8());
        lif.close();
        buildWindow();
        m_window->InterpretReceivedMessage(lif.fileName(), true);
        ASSERT_EQ(m_window->m_strPluginType, QStringLiteral("FILTER"));
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        m_window->show();
    }

    // A photo open in the window; the settings name an external program
    // (an executable file, never run).
    void openPhotoForExternalProgram(bool useOriginalPath)
    {
        buildWindow();
        m_window->loadImage(picture(m_home.path() + QStringLiteral("/foto.png")), true);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        m_program = m_home.path() + QStringLiteral("/editor");
        QFile program(m_program);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        HDROptionsWindow *options = m_window->m_pOptionsWindow;
        ASSERT_NE(options, nullptr);
        options->m_pExternalLineEdits[0]->setText(m_program);
        options->m_pUseOriginalPathCheckBox->setChecked(useOriginalPath);
        options->m_pExportFormatComboBox->setCurrentIndex(0);
        options->m_pExportPrefixLineEdit->setText(QString());
        options->m_pExportSuffixLineEdit->setText(QString());
    }

    LoadingFixture::Services m_progress;
    QList<QStringList> started;
    QString m_folder;
    QString m_program;
    float m_previewSize = 1.0f;
    bool m_previewMode = true;
    int m_ask = 0;
};

QSize pictureSize(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP *bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
    if (!bitmap)
        return QSize();
    const QSize size(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)));
    FreeImage_Unload(bitmap);
    return size;
}

} // namespace

TEST_F(SendingTest, FilterModeWritesTheHostsFileAtFullSizeAndCloses)
{
    openFilterDocument();
    ASSERT_LT(m_window->m_pExposureSeries->m_iPreviewWidth, 450);
    // An old result is replaced, never kept beside a time-stamped one.
    QFile old(m_folder + QStringLiteral("/Tavinor_Processed.ppm"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    // The HDR operator dock's export button for the calling host, whatever
    // the host's slot in the settings holds.
    m_window->m_pOptionsWindow->m_pExternalLineEdits[1]->setText(QString());
    ASSERT_NE(m_window->m_pHDROperatorDockWidget, nullptr);
    m_window->m_pHDROperatorDockWidget->m_pExportPSButton->click();
    EXPECT_EQ(pictureSize(m_folder + QStringLiteral("/Tavinor_Processed.ppm")), QSize(450, 300));
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_TRUE(started.isEmpty());
    // Nothing is left beside the result.
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Data.lif"), QStringLiteral("Tavinor.ppm"), QStringLiteral("Tavinor_Processed.ppm")}));
}

TEST_F(SendingTest, FilterModeStaysOpenWhenTheResultCannotBeWritten)
{
    openFilterDocument();
    // A read-only folder; a folder in the result's place stops even root.
    ASSERT_TRUE(QDir().mkpath(m_folder + QStringLiteral("/Tavinor_Processed.ppm/x")));
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    m_window->SendToImportApplication();
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(QFileInfo(m_folder + QStringLiteral("/Tavinor_Processed.ppm")).isDir());
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewMode);
    // Other routes refuse in filter mode.
    m_host.texts.clear();
    m_window->sendResultImageToOrbavine();
    m_window->sendResultImageToNo1Action();
    EXPECT_EQ(m_host.texts, QStringList(2, QStringLiteral("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das "
                                                          "Filter-Plugin versandt werden.")));
}

TEST_F(SendingTest, ExternalProgramGetsTheFileFromThePrivateExportFolder)
{
    openPhotoForExternalProgram(false);
    const QString exportFolder = m_home.path() + QStringLiteral("/Tavinor/Export/");

    m_window->sendResultImageToNo1();
    ASSERT_EQ(started.size(), 1);
    ASSERT_EQ(started[0].size(), 2);
    EXPECT_EQ(started[0][0], m_program);
    const QString sent = started[0][1];
    EXPECT_TRUE(sent.startsWith(exportFolder)) << sent.toStdString();
    EXPECT_TRUE(sent.endsWith(QStringLiteral(".tif"))) << sent.toStdString();
    EXPECT_TRUE(QFileInfo::exists(sent));
    struct stat folderStat = {};
    ASSERT_EQ(::stat(QFile::encodeName(exportFolder).constData(), &folderStat), 0);
    EXPECT_EQ(folderStat.st_mode & 0777, 0700u);

    // The second send clears earlier results (so no time stamp), nothing
    // else: no foreign kind of file, no link.
    for (const char *name : {"fremd.png", "alt.jpg"}) {
        QFile file(exportFolder + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(m_program, exportFolder + QStringLiteral("verweis.tif")));
    m_window->sendResultImageTo();
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[1], started[0]);
    EXPECT_EQ(QDir(exportFolder).entryList(QDir::Files | QDir::System),
              (QStringList{QFileInfo(sent).fileName(), QStringLiteral("fremd.png"), QStringLiteral("verweis.tif")}));
}

TEST_F(SendingTest, BesideTheSourceASecondSendIsTimeStampedAndExamplesAreRefused)
{
    openPhotoForExternalProgram(true);
    m_window->m_pOptionsWindow->m_pExportPrefixLineEdit->setText(QStringLiteral("vor"));
    m_window->sendResultImageToNo1();
    m_window->sendResultImageTo();
    ASSERT_EQ(started.size(), 2);
    const QString first = started[0].value(1);
    EXPECT_EQ(first, m_home.path() + QStringLiteral("/vor_foto.tif"));
    const QString second = started[1].value(1);
    const QString stem = first.left(first.size() - 4);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(stem)
                                   + QStringLiteral("_[0-9]{8}_[0-9]{6}\\.tif$"))
                    .match(second)
                    .hasMatch())
        << second.toStdString();

    m_window->m_bExampleProject = true;
    m_host.texts.clear();
    m_window->sendResultImageTo();
    EXPECT_EQ(m_host.texts, QStringList{QStringLiteral("Beispielprojekte können nicht exportiert werden.")});
    EXPECT_EQ(started.size(), 2);
}

// "Ergebnisbild extern öffnen" with no program in the chosen slot says so and
// names the way to the setting as the program shows it; nothing is written.
// A program that is chosen but does not start is named, and its file stays.
TEST_F(SendingTest, WithoutAChosenProgramNothingIsWrittenAndTheWayToTheSettingIsNamed)
{
    struct SLanguage {
        const char *locale, *box;
    };
    const SLanguage languages[] = {
        {"de_DE", "Für „Bildbearbeiter“ ist noch kein Programm gewählt.\nWählen Sie es unter Extras > Einstellungen > "
                  "Export > Externe Programme aus."},
        {"en_GB", "No program has been chosen for “Image editor” yet.\nChoose one under Extras > Settings > Export > "
                  "External programs."},
    };
    const QString exportFolder = m_home.path() + QStringLiteral("/Tavinor/Export");
    auto written = [&] {
        return QDir(m_home.path()).entryList(QDir::Files) + QDir(exportFolder).entryList(QDir::Files);
    };
    for (const SLanguage &language : languages) {
        SCOPED_TRACE(language.locale);
        QTranslator shipped;
        ASSERT_TRUE(shipped.load(COptions::translationsFolder() + QStringLiteral("/brelmont_") + QLatin1String(language.locale)));
        QCoreApplication::installTranslator(&shipped);
        openPhotoForExternalProgram(true);
        HDROptionsWindow *options = m_window->m_pOptionsWindow;
        options->m_pExternalLineEdits[0]->setText(QString());
        options->SetExternalCheckboxByIndex(0);
        m_host.texts.clear();
        ASSERT_TRUE(m_window->m_pSendResultImageToAct->isEnabled());
        m_window->m_pSendResultImageToAct->trigger();
        m_window->sendResultImageToNo1(); // the send-to menu's entry of that slot
        QCoreApplication::removeTranslator(&shipped);
        EXPECT_EQ(m_host.texts.join(QLatin1Char('|')).toStdString(),
                  QStringList(2, QString::fromUtf8(language.box)).join(QLatin1Char('|')).toStdString());
        EXPECT_TRUE(started.isEmpty());
        EXPECT_EQ(written().join(QLatin1Char('|')).toStdString(), "editor|foto.png");
    }

    // A program that does not start: named as before (after the writer's
    // question about the preview), the file written beside the photo.
    m_window->m_pOptionsWindow->m_pExternalLineEdits[1]->setText(QStringLiteral("com.unbekannt.App"));
    m_host.texts.clear();
    m_window->sendResultImageToNo2();
    ASSERT_FALSE(m_host.texts.isEmpty());
    EXPECT_EQ(m_host.texts.last().toStdString(), "com.unbekannt.App: App konnte nicht gestartet werden.");
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(written().join(QLatin1Char('|')).toStdString(), "editor|foto.png|foto.tif");
}
