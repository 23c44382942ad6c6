// A dock built under a temporary HOME with a stand-in main window that counts
// recompute requests and records the stack's two flags at each one, and the
// helpers to write operator documents.
#ifndef TAVINOR_TESTS_UI_PANELS_DOCKFIXTURE_H
#define TAVINOR_TESTS_UI_PANELS_DOCKFIXTURE_H

#include "ui/panels/postprocessingdock.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include "stack/postprocessing.h"
#include "temporaryhome.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QPushButton>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

class FakeMainWindow : public NullWidgetHost
{
public:
    FakeMainWindow() { SetWidgetHost(this); }
    ~FakeMainWindow() override { SetWidgetHost(nullptr); }

    QString UserFolderPath() const override { return userFolder; }
    QString AddonGetXmlName(int slot) const override { return slot >= 0 && slot < addons.size() ? addons[slot] : QString(); }
    bool AddonIsValid(int slot) const override { return slot >= 0 && slot < addons.size(); }
    void UpdateCurrentPostProcessing() override
    {
        ++recomputes;
        if (stack) {
            flags << QStringLiteral("%1%2").arg(int(stack->m_bChanged)).arg(int(stack->m_bForced));
            stack->m_bChanged = false;
            stack->m_bForced = false;
        }
        if (duringRecompute) {
            auto action = std::move(duringRecompute);
            action();
        }
    }
    void ExecMessageBox(HDRMessageBox &box) override
    {
        questions << box.windowTitle();
        if (answerYes && box.m_pYesButton)
            box.m_pYesButton->click();
    }

    void UpdateHDRForced(bool previewOnly) override
    {
        ++merges;
        if (onMerge)
            onMerge();
    }
    void LoadImage(const QString &path, bool newDocument) override { loads << path + (newDocument ? "+" : "-"); }

    QString userFolder;
    QStringList addons;
    int merges = 0;              // UpdateHDRForced calls
    std::function<void()> onMerge;
    QStringList loads;
    CPostProcessing *stack = nullptr;
    int recomputes = 0;
    QStringList flags; // "changed forced" at each recompute
    std::function<void()> duringRecompute;
    bool answerYes = true;
    QStringList questions;
};

class DockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        host.userFolder = home.path() + QStringLiteral("/Tavinor/");
        QDir().mkpath(host.userFolder + QStringLiteral("Addons/xml"));
    }

    // Builds the dock (the shipped catalogue and the add-ons the host lists).
    HDRPostProcessingDockWidget *build()
    {
        dock.reset(new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), nullptr));
        return dock.get();
    }

    // Reads a document of operators into the dock.
    void read(const QString &operators)
    {
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(QStringLiteral("<operators>") + operators + QStringLiteral("</operators>")));
        dock->AddToStackedWidgetFromDoc(doc, QStringLiteral("test.xml"));
    }

    void writeAddon(const QString &name, const QByteArray &content)
    {
        QFile file(host.userFolder + QStringLiteral("Addons/xml/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Takes a stack to edit; the host records its flags.
    void edit()
    {
        host.stack = &stack;
        dock->SetCurrentPostProcessing(&stack);
        host.recomputes = 0;
        host.flags.clear();
    }

    TemporaryHome home;
    FakeMainWindow host;
    CPostProcessing stack;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
};

// One operator element; controls are written inside it.
inline QString op(const QString &kernel, const QString &attributes, const QString &controls = QString())
{
    return QStringLiteral("<operator kernel=\"%1\" name=\"%1\" %2>%3</operator>").arg(kernel, attributes, controls);
}

#endif
