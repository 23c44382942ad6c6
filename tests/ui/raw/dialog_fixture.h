// The RAW adjustment window over a document in memory, with a fake main
// window (the widget host: message boxes answered, applied records kept),
// HOME in a fresh folder for the camera profiles, and the modal run driven
// from a zero-time timer.
#ifndef TAVINOR_TESTS_RAW_DIALOG_FIXTURE_H
#define TAVINOR_TESTS_RAW_DIALOG_FIXTURE_H

#include "raw_fixture.h"
#include "temporaryhome.h"
#include "ui/raw/rawmodule.h"
#include "ui/raw/rawmodulepanel.h"
#include "ui/raw/rawmoduleprofile.h"
#include "ui/raw/rawmodulevalues.h"
#include "ui/widgets/fakewidgethost.h"

#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace RawFixture {

class RawHost : public FakeWidgetHost
{
public:
    void UpdateRAWAdjust(MP_RAWADJUST_DATA values) override { applied.push_back(values); }
    std::vector<MP_RAWADJUST_DATA> applied;
};

class DialogTest : public testing::Test
{
protected:
    void TearDown() override
    {
        dialog.reset();
        document.reset();
    }
    // A document, then the window built over it.
    void Build(std::initializer_list<SExposureSpec> specs)
    {
        document = std::make_unique<CDocument>(specs);
        document->SetCamera(QStringLiteral("Canon"), QStringLiteral("EOS 5D"), 400);
        dialog = std::make_unique<CRawModule>();
    }
    // Runs the window modally; steps run once it is on screen, then it closes
    // without asking anything (unless the steps closed it themselves).
    void Run(const std::function<void()> &steps)
    {
        QTimer::singleShot(0, dialog.get(), [this, steps] {
            QCoreApplication::processEvents();
            steps();
            if (dialog->isVisible())
                dialog->QDialog::reject();
        });
        dialog->Show();
    }
    CRawModuleControls *panel() const { return dialog->pControls; }
    CRawModuleSelector *selector() const { return dialog->pSelector; }
    CRawModuleProfileControls *profiles() const { return dialog->pProfileControls; }
    QString camera() const { return QStringLiteral("Canon EOS 5D - ISO 400"); }
    QString profileFolder() const { return home.path() + QStringLiteral("/Orbavine Series/Camera Profiles/"); }

    TemporaryHome home;
    RawHost host;
    std::unique_ptr<CDocument> document;
    std::unique_ptr<CRawModule> dialog;
};

inline SExposureSpec Sized(int w, int h, bool master = true)
{
    SExposureSpec s;
    s.width = w;
    s.height = h;
    s.master = master;
    return s;
}

} // namespace RawFixture

#endif
