// The dialog's reactions to its controls, the previews of the calculation
// page, and what the rest of the program asks of the dialog.
#include "ui/settings/optionswindow.h"

#include "ui/widgets/controls.h"
#include "ui/widgets/dialogbase.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/widgethost.h"

#include "MP_calc.h"
#include "MP_splinediagram.h"
#include "MP_views.h"
#include "platform/desktopentry.h"
#include "stack/processinghost.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <new>
#include <vector>

namespace {

const QString kAllowedNameCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");

// Every character outside the allowed set becomes "_"; the text is set back
// only when it changed (which runs anythingChanged once more).
void cleanName(QLineEdit *edit)
{
    QString text = edit->text();
    for (QChar &c : text)
        if (!kAllowedNameCharacters.contains(c))
            c = QLatin1Char('_');
    if (text != edit->text())
        edit->setText(text);
}

// Index of the sender among the array; fallback when it is none of them.
template <typename T, size_t N>
int senderIndex(const QObject *sender, T *const (&array)[N], int fallback)
{
    for (size_t i = 0; i < N; ++i)
        if (array[i] == sender)
            return int(i);
    return fallback;
}

// A picture painted by the engine into width * height ARGB pixels, set on a
// label through the pixmap bridge.
template <typename Paint>
void paintInto(QLabel *label, int width, int height, Paint paint)
{
    if (width <= 0 || height <= 0)
        return;
    std::vector<unsigned int> pixels;
    try {
        pixels.resize(size_t(width) * size_t(height));
    } catch (const std::bad_alloc &) {
        return;
    }
    paint(pixels.data());
    const QImage image(reinterpret_cast<const uchar *>(pixels.data()), width, height, QImage::Format_ARGB32);
    label->setPixmap(GetProcessingHost()->MakePixmap(image.copy()));
}

} // namespace

// --- export names, editors and folders ------------------------------------

void HDROptionsWindow::anythingChanged()
{
    const QObject *origin = sender();
    if (origin && origin == m_pLanguageComboBox)
        GUI::Warning(this, QString(), tr("Messagebox Erfordert einen Neustart des Programms."));
    if (origin && origin == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked())
        GUI::Warning(this, QString(), tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));

    SetExportNameWidgetsVisible(m_pUseOriginalPathCheckBox->isChecked());
    cleanName(m_pExportPrefixLineEdit);
    cleanName(m_pExportSuffixLineEdit);

    static const char *const extensions[] = {".tif", ".jpg", ".tiff"};
    const QString prefix = m_pExportPrefixLineEdit->text();
    const QString suffix = m_pExportSuffixLineEdit->text();
    const int format = m_pExportFormatComboBox->currentIndex();
    QString preview = QStringLiteral("-> <b>");
    if (!prefix.isEmpty())
        preview += prefix + QLatin1Char('_');
    preview += tr("Dateiname");
    if (!suffix.isEmpty())
        preview += QLatin1Char('_') + suffix;
    if (format >= 0 && format < 3)
        preview += QLatin1String(extensions[format]);
    preview += QStringLiteral("</b>");
    m_pSuffixInfoLabel->setText(preview);

    m_pApplyButton->setEnabled(true);
}

void HDROptionsWindow::selectPathClicked()
{
    const int slot = senderIndex(sender(), m_pPathButtons, 0);
    const QString folder =
        GetWidgetHost()->GetExistingDirectory(this, tr("Pfad auswählen"), m_pPathLineEdits[slot]->text());
    if (!folder.isEmpty())
        m_pPathLineEdits[slot]->setText(folder);
}

void HDROptionsWindow::SetExternalIndex(unsigned int slot)
{
    m_uiExternalIndex = slot;
    for (int k = 0; k < kExternalCount; ++k)
        m_pExternalCheckBoxes[k]->setChecked(unsigned(k) == slot);
}

void HDROptionsWindow::selectExternalCheckboxClicked()
{
    const int slot = senderIndex(sender(), m_pExternalCheckBoxes, 0);
    // One box always stays ticked: unticking the ticked one ticks box 0.
    SetExternalIndex(m_pExternalCheckBoxes[slot]->isChecked() ? unsigned(slot) : 0u);
    anythingChanged();
}

bool HDROptionsWindow::IsValidExternalEditor(const QString &text)
{
    static const QRegularExpression id(QStringLiteral("^[A-Za-z0-9._-]+$"));
    if (text.isEmpty() || id.match(text).hasMatch())
        return true;
    const QFileInfo program(text);
    return program.isAbsolute() && program.isFile() && program.isExecutable();
}

