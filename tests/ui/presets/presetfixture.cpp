#include "presetfixture.h"

#include "MP_calc.h"
#include "core/options.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>

ShippedFolderHost::ShippedFolderHost()
{
    EXPECT_TRUE(home.isValid());
    user = home.path() + QLatin1Char('/');
    SetPresetsHost(this);
}

ShippedFolderHost::~ShippedFolderHost() { SetPresetsHost(nullptr); }

void ForEachInterfaceLanguage(std::initializer_list<const char *> locales,
                              const std::function<void(const char *locale)> &body)
{
    const QString oldLocale = COptions::getInstance()->m_strLocale;
    for (const char *locale : locales) {
        SCOPED_TRACE(locale);
        COptions::getInstance()->m_strLocale = QLatin1String(locale);
        QTranslator translator;
        const bool translated =
            translator.load(QStringLiteral(TAVINOR_OUTPUT_DIR "/translations/brelmont_") + QLatin1String(locale));
        if (translated)
            QCoreApplication::installTranslator(&translator);
        body(locale);
        if (translated)
            QCoreApplication::removeTranslator(&translator);
    }
    COptions::getInstance()->m_strLocale = oldLocale;
}

EngineSession::EngineSession()
{
    MP_UI_Init("", 4);
    MP_UI_SetShowExecuteKernelOutput(0);
    COptions::getInstance()->m_bPreviewMode = false;
}

EngineSession::~EngineSession()
{
    CPostProcessing::DeleteBuffer();
    MP_UI_Release();
    MP_ResetSettingsToInitialValues();
}

void FakeParent::updatePostProcessing(CPostProcessing *preset, HDRPresetGroupBox *tile)
{
    applied.append({preset, tile});
    // As the main window does: the applied tile is the active one.
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->resetCalculatedStates();
    tile->m_bActive = true;
    unsigned short pixels[4 * 3 * 3] = {};
    for (int i = 0; i < 36; ++i)
        pixels[i] = static_cast<unsigned short>(1000 * i);
    CPostProcessing::InitBuffer(pixels, QSize(4, 3), QSize(4, 3), true);
    preset->Process(4, 3, true);
}

void FakeParent::updatePostProcessing(CPostProcessing *, HDRPresetGroupBox *tile, bool bPreview)
{
    previews.append({tile, bPreview});
}

int FakeHost::ExecInputDialog(HDRInputDialog &dialog)
{
    inputTitles << dialog.windowTitle();
    if (!acceptInput)
        return 0;
    dialog.setTextValue(inputText);
    return 1;
}

bool FakeHost::SaveImageFile(const QString &path, const unsigned short *rgb48, int quality, int width, int height)
{
    savedImages << path;
    if (onSave)
        onSave(path);
    if (!failImagesContaining.isEmpty() && path.contains(failImagesContaining))
        return false;
    return NullPresetsHost::SaveImageFile(path, rgb48, quality, width, height);
}

FakeWidgets::FakeWidgets()
{
    SetPreviewSize(8, 4);
}

void FakeWidgets::SetPreviewSize(int width, int height)
{
    previewWidth = width;
    previewHeight = height;
    preview.assign(size_t(width) * size_t(height) * 3, 0);
    for (size_t i = 0; i < preview.size(); ++i)
        preview[i] = static_cast<unsigned short>(i * 600);
}

bool FakeWidgets::CurrentSeriesView(SSeriesView *view) const
{
    if (!document)
        return false;
    view->iFullWidth = previewWidth;
    view->iFullHeight = previewHeight;
    view->iPreviewWidth = previewWidth;
    view->iPreviewHeight = previewHeight;
    view->pusPreview = preview.data();
    return true;
}

const unsigned short *FakeWidgets::GetActualResultBuffer(int *width, int *height) const
{
    *width = previewWidth;
    *height = previewHeight;
    return preview.data();
}

const unsigned short *FakeWidgets::GetActualMasterBuffer(int *width, int *height) const
{
    return GetActualResultBuffer(width, height);
}

void FakeWidgets::ExecMessageBox(HDRMessageBox &box)
{
    boxTitles << box.windowTitle();
    boxTexts << box.text();
    if (onBox)
        onBox(box);
    const bool yes = !answers.isEmpty() && answers.takeFirst();
    if (yes && box.m_pYesButton)
        box.m_pYesButton->click();
    else
        box.m_pNoButton->click();
}

void writePreset(const QString &path, const QString &name, const QString &category, const QString &tag,
                 unsigned int stamp)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(QStringLiteral("[General]\nTimeStamp=%4\nDisplayName=%1\nCategory=%2\nSearchTag=%3\n\n"
                              "[Operator_000000]\nKernel=MP_calcPixelColorVibrance\neType=4\nbActive=true\n")
                   .arg(name, category, tag)
                   .arg(stamp)
                   .toUtf8());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PresetBrowser::SetUp()
{
    ASSERT_TRUE(root.isValid());
    QDir(root.path()).mkpath(QStringLiteral("bin"));
    QDir(root.path()).mkpath(QStringLiteral("settings"));
    QDir(root.path()).mkpath(QStringLiteral("home/Addons/settings"));
    host.app = root.filePath(QStringLiteral("bin"));
    host.user = root.filePath(QStringLiteral("home")) + QLatin1Char('/');
    qputenv("HOME", root.filePath(QStringLiteral("home")).toUtf8());
    SetPresetsHost(&host);
    SetWidgetHost(&widgets);
}

void PresetBrowser::TearDown()
{
    dock.reset();
    SetWidgetHost(nullptr);
    SetPresetsHost(nullptr);
}

HDRPresetsDockWidget *PresetBrowser::makeDock()
{
    dock = std::make_unique<HDRPresetsDockWidget>(QStringLiteral("Presets"), &parent);
    return dock.get();
}

QStringList PresetBrowser::visibleTitles() const
{
    QStringList titles;
    for (int i = 0; i < dock->GetPresetCount(); ++i)
        if (dock->GetPresetGroupBox(i)->m_bVisible)
            titles << dock->GetPresetGroupBox(i)->title();
    return titles;
}

QStringList PresetBrowser::userFiles() const
{
    return QDir(host.user).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
