// Camera profiles: stored RAW adjustment value blocks, one INI file ".prf"
// per profile in "Camera Profiles" of the family folder. Each file carries
// the MD5 of its own file name with a fixed salt, so only files the program
// wrote under their own name are offered.
//
// The profile row of the RAW adjustment window lists the valid profiles,
// selects the camera's own profile when the window opens (making it from
// the module defaults when it is missing), resets the values to the selected
// profile and saves them into it.
//
// Files are written through a temporary file beside the target, seeded with
// the old file's keys (values inactive for the current image keep theirs),
// checked and renamed over the target: a failed write leaves the old file as
// it was and is reported. A camera's own file that is not valid is kept
// aside as "<name>.prf.invalid" before a new one is written.
#ifndef TAVINOR_UI_RAW_RAWMODULEPROFILE_H
#define TAVINOR_UI_RAW_RAWMODULEPROFILE_H

#include "document/rawmoduledata.h"
#include "ui/widgets/controls.h"

#include <QString>
#include <QVarLengthArray>

class QLabel;
class QPushButton;
class QVBoxLayout;

class CRawModuleProfile
{
public:
    static constexpr const char *pcPROFILE_DIR_NAME = "Camera Profiles";
    // Larger files are not read.
    static constexpr qint64 iMAX_FILE_SIZE = 1 << 20;

    CRawModuleProfile() { Clr(); }

    void Clr();
    bool IsSet() const;
    // Writes the block into its file; true when the file now holds it (a
    // profile that is not set writes nothing and answers true).
    bool Store() const;
    // The profile folder with a trailing "/".
    static QString GetDirName();

    QString m_strFileName;
    SRawModuleData m_ProfileData;
};

class CRawModuleProfileControls : public GUI::CSectionFrame
{
    Q_OBJECT

public:
    static constexpr const char *pcPROFILE_EXTENSION = ".prf";
    static constexpr const char *pcFILENAME_SALT = "Tv4rQ8mz";

    explicit CRawModuleProfileControls(QWidget *parent);

    // Reads the folder again, makes the camera's own profile when it is
    // missing and fills the list (nothing selected).
    void Init();
    void UpdateControls();
    const SRawModuleData *GetCurrentProfileData() const { return &m_CurrentProfile.m_ProfileData; }
    int FindProfile(const QString &name) const;
    QString HashFilename(const QString &fileName) const;
    // The window's values into the current profile and its file; false (with
    // a warning, the profile unchanged) when the file could not be written.
    bool SaveProfile();
    // Asks whether to save when the values differ from the selected profile.
    void SaveProfileQuestion();

    int m_iAutoProfileIdx = -1;
    QVBoxLayout *m_pLayout = nullptr;
    QLabel *m_pProfileCountLabel = nullptr;
    QPushButton *m_pAutoProfileButton = nullptr;
    QPushButton *m_pResetButton = nullptr;
    QPushButton *m_pSaveButton = nullptr;
    GUI::CComboBox *m_pProfileComboBox = nullptr;
    CRawModuleProfile m_CurrentProfile;
    QVarLengthArray<CRawModuleProfile, 256> m_vProfiles;

signals:
    void SigProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);

public slots:
    void OnSetAutoProfile();
    void OnProfileSelected(int iCBIdx);
    void OnResetToProfile();
    void OnSaveProfile();

private:
    const SRawModuleData &Defaults() const;
};

#endif
