// The built-in texture catalogue: once per run the texture families the
// accepted add-ons declare, and always the analog grain, are read into the
// engine's texture table, each entry only when its slot is needed.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "MP_runtime.h"
#include "textures/texturecatalogue.h"

#include <iostream>
#include <set>

namespace {

using TextureCatalogue::Gate;

// The gates an add-on record opens (textures_3d opens none).
void openGates(const sAddon &addon, std::set<Gate> *open)
{
    const std::pair<bool, Gate> flags[] = {
        {addon.bTextures2d, Gate::Textures2d}, {addon.bTexturesCd0, Gate::Cd0}, {addon.bTexturesCd2, Gate::Cd2},
        {addon.bTexturesAn, Gate::An},         {addon.bTexturesNat, Gate::Nat}, {addon.bTexturesLi, Gate::Li},
    };
    for (const auto &[set, gate] : flags)
        if (set)
            open->insert(gate);
}

} // namespace

void HDRMainWindow::LoadAllTexturesIfNeeded()
{
    if (!m_bAllTexturesLoaded)
        LoadAllTextures();
}

void HDRMainWindow::LoadAllTextures()
{
    const double start = MP_UI_GetActualTime();
    std::set<Gate> open{Gate::Always};
    for (const sAddon &addon : m_sAddon)
        if (addon.bValid)
            openGates(addon, &open);
    // Gated families in their fixed order, the grain last; the fixed slots
    // some filters read are marked needed before their family loads.
    for (Gate gate : TextureCatalogue::gates()) {
        if (!open.count(gate))
            continue;
        for (int slot : TextureCatalogue::forcedNeededSlots(gate))
            MP_UI_SetTextureNeeded(slot, 1);
        for (const TextureCatalogue::Entry &entry : TextureCatalogue::entries())
            if (entry.gate == gate)
                LoadTexture(QString::fromStdString(entry.name), entry.slot, entry.width, entry.height,
                            entry.itemSize, entry.kind, entry.flag, entry.reduce);
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << int(MP_UI_CalcTimeDifference(start)) << " ms - LoadAllTextures - Texture Memory: "
                  << MP_UI_GetTextureMemory() / 1048576.0 << " MB" << std::endl;
    m_bAllTexturesLoaded = true;
}