void HDROptionsWindow::selectExternalClicked()
{
    const int slot = senderIndex(sender(), m_pExternalButtons, int(m_uiExternalIndex));
    GUI::QLineEditExt *field = m_pExternalLineEdits[slot];
    const QString picked = GetWidgetHost()->GetOpenFileName(this, tr("Programm auswählen"), field->text(),
                                                            QStringLiteral("APP (*.desktop);;* (*)"));
    if (picked.isEmpty())
        return;
    // A desktop entry gives its id, an executable its absolute path.
    QString program = Platform::applicationDesktopId(picked);
    if (program.isEmpty()) {
        const QFileInfo info(picked);
        if (info.isFile() && info.isExecutable())
            program = info.absoluteFilePath();
    }
    if (program.isEmpty() || !IsValidExternalEditor(program)) {
        GUI::Warning(this, tr("Warnung"), tr("BundleIndentifier nicht gefuneden"));
        return;
    }
    field->setText(program);
}

// --- calculation page --------------------------------------------------------

void HDROptionsWindow::luminanceUpdated()
{
    const float r = m_pLuminanceRSlider->GetValueF();
    const float g = m_pLuminanceGSlider->GetValueF();
    const float b = m_pLuminanceBSlider->GetValueF();
    const int w = m_pLuminanceColorLabel->width();
    const int h = m_pLuminanceColorLabel->height();

    if (!m_pbColorCircle && w > 0 && h > 0) {
        m_pbColorCircle = new (std::nothrow) unsigned char[size_t(w) * size_t(h) * 4];
        if (m_pbColorCircle) {
            MP_UI_argb_paintColorCircle(m_pbColorCircle, w, h, w);
            const QImage image(m_pbColorCircle, w, h, QImage::Format_ARGB32);
            m_pLuminanceColorLabel->setPixmap(GetProcessingHost()->MakePixmap(image.copy()));
        }
    }
    paintInto(m_pLuminanceGrayLabel, w, h,
              [&](unsigned int *pixels) { MP_UI_argb_paintColorCircleGreyscale(pixels, w, h, w, r, g, b); });
    anythingChanged();
}

void HDROptionsWindow::luminanceSliderUpdated()
{
    m_pLuminancePresetsComboBox->setCurrentIndex(0);
    HDRSlider *moved = qobject_cast<HDRSlider *>(sender());
    HDRSlider *first = nullptr;
    HDRSlider *second = nullptr;
    if (moved == m_pLuminanceRSlider) {
        first = m_pLuminanceGSlider;
        second = m_pLuminanceBSlider;
    } else if (moved == m_pLuminanceGSlider) {
        first = m_pLuminanceRSlider;
        second = m_pLuminanceBSlider;
    } else if (moved == m_pLuminanceBSlider) {
        first = m_pLuminanceRSlider;
        second = m_pLuminanceGSlider;
    }
    if (moved) {
        // The other two share what the moved one leaves, in their proportion.
        const float rest = 1.0f - moved->GetValueF();
        const float sum = first->GetValueF() + second->GetValueF();
        if (sum > 0.01f) {
            const float a = first->GetValueF();
            const float b = second->GetValueF();
            first->SetValueF(rest * a / sum);
            second->SetValueF(rest * b / sum);
        } else {
            first->SetValueF(rest * 0.5f);
            second->SetValueF(rest * 0.5f);
        }
        moved->SetValueF(1.0f - (first->GetValueF() + second->GetValueF()));
    }
    luminanceUpdated();
}

void HDROptionsWindow::luminancePresetSelected()
{
    if (m_pLuminancePresetsComboBox->currentIndex() == 0)
        return;
    const int type = m_pLuminancePresetsComboBox->currentData(Qt::UserRole).toInt();
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    MP_UI_GetLuminanzConvFromType(type, &r, &g, &b);
    m_pLuminanceRSlider->SetValueF(r);
    m_pLuminanceGSlider->SetValueF(g);
    m_pLuminanceBSlider->SetValueF(b);
    luminanceUpdated();
}

void HDROptionsWindow::qualityChanged()
{
    const float size = m_pQualitySlider->GetValueF() * 0.55f + 0.4f;
    const float exponent = (1.0f - m_pSuperquadricSlider->GetValueF()) * 7.0f;
    const int labelW = m_pQualityLabel->width();
    const int labelH = m_pQualityLabel->height();
    const int w = std::clamp(int(float(labelW) * size), std::min(5, labelW), labelW);
    const int h = std::clamp(int(float(labelH) * size), std::min(5, labelH), labelH);
    paintInto(m_pQualityLabel, w, h,
              [&](unsigned int *pixels) { MP_UI_argb_paintSuperquadricKernel(pixels, w, h, w, exponent); });
    anythingChanged();
}

