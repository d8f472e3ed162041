#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

class Door;
class LogoBanner;
class MapGeometry;
class StoreBoard;
class StoreProperties;

// The parts of the shop that move or can be tapped. Each adds itself to `shop`, at its place in the layout.

void BuildEntranceDoors(GameObject& shop);
/// Locked, like the next.
Door& BuildStockDoor(GameObject& shop);
Door& BuildDeliveryDoor(GameObject& shop);

StoreBoard& BuildStoreBoard(GameObject& shop, StoreProperties& store);
/// The sign over the entrance and the plaque inside it, whose labels it gives to `geometry`.
LogoBanner& BuildNameSigns(GameObject& shop, MapGeometry& geometry);

}  // namespace sl
