#include "core/iproject.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// Records every visit in a shared log, with the flags it saw at that moment.
struct Visit {
    int id;
    bool save;
    bool sawSaving;
    bool sawLoading;
};

class Participant : public IProject
{
public:
    Participant(int id, std::vector<Visit> *log) : m_id(id), m_log(log) {}

    void SaveProject(QSettings &settings, const QString &folder) const override
    {
        settings.setValue(QStringLiteral("Participant%1/folder").arg(m_id), folder);
        m_log->push_back({m_id, true, IProject::s_bSaving, IProject::s_bLoading});
    }
    void LoadProject(QSettings &settings, const QString &folder) override
    {
        EXPECT_EQ(settings.value(QStringLiteral("Participant%1/folder").arg(m_id)).toString(), folder);
        m_log->push_back({m_id, false, IProject::s_bSaving, IProject::s_bLoading});
    }

private:
    int m_id;
    std::vector<Visit> *m_log;
};

class ProjectRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (IProject *entry : IProject::s_ppPtr)
            ASSERT_EQ(entry, nullptr);
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("p.tavinorProject")),
                                               QSettings::IniFormat);
    }

    std::vector<int> savedIds()
    {
        log.clear();
        IProject::Save(*settings, dir.filePath(QStringLiteral("p.tavinordata")));
        std::vector<int> ids;
        for (const Visit &v : log)
            ids.push_back(v.id);
        return ids;
    }

    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    std::vector<Visit> log;
};

TEST_F(ProjectRegistryTest, NinthParticipantIsNotRegisteredAndFreedEntriesAreReused)
{
    std::vector<std::unique_ptr<Participant>> participants;
    for (int id = 0; id < 9; ++id)
        participants.push_back(std::make_unique<Participant>(id, &log));
    for (int id = 0; id < 8; ++id)
        EXPECT_EQ(IProject::SlotOf(participants[id].get()), id);
    EXPECT_EQ(IProject::SlotOf(participants[8].get()), -1);
    EXPECT_EQ(savedIds(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // Removing one in the middle keeps the others' entries; a new participant
    // takes the freed entry and is visited in its place.
    participants[3].reset();
    EXPECT_EQ(IProject::s_ppPtr[3], nullptr);
    EXPECT_EQ(IProject::SlotOf(participants[7].get()), 7);
    EXPECT_EQ(savedIds(), (std::vector<int>{0, 1, 2, 4, 5, 6, 7}));
    participants.push_back(std::make_unique<Participant>(9, &log));
    EXPECT_EQ(IProject::SlotOf(participants.back().get()), 3);
    EXPECT_EQ(savedIds(), (std::vector<int>{0, 1, 2, 9, 4, 5, 6, 7}));

    // Destroying the never-registered ninth changes nothing.
    participants[8].reset();
    EXPECT_EQ(savedIds(), (std::vector<int>{0, 1, 2, 9, 4, 5, 6, 7}));

    participants.clear();
    for (IProject *entry : IProject::s_ppPtr)
        EXPECT_EQ(entry, nullptr);
}

TEST_F(ProjectRegistryTest, FlagsAreSetOnlyWhileSavingOrLoading)
{
    IProject::Save(*settings, QStringLiteral("empty"));
    EXPECT_FALSE(IProject::s_bSaving);

    Participant a(1, &log), b(2, &log);
    const QString folder = dir.filePath(QStringLiteral("p.tavinordata"));
    IProject::Save(*settings, folder);
    IProject::Load(*settings, folder);
    EXPECT_FALSE(IProject::s_bSaving);
    EXPECT_FALSE(IProject::s_bLoading);
    ASSERT_EQ(log.size(), 4u);
    for (const Visit &v : log) {
        SCOPED_TRACE(v.id);
        EXPECT_EQ(v.sawSaving, v.save);
        EXPECT_EQ(v.sawLoading, !v.save);
    }
    EXPECT_EQ(log[2].id, 1);
    EXPECT_EQ(log[3].id, 2);
}

} // namespace
