// One tile of the preset browser: the preset's title, a thumbnail of the
// open document rendered through the preset, and a column of icon buttons.
// The tile owns the operator stack read from its preset file; the main
// window borrows it while the preset is applied.
#ifndef TAVINOR_UI_PRESETS_HDRPRESETGROUPBOX_H
#define TAVINOR_UI_PRESETS_HDRPRESETGROUPBOX_H

#include "ui/presets/exposurelabel.h"

#include <QGroupBox>

class CPostProcessing;
class QPushButton;

class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int kThumbnailWidth = 230;
    static constexpr int kThumbnailHeight = 160;

    HDRPresetGroupBox(QWidget *parent, bool editButtons);
    ~HDRPresetGroupBox() override;

    // Binds the tile to a preset file and reads it.
    void SetSettingsPath(const QString &path);
    void SetLabelHighlight(bool highlighted);
    // Renders the thumbnail for the open document (callers ensure there is one).
    void UpdatePostProcessingInternal();
    // Shows the shared thumbnail result; a null pixmap keeps the old picture.
    void UpdateLabelPixmap();
    void ClearLabel();
    void HideAllButtons();
    void UpdateMoveButtons(bool up, bool down);
    void SetReloadButtonEnabledState(bool enabled);
    void SetFavouriteIcon();

    // The favourites file ("favourites.ini" in the per-user folder): one
    // preset path per line. Adding ignores letter case, removing does not;
    // the file is replaced atomically and false means it was not written
    // (the old list stays).
    static bool IsInFavouritesList(const QString &path);
    static bool HandleFavouritesList(bool add, const QString &path);

    HDRExposureLabel *m_pLabel = nullptr;
    QPushButton *m_pFavouriteButton = nullptr;
    QPushButton *m_pCopyButton = nullptr;
    QPushButton *m_pResetButton = nullptr;
    QPushButton *m_pSaveButton = nullptr;
    QPushButton *m_pRenameButton = nullptr;
    QPushButton *m_pDeleteButton = nullptr;
    QPushButton *m_pMoveUpButton = nullptr;
    QPushButton *m_pMoveDownButton = nullptr;
    CPostProcessing *m_pPostProcessing = nullptr;
    bool m_bUserPreset = false;
    bool m_bActive = false;
    bool m_bPreviewCalculated = false;
    bool m_bVisible = true;
    bool m_bEditButtons = false;
    bool m_bMissingOperator = false;

signals:
    void labelClicked(HDRPresetGroupBox *pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox *pPresetGroupBox, QString DisplayName);
    void favouritePresetClicked(HDRPresetGroupBox *pPresetGroupBox);
    void deletePresetClicked(HDRPresetGroupBox *pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox *pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox *pPresetGroupBox);

public slots:
    void labelClicked();
    void renameClicked();
    void reloadButtonClicked();
    void reloadClicked(bool bForceUpdate, bool askforreload);
    void saveClicked();
    void favouriteClicked();
    void copyClicked();
    void deleteClicked();
    void moveUpClicked();
    void moveDownClicked();

private:
    // Writes the stack to its file; a failed write is reported and leaves
    // the tile as it was (false).
    bool writePreset();
    QPushButton *addButton(QLayout *column, const char *icon, const char *tooltip);
};

// "<H3><p>" + text + "</p></H3><p></p>", the form of the browser's tool tips.
QString PresetToolTip(const QString &text);
// Shows a warning with one "Ok" button (through the widget host's seam).
void ShowPresetError(QWidget *parent, const QString &text);
// Asks a yes/no question with the browser's button style; true on yes.
bool AskPresetQuestion(QWidget *parent, const QString &title, const QString &text,
                       const QString &style = QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
// Runs the browser's text input (through the presets host); false when
// cancelled, else the entered text (unchanged, also empty) in *text.
bool AskPresetName(QWidget *parent, const QString &title, const QString &label, QString *text,
                   const QString &style = QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));

#endif
