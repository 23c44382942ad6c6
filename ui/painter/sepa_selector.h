// The texture selector page: the 64 user texture slots (800..863) as an 8 x 8
// grid of thumbnails; a click chooses a texture, hover buttons on a thumbnail
// load a picture into its slot or delete it, and the row below loads, saves
// or resets the whole set as a texture database. The thumbnail class also
// shows the mask controls' texture and composite previews.
#ifndef TAVINOR_UI_PAINTER_SEPA_SELECTOR_H
#define TAVINOR_UI_PAINTER_SEPA_SELECTOR_H

#include "ui/widgets/growingbuffer.h"
#include "ui/widgets/helpertypes.h"

#include <QIcon>
#include <QPushButton>
#include <QTimer>
#include <QVarLengthArray>

class CSePa_Selector;
class CSePa_TextureThumbnail;
namespace GUI {
class CPushButtonHideCapsule;
}

class CSePa_Thumbnail : public QPushButton
{
    Q_OBJECT

public:
    struct SIconParam {
        bool bSelected = false;
        bool bUserTexture = false;
        int iTextureIdx = -1;
        Helper::SImageMetric Image;
    };
    enum EKind { eNONE = 0, eEMPTY = 1, eCHECKERBOARD = 2, eIMAGE = 3, eTEXTURE = 4 };

    CSePa_Thumbnail(bool checkerboardWhenEmpty, QWidget *parent = nullptr);
    ~CSePa_Thumbnail() override;

    void SetTexture(const SIconParam &param);
    // Throws Helper::CExceptionInvalidParameter when the fitted picture is empty.
    void SetImage(const SIconParam &param);
    void Clear();
    void SetFixedSize(const Helper::CSize &size);
    QRect GetIconRect() const { return QRect(QPoint(5, 5), iconSize()); }
    const SIconParam &Param() const { return m_Param; }
    int ShownKind() const { return m_iShown; }

    // The conversion buffers all thumbnails share; they only grow.
    static Helper::CARGB32Buffer sARGB32BUFFER;
    static Helper::CRGB48Buffer sRGB48BUFFER;

private:
    void SetIcon();
    void DrawTexture();
    void DrawImage();
    void DrawCheckerboard();

    SIconParam m_Param;
    bool m_bCheckerboard;
    int m_iShown = eNONE;
    int m_iRequested = eNONE;
};

// A hover button painted inside a texture thumbnail (no widget of its own).
class CSePa_ThumbnailButton : public QObject
{
    Q_OBJECT

public:
    explicit CSePa_ThumbnailButton(CSePa_TextureThumbnail *thumbnail);

    void SetIcon(const QIcon &icon) { m_Icon = icon; }
    void SetToolTip(const QString &text) { m_strToolTip = text; }
    void SetSize(int s);
    void SetPosition(const QPoint &p);
    void SetEnable(bool enable) { m_bEnabled = enable; }
    void SetVisible(bool visible);
    bool IsEnabled() const { return m_bEnabled; }
    bool IsVisible() const { return m_bVisible; }
    bool IsHitting(const QPoint &p) const;
    void Repaint();
    void ShowToolTip(bool show);
    void HandleMousePosition(const QPoint &p);
    const QRect &ButtonRect() const { return m_rcButton; }
    int State() const { return m_iState; }

    void paintEvent(QPainter &painter);
    void mousePressEvent(QMouseEvent *event);
    void mouseMoveEvent(QMouseEvent *event);
    void mouseReleaseEvent(QMouseEvent *event);
    void leaveEvent();

signals:
    void SigPressed();

public slots:
    void OnShowTimer();

private:
    CSePa_TextureThumbnail *m_pThumbnail;
    bool m_bEnabled = false;
    bool m_bVisible = false;
    bool m_bToolTipShown = false;
    int m_iInset = 0;
    QIcon m_Icon;
    QString m_strToolTip;
    QRect m_rcButton;
    QRect m_rcIcon;
    int m_iState = 0;
    QTimer *m_pTimer; // a Qt child of the button
};

class CSePa_TextureThumbnail : public CSePa_Thumbnail
{
    Q_OBJECT

public:
    CSePa_TextureThumbnail(bool checkerboardWhenEmpty, QWidget *parent = nullptr);
    ~CSePa_TextureThumbnail() override;
    void SetControls();
    void UpdateControls();
    CSePa_ThumbnailButton *LoadButton() const { return m_pLoad; }
    CSePa_ThumbnailButton *DeleteButton() const { return m_pDelete; }

signals:
    void SigLoad();
    void SigDelete();

public slots:
    void OnLoadPresssed();
    void OnDeletePresssed();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    CSePa_ThumbnailButton *m_pLoad;
    CSePa_ThumbnailButton *m_pDelete;
};

class CSePa_TextureDatabaseControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_TextureDatabaseControls(CSePa_Selector *selector);
    void Update();
    void ShowSetControls(bool shown);
    QPushButton *DatabaseButton() const { return m_pDatabase; }
    QPushButton *LoadButton() const { return m_pLoad; }
    QPushButton *SaveButton() const { return m_pSave; }
    QPushButton *ResetButton() const { return m_pReset; }

public slots:
    void OnShowSetControls() { ShowSetControls(true); }
    void OnHideSetControls() { ShowSetControls(false); }

protected:
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    CSePa_Selector *m_pSelector;
    bool m_bShown = false;
    QPushButton *m_pDatabase;
    QPushButton *m_pLoad;
    QPushButton *m_pSave;
    QPushButton *m_pReset;
    GUI::CPushButtonHideCapsule *m_pLoadCapsule;
    GUI::CPushButtonHideCapsule *m_pSaveCapsule;
    GUI::CPushButtonHideCapsule *m_pResetCapsule;
};

class CSePa_TextureGeneralControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_TextureGeneralControls(CSePa_Selector *selector);
    QPushButton *CloseButton() const { return m_pClose; }

private:
    QPushButton *m_pClose;
};

class CSePa_Selector : public QWidget
{
    Q_OBJECT

public:
    // A grid of rows x columns thumbnails; slots beyond the 64 user textures
    // stay empty and disabled.
    explicit CSePa_Selector(QWidget *parent = nullptr, int rows = 8, int columns = 8);

    void Init(int selectedTextureIdx);
    void InitGrid();
    void ResizeGrid();
    int Selected() const { return m_iSelected; }
    bool HasUserTextures() const { return m_bUserTextures; }
    CSePa_TextureThumbnail *Thumbnail(int k) const;
    int ThumbnailCount() const { return int(m_Thumbnails.size()); }
    CSePa_TextureDatabaseControls *DatabaseControls() const { return m_pDatabase; }
    CSePa_TextureGeneralControls *GeneralControls() const { return m_pGeneral; }

signals:
    void SigTextureSelect(int index);
    void SigClose();

public slots:
    void OnTextureSelect(int k);
    void OnTextureLoad(int k);
    void OnTextureDelete(int k);
    void OnLoadSet();
    void OnSaveSet();
    void OnResetSet();
    void OnClose();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CreateGrid();
    void CreateBottomControls();
    bool IsPosition(int k) const { return k >= 0 && k < m_Thumbnails.size(); }

    int m_iRows = 8;
    int m_iColumns = 8;
    int m_iSelected = -1;
    bool m_bUserTextures = false;
    QVarLengthArray<CSePa_TextureThumbnail *, 256> m_Thumbnails;
    QWidget *m_pGrid = nullptr;
    CSePa_TextureDatabaseControls *m_pDatabase = nullptr;
    CSePa_TextureGeneralControls *m_pGeneral = nullptr;
};

#endif
