// The shipped add-on description: it passes the import checks and opens
// every gated family of the texture catalogue.
#include "addons/addonpackage.h"
#include "textures/texturecatalogue.h"

#include <gtest/gtest.h>

#include <QSettings>

namespace {

TEST(ShippedAddonTest, IsAcceptedAndOpensEveryTextureFamily)
{
    QSettings addon(QStringLiteral(TAVINOR_DATA_SOURCE_DIR "/addons/tavinor_textures.orbaddon"), QSettings::IniFormat);
    ASSERT_EQ(addon.status(), QSettings::NoError);
    EXPECT_FALSE(addon.value(QStringLiteral("Addon/name")).toString().isEmpty());
    EXPECT_EQ(addon.value(QStringLiteral("Addon/family"), -1).toInt(), AddonPackage::kFamily);
    EXPECT_EQ(addon.value(QStringLiteral("Addon/hash"), 0).toInt(), AddonPackage::kCompatibilityNumber);
    const qint64 needs = addon.value(QStringLiteral("Addon/majorversion"), -1).toLongLong() * 10000000
                         + addon.value(QStringLiteral("Addon/minorversion"), -1).toLongLong() * 100000
                         + addon.value(QStringLiteral("Addon/buildversion"), -1).toLongLong();
    EXPECT_GE(needs, 0);
    EXPECT_LE(needs, AddonPackage::kProgramVersion);
    for (TextureCatalogue::Gate gate : TextureCatalogue::gates()) {
        const std::string key = TextureCatalogue::gateKey(gate);
        if (!key.empty())
            EXPECT_TRUE(addon.value(QString::fromStdString(key), false).toBool()) << key;
    }
}

} // namespace
