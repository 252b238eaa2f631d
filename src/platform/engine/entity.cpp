/*
 * Draws an entity's picture, and lets it be destroyed or moved to another layer, where the world
 * has to restack it.
 */
#include "platform/engine/entity.h"

#include "platform/engine/world.h"

#include <utility>

namespace velquist::engine {

Entity::Entity(Kind kind, Layer layer, const Picture* picture)
    : picture(picture), size(picture ? picture->size : Size{}), kind_(kind), layer_(layer) {}

void Entity::on_draw(DisplayList& out) const {
    if (picture && scale.x != 0 && scale.y != 0)
        out.add(Sprite{picture, at, size, scale, alpha});
}

void Entity::destroy() {
    // The flag is set before the handler runs, so a second destroy(), even from on_destroy()
    // itself, does nothing.
    if (!std::exchange(destroyed_, true))
        on_destroy();
}

void Entity::set_layer(Layer layer) {
    if (std::exchange(layer_, layer) != layer)
        world_->restack(*this);
}

} // namespace velquist::engine
