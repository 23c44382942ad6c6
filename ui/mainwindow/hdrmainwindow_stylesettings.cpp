// Small per-user settings files: the interface style (stylecode.ini), the
// folder a file dialog showed last (lastsaveformat.ini) and the file filter of
// the image-loading dialogs (lastfilefilter.ini); and the style menu's slot
// that applies and stores a chosen style.
#include "ui/mainwindow/hdrmainwindow.h"

#include "ui/mainwindow/exposuredock.h"
#include "ui/mainwindow/hdroperatordock.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/infodock.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetgroupbox.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/windows/styleselectwindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <iostream>

namespace {

const QString kStyleFile = QStringLiteral("stylecode.ini");
const QString kFolderFile = QStringLiteral("lastsaveformat.ini");
const QString kFilterFile = QStringLiteral("lastfilefilter.ini");

// One key of a per-user file: invalid when the file does not exist, else the
// stored value (invalid when the key is missing).
QVariant ReadUserValue(const QString &file, const QString &key, bool *fileExists)
{
    const QString path = HDRMainWindow::UserFolderNow() + file;
    *fileExists = QFileInfo::exists(path);
    if (!*fileExists)
        return QVariant();
    return QSettings(path, QSettings::IniFormat).value(key);
}

// Writes the keys, then checks the file; a failure is one line on standard output.
void WriteUserValues(const QString &file, const QList<std::pair<QString, QVariant>> &values)
{
    QDir().mkpath(HDRMainWindow::UserFolderNow());
    QSettings settings(HDRMainWindow::UserFolderNow() + file, QSettings::IniFormat);
    for (const auto &[key, value] : values)
        settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::cout << file.toStdString() << " could not be written: " << settings.fileName().toStdString()
                  << std::endl;
}

bool IsKnownStyleCode(int code) { return (code >= 0 && code <= 6) || code == 99; }

} // namespace

QString HDRMainWindow::UserFolderNow() { return QDir::homePath() + QStringLiteral("/Tavinor/"); }

int HDRMainWindow::StyleCodeFromFolderSettings()
{
    bool exists = false;
    const QVariant value = ReadUserValue(kStyleFile, QStringLiteral("stylecode"), &exists);
    int code = exists ? value.toInt() : 2;
    if (!IsKnownStyleCode(code))
        code = 2;
    std::cout << "StyleCodeFromFolderSettings: " << code << std::endl;
    return code;
}

int HDRMainWindow::StyleColorFromFolderSettings()
{
    bool exists = false;
    const QVariant value = ReadUserValue(kStyleFile, QStringLiteral("stylecolor"), &exists);
    const int color = (exists ? value.toInt() : 0x3F3F3F) & 0xFFFFFF;
    std::cout << "StyleColorFromFolderSettings: " << QString::number(color, 16).toStdString() << std::endl;
    return color;
}

bool HDRMainWindow::StyleBorderFromFolderSettings()
{
    bool exists = false;
    const bool border = ReadUserValue(kStyleFile, QStringLiteral("styleborder"), &exists).toBool();
    std::cout << "StyleBorderFromFolderSettings: " << (border ? 1 : 0) << std::endl;
    return border;
}

int HDRMainWindow::StyleFontSizeFromFolderSettings()
{
    bool exists = false;
    const QVariant value = ReadUserValue(kStyleFile, QStringLiteral("stylefontsize"), &exists);
    int size = exists ? value.toInt() : 1;
    if (size < 0 || size > 2)
        size = 1;
    std::cout << "StyleFontSizeFromFolderSettings: " << size << std::endl;
    return size;
}

void HDRMainWindow::StyleCodeToFolderSettings(int code, int color, bool border, int fontSize)
{
    WriteUserValues(kStyleFile, {{QStringLiteral("stylecode"), code},
                                 {QStringLiteral("stylecolor"), color},
                                 {QStringLiteral("styleborder"), border},
                                 {QStringLiteral("stylefontsize"), fontSize}});
    m_iStyleCode = code;
    m_iStyleColor = color;
    m_bStyleBorder = border;
    m_iStyleFontSize = fontSize;
}

QString HDRMainWindow::pathfromFolderSettings(const QString &key)
{
    bool exists = false;
    return ReadUserValue(kFolderFile, key, &exists).toString();
}

void HDRMainWindow::pathToFolderSettings(QString path, const QString &key, bool cutFileName)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (cutFileName) {
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            path.truncate(slash);
    }
    WriteUserValues(kFolderFile, {{key, path}});
}

QString HDRMainWindow::fileFilterFromSettings()
{
    bool exists = false;
    return ReadUserValue(kFilterFile, QStringLiteral("FileFilter"), &exists).toString();
}

