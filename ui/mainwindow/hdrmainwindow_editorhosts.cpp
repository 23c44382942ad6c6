// What the effect stack editor and the finishing panels ask of the main
// window's own windows: the preview switch, the variant browser, the gradient
// preset window and the texture selector; and the widget and processing host
// answers that have no group of their own (depth map, settings dialog,
// fatal out-of-memory box).
#include "ui/mainwindow/hdrmainwindow.h"

#include "core/options.h"
#include "core/threadhandoff.h"
#include "ui/mainwindow/aboutwindows.h"
#include "ui/mainwindow/algorithmbrowser.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/settings/optionswindow.h"
#include "ui/stackeditor/textureselector.h"
#include "ui/widgets/infodialog.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPushButton>
#include <QThread>

#include <algorithm>
#include <cstdlib>

void HDRMainWindow::createTextureSelector()
{
    m_pTextureSelector = new CTextureSelector(this);
    m_pTextureSelector->setObjectName(QStringLiteral("texture_selector_window"));
}

void HDRMainWindow::TogglePreviewButton()
{
    // The button's toggled signal runs previewModeToggled, which switches
    // the document and recomputes it.
    if (m_pImagePreview && m_pImagePreview->m_pPreviewModeButton)
        m_pImagePreview->m_pPreviewModeButton->toggle();
    else
        previewModeToggled(!COptions::getInstance()->m_bPreviewMode);
}

void HDRMainWindow::StopAllPresetPreviews()
{
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
}

int HDRMainWindow::ExecVariantBrowser(const QVector<const unsigned char *> &images, int width, int height,
                                      const QStringList &captions, int preselected)
{
    QVector<SBrowserPicture> pictures;
    pictures.reserve(images.size());
    for (const unsigned char *image : images)
        pictures.append(SBrowserPicture{image, width, height});
    return RunAlgorithmBrowser(pictures, captions, preselected);
}

int HDRMainWindow::RunAlgorithmBrowser(const QVector<SBrowserPicture> &pictures, const QStringList &captions,
                                       int reference)
{
    HDRAlgorithmBrowser *browser = m_pAlgorithmBrowser;
    if (!browser)
        return -1;
    const int n = std::min(int(pictures.size()), HDRAlgorithmBrowser::kSlots);
    browser->ClearImageBufferPointers();
    for (int k = 0; k < n; ++k) {
        const SBrowserPicture &picture = pictures[k];
        // The browser only reads the pictures.
        browser->SetImageBufferPointer(const_cast<unsigned char *>(picture.pucRGB), k, picture.iWidth,
                                       picture.iHeight);
    }
    browser->m_iNumImages = n;
    browser->m_lstNames = captions.mid(0, n);
    while (browser->m_lstNames.size() < n)
        browser->m_lstNames << QString();
    browser->m_iReference = reference >= 0 && reference < n ? reference : -1;
    browser->exec();
    const int chosen = browser->m_iSelected;
    // The callers free their pictures now.
    browser->ClearImageBufferPointers();
    return chosen == -2 || (chosen >= 0 && chosen < n) ? chosen : -1;
}

int HDRMainWindow::ExecGradientWindow()
{
    if (!m_pGradientWindow)
        return -1;
    m_pGradientWindow->exec();
    return m_pGradientWindow->m_iSelected;
}

int HDRMainWindow::ShowTextureSelector(const HDRSlider *slider)
{
    if (!m_pTextureSelector || !slider)
        return -1;
    return m_pTextureSelector->Show(slider);
}

void HDRMainWindow::SetRadiusText(const QString &text)
{
    if (m_pImagePreview)
        m_pImagePreview->SetRadiusText(text);
}

SBorrowedImage HDRMainWindow::GetDepthMap(const CExposureSeries *series) const
{
    if (!series || !series->m_pusDepthMap)
        return {};
    return {series->m_pusDepthMap, series->m_iDepthMapWidth, series->m_iDepthMapHeight};
}

void HDRMainWindow::SetLuminanceRGBBySliderValues()
{
    if (m_pOptionsWindow)
        m_pOptionsWindow->SetLuminanceRGBBySliderValues();
}

bool HDRMainWindow::IsDisplayGammaChecked() const
{
    return m_pOptionsWindow && m_pOptionsWindow->IsDisplayGammaChecked();
}

void HDRMainWindow::FatalOutOfMemory(const QString &title, const QString &text)
{
    auto show = [this, &title, &text] {
        HDRMessageBox box(this, QMessageBox::Critical, title, text, QString(), tr("OK"));
        ExecMessageBox(box);
    };
    if (QThread::currentThread() == thread())
        show();
    else
        ThreadHandOff::post(this, show, Qt::BlockingQueuedConnection);
    std::exit(-1);
}
