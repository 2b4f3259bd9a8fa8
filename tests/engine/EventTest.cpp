// Multicast events: who is called while handlers come and go, and when a removed handler lets go.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Event.h"

using engine::Event;
using engine::ListenerId;

namespace {

// A stand-in for what a handler keeps alive: an offer, an advert, a screen's state.
struct Held {};

TEST(Event, AHandlerRemovedFromAnEventNeverRaisedLetsGoOfWhatItHoldsAtOnce) {
    // A button nobody presses gets a new handler with every offer and loses the old one: what
    // the old ones hold must not pile up until a press that never comes.
    Event<> onClick;
    std::vector<std::weak_ptr<Held>> released;
    for (int offer = 0; offer < 3; ++offer) {
        auto held = std::make_shared<Held>();
        released.push_back(held);
        const ListenerId id = onClick.Add([held] {});
        held.reset();
        EXPECT_FALSE(released.back().expired());
        EXPECT_TRUE(onClick.Remove(id));
        EXPECT_TRUE(released.back().expired()) << "offer " << offer;
    }
    EXPECT_TRUE(onClick.Empty());
    EXPECT_FALSE(onClick.Remove(1)) << "a handler is removed once";
}

TEST(Event, AHandlerRemovedWhileTheEventRunsIsSkippedAndLetsGoWhenTheRunEnds) {
    struct Case {
        std::string name;
        int remover;  // the handler that removes the victim
        int victim;
        std::vector<int> called;  // in the run that removes
    };
    const std::vector<Case> cases = {
        {"itself", 1, 1, {0, 1, 2}},
        {"one still to come", 0, 2, {0, 1}},
        {"one already called", 2, 0, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event<> event;
        std::vector<int> called;
        std::vector<ListenerId> ids;
        auto held = std::make_shared<Held>();
        const std::weak_ptr<Held> victimHeld = held;
        bool victimStillHeldInRun = false;
        for (int h = 0; h < 3; ++h) {
            std::shared_ptr<Held> mine = h == c.victim ? held : nullptr;
            ids.push_back(event.Add([&, h, mine] {
                called.push_back(h);
                if (h != c.remover) return;
                event.Remove(ids[static_cast<std::size_t>(c.victim)]);
                victimStillHeldInRun = !victimHeld.expired();
            }));
        }
        held.reset();
        event.Invoke();
        EXPECT_EQ(called, c.called);
        EXPECT_TRUE(victimStillHeldInRun) << "a running handler is not torn down under itself";
        EXPECT_TRUE(victimHeld.expired());
        called.clear();
        event.Invoke();
        EXPECT_EQ(called.size(), 2u);
    }
}

TEST(Event, AHandlerAddedWhileTheEventRunsIsFirstCalledByTheNextRun) {
    Event<int> event;
    std::vector<int> seen;
    event.Add([&](int run) {
        seen.push_back(run);
        if (run == 1) event.Add([&](int later) { seen.push_back(10 * later); });
    });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 20}));
}

}  // namespace