void HDROptionsWindow::optimizeChanged()
{
    const float exponent = (1.0f - m_pOptimizeSlider->GetValueF()) * 3.75f + 0.25f;
    const int w = m_pOptimizeLabel->width();
    const int h = m_pOptimizeLabel->height();
    paintInto(m_pOptimizeLabel, w, h,
              [&](unsigned int *pixels) { MP_UI_argb_paintOptimizeLatitudeExponent(pixels, w, h, w, exponent); });
    anythingChanged();
}

void HDROptionsWindow::TM3dChanged()
{
    MP_UI_SetTM3dIterations(int(m_pTM3dRSlider->GetValueF() * 20.0f));
    anythingChanged();
}

void HDROptionsWindow::CompressionLevelChanged()
{
    MP_UI_SetCompressionLevel(int(m_pCompressionSlider->GetValueF() * 5.0f));
    anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged()
{
    MP_UI_SetSaveTimeLineMode(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
}

void HDROptionsWindow::sampleRateClicked()
{
    const int clicked = senderIndex(sender(), m_pSampleRateButtons, -1);
    if (clicked >= 0) {
        for (int i = 0; i < kSampleRateCount; ++i)
            m_pSampleRateButtons[i]->setChecked(i == clicked);
        if (clicked == 4)
            GUI::Warning(this, QString(), tr("Achtung: Abtastdichte Stufe 5"));
        else if (clicked == 5)
            GUI::Warning(this, QString(), tr("Achtung: Abtastdichte Stufe 6"));
    }
    anythingChanged();
}

void HDROptionsWindow::previewSizeClicked()
{
    // The two exclude each other but may both be off.
    if (sender() == m_pPreviewOneToOneButton && m_pPreviewOneToOneButton->isChecked())
        m_pPreviewFastButton->setChecked(false);
    else if (sender() == m_pPreviewFastButton && m_pPreviewFastButton->isChecked())
        m_pPreviewOneToOneButton->setChecked(false);
    m_pPreviewSizeSpinBox->setEnabled(!m_pPreviewOneToOneButton->isChecked() && !m_pPreviewFastButton->isChecked());
    anythingChanged();
}

// --- for the rest of the program -------------------------------------------

QString HDROptionsWindow::GetPath(EPaths path) const
{
    if (path < 0 || path >= kPathCount)
        return QDir::currentPath();
    const QString text = m_pPathLineEdits[path]->text();
    return QDir(text).exists() ? text : QDir::currentPath();
}

QString HDROptionsWindow::GetExternal(EExternals slot) const
{
    if (slot < 0 || slot >= kExternalCount)
        return QString();
    return m_pExternalLineEdits[slot]->text();
}

void HDROptionsWindow::SetExternalCheckboxByIndex(unsigned int slot)
{
    if (slot < unsigned(kExternalCount))
        SetExternalIndex(slot);
}

void HDROptionsWindow::SetLuminanceRGBSliderValues(float r, float g, float b)
{
    m_pLuminanceRSlider->SetValueF(r);
    m_pLuminanceGSlider->SetValueF(g);
    m_pLuminanceBSlider->SetValueF(b);
    SetLuminanceRGBBySliderValues();
}

bool HDROptionsWindow::IsAutoDenoiseChecked() const
{
    return m_pAutoDenoiseCheckBox && m_pAutoDenoiseCheckBox->isChecked();
}

bool HDROptionsWindow::IsResetGrainEngineChecked() const
{
    return m_pResetGrainEngineCheckBox && m_pResetGrainEngineCheckBox->isChecked();
}

bool HDROptionsWindow::IsAutoInfoBoxChecked() const
{
    return m_pAutoInfoBoxCheckBox && m_pAutoInfoBoxCheckBox->isChecked();
}

void HDROptionsWindow::SetLuminanceRGBBySliderValues()
{
    MP_UI_SetLuminanzConvRGB(m_pLuminanceRSlider->GetValueF(), m_pLuminanceGSlider->GetValueF(),
                             m_pLuminanceBSlider->GetValueF());
}

int HDROptionsWindow::ProgressBarSetting() const { return m_pProgressBarComboBox->currentIndex(); }

bool HDROptionsWindow::IsDisplayGammaChecked() const { return m_pGammaViewCheckBox->isChecked(); }

bool HDROptionsWindow::AskSafetyQuestions() const { return m_pAutoSafeBoxCheckBox->isChecked(); }
