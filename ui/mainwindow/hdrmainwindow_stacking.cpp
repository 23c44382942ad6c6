// The stacking command: asks what to stack and how, runs the frame
// processing inside one progress scope, and offers to save the stacked
// picture and open it as a new document.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "MP_calibration.h"
#include "core/hdrprogresswindow.h"
#include "document/loaddevelopment.h"
#include "ui/mainwindow/imagestacking.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/savefilename.h"
#include "ui/widgets/typedfilenames.h"
#include "ui/widgets/widgethost.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <iostream>

namespace {

QString TrSeries(const char *text) { return QCoreApplication::translate("CExposureSeries", text); }

const char kQuestionSheet[] =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:150px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
    "0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px solid "
    "#STYLE_MAINCOLOR+3; }";

// Search radius and accuracy of the RAW development options: below 0.5
// mapped to v * 0.6 + 0.2.
float AlignFraction(float v) { return v < 0.5f ? v * 0.6f + 0.2f : v; }

} // namespace

int HDRMainWindow::AskStackingChoice(const QString &text, const QString &informative,
                                     const QList<std::pair<QString, int>> &choices)
{
    if (m_fnStackingChoice)
        return m_fnStackingChoice(text, informative, choices);
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    box.setInformativeText(informative);
    box.setStyleSheet(ReplaceStyleSheetCodes(QString::fromLatin1(kQuestionSheet), 2147483647));
    QList<std::pair<QAbstractButton *, int>> buttons;
    for (const auto &[label, value] : choices)
        buttons << std::pair<QAbstractButton *, int>(box.addButton(label, QMessageBox::ActionRole), value);
    box.addButton(TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen")), QMessageBox::RejectRole);
    box.exec();
    for (const auto &[button, value] : buttons)
        if (box.clickedButton() == button)
            return value;
    return -1;
}

void HDRMainWindow::loadAndStackImages()
{
    if (m_strPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    if (m_pExposureSeries && !newProject())
        return;
    CalcLoadAndStackImages();
}

void HDRMainWindow::CalcLoadAndStackImages()
{
    const int kind = AskStackingChoice(TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Bildsequenz stapeln")),
                                       TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Welche Art von Bildern wollen Sie stapeln?")),
                                       {{TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Darkframes")), eSTACK_DARK},
                                        {TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Flatframes")), eSTACK_FLAT},
                                        {TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Lightframes")), eSTACK_LIGHT},
                                        {TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Lightframes+ Dark/Flat")), eSTACK_LIGHT_DARK_FLAT}});
    if (kind < eSTACK_DARK)
        return;
    int alignment = 0;
    if (kind == eSTACK_LIGHT || kind == eSTACK_LIGHT_DARK_FLAT) {
        alignment = AskStackingChoice(TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Bildausrichtungs-Modus")),
                                      TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Welchen Ausrichtungs-Typ möchten Sie verwenden?")),
                                      {{TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Drehung")), 1}, {TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Verschiebung")), 2}});
        if (alignment < 1)
            return;
    }
    const SLoadDevelopmentOptions development = GetLoadDevelopmentOptions();

    const char *titles[] = {QT_TR_NOOP("DARKframes auswählen"), QT_TR_NOOP("FLATframes auswählen"),
                            QT_TR_NOOP("LIGHTframes auswählen"), QT_TR_NOOP("LIGHTframes auswählen")};
    const QString start = DialogStartFolder(HDROptionsWindow::PATH_SINGLE);
    // A frame that is not there is named, and nothing is stacked before the
    // person has chosen again (or cancelled).
    QStringList files;
    for (;;) {
        files = GetWidgetHost()->GetOpenFileNames(this, tr(titles[kind - 1]), start, m_strOpenFileFilter);
        if (files.isEmpty())
            return;
        const QStringList missing = MissingFiles(files);
        if (missing.isEmpty())
            break;
        ShowFilesNotFound(this, tr(titles[kind - 1]), missing);
    }
    RememberDialogFolder(HDROptionsWindow::PATH_SERIES, files.first());

    CImageStacking run;
    run.m_iKind = kind;
    run.m_iAlignment = alignment;
    // The noise panel's dark- and flat-frame sliders: now for the master flat,
    // again for every light frame.
    run.m_fnReadFrameControls = [this](SStackingControls &controls) {
        if (HasDock())
            controls.TakeFrameSliders(GetFrameSettings());
    };
    run.m_fnReadFrameControls(run.m_Controls);
    if (kind == eSTACK_LIGHT_DARK_FLAT) {
        run.m_MasterDark = LoadStackingMaster(
            GetWidgetHost()->GetOpenFileName(this, tr("DARKframe auswählen"), start, m_strOpenFileFilter));
        run.m_MasterFlat = LoadStackingMaster(
            GetWidgetHost()->GetOpenFileName(this, tr("FLATframe auswählen"), start, m_strOpenFileFilter));
        if (run.m_MasterDark && run.m_MasterFlat && run.m_MasterDark.iWidth == run.m_MasterFlat.iWidth
            && run.m_MasterDark.iHeight == run.m_MasterFlat.iHeight)
            MP_UI_CalibrateDarkFrame(run.m_Controls.DarkIterations(), run.m_MasterFlat.pBuffer.get(),
                                     run.m_MasterDark.pBuffer.get(), run.m_MasterFlat.iWidth,
                                     run.m_MasterFlat.iHeight, run.m_Controls.DarkMethod(),
                                     run.m_Controls.DarkThreshold());
    }
    if (files.size() > 2) {
        run.m_iMethod = AskStackingChoice(TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Störungen entfernen")),
                                          TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Welches Verfahren zur Störungs-Entfernung wollen Sie verwenden?")),
                                          {{TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Keins")), 0},
                                           {TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Sigma-Clipping")), 2},
                                           {TrSeries(QT_TRANSLATE_NOOP("CExposureSeries", "Nicht lineare Anpassung")), 3}});
        if (run.m_iMethod < 0)
            return;
    }
    files.sort();
    run.m_listFiles = files;
    run.m_Controls.fAlignRadius = AlignFraction(development.fAlignRadius);
    run.m_Controls.fAlignAccuracy = AlignFraction(development.fAlignAccuracy);
    run.m_Controls.iAlignQuality = development.iAlignQuality;
    run.m_Controls.iInterpolation = development.iAlignInterpolation;
    run.m_strTitle = QCoreApplication::translate("ProgressWindowTitle", "Bildsequenz Stapeln");

    bool made = false;
    {
        HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
        HDRProgressThread::OpenCategory(1, false);
        HDRProgressThread::SetTitle(run.m_strTitle);
        HDRProgressThread::AddMessage(1, 0.0f);
        made = run.Run();
    }
    if (!made)
        return;
    std::unique_ptr<unsigned short[]> result = run.TakeResult();

    const QString filters = QStringLiteral("TIF 8-Bit (*.tif)") + QStringLiteral(";;Jpeg 8-Bit (*.jpg)")
                            + QStringLiteral(";;TIFF 16-Bit (*.tiff)") + QStringLiteral(";;PNG 16-Bit (*.png)");
    QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
    const QString folder = DialogStartFolder(HDROptionsWindow::PATH_RESULTS);
    std::cout << folder.toStdString() << std::endl;
    const char *suffixes[] = {QT_TR_NOOP("Masterdark"), QT_TR_NOOP("Masterflat"), QT_TR_NOOP("Masterlight"), ""};
    const QString proposed = CImageStacking::ProposedName(run.m_strFirstPath, run.m_iConverted, kind, tr("MyImage"),
                                                          tr(suffixes[kind - 1]));
    const QString name = GetSaveFileNameWithEnding(this, tr("gestapeltes Bild speichern"),
                                                          folder + QLatin1Char('/') + proposed, filters, &selected);
    if (name.isEmpty())
        return;
    RememberDialogFolder(HDROptionsWindow::PATH_RESULTS, name);
    // The load question follows only a picture that was written.
    if (!SaveImageFile(name, result.get(), 100, false, run.m_iWidth, run.m_iHeight, run.m_strFirstPath, nullptr))
        return;
    HDRMessageBox box(this, QMessageBox::Question, tr("Gestapeltes Bild einladen"),
                      tr("Wollen Sie das gestapelte Ergebnisbild einladen?"), tr("Ja"), tr("Nein"));
    box.SetYesIsStandardButton();
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    GetWidgetHost()->ExecMessageBox(box);
    if (box.YesClicked())
        loadImage(name, true);
}
