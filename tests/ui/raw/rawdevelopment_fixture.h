// The RAW development options dialog built without a main window: HOME in a
// fresh folder (for rawdev.ini) and a fake widget host standing in for the
// information dock.
#ifndef TAVINOR_TESTS_RAW_RAWDEVELOPMENT_FIXTURE_H
#define TAVINOR_TESTS_RAW_RAWDEVELOPMENT_FIXTURE_H

#include "temporaryhome.h"
#include "ui/raw/rawdevelopmentwindow.h"
#include "ui/widgets/fakewidgethost.h"

#include <gtest/gtest.h>

#include <memory>

namespace RawDevelopmentFixture {

class DevelopmentTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }
    void TearDown() override { dialog.reset(); }
    void Build() { dialog = std::make_unique<HDRRAWDevelopmentWindow>(); }

    TemporaryHome home;
    FakeWidgetHost host;
    std::unique_ptr<HDRRAWDevelopmentWindow> dialog;
};

} // namespace RawDevelopmentFixture

#endif
