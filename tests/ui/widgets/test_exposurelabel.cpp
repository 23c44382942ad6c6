// The checkable thumbnail: toggling on presses, the flags that change it,
// and the width of its frame.
#include "ui/widgets/exposurelabel.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

int borderWidth(const QString &styleSheet)
{
    const int at = styleSheet.indexOf(QStringLiteral("border-width: "));
    return at < 0 ? -1 : styleSheet.mid(at + 14).section(QStringLiteral("px"), 0, 0).toInt();
}

} // namespace

TEST(ExposureLabel, PressTogglesAfterAnnouncingTheOldState)
{
    HDRExposureLabel label;
    EXPECT_EQ(label.size(), QSize(104, 60));
    EXPECT_TRUE(label.styleSheet().isEmpty()) << "no style before the first SetChecked";
    QList<bool> seen;
    QObject::connect(&label, &HDRExposureLabel::clicked, [&] { seen << label.m_bChecked; });
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(seen, (QList<bool>{false, true}));
    EXPECT_FALSE(label.m_bChecked);
}

TEST(ExposureLabel, FlagsChangeWhatAPressDoes)
{
    struct Case {
        bool checkable, keepChecked, ignoreClicks, startChecked;
        int clicks;
        bool checkedAfter;
    };
    const Case cases[] = {
        {true, true, false, true, 1, true},    // keep-checked stays checked
        {true, true, false, false, 1, true},   // ... and still checks an unchecked one
        {false, false, false, false, 1, false}, // not checkable: announced, state kept
        {true, false, true, false, 0, false},  // ignored presses: nothing at all
    };
    for (const Case &c : cases) {
        HDRExposureLabel label;
        label.SetChecked(c.startChecked);
        label.m_bCheckable = c.checkable;
        label.m_bKeepChecked = c.keepChecked;
        label.m_bIgnoreClicks = c.ignoreClicks;
        const QString styleBefore = label.styleSheet();
        QSignalSpy clicked(&label, &HDRExposureLabel::clicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        EXPECT_EQ(clicked.count(), c.clicks);
        EXPECT_EQ(label.m_bChecked, c.checkedAfter);
        if (!c.checkable)
            EXPECT_EQ(label.styleSheet(), styleBefore);
    }
}

TEST(ExposureLabel, CheckedBorderIsTheWidthPlusTwoUncheckedAlwaysOne)
{
    HDRExposureLabel label;
    label.m_iBorderWidth = 3;
    label.SetChecked(true);
    EXPECT_EQ(borderWidth(label.styleSheet()), 5);
    EXPECT_FALSE(label.styleSheet().contains(QStringLiteral("STYLE_"))) << "tokens are replaced";
    label.SetChecked(false);
    EXPECT_EQ(borderWidth(label.styleSheet()), 1);
    label.UpdateStyle(true);
    EXPECT_EQ(borderWidth(label.styleSheet()), 5);
    EXPECT_FALSE(label.m_bChecked) << "UpdateStyle draws without storing";
}
