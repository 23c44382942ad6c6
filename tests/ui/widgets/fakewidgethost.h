// A stand-in for the main window and its information dock: answers from its
// fields and records the calls. Installed for the lifetime of the object.
#ifndef TAVINOR_TESTS_FAKEWIDGETHOST_H
#define TAVINOR_TESTS_FAKEWIDGETHOST_H

#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include <QList>
#include <QPushButton>
#include <QStringList>

class FakeWidgetHost : public NullWidgetHost
{
public:
    FakeWidgetHost() { SetWidgetHost(this); }
    ~FakeWidgetHost() override { SetWidgetHost(nullptr); }

    QRect MainWindowGeometry() const override { return geometry; }
    QString InfoDockHtml() const override { return dockHtml; }
    void UpdateInfoText(const QString &html) override
    {
        infoTexts << html;
        dockText = html;
    }
    QString InfoDockText() const override { return dockText; }
    QString InfoDockSavedText() const override { return savedText; }
    void SetInfoDockSavedText(const QString &text) override { savedText = text; }
    void SetInfoDockVisible(bool bVisible) override { dockVisible << bVisible; }
    bool IsShowInfoActChecked() const override { return actionChecked; }
    void SetShowInfoActChecked(bool bChecked) override { actionSet << bChecked; }
    void ShowInfoClickedExternal(bool bShow) override { actionClicked << bShow; }
    const unsigned short *GetActualResultBuffer(int *width, int *height) const override
    {
        *width = resultWidth;
        *height = resultHeight;
        return result;
    }
    void SetRadiusText(const QString &text) override { radiusTexts << text; }
    void SetAutoDenoiseActive(bool bActive) override { autoDenoise << bActive; }

    // Message boxes are recorded as "title|text" and answered yes when
    // answerYes is set and the box has a yes button, else closed.
    void ExecMessageBox(HDRMessageBox &box) override
    {
        boxes << box.windowTitle() + QLatin1Char('|') + box.text();
        if (answerYes && box.m_pYesButton)
            box.m_pYesButton->click();
    }
    QString GetExistingDirectory(QWidget *, const QString &caption, const QString &directory) override
    {
        dialogStarts << caption + QLatin1Char('|') + directory;
        return chosenPath;
    }
    QString GetOpenFileName(QWidget *, const QString &caption, const QString &directory, const QString &,
                            QString *) override
    {
        dialogStarts << caption + QLatin1Char('|') + directory;
        return chosenPath;
    }

    // Buffer batches: the counts and names are recorded; the answer is bufferAnswer.
    int MT_SaveDataBuffer(int count, QString *fileNames, unsigned char **, int *, int *, int *) override
    {
        return recordBatch(QStringLiteral("save"), count, fileNames);
    }
    int MT_LoadDataBuffer(int count, QString *fileNames, unsigned char **, int *, int *, int *) override
    {
        return recordBatch(QStringLiteral("load"), count, fileNames);
    }
    int recordBatch(const QString &kind, int count, const QString *fileNames)
    {
        QStringList names(fileNames, fileNames + count);
        batches << kind + QLatin1Char(':') + names.join(QLatin1Char(','));
        return bufferAnswer;
    }

    QRect geometry{100, 50, 1001, 701};
    QString dockHtml;
    QString dockText;  // the dock's current text
    QString savedText; // the dock's saved text
    bool actionChecked = false;
    // The document's result picture (16-bit RGB), null without a document.
    const unsigned short *result = nullptr;
    int resultWidth = 0;
    int resultHeight = 0;

    QStringList infoTexts;
    QList<bool> dockVisible;
    QList<bool> actionSet;
    QList<bool> actionClicked;
    QStringList radiusTexts;
    QList<bool> autoDenoise;

    bool answerYes = false;
    QStringList boxes;
    QString chosenPath; // what the file dialogs answer
    QStringList dialogStarts;
    int bufferAnswer = 0;
    QStringList batches;
};

#endif
