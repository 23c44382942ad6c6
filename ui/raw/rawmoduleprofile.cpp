#include "ui/raw/rawmoduleprofile.h"

#include "core/textmarkers.h"
#include "document/exposureseries.h"
#include "platform/paths.h"
#include "ui/raw/rawmodule.h"
#include "ui/raw/rawmodulepanel.h"
#include "ui/widgets/dialogbase.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/widgetlog.h"
#include "core/settingsfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

bool IsProfileFileName(const QString &name)
{
    return name.endsWith(QLatin1String(CRawModuleProfileControls::pcPROFILE_EXTENSION), Qt::CaseInsensitive);
}

// The first free name "<file>.invalid", "<file>.invalid2", ... in the folder.
QString FreeInvalidName(const QString &folder, const QString &fileName)
{
    const QString base = fileName + QStringLiteral(".invalid");
    QString candidate = base;
    for (int n = 2; QFileInfo::exists(folder + candidate) || QFileInfo(folder + candidate).isSymLink(); ++n)
        candidate = base + QString::number(n);
    return candidate;
}

} // namespace

// --- one profile -------------------------------------------------------------------

void CRawModuleProfile::Clr()
{
    m_strFileName = QLatin1String(Helper::pcEMPTY);
    m_ProfileData.Clr();
}

bool CRawModuleProfile::IsSet() const { return m_strFileName != QLatin1String(Helper::pcEMPTY); }

QString CRawModuleProfile::GetDirName()
{
    return Platform::familyFolder() + QLatin1Char('/') + QLatin1String(pcPROFILE_DIR_NAME) + QLatin1Char('/');
}

