// game/services/AppReview.h
#pragma once
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Asks the store for its in-app review dialog. One per process; it survives scene changes.
class AppReview : public engine::Component {
    GP_OBJECT(AppReview, engine::Component)

public:
    static inline engine::Ref<AppReview> I;

    void Awake() override;
    /// Only with some network: logs "Show Review" and starts the review routine.
    void Show();
    /// Starts the review routine without the network test.
    void OpenReview();

private:
    engine::Task ReviewRoutine();
};

}  // namespace game
