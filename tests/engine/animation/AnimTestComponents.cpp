/*
 * Registers the two test components by name, and EventReceiver's three handlers so clip events can
 * call them.
 */
#include "AnimTestComponents.h"

namespace engine::test {

GP_REGISTER(EventReceiver, "EventReceiver", "Test.EventReceiver") {
    t.Method("Mark", &EventReceiver::Mark);
    t.Method("Hit", &EventReceiver::Hit);
    t.Method("Say", &EventReceiver::Say);
}

GP_REGISTER(Tinted, "Tinted", "Test.Tinted") {}

}  // namespace engine::test