bool CRawModuleProfile::Store() const
{
    if (m_strFileName.isEmpty() || !IsSet())
        return true;
    const QString folder = GetDirName();
    const QString target = folder + m_strFileName;
    if (!QDir().mkpath(folder))
        return false;

    // The new file starts as a copy of the old one, so keys this block does
    // not write (values inactive for the current image) keep their content.
    QTemporaryFile temporary(target + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return false;
    QFile old(target);
    const QFileInfo oldInfo(target);
    if (oldInfo.isFile() && !oldInfo.isSymLink() && oldInfo.size() <= iMAX_FILE_SIZE && old.open(QIODevice::ReadOnly)) {
        const QByteArray content = old.readAll();
        if (temporary.write(content) != content.size())
            return false;
    }
    if (!temporary.flush())
        return false;
    const QString temporaryPath = temporary.fileName();
    temporary.close();
    {
        QSettings settings(temporaryPath, QSettings::IniFormat);
        m_ProfileData.Store(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError || !SettingsFileWhole(settings, temporaryPath))
            return false;
    }
    // rename() replaces the target in one step; the temporary file is removed
    // by its object when anything went wrong.
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    temporary.setAutoRemove(false);
    return true;
}

// --- the profile row -----------------------------------------------------------------

CRawModuleProfileControls::CRawModuleProfileControls(QWidget *parent) : GUI::CSectionFrame(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pLayout = new QVBoxLayout(this);
    GUI::AdjustLayout(m_pLayout);
    auto *row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    m_pLayout->addLayout(row);

    auto makeButton = [this](const char *icon, const char *toolTip) {
        auto *button = new QPushButton(this);
        button->setFixedSize(26, 26);
        button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        button->setToolTip(RawModuleToolTip(tr(toolTip)));
        return button;
    };
    m_pProfileCountLabel = new QLabel(this);
    m_pResetButton = makeButton("Reset", QT_TRANSLATE_NOOP("CRawModuleProfileControls", "tooltip Raw Adjust Window Reset To Profile"));
    m_pProfileComboBox = new GUI::CComboBox(this);
    m_pProfileComboBox->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window List Of Profiles")));
    m_pProfileComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pProfileComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pProfileComboBox->setMaxVisibleItems(30);
    m_pSaveButton = makeButton("Save", QT_TRANSLATE_NOOP("CRawModuleProfileControls", "tooltip Raw Adjust Window Save Profile"));
    m_pAutoProfileButton = makeButton("AutoProfile", QT_TRANSLATE_NOOP("CRawModuleProfileControls", "tooltip Raw Adjust Window Set Auto Profile"));

    row->addStretch();
    row->addWidget(m_pProfileCountLabel);
    row->addSpacing(GUI::AdjustWidth(13));
    row->addWidget(m_pResetButton);
    row->addWidget(m_pProfileComboBox);
    row->addWidget(m_pSaveButton);
    row->addSpacing(GUI::AdjustWidth(52));
    row->addWidget(m_pAutoProfileButton);
    row->addStretch();

    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);
    connect(m_pProfileComboBox, &QComboBox::currentIndexChanged, this, &CRawModuleProfileControls::OnProfileSelected);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
    connect(m_pAutoProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
}

const SRawModuleData &CRawModuleProfileControls::Defaults() const
{
    static const SRawModuleData empty;
    return g_pRawModule && g_pRawModule->pControls ? g_pRawModule->pControls->m_DefaultData : empty;
}

void CRawModuleProfileControls::Init()
{
    m_CurrentProfile.Clr();
    m_iAutoProfileIdx = -1;
    const QString camera = g_pExposureSeries ? g_pExposureSeries->GetProfileName(true) : QStringLiteral("Unknown");
    m_vProfiles.clear();

    const QString folder = CRawModuleProfile::GetDirName();
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
    QSet<QString> invalidFiles;
    for (const QFileInfo &info : entries) {
        const QString fileName = info.fileName();
        if (!IsProfileFileName(fileName) || info.isSymLink() || !info.isFile())
            continue;
        CRawModuleProfile profile;
        profile.m_strFileName = fileName;
        bool valid = false;
        if (info.size() > CRawModuleProfile::iMAX_FILE_SIZE) {
            GUI::LogLine(QStringLiteral("Profile file too large: ") + fileName);
        } else {
            QSettings settings(folder + fileName, QSettings::IniFormat);
            profile.m_ProfileData.Restore(settings, Defaults());
            valid = settings.status() == QSettings::NoError && profile.m_ProfileData.IsValid(HashFilename(fileName));
        }
        if (valid) {
            m_vProfiles.append(profile);
        } else {
            GUI::LogLine(QStringLiteral("Profile isn't valid: ") + fileName);
            invalidFiles.insert(fileName);
        }
    }

    if (FindProfile(camera) == -1) {
        CRawModuleProfile own;
        own.m_strFileName = camera + QLatin1String(pcPROFILE_EXTENSION);
        own.m_ProfileData = Defaults();
        own.m_ProfileData.strName = camera;
        own.m_ProfileData.strHash = HashFilename(own.m_strFileName);
        bool writable = true;
        if (invalidFiles.contains(own.m_strFileName)) {
            // Keep what the user may still need; it is never listed again.
            const QString aside = FreeInvalidName(folder, own.m_strFileName);
            writable = QFile::rename(folder + own.m_strFileName, folder + aside);
            GUI::LogLine(writable ? QStringLiteral("CRawModuleProfileControls::Init() -> Invalid profile kept as: ") + aside
                                  : QStringLiteral("CRawModuleProfileControls::Init() -> Invalid profile left in place: ") +
                                        own.m_strFileName);
        }
        if (!writable || !own.Store())
            GUI::LogLine(QStringLiteral("CRawModuleProfileControls::Init() -> Profile not written: ") + own.m_strFileName);
        m_vProfiles.append(own);
    }

    m_pProfileCountLabel->setText(tr("Profile (%1):").arg(m_vProfiles.size()));
    QStringList names;
    for (const CRawModuleProfile &p : m_vProfiles)
        names.append(p.m_ProfileData.strName);
    std::sort(names.begin(), names.end()); // by UTF-16 code unit, case-sensitive

    const bool blocked = m_pProfileComboBox->blockSignals(true);
    m_pProfileComboBox->clear();
    for (const QString &name : names) {
        const int idx = FindProfile(name);
        if (idx < 0)
            continue;
        m_pProfileComboBox->addItem(QIcon(), name, idx);
        if (name == camera)
            m_iAutoProfileIdx = m_pProfileComboBox->count() - 1;
    }
    m_pProfileComboBox->setCurrentIndex(-1);
    m_pProfileComboBox->blockSignals(blocked);
}

void CRawModuleProfileControls::UpdateControls()
{
    const int current = m_pProfileComboBox->currentIndex();
    const int count = m_pProfileComboBox->count();
    const bool valid = current >= 0 && current < count;
    const bool changed =
        valid && g_pRawModule && !g_pRawModule->data.AreSettingsEqual(m_CurrentProfile.m_ProfileData);
    m_pResetButton->setEnabled(changed);
    m_pSaveButton->setEnabled(changed);
    m_pAutoProfileButton->setEnabled(valid && m_iAutoProfileIdx >= 0 && m_iAutoProfileIdx < count &&
                                     current != m_iAutoProfileIdx);
}

int CRawModuleProfileControls::FindProfile(const QString &name) const
{
    for (int i = 0; i < m_vProfiles.size(); ++i)
        if (m_vProfiles[i].m_ProfileData.strName == name)
            return i;
    return -1;
}

QString CRawModuleProfileControls::HashFilename(const QString &fileName) const
{
    const QByteArray text = (fileName + QLatin1String(pcFILENAME_SALT)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

bool CRawModuleProfileControls::SaveProfile()
{
    if (!g_pRawModule)
        return false;
    CRawModuleProfile updated = m_CurrentProfile;
    updated.m_ProfileData = g_pRawModule->data;
    if (!updated.Store()) {
        GUI::Warning(this, tr("Profil speichern"),
                     tr("Das Profil konnte nicht gespeichert werden. Die bisherige Profildatei bleibt unverändert:\n%1")
                         .arg(CRawModuleProfile::GetDirName() + updated.m_strFileName));
        return false;
    }
    m_CurrentProfile = updated;
    const int idx = FindProfile(m_CurrentProfile.m_ProfileData.strName);
    if (idx >= 0)
        m_vProfiles[idx] = m_CurrentProfile;
    return true;
}

void CRawModuleProfileControls::SaveProfileQuestion()
{
    if (!m_CurrentProfile.IsSet() || !g_pRawModule ||
        g_pRawModule->data.AreSettingsEqual(m_CurrentProfile.m_ProfileData))
        return;
    if (GUI::SecurityQuery(this, tr("Profil speichern"), tr("Soll das Profil gespeichert werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        SaveProfile();
}

void CRawModuleProfileControls::OnSetAutoProfile()
{
    if (m_iAutoProfileIdx >= 0 && m_iAutoProfileIdx < m_pProfileComboBox->count())
        m_pProfileComboBox->setCurrentIndex(m_iAutoProfileIdx);
}

void CRawModuleProfileControls::OnProfileSelected(int iCBIdx)
{
    m_CurrentProfile.Clr();
    m_CurrentProfile.m_ProfileData = Defaults();
    if (iCBIdx >= 0 && iCBIdx < m_pProfileComboBox->count()) {
        bool ok = false;
        const int idx = m_pProfileComboBox->itemData(iCBIdx).toInt(&ok);
        if (ok && idx >= 0 && idx < m_vProfiles.size())
            m_CurrentProfile = m_vProfiles[idx];
    }
    emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnResetToProfile()
{
    if (GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                           tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSaveProfile()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen speichern"), tr("Sollen die Einstellungen gespeichert werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    if (SaveProfile())
        emit SigProfileDataSet(false, false);
}
