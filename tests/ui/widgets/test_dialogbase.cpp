#include "ui/widgets/bufferio.h"
#include "ui/widgets/dialogbase.h"

#include "fakewidgethost.h"

#include "core/programsettings.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The settings dialog's answers, as the layers below see them.
class FakeProgramSettings : public NullProgramSettings
{
public:
    FakeProgramSettings() { ProgramSettings::set(this); }
    ~FakeProgramSettings() override { ProgramSettings::set(nullptr); }
    int ProgressBarSetting() const override { return 3; }
    void SetLuminanceRGBBySliderValues() override {}
    bool IsDisplayGammaChecked() const override { return false; }
    bool AskSafetyQuestions() const override { return askSafety; }
    bool askSafety = true;
};

TEST(CDialogTest, ShowTellsHowTheDialogEnded)
{
    GUI::CDialog dialog;
    struct Case {
        const char *how;
        std::function<void()> act;
        int result;
        const char *line;
    };
    const Case cases[] = {
        {"accepted", [&] { dialog.accept(); }, GUI::CDialog::eACCEPTED, "eACCEPTED"},
        {"closed by the user", [&] { dialog.close(); }, GUI::CDialog::eREJECTED, "eREJECTED"},
        {"closed by the program", [&] { dialog.CloseControlled(); }, GUI::CDialog::eCONTROLLED_CLOSED,
         "eCONTROLLED_CLOSED"},
        {"an unknown result", [&] { dialog.done(7); }, GUI::CDialog::eCONTROLLED_CLOSED, "eCONTROLLED_CLOSED"},
        // A controlled close affects only the run it happened in.
        {"rejected after a controlled run", [&] { dialog.reject(); }, GUI::CDialog::eREJECTED, "eREJECTED"},
    };
    for (const Case &c : cases) {
        QTimer::singleShot(0, &dialog, c.act);
        testing::internal::CaptureStdout();
        EXPECT_EQ(dialog.Show(), c.result) << c.how;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(std::string("GUI::CDialog::Show() -> Return value: ") + c.line + "\n"), std::string::npos)
            << out;
    }

    // A hidden dialog is left alone.
    testing::internal::CaptureStdout();
    dialog.CloseControlled();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(SecurityQueryTest, AsksUnlessSwitchedOff)
{
    FakeWidgetHost host;
    host.answerYes = true;
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "Titel", "Frage", "Ja", "Nein", false, true));
    EXPECT_TRUE(host.boxes.isEmpty());

    // Without the settings dialog the question is asked.
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "Titel", "Frage", "Ja", "Nein"));
    EXPECT_EQ(host.boxes, QStringList({"Titel|Frage"}));

    FakeProgramSettings settings;
    host.answerYes = false;
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "Titel", "Frage", "Ja", "Nein"));
    EXPECT_EQ(host.boxes.size(), 2);

    settings.askSafety = false;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "Titel", "Frage", "Ja", "Nein"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::SecurityQuery() -> Security query suppressed.\n");
    EXPECT_EQ(host.boxes.size(), 2);

    // Questions that ignore the setting are still asked; without a yes
    // button the answer can only be no.
    host.answerYes = true;
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "Titel", "Frage", "Ja", "Nein", true, false));
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "Titel", "Frage", QString(), "Nein", true, false));
    EXPECT_EQ(host.boxes.size(), 4);
}

TEST(WarningTest, OneOkBoxOnlyWhenShown)
{
    FakeWidgetHost host;
    GUI::Warning(nullptr, "Titel", "Text", false);
    EXPECT_TRUE(host.boxes.isEmpty());
    GUI::Warning(nullptr, "Titel", "Text");
    EXPECT_EQ(host.boxes, QStringList({"Titel|Text"}));
}

class Batch : public Helper::CImageBufferIOBase
{
public:
    void add(const QString &name, int width)
    {
        m_strFileNames.append(name);
        m_pBuffers.append(nullptr);
        m_iWidths.append(width);
        m_iHeights.append(2);
        m_iBytesPerPixel.append(6);
    }
    qsizetype pending() const { return m_strFileNames.size(); }
    void dropLastWidth() { m_iWidths.removeLast(); }
};

TEST(ImageBufferIOTest, MalformedOrFailedBatchesThrow)
{
    FakeWidgetHost host;
    Batch batch;
    EXPECT_THROW(batch.tSaveIOBuffer(), Helper::CExceptionIOFailure);

    batch.add("a.raw", 4);
    batch.add("b.raw", 4);
    batch.add("c.raw", 4);
    batch.dropLastWidth(); // three names, two widths
    EXPECT_THROW(batch.tLoadIOBuffer(), Helper::CExceptionIOFailure);
    EXPECT_TRUE(host.batches.isEmpty());

    batch.ClrIOBuffer();
    batch.add("a.raw", 4);
    batch.add("b.raw", 4);
    EXPECT_EQ(batch.tSaveIOBuffer(), 0);
    EXPECT_EQ(batch.tLoadIOBuffer(), 0);
    EXPECT_EQ(host.batches, QStringList({"save:a.raw,b.raw", "load:a.raw,b.raw"}));
    EXPECT_EQ(batch.pending(), 2); // a run leaves the lists

    host.bufferAnswer = 1;
    EXPECT_THROW(batch.tSaveIOBuffer(), Helper::CExceptionIOFailure);
    try {
        batch.tLoadIOBuffer();
        ADD_FAILURE() << "no exception";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Failure during IO process detected");
    }
}

TEST(ImageBufferIOTest, WithoutAMainWindowTheBatchFails)
{
    Batch batch;
    batch.add("a.raw", 4);
    EXPECT_THROW(batch.tSaveIOBuffer(), Helper::CExceptionIOFailure);
}

} // namespace
