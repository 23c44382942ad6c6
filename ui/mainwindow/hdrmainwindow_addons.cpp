// The window's side of add-on packages: the start-up cleanup and table, and
// the add-on menu's import, information and removal with their boxes. The
// files themselves are handled by core/addonstore; a change takes effect at
// the next start, until then the window only lists what was imported and
// removed.
#include "ui/mainwindow/hdrmainwindow.h"

#include "core/addonstore.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/infodialog.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kBoxStyle = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");

QString Tr(const char *text) { return QCoreApplication::translate("HDRMainWindow", text); }

QString PackageFilter() { return QStringLiteral("Orbavine Addon (*") + QLatin1String(AddonStore::kPackageSuffix) + QLatin1Char(')'); }

void ToRecord(const AddonStore::SPackage &p, sAddon *a)
{
    *a = sAddon();
    a->strName = p.strName;
    a->bTextures2d = p.bTextures2d;
    a->bTextures3d = p.bTextures3d;
    a->bTexturesAn = p.bTexturesAn;
    a->bTexturesLi = p.bTexturesLi;
    a->bTexturesNat = p.bTexturesNat;
    a->bTexturesCd0 = p.bTexturesCd0;
    a->bTexturesCd2 = p.bTexturesCd2;
    a->strPpXml = p.strPpXml;
    a->strSettings = p.strSettings;
    a->strTextures = p.strTextures;
    a->strXml = p.strXml;
    a->strPresets = p.strPresets;
    a->iAddonVersion = p.iAddonVersion;
    a->iFamily = p.iFamily;
    a->iMajorVersion = p.iMajorVersion;
    a->iMinorVersion = p.iMinorVersion;
    a->iBuildVersion = p.iBuildVersion;
    a->iHash = p.iHash;
}

// What the information text needs of a slot.
AddonStore::SSlot ToSlot(const sAddon &a)
{
    AddonStore::SSlot slot;
    slot.package.strName = a.strName;
    slot.bValid = a.bValid;
    slot.iLoadState = a.iLoadState;
    return slot;
}

bool IsLoaded(const sAddon &a) { return a.bValid || a.iLoadState != 0; }

} // namespace

void HDRMainWindow::AddonCleanupFiles() { AddonStore::CleanupFiles(m_strUserFolder, std::cout); }

void HDRMainWindow::AddonLoadAllInformation()
{
    for (sAddon &slot : m_sAddon)
        slot = sAddon();
    const std::vector<AddonStore::SSlot> table = AddonStore::LoadAll(m_strUserFolder, std::cout);
    for (size_t i = 0; i < table.size() && i < size_t(kAddonSlots); ++i) {
        ToRecord(table[i].package, &m_sAddon[i]);
        m_sAddon[i].bValid = table[i].bValid;
        m_sAddon[i].iLoadState = table[i].iLoadState;
    }
}

void HDRMainWindow::AddonLoadToStructure(const QString &path, sAddon *addon)
{
    if (addon)
        ToRecord(AddonStore::ReadPackage(path), addon);
}

QString HDRMainWindow::AddonGetPresetPrefix(int index) const
{
    return unsigned(index) < unsigned(kAddonSlots) ? m_sAddon[index].strPresets : QString();
}

void HDRMainWindow::ShowOkBox(int icon, const QString &title, const QString &text)
{
    HDRMessageBox box(this, QMessageBox::Icon(icon), title, text, QString(), Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Ok")));
    box.setStyleSheet(kBoxStyle);
    ExecMessageBox(box);
}

void HDRMainWindow::importAddonClicked()
{
    QString start = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    if (m_pOptionsWindow && !m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS).isEmpty())
        start = m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_PRESETS);
    QString selected = PackageFilter();
    AddonImport(GetOpenFileName(this, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Addon importieren")), start, PackageFilter(), &selected));
}

void HDRMainWindow::AddonImport(QString path)
{
    if (path.isEmpty())
        return;
    ReportStatistic("m_iAddonImported", 1);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    AddonStore::SPackage package;
    switch (AddonStore::Import(m_strUserFolder, path, &package)) {
    case AddonStore::EImport::Incompatible:
        ShowOkBox(QMessageBox::Warning, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Warnung")),
                     Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Dieses Addon ist nicht kompatibel zu")) + QLatin1Char(' ') + AddonStore::ProductName());
        return;
    case AddonStore::EImport::TooNew:
        ShowOkBox(QMessageBox::Warning, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Warnung")),
                     Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Dieses Addon benötigt mindestens die Programmversion"))
                         + QStringLiteral(" V%1.%2.%3")
                               .arg(package.iMajorVersion)
                               .arg(package.iMinorVersion)
                               .arg(package.iBuildVersion)
                         + kCrLf + kCrLf + Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Ihre Programmversion ist")) + QStringLiteral(" V2.27.02713"));
        return;
    case AddonStore::EImport::Failed:
        ShowOkBox(QMessageBox::Warning, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Warnung")), Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Das Addon konnte nicht vollständig importiert werden.")));
        return;
    case AddonStore::EImport::Imported:
        break;
    }
    ShowOkBox(QMessageBox::Information, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Addon importiert")),
                 Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Das Addon wurde erfolgtreich importiert.")) + kCrLf + kCrLf + kCrLf + Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "NEUSTART erforderlich:"))
                     + kCrLf + kCrLf
                     + Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.")));
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    m_listAddonMenuImport.removeAll(name);
    m_listAddonMenuImport << name;
}

void HDRMainWindow::infoAddonClicked()
{
    std::vector<AddonStore::SSlot> table;
    for (const sAddon &slot : m_sAddon)
        table.push_back(ToSlot(slot));
    ShowOkBox(QMessageBox::Information, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Addon Information")),
                 AddonStore::InformationText(table, m_listAddonMenuImport, m_listAddonMenuRemove));
}

void HDRMainWindow::removeAddonClicked()
{
    const QString addons = AddonStore::AddonsFolder(m_strUserFolder);
    bool loaded = false;
    for (const sAddon &slot : m_sAddon)
        loaded = loaded || IsLoaded(slot);
    QDir folder(addons);
    folder.setNameFilters({QStringLiteral("*") + QLatin1String(AddonStore::kPackageSuffix)});
    folder.setFilter(QDir::Files);
    if (!loaded || folder.entryList().isEmpty()) {
        ShowOkBox(QMessageBox::Warning, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Warnung")), Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Es konnten keine importierten Addons gefunden werden.")));
        return;
    }
    QString selected = PackageFilter();
    QString chosen = GetOpenFileName(this, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Addon entfernen")), addons, PackageFilter(), &selected);
    if (chosen.isEmpty())
        return;
    ReportStatistic("m_iAddonDeleted", 1);
    chosen.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = chosen.mid(chosen.lastIndexOf(QLatin1Char('/')) + 1);
    {
        HDRMessageBox box(this, QMessageBox::Question, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Addon entfernen")),
                          name + kCrLf + kCrLf + Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Wollen Sie das Addon wirklich entfernen?")), Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Ja")), Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Nein")));
        box.setStyleSheet(kBoxStyle);
        ExecMessageBox(box);
        if (!box.YesClicked())
            return;
    }
    AddonStore::Remove(m_strUserFolder, name, std::cout);
    ShowOkBox(QMessageBox::Information, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Addon entfernt")),
                 Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Das Addon wurde erfolgtreich entfernt.")) + kCrLf + kCrLf + kCrLf + Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "NEUSTART erforderlich:"))
                     + kCrLf + kCrLf + Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.")));
    m_listAddonMenuRemove.removeAll(name);
    m_listAddonMenuRemove << name;
}
