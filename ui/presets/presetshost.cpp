#include "ui/presets/presetshost.h"

#include "core/options.h"
#include "core/programsettings.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/linkopening.h"
#include "ui/widgets/widgethost.h"

#include <QCoreApplication>
#include <QImage>
#include "core/wholesavefile.h"
#include <QUrl>

#include <cstdlib>

namespace {

NullPresetsHost g_defaultHost;
IPresetsHost *g_pHost = nullptr;

} // namespace

QString PresetsHomepageAddress()
{
    return QStringLiteral("https://www.tavinor.org/");
}

QString NullPresetsHost::ApplicationFolder() const
{
    return QCoreApplication::applicationDirPath();
}

QString NullPresetsHost::UserFolderPath() const
{
    return GetWidgetHost()->UserFolderPath();
}

void NullPresetsHost::Homepage()
{
    GUI::OpenLinkOrShowAddress(QUrl(PresetsHomepageAddress()));
}

void NullPresetsHost::FatalError(const QString &title, const QString &text, int code)
{
    HDRMessageBox box(nullptr, QMessageBox::Critical, title, text, QString(), QStringLiteral("OK"));
    GetWidgetHost()->ExecMessageBox(box);
    std::exit(code);
}

bool NullPresetsHost::AskSafetyQuestions() const
{
    const IProgramSettings *settings = ProgramSettings::get();
    return settings ? settings->AskSafetyQuestions() : true;
}

int NullPresetsHost::ExecInputDialog(HDRInputDialog &dialog)
{
    return dialog.exec();
}

int NullPresetsHost::ExecDialog(QDialog &dialog)
{
    return dialog.exec();
}

QString NullPresetsHost::OptionsPath(EPath which) const
{
    if (!g_pOptionsWindow)
        return QString();
    return g_pOptionsWindow->GetPath(static_cast<HDROptionsWindow::EPaths>(which));
}

bool NullPresetsHost::IsPreviewMode() const
{
    return COptions::getInstance()->m_bPreviewMode;
}

bool NullPresetsHost::SaveImageFile(const QString &path, const unsigned short *rgb48, int quality, int width,
                                 int height)
{
    if (!rgb48 || width < 1 || height < 1)
        return false;
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull())
        return false;
    for (int y = 0; y < height; ++y) {
        const unsigned short *src = rgb48 + size_t(y) * size_t(width) * 3;
        uchar *dst = image.scanLine(y);
        for (size_t i = 0; i < size_t(width) * 3; ++i)
            dst[i] = static_cast<uchar>(src[i] >> 8);
    }
    WholeSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&out, "JPG", quality >= 1 && quality <= 99 ? quality : 90)) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

void NullPresetsHost::OpenLocalFile(const QString &path)
{
    GUI::OpenLinkOrShowAddress(QUrl::fromLocalFile(path));
}

IPresetsHost *GetPresetsHost()
{
    return g_pHost ? g_pHost : &g_defaultHost;
}

void SetPresetsHost(IPresetsHost *host)
{
    g_pHost = host;
}
