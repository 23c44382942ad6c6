// The EXIF dock: the metadata of one exposure in eight folding category
// panes (main, advanced, GPS, maker notes, interoperability, IPTC, XMP,
// GeoTIFF), each a rich-text table the exposure prepared, and a button that
// opens a web map at the GPS position of the series' master exposure.
//
// The dock copies the titles and tables at UpdateExif: the exposure they come
// from may be deleted while the dock still shows them.
#ifndef TAVINOR_UI_MAINWINDOW_EXIFDOCK_H
#define TAVINOR_UI_MAINWINDOW_EXIFDOCK_H

#include "ui/mainwindow/windowinterfaces.h"
#include "ui/widgets/dockwidget.h"

#include <QString>

class CExposure;
class HDRCollapsible;
class QPushButton;
class QTextBrowser;

class HDRExifDockwidget : public HDRDockWidget, public IExifDock
{
    Q_OBJECT

public:
    static constexpr int kPanes = 8;
    static constexpr int kPaneWidth = 580;

    HDRExifDockwidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    HDRDockWidget *Widget() override { return this; }
    void UpdateExif(CExposure *exposure) override;
    void ShowDefaultCategories();
    void GetInfoText(QString &) override {}

    // The web map's address at a position given as signed decimal degrees.
    static QString MapAddress(const QString &latitude, const QString &longitude);
    // The decimal degrees of an exposure with the sign of its hemisphere
    // (south and west negative).
    static QString SignedLatitude(const CExposure *exposure);
    static QString SignedLongitude(const CExposure *exposure);

    HDRCollapsible *Pane(int k) const { return m_pPanes[k]; }
    QTextBrowser *Browser(int k) const { return m_pBrowsers[k]; }
    QPushButton *GpsButton() const { return m_pGpsButton; }
    QWidget *Content() const { return m_pContentWidget; }

signals:
    void closeClicked();

public slots:
    void resizeContent();
    void gpsButtonClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    HDRCollapsible *m_pPanes[kPanes] = {};
    QTextBrowser *m_pBrowsers[kPanes] = {};
    QPushButton *m_pGpsButton = nullptr;
    // Copies of the shown exposure's tables (false until the first UpdateExif).
    bool m_bHasTables = false;
    bool m_bHasTitle[kPanes] = {};
    QString m_strTexts[kPanes];
};

#endif
