// engine/physics/Rigidbody.cpp
#include "engine/physics/Rigidbody.h"

namespace engine {

// The empty body registers the component without listing any fields.
GP_REGISTER(Rigidbody, "Rigidbody", "Engine.Rigidbody") {}

}  // namespace engine
