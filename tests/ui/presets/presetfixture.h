// The preset browser's test rig: a fake main window that applies presets by
// rendering them, fake presets and widget hosts whose answers tests set, a
// temporary install and home folder, and a helper that writes presets.
#ifndef TAVINOR_TESTS_UI_PRESETS_PRESETFIXTURE_H
#define TAVINOR_TESTS_UI_PRESETS_PRESETFIXTURE_H

#include "stack/postprocessing.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/presets/presetshost.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMap>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// Stands for the main window: applying a preset renders it through its
// stack into a small result picture the widget host hands out.
class FakeParent : public QMainWindow
{
    Q_OBJECT
public:
    QList<QPair<CPostProcessing *, HDRPresetGroupBox *>> applied;
    QList<QPair<HDRPresetGroupBox *, bool>> previews;
public slots:
    void updatePostProcessing(CPostProcessing *preset, HDRPresetGroupBox *tile);
    void updatePostProcessing(CPostProcessing *preset, HDRPresetGroupBox *tile, bool bPreview);
};

class FakeHost : public NullPresetsHost
{
public:
    QString app, user;
    QMap<int, QString> addons;
    int fatalCode = 0;
    QString fatalText;
    bool askQuestions = true;
    QMap<QString, int> statistics;
    // Input dialogs: accepted with this text, or cancelled.
    bool acceptInput = true;
    QString inputText;
    QStringList inputTitles;
    bool previewMode = false;
    int previewToggles = 0;
    QStringList savedImages;             // every image asked for
    QString failImagesContaining;        // writes of these names fail
    std::function<void(const QString &)> onSave;
    QString cameraModel;
    int iso = 0;
    QStringList opened;
    int browserAnswer = -1;
    QVector<SPresetPicture> browserPictures;
    QStringList browserNames;
    int browserReference = -2;

    QString ApplicationFolder() const override { return app; }
    QString UserFolderPath() const override { return user; }
    bool AddonIsValid(int slot) const override { return addons.contains(slot); }
    QString AddonGetPresetPrefix(int slot) const override { return addons.value(slot); }
    void FatalError(const QString &, const QString &text, int code) override
    {
        fatalText = text;
        fatalCode = code;
    }
    bool AskSafetyQuestions() const override { return askQuestions; }
    void HandleStatistic(const QString &name, int n) override { statistics[name] += n; }
    int ExecInputDialog(HDRInputDialog &dialog) override;
    bool IsPreviewMode() const override { return previewMode; }
    void TogglePreviewModeButton() override
    {
        previewMode = !previewMode;
        ++previewToggles;
    }
    bool SaveImageFile(const QString &path, const unsigned short *rgb48, int quality, int width, int height) override;
    QString MasterCameraModel() const override { return cameraModel; }
    int MasterIsoSpeed() const override { return iso; }
    void OpenLocalFile(const QString &path) override { opened << path; }
    int RunPictureBrowser(const QVector<SPresetPicture> &pictures, const QStringList &names, int reference) override
    {
        browserPictures = pictures;
        browserNames = names;
        browserReference = reference;
        return browserAnswer;
    }
};

// The document, the file dialogs and the message boxes.
class FakeWidgets : public NullWidgetHost
{
public:
    bool document = true;
    int previewWidth = 8, previewHeight = 4;
    std::vector<unsigned short> preview;   // previewWidth x previewHeight picture
    void SetPreviewSize(int width, int height);
    QStringList boxTitles, boxTexts;
    // Answers to questions, in order; an empty list answers no.
    QList<bool> answers;
    // Called with each box before it is answered (tests act "during" it).
    std::function<void(HDRMessageBox &)> onBox;
    QString saveFileAnswer, directoryAnswer;
    QStringList openFilesAnswer;
    QString infoText, savedInfoText;

    FakeWidgets();
    bool CurrentSeriesView(SSeriesView *view) const override;
    const unsigned short *GetActualResultBuffer(int *width, int *height) const override;
    const unsigned short *GetActualMasterBuffer(int *width, int *height) const override;
    void ExecMessageBox(HDRMessageBox &box) override;
    QString GetSaveFileName(QWidget *, const QString &, const QString &suggested, const QString &, QString *) override
    {
        lastSuggested = suggested;
        return saveFileAnswer;
    }
    QStringList GetOpenFileNames(QWidget *, const QString &, const QString &, const QString &, QString *) override
    {
        return openFilesAnswer;
    }
    QString GetExistingDirectory(QWidget *, const QString &, const QString &) override { return directoryAnswer; }
    QString InfoDockText() const override { return infoText; }
    QString InfoDockSavedText() const override { return savedInfoText; }
    void SetInfoDockSavedText(const QString &text) override { savedInfoText = text; }
    void UpdateInfoText(const QString &html) override { infoText = html; }
    QString InfoDockHtml() const override { return infoText; }
    QString lastSuggested;
};

// Writes a small preset; header keys are left out where empty in `omit`.
void writePreset(const QString &path, const QString &name, const QString &category, const QString &tag = {},
                 unsigned int stamp = 0);
QByteArray readFile(const QString &path);

// The presets and translations of the build tree, where the program finds
// them: a host on its program folder with a fresh per-user folder, installed
// for the object's lifetime.
class ShippedFolderHost : public NullPresetsHost
{
public:
    ShippedFolderHost();
    ~ShippedFolderHost() override;
    static QString SettingsFolder() { return QStringLiteral(TAVINOR_OUTPUT_DIR "/settings"); }
    QString ApplicationFolder() const override { return QStringLiteral(TAVINOR_OUTPUT_DIR "/bin"); }
    QString UserFolderPath() const override { return user; }
    QTemporaryDir home;
    QString user;
};

// Runs `body` once per interface language: the options' locale set and the
// build tree's translations of that language installed (nothing is
// translated for a language without files). The locale is put back after.
void ForEachInterfaceLanguage(std::initializer_list<const char *> locales,
                              const std::function<void(const char *locale)> &body);

// The engine set up for running stacks at full size, released at the end.
struct EngineSession {
    EngineSession();
    ~EngineSession();
};

class PresetBrowser : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    QString shipped(const QString &name) const { return root.filePath(QStringLiteral("settings/") + name); }
    QString userFile(const QString &name) const { return host.user + name; }
    HDRPresetsDockWidget *makeDock();
    QStringList visibleTitles() const;
    // The per-user folder's file names, sorted.
    QStringList userFiles() const;

    QTemporaryDir root;
    FakeHost host;
    FakeWidgets widgets;
    FakeParent parent;
    std::unique_ptr<HDRPresetsDockWidget> dock;
};

#endif
