// The histogram dock: five check boxes that choose what the histogram shows
// and the picture the main window renders for them. The dock never computes
// a histogram; it tells the main window when the choice changed or the
// picture was clicked, and shows what it is given.
#ifndef TAVINOR_UI_MAINWINDOW_HISTOGRAMDOCK_H
#define TAVINOR_UI_MAINWINDOW_HISTOGRAMDOCK_H

#include "ui/widgets/dockwidget.h"

#include <QLabel>

class QCheckBox;
class QPixmap;

// A label that reports every mouse press.
class _QLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT

public:
    static constexpr int kPictureWidth = 270;
    static constexpr int kPictureHeight = 160;

    HDRHistogramDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Shows pixmap; a null pixmap empties the picture.
    void SetPixmap(const QPixmap &pixmap);
    void GetInfoText(QString &text) override;

    // Read directly by the main window when it renders the histogram.
    QCheckBox *m_pLuminanceCheckBox = nullptr;
    QCheckBox *m_pRedCheckBox = nullptr;
    QCheckBox *m_pGreenCheckBox = nullptr;
    QCheckBox *m_pBlueCheckBox = nullptr;
    QCheckBox *m_pCumulativeCheckBox = nullptr;
    _QLabel *m_pHistogramLabel = nullptr;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void checkBoxToggled();
    void labelClicked();
};

#endif
