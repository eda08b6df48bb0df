/*
 * Registers Probe under two names and binds its data fields and two methods to strings; onUpdate
 * stays unregistered.
 */
#include "TestComponents.h"

namespace engine::test {

GP_REGISTER(Probe, "Probe", "Test.Probe") {
    t.Field("label", &Probe::label);
    t.Field("counter", &Probe::counter);
    t.Field("target", &Probe::target);
    t.Field("buddy", &Probe::buddy);
    t.Field("any", &Probe::any);
    t.Method("Bump", &Probe::Bump);
    t.Method("Add", &Probe::Add);
}

}  // namespace engine::test
