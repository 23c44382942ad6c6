// options.ini and stylecode.ini of the per-user folder. The settings dialog
// reads options.ini into its controls; what it then writes must read back
// to the same file. The colour scheme's readers answer only known values,
// which then colour the application's style sheet. The input holds
// options.ini, then stylecode.ini.
#include "fuzzsupport.h"

#include "core/stylesheetcodes.h"
#include "ui/mainwindow/hdrmainwindow.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>

namespace {

HDROptionsWindow *g_window = nullptr;
QString g_styleSheet;

bool IndexFits(const QComboBox *combo) { return combo->currentIndex() >= 0 && combo->currentIndex() < combo->count(); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::Start();
    g_window = new HDROptionsWindow;
    QFile css(QStringLiteral(":/styles/style_flat.css"));
    if (css.open(QIODevice::ReadOnly))
        g_styleSheet = QString::fromUtf8(css.readAll());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<QByteArray> parts = FuzzSupport::Parts(data, size, 2);
    FuzzSupport::ClearUserFolder();
    const QString user = FuzzSupport::UserFolder();
    FuzzSupport::Write(HDROptionsWindow::SettingsPath(), parts[0]);
    if (parts.size() > 1)
        FuzzSupport::Write(user + QStringLiteral("stylecode.ini"), parts[1]);

    HDROptionsWindow &w = *g_window;
    w.defaultClickedSelective(true, true, true, true, true);
    w.FromSettings();
    for (const QComboBox *combo : std::initializer_list<const QComboBox *>{
             w.m_pExportFormatComboBox, w.m_pUndoMaxAmount, w.m_pProgressBarComboBox, w.m_pFFtifCompressionComboBox,
             w.m_pFFpngCompressionComboBox, w.m_pAutoFirstImageComboBox})
        FUZZ_CHECK(IndexFits(combo));
    for (int k = 0; k < HDROptionsWindow::kExternalCount; ++k)
        FUZZ_CHECK(HDROptionsWindow::IsValidExternalEditor(w.GetExternal(HDROptionsWindow::EExternals(k))));
    const float quality = w.m_pFFjpgQualitySlider->GetValueF();
    FUZZ_CHECK(quality >= 0.0f && quality <= 1.0f);

    // Written, read and written again: the same file.
    w.applyClicked();
    const QByteArray first = FuzzSupport::Read(HDROptionsWindow::SettingsPath());
    FUZZ_CHECK(!first.isEmpty());
    w.defaultClickedSelective(true, true, true, true, true);
    w.FromSettings();
    w.applyClicked();
    FUZZ_CHECK(FuzzSupport::Read(HDROptionsWindow::SettingsPath()) == first);

    const int code = HDRMainWindow::StyleCodeFromFolderSettings();
    const int color = HDRMainWindow::StyleColorFromFolderSettings();
    const bool border = HDRMainWindow::StyleBorderFromFolderSettings();
    const int fontSize = HDRMainWindow::StyleFontSizeFromFolderSettings();
    FUZZ_CHECK((code >= 0 && code <= 6) || code == 99);
    FUZZ_CHECK(color >= 0 && color <= 0xFFFFFF);
    FUZZ_CHECK(fontSize >= 0 && fontSize <= 2);
    const StyleSheetCodes::SScheme scheme = StyleSheetCodes::SchemeOf(code, color, border);
    const QString sheet = StyleSheetCodes::ReplaceFontSizes(
        StyleSheetCodes::ReplaceFromColor(g_styleSheet, scheme.r, scheme.g, scheme.b, scheme.border,
                                          StyleSheetCodes::eALL),
        fontSize);
    FUZZ_CHECK(!sheet.contains(QLatin1String("#STYLE_")));
    return 0;
}
