// Participants of project files. Every object that owns part of a document's
// state derives from IProject; its constructor enters it into a fixed table
// and Save/Load visit every live participant in table order, each writing and
// reading only its own key groups and data files.
#ifndef TAVINOR_IPROJECT_H
#define TAVINOR_IPROJECT_H

#include <QString>

class QSettings;

class IProject
{
public:
    static constexpr int kSlots = 8;

    // Takes the first free table entry; with all entries taken the
    // participant stays unregistered (never saved nor loaded). With
    // `registered` false the object stays out of the table from the start
    // (a document of the batch window is no part of a project file).
    explicit IProject(bool registered = true);
    virtual ~IProject();

    IProject(const IProject &) = delete;
    IProject &operator=(const IProject &) = delete;

    // `settings` is the open project file, `folder` its data folder.
    virtual void SaveProject(QSettings &settings, const QString &folder) const = 0;
    virtual void LoadProject(QSettings &settings, const QString &folder) = 0;
    // True when the last SaveProject could not write everything it owns.
    virtual bool ProjectSaveFailed() const { return false; }

    // Visit every registered participant from entry 0 to 7.
    static void Save(QSettings &settings, const QString &folder);
    static void Load(QSettings &settings, const QString &folder);
    // True when a registered participant reports that its last save failed.
    static bool SaveFailed();

    // The table entry of `participant`, or -1 when it is not registered.
    static int SlotOf(const IProject *participant);

    // Borrowed pointers; the table never deletes a participant.
    static IProject *s_ppPtr[kSlots];
    // True only while Save or Load runs.
    static bool s_bSaving;
    static bool s_bLoading;
};

#endif
