// One slot of the main window's add-on table: what an add-on's description
// file declares and whether the start-up check accepted it. The table is
// filled once at start-up and read by the operator catalogue, the preset
// browser and the built-in texture catalogue.
#ifndef TAVINOR_UI_MAINWINDOW_ADDONRECORD_H
#define TAVINOR_UI_MAINWINDOW_ADDONRECORD_H

#include <QString>

#include <cstdint>

struct sAddon {
    bool bValid = false; // accepted by the start-up check
    QString strName;
    // Texture families the add-on brings ("Addon/textures_2d" ... "Addon/textures_cd2").
    bool bTextures2d = false;
    bool bTextures3d = false;
    bool bTexturesAn = false;
    bool bTexturesLi = false;
    bool bTexturesNat = false;
    bool bTexturesCd0 = false;
    bool bTexturesCd2 = false;
    QString strPpXml;
    QString strSettings;
    QString strTextures;
    QString strXml;
    QString strPresets;
    std::int32_t iAddonVersion = -1;
    std::int32_t iFamily = -1;
    std::int32_t iMajorVersion = -1;
    std::int32_t iMinorVersion = -1;
    std::int32_t iBuildVersion = -1;
    std::int32_t iHash = 0;
    std::int32_t iLoadState = 0;
};

#endif
