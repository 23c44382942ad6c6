// The RAW development options dialog built without a main window: HOME in a
// fresh folder (for rawdev.ini), a fake widget host standing in for the
// information dock, and a recording host of the dialog's own that tests hand
// it where they watch its calls.
#ifndef TAVINOR_TESTS_RAW_RAWDEVELOPMENT_FIXTURE_H
#define TAVINOR_TESTS_RAW_RAWDEVELOPMENT_FIXTURE_H

#include "document/freeimageio.h"
#include "document/loaddevelopment.h"
#include "temporaryhome.h"
#include "ui/raw/rawdevelopmenthost.h"
#include "ui/raw/rawdevelopmentwindow.h"
#include "ui/widgets/fakewidgethost.h"

#include <gtest/gtest.h>

#include <QList>

#include <memory>

namespace RawDevelopmentFixture {

class RecordingHost : public NullRAWDevelopmentHost
{
public:
    void CopyDeGhostValuesToOperatorDock() override { ++copies; }
    void SetPaintPanoramaActionByMode() override { ++panoramaActions; }
    void SetPaintPanoramaButtonState(bool state) override { panoramaStates << state; }
    int copies = 0;
    int panoramaActions = 0;
    QList<bool> panoramaStates;
};

class DevelopmentTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }
    void TearDown() override
    {
        dialog.reset();
        // The dialog published its options for the whole process.
        SetLoadDevelopmentOptions(SLoadDevelopmentOptions());
        SetExifOrientationEnabled(true);
    }
    void Build() { dialog = std::make_unique<HDRRAWDevelopmentWindow>(); }

    TemporaryHome home;
    FakeWidgetHost host;
    RecordingHost developmentHost;
    std::unique_ptr<HDRRAWDevelopmentWindow> dialog;
};

} // namespace RawDevelopmentFixture

#endif
