/*
 * Looks up items of an Allegro datafile by position and type. item_of_type does the checks for
 * every typed getter, so item_picture, datafile_palette and item_sample only cast what it returns.
 */
#include "model/datafile_items.h"

#include <allegro.h>

namespace kzx7 {

int datafile_item_count(const DATAFILE* data) {
    if (!data) return 0;
    int n = 0;
    while (data[n].type != DAT_END) n++;
    return n;
}

static const DATAFILE* item_of_type(const DATAFILE* data, int item, int type) {
    // Scanning the items before `item` for the end marker means data[item] is read only up to the
    // marker itself. There its type is DAT_END, so the lookup fails.
    if (!data || item < 0) return nullptr;
    // Only the items before this one are looked at: the end marker among
    // them means there is no such item.
    for (int i = 0; i < item; i++)
        if (data[i].type == DAT_END) return nullptr;
    if (data[item].type != type || !data[item].dat) return nullptr;
    return &data[item];
}

RLE_SPRITE* item_picture(const DATAFILE* data, int item) {
    const DATAFILE* d = item_of_type(data, item, DAT_RLE_SPRITE);
    return d ? static_cast<RLE_SPRITE*>(d->dat) : nullptr;
}

RLE_SPRITE* texture_picture(const DATAFILE* data, int k) {
    // The cap keeps first_texture_item + k from overflowing int.
    if (k < 0 || k > 1000000) return nullptr;
    return item_picture(data, first_texture_item + k);
}

int texture_count(const DATAFILE* data) {
    int n = datafile_item_count(data);
    int k = 0;
    while (first_texture_item + k < n && data[first_texture_item + k].type == DAT_RLE_SPRITE) k++;
    return k;
}

RGB* datafile_palette(const DATAFILE* data) {
    const DATAFILE* d = item_of_type(data, palette_item, DAT_PALETTE);
    return d ? static_cast<RGB*>(d->dat) : nullptr;
}

SAMPLE* item_sample(const DATAFILE* data, int item) {
    const DATAFILE* d = item_of_type(data, item, DAT_SAMPLE);
    return d ? static_cast<SAMPLE*>(d->dat) : nullptr;
}

}  // namespace kzx7
