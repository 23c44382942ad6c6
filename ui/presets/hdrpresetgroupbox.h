// One tile of the preset browser: the preset's title, a thumbnail of the
// open document rendered through the preset, and a column of icon buttons.
// The tile owns the operator stack read from its preset file; the main
// window borrows it while the preset is applied.
#ifndef TAVINOR_UI_PRESETS_HDRPRESETGROUPBOX_H
#define TAVINOR_UI_PRESETS_HDRPRESETGROUPBOX_H

#include "ui/widgets/exposurelabel.h"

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

    // The favourites file is not kept yet: nothing is a favourite.
    static bool IsInFavouritesList(const QString &path);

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
    void favouriteClicked();
    void copyClicked();
    void deleteClicked();

private:
    QPushButton *addButton(QLayout *column, const char *icon, const char *tooltip);
};

// "<H3><p>" + text + "</p></H3><p></p>", the form of the browser's tool tips.
QString PresetToolTip(const QString &text);

#endif
