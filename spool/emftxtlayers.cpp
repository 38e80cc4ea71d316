#include "emftxtlayers.h"

EmfTxtLayer &EmfTxtLayers::Layer(qint32 id)
{
    auto it = layers.find(id);
    if (it == layers.end())
        it = layers.emplace(id, EmfTxtLayer(id)).first;
    return it->second;
}

const EmfTxtLayer *EmfTxtLayers::FindLayer(qint32 id) const
{
    const auto it = layers.find(id);
    return it == layers.end() ? nullptr : &it->second;
}
