// The commands of the main window: every action with its text, theme icon,
// first state and slot, the maker's logo button and the send-to menu. Menus,
// tool bars and shortcuts place them elsewhere.
#include "ui/mainwindow/hdrmainwindow.h"

#include "ui/settings/optionswindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QPushButton>

#include <iostream>

namespace {

// A plain enumeration: the text extractor misreads a based one as a class.
enum EState {
    eDefault = 0,
    eDisabled = 1,
    eCheckable = 2,
    eChecked = 4,
};

} // namespace

void HDRMainWindow::createActions()
{
    // Each action: icon, text, the window as parent; then checkable, checked,
    // enabled in that order; the connection last (a checked action's slot
    // does not run at creation).
    auto make = [this](QAction *&member, const char *icon, const QString &text, unsigned state) {
        member = new QAction(QIcon::fromTheme(QLatin1String(icon), QIcon()), text, this);
        if (state & eCheckable)
            member->setCheckable(true);
        if (state & eChecked)
            member->setChecked(true);
        if (state & eDisabled)
            member->setEnabled(false);
        return member;
    };
    auto slot = [this](QAction *action, void (HDRMainWindow::*method)()) {
        connect(action, &QAction::triggered, this, method);
    };

    m_pKorvaneLogoButton = new QPushButton(QIcon::fromTheme(QStringLiteral("Korvane"), QIcon()), QString(), this);
    m_pKorvaneLogoButton->setFixedSize(68, 38);
    m_pKorvaneLogoButton->setVisible(false); // the tool bar shows it while no document is open
    connect(m_pKorvaneLogoButton, &QPushButton::clicked, this, &HDRMainWindow::korvaneLogo);

    // 1 - 14
    connect(make(m_pNewProjectAct, "newProject", tr("Startseite"), eDefault), &QAction::triggered, this,
            [this] { newProjectFromAction(); });
    connect(make(m_pOpenProjectAct, "openProject", tr("Projekt öffnen..."), eDefault), &QAction::triggered, this,
            [this] { openProjectFromAction(); });
    for (auto [member, icon] : {std::pair<QAction **, const char *>{&m_pExample1Act, "Example1"},
                                {&m_pExample2Act, "Example2"},
                                {&m_pExample3Act, "Example3"}})
        slot(make(*member, icon, tr("Beispiel laden"), eDefault), &HDRMainWindow::exampleProject);
    slot(make(m_pSaveProjectAct, "saveProject", tr("Projekt speichern"), eDisabled), &HDRMainWindow::saveProject);
    slot(make(m_pSaveProjectAsAct, "saveProjectAs", tr("Projekt speichern unter..."), eDisabled),
         &HDRMainWindow::saveProjectAs);
    connect(make(m_pLoadImageAct, "loadImage", tr("Tavinor Einzelbild laden..."), eDefault), &QAction::triggered,
            this, [this] { loadImageFromAction(); });
    slot(make(m_pLoadAndStackImagesAct, "NoiseStacking", tr("Bildsequenz stapeln..."), eDefault),
         &HDRMainWindow::loadAndStackImages);
    slot(make(m_pExposureSeriesBrowseAct, "batchbrowser", tr("Bilddaten-Browser..."), eDefault),
         &HDRMainWindow::exposureSeriesBrowse);
    slot(make(m_pHistoryShowAct, "History", tr("History anzeigen..."), eDefault), &HDRMainWindow::historyShow);
    connect(make(m_pSaveResultImageAct, "saveResultImage", tr("Ergebnisbild speichern..."), eDisabled),
            &QAction::triggered, this, [this] { saveResultImage(); });
    slot(make(m_pPrintResultAct, "ErgebnisbildDrucken", tr("Ergebnisbild drucken..."), eDisabled),
         &HDRMainWindow::printResultImage);
    slot(make(m_pSendToFamilyAct, "sendResultImageToOrbavine",
              QStringLiteral("<H3><p>")
                  + tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Orbavine'-Produktfamilie.")
                  + QStringLiteral("</p></H3><p></p>"),
              eDisabled),
         &HDRMainWindow::sendResultImageToOrbavine);
    m_pSendToFamilyAct->setVisible(true);
    createSelectedOrbavineComboBox();

    // 15 and the send-to menu with the external editors' names as the
    // settings dialog holds them now.
    slot(make(m_pSendResultImageToAct, "sendResultImageTo_menu", tr("Ergebnisbild extern öffnen"), eDisabled),
         &HDRMainWindow::sendResultImageTo);
    m_pSendResultImageToAct->setVisible(true);
    m_pSendToMenu = new QMenu;
    QMenu *menu = m_pSendToMenu;
    connect(this, &QObject::destroyed, [menu] { delete menu; });
    void (HDRMainWindow::*const sendTo[4])() = {&HDRMainWindow::sendResultImageToNo1,
                                                 &HDRMainWindow::sendResultImageToNo2,
                                                 &HDRMainWindow::sendResultImageToNo3,
                                                 &HDRMainWindow::sendResultImageToNo4};
    static const char *const kEditors[4] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter CS6"),
                                            QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter LR4"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter ELE11")};
    for (int i = 0; i < 4; ++i) {
        QString name = m_pOptionsWindow && i < HDROptionsWindow::kExternalCount
                           ? m_pOptionsWindow->m_strExternalNames[i]
                           : QString();
        if (name.isEmpty())
            name = QCoreApplication::translate("HDROptionsWindow", kEditors[i]);
        auto *entry = new QAction(QIcon::fromTheme(QStringLiteral("sendResultImageTo_menu"), QIcon()), name,
                                  m_pSendToMenu);
        m_pSendToMenu->addAction(entry);
        slot(entry, sendTo[i]);
    }
    SetStylesheetSendResultImageToMenu();
    m_pSendResultImageToAct->setMenu(m_pSendToMenu);

    // 16 - 54
    connect(make(m_pCreateExposureSeriesAct, "BelichtungsreiheErzeugen", tr("Belichtungsreihe erzeugen..."),
                 eDisabled),
            &QAction::triggered, this, [this] { createExposureSeries(); });
    slot(make(m_pSetUndoAct, "UndoSpeichern", tr("Undopunkt setzen"), eDisabled), &HDRMainWindow::setUndo);
    slot(make(m_pGetUndoAct, "UndoLaden", tr("Undopunkt holen"), eDisabled), &HDRMainWindow::getUndo);
    slot(make(m_pTimelineWindowAct, "Timeline", tr("Timeline"), eCheckable | eDisabled),
         &HDRMainWindow::OnTimelineWindowAct);
    slot(make(m_pCompareWindowAct, "CompareWindow", tr("Compare Window"), eCheckable),
         &HDRMainWindow::OnCompareWindowAct);
    slot(make(m_pExitAct, "ProgramQuit", tr("Beenden"), eDefault), &HDRMainWindow::exit);
    slot(make(m_pRawModuleAct, "RAWadjust", tr("Raw Adjust Window"), eDisabled), &HDRMainWindow::rawModule);
    slot(make(m_pPostProcessingAct, "postProcessing", tr("Tonemapping/Post-Processing"), eCheckable | eDisabled),
         &HDRMainWindow::postProcessing);
    slot(make(m_pRawDevelopmentAct, "rawdevelopment", tr("RAW-Entwicklung tavin..."), eDefault),
         &HDRMainWindow::rawDevelopmentActionClicked);
    slot(make(m_pRestoreDefaultWindowStateAct, "ResetWindowPositions", tr("Fenster zurücksetzen"), eDefault),
         &HDRMainWindow::resetWindowState);
    slot(make(m_pPropertiesAct, "properties", tr("Einstellungen..."), eDefault), &HDRMainWindow::properties);
    slot(make(m_pResetInterfaceSettingsAct, "GlobalReset_Interface", tr("Interface"), eDefault),
         &HDRMainWindow::resetInterfaceSettings);
    slot(make(m_pBatchProcessingAct, "batch", tr("Stapelverarbeitung..."), eDefault), &HDRMainWindow::batchProcessing);
    slot(make(m_pHomepageAct, "Web", tr("Tavinor Homepage"), eDefault), &HDRMainWindow::homepage);
    slot(make(m_pBenchmarkAct, "Benchmark", tr("Benchmark"), eDefault), &HDRMainWindow::benchmark);
    slot(make(m_pUpdateCheckAct, "UpdateCheck", tr("Updateprüfung"), eDefault), &HDRMainWindow::updateCheckOnMenu);
    slot(make(m_pAboutAct, "About", tr("Über Tavinor..."), eDefault), &HDRMainWindow::about);
    slot(make(m_pShortcutAct, "ShortCutWindow", tr("Shortcut Window..."), eDefault), &HDRMainWindow::shortcut);
    slot(make(m_pRawFormatAct, "RawFormatWindow", tr("Rawformat Window..."), eDefault), &HDRMainWindow::rawformat);
    slot(make(m_pStatisticAct, "Statistic", tr("Statistik"), eDefault), &HDRMainWindow::statistic);
    slot(make(m_pInfoAct, "help", tr("Informationsfenster"), eCheckable | eDisabled), &HDRMainWindow::showInfoClicked);
    slot(make(m_pExifAct, "showExifInfo", tr("Exif"), eCheckable | eDisabled), &HDRMainWindow::showExifClicked);
    slot(make(m_pHistogramAct, "histogramm", tr("Histogramm"), eCheckable | eDisabled),
         &HDRMainWindow::showHistogramClicked);
    slot(make(m_pShowFullscreenAct, "HideInterface", tr("Interface ein/ausblenden"), eCheckable | eDisabled),
         &HDRMainWindow::showFullscreenClicked);
    slot(make(m_pHistogramMenuAct, "histogramm", tr("Histogramm"), eCheckable | eDisabled),
         &HDRMainWindow::showHistogramClicked);
    // The eight style actions and the three font sizes share one slot.
    const struct {
        QAction **member;
        const char *icon;
        QString text;
    } styles[] = {
        {&m_pStyleSheet1Act, "StyleSheet1", tr("StyleSheet 1")},
        {&m_pStyleSheet2Act, "StyleSheet2", tr("StyleSheet 2")},
        {&m_pStyleSheet3Act, "StyleSheet3", tr("StyleSheet 3")},
        {&m_pStyleSheet4Act, "StyleSheet4", tr("StyleSheet 4")},
        {&m_pStyleSheet5Act, "StyleSheet5", tr("StyleSheet 5")},
        {&m_pStyleSheet6Act, "StyleSheet6", tr("StyleSheet 6")},
        {&m_pStyleSheet7Act, "StyleSheet7", tr("StyleSheet 7")},
        {&m_pStyleSheetFreeAct, "StyleSheetFree", tr("StyleSheet free")},
        {&m_pFontSize1Act, "FontSize1", tr("Fontsize 1")},
        {&m_pFontSize2Act, "FontSize2", tr("Fontsize 2")},
        {&m_pFontSize3Act, "FontSize3", tr("Fontsize 3")},
    };
    for (const auto &style : styles)
        slot(make(*style.member, style.icon, style.text, eCheckable), &HDRMainWindow::styleSheetActClicked);
    make(m_pFrameColorAct, "FrameColor", QString(), eCheckable | eChecked | eDisabled);
    connect(m_pFrameColorAct, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);
    slot(make(m_pAddonImportAct, "AddonImport", tr("Addon importieren"), eDefault),
         &HDRMainWindow::importAddonClicked);
    slot(make(m_pAddonRemoveAct, "AddonRemove", tr("Addon entfernen"), eDefault), &HDRMainWindow::removeAddonClicked);
    slot(make(m_pAddonInfoAct, "AddonInfo", tr("Addon Informationen"), eDefault), &HDRMainWindow::infoAddonClicked);
}

void HDRMainWindow::OnCompareWindowAct()
{
    if (m_pCompareDock) {
        const bool visible = m_pCompareWindowAct && m_pCompareWindowAct->isChecked();
        m_pCompareDock->setVisible(visible);
        if (visible)
            ReportStatistic("m_iCompareWindowViewed", 1);
        UpdateCompareWindow();
    }
}

void HDRMainWindow::CommandNotBuilt(const char *name)
{
    std::cout << "command not built yet: " << name << std::endl;
}
