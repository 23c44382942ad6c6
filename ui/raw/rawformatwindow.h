// The supported camera window: the cameras whose RAW files the program
// develops, as an HTML page of one block per maker with its number of models
// and a line per model. A combo box filters the page to one maker; a button
// writes the page as shown to rawformat.html in the per-user folder and opens
// it in the web browser.
//
// Built once by the main window, which runs it modally. The camera list is
// the table compiled in (ui/raw/cameratable.h); the page is rebuilt at every
// showing and at every change of the filter.
#ifndef TAVINOR_UI_RAW_RAWFORMATWINDOW_H
#define TAVINOR_UI_RAW_RAWFORMATWINDOW_H

#include "ui/widgets/infodialog.h"

#include <QStringList>

class QLabel;
class QPushButton;
class QTextBrowser;
namespace GUI {
class CComboBox;
}

class HDRRawformatWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRRawformatWindow(QWidget *parent = nullptr);
    ~HDRRawformatWindow() override;

    // Fills the camera entries from the table and the makers from them (first
    // words, letter case ignored, in order of first appearance). Once, by the
    // constructor.
    void CreateData();
    // Rebuilds the page for the combo box's current row and shows it.
    void CreateText();
    // Closes the window as if cancelled.
    void CloseControlled();

    QLabel *m_pProducerLabel = nullptr;
    // Row 0 "alle Hersteller", row 1 a separator, row k + 2 maker k.
    GUI::CComboBox *m_pProducerComboBox = nullptr;
    QTextBrowser *m_pTextBrowser = nullptr;
    QPushButton *m_pBrowserButton = nullptr;
    QPushButton *m_pConfirmButton = nullptr;
    QString m_strText;
    int m_iTextWidth = 0;
    int m_iTextHeight = 0;
    QStringList m_slCameras;
    QStringList m_slProducers;

public slots:
    void browserClicked();
    void confirmClicked();
    void producerSelected(int index);
    // The plain dialog's done: the window has no help area.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
};

#endif
