#pragma once
// Fills a gallery's cells from a catalogue in id order: cell i shows skin i with the one control
// its state calls for; cells past the last skin are hidden, skins past the last cell left out.
#include <vector>

#include "platform/Object.h"
#include "skins/SkinControl.h"

template <class Catalogue, class Cell, class DressSample>
void FillSkinCells(const Catalogue& skins, const std::vector<Ref<Cell>>& cells, int wornId,
                   bool rewardedAdLoaded, DressSample dressSample) {
    size_t i = 0;
    for (const auto& [id, skin] : skins) {
        if (i == cells.size())
            break;
        Cell& cell = *cells[i++];
        cell.skinId = id;
        cell.gameObject().SetActive(true);
        dressSample(cell, skin);
        if (cell.nameText)
            cell.nameText->text = skin.name;
        cell.ShowOnly(ChooseSkinControl(skin, id == wornId, rewardedAdLoaded), skin.priceTag);
    }
    for (; i < cells.size(); ++i) cells[i]->gameObject().SetActive(false);
}