void HDRMainWindow::fileFilterToSettings(const QString &filter)
{
    WriteUserValues(kFilterFile, {{QStringLiteral("FileFilter"), filter}});
}

HDRPresetGroupBox *HDRMainWindow::PresetTileOfStack(const CPostProcessing *stack) const
{
    for (int i = 0; stack && m_pPresetsDock && i < m_pPresetsDock->GetPresetCount(); ++i) {
        HDRPresetGroupBox *tile = m_pPresetsDock->GetPresetGroupBox(unsigned(i));
        if (tile->m_pPostProcessing == stack)
            return tile;
    }
    return nullptr;
}

void HDRMainWindow::styleSheetActClicked()
{
    const int code0 = StyleCodeFromFolderSettings();
    const int color0 = StyleColorFromFolderSettings();
    const bool border0 = StyleBorderFromFolderSettings();
    const int size0 = StyleFontSizeFromFolderSettings();
    int code = code0;
    int color = color0;
    bool border = border0;
    int size = size0;

    const QObject *action = sender();
    const struct {
        QAction *action;
        int code;
        int color;
        bool border;
    } fixedSchemes[] = {
        {m_pStyleSheet1Act, 0, 0x635F67, true},  {m_pStyleSheet2Act, 1, 0x67675F, false},
        {m_pStyleSheet3Act, 2, 0x676767, true},  {m_pStyleSheet4Act, 3, 0xBFBFBF, false},
        {m_pStyleSheet5Act, 4, 0x5F5F67, true},  {m_pStyleSheet6Act, 5, 0x6F5F5F, false},
        {m_pStyleSheet7Act, 6, 0x6F675F, true},
    };
    for (const auto &scheme : fixedSchemes) {
        if (action && action == scheme.action) {
            code = scheme.code;
            color = scheme.color;
            border = scheme.border;
        }
    }
    if (action && action == m_pStyleSheetFreeAct && m_pStyleSelectWindow) {
        m_pStyleSelectWindow->SetData(color, border);
        m_pStyleSelectWindow->exec();
        color = m_pStyleSelectWindow->m_iStyleColor & 0xFFFFFF;
        border = m_pStyleSelectWindow->m_bStyleBorder;
        if (color != color0 || border != border0)
            code = 99;
    }
    const QAction *const fontSizes[] = {m_pFontSize1Act, m_pFontSize2Act, m_pFontSize3Act};
    for (int i = 0; i < 3; ++i) {
        if (action && action == fontSizes[i]) {
            size = i;
            border = true;
        }
    }

    StyleCodeToFolderSettings(code, color, border, size);
    if (code == code0 && color == color0 && border == border0 && size == size0)
        return;

    setStyleCodeMenuActTextIcon();
    setStyleFontSizeMenuActTextIcon();
    setStyleSheetFromCSS();
    if (m_pImagePreview)
        m_pImagePreview->updateFrameColor(m_pImagePreview->m_bAmbientFrame);
    SetStylesheetSendResultImageToMenu();
    if (m_pHDROperatorDockWidget) {
        m_pHDROperatorDockWidget->SetOperatorStackedWidgetStylesheet();
        m_pHDROperatorDockWidget->SetDynamicStylesheets();
    }
    if (m_pPresetsDock) {
        if (m_pPresetsDock->isHidden()) {
            updateExposureDisplay(false, true, false);
            if (m_pExposureDockWidget && m_pExposureSeries)
                m_pExposureDockWidget->ClearAllWeightColors();
        }
        m_pPresetsDock->SetDynamicStyleSheets();
        // The tile shown again is the one whose stack the document uses; the
        // first highlighted tile can be another one (the automatic noise
        // reduction applies its preset without the browser's selection), and
        // clicking that would replace the document's stack.
        if (m_pPresetsDock->isVisible() && m_pCurrentPostProcessing) {
            if (HDRPresetGroupBox *tile = PresetTileOfStack(m_pCurrentPostProcessing)) {
                tile->labelClicked();
                tile->SetLabelHighlight(true);
                tile->repaint();
            }
        }
    }
    if (m_pPostProcessingDock) {
        m_pPostProcessingDock->SetDynamicStyleSheets();
        if (m_pPostProcessingDock->isVisible())
            m_pPostProcessingDock->repaint();
    }
    UpdateCompareWindow();
    setDefaultWelcomeTextWithBackground();
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->UpdateText(m_strStartText);
    if (m_pImagePreview && m_pExposureSeries)
        m_pImagePreview->OnSwapImage(false);
}
