/*
 * Declares the laboratory's registration, needing just a forward declaration of the registry.
 */
#pragma once
namespace platform {
class ComponentRegistry;
}

namespace game {

// Laboratory.
void registerLaboratoryKinds(platform::ComponentRegistry& registry);

}  // namespace game
